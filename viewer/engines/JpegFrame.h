// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// The frame header of a JPEG file, found by walking its marker segments,
// for what libjpeg will allocate before it decodes a single pixel, and the
// colour profile written in front of it.
struct JpegFrame {
    int width = 0;
    int height = 0;
    int components = 0; // 4 for CMYK (or YCCK)
    bool progressive = false;
    // The DCT coefficients of the whole image, which libjpeg keeps for a
    // progressive (or multi-scan) file however small the output it makes.
    int64_t coefficientBytes = 0;
    // The ICC profile of its colours, put together from its APP2 segments
    // in front of the frame header; empty when it has none.
    std::vector<uint8_t> iccProfile;
    // Its EXIF block (APP1, "Exif\0\0" and a TIFF structure); empty when
    // it has none.
    std::vector<uint8_t> exif;
    // No end-of-image marker near the file's end: the file was cut off.
    bool cutOff = false;
};

namespace JpegFrames {

// Nothing when the file holds no frame header before its first scan.
std::optional<JpegFrame> Read(const std::filesystem::path& path);

} // namespace JpegFrames

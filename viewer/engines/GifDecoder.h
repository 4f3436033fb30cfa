// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/GifLzwStream.h"
#include "viewer/engines/InputFile.h"
#include "viewer/engines/RowDecoder.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

// The first picture of a GIF on its canvas, decoded a row at a time: its
// LZW stream yields the picture's rows in order, so a canvas far too large
// to hold (Qt's reader builds it whole) still shows. An interlaced picture
// stores its rows in four passes, one after the other: it is read by four
// streams at once, each moved on to its own pass. The canvas outside the
// picture is transparent, as is the picture's transparent colour.
class CGifDecoder final : public CRowDecoder {
public:
    // Nothing, with `error` set to what is wrong with the file, when it is
    // no GIF this decoder can show.
    static std::unique_ptr<CGifDecoder> Open(const std::filesystem::path& path, std::string& error);

    PixelSize Size() const override { return m_canvas; }
    bool Start(std::string& error) override;
    bool ReadRow(uint32_t* pixels, std::string& error) override;

private:
    CGifDecoder(std::filesystem::path path, std::unique_ptr<CInputFile> file);
    std::string ParseHeaders();
    // The pass (0 to 3) that stores row `row` of the picture.
    int PassOf(int row) const;

    std::filesystem::path m_path;
    std::unique_ptr<CInputFile> m_file;
    PixelSize m_canvas;
    PixelRect m_picture; // within the canvas's coordinates
    std::array<uint32_t, 256> m_palette {};
    bool m_interlaced = false;
    int m_minimumCodeSize = 2;
    int64_t m_dataOffset = 0;
    int m_nextRow = 0;
    std::vector<CGifLzwStream> m_streams; // one, or one per interlace pass
    std::vector<uint8_t> m_indices;
};

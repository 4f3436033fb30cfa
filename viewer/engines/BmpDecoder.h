// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/InputFile.h"
#include "viewer/engines/RowDecoder.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

// Windows and OS/2 bitmaps, a row at a time: 1, 2, 4 and 8 bits a pixel
// through a palette, 16, 24 and 32 bits with the usual or explicit channel
// masks, RLE8, RLE4 and OS/2's RLE24, stored bottom-up or top-down; an ICC
// profile embedded after a version 5 header says what their colours are. An RLE stream writes only
// inside the page whatever its runs and moves claim; pixels it skips take
// palette entry 0.
class CBmpDecoder final : public CRowDecoder {
public:
    // Nothing, with `error` set to what is wrong with the file, when it is
    // no bitmap this decoder can show.
    static std::unique_ptr<CBmpDecoder> Open(const std::filesystem::path& path, std::string& error);

    PixelSize Size() const override { return m_size; }
    bool IsBottomUp() const override { return m_bottomUp; }
    std::vector<uint8_t> Profile() const override { return m_profile; }
    bool Start(std::string& error) override;
    bool ReadRow(uint32_t* pixels, std::string& error) override;
    bool SkipRows(int count, uint32_t* scratch, std::string& error) override;

    // The channels of a 16- or 32-bit pixel.
    struct Masks {
        uint32_t red = 0;
        uint32_t green = 0;
        uint32_t blue = 0;
        uint32_t alpha = 0;
    };
    enum class Coding { Plain, Rle8, Rle4, Rle24 };

private:
    explicit CBmpDecoder(std::unique_ptr<CInputFile> file);
    std::string ParseHeaders();
    void ReadProfile(int64_t offset, uint32_t bytes);
    size_t PlainStride() const;
    bool ReadPlainRow(uint32_t* pixels);
    bool ReadRleRow(uint32_t* pixels);
    std::string EndsInside() const;

    std::unique_ptr<CInputFile> m_file;
    PixelSize m_size;
    bool m_bottomUp = true;
    int m_bits = 0;
    Coding m_coding = Coding::Plain;
    Masks m_masks;
    std::vector<uint32_t> m_palette; // opaque 0xFFRRGGBB
    int64_t m_pixelOffset = 0;
    std::vector<uint8_t> m_bytes; // one stored row, or RLE palette indices
    std::vector<uint8_t> m_profile; // a version 5 header's embedded ICC profile

    int m_nextRow = 0; // stored row that ReadRow decodes next
    // RLE state carried from row to row: where a move left the pen, how many
    // rows it skipped whole, and whether the stream has ended.
    int m_penX = 0;
    int m_skippedRows = 0;
    bool m_rleEnded = false;
};

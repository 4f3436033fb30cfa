// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/RowDecoder.h"

#include <filesystem>
#include <memory>
#include <vector>

class CPngStream;

// PNG through libpng, a row at a time: palette, grey, 16-bit samples and
// transparency (tRNS) all come out as 8-bit premultiplied ARGB; gamma is
// left alone, as Qt's reader leaves it. An Adam7-interlaced file stores
// each row in up to four of its seven passes, one after the other; it is
// read by seven streams at once, each moved on to its own pass, so a row is
// put together from the passes without the page ever being held.
class CPngDecoder final : public CRowDecoder {
public:
    // Nothing, with `error` set to what is wrong with the file, when it is
    // no PNG this decoder can show.
    static std::unique_ptr<CPngDecoder> Open(const std::filesystem::path& path, std::string& error);

    ~CPngDecoder() override;

    PixelSize Size() const override { return m_size; }
    int Orientation() const override { return m_orientation; }
    std::vector<uint8_t> Profile() const override { return m_profile; }
    bool Start(std::string& error) override;
    bool ReadRow(uint32_t* pixels, std::string& error) override;
    std::unique_ptr<CRowDecoder> CoarseDecoder() const override;

private:
    CPngDecoder(std::filesystem::path path, PixelSize size, bool interlaced);
    bool ReadInterlacedRow(uint8_t* bgra, std::string& error);

    std::filesystem::path m_path;
    PixelSize m_size;
    bool m_interlaced;
    int m_orientation = 1;
    std::vector<uint8_t> m_profile;
    // One stream, or one per interlace pass.
    std::vector<std::unique_ptr<CPngStream>> m_streams;
    std::vector<uint8_t> m_passRow;
    int m_nextRow = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/InputFile.h"
#include "viewer/engines/RowDecoder.h"

#include <filesystem>
#include <memory>
#include <vector>

// Netpbm bitmaps, greymaps and pixmaps (P1 to P6), plain (text) or raw,
// and PAM (P7: grey, RGB, with or without alpha), with any maximum value up
// to 65535, a row at a time.
class CPnmDecoder final : public CRowDecoder {
public:
    // Nothing, with `error` set to what is wrong with the file, when it is
    // no Netpbm image this decoder can show.
    static std::unique_ptr<CPnmDecoder> Open(const std::filesystem::path& path, std::string& error);

    PixelSize Size() const override { return m_size; }
    bool Start(std::string& error) override;
    bool ReadRow(uint32_t* pixels, std::string& error) override;
    bool SkipRows(int count, uint32_t* scratch, std::string& error) override;

private:
    explicit CPnmDecoder(std::unique_ptr<CInputFile> file);
    std::string ParseHeader();
    std::string ParseClassicHeader(int64_t (&values)[3]);
    std::string ParseArbitraryHeader(int64_t (&values)[3]);
    // The next number of the header or of a plain raster; -1 when the file
    // ends first, -2 when something else stands there.
    int64_t ReadNumber();
    bool ReadSamples(int count, uint32_t* samples);
    uint32_t Scaled(uint32_t sample) const;

    std::unique_ptr<CInputFile> m_file;
    PixelSize m_size;
    char m_kind = 0; // '1' to '7'
    int m_depth = 1; // samples a pixel
    bool m_hasAlpha = false;
    uint32_t m_maximum = 1;
    int64_t m_rasterOffset = 0;
    int m_nextRow = 0;
    bool m_notNumber = false;
    std::vector<uint8_t> m_bytes;
    std::vector<uint32_t> m_samples;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "viewer/engines/PngInflateAhead.h"

#include <filesystem>
#include <memory>
#include <png.h>
#include <string>
#include <vector>

// One reading of a PNG file through libpng, from its start: the header,
// then stored rows as 8-bit BGRA (palettes and tRNS expanded to colour and
// alpha, 16-bit samples scaled, grey made RGB), in file order. An
// interlaced file's stored rows are those of its passes, each as wide as
// its pass. libpng's failures come back in words that say what is wrong.
class CPngStream {
public:
    CPngStream() = default;
    CPngStream(const CPngStream&) = delete;
    CPngStream& operator=(const CPngStream&) = delete;
    ~CPngStream();

    // Opens `path` and reads up to the first row; false, with `error` set,
    // when the file cannot be read that far.
    bool Begin(const std::filesystem::path& path, std::string& error);
    PixelSize Size() const { return m_size; }
    // The orientation its eXIf chunk gives (Orientation.h).
    int Orientation() const { return m_orientation; }
    // The ICC profile of its colours (see CRowDecoder::Profile).
    const std::vector<uint8_t>& Profile() const { return m_profile; }
    bool IsInterlaced() const { return m_interlaced; }
    // The next stored row into `bgra`; `where` names it for a failure
    // ("row 3 of 10").
    bool ReadRow(uint8_t* bgra, const std::string& where, std::string& error);

private:
    void End();
    std::string Failure(const std::string& where) const;

    static void OnError(png_structp png, png_const_charp message);
    static void OnWarning(png_structp png, png_const_charp message);
    static void OnRead(png_structp png, png_bytep data, size_t size);

    std::unique_ptr<CPngInflateAhead> m_input;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    PixelSize m_size;
    bool m_interlaced = false;
    int m_orientation = 1;
    std::vector<uint8_t> m_profile;
    bool m_endOfFile = false;
    std::string m_message; // libpng's own words for the last error
    std::string m_warning; // and for the first warning before it
    std::string m_damage; // what the input found damaged
};

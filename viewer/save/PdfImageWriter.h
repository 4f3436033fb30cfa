// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Writes a PDF whose pages are images, one image filling each page. Pixels
// are stored losslessly with Flate, colour and (when given) alpha as a soft
// mask, so a page read back gives the pixels written. Pages stream out one
// at a time, and a page's pixels a band of rows at a time: neither a long
// document nor a huge page is ever held whole.
class CPdfImageWriter {
public:
    // Receives the file's bytes in order; false stops the writing.
    using Sink = std::function<bool(std::string_view bytes)>;

    explicit CPdfImageWriter(Sink sink);
    ~CPdfImageWriter();
    CPdfImageWriter(const CPdfImageWriter&) = delete;
    CPdfImageWriter& operator=(const CPdfImageWriter&) = delete;

    // A whole page: `rgb` holds width*height*3 bytes, `alpha` width*height
    // bytes or none. The page measures widthPoints x heightPoints (1/72 inch).
    bool AddPage(int width, int height, std::span<const uint8_t> rgb, std::span<const uint8_t> alpha,
        double widthPoints, double heightPoints);

    // A page in bands: BeginPage, then all its colour rows (3 bytes a
    // pixel), then, when it has a mask, all its alpha rows (1 byte a
    // pixel), then EndPage. Bands may hold any number of whole rows.
    bool BeginPage(int width, int height, bool withMask, double widthPoints, double heightPoints);
    bool AddColourRows(std::span<const uint8_t> rgb);
    bool AddMaskRows(std::span<const uint8_t> alpha);
    bool EndPage();

    // Writes the page tree, cross-reference table and trailer.
    bool Finish();

private:
    class CStream;
    struct Page {
        int width = 0;
        int height = 0;
        double widthPoints = 0;
        double heightPoints = 0;
        int image = 0;
        int mask = 0;
    };

    int ReserveObject();
    void BeginObject(int object);
    bool BeginImageStream(int object, int length, const std::string& dictionary, uint64_t bytes);
    bool AddStreamBytes(std::span<const uint8_t> bytes);
    bool WriteStream(std::string_view dictionary, std::span<const uint8_t> data);
    bool Fail();
    bool Write(std::string_view bytes);

    Sink m_sink;
    uint64_t m_offset = 0;
    bool m_ok = true;
    std::vector<uint64_t> m_objectOffsets; // index = object number - 1
    std::vector<int> m_pageObjects;
    Page m_page; // the page being written
    std::unique_ptr<CStream> m_stream; // the image stream being written
};

#pragma once

#include "viewer/InputFile.h"
#include "viewer/RowDecoder.h"

#include <memory>
#include <png.h>
#include <vector>

// PNG through libpng, a row at a time: palette, grey, 16-bit samples and
// transparency (tRNS) all come out as 8-bit premultiplied ARGB; gamma is
// left alone, as Qt's reader leaves it. Adam7-interlaced files spread every
// row over seven passes, so they are decoded whole, and only up to
// DecodeLimits::kMaxWholeDecodePixels.
class CPngDecoder final : public CRowDecoder {
public:
    // Nothing, with `error` set to what is wrong with the file, when it is
    // no PNG this decoder can show.
    static std::unique_ptr<CPngDecoder> Open(const std::string& path, std::string& error);

    CPngDecoder(const CPngDecoder&) = delete;
    CPngDecoder& operator=(const CPngDecoder&) = delete;
    ~CPngDecoder() override;

    PixelSize Size() const override { return m_size; }
    bool Start(std::string& error) override;
    bool ReadRow(uint32_t* pixels, std::string& error) override;

private:
    explicit CPngDecoder(std::unique_ptr<CInputFile> file);
    bool Begin(std::string& error);
    bool ReadInterlaced(std::string& error);
    void End();
    std::string Failure();

    static void OnError(png_structp png, png_const_charp message);
    static void OnWarning(png_structp png, png_const_charp message);
    static void OnRead(png_structp png, png_bytep data, size_t size);

    std::unique_ptr<CInputFile> m_file;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    PixelSize m_size;
    bool m_interlaced = false;
    int m_nextRow = 0;      // stored row that ReadRow decodes next
    bool m_inRows = false;  // past the header, while rows are decoded
    bool m_endOfFile = false;
    std::string m_message;  // libpng's own words for the last error
    std::string m_warning;  // and for the first warning before it
    std::vector<uint8_t> m_whole;  // an interlaced page, decoded whole
};

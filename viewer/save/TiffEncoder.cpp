// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/TiffEncoder.h"

#include "viewer/engines/TiffFile.h"
#include "viewer/save/SaveBudget.h"

#include <algorithm>
#include <vector>

namespace {

// Writes one page. It sets the page's tags first, then fetches kBandRows rows at a time from
// `page` and writes each row as a scanline, so only one band is held at a time.
bool WritePage(TIFF* tiff, CPageRows& page, int index, int count, QString& error)
{
    const bool alpha = page.HasAlpha();
    const auto width = static_cast<uint32_t>(page.Size().width());
    const auto height = static_cast<uint32_t>(page.Size().height());
    const uint16_t samples = alpha ? 4 : 3;
    // The page flag and the page-number tag are set only for multi-page output. A single page gets
    // subfile type 0 and no page number.
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, count > 1 ? FILETYPE_PAGE : 0);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (alpha) {
        const uint16_t extra[] = { EXTRASAMPLE_UNASSALPHA };
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // TIFFDefaultStripSize picks rows per strip from the scanline size. It is called after the
    // width, bits and samples are set, because those determine that size.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    if (count > 1)
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(index), static_cast<uint16_t>(count));
    for (uint32_t top = 0; top < height; top += SaveBudget::kBandRows) {
        // The last band takes only the rows that remain (height - top), so it can be shorter than
        // kBandRows.
        const int rows = static_cast<int>(std::min<uint32_t>(SaveBudget::kBandRows, height - top));
        const QImage band = page.Rows(static_cast<int>(top), rows, error);
        if (band.isNull())
            return false;
        // Converted to byte-ordered RGB888 or RGBA8888 so each row holds exactly the 3 or 4 8-bit
        // samples declared above.
        const QImage pixels = band.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        for (int row = 0; row < rows; ++row) {
            // libtiff does not write through its argument; its API is not const.
            void* line = const_cast<uchar*>(pixels.constScanLine(row));
            // Rows are written strictly in increasing order, one after another, which compressed
            // strips require.
            if (TIFFWriteScanline(tiff, line, top + static_cast<uint32_t>(row), 0) < 0)
                return false;
        }
    }
    return TIFFWriteDirectory(tiff) == 1;
}

} // namespace

// For example, 1e9 pixels gives 4e9 + 15,625,000 + 67,108,864 = 4,082,733,864, which is below 2^32
// = 4,294,967,296, so the file stays classic TIFF.
bool CTiffEncoder::NeedsBigTiff(int64_t pixels)
{
    // Four bytes a pixel at most; Deflate adds a little to data it cannot
    // compress, and the directories and strip tables need room too.
    constexpr int64_t kClassicLimit = int64_t { 1 } << 32;
    return pixels * 4 + pixels / 64 + (int64_t { 64 } << 20) >= kClassicLimit;
}

// Opens the output once, then builds each page through `page` and writes it. Each page's row
// source is released before the next page is made.
bool CTiffEncoder::Encode(int pageCount, const PageProvider& page, QIODevice& out, QString& error)
{
    std::unique_ptr<CTiffFile> file
        = CTiffFile::OpenForWriting(out, { NeedsBigTiff(m_largestPagePixels), false }, error);
    if (!file)
        return false;
    for (int index = 0; index < pageCount; ++index) {
        const std::unique_ptr<CPageRows> rows = page(index, error);
        if (!rows)
            return false;
        QString pageError;
        if (!WritePage(file->Get(), *rows, index, pageCount, pageError)) {
            // WritePage sets `pageError` only when the page's own rows fail. A libtiff failure
            // leaves it empty, so the message then comes from the file's TakeError.
            error
                = pageError.isEmpty() ? file->TakeError(QStringLiteral("the TIFF page cannot be written")) : pageError;
            return false;
        }
    }
    if (!file->Close()) {
        error = QStringLiteral("the TIFF file cannot be completed");
        return false;
    }
    return true;
}

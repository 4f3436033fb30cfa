// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/DocumentSaver.h"

#include "base/QtPixelGeometry.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/PageSource.h"
#include "viewer/save/AtomicFile.h"
#include "viewer/save/MagickEncoder.h"
#include "viewer/save/PdfEncoder.h"
#include "viewer/save/QtImageEncoder.h"
#include "viewer/save/SaveBudget.h"
#include "viewer/save/SavePageRows.h"
#include "viewer/save/SaveSize.h"
#include "viewer/save/TiffEncoder.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Qt writes BMP, JPEG and PNG, and the TIFF and PDF encoders have their own classes; every other
// format goes to ImageMagick, which refuses any format it has no coder for.
std::unique_ptr<CImageEncoder> EncoderFor(SaveFormat format, const std::vector<SaveBudget::Page>& pages)
{
    switch (format) {
    case SaveFormat::Bmp:
        return std::make_unique<CQtImageEncoder>("bmp");
    case SaveFormat::Jpeg:
        return std::make_unique<CQtImageEncoder>("jpeg");
    case SaveFormat::Png:
        return std::make_unique<CQtImageEncoder>("png");
    case SaveFormat::Tiff: {
        // The TIFF encoder is given the largest output area of all the pages: for pages of 100 x
        // 50 and 80 x 80 that is 6400.
        int64_t largest = 0;
        for (const SaveBudget::Page& page : pages)
            largest = std::max(largest, page.output.Area());
        return std::make_unique<CTiffEncoder>(largest);
    }
    case SaveFormat::Pdf:
        return std::make_unique<CPdfEncoder>();
    default:
        return std::make_unique<CMagickEncoder>(format);
    }
}

} // namespace

namespace DocumentSaver {

bool Save(CPageSource& source, int shownIndex, const std::filesystem::path& path, const QString& formatName, int a,
    int b, QString& error)
{
    const std::optional<SaveFormat> format = SaveFormats::Parse(formatName.toStdString());
    if (!format) {
        error = QStringLiteral("unknown format \"%1\"").arg(formatName);
        return false;
    }
    // Formats that hold every page write pages 0 through PageCount - 1, while every other format
    // writes only the page shown, as a count of 1.
    const bool allPages = SaveFormats::HoldsAllPages(*format);
    const int first = allPages ? 0 : shownIndex;
    const int count = allPages ? source.PageCount() : 1;

    // Every page's size is known before anything is decoded or written, so
    // a save too large for memory fails at once and leaves no file behind.
    std::vector<SaveBudget::Page> pages;
    for (int index = first; index < first + count; ++index) {
        const PixelSize pageSize = QtPixelGeometry::ToPixelSize(source.PageSize(index));
        PixelSize size = SaveSize::OutputSize(pageSize, a, b);
        // An icon's size is brought within kIconMaxSide after the caller's two integers are
        // applied.
        if (*format == SaveFormat::Ico)
            size = SaveSize::FitWithin(size, SaveFormats::kIconMaxSide);
        // Formats written in bands only need a page to fit the streamed limit, while the rest
        // decode a page whole and must fit the stricter one.
        const bool fits = SaveBudget::WritesInBands(*format) ? DecodeLimits::FitsStreamedPage(size.width, size.height)
                                                             : DecodeLimits::FitsPage(size.width, size.height);
        if (!fits) {
            error = QStringLiteral("the output is too large (%1 x %2 pixels)").arg(size.width).arg(size.height);
            return false;
        }
        pages.push_back({ pageSize, size, source.IsScalable() });
    }
    // The peak memory is estimated from every page's source size, output size and scalability, and
    // it is checked before the file is opened.
    const int64_t peak = SaveBudget::PeakBytes(*format, pages);
    if (peak > SaveBudget::kMaxBytes) {
        // The message shows the first page's output size and the peak in MB, so a peak of 1.5 GiB
        // is reported as 1536.
        error = QStringLiteral("saving %1 x %2 pixels as %3 would take about %4 MB of memory, more than a save may use")
                    .arg(pages.front().output.width)
                    .arg(pages.front().output.height)
                    .arg(formatName.trimmed().toUpper())
                    .arg(peak >> 20);
        return false;
    }

    // Formats that cannot hold alpha get their rows on white, while the others keep their
    // transparency.
    const auto background
        = SaveFormats::IsOpaque(*format) ? CSavePageRows::Background::White : CSavePageRows::Background::Keep;
    // The encoder counts pages from 0, so its index is turned into the source page first + index.
    // The lambda captures `source` and `pages` by reference, which is fine because it is only
    // called within this function.
    const CImageEncoder::PageProvider page = [&](int index, QString& pageError) -> std::unique_ptr<CPageRows> {
        const QSize outputSize = QtPixelGeometry::ToQSize(pages[static_cast<size_t>(index)].output);
        return CSavePageRows::Create(source, first + index, outputSize, background, pageError);
    };

    // The && operators run the steps in order and stop at the first failure, so a failed open or
    // encode never reaches Commit. The file's destructor then removes the temporary file and
    // leaves any existing target as it was.
    CAtomicFile file(path);
    return file.Open(error) && EncoderFor(*format, pages)->Encode(count, page, file.Device(), error)
        && file.Commit(error);
}

} // namespace DocumentSaver

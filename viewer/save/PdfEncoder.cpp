// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/PdfEncoder.h"

#include "viewer/engines/PdfSource.h"
#include "viewer/save/PdfImageWriter.h"
#include "viewer/save/SaveBudget.h"

#include <QIODevice>
#include <algorithm>
#include <vector>

namespace {

// One plane of a band, as the PDF image or its soft mask stores it: the
// colour, or the alpha.
enum class Plane { Colour, Alpha };

std::vector<uint8_t> PlaneOf(const QImage& band, Plane plane, bool& transparent)
{
    // Converting to RGBA8888 fixes every pixel as four bytes R, G, B, A, whatever the band's own
    // format, so the copy below can index by x * 4.
    const QImage pixels = band.convertToFormat(QImage::Format_RGBA8888);
    const auto width = static_cast<size_t>(pixels.width());
    const size_t bytes = plane == Plane::Colour ? 3 : 1;
    // A band 10 pixels wide and 32 rows high gives 960 colour bytes or 320 alpha bytes.
    std::vector<uint8_t> out(width * static_cast<size_t>(pixels.height()) * bytes);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* line = pixels.constScanLine(y);
        uint8_t* to = &out[static_cast<size_t>(y) * width * bytes];
        for (size_t x = 0; x < width; ++x) {
            if (plane == Plane::Colour) {
                std::copy(line + x * 4, line + x * 4 + 3, to + x * 3);
            } else {
                to[x] = line[x * 4 + 3];
            }
            // Only ever set, never cleared, so it gathers over every band and both passes: one
            // pixel below 255 anywhere leaves it true.
            transparent = transparent || line[x * 4 + 3] != 255;
        }
    }
    return out;
}

// One pass over the page's rows, writing one plane of each band.
bool WritePlane(CPageRows& page, CPdfImageWriter& writer, Plane plane, bool& transparent, QString& error)
{
    const int height = page.Size().height();
    // The last band is shorter: a height of 70 gives bands at 0, 32 and 64 of 32, 32 and 6 rows.
    for (int top = 0; top < height; top += SaveBudget::kBandRows) {
        const QImage band = page.Rows(top, std::min(SaveBudget::kBandRows, height - top), error);
        if (band.isNull())
            return false;
        const std::vector<uint8_t> bytes = PlaneOf(band, plane, transparent);
        // The writer takes all of a page's colour rows before any of its mask rows, so each pass
        // feeds one plane only.
        if (!(plane == Plane::Colour ? writer.AddColourRows(bytes) : writer.AddMaskRows(bytes))) {
            error = QStringLiteral("the PDF page cannot be written");
            return false;
        }
    }
    return true;
}

// The soft mask of a page whose alpha turned out opaque throughout: no
// second pass over its rows.
bool WriteOpaqueMask(QSize size, CPdfImageWriter& writer)
{
    // One row of 255s, fed height times; the writer accepts bands of any number of whole rows.
    const std::vector<uint8_t> row(static_cast<size_t>(size.width()), 255);
    for (int y = 0; y < size.height(); ++y) {
        if (!writer.AddMaskRows(row))
            return false;
    }
    return true;
}

bool WritePage(CPageRows& page, CPdfImageWriter& writer, QString& error)
{
    // A page N pixels wide measures N * 72 / kPixelsPerInch points, so it reads back at N pixels
    // at the viewer's 100 %.
    constexpr double kPointsPerPixel = 72.0 / CPdfSource::kPixelsPerInch;
    const QSize size = page.Size();
    // Decided before any pixel is seen, because BeginPage reserves the mask object and names it in
    // the image's dictionary; the mask must then be written even when it proves opaque.
    const bool withMask = page.HasAlpha();
    if (!writer.BeginPage(
            size.width(), size.height(), withMask, size.width() * kPointsPerPixel, size.height() * kPointsPerPixel)) {
        error = QStringLiteral("the PDF page cannot be written");
        return false;
    }
    bool transparent = false;
    if (!WritePlane(page, writer, Plane::Colour, transparent, error))
        return false;
    if (withMask) {
        // The colour pass has already seen every alpha value, so a second read of the rows happens
        // only when some pixel was not opaque.
        const bool masked
            = transparent ? WritePlane(page, writer, Plane::Alpha, transparent, error) : WriteOpaqueMask(size, writer);
        if (!masked) {
            // WritePlane may already have set a message from the page's rows; WriteOpaqueMask sets
            // none.
            if (error.isEmpty())
                error = QStringLiteral("the PDF page cannot be written");
            return false;
        }
    }
    if (!writer.EndPage()) {
        error = QStringLiteral("the PDF page cannot be written");
        return false;
    }
    return true;
}

} // namespace

bool CPdfEncoder::Encode(int pageCount, const PageProvider& page, QIODevice& out, QString& error)
{
    // The sink reports success only when every byte was taken; false makes the writer stop
    // writing.
    CPdfImageWriter writer([&out](std::string_view bytes) {
        return out.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    });
    for (int index = 0; index < pageCount; ++index) {
        // Each page's rows live only until the next index, so one page at a time is held.
        const std::unique_ptr<CPageRows> rows = page(index, error);
        if (!rows || !WritePage(*rows, writer, error))
            return false;
    }
    // With no pages Finish returns false, so a page count of 0 ends here.
    if (!writer.Finish()) {
        error = QStringLiteral("the PDF file cannot be completed");
        return false;
    }
    return true;
}

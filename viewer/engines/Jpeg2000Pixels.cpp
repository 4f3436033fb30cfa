// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/Jpeg2000Pixels.h"

#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/SizeRefusal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Jpeg2000Pixels {
namespace {

// One component's samples at the output's pixel grid, scaled to 0..255.
class CComponent {
public:
    // Each output column maps to a source column in proportion, rounded down. For example, a
    // component 2 wide stretched to 4 gives columns 0, 0, 1, 1. Signed samples are offset by half
    // their range: 8-bit signed −128..127 becomes 0..255. The maximum is 2^prec − 1.
    CComponent(const opj_image_comp_t& component, int width, int height)
        : m_component(component)
        , m_offset(component.sgnd ? int64_t { 1 } << (component.prec - 1) : 0)
        , m_maximum((int64_t { 1 } << component.prec) - 1)
    {
        m_columns.resize(static_cast<size_t>(width));
        for (int x = 0; x < width; ++x)
            m_columns[static_cast<size_t>(x)] = static_cast<uint32_t>(int64_t { x } * component.w / width);
        m_height = height;
    }

    // Row `y` of the output, `width` samples, into `out`.
    void Row(int y, std::vector<uint8_t>& out) const
    {
        // Rows map the same way as columns. For example, a component 3 high stretched to 6 reads
        // rows 0, 0, 1, 1, 2, 2.
        const auto row = static_cast<size_t>(int64_t { y } * m_component.h / m_height);
        const OPJ_INT32* samples = m_component.data + row * m_component.w;
        for (size_t x = 0; x < m_columns.size(); ++x) {
            // The sample is clamped into 0..maximum and then scaled to 0..255, rounding to
            // nearest. For 12-bit samples (maximum 4095), 2048 gives (522240 + 2047) / 4095 = 128.
            // For 8-bit samples each value maps to itself.
            const int64_t value = std::clamp<int64_t>(samples[m_columns[x]] + m_offset, 0, m_maximum);
            out[x] = static_cast<uint8_t>((value * 255 + m_maximum / 2) / m_maximum);
        }
    }

private:
    // This is held by reference, so the opj_image_t passed to ToQImage must outlive the component
    // objects built from it. It does, since they live only within that call.
    const opj_image_comp_t& m_component;
    int64_t m_offset;
    int64_t m_maximum;
    // The source column for each output column. It is computed once because it is the same for
    // every row.
    std::vector<uint32_t> m_columns;
    int m_height = 0;
};

// Rounds to the nearest integer and clamps into a byte: 300.4 gives 255 and −3.6 gives 0.
uint8_t Clamped(double value)
{
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

enum class Colour { Grey, GreyAlpha, Rgb, Rgba, Ycc, Cmyk };

// One, two and four components are decided by their count alone; four means CMYK only when the
// declared colour space says so. ToQImage has already rejected counts outside 1..4, so past the
// switch there are exactly three components and c[1] and c[2] exist.
Colour ColourOf(const opj_image_t& image, bool boxedFile)
{
    switch (image.numcomps) {
    case 1:
        return Colour::Grey;
    case 2:
        return Colour::GreyAlpha;
    case 4:
        return image.color_space == OPJ_CLRSPC_CMYK ? Colour::Cmyk : Colour::Rgba;
    default:
        break;
    }
    if (image.color_space == OPJ_CLRSPC_SYCC || image.color_space == OPJ_CLRSPC_EYCC)
        return Colour::Ycc;
    const opj_image_comp_t* c = image.comps;
    // In 4:2:0 the first component has dx = dy = 1 and the other two have dx = dy = 2. A boxed
    // file is taken as YCbCr only through its declared colour space, never from sub-sampling.
    const bool chromaSubsampled
        = c[0].dx == 1 && c[0].dy == 1 && (c[1].dx > 1 || c[1].dy > 1) && (c[2].dx > 1 || c[2].dy > 1);
    return !boxedFile && chromaSubsampled ? Colour::Ycc : Colour::Rgb;
}

// Full-range YCbCr as sYCC defines it.
QRgb FromYcc(int y, int cb, int cr)
{
    // Chroma is centred on 128. y = 100 with cb = cr = 128 gives grey 100, 100, 100; cr = 200
    // raises red to 100 + 1.402 × 72 ≈ 201.
    const double blue = cb - 128.0;
    const double red = cr - 128.0;
    return qRgb(Clamped(y + 1.402 * red), Clamped(y - 0.344136 * blue - 0.714136 * red), Clamped(y + 1.772 * blue));
}

QRgb FromCmyk(int c, int m, int y, int k)
{
    // Samples are amounts of ink. No ink and k = 0 gives 255 (white); c = 255 gives 0 red. c = 0
    // with k = 128 gives 255 × 127 / 255 = 127.
    const auto ink = [k](int value) { return (255 - value) * (255 - k) / 255; };
    return qRgb(ink(c), ink(m), ink(y));
}

} // namespace

QImage ToQImage(const opj_image_t& image, bool boxedFile, QString& error)
{
    const int count = static_cast<int>(image.numcomps);
    if (count < 1 || count > 4) {
        error = QStringLiteral("the image has %1 colour components").arg(count);
        return {};
    }
    uint32_t width = 0;
    uint32_t height = 0;
    for (int i = 0; i < count; ++i) {
        const opj_image_comp_t& component = image.comps[i];
        // Precision must be 1..31. Precision 0 would make CComponent's maximum 0 and divide by it
        // in Row, and the shifts by prec must stay within int64.
        if (!component.data || component.w == 0 || component.h == 0 || component.prec < 1 || component.prec > 31) {
            error = QStringLiteral("the image's component %1 cannot be shown").arg(i + 1);
            return {};
        }
        // The output takes the largest component's size, and smaller components are stretched over
        // it.
        width = std::max(width, component.w);
        height = std::max(height, component.h);
    }
    // Checked before the QImage is allocated. SizeRefusal::Mark flags this failure as one about
    // size, as Render does for a part that is too large.
    if (!DecodeLimits::FitsPage(width, height)) {
        SizeRefusal::Mark();
        error = QStringLiteral("the image is too large (%1 x %2 pixels)").arg(width).arg(height);
        return {};
    }
    const Colour colour = ColourOf(image, boxedFile);
    const bool alpha = colour == Colour::GreyAlpha || colour == Colour::Rgba;
    QImage result(
        static_cast<int>(width), static_cast<int>(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // QImage gives a null image when it cannot allocate its pixels.
    if (result.isNull()) {
        error = QStringLiteral("not enough memory for the image");
        return {};
    }
    std::vector<CComponent> components;
    // One row buffer per component, each holding width samples, reused for every output row.
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(count), std::vector<uint8_t>(width));
    for (int i = 0; i < count; ++i)
        components.emplace_back(image.comps[i], static_cast<int>(width), static_cast<int>(height));
    for (int y = 0; y < static_cast<int>(height); ++y) {
        for (int i = 0; i < count; ++i)
            components[static_cast<size_t>(i)].Row(y, rows[static_cast<size_t>(i)]);
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (size_t x = 0; x < width; ++x) {
            // s(i) is component i's 0..255 sample at column x of the current row.
            const auto s = [&rows, x](int i) { return int { rows[static_cast<size_t>(i)][x] }; };
            switch (colour) {
            case Colour::Grey:
                line[x] = qRgb(s(0), s(0), s(0));
                break;
            case Colour::GreyAlpha:
                line[x] = qRgba(s(0), s(0), s(0), s(1));
                break;
            case Colour::Rgb:
                line[x] = qRgb(s(0), s(1), s(2));
                break;
            case Colour::Rgba:
                line[x] = qRgba(s(0), s(1), s(2), s(3));
                break;
            case Colour::Ycc:
                line[x] = FromYcc(s(0), s(1), s(2));
                break;
            case Colour::Cmyk:
                line[x] = FromCmyk(s(0), s(1), s(2), s(3));
                break;
            }
        }
    }
    // Pixels are written straight with qRgba and converted to premultiplied form once, after all
    // rows are filled.
    if (alpha)
        result.convertTo(QImage::Format_ARGB32_Premultiplied);
    return result;
}

} // namespace Jpeg2000Pixels

/*
 * Builds the image files the viewer tests read: a four-colour quadrant pattern, multi-page TIFF
 * and PDF files, files and an animated GIF written through ImageMagick, a hand-assembled WMF, and
 * JPEG 2000 files in several component layouts. WriteTiff draws every page from Quadrants, and
 * QuadrantError lets a test check a decoded picture by sampling the centre of each quadrant
 * against QuadrantColours. The ImageMagick writers call MagickRuntime::Ensure before they touch
 * Magick++. Failures are reported with gtest ASSERT macros, which return only from the helper
 * itself, so a calling test goes on after a failed write unless it checks for a fatal failure.
 */
#include "TestImages.h"

#include "viewer/MagickRuntime.h"

#include <Magick++.h>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <list>
#include <memory>
#include <openjpeg.h>

namespace TestImages {

QImage Quadrants(int width, int height)
{
    // With an odd size the right and lower quadrants take the extra pixel: at width 37, halfW is
    // 18, so the left quadrant is 18 wide and the right one 19.
    QImage image(width, height, QImage::Format_RGB32);
    const std::vector<QColor> colours = QuadrantColours();
    QPainter painter(&image);
    const int halfW = width / 2;
    const int halfH = height / 2;
    painter.fillRect(0, 0, halfW, halfH, colours[0]);
    painter.fillRect(halfW, 0, width - halfW, halfH, colours[1]);
    painter.fillRect(0, halfH, halfW, height - halfH, colours[2]);
    painter.fillRect(halfW, halfH, width - halfW, height - halfH, colours[3]);
    return image;
}

std::vector<QColor> QuadrantColours()
{
    // The order is top left, top right, bottom left, bottom right, matching the fill order in
    // Quadrants and the centres in QuadrantError.
    return {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 255)};
}

int QuadrantError(const QImage& image, bool grey)
{
    const std::vector<QColor> colours = QuadrantColours();
    // Centres a quarter of the way in; for a 40 x 40 image these are (10,10), (30,10), (10,30) and
    // (30,30), well away from the edges where scaling blends colours.
    const QPoint centres[] = {{image.width() / 4, image.height() / 4},
                              {image.width() * 3 / 4, image.height() / 4},
                              {image.width() / 4, image.height() * 3 / 4},
                              {image.width() * 3 / 4, image.height() * 3 / 4}};
    int worst = 0;
    for (int i = 0; i < 4; ++i) {
        const QColor got = image.pixelColor(centres[i]);
        const QColor want = colours[static_cast<size_t>(i)];
        if (grey) {
            // Grey formats take the Rec. 709 luma of a colour.
            const auto luma = [](const QColor& c) { return 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue(); };
            // Only brightness is compared for grey images, rounded to whole steps.
            worst = std::max(worst, static_cast<int>(std::lround(std::abs(luma(got) - luma(want)))));
            continue;
        }
        // For colour images the result is the largest channel difference at any of the four
        // centres.
        worst = std::max({worst, std::abs(got.red() - want.red()), std::abs(got.green() - want.green()),
                          std::abs(got.blue() - want.blue())});
    }
    return worst;
}

std::vector<TiffPage> FivePages()
{
    // Each page has its own size and compression, and the third page is tiled, so one file covers
    // strips, tiles and several codecs.
    return {{64, 48, COMPRESSION_NONE},       {80, 40, COMPRESSION_LZW}, {48, 64, COMPRESSION_ADOBE_DEFLATE, true},
            {100, 30, COMPRESSION_PACKBITS}, {64, 64, COMPRESSION_JPEG}};
}

void WriteTiff(const QString& path, const std::vector<TiffPage>& pages, bool bigEndian)
{
    // "wb" writes a big-endian file and "wl" a little-endian one.
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), bigEndian ? "wb" : "wl");
    ASSERT_NE(tiff, nullptr);
    for (size_t index = 0; index < pages.size(); ++index) {
        const TiffPage& page = pages[index];
        QImage image = Quadrants(page.width, page.height);
        // The pattern is mirrored once per earlier page, so pages at odd indexes show it flipped
        // left to right and pages at even indexes show it as drawn; page 3 is mirrored three
        // times, which nets one flip.
        for (size_t turn = 0; turn < index; ++turn)
            image = image.mirrored(true, false);
        image = image.convertToFormat(QImage::Format_RGB888);
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, page.width);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, page.height);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, page.compression);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(index), static_cast<uint16_t>(pages.size()));
        TIFFSetField(tiff, TIFFTAG_IMAGEDESCRIPTION, "fixture page");
        if (page.tiled) {
            TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
            TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
            // A 16 x 16 tile of 3-byte pixels has rows of 48 bytes.
            std::vector<uint8_t> tile(16 * 16 * 3);
            for (int y = 0; y < page.height; y += 16) {
                for (int x = 0; x < page.width; x += 16) {
                    // Tiles over the right or bottom edge are zero-filled first, so only the part
                    // inside the page carries pattern data.
                    std::fill(tile.begin(), tile.end(), 0);
                    for (int row = 0; row < 16 && y + row < page.height; ++row) {
                        // At the right edge fewer than 16 columns remain; for the 48-wide tiled
                        // page, the tile at x = 32 copies all 16.
                        const int columns = std::min(16, page.width - x);
                        std::copy_n(image.constScanLine(y + row) + x * 3, columns * 3, &tile[static_cast<size_t>(row) * 48]);
                    }
                    ASSERT_GE(TIFFWriteTile(tiff, tile.data(), static_cast<uint32_t>(x), static_cast<uint32_t>(y), 0, 0), 0);
                }
            }
        } else {
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
            for (int row = 0; row < page.height; ++row)
                ASSERT_GE(TIFFWriteScanline(tiff, const_cast<uchar*>(image.constScanLine(row)), static_cast<uint32_t>(row), 0), 0);
        }
        // Writing the directory closes this page, so the next loop iteration starts a new one.
        ASSERT_TRUE(TIFFWriteDirectory(tiff));
    }
    TIFFClose(tiff);
}

QColor PdfPageColour(int index)
{
    const QColor colours[] = {QColor(200, 30, 30), QColor(30, 160, 30), QColor(30, 30, 200)};
    // The colours repeat every three pages, as the page sizes do in WritePdf.
    return colours[index % 3];
}

void WritePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    // At 72 dpi one device unit is one point, so the fill rectangles below can be given in points.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QPageSize sizes[] = {QPageSize(QSizeF(200, 100), QPageSize::Point), QPageSize(QSizeF(100, 150), QPageSize::Point),
                               QPageSize(QSizeF(300, 300), QPageSize::Point)};
    writer.setPageSize(sizes[0]);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            // The size is set before newPage so that the new page takes it; page 0 takes sizes[0]
            // from before the painter starts.
            writer.setPageSize(sizes[page % 3]);
            writer.newPage();
        }
        // Page 4, for example, is 100 x 150 points and filled with PdfPageColour(4), the green of
        // index 1.
        painter.fillRect(QRect(QPoint(0, 0), sizes[page % 3].sizePoints()), PdfPageColour(page));
    }
}

namespace {

Magick::Image ToMagick(const QImage& image)
{
    // Non-premultiplied ARGB32 lies in memory as B, G, R, A bytes on little-endian hosts, which is
    // the map handed to Magick::Image.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    Magick::Image result(static_cast<size_t>(straight.width()), static_cast<size_t>(straight.height()), "BGRA",
                         Magick::CharPixel, straight.constBits());
    result.depth(8);
    return result;
}

} // namespace

void WriteWithMagick(const QString& path, const char* coder, const std::vector<QImage>& images)
{
    MagickRuntime::Ensure();
    std::list<Magick::Image> frames;
    for (const QImage& image : images) {
        frames.push_back(ToMagick(image));
        // Each frame is tagged with the coder, and the coder prefix on the file name below sets
        // the format whatever the extension.
        frames.back().magick(coder);
    }
    // The final true writes all frames into one file instead of one file per frame.
    Magick::writeImages(frames.begin(), frames.end(), std::string(coder) + ":" + QFile::encodeName(path).toStdString(), true);
}

void WriteAnimatedGif(const QString& path)
{
    MagickRuntime::Ensure();
    std::list<Magick::Image> frames;
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The first frame fills the whole 40 x 30 canvas in red.
    frames.push_back(ToMagick(red));
    const struct {
        QColor colour;
        int x;
        int y;
    } parts[] = {{Qt::blue, 5, 5}, {Qt::green, 20, 10}};
    for (const auto& part : parts) {
        QImage square(10, 10, QImage::Format_RGB32);
        square.fill(part.colour);
        frames.push_back(ToMagick(square));
        // The page geometry places each 10 x 10 square on the 40 x 30 canvas, blue at (5,5) and
        // green at (20,10).
        frames.back().page(Magick::Geometry(40, 30, static_cast<ssize_t>(part.x), static_cast<ssize_t>(part.y)));
    }
    for (Magick::Image& frame : frames) {
        // With no disposal each frame is drawn over what the earlier ones left, so the last frame
        // shows red with both squares on it.
        frame.gifDisposeMethod(Magick::NoneDispose);
        frame.animationDelay(10);
        frame.magick("GIF");
    }
    Magick::writeImages(frames.begin(), frames.end(), "GIF:" + QFile::encodeName(path).toStdString(), true);
}

namespace {

void PutWord(QByteArray& bytes, int value)
{
    // Writes the low 16 bits little-endian, low byte first; PutLong writes its low word first.
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

void PutLong(QByteArray& bytes, uint32_t value)
{
    PutWord(bytes, static_cast<int>(value & 0xFFFF));
    PutWord(bytes, static_cast<int>(value >> 16));
}

} // namespace

void WriteWmf(const QString& path)
{
    QByteArray bytes;
    // Placeable header: key, handle, bounding box 100 x 50, 96 units per
    // inch, reserved, then the checksum of the ten words before it.
    PutLong(bytes, 0x9AC6CDD7);
    for (int word : {0, 0, 0, 100, 50, 96})
        PutWord(bytes, word);
    PutLong(bytes, 0);
    // The ten words are the two of the key, the handle, the four of the box, the units per inch
    // and the two reserved ones, so 20 bytes.
    int checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= (static_cast<uchar>(bytes[i]) | (static_cast<uchar>(bytes[i + 1]) << 8));
    PutWord(bytes, checksum);
    // Metafile header: in memory, 9 words, version 3; 35 words in all, one
    // object, records of at most 7 words.
    for (int word : {1, 9, 0x0300})
        PutWord(bytes, word);
    PutLong(bytes, 35);
    PutWord(bytes, 1);
    PutLong(bytes, 7);
    PutWord(bytes, 0);
    // Each record is its size, two words, then its function and parameters. The sizes are 5, 7, 4,
    // 7 and 3 words, 26 in all, which with the 9-word header makes the 35 written above; the brush
    // and rectangle records give the maximum of 7.
    const std::vector<std::vector<int>> records = {
        {0x020C, 50, 100},                   // window extent
        {0x02FC, 0, 0x00FF, 0x0000, 0},      // solid red brush
        {0x012D, 0},                         // select it
        {0x041B, 50, 100, 0, 0},             // rectangle over the window
        {0x0000},                            // end of file
    };
    for (const std::vector<int>& record : records) {
        PutLong(bytes, static_cast<uint32_t>(2 + record.size()));
        for (int word : record)
            PutWord(bytes, word);
    }
    WriteBytes(path, bytes);
}

namespace {

// dx and dy are how many image pixels each stored sample spans across and down; 2 halves that
// direction.
struct Jpeg2000Sample {
    int dx;
    int dy;
    // 0..255 at a pixel of the image.
    std::function<double(QRgb, int x)> value;
};

std::vector<Jpeg2000Sample> Jpeg2000Samples(const Jpeg2000Layout& layout, int width)
{
    using Components = Jpeg2000Layout::Components;
    const auto luma = [](QRgb c, int) { return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c); };
    const auto red = [](QRgb c, int) { return double(qRed(c)); };
    const auto green = [](QRgb c, int) { return double(qGreen(c)); };
    const auto blue = [](QRgb c, int) { return double(qBlue(c)); };
    // Alpha falls from 255 at the left edge to 0 at the right; max keeps a one-pixel-wide image
    // from dividing by zero.
    const auto alpha = [width](QRgb, int x) { return 255.0 * (width - 1 - x) / std::max(width - 1, 1); };
    const auto ycc = [](QRgb c, int) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); };
    const auto cb = [](QRgb c, int) { return 128 - 0.168736 * qRed(c) - 0.331264 * qGreen(c) + 0.5 * qBlue(c); };
    const auto cr = [](QRgb c, int) { return 128 + 0.5 * qRed(c) - 0.418688 * qGreen(c) - 0.081312 * qBlue(c); };
    switch (layout.components) {
    case Components::Grey: return {{1, 1, luma}};
    case Components::GreyAlpha: return {{1, 1, luma}, {1, 1, alpha}};
    case Components::Rgb: return {{1, 1, red}, {1, 1, green}, {1, 1, blue}};
    case Components::Rgba: return {{1, 1, red}, {1, 1, green}, {1, 1, blue}, {1, 1, alpha}};
    // The two chroma components are subsampled by 2 both ways, while the luma keeps full
    // resolution.
    case Components::YCbCr420: return {{1, 1, ycc}, {2, 2, cb}, {2, 2, cr}};
    }
    return {};
}

} // namespace

void WriteJpeg2000(const QString& path, const QImage& image, const Jpeg2000Layout& layout)
{
    const std::vector<Jpeg2000Sample> samples = Jpeg2000Samples(layout, image.width());
    std::vector<opj_image_cmptparm_t> parameters(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        opj_image_cmptparm_t& p = parameters[i];
        p = {};
        p.dx = static_cast<OPJ_UINT32>(samples[i].dx);
        p.dy = static_cast<OPJ_UINT32>(samples[i].dy);
        // Sizes round up, so a 37-pixel width at dx 2 gives 19 samples.
        p.w = static_cast<OPJ_UINT32>((image.width() + samples[i].dx - 1) / samples[i].dx);
        p.h = static_cast<OPJ_UINT32>((image.height() + samples[i].dy - 1) / samples[i].dy);
        p.prec = static_cast<OPJ_UINT32>(layout.precision);
        p.sgnd = layout.isSigned ? 1 : 0;
    }
    const bool colour = samples.size() >= 3;
    // An explicit YCC flag wins; otherwise three or more components mean sRGB and fewer mean grey.
    const OPJ_COLOR_SPACE space = layout.saysYcc ? OPJ_CLRSPC_SYCC : colour ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY;
    // The unique_ptr frees the image when an ASSERT returns early.
    const std::unique_ptr<opj_image_t, void (*)(opj_image_t*)> encoded(
        opj_image_create(static_cast<OPJ_UINT32>(samples.size()), parameters.data(), space), opj_image_destroy);
    ASSERT_TRUE(encoded);
    encoded->x0 = 0;
    encoded->y0 = 0;
    encoded->x1 = static_cast<OPJ_UINT32>(image.width());
    encoded->y1 = static_cast<OPJ_UINT32>(image.height());
    // Maps 0..255 onto the full precision: at 12 bits the scale is 4095 / 255, about 16.06, and a
    // signed layout subtracts 2048 to centre the range on zero.
    const double scale = ((1 << layout.precision) - 1) / 255.0;
    const int offset = layout.isSigned ? 1 << (layout.precision - 1) : 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        opj_image_comp_t& component = encoded->comps[i];
        // Only the last component of the GreyAlpha and Rgba layouts is flagged as alpha.
        if ((layout.components == Jpeg2000Layout::Components::GreyAlpha && i == 1)
            || (layout.components == Jpeg2000Layout::Components::Rgba && i == 3))
            component.alpha = 1;
        for (OPJ_UINT32 y = 0; y < component.h; ++y) {
            for (OPJ_UINT32 x = 0; x < component.w; ++x) {
                // A subsampled component takes the pixel at the top left of its block without
                // averaging the others.
                const int px = static_cast<int>(x) * samples[i].dx;
                const QRgb pixel = image.pixel(px, static_cast<int>(y) * samples[i].dy);
                component.data[y * component.w + x] = static_cast<OPJ_INT32>(std::lround(samples[i].value(pixel, px) * scale)) - offset;
            }
        }
    }
    opj_cparameters_t settings;
    opj_set_default_encoder_parameters(&settings);
    settings.numresolution = layout.resolutions;
    settings.tcp_numlayers = 1;
    // One layer with a rate of 0 asks OpenJPEG for lossless coding.
    settings.tcp_rates[0] = 0;
    settings.cp_disto_alloc = 1;
    // The multi-component transform is turned on only for the three-component Rgb layout.
    settings.tcp_mct = layout.components == Jpeg2000Layout::Components::Rgb ? 1 : 0;
    settings.cblockw_init = layout.codeBlockSide;
    settings.cblockh_init = layout.codeBlockSide;
    // Tiling is used only when a tile side is given; otherwise the image is one tile.
    if (layout.tileSide > 0) {
        settings.tile_size_on = OPJ_TRUE;
        settings.cp_tdx = layout.tileSide;
        settings.cp_tdy = layout.tileSide;
    }
    const std::unique_ptr<opj_codec_t, void (*)(opj_codec_t*)> codec(
        opj_create_compress(layout.boxed ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K), opj_destroy_codec);
    ASSERT_TRUE(opj_setup_encoder(codec.get(), &settings, encoded.get()));
    const std::unique_ptr<opj_stream_t, void (*)(opj_stream_t*)> stream(
        opj_stream_create_default_file_stream(QFile::encodeName(path).constData(), OPJ_FALSE), opj_stream_destroy);
    ASSERT_TRUE(stream);
    ASSERT_TRUE(opj_start_compress(codec.get(), encoded.get(), stream.get()));
    ASSERT_TRUE(opj_encode(codec.get(), stream.get()));
    ASSERT_TRUE(opj_end_compress(codec.get(), stream.get()));
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A short write counts as a failure, not only a failed open.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace TestImages

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/MagickPixels.h"
#include "viewer/engines/MagickRuntime.h"
#include "viewer/engines/PageSource.h"

#include <Magick++.h>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <openjpeg.h>
#include <png.h>
#include <random>
#include <zlib.h>

namespace TestImages {

// Halves round down, so the right and bottom quadrants take the odd pixel: width 5 gives 2 columns
// on the left and 3 on the right.
QImage Quadrants(int width, int height)
{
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
    // Colours go top-left, top-right, bottom-left, bottom-right, the order Quadrants paints and
    // QuadrantError checks.
    return { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 255) };
}

// Samples one pixel at the centre of each quadrant (width 64 gives x = 16 and 48) and returns the
// largest difference from the expected colour. With `grey`, luma is compared instead of each
// channel, so pure red expects about 54.
int QuadrantError(const QImage& image, bool grey)
{
    const std::vector<QColor> colours = QuadrantColours();
    const QPoint centres[] = { { image.width() / 4, image.height() / 4 }, { image.width() * 3 / 4, image.height() / 4 },
        { image.width() / 4, image.height() * 3 / 4 }, { image.width() * 3 / 4, image.height() * 3 / 4 } };
    int worst = 0;
    for (int i = 0; i < 4; ++i) {
        const QColor got = image.pixelColor(centres[i]);
        const QColor want = colours[static_cast<size_t>(i)];
        if (grey) {
            // Grey formats take the Rec. 709 luma of a colour.
            const auto luma = [](const QColor& c) { return 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue(); };
            worst = std::max(worst, static_cast<int>(std::lround(std::abs(luma(got) - luma(want)))));
            continue;
        }
        worst = std::max({ worst, std::abs(got.red() - want.red()), std::abs(got.green() - want.green()),
            std::abs(got.blue() - want.blue()) });
    }
    return worst;
}

std::vector<TiffPage> FivePages()
{
    return { { 64, 48, COMPRESSION_NONE }, { 80, 40, COMPRESSION_LZW }, { 48, 64, COMPRESSION_ADOBE_DEFLATE, true },
        { 100, 30, COMPRESSION_PACKBITS }, { 64, 64, COMPRESSION_JPEG } };
}

// Page `index` is mirrored `index` times, so odd pages come out flipped and even pages upright,
// which lets a test tell neighbouring pages apart. Pixels become RGB888 so that each row is 3
// bytes per pixel, matching SAMPLESPERPIXEL 3.
void WriteTiff(const QString& path, const std::vector<TiffPage>& pages, bool bigEndian)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), bigEndian ? "wb" : "wl");
    ASSERT_NE(tiff, nullptr);
    for (size_t index = 0; index < pages.size(); ++index) {
        const TiffPage& page = pages[index];
        QImage image = Quadrants(page.width, page.height);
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
        // Page numbers count from 0, next to the total number of pages.
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(index), static_cast<uint16_t>(pages.size()));
        TIFFSetField(tiff, TIFFTAG_IMAGEDESCRIPTION, "fixture page");
        if (page.tiled) {
            TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
            TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
            // One 16 x 16 tile of 3-byte pixels. A row inside the tile is 48 bytes, and tiles that
            // run past the right or bottom edge are padded with zeros.
            std::vector<uint8_t> tile(16 * 16 * 3);
            for (int y = 0; y < page.height; y += 16) {
                for (int x = 0; x < page.width; x += 16) {
                    std::fill(tile.begin(), tile.end(), 0);
                    for (int row = 0; row < 16 && y + row < page.height; ++row) {
                        const int columns = std::min(16, page.width - x);
                        std::copy_n(
                            image.constScanLine(y + row) + x * 3, columns * 3, &tile[static_cast<size_t>(row) * 48]);
                    }
                    ASSERT_GE(
                        TIFFWriteTile(tiff, tile.data(), static_cast<uint32_t>(x), static_cast<uint32_t>(y), 0, 0), 0);
                }
            }
        } else {
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
            for (int row = 0; row < page.height; ++row)
                ASSERT_GE(TIFFWriteScanline(
                              tiff, const_cast<uchar*>(image.constScanLine(row)), static_cast<uint32_t>(row), 0),
                    0);
        }
        // Ends this page's directory, so the next pass of the loop starts a new page.
        ASSERT_TRUE(TIFFWriteDirectory(tiff));
    }
    TIFFClose(tiff);
}

QColor PdfPageColour(int index)
{
    const QColor colours[] = { QColor(200, 30, 30), QColor(30, 160, 30), QColor(30, 30, 200) };
    // Cycles through three colours: page 4 gets the same green as page 1.
    return colours[index % 3];
}

void WritePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    // At 72 dpi one painter unit is one point, so each fill exactly covers its page. The first
    // size must be set before the painter opens, and each later size before newPage().
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QPageSize sizes[] = { QPageSize(QSizeF(200, 100), QPageSize::Point),
        QPageSize(QSizeF(100, 150), QPageSize::Point), QPageSize(QSizeF(300, 300), QPageSize::Point) };
    writer.setPageSize(sizes[0]);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.setPageSize(sizes[page % 3]);
            writer.newPage();
        }
        painter.fillRect(QRect(QPoint(0, 0), sizes[page % 3].sizePoints()), PdfPageColour(page));
    }
}

// Each frame is tagged with `coder`, and the "coder:" prefix picks the format whatever the file's
// extension. The final `true` writes all frames into one file.
void WriteWithMagick(const QString& path, const char* coder, const std::vector<QImage>& images)
{
    MagickRuntime::Ensure();
    std::list<Magick::Image> frames;
    for (const QImage& image : images) {
        frames.push_back(MagickPixels::FromQImage(image));
        frames.back().magick(coder);
    }
    Magick::writeImages(
        frames.begin(), frames.end(), std::string(coder) + ":" + QFile::encodeName(path).toStdString(), true);
}

// The same animation as ThreeFramePng: a 40 x 30 red frame, then blue and green 10 x 10 squares
// placed on the 40 x 30 page at (5, 5) and (20, 10). Frames are kept undisposed, so they build up.
void WriteAnimatedGif(const QString& path)
{
    MagickRuntime::Ensure();
    std::list<Magick::Image> frames;
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    frames.push_back(MagickPixels::FromQImage(red));
    const struct {
        QColor colour;
        int x;
        int y;
    } parts[] = { { Qt::blue, 5, 5 }, { Qt::green, 20, 10 } };
    for (const auto& part : parts) {
        QImage square(10, 10, QImage::Format_RGB32);
        square.fill(part.colour);
        frames.push_back(MagickPixels::FromQImage(square));
        frames.back().page(Magick::Geometry(40, 30, static_cast<ssize_t>(part.x), static_cast<ssize_t>(part.y)));
    }
    for (Magick::Image& frame : frames) {
        frame.gifDisposeMethod(Magick::NoneDispose);
        frame.animationDelay(10);
        frame.magick("GIF");
    }
    Magick::writeImages(frames.begin(), frames.end(), "GIF:" + QFile::encodeName(path).toStdString(), true);
}

namespace {

// Low byte first: 0x1234 is written as 34 12.
void PutWord(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

// Low 16-bit word first, so the whole value is little-endian.
void PutLong(QByteArray& bytes, uint32_t value)
{
    PutWord(bytes, static_cast<int>(value & 0xFFFF));
    PutWord(bytes, static_cast<int>(value >> 16));
}

} // namespace

QByteArray RedRectangleWmf(int width, int height, int unitsPerInch)
{
    QByteArray bytes;
    // Placeable header: key, handle, bounding box, units per inch,
    // reserved, then the checksum of the ten words before it.
    PutLong(bytes, 0x9AC6CDD7);
    for (int word : { 0, 0, 0, width, height, unitsPerInch })
        PutWord(bytes, word);
    PutLong(bytes, 0);
    int checksum = 0;
    // XOR of the ten 16-bit words written so far (20 bytes): the two-word key, the six words and
    // the two reserved words.
    for (int i = 0; i < 20; i += 2)
        checksum ^= (static_cast<uchar>(bytes[i]) | (static_cast<uchar>(bytes[i + 1]) << 8));
    PutWord(bytes, checksum);
    // Metafile header: in memory, 9 words, version 3; 35 words in all, one
    // object, records of at most 7 words.
    for (int word : { 1, 9, 0x0300 })
        PutWord(bytes, word);
    // The total is 35 words: the 9-word header plus records of 5, 7, 4, 7 and 3 words. The 7-word
    // rectangle is the largest record.
    PutLong(bytes, 35);
    PutWord(bytes, 1);
    PutLong(bytes, 7);
    PutWord(bytes, 0);
    const std::vector<std::vector<int>> records = {
        { 0x020C, height, width }, // window extent
        { 0x02FC, 0, 0x00FF, 0x0000, 0 }, // solid red brush
        { 0x012D, 0 }, // select it
        { 0x041B, height, width, 0, 0 }, // rectangle over the window
        { 0x0000 }, // end of file
    };
    for (const std::vector<int>& record : records) {
        // A record's size in words counts its 2-word size field plus the function word and
        // parameters. The rectangle, for example, is 2 + 5 = 7.
        PutLong(bytes, static_cast<uint32_t>(2 + record.size()));
        for (int word : record)
            PutWord(bytes, word);
    }
    return bytes;
}

void WriteWmf(const QString& path)
{
    // 100 x 50 units at 96 per inch.
    WriteBytes(path, RedRectangleWmf(100, 50, 96));
}

namespace {

// `dx` and `dy` are the subsampling steps: 2 means one sample for every two pixels in that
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
    // A left-to-right ramp from 255 at x = 0 down to 0 at the last column. Width 5 gives 255,
    // 191.25, 127.5, 63.75, 0. The max() keeps width 1 from dividing by zero.
    const auto alpha = [width](QRgb, int x) { return 255.0 * (width - 1 - x) / std::max(width - 1, 1); };
    const auto ycc = [](QRgb c, int) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); };
    const auto cb = [](QRgb c, int) { return 128 - 0.168736 * qRed(c) - 0.331264 * qGreen(c) + 0.5 * qBlue(c); };
    const auto cr = [](QRgb c, int) { return 128 + 0.5 * qRed(c) - 0.418688 * qGreen(c) - 0.081312 * qBlue(c); };
    switch (layout.components) {
    case Components::Grey:
        return { { 1, 1, luma } };
    case Components::GreyAlpha:
        return { { 1, 1, luma }, { 1, 1, alpha } };
    case Components::Rgb:
        return { { 1, 1, red }, { 1, 1, green }, { 1, 1, blue } };
    case Components::Rgba:
        return { { 1, 1, red }, { 1, 1, green }, { 1, 1, blue }, { 1, 1, alpha } };
    case Components::YCbCr420:
        // Luma at full resolution and chroma halved both ways. Cb and Cr sit around 128, so grey
        // pixels give 128.
        return { { 1, 1, ycc }, { 2, 2, cb }, { 2, 2, cr } };
    }
    // Reached only for a value outside the enum, and then the writer has no components.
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
        // Rounded up so the last odd column still gets a sample: width 5 with dx 2 gives 3.
        p.w = static_cast<OPJ_UINT32>((image.width() + samples[i].dx - 1) / samples[i].dx);
        p.h = static_cast<OPJ_UINT32>((image.height() + samples[i].dy - 1) / samples[i].dy);
        p.prec = static_cast<OPJ_UINT32>(layout.precision);
        p.sgnd = layout.isSigned ? 1 : 0;
    }
    const bool colour = samples.size() >= 3;
    const OPJ_COLOR_SPACE space = layout.saysYcc ? OPJ_CLRSPC_SYCC : colour ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY;
    const std::unique_ptr<opj_image_t, void (*)(opj_image_t*)> encoded(
        opj_image_create(static_cast<OPJ_UINT32>(samples.size()), parameters.data(), space), opj_image_destroy);
    ASSERT_TRUE(encoded);
    encoded->x0 = 0;
    encoded->y0 = 0;
    encoded->x1 = static_cast<OPJ_UINT32>(image.width());
    encoded->y1 = static_cast<OPJ_UINT32>(image.height());
    // Maps 0..255 onto the chosen precision, so 12 bits scale by 4095/255. Signed components are
    // then shifted down by half the range: at 8 bits, 255 becomes 127 and 0 becomes -128.
    const double scale = ((1 << layout.precision) - 1) / 255.0;
    const int offset = layout.isSigned ? 1 << (layout.precision - 1) : 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        opj_image_comp_t& component = encoded->comps[i];
        // Marks the ramp component as alpha, so a decoder treats it as opacity rather than colour.
        if ((layout.components == Jpeg2000Layout::Components::GreyAlpha && i == 1)
            || (layout.components == Jpeg2000Layout::Components::Rgba && i == 3))
            component.alpha = 1;
        for (OPJ_UINT32 y = 0; y < component.h; ++y) {
            for (OPJ_UINT32 x = 0; x < component.w; ++x) {
                const int px = static_cast<int>(x) * samples[i].dx;
                // Each subsampled component reads the top-left pixel of its dx by dy block.
                const QRgb pixel = image.pixel(px, static_cast<int>(y) * samples[i].dy);
                component.data[y * component.w + x]
                    = static_cast<OPJ_INT32>(std::lround(samples[i].value(pixel, px) * scale)) - offset;
            }
        }
    }
    opj_cparameters_t settings;
    opj_set_default_encoder_parameters(&settings);
    settings.numresolution = layout.resolutions;
    settings.tcp_numlayers = 1;
    settings.tcp_rates[0] = 0;
    settings.cp_disto_alloc = 1;
    // The colour transform is turned on only for the three-component Rgb layout.
    settings.tcp_mct = layout.components == Jpeg2000Layout::Components::Rgb ? 1 : 0;
    settings.cblockw_init = layout.codeBlockSide;
    settings.cblockh_init = layout.codeBlockSide;
    // Tiling is used only when a tile side is given. Otherwise the whole image is one tile.
    if (layout.tileSide > 0) {
        settings.tile_size_on = OPJ_TRUE;
        settings.cp_tdx = layout.tileSide;
        settings.cp_tdy = layout.tileSide;
    }
    const std::unique_ptr<opj_codec_t, void (*)(opj_codec_t*)> codec(
        opj_create_compress(layout.boxed ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K), opj_destroy_codec);
    ASSERT_TRUE(opj_setup_encoder(codec.get(), &settings, encoded.get()));
    // The unique_ptr deleters free the image, codec and stream even when an ASSERT returns early.
    // The calls must run in this order: setup, start, encode, end.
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
    // Fails the test on a short write as well as on an open failure.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which looks the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace TestImages

namespace TestImages {

// `type` must point to at least four characters. The length field counts only the data, while the
// CRC covers type plus data, so an empty IEND is 12 bytes.
QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(static_cast<quint32>(data.size()), chunk.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(static_cast<quint32>(
                     crc32(0, reinterpret_cast<const Bytef*>(body.constData()), static_cast<uInt>(body.size()))),
        crc.data());
    return chunk + body + crc;
}

namespace {

// A zlib stream of `length` zero bytes, made without deflating them all:
// one block of zeros compressed after a full flush always comes out the
// same, so the stream is that block repeated, and the rest.
QByteArray ZeroStream(int64_t length)
{
    constexpr int64_t kBlock = 1 << 20;
    const QByteArray zeros(kBlock, '\0');
    const auto deflateZeros = [&](int64_t size, int flush) {
        z_stream stream {};
        // Negative window bits give raw deflate with no zlib header or checksum, because the
        // stream's own header and trailer are added below.
        deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        // Sized from deflateBound so that one deflate() call takes all the input.
        QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(size)) + 64), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        out.resize(static_cast<qsizetype>(stream.total_out));
        deflateEnd(&stream);
        return out;
    };
    const QByteArray block = deflateZeros(kBlock, Z_FULL_FLUSH);
    const uLong blockAdler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.constData()), kBlock);
    QByteArray stream("\x78\xDA", 2);
    uLong adler = adler32(0, nullptr, 0);
    // Each whole mebibyte appends the same block, and its Adler-32 is folded in with
    // adler32_combine64, so nothing is deflated again. For 2.5 MiB that is two blocks and a 0.5
    // MiB rest.
    for (int64_t done = 0; done + kBlock <= length; done += kBlock) {
        stream += block;
        adler = adler32_combine64(adler, blockAdler, kBlock);
    }
    // A rest of 0 still gets a finishing call, which closes the stream, and combining an empty
    // checksum leaves `adler` unchanged.
    const int64_t rest = length % kBlock;
    stream += deflateZeros(rest, Z_FINISH);
    adler = adler32_combine64(adler,
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.constData()), static_cast<uInt>(rest)),
        rest);
    QByteArray trailer(4, '\0');
    qToBigEndian(static_cast<quint32>(adler), trailer.data());
    return stream + trailer;
}

} // namespace

void WritePng(const QString& path, int width, int height, const PngLayout& layout)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), layout.bitDepth,
        layout.colourType, layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    // The seed comes from the size, colour type and depth, so the same layout always writes the
    // same bytes.
    std::mt19937 random(static_cast<unsigned>(width * 31 + layout.colourType * 7 + layout.bitDepth));
    const auto byte = [&random] { return static_cast<png_byte>(random() & 0xFF); };
    // Two to the bit depth entries, capped at 256 so 16-bit layouts don't ask for 65536. Only the
    // first half of the entries get transparency.
    std::vector<png_color> palette(static_cast<size_t>(1) << std::min(layout.bitDepth, 8));
    std::vector<png_byte> alphas(palette.size() / 2);
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
        for (png_color& colour : palette)
            colour = { byte(), byte(), byte() };
        for (png_byte& alpha : alphas)
            alpha = byte();
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    // A colour key of zero on the colour types that take one.
    if (layout.colourKey) {
        png_color_16 key {};
        key.red = key.green = key.blue = key.gray = 0; // random bytes hit it often enough at low depths
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    // Read back after png_write_info, so it covers the chosen depth and colour type.
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<png_byte> pixels(rowBytes * static_cast<size_t>(height));
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Every fourth byte zero, so colour keys and zero alphas occur.
        pixels[i] = i % 4 == 0 ? 0 : byte();
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int row = 0; row < height; ++row)
        rows[static_cast<size_t>(row)] = &pixels[rowBytes * static_cast<size_t>(row)];
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

QByteArray HugeRgbaPng(int side, bool interlaced)
{
    // The IHDR body: width and height, then depth, colour type, compression, filter and interlace
    // bytes. Compression and filter stay zero.
    QByteArray header(13, '\0');
    qToBigEndian(static_cast<quint32>(side), header.data());
    qToBigEndian(static_cast<quint32>(side), header.data() + 4);
    header[8] = 8; // bits
    header[9] = 6; // RGBA
    header[12] = interlaced ? 1 : 0;
    // Each row of each pass: a filter byte and its pixels.
    int64_t raw = 0;
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const auto side32 = static_cast<png_uint_32>(side);
        // Passes with no columns add nothing, because an empty pass has no rows in the data.
        // Without interlacing, side 1000 gives (1000 x 4 + 1) x 1000 = 4,001,000 bytes.
        const int64_t columns = interlaced ? PNG_PASS_COLS(side32, pass) : side;
        const int64_t rows = interlaced ? PNG_PASS_ROWS(side32, pass) : side;
        raw += columns ? (columns * 4 + 1) * rows : 0;
    }
    // The declared picture can be huge while the file stays small, because the zero stream repeats
    // one compressed block.
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", ZeroStream(raw))
        + PngChunk("IEND", {});
}

QByteArray HugeRle8Bmp(int side)
{
    QByteArray row;
    // RLE8 pairs of a count of at most 255 and a palette index, the index cycling through the four
    // colours. Side 600 gives (255, 0) (255, 1) (90, 2).
    for (int x = 0; x < side; x += 255) {
        row.append(static_cast<char>(std::min(255, side - x)));
        row.append(static_cast<char>((x / 255) % 4));
    }
    // The end-of-line pair closes each row, and the end-of-bitmap pair follows the last row.
    row.append(2, '\0');
    QByteArray pixels = row.repeated(side);
    pixels.append("\0\1", 2);
    QByteArray bytes("BM", 2);
    // File header 14 bytes, info header 40, then four 4-byte palette entries.
    const int offset = 14 + 40 + 4 * 4;
    PutLong(bytes, static_cast<uint32_t>(offset + pixels.size()));
    PutLong(bytes, 0);
    PutLong(bytes, offset);
    for (const uint32_t field : { 40u, static_cast<uint32_t>(side), static_cast<uint32_t>(side) })
        PutLong(bytes, field);
    PutWord(bytes, 1);
    PutWord(bytes, 8);
    // Compression 1, the data size, the two resolution fields, and four colours used.
    for (const uint32_t field : { 1u, static_cast<uint32_t>(pixels.size()), 2835u, 2835u, 4u, 0u })
        PutLong(bytes, field);
    // Each written as a little-endian long, so the bytes come out blue, green, red, then a zero.
    for (const uint32_t colour : { 0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu })
        PutLong(bytes, colour);
    return bytes + pixels;
}

QByteArray HugeGif(int side, bool interlaced)
{
    QByteArray gif("GIF89a", 6);
    PutWord(gif, side);
    PutWord(gif, side);
    gif += QByteArray("\x80\0\0\0\0\0\xFF\xFF\xFF", 9); // a palette of two
    gif += '\x2C';
    PutWord(gif, 0);
    PutWord(gif, 0);
    PutWord(gif, side);
    PutWord(gif, side);
    // The flag byte that follows the image descriptor's position and size.
    gif += interlaced ? '\x40' : '\0'; // no local palette
    gif += QByteArray("\x02\x02\x44\x01\0\x3B", 6); // a few pixels, the trailer
    return gif;
}

// A one-page little-endian TIFF: the strip starts at offset 8 and the directory follows it. Each
// field is a single LONG, tags are in ascending order, and rows per strip equals the height, so
// one strip holds the whole picture. A non-zero `stripBytes` replaces the true strip size in the
// byte-count field.
QByteArray OneStripGreyTiff(
    quint32 width, quint32 height, quint16 compression, const QByteArray& strip, quint32 stripBytes)
{
    const struct {
        quint16 tag;
        quint32 value;
    } fields[] = { { 256, width }, { 257, height }, { 258, 8 }, { 259, compression }, { 262, 1 }, { 273, 8 },
        { 277, 1 }, { 278, height }, { 279, stripBytes ? stripBytes : static_cast<quint32>(strip.size()) } };
    QByteArray tiff("II*\0", 4);
    PutLong(tiff, static_cast<uint32_t>(8 + strip.size()));
    tiff += strip;
    PutWord(tiff, static_cast<int>(std::size(fields)));
    for (const auto& field : fields) {
        PutWord(tiff, field.tag);
        PutWord(tiff, 4); // LONG
        PutLong(tiff, 1);
        PutLong(tiff, field.value);
    }
    // A next-directory offset of zero, so the file has only one page.
    PutLong(tiff, 0);
    return tiff;
}

QByteArray HugeOneStripTiff(int side)
{
    // One byte per grey pixel. The 64-bit product keeps large sides from overflowing int: side
    // 50000 needs 2.5 billion bytes.
    return OneStripGreyTiff(
        static_cast<quint32>(side), static_cast<quint32>(side), 8, ZeroStream(int64_t { side } * side));
}

QByteArray BigPagePdf(int points)
{
    const QByteArray content = QStringLiteral("0.2 0.4 0.8 rg 0 0 %1 %1 re f").arg(points).toLatin1();
    const QByteArray objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        QStringLiteral("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %1 %1] /Contents 4 0 R >>").arg(points).toLatin1(),
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
    };
    QByteArray pdf("%PDF-1.4\n");
    QByteArray table;
    for (size_t i = 0; i < std::size(objects); ++i) {
        // Each xref entry records an object's offset before that object is appended. The offset is
        // padded to 10 digits, so every entry is the fixed 20 bytes a cross-reference table uses.
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype start = pdf.size();
    // Five entries: the free entry 0 and the four objects. startxref points back at the "xref"
    // keyword.
    pdf += "xref\n0 5\n0000000000 65535 f \n" + table;
    pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(start) + "\n%%EOF\n";
    return pdf;
}

QByteArray HugeRleTga(int width, int height, bool bottomUp)
{
    QByteArray header(18, '\0');
    header[2] = 10; // true colour, RLE
    qToLittleEndian(static_cast<quint16>(width), header.data() + 12);
    qToLittleEndian(static_cast<quint16>(height), header.data() + 14);
    header[16] = 24;
    // Byte 17 set to 0x20 stores rows from the top. Either way the blue half is stored first, so
    // it shows at the top without `bottomUp` and at the bottom with it.
    header[17] = bottomUp ? 0 : 0x20;
    // Runs of at most 128 pixels that never cross a row: the first stored
    // half of the rows blue, the rest red.
    QByteArray blueRow, redRow;
    for (int x = 0; x < width; x += 128) {
        // A run packet: the high bit, then count minus one, followed by one 3-byte pixel. Width
        // 300 gives runs of 128, 128 and 44.
        const char run = static_cast<char>(0x80 | (std::min(128, width - x) - 1));
        blueRow += QByteArray(1, run) + QByteArray("\xFF\0\0", 3);
        redRow += QByteArray(1, run) + QByteArray("\0\0\xFF", 3);
    }
    // With an odd height the red half gets the extra row.
    return header + blueRow.repeated(height / 2) + redRow.repeated(height - height / 2);
}

QByteArray BlankWbmp(int side)
{
    QByteArray bytes(2, '\0');
    for (int i = 0; i < 2; ++i) {
        // Width and then height as multi-byte integers: 7 bits per byte, most significant group
        // first, with the high bit set on every byte except the last. 300 becomes 0x82 0x2C.
        QByteArray number(1, static_cast<char>(side & 0x7F));
        for (int rest = side >> 7; rest; rest >>= 7)
            number.prepend(static_cast<char>(0x80 | (rest & 0x7F)));
        bytes += number;
    }
    // Rows are padded to whole bytes, (side + 7) / 8 each, all zero.
    return bytes + QByteArray(static_cast<qsizetype>((side + 7) / 8) * side, '\0');
}

QByteArray RlePcx(int width, int height, int rowsHeld)
{
    QByteArray header(128, '\0');
    header[0] = 10;
    header[1] = 5;
    header[2] = 1; // RLE
    header[3] = 8;
    qToLittleEndian(static_cast<quint16>(width - 1), header.data() + 8);
    qToLittleEndian(static_cast<quint16>(height - 1), header.data() + 10);
    header[65] = 3; // planes: red, green, blue
    qToLittleEndian(static_cast<quint16>(width), header.data() + 66);
    header[68] = 1;
    QByteArray plane;
    for (int x = 0; x < width; x += 63)
        plane += QByteArray(1, static_cast<char>(0xC0 | std::min(63, width - x))) + QByteArray(1, '\x40');
    // Three planes per row, but only `rowsHeld` rows are stored, so the data can run out before
    // `height` rows.
    return header + plane.repeated(3 * rowsHeld);
}

QByteArray LyingPsd(int side)
{
    QByteArray header("8BPS\0\1", 6);
    header += QByteArray(6, '\0');
    QByteArray fields(14, '\0');
    qToBigEndian(static_cast<quint16>(3), fields.data()); // channels
    qToBigEndian(static_cast<quint32>(side), fields.data() + 2);
    qToBigEndian(static_cast<quint32>(side), fields.data() + 6);
    qToBigEndian(static_cast<quint16>(8), fields.data() + 10); // bits
    qToBigEndian(static_cast<quint16>(3), fields.data() + 12); // RGB
    // Empty colour mode, resources and layers; raw pixels, almost none.
    return header + fields + QByteArray(12, '\0') + QByteArray(2, '\0') + QByteArray(1000, '\0');
}

QByteArray IconHolding(const QByteArray& png)
{
    // A one-image icon directory.
    QByteArray icon("\0\0\1\0\1\0", 6);
    QByteArray entry(16, '\0'); // 0 x 0 stands for 256 x 256
    qToLittleEndian(static_cast<quint16>(1), entry.data() + 4);
    qToLittleEndian(static_cast<quint16>(32), entry.data() + 6);
    qToLittleEndian(static_cast<quint32>(png.size()), entry.data() + 8);
    // The PNG starts right after the 6-byte header and the 16-byte entry.
    qToLittleEndian(static_cast<quint32>(22), entry.data() + 12);
    return icon + entry + png;
}

// Renders page `index` whole at its own size. A failure is recorded against the test with the
// engine's error, and the null image is still returned.
QImage RenderWhole(CPageSource& source, int index)
{
    QString error;
    const QSize size = source.PageSize(index);
    QImage image = source.Render(index, size, QRect(QPoint(0, 0), size), error);
    EXPECT_FALSE(image.isNull()) << error.toStdString();
    return image;
}

QImage Noise(int width, int height, quint32 seed)
{
    QImage noise(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A linear congruential step. The same seed always gives the same picture, and the top
            // 24 of its 32 bits become the opaque RGB value.
            seed = seed * 1103515245 + 12345;
            noise.setPixel(x, y, 0xFF000000 | (seed >> 8));
        }
    }
    return noise;
}

QImage Upright(const QImage& stored, int orientation)
{
    const int w = stored.width();
    const int h = stored.height();
    // Orientations 5 to 8 swap width and height: a stored 4 x 2 picture shows as 2 x 4.
    const bool turned = orientation >= 5;
    QImage shown(turned ? h : w, turned ? w : h, stored.format());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Where the stored picture keeps the pixel shown at (x, y).
            const QPoint from = [&] {
                switch (orientation) {
                case 2:
                    return QPoint(w - 1 - x, y);
                case 3:
                    return QPoint(w - 1 - x, h - 1 - y);
                case 4:
                    return QPoint(x, h - 1 - y);
                case 5:
                    return QPoint(y, x);
                case 6:
                    // For example, with h = 2, shown (0, 0) comes from stored (0, 1).
                    return QPoint(y, h - 1 - x);
                case 7:
                    return QPoint(w - 1 - y, h - 1 - x);
                case 8:
                    return QPoint(w - 1 - y, x);
                // Values outside 2..8 leave the picture as stored.
                default:
                    return QPoint(x, y);
                }
            }();
            shown.setPixel(x, y, stored.pixel(from));
        }
    }
    return shown;
}

bool RunTool(const QString& folder, const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    // Output and errors are merged, so a failure message shows everything the tool printed.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // The tool counts as run only if it finished within 60 seconds with a normal exit and code 0.
    // A failure is recorded against the test and also returned, so the caller can stop.
    const bool ran = tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    EXPECT_TRUE(ran) << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                     << tool.readAll().toStdString() << tool.errorString().toStdString();
    return ran;
}

} // namespace TestImages

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <tiffio.h>
#include <vector>

class CPageSource;

// Fixtures written by the libraries themselves into a test's folder, so no
// image binaries live in the repository.
namespace TestImages {

// Four flat quadrants: red top-left, green top-right, blue bottom-left,
// white bottom-right. Flat areas survive lossy formats and scaling, so the
// quadrant centres identify the image after any round trip.
QImage Quadrants(int width, int height);
// The colour expected at the centre of each quadrant, in the order above.
std::vector<QColor> QuadrantColours();
// Largest channel difference between the quadrant centres of `image` and
// the expected colours; each colour reduced to its luma first when `grey`.
int QuadrantError(const QImage& image, bool grey = false);

struct TiffPage {
    int width;
    int height;
    uint16_t compression;
    bool tiled = false;
};
// A multi-page RGB TIFF, page i filled with Quadrants rotated by i (so
// pages differ), each with the given layout.
void WriteTiff(const QString& path, const std::vector<TiffPage>& pages, bool bigEndian = false);
// The fixture of the split tests: five pages of different sizes and
// compressions (none, LZW, Deflate, PackBits, JPEG), one of them tiled.
std::vector<TiffPage> FivePages();

// A PDF of `pages` pages, each a flat colour, of different page sizes.
void WritePdf(const QString& path, int pages);
// The flat colour of PDF page i (0-based).
QColor PdfPageColour(int index);

// An animation of three frames on a 40x30 canvas: a red frame, then blue
// and green 10x10 sub-frames that leave the rest of the canvas as it was.
void WriteAnimatedGif(const QString& path);

// `image` written by ImageMagick with the named coder ("PSD", "PCX", ...).
void WriteWithMagick(const QString& path, const char* coder, const std::vector<QImage>& images);

// How a JPEG 2000 fixture stores `image`: its components, their depth and
// sign, the resolution levels and tiles of the codestream, and whether it
// is a JP2 box file or a raw codestream.
struct Jpeg2000Layout {
    enum class Components { Grey, GreyAlpha, Rgb, Rgba, YCbCr420 };
    Components components = Components::Rgb;
    int precision = 8;
    bool isSigned = false;
    int resolutions = 6;
    int tileSide = 0; // 0: the whole image is one tile
    bool boxed = true;
    bool saysYcc = false; // the file names its colour space sYCC
    int codeBlockSide = 64;
};
// Written losslessly by libopenjp2; alpha, where present, falls from 255
// on the left to 0 on the right.
void WriteJpeg2000(const QString& path, const QImage& image, const Jpeg2000Layout& layout);

// A placeable Windows metafile drawing a red rectangle, built by hand:
// nothing here writes WMF. WriteWmf's is 100 x 50 units at 96 an inch.
QByteArray RedRectangleWmf(int width, int height, int unitsPerInch);
void WriteWmf(const QString& path);

// A PNG written by libpng from random pixel bytes, in any of its layouts:
// `colourType` and `bitDepth` as libpng names them, a full palette (with
// alpha for some entries) for palette images, a transparent colour (tRNS)
// when `colourKey`, Adam7 interlacing when `interlaced`.
struct PngLayout {
    int colourType;
    int bitDepth;
    bool colourKey = false;
    bool interlaced = false;
};
void WritePng(const QString& path, int width, int height, const PngLayout& layout);

// Small files that declare huge pages and mostly hold them, as bombs and
// careless writers make them: a PNG of `side` x `side` transparent RGBA
// pixels (a 16000 x 16000 one is about 1 MB), interlaced or not, an RLE8 bitmap whose rows are
// runs of one colour each, a GIF of one frame covering its whole canvas
// (interlaced or not), with almost no pixel data.
QByteArray HugeRgbaPng(int side, bool interlaced = false);
QByteArray HugeRle8Bmp(int side);
QByteArray HugeGif(int side, bool interlaced = false);
// An 8-bit grey TIFF page in one strip of the given compression (1: none,
// 8: Deflate); the strip's byte count is `stripBytes` when given, which
// may claim more than the file holds.
QByteArray OneStripGreyTiff(
    quint32 width, quint32 height, quint16 compression, const QByteArray& strip, quint32 stripBytes = 0);
// A 16000 x 16000 grey TIFF in a single Deflate strip of zeros (250 KB).
QByteArray HugeOneStripTiff(int side);
// A PDF of one page `points` x `points` in size, filled with one colour.
QByteArray BigPagePdf(int points);

// Formats that ImageMagick reads, built by hand at sizes its writers would
// need the memory for: a true-colour RLE TGA whose first stored half of
// the rows is blue and the rest red, stored from the top or the bottom; a
// black WBMP; a PCX of three RLE planes that holds only its first
// `rowsHeld` rows; a Photoshop header with almost no pixels; an icon whose
// one image is the given PNG.
QByteArray HugeRleTga(int width, int height, bool bottomUp = false);
QByteArray BlankWbmp(int side);
QByteArray RlePcx(int width, int height, int rowsHeld);
QByteArray LyingPsd(int side);
QByteArray IconHolding(const QByteArray& png);

void WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

// Page `index` of `source` rendered whole at its own size; a failure of
// the test, with the reason, when it cannot be.
QImage RenderWhole(CPageSource& source, int index);

// A PNG chunk of `type` around `data`, with its length and CRC.
QByteArray PngChunk(const char* type, const QByteArray& data);

// Pixels of noise from `seed`: every row costs its bytes in any format.
QImage Noise(int width, int height, quint32 seed);

// What a viewer shows of `stored` when its file says EXIF orientation
// `orientation` (1 to 8): the picture turned and mirrored upright.
QImage Upright(const QImage& stored, int orientation);

// Runs one of the formats' own tools (cwebp, avifenc, exiftool, ...) in
// `folder`; a failure of the test, with what it printed, when it fails.
bool RunTool(const QString& folder, const QString& program, const QStringList& arguments);

} // namespace TestImages

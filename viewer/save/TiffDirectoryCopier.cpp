// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/TiffDirectoryCopier.h"

#include "viewer/engines/DecodeLimits.h"

#include <array>
#include <vector>

namespace {

// Each kind is one argument shape that CopyTag passes to TIFFGetField and TIFFSetField. Every tag
// listed below must use the shape libtiff expects for it.
enum class Kind { Short, Long, Float, Ascii, ShortPair, FloatArray, ExtraSamples, Bytes, Colormap };

// A tag id paired with the shape its value takes.
struct Tag {
    ttag_t tag;
    Kind kind;
};

// The baseline and common extension tags, in the order libtiff needs them:
// the layout first, then the compression before the tags its codec owns
// (predictor, JPEG tables, fax options), bits per sample before the colour
// map whose length it gives.
constexpr std::array kTags { Tag { TIFFTAG_SUBFILETYPE, Kind::Long }, Tag { TIFFTAG_IMAGEWIDTH, Kind::Long },
    Tag { TIFFTAG_IMAGELENGTH, Kind::Long }, Tag { TIFFTAG_BITSPERSAMPLE, Kind::Short },
    Tag { TIFFTAG_SAMPLESPERPIXEL, Kind::Short }, Tag { TIFFTAG_COMPRESSION, Kind::Short },
    Tag { TIFFTAG_PHOTOMETRIC, Kind::Short }, Tag { TIFFTAG_PLANARCONFIG, Kind::Short },
    Tag { TIFFTAG_EXTRASAMPLES, Kind::ExtraSamples }, Tag { TIFFTAG_SAMPLEFORMAT, Kind::Short },
    Tag { TIFFTAG_FILLORDER, Kind::Short }, Tag { TIFFTAG_ORIENTATION, Kind::Short },
    Tag { TIFFTAG_THRESHHOLDING, Kind::Short }, Tag { TIFFTAG_MINSAMPLEVALUE, Kind::Short },
    Tag { TIFFTAG_MAXSAMPLEVALUE, Kind::Short }, Tag { TIFFTAG_XRESOLUTION, Kind::Float },
    Tag { TIFFTAG_YRESOLUTION, Kind::Float }, Tag { TIFFTAG_RESOLUTIONUNIT, Kind::Short },
    Tag { TIFFTAG_XPOSITION, Kind::Float }, Tag { TIFFTAG_YPOSITION, Kind::Float },
    Tag { TIFFTAG_PREDICTOR, Kind::Short }, Tag { TIFFTAG_GROUP3OPTIONS, Kind::Long },
    Tag { TIFFTAG_GROUP4OPTIONS, Kind::Long }, Tag { TIFFTAG_JPEGTABLES, Kind::Bytes },
    Tag { TIFFTAG_YCBCRSUBSAMPLING, Kind::ShortPair }, Tag { TIFFTAG_YCBCRPOSITIONING, Kind::Short },
    Tag { TIFFTAG_YCBCRCOEFFICIENTS, Kind::FloatArray }, Tag { TIFFTAG_REFERENCEBLACKWHITE, Kind::FloatArray },
    Tag { TIFFTAG_WHITEPOINT, Kind::FloatArray }, Tag { TIFFTAG_PRIMARYCHROMATICITIES, Kind::FloatArray },
    Tag { TIFFTAG_COLORMAP, Kind::Colormap }, Tag { TIFFTAG_HALFTONEHINTS, Kind::ShortPair },
    Tag { TIFFTAG_INKSET, Kind::Short }, Tag { TIFFTAG_DOCUMENTNAME, Kind::Ascii },
    Tag { TIFFTAG_IMAGEDESCRIPTION, Kind::Ascii }, Tag { TIFFTAG_MAKE, Kind::Ascii },
    Tag { TIFFTAG_MODEL, Kind::Ascii }, Tag { TIFFTAG_PAGENAME, Kind::Ascii }, Tag { TIFFTAG_SOFTWARE, Kind::Ascii },
    Tag { TIFFTAG_DATETIME, Kind::Ascii }, Tag { TIFFTAG_ARTIST, Kind::Ascii },
    Tag { TIFFTAG_HOSTCOMPUTER, Kind::Ascii }, Tag { TIFFTAG_COPYRIGHT, Kind::Ascii },
    Tag { TIFFTAG_ICCPROFILE, Kind::Bytes }, Tag { TIFFTAG_XMLPACKET, Kind::Bytes },
    Tag { TIFFTAG_PHOTOSHOP, Kind::Bytes } };

// Copies one tag. A tag absent from `in` makes TIFFGetField return 0, so the `||` short-circuits
// and counts as success. Only a failed set on `out` returns false, which aborts the whole
// directory.
bool CopyTag(TIFF* in, TIFF* out, const Tag& tag)
{
    switch (tag.kind) {
    case Kind::Short: {
        uint16_t value = 0;
        return !TIFFGetField(in, tag.tag, &value) || TIFFSetField(out, tag.tag, value);
    }
    case Kind::Long: {
        uint32_t value = 0;
        return !TIFFGetField(in, tag.tag, &value) || TIFFSetField(out, tag.tag, value);
    }
    case Kind::Float: {
        float value = 0;
        // The value is read as a float and passed on as a double, the type a float takes when
        // given as a variadic argument.
        return !TIFFGetField(in, tag.tag, &value) || TIFFSetField(out, tag.tag, static_cast<double>(value));
    }
    case Kind::Ascii: {
        char* value = nullptr;
        return !TIFFGetField(in, tag.tag, &value) || TIFFSetField(out, tag.tag, value);
    }
    case Kind::ShortPair: {
        uint16_t first = 0;
        uint16_t second = 0;
        // Both values come back through two pointers and go out as two separate arguments.
        return !TIFFGetField(in, tag.tag, &first, &second) || TIFFSetField(out, tag.tag, first, second);
    }
    case Kind::FloatArray: {
        float* values = nullptr;
        // The pointer refers to storage libtiff holds for `in` and is handed straight to `out`. No
        // length is passed with it here.
        return !TIFFGetField(in, tag.tag, &values) || TIFFSetField(out, tag.tag, values);
    }
    case Kind::ExtraSamples: {
        uint16_t count = 0;
        uint16_t* types = nullptr;
        // A count followed by the array of extra-sample types.
        return !TIFFGetField(in, tag.tag, &count, &types) || TIFFSetField(out, tag.tag, count, types);
    }
    case Kind::Bytes: {
        uint32_t count = 0;
        void* data = nullptr;
        // A byte count followed by a pointer to the data, as for ICC profiles, XMP and JPEG
        // tables.
        return !TIFFGetField(in, tag.tag, &count, &data) || TIFFSetField(out, tag.tag, count, data);
    }
    case Kind::Colormap: {
        uint16_t* red = nullptr;
        uint16_t* green = nullptr;
        uint16_t* blue = nullptr;
        // Three channel arrays. Their length follows from bits per sample, which kTags sets
        // earlier.
        return !TIFFGetField(in, tag.tag, &red, &green, &blue) || TIFFSetField(out, tag.tag, red, green, blue);
    }
    }
    // Reached only for a value outside the enum, which then fails the copy.
    return false;
}

// Tiled input needs both tile sides, and a missing one fails the copy. Strip input takes rows per
// strip through TIFFGetFieldDefaulted, so the output always gets an explicit value even when the
// source omits the tag.
bool CopyLayout(TIFF* in, TIFF* out)
{
    if (TIFFIsTiled(in)) {
        uint32_t width = 0;
        uint32_t length = 0;
        return TIFFGetField(in, TIFFTAG_TILEWIDTH, &width) && TIFFGetField(in, TIFFTAG_TILELENGTH, &length)
            && TIFFSetField(out, TIFFTAG_TILEWIDTH, width) && TIFFSetField(out, TIFFTAG_TILELENGTH, length);
    }
    uint32_t rows = 0;
    TIFFGetFieldDefaulted(in, TIFFTAG_ROWSPERSTRIP, &rows);
    return TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, rows);
}

// Strips or tiles, whichever the directory has, copied as stored.
bool CopyData(TIFF* in, TIFF* out, uint64_t fileSize)
{
    const bool tiled = TIFFIsTiled(in);
    // The chunk count comes from the source directory's own geometry, which CopyLayout has already
    // given to `out`.
    const uint32_t chunks = tiled ? TIFFNumberOfTiles(in) : TIFFNumberOfStrips(in);
    uint64_t* sizes = nullptr;
    // Without a byte-count array there is no way to read the chunks raw, so the directory cannot
    // be copied.
    if (!TIFFGetField(in, tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &sizes) || !sizes)
        return false;
    std::vector<uint8_t> buffer;
    // Each chunk is written under the same index it was read from, so the output's chunks line up
    // with the layout copied from the source.
    for (uint32_t chunk = 0; chunk < chunks; ++chunk) {
        // The byte count comes from the file: checked against the file's
        // real size before anything is allocated for it.
        if (sizes[chunk] > fileSize || sizes[chunk] > static_cast<uint64_t>(DecodeLimits::kMaxBytes))
            return false;
        if (sizes[chunk] == 0)
            continue; // a strip never written stays unwritten
        // One buffer is reused for every chunk and resized to that chunk's count.
        buffer.resize(static_cast<size_t>(sizes[chunk]));
        const tmsize_t size = static_cast<tmsize_t>(buffer.size());
        const tmsize_t read = tiled ? TIFFReadRawTile(in, chunk, buffer.data(), size)
                                    : TIFFReadRawStrip(in, chunk, buffer.data(), size);
        // A short read, for example from a truncated file, fails the copy rather than writing
        // partial data.
        if (read != size)
            return false;
        const tmsize_t written = tiled ? TIFFWriteRawTile(out, chunk, buffer.data(), size)
                                       : TIFFWriteRawStrip(out, chunk, buffer.data(), size);
        if (written != size)
            return false;
    }
    return true;
}

} // namespace

namespace TiffDirectoryCopier {

// The steps run in a fixed order: the tags in kTags order, then the strip or tile layout and the
// new page number, then the raw chunks indexed by that layout. TIFFWriteDirectory comes last; it
// finishes this page so that the next call starts a fresh directory.
bool CopyDirectory(TIFF* in, TIFF* out, uint64_t fileSize, uint16_t pageIndex, uint16_t pageCount)
{
    for (const Tag& tag : kTags) {
        if (!CopyTag(in, out, tag))
            return false;
    }
    if (!CopyLayout(in, out) || !TIFFSetField(out, TIFFTAG_PAGENUMBER, pageIndex, pageCount))
        return false;
    // TIFFWriteDirectory returns 1 on success, and anything else fails.
    return CopyData(in, out, fileSize) && TIFFWriteDirectory(out) == 1;
}

} // namespace TiffDirectoryCopier

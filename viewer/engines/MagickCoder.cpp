// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/MagickCoder.h"

#include "base/AsciiText.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/SizeRefusal.h"

#include <algorithm>

namespace {

// Only the TGA and Sun raster coders hand their rows over one at a time
// without holding the image and fail cleanly when told to, so only they are
// read row by row: the others fill a pixel cache anyway, and ImageMagick 6
// crashes when their stream read fails. Their costs were measured at the
// bound, with some to spare.
const MagickCoder kCoders[] = { { "PSD", "Photoshop", false, 24 }, { "PCX", "PCX", false, 24 },
    { "WMF", "WMF", false, 20 }, { "WBMP", "WBMP", false, 20 }, { "TGA", "TGA", true, 4 }, { "PGX", "PGX", false, 20 },
    { "SUN", "Sun raster", true, 12 }, { "ICO", "icon", false, 20 } };

const MagickCoder* CoderNamed(const char* name)
{
    const auto found = std::find_if(std::begin(kCoders), std::end(kCoders),
        [name](const MagickCoder& coder) { return std::string(coder.name) == name; });
    return found == std::end(kCoders) ? nullptr : found;
}

// ImageMagick's reason ends with the file it read ("`TGA:'") and the place
// in its own sources ("@ error/tga.c/..."), which say nothing to the user.
std::string WithoutLocation(std::string reason)
{
    for (const char* marker : { " `", " @ " }) {
        const size_t at = reason.find(marker);
        if (at != std::string::npos)
            reason.erase(at);
    }
    return reason;
}

bool Mentions(std::string_view text, const char* words)
{
    return AsciiLowered(text).find(words) != std::string::npos;
}

} // namespace

namespace MagickCoders {

const MagickCoder* Of(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Psd:
        return CoderNamed("PSD");
    case ImageFormat::Pcx:
        return CoderNamed("PCX");
    case ImageFormat::Wmf:
        return CoderNamed("WMF");
    case ImageFormat::Wbmp:
        return CoderNamed("WBMP");
    case ImageFormat::Tga:
        return CoderNamed("TGA");
    case ImageFormat::Pgx:
        return CoderNamed("PGX");
    case ImageFormat::SunRaster:
        return CoderNamed("SUN");
    case ImageFormat::Ico:
        return CoderNamed("ICO");
    default:
        return nullptr;
    }
}

std::unique_ptr<QFile> MapFile(const std::filesystem::path& path, std::span<const uchar>& bytes, QString& error)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        error = QStringLiteral("the file cannot be read (%1)").arg(file->errorString());
        return nullptr;
    }
    if (file->size() > DecodeLimits::kMaxFileBytes) {
        SizeRefusal::Mark();
        error = QStringLiteral("the file is too large");
        return nullptr;
    }
    const uchar* data = file->map(0, file->size());
    if (!data) {
        error = QStringLiteral("the file cannot be read (%1)").arg(file->errorString());
        return nullptr;
    }
    bytes = { data, static_cast<size_t>(file->size()) };
    return file;
}

int64_t MaxPixels(const MagickCoder& coder)
{
    return std::min(DecodeLimits::kMaxMagickBytes / coder.bytesPerPixel, DecodeLimits::kMaxMagickPixels);
}

MagickHandles::ImageInfo ReadInfo(const MagickCoder& coder, const void* data, size_t length)
{
    MagickHandles::ImageInfo info(MagickCore::AcquireImageInfo());
    MagickCore::CopyMagickString(info->magick, coder.name, MaxTextExtent);
    MagickCore::FormatLocaleString(info->filename, MaxTextExtent, "%s:", coder.name);
    info->affirm = MagickCore::MagickTrue;
    MagickCore::SetImageInfoBlob(info.get(), data, length);
    return info;
}

std::string Failure(const MagickCoder& coder, const MagickCore::ExceptionInfo& exception)
{
    const std::string reason = WithoutLocation(exception.reason ? exception.reason : "");
    const std::string title = coder.title;
    if (reason.empty())
        return "the file holds no " + title + " image";
    if (Mentions(reason, "end-of-file") || Mentions(reason, "insufficient image data")
        || Mentions(reason, "unable to read image data"))
        return "the file ends before its pixels";
    if (Mentions(reason, "resources exhausted") || Mentions(reason, "memory allocation failed")
        || Mentions(reason, "exceeds limit"))
        return "the " + title + " image needs more memory than one image may take (" + reason + ")";
    return "the " + title + " data is damaged: " + reason;
}

} // namespace MagickCoders

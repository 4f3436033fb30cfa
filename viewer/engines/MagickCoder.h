// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/ImageFormat.h"
#include "viewer/engines/MagickHandles.h"

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

// How each format that only ImageMagick reads here is read: the coder named
// outright, so that ImageMagick never guesses another (possibly dangerous)
// coder from the file's bytes; whether the coder hands its rows over one at
// a time, so that we need not hold the image; and what its read holds for
// each pixel of the image at most, measured: the file's bytes, the coder's
// buffers, the pixel cache of 8 bytes a pixel that most coders still fill,
// and our copy of 4 bytes a pixel where the image is kept whole.
struct MagickCoder {
    const char* name; // ImageMagick's coder
    const char* title; // the format as messages name it
    bool rowByRow;
    int bytesPerPixel;
};

namespace MagickCoders {

// Nothing for a format that ImageMagick does not read here.
const MagickCoder* Of(ImageFormat format);

// The file's bytes into `bytes`, mapped rather than copied (a streamed page
// reads them again on every view) as long as the file lives; nothing, with
// `error` set, when the file cannot be read.
std::unique_ptr<QFile> MapFile(const std::filesystem::path& path, std::span<const uchar>& bytes, QString& error);

// The most pixels an image read with `coder` may have.
int64_t MaxPixels(const MagickCoder& coder);

// What reads `length` bytes at `data` (which must outlive it) with `coder`.
MagickHandles::ImageInfo ReadInfo(const MagickCoder& coder, const void* data, size_t length);

// What is wrong with a file that `coder` failed on, said from ImageMagick's
// reason without the place in its sources, or its unreadable end.
std::string Failure(const MagickCoder& coder, const MagickCore::ExceptionInfo& exception);

} // namespace MagickCoders

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/PageSource.h"
#include "viewer/engines/ViewerErrorKind.h"

#include <filesystem>
#include <memory>

// Opens a file with the engine chosen for its format (detected from its
// content where the format allows): our row decoders for PNG (libpng), BMP
// and Netpbm (PNM, PAM), Qt's readers for JPEG and GIF, libtiff for TIFF,
// poppler for PDF, libopenjp2 for JPEG 2000,
// ImageMagick for the rest.
namespace PageSourceFactory {

// Nothing, with `error` set to a short reason and `kind` to what kind of
// failure it is, when the file cannot be opened: it is missing, not a
// file, unreadable, of no supported format, damaged or too large.
std::unique_ptr<CPageSource> Open(const std::filesystem::path& path, QString& error, ViewerErrorKind& kind);
// The same where only the reason is wanted.
std::unique_ptr<CPageSource> Open(const std::filesystem::path& path, QString& error);

} // namespace PageSourceFactory

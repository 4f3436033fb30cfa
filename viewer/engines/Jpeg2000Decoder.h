// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/ImageFormat.h"
#include "viewer/engines/Jpeg2000Plan.h"

#include <QImage>
#include <QString>
#include <filesystem>
#include <optional>

// One JPEG 2000 file (a JP2 box file or a raw codestream) read through
// libopenjp2. The header is read on its own, so what a file declares can be
// judged before anything is decoded; each decode reads the file afresh at
// one resolution level and for one area only.
class CJpeg2000Decoder {
public:
    CJpeg2000Decoder(std::filesystem::path path, ImageFormat format);

    // Nothing, with `error` set to openjpeg's reason, when the header is damaged.
    std::optional<Jpeg2000Plan::Codestream> ReadHeader(QString& error) const;

    // `area` of the page (full-resolution pixels) with `reduce` levels
    // dropped, as 8-bit pixels: grey, grey and alpha, RGB (sYCC turned into
    // RGB) or RGBA. A null image, with `error` set, when decoding fails.
    QImage Decode(int reduce, PixelRect area, QString& error) const;

private:
    std::filesystem::path m_path;
    ImageFormat m_format;
};

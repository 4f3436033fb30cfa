// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <openjpeg.h>

// Decoded JPEG 2000 components as 8-bit pixels. Any precision and signed
// samples are scaled to 0..255; sub-sampled components (the chroma of a
// 4:2:0 codestream) are stretched over the largest one. One component is
// grey, two grey and alpha, three colour, four colour and alpha (or CMYK
// where the file says so); YCbCr becomes RGB where the file says it holds
// it, and in a raw codestream whose second and third components are
// sub-sampled and the first not, which is how YCbCr is stored.
namespace Jpeg2000Pixels {

// A null image, with `error` set, when the components cannot be combined.
QImage ToQImage(const opj_image_t& image, bool boxedFile, QString& error);

} // namespace Jpeg2000Pixels

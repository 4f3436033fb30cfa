// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// The small JPEG picture that cameras embed in a photo's EXIF block (its
// second directory's JPEGInterchangeFormat), as bytes of `exif`; empty when
// there is none or the block does not hold it whole.
std::span<const uint8_t> ExifThumbnail(std::span<const uint8_t> exif);

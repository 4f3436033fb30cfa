// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The colours of the top-level image `index` of the HEIF or AVIF file at
// `path` as an ICC profile, made from its nclx box (the primaries and
// transfer of video, which AVIF writers use in place of a profile). Empty
// when it is sRGB (or BT.709, taken as sRGB as displays take it), when the
// box is missing, or when its transfer is one this viewer does not map
// (high dynamic range: PQ, HLG).
std::vector<uint8_t> ReadHeifNclxProfile(const std::filesystem::path& path, int index);

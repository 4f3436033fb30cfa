// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The ICC profile in the colour box ("colr", within the header box "jp2h")
// of the JP2 file at `path`, found by walking its boxes; empty when the box
// names a colour space instead, or the file has none. libopenjp2 hands the
// profile over only with decoded pixels, and a page's colours are known
// before any is decoded.
std::vector<uint8_t> ReadJp2IccProfile(const std::filesystem::path& path);

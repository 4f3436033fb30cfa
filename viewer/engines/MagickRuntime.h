// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// ImageMagick, started once per process with skinview's own policy (which
// lifts Debian's 16000-pixel side limit) and resource limits that make a
// decompression bomb fail within 1 GiB instead of exhausting memory.
namespace MagickRuntime {

// Safe to call from every engine before it touches Magick++.
void Ensure();

// Where the policy lies for an executable in `executableFolder`: magick/
// beside it in the build, magick/ in the data folder of an installed tree;
// empty when neither holds a policy.xml.
std::filesystem::path OwnPolicyFolder(const std::filesystem::path& executableFolder);

} // namespace MagickRuntime

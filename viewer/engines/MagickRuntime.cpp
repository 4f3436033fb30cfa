// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/MagickRuntime.h"

#include "base/InstallLayout.h"
#include "viewer/engines/DecodeLimits.h"

#include <Magick++.h>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

// The error_code overload does not throw: an unreadable link gives an empty path, which the
// callers take as an unknown executable.
std::filesystem::path ExecutablePath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// A folder that the user chose through the variable is left alone.
void UseOwnPolicy(const std::filesystem::path& executable)
{
    // Also left alone when the executable is unknown, since no folder can be found beside it.
    if (std::getenv("MAGICK_CONFIGURE_PATH") || executable.empty())
        return;
    const std::filesystem::path folder = MagickRuntime::OwnPolicyFolder(executable.parent_path());
    if (!folder.empty())
        setenv("MAGICK_CONFIGURE_PATH", folder.c_str(), 0);
}

} // namespace

namespace MagickRuntime {

void Ensure()
{
    static std::once_flag once;
    // call_once runs the setup once even when engines call at the same time, and later callers
    // wait for it; the variable is set before InitializeMagick so that the policy is in place when
    // ImageMagick starts.
    std::call_once(once, [] {
        const std::filesystem::path executable = ExecutablePath();
        UseOwnPolicy(executable);
        Magick::InitializeMagick(executable.empty() ? nullptr : executable.c_str());
        // The same bounds again in code, so a missing policy file still
        // cannot let a bomb through (a policy only ever lowers them).
        const auto bytes = static_cast<MagickCore::MagickSizeType>(DecodeLimits::kMaxBytes);
        MagickCore::SetMagickResourceLimit(MagickCore::MemoryResource, bytes);
        // Map and disk at 0 keep the pixel cache from moving to a mapped file or to disk, so an
        // image too large for the memory limit fails instead.
        MagickCore::SetMagickResourceLimit(MagickCore::MapResource, 0);
        MagickCore::SetMagickResourceLimit(MagickCore::DiskResource, 0);
        MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, DecodeLimits::kMaxMagickPixels);
        MagickCore::SetMagickResourceLimit(MagickCore::WidthResource, DecodeLimits::kMaxSide);
        MagickCore::SetMagickResourceLimit(MagickCore::HeightResource, DecodeLimits::kMaxSide);
        MagickCore::SetMagickResourceLimit(MagickCore::ListLengthResource, 4096);
        MagickCore::SetMagickResourceLimit(MagickCore::TimeResource, 120);
    });
}

// The folder beside the executable is tried first, so a build tree's policy wins over an installed
// one.
std::filesystem::path OwnPolicyFolder(const std::filesystem::path& executableFolder)
{
    for (std::filesystem::path candidate :
        { executableFolder / "magick", InstalledDataFolder(executableFolder) / "magick" }) {
        std::error_code error;
        // With the error_code overload, a folder that cannot be inspected counts as holding no
        // policy instead of throwing.
        if (std::filesystem::is_regular_file(candidate / "policy.xml", error))
            return candidate;
    }
    return {};
}

} // namespace MagickRuntime

// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/SkinSource.h"

#include "base/AsciiText.h"
#include "skin/description/PackageUnpacking.h"
#include "skin/description/SkinPath.h"
#include "zip/ZipReader.h"

#include <filesystem>

CSkinSource::CSkinSource(const std::string& path)
{
    // The error_code overloads never throw; a failing query just answers false and falls to the
    // next branch.
    std::error_code error;
    std::string folder;
    if (std::filesystem::is_directory(path, error)) {
        folder = path;
    } else if (std::filesystem::is_regular_file(path, error)) {
        // A file named like the skin description, in any letter case, is taken as the description
        // itself, made absolute so the folder around it is known.
        if (EqualsIgnoringCase(std::filesystem::path(path).filename().string(), kSkinDescriptionName)) {
            m_strDescription = std::filesystem::absolute(path, error).string();
            return;
        }
        // Any other regular file is treated as a package, whatever its extension.
        folder = Unpack(path);
    } else {
        m_strError = std::filesystem::exists(path, error)
            ? path + " is neither a folder nor a file (a pipe or a device is no skin)"
            : path + ": no such file or folder";
    }
    // Empty when unpacking failed, with the error already set, or when the path was neither folder
    // nor file.
    if (folder.empty())
        return;
    m_strDescription = FindSkinDescription(folder);
    if (m_strDescription.empty())
        m_strError = path + " holds no Skin.ini";
}

std::string CSkinSource::Unpack(const std::string& package)
{
    // The folder belongs to m_workFolders and lasts as long as this object, so the unpacked files
    // stay readable while the skin is checked.
    const std::string folder = m_workFolders.Create();
    if (folder.empty()) {
        m_strError = "no temporary folder could be made to unpack " + package + " into";
        return {};
    }
    CZipReader zip;
    UnpackFailure failure = PackageUnpacking::Open(zip, package);
    // A failure converts to true; extraction runs only after the package opened, and Close is
    // called either way.
    if (!failure)
        failure = PackageUnpacking::ExtractAll(zip, folder);
    PackageUnpacking::Close(zip);
    switch (failure.cause) {
    case UnpackFailure::Cause::None:
        return folder;
    case UnpackFailure::Cause::Archive:
        m_strError = package + " cannot be read as a skin package: " + failure.reason;
        break;
    case UnpackFailure::Cause::File:
        m_strError = package + " cannot be read: " + failure.reason;
        break;
    case UnpackFailure::Cause::Memory:
        m_strError = package + " cannot be read: its directory claims more than memory holds";
        break;
    }
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Skin packages: ZIP archives unpacked into a work folder for one skin load,
// and judged before anything of the skin shown is given up for them.

#include "skin/SkinDialog.h"

#include "skin/description/PackageUnpacking.h"
#include "skin/painting/SkinPainting.h"
#include "zip/ZipReader.h"
#include "zip/ZipSignature.h"

namespace {

constexpr std::string_view kRetryQuestion
    = "The central directory was not found. If you're opening a multi-disk archive, make sure you have inserted "
      "the last disk. Retry?";
// What the message box says of a failed step, below its title.
std::string Detail(const std::string& archive, const UnpackFailure& failure)
{
    switch (failure.cause) {
    case UnpackFailure::Cause::Archive:
        return archive + ": " + failure.reason;
    case UnpackFailure::Cause::File:
        return failure.reason;
    default:
        return archive + ": its directory claims more than memory holds";
    }
}

} // namespace

bool CSkinDialog::ExtractPackage(const std::string& archive, const std::string& folder)
{
    // Whatever an earlier failure left open goes first.
    for (;;) {
        const UnpackFailure failure = PackageUnpacking::Open(*m_zip, archive);
        if (!failure)
            break;
        // A disk set missing its last disk is worth another try; a file that
        // is no archive at all is not.
        if (failure.noEndRecord && !StartsAsZipArchive(archive)) {
            m_pDialogs->MessageBox(archive + " is not a skin package (not a ZIP archive)", CUserDialogs::Buttons::Ok,
                CUserDialogs::Icon::Stop);
            return false;
        }
        if (failure.noEndRecord
            && m_pDialogs->MessageBox(kRetryQuestion, CUserDialogs::Buttons::YesNo, CUserDialogs::Icon::Stop)
                == CUserDialogs::Answer::Yes)
            continue;
        m_pDialogs->MessageBox(
            "Open failed", CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Stop, Detail(archive, failure));
        return false;
    }

    // Without a folder of our own the entries would land relative to the
    // file system's root; nothing is unpacked then.
    std::string detail;
    if (folder.empty())
        detail = archive + ": there is no folder to unpack it into";
    else if (const UnpackFailure failure = PackageUnpacking::ExtractAll(*m_zip, folder))
        detail = Detail(archive, failure);
    PackageUnpacking::Close(*m_zip);
    if (!detail.empty())
        m_pDialogs->MessageBox("Extract failed", CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Stop, detail);
    return !folder.empty();
}

std::optional<std::string> CSkinDialog::UsableDescription(const std::string& package, const std::string& workFolder)
{
    const std::string description = FindSkinDescription(workFolder);
    std::string problem;
    if (description.empty()) {
        problem = package + " holds no Skin.ini";
    } else {
        const std::string background = CIniFile(description).GetString("Screen", "Main", "");
        QImage bmp;
        if (background.empty())
            problem = package + ": its Skin.ini names no background ([Screen] Main)";
        else if (!LoadBitmapFile(ResolveSkinFile(GetPathFolder(description), background), bmp))
            problem = package + ": its background \"" + background + "\" is missing or not a bitmap";
    }
    if (problem.empty())
        return description;
    m_pDialogs->MessageBox(problem, CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Stop);
    return std::nullopt;
}

std::optional<std::string> CSkinDialog::UnpackSkin(const std::string& package, const std::string& workFolder)
{
    if (!ExtractPackage(package, workFolder))
        return std::nullopt;
    return UsableDescription(package, workFolder);
}

bool CSkinDialog::LoadPackage(const std::string& package)
{
    const std::string workFolder = NewWorkFolder();
    const std::optional<std::string> description = UnpackSkin(package, workFolder);
    if (!description) {
        RemoveFolder(workFolder);
        return false;
    }
    LoadControlRect(CIniFile(*description));
    OnViewerRectKnown();
    LoadUnpacked(*description, workFolder);
    return true;
}

void CSkinDialog::OnViewerRectKnown()
{
}

void CSkinDialog::LoadUnpacked(const std::string& description, const std::string& workFolder)
{
    SetIniPath(description);
    g_strSkinFolder = GetPathFolder(m_strIniPath);
    LoadSkin();
    RemoveFolder(workFolder);
}

void CSkinDialog::LoadNoSkin()
{
    SetIniPath({});
    g_strSkinFolder.clear();
    LoadSkin();
}

void CSkinDialog::RemoveFolder(const std::string& folder)
{
    m_workFolders.Remove(folder);
}

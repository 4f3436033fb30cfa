// Skin packages: ZIP archives unpacked into a work folder for one skin load,
// and judged before anything of the skin shown is given up for them.

#include "skin/SkinDialog.h"

#include "skin/SkinPainting.h"
#include "zip/FileException.h"
#include "zip/ZipException.h"
#include "zip/ZipReader.h"
#include "zip/ZipSignature.h"

#include <new>

namespace {

constexpr std::string_view kRetryQuestion
    = "The central directory was not found. If you're opening a multi-disk archive, make sure you have inserted "
      "the last disk. Retry?";
constexpr std::uint32_t kChunkSize = 65535;

// Closing a file that was only read cannot lose anything, so a failure to
// close is not worth a message of its own.
void CloseArchive(CZipReader& zip)
{
    try {
        zip.Close(true);
    } catch (const CFileException&) {
    } catch (const CZipException&) {
    }
}

// How a step of unpacking failed; no detail when it did not.
struct StepFailure {
    std::string detail;
    bool noEndRecord = false;
};

// Runs `step`, one of the reader's, and tells what it raised.
template<class Step>
StepFailure Attempt(const std::string& archive, Step step)
{
    try {
        step();
    } catch (const CZipException& e) {
        return { archive + ": " + e.Reason(), e.m_nCause == CZipException::causeNoEndRecord };
    } catch (const CFileException& e) {
        return { e.what() };
    } catch (const std::bad_alloc&) {
        // A directory that claims more than memory holds is a broken
        // package like any other.
        return { archive + ": its directory claims more than memory holds" };
    }
    return {};
}

} // namespace

bool CSkinDialog::ExtractPackage(const std::string& archive, const std::string& folder)
{
    // Whatever an earlier failure left open goes first.
    CloseArchive(*m_zip);
    for (;;) {
        const StepFailure failure = Attempt(archive, [&] { m_zip->Open(archive, 0, 0); });
        if (failure.detail.empty())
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
                == CUserDialogs::Answer::Yes) {
            CloseArchive(*m_zip);
            continue;
        }
        m_pDialogs->MessageBox("Open failed", CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Stop, failure.detail);
        return false;
    }

    // Without a folder of our own the entries would land relative to the
    // file system's root; nothing is unpacked then.
    const StepFailure failure = folder.empty()
        ? StepFailure { archive + ": there is no folder to unpack it into" }
        : Attempt(archive, [&] {
              for (int i = 0; i < m_zip->GetEntryCount(); ++i)
                  m_zip->ExtractEntry(static_cast<std::uint32_t>(i), folder, true, kChunkSize);
          });
    CloseArchive(*m_zip);
    if (!failure.detail.empty())
        m_pDialogs->MessageBox("Extract failed", CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Stop, failure.detail);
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

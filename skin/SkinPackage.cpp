// Skin packages: ZIP archives unpacked into a work folder for one skin load.

#include "skin/SkinDialog.h"

#include "zip/FileException.h"
#include "zip/ZipReader.h"
#include "zip/ZipException.h"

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

} // namespace

bool CSkinDialog::ExtractPackage(const std::string& archive, const std::string& folder)
{
    // Whatever an earlier failure left open goes first.
    CloseArchive(*m_zip);
    for (;;) {
        bool retryOffered = false;
        try {
            m_zip->Open(archive, 0, 0);
            break;
        } catch (const CZipException& e) {
            retryOffered = e.m_nCause == CZipException::causeNoEndRecord;
        } catch (const CFileException&) {
        } catch (const std::bad_alloc&) {
            // A directory that claims more than memory holds is a broken
            // package like any other.
        }
        if (retryOffered
            && m_pDialogs->MessageBox(kRetryQuestion, CUserDialogs::Buttons::YesNo, CUserDialogs::Icon::Stop)
                == CUserDialogs::Answer::Yes) {
            CloseArchive(*m_zip);
            continue;
        }
        m_pDialogs->MessageBox("Open failed", CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Stop);
        return false;
    }

    // Without a folder of our own the entries would land relative to the
    // file system's root; nothing is unpacked then.
    bool extracted = !folder.empty();
    try {
        const int count = extracted ? m_zip->GetEntryCount() : 0;
        for (int i = 0; i < count; ++i)
            m_zip->ExtractEntry(static_cast<std::uint32_t>(i), folder, true, kChunkSize);
    } catch (const CZipException&) {
        extracted = false;
    } catch (const CFileException&) {
        extracted = false;
    } catch (const std::bad_alloc&) {
        extracted = false;
    }
    CloseArchive(*m_zip);
    if (!extracted)
        m_pDialogs->MessageBox("Extract failed", CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Stop);
    return !folder.empty();
}

bool CSkinDialog::LoadPackage(const std::string& package)
{
    const std::string workFolder = NewWorkFolder();
    ExtractPackage(package, workFolder);
    LoadUnpacked(workFolder);
    return !m_bmpBackground.isNull();
}

void CSkinDialog::LoadUnpacked(const std::string& workFolder)
{
    SetIniPath(workFolder.empty() ? std::string() : workFolder + "/Skin.ini");
    g_strSkinFolder = GetPathFolder(m_strIniPath);
    LoadSkin();
    RemoveFolder(workFolder);
}

void CSkinDialog::RemoveFolder(const std::string& folder)
{
    m_workFolders.Remove(folder);
}

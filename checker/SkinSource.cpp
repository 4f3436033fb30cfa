#include "checker/SkinSource.h"

#include "base/AsciiText.h"
#include "skin/SkinPath.h"
#include "zip/FileException.h"
#include "zip/ZipException.h"
#include "zip/ZipReader.h"

#include <filesystem>
#include <new>

namespace {

constexpr std::uint32_t kChunkSize = 65535;

} // namespace

CSkinSource::CSkinSource(const std::string& path)
{
    std::error_code error;
    std::string folder;
    if (std::filesystem::is_directory(path, error)) {
        folder = path;
    } else if (std::filesystem::is_regular_file(path, error)) {
        if (EqualsIgnoringCase(std::filesystem::path(path).filename().string(), kSkinDescriptionName)) {
            m_strDescription = std::filesystem::absolute(path, error).string();
            return;
        }
        folder = Unpack(path);
    } else {
        m_strError = std::filesystem::exists(path, error)
            ? path + " is neither a folder nor a file (a pipe or a device is no skin)"
            : path + ": no such file or folder";
    }
    if (folder.empty())
        return;
    m_strDescription = FindSkinDescription(folder);
    if (m_strDescription.empty())
        m_strError = path + " holds no Skin.ini";
}

std::string CSkinSource::Unpack(const std::string& package)
{
    const std::string folder = m_workFolders.Create();
    if (folder.empty()) {
        m_strError = "no temporary folder could be made to unpack " + package + " into";
        return {};
    }
    CZipReader zip;
    try {
        zip.Open(package, 0, 0);
        for (int i = 0; i < zip.GetEntryCount(); ++i)
            zip.ExtractEntry(static_cast<std::uint32_t>(i), folder, true, kChunkSize);
        zip.Close();
        return folder;
    } catch (const CZipException& e) {
        m_strError = package + " cannot be read as a skin package: " + e.Reason();
    } catch (const CFileException& e) {
        m_strError = package + " cannot be read: " + e.what();
    } catch (const std::bad_alloc&) {
        m_strError = package + " cannot be read: its directory claims more than memory holds";
    }
    try {
        zip.Close(true);
    } catch (const CZipException&) {
    } catch (const CFileException&) {
    }
    return {};
}

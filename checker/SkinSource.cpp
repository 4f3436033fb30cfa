#include "checker/SkinSource.h"

#include "base/AsciiText.h"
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
    if (std::filesystem::is_directory(path, error))
        m_strFolder = path;
    else if (EqualsIgnoringCase(std::filesystem::path(path).filename().string(), "Skin.ini"))
        m_strFolder = std::filesystem::absolute(path, error).parent_path().string();
    else if (std::filesystem::is_regular_file(path, error))
        Unpack(path);
    else if (std::filesystem::exists(path, error))
        m_strError = path + " is neither a folder nor a file (a pipe or a device is no skin)";
    else
        m_strError = path + ": no such file or folder";
}

void CSkinSource::Unpack(const std::string& package)
{
    const std::string folder = m_workFolders.Create();
    if (folder.empty()) {
        m_strError = "no temporary folder could be made to unpack " + package + " into";
        return;
    }
    CZipReader zip;
    try {
        zip.Open(package, 0, 0);
        for (int i = 0; i < zip.GetEntryCount(); ++i)
            zip.ExtractEntry(static_cast<std::uint32_t>(i), folder, true, kChunkSize);
        zip.Close();
        m_strFolder = folder;
        return;
    } catch (const CZipException& e) {
        m_strError = package + " cannot be read as a skin package: " + CZipException::CauseName(e.m_nCause);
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
}

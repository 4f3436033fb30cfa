// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/IniFile.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

namespace {

// The whole file is held in memory and indexed; beyond this size it is no
// skin description but an attempt to exhaust memory.
constexpr std::uintmax_t kLargestDescription = std::uintmax_t(1) << 30;

std::string ReadWholeFile(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size >= kLargestDescription)
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// A description too large for the memory there is reads as absent, as a
// missing one does, rather than ending the program.
std::shared_ptr<const CIniSections> ReadDescription(const std::string& path)
{
    try {
        return std::make_shared<const CIniSections>(ReadWholeFile(path));
    } catch (const std::bad_alloc&) {
        return std::make_shared<const CIniSections>(std::string());
    }
}

} // namespace

CIniFile::CIniFile(std::string path)
    : m_strPath(std::move(path))
    , m_sections(ReadDescription(m_strPath))
{
}

std::string CIniFile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    const std::optional<std::string_view> value = m_sections->Find(section, key);
    return std::string(value ? value->substr(0, kLongestValue) : defaultValue);
}

std::size_t CIniFile::GetStoredLength(std::string_view section, std::string_view key) const
{
    return m_sections->Find(section, key).value_or(std::string_view()).size();
}

std::vector<std::string> CIniFile::GetSectionNames() const
{
    std::vector<std::string> names;
    m_sections->SectionNames(names);
    return names;
}

bool CIniFile::GetKeyNames(std::string_view section, std::vector<std::string>& names) const
{
    names.clear();
    m_sections->KeyNames(section, names);
    return !names.empty();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skin/description/IniSections.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reads a skin description, a profile file of "[section]" lines followed by
// "key=value" lines. The file is read and indexed once, when the object is
// made; copies share what was read, and every lookup is a hash lookup, so
// reading a whole description costs time in proportion to its size.
//
// Conventions, chosen so that descriptions written on Windows read the same:
// section and key names compare without regard to ASCII letter case; white
// space around names and values is dropped, and a value in matching single or
// double quotes loses them; lines whose first non-blank character is ';' are
// comments; CRLF line ends and a UTF-8 byte order mark are accepted. A section
// that appears twice is one section; of a key that appears twice, the first
// value counts. A value is read up to its first kLongestValue characters, as
// Windows' profile reader returns it. A file of a gigabyte or more, or one
// too large to index in the memory there is, is no description and reads as
// absent.
class CIniFile {
public:
    static constexpr std::size_t kLongestValue = 2047;

    explicit CIniFile(std::string path);

    // The value of `key` in `section`, cut after kLongestValue characters;
    // `defaultValue` when the file, the section or the key is absent. A key
    // with an empty value gives "".
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // The length of the value as the file holds it, before GetString cuts
    // it; 0 when absent. A skin checker reports what is cut.
    std::size_t GetStoredLength(std::string_view section, std::string_view key) const;

    // Replaces `names` with the key names of `section`, in file order, each
    // once; true when there is at least one.
    bool GetKeyNames(std::string_view section, std::vector<std::string>& names) const;

    // The names of the file's sections, each once, in file order; the
    // viewer reads none this way, a skin checker does.
    std::vector<std::string> GetSectionNames() const;

    const std::string& Path() const { return m_strPath; }

    // The parser on its own, for text that is already in memory.
    static CIniSections Parse(std::string text) { return CIniSections(std::move(text)); }

private:
    std::string m_strPath;
    std::shared_ptr<const CIniSections> m_sections;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/IniFile.h"
#include "tests/support/MemoryHeadroom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// Looks a key up in text parsed as a description file.
std::string Lookup(std::string_view text, std::string_view section, std::string_view key)
{
    // All lookups share one temporary file, rewritten each time; binary mode lets "\r\n" and the
    // byte order mark reach the parser unchanged, and "<default>" tells a missing key apart from
    // an empty value.
    const std::string path = testing::TempDir() + "ini-lookup.ini";
    std::ofstream(path, std::ios::binary) << text;
    return CIniFile(path).GetString(section, key, "<default>");
}

// `name` becomes the suffix of the generated test name, so it may hold only letters, digits and
// underscores.
struct LookupCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
};

class IniLookup : public testing::TestWithParam<LookupCase> { };

TEST_P(IniLookup, ReadsValue)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(Lookup(c.text, c.section, c.key), c.expected);
}

// Between them, the rows require that section and key names match whatever their letter case, that
// blanks and tabs around names and values are cut, that one matching pair of outer quotes is
// removed, that the first of repeated keys wins and that a section given twice is merged.
const LookupCase kLookups[] = {
    { "plain", "[Screen]\nMain=Back.bmp\n", "Screen", "Main", "Back.bmp" },
    { "section_case", "[SCREEN]\nMain=a\n", "Screen", "Main", "a" },
    { "key_case", "[Screen]\nMAIN=a\n", "Screen", "main", "a" },
    { "blanks_around", "  [ Screen ]  \n  Main  =  a b  \n", "Screen", "Main", "a b" },
    { "tabs_around", "[Screen]\n\tMain\t=\ta\t\n", "Screen", "Main", "a" },
    { "double_quotes", "[S]\nk=\"a, b \"\n", "S", "k", "a, b " },
    { "single_quotes", "[S]\nk='x'\n", "S", "k", "x" },
    { "unmatched_quotes_stay", "[S]\nk=\"x'\n", "S", "k", "\"x'" },
    { "lone_quote_stays", "[S]\nk=\"\n", "S", "k", "\"" },
    { "crlf", "[S]\r\nk=v\r\n", "S", "k", "v" },
    { "byte_order_mark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v" },
    { "comment_line", "[S]\n;k=comment\nk=v\n", "S", "k", "v" },
    { "indented_comment", "[S]\n   ;k=comment\n", "S", "k", "<default>" },
    { "semicolon_inside_value_kept", "[S]\nk=a;b\n", "S", "k", "a;b" },
    { "first_of_repeated_keys", "[S]\nk=first\nK=second\n", "S", "k", "first" },
    { "repeated_section_merged", "[S]\na=1\n[T]\nb=2\n[s]\nc=3\n", "S", "c", "3" },
    { "repeated_section_first_value", "[S]\na=1\n[S]\na=2\n", "S", "a", "1" },
    { "equals_in_value", "[S]\nk=a=b\n", "S", "k", "a=b" },
    { "empty_value_is_not_default", "[S]\nk=\n", "S", "k", "" },
    { "missing_key", "[S]\nk=v\n", "S", "x", "<default>" },
    { "missing_section", "[S]\nk=v\n", "T", "k", "<default>" },
    { "key_before_any_section", "k=v\n[S]\n", "S", "k", "<default>" },
    { "line_without_equals", "[S]\njunk\nk=v\n", "S", "junk", "<default>" },
    { "last_line_without_newline", "[S]\nk=v", "S", "k", "v" },
    { "other_section_not_read", "[S]\n[T]\nk=v\n", "S", "k", "<default>" },
};

// Names each instance after its row's `name`, so a failure shows the rule that broke.
INSTANTIATE_TEST_SUITE_P(Cases, IniLookup, testing::ValuesIn(kLookups),
    [](const testing::TestParamInfo<LookupCase>& row) { return std::string(row.param.name); });

// For a missing file GetString returns whatever default is passed, and GetKeyNames returns false
// and empties the vector, dropping the "stale" entry.
TEST(IniFile, MissingFileGivesDefaultAndNoKeys)
{
    const CIniFile ini(testing::TempDir() + "no-such-skin/Skin.ini");
    EXPECT_EQ(ini.GetString("Screen", "Main", ""), "");
    EXPECT_EQ(ini.GetString("Screen", "Main", "fallback"), "fallback");
    std::vector<std::string> names { "stale" };
    EXPECT_FALSE(ini.GetKeyNames("BUTTONINFO", names));
    EXPECT_TRUE(names.empty());
}

// A folder or a pipe where the description should be reads as no file at
// all; reading a pipe would wait for a writer that never comes.
TEST(IniFile, WhatIsNoRegularFileReadsAsAbsent)
{
    // A folder and a named pipe stand at paths ending in ".ini".
    const std::string folder = testing::TempDir() + "ini-folder.ini";
    const std::string pipe = testing::TempDir() + "ini-pipe.ini";
    std::filesystem::create_directories(folder);
    // Removing the pipe first lets mkfifo succeed when an earlier run left it behind.
    std::filesystem::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : { folder, pipe }) {
        const CIniFile ini(path);
        EXPECT_EQ(ini.GetString("Screen", "Main", "<default>"), "<default>") << path;
    }
    std::filesystem::remove(pipe);
}

TEST(IniFile, KeyNamesInFileOrderEachOnce)
{
    // "[B]" and "[b]" are one section, so Parse finds two: B and other. Key "1" appears twice and
    // is listed once, in its first place, and "2" follows.
    const std::string text = "[B]\n3=c\n1=a\nname=x\n[other]\nz=1\n[b]\n1=again\n2=b\n";
    EXPECT_EQ(CIniFile::Parse(text).size(), 2u);
    const std::string path = testing::TempDir() + "ini-keys.ini";
    std::ofstream(path, std::ios::binary) << text;
    std::vector<std::string> names;
    EXPECT_TRUE(CIniFile(path).GetKeyNames("b", names));
    EXPECT_EQ(names, (std::vector<std::string> { "3", "1", "name", "2" }));
    // A section given twice is listed once, under the name it first had.
    EXPECT_EQ(CIniFile(path).GetSectionNames(), (std::vector<std::string> { "B", "other" }));
}

// Thousands of sections, each given twice in different letter case, so that
// the index grows far past its first slots and every section is merged and
// every key repeated: the rules hold for each one, not only for a few.
TEST(IniFile, RulesHoldAcrossThousandsOfSections)
{
    // The first pass writes Section0 to Section19999 with Key; the second, in reverse order and in
    // capitals, repeats each section with "key", which must not replace the first value, and adds
    // one Other key whose number is i % 7.
    constexpr int kSections = 20000;
    std::string text;
    for (int i = 0; i < kSections; ++i)
        text += "[Section" + std::to_string(i) + "]\nKey=first" + std::to_string(i) + "\n";
    for (int i = kSections - 1; i >= 0; --i)
        text += "[SECTION" + std::to_string(i) + "]\nkey=second\nOther" + std::to_string(i % 7) + "="
            + std::to_string(i) + "\n";
    const std::string path = testing::TempDir() + "ini-many.ini";
    std::ofstream(path, std::ios::binary) << text;
    const CIniFile ini(path);

    EXPECT_EQ(CIniFile::Parse(text).size(), static_cast<std::size_t>(kSections));
    std::vector<std::string> names;
    for (int i = 0; i < kSections; ++i) {
        const std::string section = "section" + std::to_string(i);
        ASSERT_EQ(ini.GetString(section, "KEY", ""), "first" + std::to_string(i)) << section;
        ASSERT_EQ(ini.GetString(section, "other" + std::to_string(i % 7), ""), std::to_string(i)) << section;
        ASSERT_EQ(ini.GetString(section, "other" + std::to_string((i + 1) % 7), "<none>"), "<none>") << section;
        ASSERT_TRUE(ini.GetKeyNames(section, names));
        ASSERT_EQ(names, (std::vector<std::string> { "Key", "Other" + std::to_string(i % 7) })) << section;
    }
    // Sections run only up to 19999, so Section20000 falls back to the default.
    EXPECT_EQ(ini.GetString("Section" + std::to_string(kSections), "Key", "<none>"), "<none>");
}

// Four million different keys need more index than the child has memory
// for: the description is read or reads as absent, and the program goes on.
TEST(IniFile, ADescriptionTooBigForMemoryNeverEndsTheProgram)
{
    // Each of the four million keys has an empty value, so a lookup that reads the file gives ""
    // and one that treats it as absent gives "<absent>".
    const std::string huge = testing::TempDir() + "ini-huge.ini";
    {
        std::ofstream out(huge, std::ios::binary);
        out << "[S]\n";
        for (int i = 0; i < 4000000; ++i)
            out << i << "=\n";
    }
    const std::string small = testing::TempDir() + "ini-small.ini";
    std::ofstream(small, std::ios::binary) << "[S]\nk=v\n";

    // Runs the lambda in a child limited to 96 MiB (96 << 20 bytes); the lambda's 0 or 1 becomes
    // the status.
    const int status = RunWithMemoryHeadroom(std::size_t(96) << 20, [&] {
        const std::string value = CIniFile(huge).GetString("S", "1", "<absent>");
        const bool readOrAbsent = value.empty() || value == "<absent>";
        // The small file is read after the huge one, so a 0 also shows that reading goes on
        // working afterwards.
        return readOrAbsent && CIniFile(small).GetString("S", "k", "") == "v" ? 0 : 1;
    });
    std::filesystem::remove(huge);
    EXPECT_EQ(status, 0) << "1: wrong values, 3: an exception escaped, -1: ended by a signal";
}

// Windows' profile reader returns the first 2047 characters of a value;
// skins made there were tried with no more.
TEST(IniFile, ALongValueIsReadUpTo2047Characters)
{
    // Each row gives a value length and how many characters a lookup of it returns.
    const struct {
        std::size_t length;
        std::size_t read;
    } cases[] = { { 2046, 2046 }, { 2047, 2047 }, { 2048, 2047 }, { 5000, 2047 } };
    for (const auto& c : cases) {
        std::string value;
        // The letters cycle from a to z, so a value cut at the wrong place differs from the
        // expected prefix.
        for (std::size_t i = 0; i < c.length; ++i)
            value += static_cast<char>('a' + i % 26);
        EXPECT_EQ(Lookup("[S]\nk=" + value + "\n", "S", "k"), value.substr(0, c.read)) << c.length;
    }
}

TEST(IniFile, CopiesReadTheSameFile)
{
    const std::string path = testing::TempDir() + "ini-copies.ini";
    std::ofstream(path, std::ios::binary) << "[S]\nk=v\n";
    // The copy still gives "v" after the file has been removed, so its lookups are served from
    // contents read earlier, not from the file.
    const CIniFile original(path);
    const CIniFile copy = original;
    std::filesystem::remove(path);
    EXPECT_EQ(copy.GetString("S", "k", ""), "v");
    // The copy keeps the original's path even though the file is gone.
    EXPECT_EQ(copy.Path(), path);
}

} // namespace

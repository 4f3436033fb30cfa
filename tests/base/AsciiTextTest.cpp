// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/AsciiText.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Bytes outside ASCII: UTF-8 for "İıÄß" and a lone Latin-1 'Ä' (0xC4) and
// 'ä' (0xE4), which a Latin-1 locale would fold into each other.
const std::string kNonAscii = "\xC4\xB0\xC4\xB1\xC3\x84\xC3\x9F \xC4\xE4 \xA0\x85";

TEST(AsciiText, CaseFoldingTouchesOnlyAsciiLetters)
{
    struct Case {
        std::string text, lower, upper;
    };
    const Case cases[] = {
        { "", "", "" },
        { "Skin.INI", "skin.ini", "SKIN.INI" },
        { "@AZ[`az{", "@az[`az{", "@AZ[`AZ{" },
        { "I i", "i i", "I I" },
        { "09_-~\t", "09_-~\t", "09_-~\t" },
        { kNonAscii, kNonAscii, kNonAscii },
        { "Ab" + kNonAscii + "cD", "ab" + kNonAscii + "cd", "AB" + kNonAscii + "CD" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AsciiLowered(c.text), c.lower) << c.text;
        EXPECT_EQ(AsciiUppered(c.text), c.upper) << c.text;
    }
}

TEST(AsciiText, EqualsIgnoringCaseComparesAsciiLettersOnly)
{
    struct Case {
        std::string a, b;
        bool equal;
    };
    const Case cases[] = {
        { "", "", true },
        { "BUTTON", "button", true },
        { "Frame.Bmp", "fRAME.bMP", true },
        { "key", "key ", false },
        { "key", "ke", false },
        { "", "a", false },
        // '@' and '`' sit next to 'A' and 'a'; only letters fold.
        { "@", "`", false },
        { "[", "{", false },
        { "\xC4", "\xE4", false },
        { "\xC4\xB0", "i", false },
        { "x\xC3\x84", "X\xC3\x84", true },
        { std::string("a\0b", 3), std::string("A\0B", 3), true },
        { std::string("a\0b", 3), "a", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsIgnoringCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(AsciiText, TrimmingRemovesAsciiWhiteSpaceAtBothEnds)
{
    struct Case {
        std::string text, trimmed;
    };
    const Case cases[] = {
        { "", "" },
        { " \t\r\n\v\f", "" },
        { "  a b  ", "a b" },
        { "\tTRUE\r\n", "TRUE" },
        { "x", "x" },
        // No-break space (0xA0 in Latin-1) and NEL (0x85) are not ASCII
        // space and stay, as do the bytes of a UTF-8 no-break space.
        { "\xA0x\x85", "\xA0x\x85" },
        { " \xC2\xA0 ", "\xC2\xA0" },
        { std::string(" \0 ", 3), std::string("\0", 1) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimmedView(c.text), c.trimmed) << c.text;
}

// Every byte value, so a locale that knows more letters or more spaces than
// ASCII shows up as a difference.
std::string AllBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

struct Results {
    std::string lower, upper, trimmed;
    bool dottedCapitalI = false;
    friend bool operator==(const Results&, const Results&) = default;
};

Results ResultsNow()
{
    const std::string bytes = AllBytes();
    return { AsciiLowered(bytes), AsciiUppered(bytes), std::string(TrimmedView("\xA0" + bytes + "\xA0")),
        EqualsIgnoringCase("FILE", "file") };
}

// Single-byte locales compiled with localedef into a folder of the test's
// own, which glibc searches through LOCPATH, so the test does not depend on
// the locales the machine happens to have generated.
class CompiledLocales {
public:
    CompiledLocales()
        : m_folder(std::filesystem::temp_directory_path() / ("skinview-locales-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_folder);
        setenv("LOCPATH", m_folder.c_str(), 1);
    }
    ~CompiledLocales()
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CompiledLocales(const CompiledLocales&) = delete;
    CompiledLocales& operator=(const CompiledLocales&) = delete;

    // Compiles `source` in `charset` and names it "source.charset"; false
    // when localedef or the locale source is missing.
    bool Compile(const std::string& source, const std::string& charset)
    {
        const std::string name = source + "." + charset;
        const std::string command
            = "localedef -i " + source + " -f " + charset + " '" + (m_folder / name).string() + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

private:
    std::filesystem::path m_folder;
};

TEST(AsciiText, ResultsDoNotDependOnTheLocale)
{
    const Results inC = ResultsNow();
    EXPECT_TRUE(inC.dottedCapitalI);
    CompiledLocales locales;
    // Turkish folds 'I' to a dotless i and 0xDD/0xFD are its dotted and
    // dotless letters; Latin-1 treats 0xC4/0xE4 as letters and 0xA0 as space.
    int tried = 0;
    for (const auto& [source, charset] : { std::pair { "tr_TR", "ISO-8859-9" }, std::pair { "de_DE", "ISO-8859-1" } }) {
        if (!locales.Compile(source, charset))
            continue;
        const std::string name = std::string(source) + "." + charset;
        ASSERT_NE(std::setlocale(LC_ALL, name.c_str()), nullptr) << name;
        ++tried;
        EXPECT_EQ(ResultsNow(), inC) << name;
    }
    std::setlocale(LC_ALL, "C");
    if (tried == 0)
        GTEST_SKIP() << "localedef or the locale sources (Debian package locales) are missing";
}

struct IntCase {
    const char* text;
    int expected;
};

TEST(AtoI, FollowsTheCLibraryRule)
{
    const IntCase cases[] = { { "0", 0 }, { "42", 42 }, { "  \t7", 7 }, { "-12", -12 }, { "+5", 5 }, { "12abc", 12 },
        { "abc", 0 }, { "", 0 }, { "- 5", 0 }, { "3.9", 3 }, { "0x10", 0 }, { "2147483647", INT_MAX },
        { "99999999999999999999", INT_MAX }, { "-2147483648", INT_MIN }, { "-99999999999", INT_MIN } };
    for (const IntCase& c : cases)
        EXPECT_EQ(AtoI(c.text), c.expected) << '"' << c.text << '"';
}

} // namespace

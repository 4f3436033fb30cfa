// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BrowseList.h"

#include "base/AsciiText.h"

#include <algorithm>
#include <system_error>

namespace {

bool IsDigit(char c)
{
    // Only the ASCII digits count, whatever the locale, so no byte of a multibyte name starts a
    // number.
    return c >= '0' && c <= '9';
}

// The run of digits starting at `at`, and its length.
std::string_view DigitRun(std::string_view text, std::size_t at)
{
    // Stops at the end or at the first non-digit; from a non-digit the run is empty. In
    // "img042.png", the run from 3 is "042".
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return text.substr(at, end - at);
}

// -1, 0 or 1 as the number `a` is less than, equal to or greater than `b`.
int CompareNumbers(std::string_view a, std::string_view b)
{
    // Leading zeros are dropped so that value is compared, not spelling. "007" matches "7", and an
    // all-zero run becomes empty, equal to any other zero.
    const auto significant = [](std::string_view run) {
        const std::size_t first = run.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : run.substr(first);
    };
    const std::string_view x = significant(a);
    const std::string_view y = significant(b);
    // Without leading zeros, more digits means a larger number: "10" beats "9" by length alone,
    // and long runs need no conversion that could overflow.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    const int order = x.compare(y);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

bool CBrowseList::NaturalLess(std::string_view a, std::string_view b)
{
    // The names before their extensions first: "photo.jpg" before
    // "photo 2.jpg".
    const auto stem = [](std::string_view name) {
        // The last dot splits the name, so "a.tar.gz" has the stem "a.tar". A leading dot, as in
        // ".hidden", leaves the whole name as the stem.
        const std::size_t dot = name.rfind('.');
        return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
    };
    const std::string_view x = stem(a);
    const std::string_view y = stem(b);
    // "photo.jpg" against "photo 2.jpg" compares "photo" with "photo 2", and the prefix goes
    // first. Whole names would put ' ' before '.'.
    if (x != y)
        return NaturalTextLess(x, y);
    // Equal stems leave the extensions, dots included, to decide.
    return NaturalTextLess(a.substr(x.size()), b.substr(y.size()));
}

bool CBrowseList::NaturalTextLess(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    // There are two cursors because equal numbers spelled differently ("07", "7") move each side
    // by a different length.
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::string_view x = DigitRun(a, i);
            const std::string_view y = DigitRun(b, j);
            if (const int order = CompareNumbers(x, y); order != 0)
                return order < 0;
            i += x.size();
            j += y.size();
            continue;
        }
        // A digit against a non-digit lands here too. Bytes compare unsigned, so bytes above 0x7F
        // sort after ASCII instead of as negative chars.
        const char x = AsciiLower(a[i]);
        const char y = AsciiLower(b[j]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return j < b.size(); // the shorter name, a prefix of the other, first
    // A natural tie such as "img07" against "img7" falls to bytes, and '0' before '7' puts "img07"
    // first. This keeps the order strict for distinct names.
    return a < b;
}

std::vector<CBrowseList::Path> CBrowseList::ListFolder(const Path& folder)
{
    std::vector<Path> files;
    std::error_code error;
    // The error_code forms never throw: an unreadable folder gives no files, and a failed step
    // ends the listing with the files read so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // The check follows symbolic links, so a link to a file is kept while folders and other
        // kinds are left out.
        if (entry->is_regular_file(error))
            files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end(),
        [](const Path& a, const Path& b) { return NaturalLess(a.filename().string(), b.filename().string()); });
    return files;
}

void CBrowseList::SetFolderFiles(const Path& folder, std::vector<Path> files)
{
    m_folder = folder;
    // Place's upper_bound needs these files in NaturalLess order by file name, as ListFolder gives
    // them.
    m_files = std::move(files);
}

void CBrowseList::SetNamedFiles(std::vector<Path> files)
{
    // An empty folder makes Place skip its search by name.
    m_folder.clear();
    m_files = std::move(files);
}

bool CBrowseList::Contains(const Path& file) const
{
    // Paths compare exactly, so another spelling of the same file is not found.
    return std::find(m_files.begin(), m_files.end(), file) != m_files.end();
}

std::pair<std::size_t, bool> CBrowseList::Place(const Path& current) const
{
    const auto found = std::find(m_files.begin(), m_files.end(), current);
    // A found file gives its index and false. A named list missing the file gives the size and
    // true.
    if (found != m_files.end() || m_folder.empty())
        return { static_cast<std::size_t>(found - m_files.begin()), found == m_files.end() };
    // Example: for files "a1", "a3" and current "a2", this gives index 1 and true.
    const auto after = std::upper_bound(m_files.begin(), m_files.end(), current,
        [](const Path& a, const Path& b) { return NaturalLess(a.filename().string(), b.filename().string()); });
    return { static_cast<std::size_t>(after - m_files.begin()), true };
}

std::optional<CBrowseList::Path> CBrowseList::Step(const Path& current, int direction, const IsImage& isImage) const
{
    const std::size_t count = m_files.size();
    if (count == 0)
        return std::nullopt;
    const auto [place, missing] = Place(current);
    // From a missing file the next one is the one standing in its place.
    std::size_t at = missing && direction > 0 ? (place + count - 1) % count : place % count;
    // count tries visit each index once, so a list with no image ends. Every entry equal to
    // current is passed over.
    for (std::size_t tried = 0; tried < count; ++tried) {
        at = direction > 0 ? (at + 1) % count : (at + count - 1) % count;
        if (m_files[at] != current && isImage(m_files[at]))
            return m_files[at];
    }
    return std::nullopt;
}

std::optional<CBrowseList::Path> CBrowseList::First(const IsImage& isImage) const
{
    // This takes the first accepted file in list order, natural or as given.
    const auto found = std::find_if(m_files.begin(), m_files.end(), isImage);
    return found == m_files.end() ? std::nullopt : std::optional(*found);
}

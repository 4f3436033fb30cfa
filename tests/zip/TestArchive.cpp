// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/zip/TestArchive.h"

#include <utility>

// Pieces of 5 to 13 bytes are taken at offsets that step by 7 around the word list, and the result
// is then cut to exactly n bytes. n = 0 gives an empty string.
std::string Prose(std::size_t n)
{
    static const std::string words = "skin button slider label purple orange background bitmap ";
    std::string s;
    for (std::size_t i = 0; s.size() < n; ++i)
        s += words.substr((i * 7) % words.size(), 5 + i % 9);
    s.resize(n);
    return s;
}

// Entries are taken by value and moved into the writer one at a time.
std::string WriteArchive(const ScratchFolder& scratch, const std::string& name, std::vector<ZipWriter::Entry> entries)
{
    ZipWriter w;
    for (ZipWriter::Entry& e : entries)
        w.Add(std::move(e));
    const std::string path = scratch / name;
    ZipWriter::WriteFile(path, w.Finish());
    return path;
}

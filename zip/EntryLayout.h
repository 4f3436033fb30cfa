// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zip/ZipEntryHeader.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// Where the entries of an archive lie, by their central directory records,
// so that an entry whose bytes are also another entry's can be refused. An
// archive built to share one deflate stream between many entries, or to
// hide entries' headers inside another's data, expands far beyond its own
// size; no archiver writes one.
//
// Positions are stored offsets on the volume that holds an entry's local
// header. Before a local header is read, an entry is known to take at least
// its fixed header, its name, its compressed data and, when flagged, a data
// descriptor without signature.
class CEntryLayout {
public:
    void Build(const std::vector<CZipEntryHeader>& entries);
    void Clear() { m_spans.clear(); }

    // True when the bytes [start, end) that entry `index` takes on volume
    // `disk` hold the local header of another entry, or begin inside the
    // bytes of another entry that starts before them.
    bool Overlaps(std::size_t index, std::uint32_t disk, std::uint64_t start, std::uint64_t end) const;

    // The fewest bytes `entry` can take from its local header on; at most
    // kFarthest.
    static std::uint64_t LeastLength(const CZipEntryHeader& entry);

    static constexpr std::uint64_t kFarthest = std::numeric_limits<std::uint64_t>::max();

private:
    struct Span {
        std::uint32_t disk;
        std::uint64_t start;
        std::size_t index;
        // The farthest end of this span and of every span before it on its
        // volume.
        std::uint64_t reach;
    };

    std::vector<Span> m_spans; // by volume, then by start
};

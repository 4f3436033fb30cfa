// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// An index of positions in a list of named things, found by a name compared
// without regard to ASCII letter case: open addressing over a table kept at
// most half full, so that a lookup reads one or two slots, growing with what
// it holds.
//
// The hash takes a seed chosen per process: a description written to make
// its names collide cannot know it, so it cannot make lookups slow.
class CNameIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The hash of `name`, its letter case folded, mixed with `salt`.
    static std::uint64_t Hash(std::string_view name, std::uint64_t salt = 0);

    // The position stored under `hash` for which `matches(position)` holds;
    // kNone when there is none.
    template<class Matches>
    std::size_t Find(std::uint64_t hash, Matches matches) const
    {
        if (m_slots.empty())
            return kNone;
        for (std::size_t slot = hash & m_mask; m_slots[slot].position != 0; slot = (slot + 1) & m_mask) {
            const std::size_t position = m_slots[slot].position - 1;
            if (m_slots[slot].hash == hash && matches(position))
                return position;
        }
        return kNone;
    }

    // Stores `position`, below 2^32 - 1, under `hash`; the caller has made
    // sure with Find that it is new.
    void Insert(std::uint64_t hash, std::size_t position);

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t position = 0; // position + 1; 0 is an empty slot
    };
    void Place(const Slot& slot);

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::size_t m_count = 0;
};

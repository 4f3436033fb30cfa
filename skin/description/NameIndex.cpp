// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/NameIndex.h"

#include "base/AsciiText.h"

#include <algorithm>
#include <random>
#include <utility>

namespace {

std::uint64_t ProcessSeed()
{
    // Made once per process, on first use; two draws are combined because each is an unsigned int.
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t(device()) << 32) ^ device();
    }();
    return seed;
}

// The finaliser of splitmix64: every input bit reaches the low bits that
// pick the slot.
std::uint64_t Mix(std::uint64_t h)
{
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9u;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBu;
    return h ^ (h >> 31);
}

} // namespace

std::uint64_t CNameIndex::Hash(std::string_view name, std::uint64_t salt)
{
    // The salt goes in before the name, so one key in different sections hashes apart; each byte
    // is lowered first, so "Key" and "KEY" hash alike.
    std::uint64_t h = 0xCBF29CE484222325u ^ ProcessSeed() ^ Mix(salt);
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(AsciiLower(c))) * 0x100000001B3u;
    return Mix(h);
}

void CNameIndex::Insert(std::uint64_t hash, std::size_t position)
{
    // Grows before the insert would fill more than half the table: with 8 held in 16 slots, the
    // ninth gives 18 > 16 and the table doubles to 32. Sizes stay powers of two, so the mask picks
    // a slot.
    if (2 * (m_count + 1) > m_slots.size()) {
        const std::vector<Slot> previous
            = std::exchange(m_slots, std::vector<Slot>(std::max<std::size_t>(16, 2 * m_slots.size())));
        m_mask = m_slots.size() - 1;
        for (const Slot& slot : previous) {
            if (slot.position != 0)
                Place(slot);
        }
    }
    Place({ hash, static_cast<std::uint32_t>(position + 1) });
    ++m_count;
}

void CNameIndex::Place(const Slot& slot)
{
    std::size_t at = slot.hash & m_mask;
    // Linear probing; it ends because the table is never more than half full.
    while (m_slots[at].position != 0)
        at = (at + 1) & m_mask;
    m_slots[at] = slot;
}

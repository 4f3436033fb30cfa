// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/AllocationRecord.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

// Keeps every block handed to zlib in a vector so that blocks an unfinished stream still holds can
// be freed in one pass; the destructor runs that pass.
CZipAllocationRecord::~CZipAllocationRecord()
{
    FreeAll();
}

void* CZipAllocationRecord::Allocate(void* record, unsigned items, unsigned size) noexcept
{
    // An items-times-size product that would overflow size_t gets a null block, which zlib reads
    // as a failed allocation.
    if (size != 0 && items > std::numeric_limits<std::size_t>::max() / size)
        return nullptr;
    void* block = std::malloc(static_cast<std::size_t>(items) * size);
    if (block == nullptr)
        return nullptr;
    try {
        static_cast<CZipAllocationRecord*>(record)->m_blocks.push_back(block);
    } catch (...) {
        std::free(block);
        return nullptr;
    }
    return block;
}

void CZipAllocationRecord::Free(void* record, void* block) noexcept
{
    std::vector<void*>& blocks = static_cast<CZipAllocationRecord*>(record)->m_blocks;
    // Only recorded blocks are removed from the record, so FreeAll cannot free a block that was
    // already freed here.
    if (const auto it = std::find(blocks.begin(), blocks.end(), block); it != blocks.end())
        blocks.erase(it);
    std::free(block);
}

void CZipAllocationRecord::FreeAll() noexcept
{
    for (void* block : m_blocks)
        std::free(block);
    m_blocks.clear();
}

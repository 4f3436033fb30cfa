// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/SizeRefusal.h"

namespace SizeRefusal {

namespace {

// Marks are counted rather than flagged, so every Watch taken before a mark sees it.
thread_local unsigned t_refusals = 0;

} // namespace

void Mark()
{
    ++t_refusals;
}

Watch::Watch()
    : m_start(t_refusals)
{
}

bool Watch::Refused() const
{
    return t_refusals != m_start;
}

} // namespace SizeRefusal

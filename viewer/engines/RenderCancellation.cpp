// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/RenderCancellation.h"

namespace RenderCancellation {

namespace {

thread_local const std::atomic<bool>* t_requested = nullptr;

} // namespace

// Scopes nest: each remembers the flag its thread watched before it and gives it back on
// destruction, so leaving an inner Scope never leaves the thread watching a flag that is gone.
Scope::Scope(const std::atomic<bool>& requested)
    : m_outer(t_requested)
{
    t_requested = &requested;
}

Scope::~Scope()
{
    t_requested = m_outer;
}

bool IsRequested()
{
    // False on a thread with no Scope at all, which is why saves and tests always run to the end.
    return t_requested && t_requested->load(std::memory_order_relaxed);
}

const std::atomic<bool>* Watched()
{
    return t_requested;
}

} // namespace RenderCancellation

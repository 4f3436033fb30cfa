// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// Lets a render that nobody waits for any more stop early. The thread that
// renders marks the flag it watches with a Scope; the decoders ask
// IsRequested() between rows, strips, bands or tiles and give up with an
// error when it is set. A decode on a thread without a Scope (a save, a
// test) is never cancelled.
namespace RenderCancellation {

class Scope {
public:
    explicit Scope(const std::atomic<bool>& requested);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    const std::atomic<bool>* m_outer;
};

bool IsRequested();
// The flag this thread watches, for a library that computes on threads of
// its own and asks through a callback; null when none is watched.
const std::atomic<bool>* Watched();

// The error of a decode that stopped because it was cancelled.
inline constexpr const char* kCancelled = "cancelled";

} // namespace RenderCancellation

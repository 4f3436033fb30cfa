// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

// Runs `body` in a child process whose address space may grow by at most
// `headroom` bytes beyond what it has at the start, so that a test can show
// that an operation lives within a memory budget or survives running out.
// Gives the child's exit status: body's result, 2 when the limit could not
// be set, 3 when an exception escaped body, -1 when a signal ended it.
// The child runs only the calling thread: body must not wait for others.
int RunWithMemoryHeadroom(std::size_t headroom, const std::function<int()>& body);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A decoder that refuses a page for its size, deep down where it has only
// words to give, marks the refusal here too, so that the viewer can tell
// "too large" from "damaged" without reading the words. Per thread, like
// errno: a Watch taken before a decode sees the refusals made during it.
namespace SizeRefusal {

void Mark();

class Watch {
public:
    Watch();
    // Whether a refusal for size was marked on this thread since.
    bool Refused() const;

private:
    unsigned m_start;
};

} // namespace SizeRefusal

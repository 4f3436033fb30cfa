// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shows the busy cursor over the application while it lives, for work that
// takes longer than a moment and runs before the event loop regains control.
class CBusyCursor {
public:
    // How long the caller expects the work to take; a short wait shows
    // nothing, lest the cursor flicker.
    enum class Wait { Short, Long };

    // Nothing is shown for a short wait, or without a GUI application.
    explicit CBusyCursor(Wait wait);
    ~CBusyCursor();
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;

private:
    bool m_shown = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the web engine's processes run in Chromium's sandbox.
enum class SandboxUse {
    // Always, except for a process of the superuser, where Chromium
    // cannot run in it at all.
    WhereItCanRun,
    // Never: for tests, which also run as root in CI.
    Off,
};

// Gets the web engine ready for the HTML panel: its URL schemes and its
// settings. Before the QApplication is made.
void PrepareWebEngine(SandboxUse sandbox);

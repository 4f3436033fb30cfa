// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The ICC profile that the X screen publishes for its display: the
// _ICC_PROFILE property of its root window, which colour managers set.
// Empty on other platforms, and where none is set (the display is then
// taken to be sRGB).
QByteArray ReadDisplayProfile();

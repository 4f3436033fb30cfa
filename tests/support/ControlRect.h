// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"

#include <QRect>

// Where `layout` puts the control called `name`; a failure of the test and
// an empty rectangle when it has none.
QRect ControlRect(const SkinLayout& layout, const char* name);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"
#include "skins/SkinTheme.h"

#include <QString>

// The description, Skin.ini, of a skin of `theme` laid out as `layout`:
// each control of the table becomes an entry of its section, numbered from 1
// in table order, except that a control with a position of its own (an
// edit box) takes the key of that position.
QString SkinDescription(const SkinTheme& theme, const SkinLayout& layout);

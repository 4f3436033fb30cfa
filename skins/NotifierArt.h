// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"
#include "skins/SkinTheme.h"

#include <QImage>

// The notifier popup's picture: a small rounded window in the skin's
// colours with a title band and a sunken well where its HTML panel lies,
// the key colour around it.
QImage DrawNotifierBackground(const SkinTheme& theme, const NotifierLayout& layout);

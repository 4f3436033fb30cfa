// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"
#include "skins/SkinTheme.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The files of a skin of `theme` laid out as `layout`: its description and
// every bitmap it names, drawn from the same table.
std::vector<std::pair<QString, QByteArray>> SkinFiles(const SkinTheme& theme, const SkinLayout& layout);

// Those files packed as a skin package.
std::vector<std::uint8_t> SkinPackage(const SkinTheme& theme, const SkinLayout& layout);

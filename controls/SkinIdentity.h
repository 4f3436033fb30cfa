// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The name and position that every skinned control carries: its name from
// the description, compared exactly, and its index, key number - 1 of its
// entry, which is its position in its list when the section is numbered
// without gaps.
struct CSkinIdentity {
    std::string m_strName;
    int m_nIndex = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ControlRect.h"

#include <gtest/gtest.h>

QRect ControlRect(const SkinLayout& layout, const char* name)
{
    for (const SkinControl& control : layout.controls) {
        // The first control with that name wins.
        if (control.name == name)
            return control.rect;
    }
    // A non-fatal failure: the calling test goes on, comparing against an empty rectangle.
    ADD_FAILURE() << "the layout has no " << name;
    return {};
}

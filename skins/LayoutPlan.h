// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"

#include <vector>

// A layout written as data: panels of rows, each row a sequence of controls
// named from the catalogue, placed left to right. LayOut turns a plan into
// the rectangles of a SkinLayout, so that a further arrangement is a new
// plan, not new arithmetic.

struct PlanRow;

struct PlanItem {
    enum class Kind { Control, Space, Divider, Column };
    Kind kind = Kind::Space;
    const char* name = ""; // a Control's name in the catalogue
    int width = 0; // 0: the control's own width; kFill: what the row leaves
    int height = 0; // 0: the control's own height
    std::vector<PlanRow> rows {}; // a Column's rows, stacked at its place
};

struct PlanRow {
    std::vector<PlanItem> items {};
    bool rule = false; // a line across the panel instead of items
    int gapBelow = 8;
    bool centred = false; // the items in the middle of the row, not at its left
};

struct PlanPanel {
    QRect rect;
    std::vector<PlanRow> rows;
};

struct LayoutPlan {
    QSize window;
    WindowOutline outline;
    int titleHeight = 0; // of the band along the body's top
    QRect viewer;
    std::vector<PlanPanel> panels;
};

inline constexpr int kFill = -1;

// Building blocks for plans.
PlanItem Put(const char* name, int width = 0, int height = 0);
PlanItem Space(int width);
PlanItem Split(); // a line between groups of a row
PlanItem Column(int width, std::vector<PlanRow> rows);
// A row of the items of `groups`, one after another.
PlanRow Row(std::initializer_list<std::vector<PlanItem>> groups, int gapBelow = 8);
PlanRow Rule();
// `row` with its items in the middle.
PlanRow Centred(PlanRow row);

// The plan laid out, with its title band and the notifier's picture.
// Throws std::logic_error when a row does not fit its panel, so that a
// layout that would overlap stops skin-gen instead of shipping.
SkinLayout LayOut(const LayoutPlan& plan);

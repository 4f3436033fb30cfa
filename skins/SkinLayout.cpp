// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/SkinLayout.h"

#include "skins/LayoutPlan.h"

#include <stdexcept>

namespace {

// The groups of controls that every arrangement places somewhere.
const std::vector<PlanItem> kPaging = { Put("BUTTON_START"), Put("BUTTON_PREVIOUS"), Put("LABEL_PAGE"),
    Put("EDIT_PAGE"), Put("LABEL_OF"), Put("EDIT_PAGES"), Put("BUTTON_NEXT"), Put("BUTTON_END") };
const std::vector<PlanItem> kGoTo = { Put("LABEL_GOTO"), Put("EDIT_GOTO"), Put("BUTTON_BROWSE2") };
// The images of the folder on either side of the TIF player.
const std::vector<PlanItem> kPlayer = { Put("BUTTON_PREVFILE"), Put("BUTTON_PLAY"), Put("BUTTON_NEXTFILE") };
const char* const kZoomSteps[] = { "BUTTON_ZOOM25", "BUTTON_ZOOM33", "BUTTON_ZOOM50", "BUTTON_ZOOM75", "BUTTON_ZOOM100",
    "BUTTON_ZOOM150", "BUTTON_ZOOM200" };

// Zoom out, the steps `stepWidth` wide (0: their own width), zoom in.
std::vector<PlanItem> Zoom(int stepWidth = 0)
{
    std::vector<PlanItem> items { Put("BUTTON_OUT") };
    for (const char* step : kZoomSteps)
        items.push_back(Put(step, stepWidth));
    items.push_back(Put("BUTTON_IN"));
    return items;
}

// The image file's box with its label above it.
std::vector<PlanRow> FileRows()
{
    return {
        Row({ { Put("LABEL_FILE") } }, 2),
        Row({ { Put("EDIT_FILE", kFill), Put("BUTTON_BROWSE1") } }),
    };
}

// The two numbers of a save or split and the save format, with the save
// and split buttons beside the room the format list opens into; the
// columns `width` wide.
std::vector<PlanRow> SaveRows(int width)
{
    const int half = (width - 6) / 2;
    return {
        Row({ { Put("LABEL_WIDTH", half), Put("LABEL_HEIGHT", half) } }, 4),
        Row({ { Put("EDIT_WIDTH", half), Put("EDIT_HEIGHT", half) } }, 10),
        Row({ { Put("LABEL_FORMAT") } }, 4),
        Row({ { Put("COMBO_FORMAT", half),
            Column(half,
                { Row({ { Put("BUTTON_SAVE"), Put("LABEL_SAVE") } }, 6),
                    Row({ { Put("BUTTON_CONVERT"), Put("LABEL_SPLIT") } }) }) } }),
    };
}

// The collected files, the list `listHeight` high.
std::vector<PlanRow> ListRows(int listHeight)
{
    return {
        Row({ { Put("LABEL_FILES") } }, 4),
        Row({ { Put("LIST_FILES", kFill, listHeight) } }),
        Row({ { Put("BUTTON_ADD"), Put("BUTTON_DELALL") } }),
    };
}

// File, saving and the list stacked in one side panel, parted by rules.
std::vector<PlanRow> SidePanelRows(int width, int listHeight)
{
    std::vector<PlanRow> rows = FileRows();
    for (auto part : { SaveRows(width), ListRows(listHeight) }) {
        rows.push_back(Rule());
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

// A plain window: a rounded body filling the whole picture.
WindowOutline Rounded(QSize window, int radius)
{
    return { QRect(QPoint(0, 0), window), radius, {} };
}

// The viewer beside a side panel, paging and zoom in a bar below.
LayoutPlan StudioPlan()
{
    const QSize window(980, 660);
    return {
        .window = window,
        .outline = Rounded(window, 22),
        .titleHeight = 44,
        .viewer = QRect(20, 56, 640, 480),
        .panels = {
            { QRect(672, 56, 288, 480), SidePanelRows(264, 112) },
            { QRect(20, 546, 940, 98),
              { Row({ kPaging, { Split() }, kGoTo }, 10),
                Row({ { Put("LABEL_ZOOM") }, Zoom(), { Space(kFill) }, kPlayer }) } },
        },
    };
}

// A wide viewer over a bar: the file, paging, zoom and playing at the
// left, saving in the middle, the file list at the right.
LayoutPlan TheatrePlan()
{
    const QSize window(1020, 776);
    const std::vector<PlanRow> commands = {
        Row({ { Put("LABEL_FILE", 70), Put("EDIT_FILE", kFill), Put("BUTTON_BROWSE1") } }, 21),
        Row({ kPaging, { Space(kFill) }, kGoTo }, 21),
        Row({ { Put("LABEL_ZOOM") }, Zoom() }, 21),
        Row({ kPlayer }),
    };
    return {
        .window = window,
        .outline = Rounded(window, 26),
        .titleHeight = 44,
        .viewer = QRect(20, 56, 980, 478),
        .panels = {
            { QRect(20, 544, 980, 218),
              { Row({ { Column(466, commands), Split(), Column(220, SaveRows(220)), Split(),
                        Column(kFill, ListRows(132)) } }) } },
        },
    };
}

// A small window: the file's settings in a panel at the left, the viewer
// at the right with paging, zoom and playing below it.
LayoutPlan CompactPlan()
{
    const QSize window(720, 620);
    return {
        .window = window,
        .outline = Rounded(window, 16),
        .titleHeight = 40,
        .viewer = QRect(314, 52, 386, 376),
        .panels = {
            { QRect(20, 52, 282, 552), SidePanelRows(258, 188) },
            { QRect(314, 438, 386, 166),
              { Centred(Row({ kPaging })),
                Centred(Row({ kGoTo, { Split() }, kPlayer })),
                Centred(Row({ Zoom(36) })) } },
        },
    };
}

// The studio arrangement lowered under a round badge that stands out of
// the body's top-left corner and holds the icon.
LayoutPlan DeluxePlan()
{
    constexpr int kLowered = 20;
    LayoutPlan plan = StudioPlan();
    plan.outline = { QRect(QPoint(0, kLowered), plan.window), 34, QRect(8, 0, 72, 72) };
    plan.window.rheight() += kLowered;
    plan.viewer.translate(0, kLowered);
    for (PlanPanel& panel : plan.panels)
        panel.rect.translate(0, kLowered);
    return plan;
}

} // namespace

const SkinLayout& LayoutOf(Arrangement arrangement)
{
    static const SkinLayout studio = LayOut(StudioPlan());
    static const SkinLayout theatre = LayOut(TheatrePlan());
    static const SkinLayout compact = LayOut(CompactPlan());
    static const SkinLayout deluxe = LayOut(DeluxePlan());
    switch (arrangement) {
    case Arrangement::Studio:
        return studio;
    case Arrangement::Theatre:
        return theatre;
    case Arrangement::Compact:
        return compact;
    case Arrangement::Deluxe:
        return deluxe;
    }
    throw std::invalid_argument("unknown arrangement");
}

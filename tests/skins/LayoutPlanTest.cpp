// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/LayoutPlan.h"
#include "skins/ControlCatalog.h"
#include "tests/support/ControlRect.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// The engine that turns the bundled skins' plans into rectangles, and the
// arrangements it makes of them.

namespace {

const QSize kWindow(600, 400);

LayoutPlan OnePanel(std::vector<PlanRow> rows, QRect panel = QRect(10, 60, 300, 200))
{
    return { kWindow, { QRect(QPoint(0, 0), kWindow), 10, {} }, 44, QRect(320, 60, 260, 200),
        { { panel, std::move(rows) } } };
}

TEST(LayoutPlan, PlacesARowLeftToRightCentredOnItsLine)
{
    const SkinLayout layout = LayOut(OnePanel({ Row({ { Put("BUTTON_START"), Put("EDIT_PAGE"), Put("LABEL_OF") } }) }));
    // The panel's padding is 12; buttons are 30 high, edit boxes 22, labels
    // 16; neighbours stand 6 apart.
    EXPECT_EQ(ControlRect(layout, "BUTTON_START"), QRect(22, 72, 30, 30));
    EXPECT_EQ(ControlRect(layout, "EDIT_PAGE"), QRect(58, 76, 42, 22));
    EXPECT_EQ(ControlRect(layout, "LABEL_OF").topLeft(), QPoint(106, 79));
}

TEST(LayoutPlan, AFillingItemTakesWhatTheRowLeavesAndRowsStackWithTheirGaps)
{
    const SkinLayout layout = LayOut(OnePanel({
        Row({ { Put("LABEL_FILE") } }, 2),
        Row({ { Put("EDIT_FILE", kFill), Put("BUTTON_BROWSE1") } }),
        Rule(),
        Row({ { Put("LIST_FILES", kFill, 60) } }),
    }));
    EXPECT_EQ(ControlRect(layout, "EDIT_FILE"), QRect(22, 94, 276 - 6 - 30, 22));
    EXPECT_EQ(ControlRect(layout, "BUTTON_BROWSE1"), QRect(268, 90, 30, 30));
    ASSERT_EQ(layout.dividers.size(), 1u);
    EXPECT_EQ(layout.dividers[0], QRect(22, 128, 276, 1));
    EXPECT_EQ(ControlRect(layout, "LIST_FILES"), QRect(22, 138, 276, 60));
}

TEST(LayoutPlan, ACentredRowSplitsWhatItLeavesBetweenItsSides)
{
    const SkinLayout layout = LayOut(OnePanel({ Centred(Row({ { Put("BUTTON_PLAY"), Put("BUTTON_NEXTFILE") } })) }));
    // 276 wide, the two buttons and their gap 66: 105 on each side.
    EXPECT_EQ(ControlRect(layout, "BUTTON_PLAY").left(), 22 + 105);
    EXPECT_EQ(ControlRect(layout, "BUTTON_NEXTFILE").right(), 22 + 276 - 105 - 1);
}

TEST(LayoutPlan, RefusesPlansThatWouldOverlap)
{
    struct Case {
        const char* what;
        std::vector<PlanRow> rows;
    };
    const Case cases[] = {
        { "a row wider than its panel", { Row({ { Put("LIST_FILES", 270), Put("BUTTON_ADD") } }) } },
        { "rows taller than their panel", { Row({ { Put("LIST_FILES", 0, 150) } }), Row({ { Put("BUTTON_ADD") } }) } },
        { "two items that fill one row", { Row({ { Put("EDIT_FILE", kFill), Put("EDIT_PAGE", kFill) } }) } },
        { "a name the catalogue lacks", { Row({ { Put("BUTTON_TYPO") } }) } },
    };
    for (const Case& c : cases)
        EXPECT_ANY_THROW(LayOut(OnePanel(c.rows, QRect(10, 60, 300, 200)))) << c.what;
}

// Every arrangement the bundled skins use: every control inside the body,
// below or in the title band, clear of the viewer and of every other
// control, with the frame the background draws around boxes and lists.
TEST(Arrangements, KeepEveryControlInsideTheBodyAndApart)
{
    for (Arrangement arrangement :
        { Arrangement::Studio, Arrangement::Theatre, Arrangement::Compact, Arrangement::Deluxe }) {
        const SkinLayout& layout = LayoutOf(arrangement);
        const QRect inner = layout.outline.body.adjusted(8, 8, -8, -8);
        std::vector<std::pair<QString, QRect>> rects { { "viewer", layout.viewer.adjusted(-3, -3, 3, 3) } };
        for (const SkinControl& control : layout.controls) {
            const bool framed = control.kind == ControlKind::EditBox || control.kind == ControlKind::ListBox;
            rects.emplace_back(control.name, framed ? control.rect.adjusted(-2, -2, 2, 2) : control.rect);
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const std::string name = rects[i].first.toStdString();
            EXPECT_TRUE(inner.contains(rects[i].second)) << static_cast<int>(arrangement) << " " << name;
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].second.intersects(rects[j].second))
                    << static_cast<int>(arrangement) << " " << name << " and " << rects[j].first.toStdString();
        }
        // The badge holds the icon; without one, the icon sits in the band.
        const QRect iconHome = layout.outline.badge.isEmpty()
            ? QRect(layout.outline.body.topLeft(), QPoint(layout.outline.body.right(), layout.titleBottom))
            : layout.outline.badge;
        EXPECT_TRUE(iconHome.contains(layout.icon)) << static_cast<int>(arrangement);
    }
}

} // namespace

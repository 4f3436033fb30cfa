// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/LayoutPlan.h"

#include "base/QtPixelGeometry.h"
#include "notifier/DialogUnits.h"
#include "skins/ControlCatalog.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kGap = 6; // between the items of a row
constexpr int kDividerGap = 10; // on each side of a line between groups
// Each panel's rect loses this much on every side before its rows are placed, so a panel 98 high
// leaves 74 for its rows.
constexpr int kPanelPadding = 12;
constexpr int kTitleButtonGap = 8;

// The room between two neighbours of a row.
int GapBetween(const PlanItem& left, const PlanItem& right)
{
    // A Space brings its own room, so no gap is added on either side of it. Next to a Divider the
    // wider gap leaves room on both sides of the line: Control, Divider, Control spends 10 + 1 +
    // 10 pixels between the two controls.
    if (left.kind == PlanItem::Kind::Space || right.kind == PlanItem::Kind::Space)
        return 0;
    if (left.kind == PlanItem::Kind::Divider || right.kind == PlanItem::Kind::Divider)
        return kDividerGap;
    return kGap;
}

// The control a Control item places, at the plan's height when it gives one.
SkinControl ControlOf(const PlanItem& item)
{
    // The plan's height, when above 0, overrides the catalogue's, as the LIST_FILES list uses. The
    // width is set later by Row from Widths.
    SkinControl control = CatalogControl(item.name);
    if (item.height > 0)
        control.rect.setHeight(item.height);
    return control;
}

// The width an item asks for when it is not kFill. A Control uses its plan width, or its catalogue
// width at 0. A Divider is one pixel, and a Space or Column only what the plan gives.
int OwnWidth(const PlanItem& item)
{
    switch (item.kind) {
    case PlanItem::Kind::Control:
        return item.width > 0 ? item.width : CatalogControl(item.name).rect.width();
    case PlanItem::Kind::Divider:
        return 1;
    case PlanItem::Kind::Space:
    case PlanItem::Kind::Column:
        return item.width;
    }
    return 0;
}

// Places rows into a SkinLayout by appending to its controls and dividers. It holds a reference,
// so the layout must outlive it. Columns recurse through Rows, so nested controls join the same
// table in the order they are met.
class Placer {
public:
    explicit Placer(SkinLayout& layout)
        : m_layout(layout)
    {
    }

    // Places `rows` from `origin` down, each as wide as `width`; returns
    // the height they take.
    int Rows(const std::vector<PlanRow>& rows, QPoint origin, int width)
    {
        int y = origin.y();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const PlanRow& row = rows[i];
            const int height = row.rule ? RuleAt(QPoint(origin.x(), y), width) : Row(row, QPoint(origin.x(), y), width);
            // The last row's gapBelow is not added: two rows 24 and 22 high with a gap of 10
            // between them take 56.
            y += height + (i + 1 < rows.size() ? row.gapBelow : 0);
        }
        return y - origin.y();
    }

private:
    int RuleAt(QPoint at, int width)
    {
        m_layout.dividers.emplace_back(at, QSize(width, 1));
        return 2; // the line and its highlight below
    }

    int Row(const PlanRow& row, QPoint at, int width)
    {
        const std::vector<int> widths = Widths(row, width);
        // The row's line is the tallest face among the controls that sit on it. Controls taller
        // than kLineLimit don't set it.
        int line = 0;
        for (const PlanItem& item : row.items) {
            if (item.kind == PlanItem::Kind::Control) {
                const int face = FaceHeight(ControlOf(item));
                if (face <= kLineLimit)
                    line = std::max(line, face);
            }
        }
        int x = at.x();
        // Centring splits what the items and gaps leave between both sides: 300 used of 386 starts
        // the first item 43 pixels in.
        if (row.centred) {
            int used = 0;
            for (std::size_t i = 0; i < row.items.size(); ++i)
                used += widths[i] + (i > 0 ? GapBetween(row.items[i - 1], row.items[i]) : 0);
            x += (width - used) / 2;
        }
        // The row is at least its line high, even when it holds no control or every control hangs
        // lower.
        int bottom = at.y() + line;
        std::vector<int> dividerXs;
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            const PlanItem& item = row.items[i];
            if (i > 0)
                x += GapBetween(row.items[i - 1], item);
            switch (item.kind) {
            case PlanItem::Kind::Control: {
                SkinControl control = ControlOf(item);
                const int face = FaceHeight(control);
                // With a line of 24, a face of 20 starts 2 pixels down, and a face over the limit
                // starts at the row's top. Only the width comes from Widths; the height stays the
                // control's own.
                const int top = face <= kLineLimit ? at.y() + (line - face) / 2 : at.y();
                control.rect = QRect(QPoint(x, top), QSize(widths[i], control.rect.height()));
                bottom = std::max(bottom, control.rect.bottom() + 1);
                m_layout.controls.push_back(std::move(control));
                break;
            }
            case PlanItem::Kind::Column:
                // A Column is laid out as its own stack of rows at this x, as wide as its slot,
                // and may make the row taller than its line.
                bottom = std::max(bottom, at.y() + Rows(item.rows, QPoint(x, at.y()), widths[i]));
                break;
            case PlanItem::Kind::Divider:
                dividerXs.push_back(x);
                break;
            case PlanItem::Kind::Space:
                break;
            }
            x += widths[i];
        }
        // Dividers are added only after every item is placed, so they run the full height of the
        // row, including any Column taller than the line.
        for (int dividerX : dividerXs)
            m_layout.dividers.emplace_back(QPoint(dividerX, at.y()), QPoint(dividerX, bottom - 1));
        return bottom - at.y();
    }

    // Each item's width, a kFill one taking what the others leave.
    static std::vector<int> Widths(const PlanRow& row, int width)
    {
        std::vector<int> widths;
        int used = 0;
        int fills = 0;
        // The first pass sums the fixed widths and every gap. A kFill item holds 0 until the
        // remainder is known.
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            const PlanItem& item = row.items[i];
            if (i > 0)
                used += GapBetween(row.items[i - 1], item);
            if (item.width == kFill) {
                ++fills;
                widths.push_back(0);
            } else {
                widths.push_back(OwnWidth(item));
                used += widths.back();
            }
        }
        if (fills > 1)
            throw std::logic_error("a row has more than one item that fills it");
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            // For example, a row 264 wide with a kFill edit box and a 30-wide button gives the box
            // 264 - 6 - 30 = 228.
            if (row.items[i].width == kFill)
                widths[i] = width - used;
        }
        // A row that overflows, or that leaves its fill item under 16 pixels, stops the build here
        // instead of overlapping.
        if (used > width || (fills == 1 && width - used < 16))
            throw std::logic_error("a row does not fit its panel");
        return widths;
    }

    // Controls up to this height are centred on the row's line; taller ones
    // (lists) hang from the row's top.
    static constexpr int kLineLimit = 30;

    SkinLayout& m_layout;
};

// The band along the body's top: the icon, the caption, the progress slider
// with its time label (both hidden once loaded) and the window buttons.
void PlaceTitleBand(SkinLayout& layout, const LayoutPlan& plan)
{
    const QRect body = plan.outline.body;
    const int top = body.top();
    const int height = plan.titleHeight;
    // Each control of the band centred on it, its right edge at `right`.
    auto endingAt = [&](const char* name, int right) {
        SkinControl control = CatalogControl(name);
        control.rect.moveTo(right - control.rect.width(), top + (height - control.rect.height()) / 2);
        return control;
    };
    constexpr QSize kIcon(28, 28);
    constexpr int kCaptionHeight = 24;
    const QRect badge = plan.outline.badge;
    // The icon sits 14 pixels in from the body's left, centred on the band. With a badge it moves
    // to the badge's centre instead.
    layout.icon = QRect(QPoint(body.left() + 14, top + (height - kIcon.height()) / 2), kIcon);
    if (!badge.isEmpty())
        layout.icon.moveCenter(badge.center());

    SkinControl close = endingAt("BUTTON_CLOSE", body.left() + body.width() - 14);
    SkinControl minimise = endingAt("BUTTON_MINIMIZE", close.rect.left() - kTitleButtonGap);
    SkinControl time = endingAt("LABEL_TIME", minimise.rect.left() - 16);
    SkinControl slider = endingAt("SLIDER_PROGRESS", time.rect.left() - 12);

    // The caption starts 12 pixels past whichever reaches further right, the icon or the badge. An
    // empty default QRect's right is -1, so without a badge the icon decides. The caption ends 12
    // pixels before the slider.
    const int captionLeft = std::max(layout.icon.right(), badge.right()) + 12;
    const int captionTop = top + (height - kCaptionHeight) / 2;
    const QRect caption(
        QPoint(captionLeft, captionTop), QPoint(slider.rect.left() - 12, captionTop + kCaptionHeight - 1));
    if (caption.width() < 80)
        throw std::logic_error("the title band leaves no room for the caption");
    // The caption goes first and the band's other controls follow it left to right, all ahead of
    // every panel control, since the description numbers entries in table order.
    layout.controls.push_back({ ControlKind::Caption, "CAPTION", caption, "skinview" });
    for (SkinControl* control : { &slider, &time, &minimise, &close })
        layout.controls.push_back(std::move(*control));
}

// The popup takes the size of its template, and its panel lies where the
// template's placeholder does, both converted as the popup converts them.
NotifierLayout Notifier()
{
    const QSize size = QtPixelGeometry::ToQRect(MapDialogRect(kNotifierTemplate, kNotifierBaseUnits)).size();
    SkinControl close = CatalogControl("BUTTON_CLOSE");
    // The catalogue's close button, renamed for the popup and set 30 pixels in from the popup's
    // right edge and 4 from its top.
    close.name = "TASKBUTTON_EXIT";
    close.rect.moveTo(size.width() - 30, 4);
    return {
        .size = size,
        .radius = 14,
        .titleHeight = 30,
        .title = "skinview",
        .panel = QtPixelGeometry::ToQRect(MapDialogRect(kPanelPlaceholder, kNotifierBaseUnits)),
        .closeButton = close,
    };
}

} // namespace

PlanItem Put(const char* name, int width, int height)
{
    return { PlanItem::Kind::Control, name, width, height };
}

PlanItem Space(int width)
{
    return { PlanItem::Kind::Space, "", width };
}

PlanItem Split()
{
    return { PlanItem::Kind::Divider };
}

PlanItem Column(int width, std::vector<PlanRow> rows)
{
    return { PlanItem::Kind::Column, "", width, 0, std::move(rows) };
}

PlanRow Row(std::initializer_list<std::vector<PlanItem>> groups, int gapBelow)
{
    PlanRow row;
    // Groups are joined into one flat list, so the gaps where two groups meet follow GapBetween
    // just as those within a group do.
    for (const std::vector<PlanItem>& group : groups)
        row.items.insert(row.items.end(), group.begin(), group.end());
    row.gapBelow = gapBelow;
    return row;
}

PlanRow Rule()
{
    // An empty row marked as a rule; its gapBelow keeps the default of 8.
    return { {}, true };
}

PlanRow Centred(PlanRow row)
{
    row.centred = true;
    return row;
}

SkinLayout LayOut(const LayoutPlan& plan)
{
    SkinLayout layout {
        .window = plan.window,
        .outline = plan.outline,
        .titleBottom = plan.outline.body.top() + plan.titleHeight,
        .icon = {},
        .viewer = plan.viewer,
        .panels = {},
        .dividers = {},
        .controls = {},
        .notifier = Notifier(),
    };
    // The title band is placed before any panel, so its controls open the table.
    PlaceTitleBand(layout, plan);
    Placer placer(layout);
    for (const PlanPanel& panel : plan.panels) {
        layout.panels.push_back(panel.rect);
        // Rows go inside the padding on every side. A panel whose rows need more height than
        // remains stops the build.
        const QRect inside = panel.rect.adjusted(kPanelPadding, kPanelPadding, -kPanelPadding, -kPanelPadding);
        const int height = placer.Rows(panel.rows, inside.topLeft(), inside.width());
        if (height > inside.height())
            throw std::logic_error("a panel's rows are taller than the panel");
    }
    return layout;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/ControlPlacement.h"

#include "controls/ComboLayout.h"
#include "controls/SectionEntries.h"

#include <algorithm>

namespace {

PixelRect Bounding(const PixelRect& a, const PixelRect& b)
{
    // An empty rectangle counts as absent, so bounding with it returns the other rectangle
    // unchanged.
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    // Takes the smaller left and top edges and the larger right and bottom ones. For example,
    // spans x 0–10 and x 20–25 give x 0–25.
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return PixelRect::FromEdges(left, top, std::max(a.Right(), b.Right()), std::max(a.Bottom(), b.Bottom()));
}

PlacedControl Placed(const DescribedEntry& entry, std::string name, PlacedKind kind, const PixelRect& rect)
{
    // For most controls the rectangle as written is what it covers and all it can reach, so all
    // three are the same.
    return { std::string(entry.section->name), entry.key, std::move(name), kind, rect, rect, rect };
}

// A slider is as large as the larger of its channel and its thumb in each
// direction; the thumb counts only with its active picture, without which
// the viewer drops it.
PlacedControl PlaceSlider(const DescribedEntry& entry, CSkinBitmaps& bitmaps)
{
    const SliderEntry slider = ParseSliderEntry(entry.value);
    PixelSize size;
    // The thumb's facts count only when the active thumb loads. Otherwise an empty BitmapFacts
    // stands in; it is not loaded and is skipped. For example, a 100 x 4 channel and a 10 x 16
    // thumb give 100 x 16.
    for (const BitmapFacts& facts : { bitmaps.Facts(slider.channelFile),
             bitmaps.Facts(slider.activeThumbFile).IsLoaded() ? bitmaps.Facts(slider.thumbFile) : BitmapFacts {} }) {
        if (facts.IsLoaded())
            size = { std::max(size.width, facts.size.width), std::max(size.height, facts.size.height) };
    }
    // The corner comes from the written rectangle and the size from the bitmaps. `written` stays
    // empty for a slider.
    const PixelRect covered { slider.rect.x, slider.rect.y, size.width, size.height };
    return { std::string(entry.section->name), entry.key, slider.name, PlacedKind::Control, std::nullopt, covered,
        covered };
}

// A closed combo box covers its edit part and its button; open, its list
// reaches further down.
PlacedControl PlaceComboBox(const DescribedEntry& entry, CSkinBitmaps& bitmaps)
{
    const ComboBoxEntry combo = ParseComboBoxEntry(entry.value);
    // The parts are laid out from the written rectangle's edges and the frame size of the button
    // strip.
    const ComboLayout layout = LayoutParts(combo.rect.x, combo.rect.y, combo.rect.Right(), combo.rect.Bottom(),
        ButtonFrameSize(bitmaps.Facts(combo.buttonFile).size));
    PlacedControl placed = Placed(entry, combo.name, PlacedKind::Control, combo.rect);
    // Closed, it covers the edit part and the button. `reach` also takes in the whole layout, open
    // list included.
    placed.covered = Bounding(layout.m_rcEdit, layout.m_rcButton);
    placed.reach = Bounding(layout.m_rcWhole, layout.m_rcButton);
    return placed;
}

std::optional<PlacedControl> Place(const DescribedEntry& entry, CSkinBitmaps& bitmaps)
{
    const std::string_view section = entry.section->name;
    // A copy, because ExtractToken and ExtractRect consume it from the front.
    std::string rest = entry.value;
    if (section == "CONTROL")
        return Placed(entry, "", PlacedKind::Viewer, ExtractRect(rest));
    if (section == "ICON") {
        // An ICON value has one token before its rectangle, which is dropped here.
        ExtractToken(rest);
        return Placed(entry, "", PlacedKind::Picture, ExtractRect(rest));
    }
    if (section == "TASKBARBUTTON") {
        const ButtonEntry button = ParseButtonEntry(entry.value);
        // Placed as Notifier, since these buttons sit on the popup rather than on the window.
        return Placed(entry, button.name, PlacedKind::Notifier, button.rect);
    }
    if (section == "BUTTONINFO" || section == "OPTIONINFO" || section == "CHECKINFO") {
        const ButtonEntry button = ParseButtonEntry(entry.value);
        return Placed(entry, button.name, PlacedKind::Control, button.rect);
    }
    if (section == "SLIDERINFO")
        return PlaceSlider(entry, bitmaps);
    if (section == "CAPTION" || section == "LABELINFO") {
        const LabelEntry label = ParseLabelEntry(entry.value);
        return Placed(entry, label.name, PlacedKind::Control, label.rect);
    }
    if (section == "EDITBOXINFO") {
        const EditBoxEntry edit = ParseEditBoxEntry(entry.value);
        return Placed(entry, edit.name, PlacedKind::Control, edit.rect);
    }
    if (section == "LISTBOXINFO") {
        const ListBoxEntry list = ParseListBoxEntry(entry.value);
        return Placed(entry, list.name, PlacedKind::Control, list.rect);
    }
    if (section == "COMBOBOXINFO")
        return PlaceComboBox(entry, bitmaps);
    // Sections not listed here place nothing.
    return std::nullopt;
}

} // namespace

std::vector<PlacedControl> PlaceControls(const std::vector<DescribedEntry>& entries, CSkinBitmaps& bitmaps)
{
    // Controls keep the order of `entries`, and entries that Place skips leave no gap.
    std::vector<PlacedControl> placed;
    for (const DescribedEntry& entry : entries) {
        if (std::optional<PlacedControl> control = Place(entry, bitmaps))
            placed.push_back(std::move(*control));
    }
    return placed;
}

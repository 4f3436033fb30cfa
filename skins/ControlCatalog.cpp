// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/ControlCatalog.h"

#include "skin/description/ControlTitles.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

using K = ControlKind;

constexpr QSize kButton { 30, 30 };
constexpr QSize kTitleButton { 22, 22 };
constexpr QSize kZoomStep { 44, 30 };
constexpr int kLabelHeight = 16;
constexpr int kEditHeight = 22;

struct Entry {
    const char* name;
    ControlKind kind;
    QSize size;
    const char* text; // a label's; a button's tooltip is its title (ControlTitle)
    Glyph glyph = Glyph::None;
    const char* face = "";
    int position = -1;
};

constexpr QSize Label(int width)
{
    return { width, kLabelHeight };
}
constexpr QSize Edit(int width)
{
    return { width, kEditHeight };
}

const Entry kCatalog[] = {
    // The title band. The slider is hidden once the skin is loaded; the
    // time label shows its range.
    { "SLIDER_PROGRESS", K::Slider, art::kSliderChannel.expandedTo(art::kSliderThumb), "Progress" },
    { "LABEL_TIME", K::Label, Label(140), "" },
    { "BUTTON_MINIMIZE", K::Button, kTitleButton, "", Glyph::Minimise },
    { "BUTTON_CLOSE", K::Button, kTitleButton, "", Glyph::Close },

    // The edit boxes carry the place the viewer's commands look for them
    // at: 0 the file, 1 and 2 the numbers of a save or split, 3 the page
    // shown, 4 the page count, 5 the page to go to.

    // The image file.
    { "LABEL_FILE", K::Label, Label(120), "Image file" },
    { "EDIT_FILE", K::EditBox, Edit(200), "", Glyph::None, "", 0 },
    { "BUTTON_BROWSE1", K::Button, kButton, "", Glyph::Open },

    // Saving and splitting.
    { "LABEL_WIDTH", K::Label, Label(124), "Split page / width" },
    { "LABEL_HEIGHT", K::Label, Label(124), "Height" },
    { "EDIT_WIDTH", K::EditBox, Edit(124), "", Glyph::None, "", 1 },
    { "EDIT_HEIGHT", K::EditBox, Edit(124), "", Glyph::None, "", 2 },
    { "LABEL_FORMAT", K::Label, Label(124), "Save format" },
    // The rectangle holds the closed box and, below it, the room its list
    // takes when it opens.
    { "COMBO_FORMAT", K::ComboBox, QSize(124, 100), "" },
    { "BUTTON_SAVE", K::Button, kButton, "", Glyph::Save },
    { "LABEL_SAVE", K::Label, Label(62), "Save" },
    { "BUTTON_CONVERT", K::Button, kButton, "", Glyph::Split },
    { "LABEL_SPLIT", K::Label, Label(62), "Split TIF" },

    // The collected files.
    { "LABEL_FILES", K::Label, Label(120), "Files" },
    { "LIST_FILES", K::ListBox, QSize(262, 100), "" },
    { "BUTTON_ADD", K::Button, kButton, "", Glyph::Add },
    { "BUTTON_DELALL", K::Button, kButton, "", Glyph::DeleteAll },

    // Paging.
    { "BUTTON_START", K::Button, kButton, "", Glyph::First },
    { "BUTTON_PREVIOUS", K::Button, kButton, "", Glyph::Previous },
    { "LABEL_PAGE", K::Label, Label(34), "Page" },
    { "EDIT_PAGE", K::EditBox, Edit(42), "", Glyph::None, "", 3 },
    { "LABEL_OF", K::Label, Label(16), "of" },
    { "EDIT_PAGES", K::EditBox, Edit(42), "", Glyph::None, "", 4 },
    { "BUTTON_NEXT", K::Button, kButton, "", Glyph::Next },
    { "BUTTON_END", K::Button, kButton, "", Glyph::Last },
    { "LABEL_GOTO", K::Label, Label(40), "Go to" },
    { "EDIT_GOTO", K::EditBox, Edit(42), "", Glyph::None, "", 5 },
    { "BUTTON_BROWSE2", K::Button, kButton, "", Glyph::GoTo },

    // The TIF player and the images of the folder.
    { "BUTTON_PLAY", K::Button, kButton, "", Glyph::Play },
    { "BUTTON_PREVFILE", K::Button, kButton, "", Glyph::PreviousFile },
    { "BUTTON_NEXTFILE", K::Button, kButton, "", Glyph::NextFile },

    // Zoom.
    { "LABEL_ZOOM", K::Label, Label(38), "Zoom" },
    { "BUTTON_OUT", K::Button, kButton, "", Glyph::ZoomOut },
    { "BUTTON_ZOOM25", K::Button, kZoomStep, "", Glyph::ZoomStep, "25%" },
    { "BUTTON_ZOOM33", K::Button, kZoomStep, "", Glyph::ZoomStep, "33%" },
    { "BUTTON_ZOOM50", K::Button, kZoomStep, "", Glyph::ZoomStep, "50%" },
    { "BUTTON_ZOOM75", K::Button, kZoomStep, "", Glyph::ZoomStep, "75%" },
    { "BUTTON_ZOOM100", K::Button, kZoomStep, "", Glyph::ZoomStep, "100%" },
    { "BUTTON_ZOOM150", K::Button, kZoomStep, "", Glyph::ZoomStep, "150%" },
    { "BUTTON_ZOOM200", K::Button, kZoomStep, "", Glyph::ZoomStep, "200%" },
    { "BUTTON_IN", K::Button, kButton, "", Glyph::ZoomIn },
};

} // namespace

SkinControl CatalogControl(std::string_view name)
{
    const auto found = std::find_if(
        std::begin(kCatalog), std::end(kCatalog), [&](const Entry& entry) { return name == entry.name; });
    if (found == std::end(kCatalog))
        throw std::out_of_range("no control named " + std::string(name));
    // A button's tooltip is its title, which a screen reader also says.
    const QString text = found->kind == K::Button ? QString::fromStdString(ControlTitle(found->name)) : found->text;
    return { found->kind, found->name, QRect(QPoint(0, 0), found->size), text, found->glyph, found->face,
        found->position };
}

int FaceHeight(const SkinControl& control)
{
    if (control.kind == ControlKind::ComboBox)
        return art::kComboButton.height();
    return control.rect.height();
}

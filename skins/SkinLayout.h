// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// Where everything of a bundled skin lies: the window, its panels and one
// table of controls. The description and the art are both made from this
// table, so what a skin says and what it shows cannot disagree.

enum class ControlKind { Caption, Button, EditBox, Label, Slider, ListBox, ComboBox };

// The pictogram on a button's face.
enum class Glyph {
    None,
    Open,
    ZoomStep, // the control's `face` text, a percentage
    ZoomIn,
    ZoomOut,
    First,
    Previous,
    Next,
    Last,
    GoTo,
    Save,
    Split,
    Add,
    DeleteAll,
    Play,
    PreviousFile,
    NextFile,
    Minimise,
    Close,
};

struct SkinControl {
    ControlKind kind = ControlKind::Label;
    QString name {};
    QRect rect {};
    // A button's tooltip; a label's or the caption's text.
    QString text {};
    Glyph glyph = Glyph::None;
    QString face {}; // text drawn on the face, for Glyph::ZoomStep
    // For the controls the viewer finds by their place in their section
    // (the edit boxes), that place from 0; -1 for the others, which keep
    // the order of the layout.
    int position = -1;
};

// The notifier popup's picture: its size, the band along its top with its
// title and close button, and the well under its HTML panel.
struct NotifierLayout {
    QSize size;
    int radius = 0;
    int titleHeight = 0;
    QString title;
    QRect panel;
    SkinControl closeButton;
};

// The window's outline: a rounded body, and optionally a round badge that
// stands out of it (holding the icon), so that the window is no rectangle.
struct WindowOutline {
    QRect body;
    int radius = 0;
    QRect badge; // the circle's bounding square; empty for none
};

struct SkinLayout {
    QSize window;
    WindowOutline outline;
    int titleBottom = 0; // the title band runs from the body's top to here
    QRect icon;
    QRect viewer;
    std::vector<QRect> panels;
    // Thin lines that part groups of controls within a panel.
    std::vector<QRect> dividers;
    std::vector<SkinControl> controls;
    NotifierLayout notifier;
};

// The arrangements the bundled skins choose from.
enum class Arrangement {
    Studio, // the viewer beside a side panel, paging and zoom in a bar below
    Theatre, // a wide viewer over a tall bar that holds every control
    Compact, // a small window: a side panel left, the viewer and its bar right
    Deluxe, // the studio arrangement on a window with a round badge
};

// The default skin's, which the application starts on.
inline constexpr Arrangement kDefaultArrangement = Arrangement::Studio;

const SkinLayout& LayoutOf(Arrangement arrangement);

// The sizes the art gives the controls that take their size from their
// bitmaps, and the ones the layout has to know to place the controls.
namespace art {
inline constexpr QSize kSliderChannel { 180, 8 };
inline constexpr QSize kSliderThumb { 14, 14 };
inline constexpr QSize kScrollArrow { 16, 16 };
inline constexpr QSize kScrollThumb { 16, 30 };
inline constexpr QSize kScrollTrack { 16, 32 };
inline constexpr QSize kComboButton { 22, 22 }; // one frame of the strip
} // namespace art

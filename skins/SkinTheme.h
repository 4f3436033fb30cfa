// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

// How much light the art plays with: Satin is a soft gradient with a thin
// highlight; Gloss adds glassy reflections on the buttons and bevelled
// rims on the window and its panels.
enum class Finish { Satin, Gloss };

// The colours of one bundled skin. Every skin shares the drawing code; a
// theme is this table, so a further skin is one more row in
// BundledSkins.cpp.
struct SkinTheme {
    QString name;
    Finish finish = Finish::Satin;
    QColor key; // the transparent colour, cut out of the window's shape

    // The window: body and title band gradients, outlines, the viewer's well
    // and the raised panels behind the controls.
    QColor bodyTop;
    QColor bodyBottom;
    QColor titleTop;
    QColor titleBottom;
    QColor edge;
    QColor well;
    QColor panel;
    QColor text;

    // Buttons: face gradient, outline, pictogram, and the glow of a button
    // under the pointer (`danger` for the close button's).
    QColor faceTop;
    QColor faceBottom;
    QColor faceEdge;
    QColor glyph;
    QColor glow;
    QColor danger;

    // Edit boxes and lists, as the description hands them to the controls.
    QColor fieldBack;
    QColor fieldText;
    QColor fieldBorder;
    QColor selectedBack;
    QColor selectedText;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "controls/SkinWidget.h"

#include <QFont>
#include <string>

// A text over the skin: the background beneath the label, then the text in
// the skin's face, size and colour, from the top-left corner, cut at the
// label's edges; line breaks start new lines. Labels let the mouse through,
// so a press on one moves the window like a press on the bare background.
class CLabel : public CSkinWidget {
public:
    explicit CLabel(QWidget* parent = nullptr, QPixmap beneath = QPixmap());

    // None of the setters repaints: the caller updates the label after.
    void SetCaptionText(const std::string& text) { m_strCaption = text; }
    // An empty colour field (no pixel colour) keeps the current colour.
    void SetCaptionColor(COLORREF color);
    // The face by its name; a name no font carries gets the font that the
    // system's font configuration puts in its place.
    void SetFaceName(const std::string& face);
    // The size in points, laid out at 96 dots per inch whatever the screen.
    void SetPointSize(int points);

    const std::string& CaptionText() const { return m_strCaption; }
    const QFont& TextFont() const { return m_fontText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_strCaption;
    // Starts as the application's font at normal weight; the setters change
    // only the face and the size.
    QFont m_fontText;
    COLORREF m_clrText = MakeColorRef(0xFF, 0xFF, 0xFF);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ButtonFamily.h"
#include "controls/ButtonImage.h"
#include "controls/SkinWidget.h"
#include "controls/StateImages.h"

#include <string>

// A push button drawn from the skin, and the base of the whole button
// family: check box, option button and the combo box's drop-down button
// are this class with another ButtonBehaviour.
//
// It shows one of its four pictures by the family's rule (ChooseButtonImage):
// hover while the pointer is over it, pressed while the left button is held
// down on it with the pointer over it, normal after a release over it until
// the pointer moves again, disabled while disabled. Its cut-out pixels show
// the window beneath, which paints itself under the button as under any
// other widget that does not fill its rectangle. The keyboard's focus
// reaches it by Tab only, so a click leaves the focus where it was; while
// the keyboard has brought it the focus it shows the focus mark, and Space
// or Return click it.
//
// A release of the left button over it reports `released` with its index;
// whoever builds it connects that to what the report means. A release
// elsewhere, after a press on it, reports nothing.
class CSkinButton : public CSkinWidget {
    Q_OBJECT
public:
    explicit CSkinButton(QWidget* parent = nullptr)
        : CSkinButton(parent, kPushButton)
    {
    }

    void SetStateImages(StateImages images);
    // A later text replaces the earlier one.
    void SetTipText(const std::string& text);
    // The key that runs the button's command from anywhere in its window
    // ("Ctrl+O"), for whoever reads out the button; none by default.
    void SetShortcutText(const QString& text) { m_strShortcut = text; }
    const QString& ShortcutText() const { return m_strShortcut; }

    // What a click does: the checked flag as a release over the button
    // leaves it, then the report. The keys and a screen reader's press
    // come here.
    void Click();
    // Whether the button is a push button, a check box or an option button.
    CheckOnRelease ClickRule() const { return m_behaviour.onRelease; }

    // Checked, or held down: selects the pressed picture. The check box and
    // the option button change it; a push button never does.
    bool m_bChecked = false;
    // Only the normal and the pressed picture are ever shown.
    bool m_bTwoImage = false;
    // The pointer is over the button: the hover picture is wanted. Cleared
    // by a release over the button, so that the normal picture shows until
    // the pointer moves again.
    bool m_bMouseOver = false;

signals:
    void released(int index);

protected:
    CSkinButton(QWidget* parent, ButtonBehaviour behaviour);

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The picture the button shows now.
    ButtonImage CurrentImage() const;
    // The pointer is over the button; `leftDown`: with the left button held.
    void PointerOver(bool leftDown);
    void SetMouseOver(bool over);

    ButtonBehaviour m_behaviour;
    StateImages m_bmpStates;
    // The left button went down on the button and is still held. The grab
    // that comes with the press brings every move until the release, over
    // the button or not.
    bool m_bHeld = false;
    // ... and the pointer is over the button: the pressed picture.
    bool m_bHeldOver = false;
    QString m_strShortcut;
    // The focus came by the keyboard: the focus mark shows (see FocusMark).
    bool m_bFocusByKeyboard = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinButton.h"

#include "base/FocusMark.h"
#include "controls/SkinText.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CSkinButton::CSkinButton(QWidget* parent, ButtonBehaviour behaviour)
    : CSkinWidget(parent)
    , m_behaviour(behaviour)
{
    // Moves without a button held are what bring the hover picture back
    // after a release over the button.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void CSkinButton::SetStateImages(StateImages images)
{
    m_bmpStates = std::move(images);
    update();
}

void CSkinButton::SetTipText(const std::string& text)
{
    setToolTip(SkinText(text));
}

ButtonImage CSkinButton::CurrentImage() const
{
    return ChooseButtonImage({ .twoImage = m_bTwoImage,
        .checked = m_bChecked,
        .mouseOver = m_bMouseOver,
        .pressed = m_bHeldOver,
        .disabled = !isEnabled() });
}

void CSkinButton::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = m_bmpStates[CurrentImage()];
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(m_bmpStates.offset, picture);
    if (hasFocus() && m_bFocusByKeyboard)
        FocusMark::Paint(painter, rect(), *this);
}

void CSkinButton::PointerOver(bool leftDown)
{
    // A pointer that arrives with the left button already down (a press
    // that began elsewhere, or one that left the button and came back)
    // brings no hover picture.
    if (leftDown && !m_bMouseOver)
        return;
    if (isEnabled() && FollowsPointer(m_behaviour, m_bChecked))
        SetMouseOver(true);
}

void CSkinButton::SetMouseOver(bool over)
{
    if (m_bMouseOver == over)
        return;
    m_bMouseOver = over;
    update();
}

void CSkinButton::enterEvent(QEnterEvent* event)
{
    PointerOver(QGuiApplication::mouseButtons() & Qt::LeftButton);
    CSkinWidget::enterEvent(event);
}

void CSkinButton::leaveEvent(QEvent* event)
{
    SetMouseOver(false);
    CSkinWidget::leaveEvent(event);
}

void CSkinButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool over = rect().contains(event->position().toPoint());
    if (m_bHeld && over != m_bHeldOver) {
        m_bHeldOver = over;
        update();
    }
    if (over)
        PointerOver(event->buttons() & Qt::LeftButton);
    else
        SetMouseOver(false);
}

void CSkinButton::mousePressEvent(QMouseEvent* event)
{
    // Taken here, a press never reaches the window, which would start
    // moving itself.
    if (event->button() != Qt::LeftButton)
        return;
    m_bHeld = m_bHeldOver = true;
    update();
}

void CSkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool over = rect().contains(event->position().toPoint());
    m_bHeld = m_bHeldOver = false;
    update();
    if (over) {
        m_bMouseOver = false;
        Click();
    }
}

void CSkinButton::Click()
{
    if (!isEnabled())
        return;
    m_bChecked = CheckedAfterRelease(m_behaviour.onRelease, m_bChecked);
    update();
    // Last: the report may end the button's life.
    emit released(m_nIndex);
}

void CSkinButton::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && !event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        Click();
        return;
    }
    CSkinWidget::keyPressEvent(event);
}

void CSkinButton::focusInEvent(QFocusEvent* event)
{
    m_bFocusByKeyboard = FocusMark::ShowsAfter(*event, *this, m_bFocusByKeyboard);
    update();
    CSkinWidget::focusInEvent(event);
}

void CSkinButton::focusOutEvent(QFocusEvent* event)
{
    update();
    CSkinWidget::focusOutEvent(event);
}

void CSkinButton::changeEvent(QEvent* event)
{
    // A disabled widget hears nothing of the pointer, not even its leaving.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_bMouseOver = m_bHeld = m_bHeldOver = false;
    CSkinWidget::changeEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/SkinDialog.h"

#include "controls/Label.h"
#include "controls/OptionGroup.h"
#include "controls/SkinAccessible.h"
#include "controls/SkinButton.h"
#include "controls/SkinCheckBox.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"
#include "controls/SkinOptionButton.h"
#include "controls/SkinSlider.h"
#include "skin/QtUserDialogs.h"
#include "skin/description/SkinPath.h"
#include "skin/painting/SkinPainting.h"
#include "skin/painting/X11WindowShape.h"
#include "zip/ZipReader.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

std::string g_strSkinFolder;

namespace {

// A window whose skin has no background gets the system's frame and this
// size, so that the user can still see it and close it.
constexpr QSize kPlainWindowSize(640, 480);

} // namespace

CSkinDialog::CSkinDialog(QWidget* parent)
    : QDialog(parent)
    , m_pDialogs(std::make_unique<CQtUserDialogs>(this))
    , m_zip(std::make_unique<CZipReader>())
{
    setMouseTracking(true);
    FilterKeys(this);
    ConnectSkinMenu();
    SkinAccessible::Install();
}

CSkinDialog::~CSkinDialog()
{
    ReleaseSkin();
}

int CSkinDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

bool CSkinDialog::OnInitDialog()
{
    m_nCurrentSkin = 0;
    return true;
}

CSkinButton* CSkinDialog::FindButton(std::string_view name) const
{
    return m_arrButtons.Find(name);
}
CSkinSlider* CSkinDialog::FindSlider(std::string_view name) const
{
    return m_arrSliders.Find(name);
}
CLabel* CSkinDialog::FindLabel(std::string_view name) const
{
    return m_arrLabels.Find(name);
}

void CSkinDialog::OnSkinButton(std::string)
{
}
void CSkinDialog::OnSkinOption(std::string)
{
}
void CSkinDialog::OnSkinSlider(std::string, int)
{
}
void CSkinDialog::OnSkinMouseMove(std::string, int, int)
{
}

void CSkinDialog::OnEditReturn(int)
{
}

void CSkinDialog::OnListRowChosen(int, int)
{
}

void CSkinDialog::ReportReturn(const QObject* watched)
{
    for (int position = 0; position < m_arrEditBoxes.GetSize(); ++position) {
        if (m_arrEditBoxes.GetAt(position) == watched)
            OnEditReturn(position);
    }
    for (int position = 0; position < m_arrListBoxes.GetSize(); ++position) {
        const CSkinListBox* list = m_arrListBoxes.GetAt(position);
        if (list == watched && list->currentIndex().isValid())
            OnListRowChosen(position, list->currentIndex().row());
    }
}

// A report whose index names no control of its list (possible only in a
// skin numbered with gaps) is dropped.
void CSkinDialog::OnButtonClicked(int index)
{
    if (CSkinButton* button = m_arrButtons.FindByIndex(index))
        OnSkinButton(button->m_strName);
}

void CSkinDialog::OnOptionClicked(int index)
{
    CSkinOptionButton* clicked = m_arrOptionButtons.FindByIndex(index);
    if (!clicked)
        return;
    // The clicked button has already checked itself.
    for (CSkinOptionButton* option : m_arrOptionButtons) {
        if (IsClearedByOptionClick(option->m_strName, option == clicked)) {
            option->m_bChecked = false;
            option->update();
        }
    }
    OnSkinOption(clicked->m_strName);
}

// A check box reports no name: its state is all it has to say.
void CSkinDialog::OnCheckClicked(int)
{
}

void CSkinDialog::OnSliderMoved(int index, int pos)
{
    if (CSkinSlider* slider = m_arrSliders.FindByIndex(index))
        OnSkinSlider(slider->m_strName, pos);
}

std::string CSkinDialog::GetPathFolder(const std::string& path)
{
    return ::GetPathFolder(path);
}

void CSkinDialog::ReleaseSkin()
{
    m_bmpBackground = QImage();
    m_rgnWindow = QRegion();
    m_bmpBackgroundCopy = QPixmap();
    m_arrButtons.RemoveAll();
    m_arrEditBoxes.RemoveAll();
    m_arrListBoxes.RemoveAll();
    m_arrOptionButtons.RemoveAll();
    m_arrCheckBoxes.RemoveAll();
    m_arrLabels.RemoveAll();
    m_pCaption.Reset();
    m_arrSliders.RemoveAll();
    m_arrComboBoxes.RemoveAll();
}

bool CSkinDialog::BuildWindowRegion(QRegion& rgn, const QImage& bmp, COLORREF key)
{
    std::size_t removed = 0;
    rgn = bmp.isNull() ? QRegion() : BuildShapeRegion(bmp, key, &removed);
    ApplyWindowShape(bmp, key, rgn);
    return removed > 0;
}

QRect CSkinDialog::SkinArea() const
{
    return QRect(QPoint(0, 0), m_bmpBackground.isNull() ? kPlainWindowSize : m_bmpBackground.size());
}

void CSkinDialog::ApplyWindowShape(const QImage& bmp, COLORREF key, const QRegion& rgn)
{
    // On X11 the shape goes to the server as a bitmap (see X11WindowShape.h);
    // what it is made of is kept for every new native window.
    const bool x11 = HasX11WindowShapes();
    m_bmpShape = x11 ? bmp : QImage();
    m_crShape = key;

    const Qt::WindowFlags flags = bmp.isNull() ? Qt::WindowFlags(Qt::Window) : Qt::Window | Qt::FramelessWindowHint;
    if (windowFlags() != flags) {
        const bool wasVisible = isVisible();
        m_bChangingFlags = true;
        setWindowFlags(flags);
        m_bChangingFlags = false;
        if (wasVisible)
            show();
    }
    if (bmp.isNull()) {
        clearMask();
        SetX11WindowShape(*this, QImage(), key);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(kPlainWindowSize);
        return;
    }
    // What lies beyond the background is outside the shape anyway, so the
    // window takes the background's size.
    setFixedSize(bmp.size());
    if (x11) {
        SetX11WindowShape(*this, bmp, key);
        return;
    }
    // An empty mask would mean "no mask" to Qt; a background that is all
    // transparent gets a shape that lies wholly outside the window instead.
    setMask(rgn.isEmpty() ? QRegion(-1, -1, 1, 1) : rgn);
}

void CSkinDialog::EnterFullScreen()
{
    if (m_bFullScreen)
        return;
    m_bFullScreen = true;
    m_ptBeforeFullScreen = pos();
    m_wndNotifier.HideNow();
    clearMask();
    SetX11WindowShape(*this, QImage(), m_crShape);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    OnFullScreenChanged();
}

void CSkinDialog::LeaveFullScreen()
{
    if (!m_bFullScreen)
        return;
    m_bFullScreen = false;
    showNormal();
    if (!m_bmpBackground.isNull()) {
        setFixedSize(m_bmpBackground.size());
        if (!m_bmpShape.isNull())
            SetX11WindowShape(*this, m_bmpShape, m_crShape);
        else
            setMask(m_rgnWindow.isEmpty() ? QRegion(-1, -1, 1, 1) : m_rgnWindow);
    } else {
        resize(kPlainWindowSize);
    }
    move(m_ptBeforeFullScreen);
    OnFullScreenChanged();
}

void CSkinDialog::OnFullScreenChanged()
{
}

void CSkinDialog::BuildBackgroundCopy()
{
    m_bmpBackgroundCopy = QPixmap::fromImage(m_bmpBackground);
}

void CSkinDialog::ConnectReports(CSkinButton& button)
{
    connect(&button, &CSkinButton::released, this, &CSkinDialog::OnButtonClicked);
}

void CSkinDialog::ConnectReports(CSkinCheckBox& checkBox)
{
    connect(&checkBox, &CSkinCheckBox::released, this, &CSkinDialog::OnCheckClicked);
}

void CSkinDialog::ConnectReports(CSkinOptionButton& option)
{
    connect(&option, &CSkinOptionButton::released, this, &CSkinDialog::OnOptionClicked);
}

void CSkinDialog::ConnectReports(CSkinSlider& slider)
{
    connect(&slider, &CSkinSlider::moved, this, &CSkinDialog::OnSliderMoved);
}

void CSkinDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBitmap(painter, m_bmpBackgroundCopy, rect());
    DrawTransparentBitmap(painter, m_pixIcon, m_rcIcon);
    for (const CSkinEdit* edit : m_arrEditBoxes)
        edit->DrawFrame(painter);
}

void CSkinDialog::mousePressEvent(QMouseEvent* event)
{
    // Only presses on the bare background (and on labels, which let the
    // mouse through) arrive here; the other controls keep theirs.
    if (event->button() == Qt::LeftButton)
        m_drag.Press(event->globalPosition().toPoint());
    QDialog::mousePressEvent(event);
}

void CSkinDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // An open list closes once the pointer moves over the dialog outside
    // its combo box.
    for (CSkinComboFrame* combo : m_arrComboBoxes) {
        if (combo->IsListShown() && !combo->m_rcWhole.contains(pos))
            combo->ToggleList();
    }
    m_drag.Move(*this, event->globalPosition().toPoint());
    QDialog::mouseMoveEvent(event);
    OnSkinMouseMove("", pos.x(), pos.y());
}

void CSkinDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.Release();
    QDialog::mouseReleaseEvent(event);
}

void CSkinDialog::setVisible(bool visible)
{
    // Qt hides a window to give it new flags; the dialog's own hiding would
    // end its modal run, so only the window is hidden then.
    if (!visible && m_bChangingFlags) {
        QWidget::setVisible(false);
        return;
    }
    QDialog::setVisible(visible);
}

bool CSkinDialog::event(QEvent* event)
{
    if (NeedsX11WindowShapeAgain(*event) && !m_bmpShape.isNull() && !m_bFullScreen)
        SetX11WindowShape(*this, m_bmpShape, m_crShape);
    return QDialog::event(event);
}

void CSkinDialog::ChooseNeighbourOption(const CSkinOptionButton& from, int step)
{
    const int count = m_arrOptionButtons.GetSize();
    int at = 0;
    while (at < count && m_arrOptionButtons.GetAt(at) != &from)
        ++at;
    for (int moved = 1; moved < count; ++moved) {
        CSkinOptionButton* next = m_arrOptionButtons.GetAt(((at + step * moved) % count + count) % count);
        if (next && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->Click();
            return;
        }
    }
}

void CSkinDialog::FilterKeys(QObject* object)
{
    object->installEventFilter(this);
    for (QObject* child : object->children())
        FilterKeys(child);
}

bool CSkinDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is on the dialog and every object below it; a new child
    // gets it as it arrives, and passes it on to its own children.
    if (event->type() == QEvent::ChildAdded)
        FilterKeys(static_cast<QChildEvent*>(event)->child());
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool plain = (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Return clicks a button that has the focus; the click may end the
        // dialog, as the button's command decides.
        auto* button = dynamic_cast<CSkinButton*>(widget);
        if (button && plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (!keyEvent->isAutoRepeat())
                button->Click();
            return true;
        }
        // The arrows choose among the option buttons, as in any group of
        // them.
        const auto* option = dynamic_cast<const CSkinOptionButton*>(widget);
        if (option && plain
            && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
            ChooseNeighbourOption(*option, key == Qt::Key_Down || key == Qt::Key_Right ? 1 : -1);
            return true;
        }
        if ((key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) && widget
            && widget->window() == this) {
            if (key == Qt::Key_Escape && m_bFullScreen)
                LeaveFullScreen();
            if (key != Qt::Key_Escape && (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                ReportReturn(watched);
            return true;
        }
        // Shift+F10 is the menu key's stand-in; Qt leaves it to us.
        if (key == Qt::Key_F10 && keyEvent->modifiers() == Qt::ShiftModifier && widget && widget->window() == this) {
            ShowChangeSkinMenu(mapToGlobal(rect().center()));
            return true;
        }
    }
    // The menu key comes as a context menu request for whatever has the
    // focus, most of the time an edit box; from the keyboard, it is the
    // Change Skin menu all the same. A right click in an edit box keeps the
    // box's own menu.
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            ShowChangeSkinMenu(mapToGlobal(rect().center()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

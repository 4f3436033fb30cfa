// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/TaskNotifierDlg.h"

#include "base/QtPixelGeometry.h"
#include "controls/SkinButton.h"
#include "notifier/DialogUnits.h"
#include "notifier/PanelMessage.h"
#include "skin/painting/SkinPainting.h"
#include "skin/painting/X11WindowShape.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>
#include <algorithm>
#include <limits>

namespace {

// The name of the popup's close button.
constexpr std::string_view kExitButton = "TASKBUTTON_EXIT";

} // namespace

CTaskNotifierDlg::CTaskNotifierDlg()
{
    // Tests and window lists know the popup by its name.
    setObjectName("TaskNotifier");
}

// Where the buttons' class is complete.
CTaskNotifierDlg::~CTaskNotifierDlg() = default;

namespace {

// A screen reader reads the popup as a notification: its page (the HTML
// panel, which reads out on its own) and its close button are its children.
QAccessibleInterface* NotifierAccessible(const QString&, QObject* object)
{
    if (auto* popup = qobject_cast<CTaskNotifierDlg*>(object))
        return new QAccessibleWidget(popup, QAccessible::Notification, QCoreApplication::applicationName());
    return nullptr;
}

} // namespace

bool CTaskNotifierDlg::Create(QWidget* parent)
{
    static const bool readable = [] {
        QAccessible::installFactory(&NotifierAccessible);
        return true;
    }();
    (void)readable;
    if (m_bCreated)
        return false;
    // Shown without being activated, it leaves the keyboard with the
    // window the user types into.
    setParent(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    m_pPanelPlace = new QWidget(this);
    m_pPanelPlace->setObjectName("PanelPlace");
    m_pPanelPlace->setGeometry(PanelRect());
    m_pPanelPlace->show();
    m_bCreated = true;
    return true;
}

QRect CTaskNotifierDlg::PanelRect()
{
    return QtPixelGeometry::ToQRect(MapDialogRect(kPanelPlaceholder, kNotifierBaseUnits));
}

bool CTaskNotifierDlg::LoadSkinBitmap(const std::string& path, int red, int green, int blue)
{
    QImage bmp;
    if (!LoadBitmapFile(path, bmp))
        return false;
    m_bmpSkin = std::move(bmp);
    m_slide.SetBitmapSize(QtPixelGeometry::ToPixelSize(m_bmpSkin.size()));
    if (red != -1 && green != -1 && blue != -1) {
        // Only whole groups of four columns make the shape; the last
        // columns of a picture of another width are never shown.
        const int width = m_bmpSkin.width() / 4 * 4;
        m_crShape = MakeColorRef(
            static_cast<std::uint32_t>(red), static_cast<std::uint32_t>(green), static_cast<std::uint32_t>(blue));
        if (width > 0) {
            m_bmpShape = m_bmpSkin.copy(0, 0, width, m_bmpSkin.height());
        } else {
            // Nothing at all makes the shape: one pixel of the key colour,
            // all cut out.
            m_bmpShape = QImage(1, 1, QImage::Format_RGB32);
            m_bmpShape.fill(ToQColor(m_crShape));
        }
        ApplyShape();
    }
    update();
    return true;
}

void CTaskNotifierDlg::ApplyShape()
{
    if (HasX11WindowShapes()) {
        // A native window made later gets it as it comes (see event()).
        SetX11WindowShape(*this, m_bmpShape, m_crShape);
        return;
    }
    const QRegion region = BuildShapeRegion(m_bmpShape, m_crShape);
    // An empty mask would mean no mask at all to Qt.
    setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}

void CTaskNotifierDlg::SlideIn(std::uint32_t showTime, std::uint32_t stayTime, std::uint32_t hideTime)
{
    m_slide.SlideIn(showTime, stayTime, hideTime, CurrentDesktop());
}

void CTaskNotifierDlg::HideNow()
{
    m_slide.HideNow();
}

void CTaskNotifierDlg::DeleteCloseButton()
{
    m_arrButtons.RemoveAll();
    m_pCloseButton = nullptr;
}

void CTaskNotifierDlg::OnTaskButton(const std::string& name)
{
    if (name == kExitButton)
        m_slide.SlideOut();
}

CSkinButton& CTaskNotifierDlg::NewButton()
{
    CSkinButton* button = m_arrButtons.Emplace(this);
    // The popup never takes the keyboard (see Create); a reader still
    // finds its buttons and presses them.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &CSkinButton::released, this, [this, button] { OnTaskButton(button->m_strName); });
    m_pCloseButton = button;
    return *button;
}

Desktop CTaskNotifierDlg::CurrentDesktop() const
{
    // The desktop of the main window, which the popup belongs to.
    const QWidget* owner = parentWidget() ? parentWidget() : this;
    const QScreen* screen = owner->screen();
    if (!screen)
        return {};
    return { QtPixelGeometry::ToPixelRect(screen->geometry()),
        QtPixelGeometry::ToPixelRect(screen->availableGeometry()) };
}

QBasicTimer& CTaskNotifierDlg::Timer(int id)
{
    return m_timers[static_cast<std::size_t>(id - kSlideInTimer)];
}

void CTaskNotifierDlg::StartTimer(int id, std::uint32_t period)
{
    // Short periods need the precise timer: a coarse one may be late by a
    // good part of a step.
    const auto msec = static_cast<int>(std::min<std::uint32_t>(period, std::numeric_limits<int>::max()));
    Timer(id).start(msec, Qt::PreciseTimer, this);
}

void CTaskNotifierDlg::StopTimer(int id)
{
    Timer(id).stop();
}

void CTaskNotifierDlg::Move(PixelPoint topLeft, PixelSize size)
{
    setGeometry(topLeft.x, topLeft.y, size.width, size.height);
}

void CTaskNotifierDlg::Show()
{
    if (!isVisible())
        show();
}

void CTaskNotifierDlg::Hide()
{
    hide();
}

void CTaskNotifierDlg::Redraw()
{
    repaint();
}

void CTaskNotifierDlg::timerEvent(QTimerEvent* event)
{
    for (int id = kSlideInTimer; id <= kSlideOutTimer; ++id) {
        if (event->timerId() == Timer(id).timerId()) {
            m_slide.OnTimer(id);
            return;
        }
    }
    QWidget::timerEvent(event);
}

void CTaskNotifierDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_bmpSkin);
}

bool CTaskNotifierDlg::event(QEvent* event)
{
    // A click into the panel sends the popup out from wherever it is; the
    // panel's other messages ask for nothing here.
    if (const int message = CPanelMessage::MessageOf(*event)) {
        if (message == WM_PANEL_ACTIVATED)
            m_slide.SlideOut();
        return true;
    }
    if (NeedsX11WindowShapeAgain(*event) && !m_bmpShape.isNull() && HasX11WindowShapes())
        SetX11WindowShape(*this, m_bmpShape, m_crShape);
    return QWidget::event(event);
}

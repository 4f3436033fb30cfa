// SPDX-License-Identifier: GPL-3.0-or-later
// The notifier popup on a real X server: its shape, where it comes in, its
// close button, its part in every skin load, and the keyboard it leaves to
// the main window.

#include "controls/SkinButton.h"
#include "tests/skin/ButtonStrip.h"
#include "tests/skin/ScreenPixels.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

// The popup's picture: 102 pixels wide, of which the shape keeps 100; a
// block of the key colour inside.
constexpr QSize kPicture(102, 60);
const QColor kBody(0, 120, 200);
const QColor kBeneath(230, 200, 0);
constexpr QRect kKeyBlock(20, 20, 10, 10);
constexpr QRect kCloseButton(70, 5, 20, 20);

QImage NotifierPicture()
{
    QImage picture(kPicture, QImage::Format_RGB32);
    picture.fill(kBody);
    QPainter(&picture).fillRect(kKeyBlock, QColor(255, 0, 255));
    return picture;
}

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6
        && std::abs(a.blue() - b.blue()) <= 6;
}

bool WithWindowManager()
{
    return qEnvironmentVariable("SKINVIEW_TEST_DISPLAY") == "X11_WM";
}

class TaskNotifier : public testing::Test {
protected:
    void SetUp() override
    {
        m_skin.WriteBitmap("Back.bmp", SolidImage(120, 90, Qt::darkGray));
        m_skin.WriteBitmap("dlgTaskNotifier.bmp", NotifierPicture());
        m_skin.WriteBitmap("exit.bmp", ButtonStrip(kCloseButton.width(), kCloseButton.height()));
        WriteDescription(1);
    }

    // A description whose TASKBARBUTTON section has `buttons` entries, the
    // last at kCloseButton.
    void WriteDescription(int buttons)
    {
        std::string ini = "[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[TASKBARBUTTON]\n";
        for (int i = 1; i <= buttons; ++i) {
            const int left = kCloseButton.left() - (buttons - i) * 25;
            ini += std::to_string(i) + "=TASKBUTTON_" + (i == buttons ? "EXIT" : "OTHER") + ",exit.bmp,"
                + std::to_string(left) + ",5," + std::to_string(left + 20) + ",25,Close,FALSE\n";
        }
        m_skin.WriteIni(ini);
    }

    CTaskNotifierDlg& Popup() { return m_dialog.m_wndNotifier; }
    int State() { return Popup().Slide().m_nState; }
    bool WaitFor(int state)
    {
        return QTest::qWaitFor([&] { return State() == state; }, 10000);
    }

    // Loads the skin and lets the popup come in again quickly to stay until
    // the test sends it out.
    void LoadAndStay()
    {
        m_dialog.LoadFrom(m_skin.IniPath());
        Popup().HideNow();
        Popup().SlideIn(60, 600000, 60);
        ASSERT_TRUE(WaitFor(kShown));
        SettleX11();
    }

    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Where the popup stands once in, beside the bottom right corner of the
    // work area.
    QPoint ShownAtBottom() const
    {
        return Available().bottomRight() + QPoint(1, 1) - QPoint(kPicture.width(), kPicture.height());
    }

    SkinFixture m_skin;
    TestDialog m_dialog;
    XTestInput m_input;
};

TEST_F(TaskNotifier, ComesInFromTheBottomEdgeShapedByItsPicture)
{
    const QPoint shown = ShownAtBottom();
    Backdrop backdrop(QRect(shown - QPoint(20, 20), kPicture + QSize(40, 40)), kBeneath);
    m_dialog.LoadFrom(m_skin.IniPath());
    // The window shows at its first step, not before.
    EXPECT_EQ(State(), kHidden);
    EXPECT_FALSE(Popup().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return State() == kAppearing; }, 10000));
    EXPECT_EQ(Popup().Slide().m_nEdge, kEdgeBottom);
    EXPECT_GT(Popup().y(), shown.y());
    EXPECT_LT(Popup().y(), Available().bottom() + 1);

    Popup().HideNow();
    Popup().SlideIn(60, 600000, 60);
    ASSERT_TRUE(WaitFor(kShown));
    EXPECT_EQ(Popup().geometry(), QRect(shown, kPicture));
    // The panel's place: the template's placeholder at 61,48 sized 58 x 38
    // dialog units, in pixels of its 8-point font.
    EXPECT_EQ(Popup().PanelPlace().geometry(), QRect(QPoint(92, 78), QPoint(178, 139)));
    EXPECT_EQ(Popup().PanelPlace().parentWidget(), &Popup());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Near(ScreenPixel(shown + QPoint(5, 40)), kBody); }, 10000));
    // The key colour is a hole, and so are the columns beyond the last
    // whole group of four.
    EXPECT_TRUE(Near(ScreenPixel(shown + kKeyBlock.center()), kBeneath));
    EXPECT_TRUE(Near(ScreenPixel(shown + QPoint(99, 40)), kBody));
    EXPECT_TRUE(Near(ScreenPixel(shown + QPoint(100, 40)), kBeneath));
    EXPECT_TRUE(Near(ScreenPixel(shown + QPoint(101, 40)), kBeneath));
}

TEST_F(TaskNotifier, AMissingPictureOrNoKeyColourKeepsWhatWasThere)
{
    const QPoint shown = ShownAtBottom();
    Backdrop backdrop(QRect(shown - QPoint(20, 20), kPicture + QSize(40, 40)), kBeneath);
    LoadAndStay();
    EXPECT_FALSE(Popup().LoadSkinBitmap(m_skin.Folder() + "/missing.bmp", 255, 0, 255));
    EXPECT_EQ(Popup().Slide().m_cxBitmap, kPicture.width());

    // A picture without the hole, loaded without a key colour: the shape
    // of the last one stays.
    m_skin.WriteBitmap("plain.bmp", SolidImage(kPicture.width(), kPicture.height(), Qt::white));
    ASSERT_TRUE(Popup().LoadSkinBitmap(m_skin.Folder() + "/plain.bmp", -1, 0, 255));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Near(ScreenPixel(shown + QPoint(5, 40)), Qt::white); }, 10000));
    EXPECT_TRUE(Near(ScreenPixel(shown + kKeyBlock.center()), kBeneath));
}

TEST_F(TaskNotifier, SlidesOutOnItsCloseButton)
{
    ASSERT_TRUE(m_input.IsAvailable());
    LoadAndStay();
    ASSERT_NE(Popup().m_pCloseButton, nullptr);
    EXPECT_EQ(Popup().m_pCloseButton->parentWidget(), &Popup());
    m_input.MoveTo(Popup().mapToGlobal(kCloseButton.center()));
    m_input.Press();
    m_input.Release();
    // The stay has long to run: only the button sends it out.
    ASSERT_TRUE(WaitFor(kHidden));
    EXPECT_FALSE(Popup().isVisible());
    EXPECT_EQ(Popup().Slide().m_ptCurrent, Popup().Slide().m_ptStart);
}

TEST_F(TaskNotifier, EachLoadSlidesItInAgainWithOnlyItsOwnButtons)
{
    WriteDescription(2);
    LoadAndStay();
    EXPECT_EQ(Popup().findChildren<CSkinButton*>().size(), 2);
    ASSERT_NE(Popup().m_pCloseButton, nullptr);
    EXPECT_EQ(Popup().m_pCloseButton->m_strName, "TASKBUTTON_EXIT");
    const QPointer<CSkinButton> earlier = Popup().m_pCloseButton;

    m_dialog.LoadFrom(m_skin.IniPath());
    EXPECT_FALSE(Popup().isVisible());
    EXPECT_EQ(State(), kHidden);
    EXPECT_TRUE(earlier.isNull());
    EXPECT_EQ(Popup().findChildren<CSkinButton*>().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Popup().isVisible() && State() != kHidden; }, 10000));
}

TEST_F(TaskNotifier, LeavesTheKeyboardWithTheMainWindow)
{
    ASSERT_TRUE(m_input.IsAvailable());
    auto* edit = new QLineEdit(&m_dialog);
    edit->setGeometry(10, 10, 100, 24);
    // The first load makes the window a skinned one; the user types into it
    // while the next load brings the popup.
    m_dialog.LoadFrom(m_skin.IniPath());
    ShowAt(m_dialog, QPoint(100, 100));
    m_dialog.activateWindow();
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));

    LoadAndStay();
    QTest::qWait(200); // a window manager would hand the focus over by now
    EXPECT_EQ(QApplication::activeWindow(), &m_dialog);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    m_input.Key(XK_a);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == "a"; }, 5000)) << edit->text().toStdString();
}

// A dock window that reserves a strip along the right edge of the screen,
// as a taskbar there does; the window manager takes it off the work area.
class RightTaskbar {
public:
    explicit RightTaskbar(int width)
        : m_display(XOpenDisplay(nullptr))
    {
        const int screenWidth = DisplayWidth(m_display, DefaultScreen(m_display));
        const int screenHeight = DisplayHeight(m_display, DefaultScreen(m_display));
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), screenWidth - width, 0,
            static_cast<unsigned>(width), static_cast<unsigned>(screenHeight), 0, 0, 0x404040);
        const Atom dock = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
        // left, right, top, bottom, then the start and end of each strut.
        const long strut[12] = { 0, width, 0, 0, 0, 0, 0, screenHeight - 1, 0, 0, 0, 0 };
        XChangeProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
        XChangeProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
    }
    ~RightTaskbar()
    {
        XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }
    RightTaskbar(const RightTaskbar&) = delete;
    RightTaskbar& operator=(const RightTaskbar&) = delete;

private:
    Display* m_display;
    Window m_window;
};

TEST_F(TaskNotifier, ComesOutOfTheWorkAreaEdgeBesideATaskbarOnTheRight)
{
    if (!WithWindowManager())
        GTEST_SKIP() << "only a window manager makes a work area of the struts";
    RightTaskbar taskbar(60);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Available().width() == screen.width() - 60; }, 10000))
        << "the work area never lost the taskbar";

    LoadAndStay();
    EXPECT_EQ(Popup().Slide().m_nEdge, kEdgeRight);
    EXPECT_EQ(Popup().Slide().m_ptStart, (PixelPoint { screen.width() - 60, screen.height() - kPicture.height() }));
    const QPoint shown(screen.width() - 60 - kPicture.width(), screen.height() - kPicture.height());
    EXPECT_EQ(Popup().geometry(), QRect(shown, kPicture));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Near(ScreenPixel(shown + QPoint(5, 40)), kBody); }, 10000));
}

} // namespace

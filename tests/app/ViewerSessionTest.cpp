// SPDX-License-Identifier: GPL-3.0-or-later
// The real skinview process on a real X server, used as a user uses it:
// an image opened through the file dialog, paged with the skin's buttons,
// the window closed with its close button. What the viewer shows is read
// from the screen.

#include "skins/SkinLayout.h"
#include "tests/support/ControlRect.h"
#include "tests/support/SkinviewProcess.h"
#include "tests/support/X11Windows.h"
#include "tests/support/XTestInput.h"
#include "tests/viewer/support/TestImages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <X11/keysym.h>
#include <functional>

namespace {

QColor ScreenColour(QPoint point)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
        && std::abs(a.blue() - b.blue()) <= 8;
}

class ViewerSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_input.IsAvailable());
        TestImages::WritePdf(m_folder.filePath("three.pdf"), 3);
        // Started in the image's folder, where its file dialog opens.
        m_viewer.Process().setArguments(m_arguments);
        m_viewer.Process().setWorkingDirectory(m_folder.path());
        ASSERT_TRUE(m_viewer.Start()) << "skinview showed no window";
        ASSERT_TRUE(QTest::qWaitFor([this] { return Windows() == 1; }, 20000))
            << "skinview showed more than its window";
    }

    std::size_t Windows() const { return m_viewer.ShownWindows().size(); }
    void Click(const char* button)
    {
        m_input.MoveTo(m_viewer.WindowOrigin() + ControlRect(LayoutOf(kDefaultArrangement), button).center());
        m_input.Press();
        m_input.Release();
    }
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            m_input.Key(static_cast<unsigned char>(*c)); // Latin-1 keysyms are the characters' codes
    }
    // Waits until the middle of the viewer shows `colour`.
    bool Shows(const QColor& colour)
    {
        const QPoint middle = m_viewer.WindowOrigin() + LayoutOf(kDefaultArrangement).viewer.center();
        return QTest::qWaitFor([&] { return Near(ScreenColour(middle), colour); }, 10000);
    }

    QTemporaryDir m_folder;
    QStringList m_arguments;
    SkinviewProcess m_viewer;
    XTestInput m_input;
};

TEST_F(ViewerSession, OpensAnImageThroughTheFileDialogAndPagesWithTheButtons)
{
    Click("BUTTON_BROWSE1");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Windows() == 2; }, 10000)) << "no file dialog";
    // The dialog takes the keyboard once the window manager gives it focus,
    // later on a busy machine.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            for (const unsigned long window : m_viewer.ShownWindows()) {
                if (window != m_viewer.Window() && HoldsInputFocus(m_viewer.Display(), window))
                    return true;
            }
            return false;
        },
        10000))
        << "the file dialog never took the keyboard";
    Type("three.pdf");
    // The first Return may only take the completion that the name box offers.
    bool taken = false;
    for (int i = 0; i < 3 && !taken; ++i) {
        m_input.Key(XK_Return);
        taken = QTest::qWaitFor([this] { return Windows() == 1; }, 2000);
    }
    ASSERT_TRUE(taken) << "the file dialog did not take the file";

    EXPECT_TRUE(Shows(TestImages::PdfPageColour(0))) << "page 1 after opening";
    Click("BUTTON_NEXT");
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(1))) << "page 2 after next";
    Click("BUTTON_END");
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(2))) << "page 3 after last";
    Click("BUTTON_PREVIOUS");
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(1))) << "page 2 after previous";
    Click("BUTTON_START");
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(0))) << "page 1 after first";

    Click("BUTTON_CLOSE");
    EXPECT_TRUE(m_viewer.WaitForEnd());
    EXPECT_EQ(m_viewer.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_viewer.Process().exitCode(), 0);
}

// Started as a file manager starts it, on a file; paged with the keys.
class KeyboardSession : public ViewerSession {
protected:
    KeyboardSession() { m_arguments = { "three.pdf" }; }
};

TEST_F(KeyboardSession, OpensTheFileItIsStartedOnAndPagesWithTheKeys)
{
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(0))) << "page 1 of the file named at start";
    const std::pair<unsigned long, int> steps[] = { { XK_Next, 1 }, { XK_End, 2 }, { XK_Prior, 1 }, { XK_Home, 0 } };
    for (const auto& [keysym, page] : steps) {
        m_input.Key(keysym);
        EXPECT_TRUE(Shows(TestImages::PdfPageColour(page))) << "page " << page + 1 << " after key " << keysym;
    }
    // Past the end the key says so as the button does, in a message box.
    m_input.Key(XK_End);
    m_input.Key(XK_Next);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Windows() == 2; }, 10000)) << "no message at the last page";
    m_input.Key(XK_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Windows() == 1; }, 10000)) << "the message stayed";
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(2)));
}

} // namespace

namespace {

// A tap on a touchpad presses and releases at once. The window stays where
// it is, and does not follow the pointer afterwards, as it would if the
// window manager had begun a move on the press that it saw end no more.
TEST_F(ViewerSession, ATapOnTheSkinLeavesTheWindowWhereItIs)
{
    const SkinLayout& layout = LayoutOf(kDefaultArrangement);
    const QPoint origin = m_viewer.WindowOrigin();
    const QPoint title
        = origin + QPoint(layout.outline.body.center().x(), (layout.outline.body.top() + layout.titleBottom) / 2);
    for (int tap = 0; tap < 5; ++tap) {
        m_input.MoveTo(title);
        m_input.Click();
        for (int i = 1; i <= 8; ++i)
            m_input.MoveTo(title + QPoint(70, 40) * i / 8);
        QTest::qWait(300);
        EXPECT_EQ(m_viewer.WindowOrigin(), origin) << "tap " << tap;
    }
    // A press that goes past the drag distance moves it, the window manager
    // following the pointer from where it began the move: at the first of
    // Drag's eighths of the way past that distance, or a later one when
    // the program took in several motions at once.
    const QPoint way(70, 40);
    int step = 1;
    while ((way * step / 8).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        ++step;
    m_input.Drag(title, title + way);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int began = step; began < 8; ++began) {
                if (m_viewer.WindowOrigin() == origin + way - way * began / 8)
                    return true;
            }
            return false;
        },
        10000))
        << "the window moved to " << m_viewer.WindowOrigin().x() - origin.x() << ","
        << m_viewer.WindowOrigin().y() - origin.y();
}

} // namespace

namespace {

const QColor kMark(220, 20, 20);

// The bounds of the pixels of `area` on the screen that `wanted` takes.
QRect PixelsOnScreen(const QRect& area, const std::function<bool(const QColor&)>& wanted)
{
    const QImage shown
        = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    QRect found;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (wanted(shown.pixelColor(x, y)))
                found |= QRect(x, y, 1, 1);
    return found.translated(area.topLeft());
}

// A white picture with a red square far off its centre, so that a zoom
// about the view's centre would carry the square away from the pointer.
class MarkedPictureSession : public ViewerSession {
protected:
    MarkedPictureSession()
    {
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 80; y < 120; ++y)
            for (int x = 440; x < 480; ++x)
                picture.setPixelColor(x, y, kMark);
        EXPECT_TRUE(picture.save(m_folder.filePath("marked.png")));
        m_arguments = { "marked.png" };
    }

    QRect Viewer() const { return LayoutOf(kDefaultArrangement).viewer.translated(m_viewer.WindowOrigin()); }
    // The red pixels inside the viewer, on the screen.
    QRect MarkOnScreen() const
    {
        return PixelsOnScreen(Viewer(), [](const QColor& colour) { return Near(colour, kMark); });
    }
};

TEST_F(MarkedPictureSession, ControlAndTheWheelZoomAtThePointerAndTheTitleNamesTheFileAndZoom)
{
    // Once the picture shows and the notifier popup, which may pass over the
    // window as it slides in, is gone: the mark stays as it is.
    QRect before;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect seen = MarkOnScreen();
            QTest::qWait(300);
            before = MarkOnScreen();
            return !before.isEmpty() && before == seen && before.width() == before.height();
        },
        10000))
        << "the picture never showed whole";
    const std::string fitted = WindowName(m_viewer.Display(), m_viewer.Window());
    EXPECT_EQ(fitted.rfind("marked.png \xE2\x80\x94 ", 0), 0u) << fitted;

    const QPoint pointer = before.center();
    m_input.MoveTo(pointer);
    m_input.Wheel(1, { XK_Control_L });
    ASSERT_TRUE(QTest::qWaitFor([&] { return MarkOnScreen().width() > before.width(); }, 10000))
        << "the zoom did not grow the mark";
    const QRect after = MarkOnScreen();
    EXPECT_TRUE(after.contains(pointer));
    // The page point under the pointer stays within a pixel or two.
    EXPECT_LE((after.center() - pointer).manhattanLength(), 3)
        << "mark centred at " << after.center().x() << "," << after.center().y();
    EXPECT_TRUE(QTest::qWaitFor([&] { return WindowName(m_viewer.Display(), m_viewer.Window()) != fitted; }, 5000))
        << "the title kept the fitted zoom";
}

// Without the mouse: Tab walks the controls until the focus mark shows on
// the 50% button, and Space presses it.
TEST_F(MarkedPictureSession, TabBringsTheFocusMarkToAZoomButtonAndSpacePressesIt)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !MarkOnScreen().isEmpty(); }, 10000));
    QTest::qWait(1500); // the notifier popup has come and gone
    const QRect button
        = ControlRect(LayoutOf(kDefaultArrangement), "BUTTON_ZOOM50").translated(m_viewer.WindowOrigin());
    // Its top edge, where the mark runs.
    const auto edge = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(0, button.x(), button.y(), button.width(), 1).toImage();
    };
    const QImage unmarked = edge();
    bool marked = false;
    for (int tab = 0; tab < 60 && !marked; ++tab) {
        m_input.Key(XK_Tab);
        marked = QTest::qWaitFor([&] { return edge() != unmarked; }, 150);
    }
    ASSERT_TRUE(marked) << "Tab never brought the focus mark to the button";
    const auto atHalf = [&] {
        return WindowName(m_viewer.Display(), m_viewer.Window()).find("\xE2\x80\x94 50% \xE2\x80\x94")
            != std::string::npos;
    };
    EXPECT_FALSE(atHalf());
    m_input.Key(XK_space);
    EXPECT_TRUE(QTest::qWaitFor(atHalf, 5000)) << WindowName(m_viewer.Display(), m_viewer.Window());
    EXPECT_NE(edge(), unmarked) << "the mark stays while the button has the focus";
}

} // namespace

namespace {

// A picture transparent but for its black outline: on the screen its inside
// shows squares of two greys, not the view's dark background.
class TransparentPictureSession : public ViewerSession {
protected:
    TransparentPictureSession()
    {
        QImage logo(200, 160, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        for (int x = 0; x < logo.width(); ++x)
            logo.setPixelColor(x, 0, Qt::black);
        EXPECT_TRUE(logo.save(m_folder.filePath("logo.png")));
        m_arguments = { "logo.png" };
    }
};

TEST_F(TransparentPictureSession, TransparentPartsShowACheckerboard)
{
    const QRect viewer = LayoutOf(kDefaultArrangement).viewer.translated(m_viewer.WindowOrigin());
    // The picture is smaller than the view: at 100 %, centred.
    const QPoint corner = viewer.topLeft() + QPoint((viewer.width() - 200) / 2, (viewer.height() - 160) / 2);
    // The notifier popup may pass over the window for a moment as it slides
    // in; the squares are what shows once it is gone.
    const auto squares = [&] {
        const QColor first = ScreenColour(corner + QPoint(4, 4));
        const QColor second = ScreenColour(corner + QPoint(12, 4));
        return Near(ScreenColour(corner), Qt::black) && !Near(first, second)
            && Near(ScreenColour(corner + QPoint(12, 12)), first) && first.red() == first.blue()
            && second.red() == second.blue() && std::min(first.red(), second.red()) > 0x80;
    };
    EXPECT_TRUE(QTest::qWaitFor(squares, 10000))
        << "at the corner " << ScreenColour(corner).name().toStdString() << ", inside "
        << ScreenColour(corner + QPoint(4, 4)).name().toStdString() << " and "
        << ScreenColour(corner + QPoint(12, 4)).name().toStdString();
}

} // namespace

namespace {

// Started on a folder: its first image shows, and the arrow keys step to
// the next and back, the title following.
class FolderSession : public ViewerSession {
protected:
    FolderSession()
    {
        EXPECT_TRUE(QDir(m_folder.path()).mkdir("pictures"));
        QImage red(300, 200, QImage::Format_RGB32);
        red.fill(kMark);
        EXPECT_TRUE(red.save(m_folder.filePath("pictures/a.png")));
        TestImages::WritePdf(m_folder.filePath("pictures/b.pdf"), 3);
        m_arguments = { "pictures" };
    }
    std::string Title() const { return WindowName(m_viewer.Display(), m_viewer.Window()); }
};

TEST_F(FolderSession, TheFolderOpensOnItsFirstImageAndTheArrowKeysStepThroughIt)
{
    EXPECT_TRUE(Shows(kMark)) << "the folder's first image";
    EXPECT_EQ(Title().rfind("a.png \xE2\x80\x94 ", 0), 0u) << Title();
    m_input.Key(XK_Right);
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(0))) << "page 1 of the next file";
    EXPECT_TRUE(QTest::qWaitFor([this] { return Title().rfind("b.pdf (page 1 of 3)", 0) == 0; }, 5000)) << Title();
    m_input.Key(XK_Next);
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(1))) << "Page Down pages inside the file";
    m_input.Key(XK_Right);
    EXPECT_TRUE(Shows(kMark)) << "wrapped to the first image";
    m_input.Key(XK_Left);
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(0))) << "back to the last, on its page 1";
}

} // namespace

namespace {

// F11 (or a double-click on the image) shows the image alone on the whole
// screen, on black; Escape (or F11, or a double-click) brings back the
// shaped window where it stood, looking as before.
class FullScreenSession : public MarkedPictureSession {
protected:
    QImage WindowPixels() const
    {
        const QRect window(m_origin, LayoutOf(kDefaultArrangement).outline.body.size());
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, window.x(), window.y(), window.width(), window.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    bool FillsTheScreen() const
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return Near(ScreenColour(screen.topLeft()), Qt::black) && Near(ScreenColour(screen.bottomRight()), Qt::black)
            && Near(ScreenColour(screen.center()), Qt::white);
    }
    QPoint m_origin;
};

TEST_F(FullScreenSession, F11AndADoubleClickShowTheImageAloneAndEscapeBringsTheWindowBack)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return !MarkOnScreen().isEmpty(); }, 10000));
    QTest::qWait(1500); // the notifier popup has come and gone
    m_origin = m_viewer.WindowOrigin();
    const QImage before = WindowPixels();

    m_input.Key(XK_F11);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FillsTheScreen(); }, 10000)) << "F11 showed no full screen";
    m_input.Key(XK_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_viewer.WindowOrigin() == m_origin && WindowPixels() == before; }, 10000))
        << "the window came back elsewhere or looking otherwise";

    m_input.MoveTo(m_origin + LayoutOf(kDefaultArrangement).viewer.center());
    m_input.Click();
    m_input.Click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return FillsTheScreen(); }, 10000)) << "a double-click showed no full screen";
    m_input.Key(XK_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_viewer.WindowOrigin() == m_origin && WindowPixels() == before; }, 10000))
        << "F11 did not bring the window back";
}

} // namespace

namespace {

// The white page's extent inside the viewer, on the screen.
QRect PageOnScreen(const QRect& viewer)
{
    return PixelsOnScreen(viewer, [](const QColor& colour) { return Near(colour, Qt::white) || Near(colour, kMark); });
}

TEST_F(MarkedPictureSession, ControlRTurnsTheLandscapePictureIntoAPortraitOne)
{
    const QRect viewer = Viewer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !MarkOnScreen().isEmpty(); }, 10000));
    const QRect landscape = PageOnScreen(viewer);
    ASSERT_GT(landscape.width(), landscape.height());
    m_input.MoveTo(viewer.center());
    m_input.Key(XK_r, { XK_Control_L });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect page = PageOnScreen(viewer);
            return page.height() > page.width() && !MarkOnScreen().isEmpty();
        },
        10000))
        << "the page did not turn";
    // A quarter right takes the mark from the top right to the bottom right.
    EXPECT_GT(MarkOnScreen().center().y(), viewer.center().y());
    EXPECT_GT(MarkOnScreen().center().x(), viewer.center().x());
}

} // namespace

namespace {

// An animated GIF (red, then a blue square on it, then a green one) plays
// on the screen, and the Home key stops it on its first frame.
class AnimationSession : public ViewerSession {
protected:
    AnimationSession()
    {
        TestImages::WriteAnimatedGif(m_folder.filePath("animation.gif"));
        m_arguments = { "animation.gif" };
    }
    // Where the blue square shows: the 40 x 30 picture lies centred.
    QPoint BlueSquare() const
    {
        const QRect viewer = LayoutOf(kDefaultArrangement).viewer.translated(m_viewer.WindowOrigin());
        return viewer.topLeft() + QPoint((viewer.width() - 40) / 2, (viewer.height() - 30) / 2) + QPoint(10, 10);
    }
};

TEST_F(AnimationSession, TheFramesPlayOnTheScreenUntilAPageKey)
{
    EXPECT_TRUE(QTest::qWaitFor([this] { return Near(ScreenColour(BlueSquare()), Qt::red); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Near(ScreenColour(BlueSquare()), Qt::blue); }, 5000))
        << "the second frame never showed";
    EXPECT_TRUE(QTest::qWaitFor([this] { return Near(ScreenColour(BlueSquare()), Qt::red); }, 5000))
        << "the frames did not come round";
    m_input.Key(XK_Home);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Near(ScreenColour(BlueSquare()), Qt::red); }, 5000));
    for (int look = 0; look < 6; ++look) {
        QTest::qWait(100);
        EXPECT_TRUE(Near(ScreenColour(BlueSquare()), Qt::red)) << "still playing after Home";
    }
}

} // namespace

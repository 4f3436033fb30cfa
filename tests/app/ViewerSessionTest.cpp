// The real skinview process on a real X server, used as a user uses it:
// an image opened through the file dialog, paged with the skin's buttons,
// the window closed with its close button. What the viewer shows is read
// from the screen.

#include "skins/SkinLayout.h"
#include "tests/support/X11Windows.h"
#include "tests/support/XTestInput.h"
#include "tests/viewer/support/TestImages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

QColor ScreenColour(QPoint point)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

QRect ControlRect(const char* name)
{
    for (const SkinControl& control : LayoutOf(kDefaultArrangement).controls) {
        if (control.name == name)
            return control.rect;
    }
    ADD_FAILURE() << "the bundled skin has no " << name;
    return {};
}

class ViewerSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_input.IsAvailable());
        ASSERT_NE(m_display, nullptr);
        TestImages::WritePdf(m_folder.filePath("three.pdf"), 3);
        // Started in the image's folder, where its file dialog opens.
        m_viewer.setProgram(QCoreApplication::applicationDirPath() + "/skinview");
        m_viewer.setArguments(m_arguments);
        m_viewer.setWorkingDirectory(m_folder.path());
        m_viewer.setProcessChannelMode(QProcess::ForwardedChannels);
        m_viewer.start();
        ASSERT_TRUE(m_viewer.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([this] { return Windows() == 1; }, 20000)) << "skinview showed no window";
        m_origin = ScreenOrigin(m_display, ShownWindowsOf(m_display, m_viewer.processId()).front());
    }
    void TearDown() override
    {
        if (m_viewer.state() != QProcess::NotRunning) {
            m_viewer.kill();
            m_viewer.waitForFinished();
        }
        if (m_display)
            XCloseDisplay(m_display);
    }

    std::size_t Windows() { return ShownWindowsOf(m_display, m_viewer.processId()).size(); }
    void Click(const char* button)
    {
        m_input.MoveTo(m_origin + ControlRect(button).center());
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
        const QPoint middle = m_origin + LayoutOf(kDefaultArrangement).viewer.center();
        return QTest::qWaitFor([&] { return Near(ScreenColour(middle), colour); }, 10000);
    }

    QTemporaryDir m_folder;
    QStringList m_arguments;
    QProcess m_viewer;
    XTestInput m_input;
    Display* m_display = XOpenDisplay(nullptr);
    QPoint m_origin;
};

TEST_F(ViewerSession, OpensAnImageThroughTheFileDialogAndPagesWithTheButtons)
{
    Click("BUTTON_BROWSE1");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Windows() == 2; }, 10000)) << "no file dialog";
    QTest::qWait(300); // the dialog takes the keyboard once the window manager gives it focus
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
    EXPECT_TRUE(m_viewer.state() == QProcess::NotRunning || m_viewer.waitForFinished(10000));
    EXPECT_EQ(m_viewer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_viewer.exitCode(), 0);
}

// Started as a file manager starts it, on a file; paged with the keys.
class KeyboardSession : public ViewerSession {
protected:
    KeyboardSession() { m_arguments = { "three.pdf" }; }
};

TEST_F(KeyboardSession, OpensTheFileItIsStartedOnAndPagesWithTheKeys)
{
    EXPECT_TRUE(Shows(TestImages::PdfPageColour(0))) << "page 1 of the file named at start";
    const std::pair<unsigned long, int> steps[] = {
        { XK_Next, 1 }, { XK_End, 2 }, { XK_Prior, 1 }, { XK_Home, 0 },
    };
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

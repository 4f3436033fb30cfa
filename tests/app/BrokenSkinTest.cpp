// SPDX-License-Identifier: GPL-3.0-or-later
// The real skinview process with its web-engine notifier on a real X server,
// given skin packages that cannot be shown: it says why and goes on with a
// skin it can show, never taking the window down.

#include "tests/app/ScopedVariable.h"
#include "tests/support/SkinviewProcess.h"
#include "tests/support/XTestInput.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

QSize WindowSize(const SkinviewProcess& viewer, unsigned long window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(viewer.Display(), window, &attributes))
        return {};
    return { attributes.width, attributes.height };
}

// A package `name` in `folder` holding `entries` (name, content).
void WritePackage(
    const QString& folder, const char* name, const std::vector<std::pair<std::string, std::string>>& entries)
{
    ZipWriter package;
    for (const auto& [entry, content] : entries)
        package.Add(ZipWriter::Entry::File(entry, content));
    ZipWriter::WriteFile(QDir(folder).filePath(name).toStdString(), package.Finish());
}

class BrokenSkin : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_input.IsAvailable());
        // No skin of this machine's user or system takes part.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", m_data.filePath("user"));
        environment.insert("XDG_DATA_DIRS", m_data.filePath("system"));
        m_viewer.Process().setProcessEnvironment(environment);
        m_viewer.Process().setWorkingDirectory(m_data.path());
    }

    std::size_t Windows() const { return m_viewer.ShownWindows().size(); }
    // Waits for a message box over the window, then answers it with Return.
    bool AnswerMessage(std::size_t windowsBehind)
    {
        if (!QTest::qWaitFor([&] { return Windows() == windowsBehind + 1; }, 10000))
            return false;
        QTest::qWait(300); // the box takes the keyboard once the window manager gives it focus
        m_input.Key(XK_Return);
        return QTest::qWaitFor([&] { return Windows() == windowsBehind; }, 5000);
    }

    QTemporaryDir m_data;
    SkinviewProcess m_viewer;
    XTestInput m_input;
};

// A skin zipped with two folders, a ZIP of a picture, a description whose
// background is missing: each was a crash (the window given a frame while
// its popup's web page drew), and each now leaves the skin as it was.
TEST_F(BrokenSkin, APackageChosenFromTheMenuLeavesTheSkinShown)
{
    const QString skins = m_data.filePath("user/skinview/skins");
    ASSERT_TRUE(QDir().mkpath(skins));
    const std::string ini = "[Screen]\r\nMain=Back.bmp\r\n";
    WritePackage(skins, "A-Folders.zip", { { "One/Skin.ini", ini }, { "Two/Skin.ini", ini } });
    WritePackage(skins, "B-Picture.zip", { { "photo.png", "\x89PNG\r\n" } });
    WritePackage(skins, "C-NoBackground.zip", { { "Skin.ini", ini } });

    ASSERT_TRUE(m_viewer.Start()) << "skinview showed no window";
    const unsigned long window = m_viewer.Window();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Windows() == 1; }, 20000));
    const QSize size = WindowSize(m_viewer, window);
    QTest::qWait(500);

    // The menu key opens Change Skin; from its end upwards: Open Skin
    // Package…, then the three packages in reverse order.
    for (int fromEnd = 1; fromEnd <= 3; ++fromEnd) {
        SCOPED_TRACE(fromEnd);
        m_input.Key(XK_Menu);
        QTest::qWait(300);
        for (int up = 0; up <= fromEnd; ++up)
            m_input.Key(XK_Up);
        m_input.Key(XK_Return);
        EXPECT_TRUE(AnswerMessage(1)) << "no message said why the skin was refused";
        QTest::qWait(500);
        ASSERT_EQ(m_viewer.Process().state(), QProcess::Running) << "skinview ended";
        EXPECT_EQ(m_viewer.ShownWindows(), std::vector<unsigned long> { window });
        EXPECT_EQ(WindowSize(m_viewer, window), size);
    }
    m_input.RequestClose(window);
    EXPECT_TRUE(m_viewer.WaitForEnd());
    EXPECT_EQ(m_viewer.Process().exitCode(), 0);
}

// Started away from its bundled skins on a package it cannot show, skinview
// says why and shows the plain framed window with the viewer.
TEST_F(BrokenSkin, WithoutAnyUsableSkinTheWindowIsPlainAfterTheMessage)
{
    const QString alone = m_data.filePath("alone");
    ASSERT_TRUE(QDir().mkpath(alone));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/skinview", alone + "/skinview"));
    WritePackage(m_data.path(), "Broken.zip", { { "readme.txt", "no skin here" } });
    m_viewer.Process().setProgram(alone + "/skinview");
    m_viewer.Process().setArguments({ "--skin", m_data.filePath("Broken.zip") });

    // The message comes first, before the window.
    ASSERT_TRUE(m_viewer.Start()) << "skinview showed nothing";
    const unsigned long message = m_viewer.Window();
    QTest::qWait(300);
    m_input.Key(XK_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<unsigned long> shown = m_viewer.ShownWindows();
            return shown.size() == 1 && shown.front() != message;
        },
        10000))
        << "no window after the message";
    EXPECT_EQ(WindowSize(m_viewer, m_viewer.ShownWindows().front()), QSize(640, 480));
    m_input.RequestClose(m_viewer.ShownWindows().front());
    EXPECT_TRUE(m_viewer.WaitForEnd());
}

} // namespace

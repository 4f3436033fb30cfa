// SPDX-License-Identifier: GPL-3.0-or-later
// The ways into the main window besides its buttons: the paging and zoom
// keys, files dropped on the window, the image named on the command line.

#include "app/CommandLine.h"
#include "controls/SkinEdit.h"
#include "tests/app/OpenViewerDlg.h"
#include "tests/support/SkinFixture.h"
#include "viewer/ImageViewerControl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

using Strings = std::vector<std::string>;

// The viewer's rectangle and the six edit boxes the commands use.
void WriteInputSkin(SkinFixture& start)
{
    // The 400 by 300 background holds a 200 by 150 viewer at 10,10.
    start.WriteBitmap("Back.bmp", SolidImage(400, 300, Qt::darkCyan));
    std::string ini = "[Screen]\nMain=Back.bmp\n[CONTROL]\nCONTROL=10,10,210,160\n[EDITBOXINFO]\n";
    // Entries 1 to 6 name EDIT_0 to EDIT_5, stacked 30 px apart, each 20 px high between x=220 and
    // 390. For example, i=5 spans y=160 to 180.
    for (int i = 0; i < 6; ++i) {
        const int top = 10 + i * 30;
        ini += std::to_string(i + 1) + "=EDIT_" + std::to_string(i) + ",220," + std::to_string(top) + ",390,"
            + std::to_string(top + 20) + ",0xFFFFFF,0x000000,0x808080,TRUE\n";
    }
    start.WriteIni(ini);
    start.WritePackage("Purple.skn");
}

// The main dialog on that skin, its viewer a recording stand-in.
class Input : public ::testing::Test {
protected:
    // The start folder is switched only while the dialog initialises, then the viewer reports 3
    // pages. This lets the paging tests reach both the first and the last page.
    Input()
    {
        WriteInputSkin(m_start);
        StartFolder chosen(m_start.Folder());
        m_dialog.OnInitDialog();
        m_dialog.Recorder().pageCount = 3;
    }

    // What a command did: the viewer's calls, the messages, the counter.
    struct Outcome {
        Strings calls;
        Strings messages;
        int page;
        std::string counter;
        // The defaulted equality compares calls, messages, page and counter member by member.
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };
    // Run puts the dialog on fromPage in both m_nCurrentPage and edit box 3, which is the counter,
    // and clears recorded calls and messages. It then runs the command and gathers what changed.
    // Two commands run from the same page are therefore equal only if they did the same things.
    Outcome Run(int fromPage, const std::function<void()>& command)
    {
        m_dialog.m_nCurrentPage = fromPage;
        m_dialog.m_arrEditBoxes.GetAt(3)->setText(QString::number(fromPage));
        m_dialog.Recorder().calls.clear();
        m_dialog.shown.clear();
        command();
        Outcome outcome { m_dialog.Recorder().calls, {}, m_dialog.m_nCurrentPage,
            m_dialog.m_arrEditBoxes.GetAt(3)->text().toStdString() };
        for (const auto& shown : m_dialog.shown)
            outcome.messages.push_back(shown.text);
        return outcome;
    }
    QWidget* ViewerWidget() { return m_dialog.Recorder().Widget(); }
    CSkinEdit& Edit(int n) { return *m_dialog.m_arrEditBoxes.GetAt(n); }

    SkinFixture m_start;
    OpenViewerDlg m_dialog;
};

// One key chord, the page to press it on, and the button whose command it must copy.
struct KeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int fromPage;
    const char* button;
};

// A key pressed while the image has the keyboard runs its button's command
// with the same calls, counter and message, on three pages.
TEST_F(Input, KeysRunTheCommandsOfTheirButtons)
{
    // Page 3 and page 1 test the ends. Shift with +, = alone, the keypad + and Ctrl with Shift and
    // + must all zoom in like BUTTON_IN.
    const KeyCase cases[] = {
        { "Page Down", Qt::Key_PageDown, Qt::NoModifier, 2, "BUTTON_NEXT" },
        { "Page Down on the last page", Qt::Key_PageDown, Qt::NoModifier, 3, "BUTTON_NEXT" },
        { "Page Up", Qt::Key_PageUp, Qt::NoModifier, 2, "BUTTON_PREVIOUS" },
        { "Page Up on the first page", Qt::Key_PageUp, Qt::NoModifier, 1, "BUTTON_PREVIOUS" },
        { "Home", Qt::Key_Home, Qt::NoModifier, 2, "BUTTON_START" },
        { "End", Qt::Key_End, Qt::NoModifier, 2, "BUTTON_END" },
        { "the keypad's Page Down", Qt::Key_PageDown, Qt::KeypadModifier, 1, "BUTTON_NEXT" },
        { "+", Qt::Key_Plus, Qt::ShiftModifier, 2, "BUTTON_IN" },
        { "= beside it", Qt::Key_Equal, Qt::NoModifier, 2, "BUTTON_IN" },
        { "the keypad's +", Qt::Key_Plus, Qt::KeypadModifier, 2, "BUTTON_IN" },
        { "Ctrl and +", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 2, "BUTTON_IN" },
        { "-", Qt::Key_Minus, Qt::NoModifier, 2, "BUTTON_OUT" },
        { "Ctrl and -", Qt::Key_Minus, Qt::ControlModifier, 2, "BUTTON_OUT" },
    };
    // Keys reach the viewer only if it holds focus after initialisation.
    ASSERT_EQ(m_dialog.focusWidget(), ViewerWidget());
    for (const KeyCase& c : cases) {
        const Outcome pressed = Run(c.fromPage, [&] { m_dialog.OnSkinButton(c.button); });
        const Outcome typed = Run(c.fromPage, [&] { QTest::keyClick(ViewerWidget(), c.key, c.modifiers); });
        // The button must do something, so that an empty key result cannot match an empty button
        // result.
        EXPECT_FALSE(pressed.calls.empty()) << c.what;
        EXPECT_EQ(typed, pressed) << c.what;
    }
    // The ends say so, as the buttons do.
    EXPECT_EQ(Run(3, [&] { QTest::keyClick(ViewerWidget(), Qt::Key_PageDown); }).messages,
        Strings { "The page is a last one!" });
    EXPECT_EQ(
        Run(1, [&] { QTest::keyClick(ViewerWidget(), Qt::Key_PageUp); }).messages, Strings { "Already first page!" });
}

TEST_F(Input, ZeroFitsThePageAndOtherChordsDoNothing)
{
    // 0, with or without Ctrl, makes exactly one viewer call, "ViewMode 10".
    for (Qt::KeyboardModifiers modifiers :
        { Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier) })
        EXPECT_EQ(
            Run(2, [&] { QTest::keyClick(ViewerWidget(), Qt::Key_0, modifiers); }).calls, Strings { "ViewMode 10" });

    // Chords bound to nothing: each must leave no calls, no messages, page 2 and counter "2".
    const std::pair<Qt::Key, Qt::KeyboardModifiers> nothing[] = {
        { Qt::Key_0, Qt::AltModifier },
        { Qt::Key_PageDown, Qt::ControlModifier },
        { Qt::Key_Home, Qt::AltModifier },
        { Qt::Key_Plus, Qt::AltModifier },
        { Qt::Key_1, Qt::NoModifier },
        { Qt::Key_Right, Qt::ControlModifier },
        { Qt::Key_R, Qt::NoModifier },
        { Qt::Key_F11, Qt::AltModifier },
    };
    for (const auto& [key, modifiers] : nothing) {
        const Outcome outcome = Run(2, [&] { QTest::keyClick(ViewerWidget(), key, modifiers); });
        // The key and its modifiers combine into a QKeySequence, which gives the failure message a
        // readable chord name.
        EXPECT_EQ(outcome, (Outcome { {}, {}, 2, "2" })) << QKeySequence(key | modifiers).toString().toStdString();
    }
}

// Typing in an edit box never pages or zooms, not even with a key the box
// itself has no use for.
TEST_F(Input, AFocusedEditBoxKeepsEveryKey)
{
    // Edit(5) is the sixth box, EDIT_5.
    Edit(5).setFocus();
    ASSERT_EQ(m_dialog.focusWidget(), &Edit(5));
    // The typed + and - would zoom if the viewer received them.
    QTest::keyClicks(&Edit(5), "10+-");
    for (Qt::Key key : { Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End, Qt::Key_Plus, Qt::Key_0 }) {
        const Outcome outcome = Run(2, [&] { QTest::keyClick(&Edit(5), key); });
        EXPECT_EQ(outcome, (Outcome { {}, {}, 2, "2" })) << QKeySequence(key).toString().toStdString();
    }
    // startsWith is used because the keys pressed since may move the cursor or add characters
    // after the typed text.
    EXPECT_TRUE(Edit(5).text().startsWith("10+-")) << Edit(5).text().toStdString();
    // A click on the image gives the keys back to it.
    QTest::mouseClick(ViewerWidget(), Qt::LeftButton);
    EXPECT_EQ(m_dialog.focusWidget(), ViewerWidget());
}

// The calls of an open through the open command's dialog, for comparison.
Strings OpenedThroughTheDialog(const QString& path)
{
    SkinFixture start;
    WriteInputSkin(start);
    StartFolder chosen(start.Folder());
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    dialog.Recorder().pageCount = 3;
    // The path is given in QFile::encodeName form, the form later checked in m_strImagePath.
    dialog.Script().Choose({ QFile::encodeName(path).toStdString() });
    dialog.OnSkinButton("BUTTON_BROWSE1");
    return dialog.Recorder().calls;
}

// The caller receives the new QMimeData; Drop takes ownership of it.
QMimeData* Urls(const QList<QUrl>& urls, const QString& text = {})
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

// Sends a drag onto the middle of the window and, when it is taken, drops
// it there; whether it was taken.
bool Drop(QWidget& window, QMimeData* data)
{
    // Owning the data here frees it on every return, the refused drag included.
    const std::unique_ptr<QMimeData> owned(data);
    const QPointF middle(window.width() / 2.0, window.height() / 2.0);
    // The enter event offers copy or link. Only if the window accepts it is a drop sent, with the
    // action the window chose.
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(middle, enter.dropAction(), data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

TEST_F(Input, ADroppedFileOpensAsTheOpenCommandOpensIt)
{
    // A name with a space tests turning a local file URL back into a path.
    m_start.WriteFile("dropped picture.png", "stand-in");
    const QString path = QDir(QString::fromStdString(m_start.Folder())).filePath("dropped picture.png");
    Run(2, [&] {
        // The remote URL comes first, so it must be skipped and the local file opened.
        EXPECT_TRUE(Drop(m_dialog, Urls({ QUrl("https://example.org/a.png"), QUrl::fromLocalFile(path) })));
    });
    EXPECT_EQ(m_dialog.Recorder().calls, OpenedThroughTheDialog(path));
    EXPECT_EQ(Edit(0).text(), path);
    EXPECT_EQ(m_dialog.m_strImagePath, QFile::encodeName(path).toStdString());
    EXPECT_TRUE(m_dialog.shown.empty());

    // Text or remote pictures only are refused at the door.
    for (QMimeData* refused : { Urls({}, "a.png"), Urls({ QUrl("https://example.org/a.png") }) }) {
        const Outcome outcome = Run(2, [&] { EXPECT_FALSE(Drop(m_dialog, refused)); });
        EXPECT_EQ(outcome, (Outcome { {}, {}, 2, "2" }));
    }
}

// A start image is handed to the viewer first as folder and file name, then opened exactly as the
// open command opens it. The counter in box 3 then reads "1".
TEST(StartImage, TheImageToStartWithOpensAsTheOpenCommandOpensIt)
{
    SkinFixture start;
    WriteInputSkin(start);
    StartFolder chosen(start.Folder());
    start.WriteFile("given.tif", "stand-in");
    const QString path = QDir(QString::fromStdString(start.Folder())).filePath("given.tif");
    OpenViewerDlg dialog;
    dialog.Recorder().pageCount = 3;
    dialog.SetStartImage(QFile::encodeName(path).toStdString());
    dialog.OnInitDialog();
    // The viewer is given the file as soon as its size is known, to start
    // rendering while the skin is built; then it is opened as the open
    // command opens a file.
    const Strings& calls = dialog.Recorder().calls;
    // The folder passed is the file's absolute parent directory.
    const Strings early = { "BrowseFolder " + QFileInfo(path).absolutePath().toStdString(), "FileName given.tif" };
    ASSERT_GE(calls.size(), early.size());
    EXPECT_EQ(Strings(calls.begin(), calls.begin() + 2), early);
    EXPECT_EQ(Strings(calls.begin() + 2, calls.end()), OpenedThroughTheDialog(path));
    EXPECT_EQ(dialog.m_arrEditBoxes.GetAt(0)->text(), path);
    EXPECT_EQ(dialog.m_arrEditBoxes.GetAt(3)->text(), "1");
    EXPECT_TRUE(dialog.shown.empty());
}

TEST(StartImage, AMissingImageLeavesTheViewersMessageAndTheDialogRunning)
{
    SkinFixture start;
    WriteInputSkin(start);
    StartFolder chosen(start.Folder());
    // CreateImageViewer gives the dialog a real CImageViewerControl instead of the recording
    // viewer.
    OpenViewerDlg dialog { CreateImageViewer };
    dialog.SetStartImage(start.Folder() + "no such picture.png");
    // A missing start image does not make initialisation fail.
    EXPECT_TRUE(dialog.OnInitDialog());
    auto& viewer = dialog.ViewerAs<CImageViewerControl>();
    EXPECT_EQ(viewer.LastErrorKind(), ViewerErrorKind::Missing);
    EXPECT_TRUE(viewer.Message().contains("no such picture.png")) << viewer.Message().toStdString();
    // With nothing loaded, the current page is 0 and edit box 4 reads "0". The dialog shows no
    // message of its own.
    EXPECT_EQ(viewer.CurrentPage(), 0);
    EXPECT_EQ(dialog.m_arrEditBoxes.GetAt(4)->text(), "0");
    EXPECT_TRUE(dialog.shown.empty());
}

// Relative names resolve against the start folder and absolute names stay as they are. After "--",
// a name starting with a dash is a file, the given order is kept, and no arguments give no files.
TEST(CommandLineParse, AFileIsTakenAgainstTheStartFolder)
{
    QTemporaryDir folder;
    StartFolder start(folder.path().toStdString());
    const std::string absolute = QFile::encodeName(folder.filePath("sub/a b.png")).toStdString();
    using Files = std::vector<std::string>;
    EXPECT_EQ(ParseCommandLine({ "skinview", "sub/a b.png" }).imageFiles, Files { absolute });
    EXPECT_EQ(ParseCommandLine({ "skinview", absolute.c_str() }).imageFiles, Files { absolute });
    EXPECT_EQ(ParseCommandLine({ "skinview", "--", "-dash.png" }).imageFiles,
        Files { QFile::encodeName(folder.filePath("-dash.png")).toStdString() });
    EXPECT_EQ(ParseCommandLine({ "skinview", "b.png", "sub/a b.png" }).imageFiles,
        (Files { QFile::encodeName(folder.filePath("b.png")).toStdString(), absolute }));
    EXPECT_TRUE(ParseCommandLine({ "skinview" }).imageFiles.empty());
}

// What only the whole program shows: the options that end it at once.
TEST(CommandLineParse, TheProgramEndsOnItsOptions)
{
    // Each case runs the built skinview as a child process, with stdout and stderr merged into one
    // stream.
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        { { "--version" }, 0, "skinview 0.1" },
        { { "--help" }, 0, "[file...]" },
        { { "--no-such-option" }, 1, "no-such-option" },
    };
    for (const Case& c : cases) {
        QProcess viewer;
        viewer.setProcessChannelMode(QProcess::MergedChannels);
        viewer.start(QCoreApplication::applicationDirPath() + "/skinview", c.arguments);
        // Each run gets 20 seconds; a hang fails the test instead of blocking it.
        ASSERT_TRUE(viewer.waitForFinished(20000)) << c.arguments.join(' ').toStdString();
        const QString output = QString::fromLocal8Bit(viewer.readAll());
        // --version and --help exit with 0, while an unknown option exits with 1 and names the
        // option.
        EXPECT_EQ(viewer.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(output.contains(c.output)) << output.toStdString();
    }
}

} // namespace

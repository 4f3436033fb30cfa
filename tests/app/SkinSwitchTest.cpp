// SPDX-License-Identifier: GPL-3.0-or-later
// The Change Skin commands on the main window: which skin they load, what
// the window keeps across them and what a package that fails leaves.

#include "controls/Label.h"
#include "controls/SkinButton.h"
#include "controls/SkinCheckBox.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinComboList.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"
#include "controls/SkinOptionButton.h"
#include "controls/SkinSlider.h"
#include "res/Resource.h"
#include "skin/description/ChangeSkinCommands.h"
#include "tests/app/OpenViewerDlg.h"
#include "tests/app/ScopedVariable.h"
#include "tests/support/SkinFixture.h"
#include "tests/viewer/support/TestImages.h"
#include "viewer/ImageViewerControl.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using Strings = std::vector<std::string>;

// Every skinned control the dialog holds now, watched.
std::vector<QPointer<QWidget>> Controls(const CSkinDialog& dialog)
{
    // Each QPointer turns null when its widget is deleted, so tests can tell an old control was
    // destroyed and not reused.
    std::vector<QPointer<QWidget>> controls;
    // Generic, so one lambda takes each of the eight control arrays.
    auto add = [&controls](const auto& list) {
        for (auto* control : list)
            controls.emplace_back(control);
    };
    add(dialog.m_arrButtons);
    add(dialog.m_arrSliders);
    add(dialog.m_arrEditBoxes);
    add(dialog.m_arrListBoxes);
    add(dialog.m_arrLabels);
    add(dialog.m_arrOptionButtons);
    add(dialog.m_arrCheckBoxes);
    add(dialog.m_arrComboBoxes);
    // The order is fixed by type. Two results compare equal only if every control is the same
    // object in the same place.
    return controls;
}

// Writes into `folder` the package `name` of a skin with a `size`
// background, its top-left 8 x 8 pixels cut out, the viewer on `viewer`
// and two edit boxes. The skin's loose files are overwritten by the next.
void WriteSkin(SkinFixture& folder, const std::string& name, QSize size, QRect viewer)
{
    folder.WriteBitmap("Back.bmp", SolidImage(size.width(), size.height(), Qt::darkCyan, 8));
    // Joins four numbers with commas, e.g. edges(50, 60, 250, 160) gives "50,60,250,160".
    const auto edges = [](int a, int b, int c, int d) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
    };
    // QRect::right() is left + width - 1, so 1 is added to both far edges. For QRect(50, 60, 200,
    // 100) this writes "50,60,250,160".
    folder.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[CONTROL]\nCONTROL="
        + edges(viewer.left(), viewer.top(), viewer.right() + 1, viewer.bottom() + 1)
        + "\n[EDITBOXINFO]\n1=EDIT_0,20,12,80,30,0xFFFFFF,0x000000,0x808080,TRUE\n"
          "2=EDIT_1,20,40,80,58,0xFFFFFF,0x000000,0x808080,TRUE\n");
    // Packs the loose files as they are now, so each call holds the skin written just before it.
    folder.WritePackage(name);
}

// The main dialog whose Change Skin "Red.zip" is a copy of the file `red`
// (none when empty); the other items' packages are missing. Given after
// the initialisation, which gives the dialog the folders of its own.
class PackageDlg : public OpenViewerDlg {
public:
    // Must follow OnInitDialog; otherwise initialisation would set the folders again.
    void OnlyRedPackage(const std::string& red)
    {
        if (!red.empty()) {
            EXPECT_TRUE(QFile::copy(QString::fromStdString(red), QString::fromStdString(RedPackage())));
        }
        // The temporary folder is the only one searched, so every item other than Red finds no
        // package.
        SetPackageFolders({ { m_packages.path().toStdString() }, {} });
    }
    // Also replaces "{package}" in the expected messages.
    std::string RedPackage() const { return m_packages.filePath("Red.zip").toStdString(); }
    using OpenViewerDlg::m_wndNotifier;

private:
    // QTemporaryDir removes the folder and the copied package when the dialog is destroyed.
    QTemporaryDir m_packages;
};

// The bundled Red.zip is looked for beside the test executable.
std::string BundledRed()
{
    return QCoreApplication::applicationDirPath().toStdString() + "/Red.zip";
}

TEST(SkinSwitch, TheMenuListsTheEightSkinsAndMarksTheOneShown)
{
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    Strings texts;
    for (QAction* item : dialog.ChangeSkinMenu().actions())
        texts.push_back(item->text().toStdString());
    // At least the eight skins, a separator and the last item.
    ASSERT_GE(texts.size(), 10u);
    EXPECT_EQ(Strings(texts.begin(), texts.begin() + 8),
        (Strings { "&Orange", "&Black", "&Purple", "Bl&ue", "&Red", "&Gray", "P&ink", "&Deluxe" }));
    // Last whatever packages sit between it and the eight.
    EXPECT_EQ(texts.back(), "Open Skin Package\xE2\x80\xA6") << "below any packages installed on this machine";
    EXPECT_EQ(dialog.ChangeSkinMenu().title(), "&Change Skin");
    EXPECT_EQ(CheckedItems(dialog), Strings { "&Purple" }) << "the default package is the purple skin";

    // A bundled skin loads without any message.
    dialog.OnChangeSkin(ID_SKIN_RED);
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_EQ(CheckedItems(dialog), Strings { "&Red" });
    // Choosing an item from the menu runs its command.
    dialog.ChangeSkinMenu().actions().at(7)->trigger();
    EXPECT_EQ(CheckedItems(dialog), Strings { "&Deluxe" });
    // One below the first id and one above the last.
    dialog.OnChangeSkin(ID_SKIN_ORANGE - 1);
    dialog.OnChangeSkin(ID_SKIN_DELUXE + 1);
    EXPECT_EQ(CheckedItems(dialog), Strings { "&Deluxe" }) << "ids outside the range change nothing";
}

TEST(SkinSwitch, AStartPackageMarksTheItemOfItsSkin)
{
    const std::string red = BundledRed();
    QTemporaryDir folder;
    const QString mine = folder.filePath("Mine.zip");
    // Same contents under an upper-case name; it still marks Red, so the name match ignores case.
    // "Mine.zip", with the same contents, marks nothing.
    const QString shouting = folder.filePath("RED.ZIP");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(red), mine));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(red), shouting));

    const struct {
        std::string package;
        Strings checked;
    } cases[] = {
        { red, { "&Red" } }, { shouting.toStdString(), { "&Red" } },
        { mine.toStdString(), {} }, // a skin of no item: nothing is marked as shown
    };
    // A new dialog per case, since the start package only takes effect in OnInitDialog.
    for (const auto& c : cases) {
        OpenViewerDlg dialog;
        dialog.SetStartPackage(c.package);
        dialog.OnInitDialog();
        EXPECT_TRUE(dialog.shown.empty()) << c.package;
        EXPECT_EQ(CheckedItems(dialog), c.checked) << c.package;
    }
}

TEST(SkinSwitch, EveryBundledSkinLoadsCompleteAndLeavesNoWorkFolder)
{
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    // Each command in turn, on one dialog, so every skin is loaded over the one before it.
    for (const ChangeSkinCommand& command : kChangeSkinCommands) {
        dialog.OnChangeSkin(command.id);
        EXPECT_TRUE(dialog.shown.empty()) << command.package;
        EXPECT_FALSE(dialog.m_bmpBackground.isNull()) << command.package;
        // The window takes the size of the background.
        EXPECT_EQ(dialog.size(), dialog.m_bmpBackground.size()) << command.package;
        EXPECT_EQ(dialog.m_arrEditBoxes.GetSize(), 6) << command.package;
        EXPECT_EQ(dialog.m_arrComboBoxes.GetSize(), 1) << command.package;
        EXPECT_EQ(dialog.m_arrListBoxes.GetSize(), 1) << command.package;
        // The unpacking folder must be gone after each load, not only at exit.
        EXPECT_FALSE(std::filesystem::exists(g_strSkinFolder)) << command.package;
        EXPECT_EQ(CheckedItems(dialog), Strings { std::string(command.menuText) });
    }
}

TEST(SkinSwitch, SwitchingToTheSkinShownRebuildsEveryControl)
{
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    const std::vector<QPointer<QWidget>> before = Controls(dialog);
    // More than 20 controls, so the checks below cannot pass on an empty list.
    ASSERT_GT(before.size(), 20u);
    QWidget* viewer = dialog.Recorder().Widget();

    // Purple is the skin shown, yet the switch still goes through.
    dialog.OnChangeSkin(ID_SKIN_PURPLE);
    for (const QPointer<QWidget>& control : before)
        EXPECT_TRUE(control.isNull()) << "a control of the old skin is left";
    const std::vector<QPointer<QWidget>> after = Controls(dialog);
    EXPECT_EQ(after.size(), before.size());
    // Every new control is placed directly on the dialog.
    for (const QPointer<QWidget>& control : after)
        EXPECT_EQ(control->parentWidget(), &dialog);
    // The viewer is the same object, and the switch made no call on it.
    EXPECT_EQ(dialog.Recorder().Widget(), viewer) << "the viewer control is kept";
    EXPECT_TRUE(dialog.Recorder().calls.empty());
}

// A package that cannot be shown (it does not open, holds no description,
// or its background does not load) leaves everything as it was, says why,
// and leaves no work folder behind; one that unpacks only in part but has
// its description and background loads what was unpacked.
TEST(SkinSwitch, APackageThatCannotBeShownKeepsTheSkinShown)
{
    SkinFixture files;
    // The bytes of a 130 x 80 bitmap; a package that loads with it gives a 130 x 80 window.
    const std::string back = BitmapBytes(SolidImage(130, 80, Qt::darkGreen));
    // Zips the entries into the fixture's folder and returns the package's path.
    const auto write = [&files](const char* name, std::vector<ZipWriter::Entry> entries) {
        ZipWriter package;
        for (ZipWriter::Entry& entry : entries)
            package.Add(std::move(entry));
        ZipWriter::WriteFile(files.Folder() + name, package.Finish());
        return files.Folder() + name;
    };
    using Entry = ZipWriter::Entry;
    const std::string ini = "[Screen]\nMain=Back.bmp\n";
    files.WriteFile("Empty.zip", "");
    files.WriteFile("Picture.zip", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(100, 'p'));
    // Its expected messages show it raises the retry question about a missing central directory
    // before failing.
    files.WriteFile("FirstDisk.zip", std::string("PK\x03\x04", 4) + std::string(60, '\0'));
    // Skin.ini lies only in two subfolders; the expected message shows neither is taken.
    write("InFolders.zip",
        { Entry::File("One/Skin.ini", ini), Entry::File("One/Back.bmp", back), Entry::File("Two/Skin.ini", ini) });
    write("OnlyPng.zip", { Entry::File("a.png", "\x89PNG") });
    write("NoBack.zip", { Entry::File("Skin.ini", "[Screen]\nMain=Nothing.bmp\n") });
    write("PngBack.zip", { Entry::File("Skin.ini", ini), Entry::File("Back.bmp", "\x89PNG not a bitmap") });
    write("NoMain.zip", { Entry::File("Skin.ini", "[CONTROL]\nCONTROL=1,1,5,5\n"), Entry::File("Back.bmp", back) });
    // The description is marked with compression method 12, which the reader refuses. The
    // background still unpacks, but without Skin.ini the load fails.
    write("Bzip2.zip", { Entry::File("Skin.ini", ini, 12), Entry::File("Back.bmp", back) });
    // One top folder plus a __MACOSX folder of extra entries still loads from that one folder.
    write("Zipped.zip",
        { Entry::Folder("MySkin/"), Entry::File("MySkin/Skin.ini", ini), Entry::File("MySkin/Back.bmp", back),
            Entry::File("__MACOSX/MySkin/._Skin.ini", "resource fork") });
    // Unpacks in part with a CRC error, yet holds its description and a 120 x 90 background, so it
    // loads.
    ZipWriter::WriteFile(files.Folder() + "Damaged.zip", DamagedIconPackage());
    // "{package}" in a message stands for the path of the package tried.
    struct Case {
        const char* name;
        const char* package; // the file given for Red.zip; none: missing
        std::deque<CUserDialogs::Answer> answers;
        Strings messages;
        std::string detail; // part of the first message's detail
        QSize loaded; // none: the skin shown is kept
    };
    // Shown first for FirstDisk.zip. Answering No ends in "Open failed".
    const std::string retry = "The central directory was not found. If you're opening a multi-disk archive, make sure "
                              "you have inserted the last disk. Retry?";
    const Case cases[] = {
        { "missing", nullptr, {}, { "Open failed" }, "No such file or directory", {} },
        { "no archive", "Empty.zip", {}, { "{package} is not a skin package (not a ZIP archive)" }, "", {} },
        { "a picture", "Picture.zip", {}, { "{package} is not a skin package (not a ZIP archive)" }, "", {} },
        { "a first disk, no retry", "FirstDisk.zip", { CUserDialogs::Answer::No }, { retry, "Open failed" }, "", {} },
        { "two skins in folders", "InFolders.zip", {}, { "{package} holds no Skin.ini" }, "", {} },
        { "only a PNG", "OnlyPng.zip", {}, { "{package} holds no Skin.ini" }, "", {} },
        { "no background file", "NoBack.zip", {},
            { "{package}: its background \"Nothing.bmp\" is missing or not a bitmap" }, "", {} },
        { "background not a bitmap", "PngBack.zip", {},
            { "{package}: its background \"Back.bmp\" is missing or not a bitmap" }, "", {} },
        { "no background named", "NoMain.zip", {}, { "{package}: its Skin.ini names no background ([Screen] Main)" },
            "", {} },
        { "description in bzip2", "Bzip2.zip", {}, { "Extract failed", "{package} holds no Skin.ini" },
            "\"Skin.ini\" uses unsupported compression method 12 (bzip2)", {} },
        { "partly unpacked", "Damaged.zip", {}, { "Extract failed" }, "CRC mismatch", QSize(120, 90) },
        { "zipped in its folder", "Zipped.zip", {}, {}, "", QSize(130, 80) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackageDlg dialog;
        QTemporaryDir temporary;
        // Points the temporary folder at a fresh one for this case, so any work folder the load
        // makes lands there. QTemporaryDir was made before the change, so it lies elsewhere.
        ScopedVariable workFolders("TMPDIR", temporary.path());
        dialog.OnInitDialog();
        // An empty string leaves Red.zip missing.
        dialog.OnlyRedPackage(c.package ? files.Folder() + c.package : std::string());
        dialog.move(40, 30);
        // Text typed before the switch, which a failed switch must keep.
        dialog.m_arrEditBoxes.GetAt(0)->setText("kept.tif");
        const std::vector<QPointer<QWidget>> before = Controls(dialog);
        const QSize size = dialog.size();
        const QRegion mask = dialog.mask();
        // Drops messages from initialisation. The new script answers with the case's answers and
        // records into the same list.
        dialog.shown.clear();
        // The answers come in order, one for each question asked.
        dialog.SetUserDialogs(std::make_unique<ScriptedDialogs>(c.answers, &dialog.shown));

        dialog.OnChangeSkin(ID_SKIN_RED);
        Strings messages;
        for (const auto& shown : dialog.shown) {
            messages.push_back(shown.text);
            // Every message of a failed switch uses the Stop icon.
            EXPECT_EQ(shown.icon, CUserDialogs::Icon::Stop);
        }
        Strings expected = c.messages;
        for (std::string& message : expected) {
            // Replaces the first "{package}" in each message; no message holds more than one.
            if (const std::size_t at = message.find("{package}"); at != std::string::npos)
                message.replace(at, std::string_view("{package}").size(), dialog.RedPackage());
        }
        EXPECT_EQ(messages, expected);
        // Checked as a part only, as the rest of the detail comes from the archive reader or the
        // system.
        if (!c.detail.empty()) {
            ASSERT_FALSE(dialog.shown.empty());
            EXPECT_NE(dialog.shown[0].detail.find(c.detail), std::string::npos) << dialog.shown[0].detail;
        }
        EXPECT_EQ(dialog.pos(), QPoint(40, 30));
        // Holds for the failures and for the packages that load.
        EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << "a work folder was left behind";
        // A default QSize is empty: the skin shown must be kept.
        if (c.loaded.isEmpty()) {
            EXPECT_EQ(Controls(dialog), before);
            EXPECT_EQ(dialog.m_arrEditBoxes.GetAt(0)->text(), "kept.tif");
            EXPECT_EQ(dialog.size(), size);
            EXPECT_EQ(dialog.mask(), mask);
            // A failed switch must not give the window a frame.
            EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(CheckedItems(dialog), Strings { "&Purple" });
        } else {
            // The window takes the size of the loaded package's background.
            EXPECT_EQ(dialog.size(), c.loaded);
            EXPECT_EQ(CheckedItems(dialog), Strings { "&Red" });
        }
    }
}

// The popup that every load slides in comes again with the new skin; a
// switch that fails leaves it where it is.
TEST(SkinSwitch, TheNotifierSlidesInAgainWithTheNewSkin)
{
    PackageDlg dialog;
    dialog.OnInitDialog();
    dialog.OnlyRedPackage(BundledRed());
    // Reads the slide's state each time it is called, for polling.
    const auto state = [&dialog] { return dialog.m_wndNotifier.Slide().m_nState; };
    // Waits up to 10 s for the slide-in that the first load starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state() == kShown; }, 10000));

    // Blue has no package in the only folder searched, so this switch fails.
    dialog.OnChangeSkin(ID_SKIN_BLUE); // not among the packages
    EXPECT_EQ(state(), kShown);
    dialog.OnChangeSkin(ID_SKIN_RED);
    // A successful load hides the popup at once, then slides it in again.
    EXPECT_EQ(state(), kHidden) << "gone at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return state() == kAppearing; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return state() == kShown; }, 10000));
}

// The packages are looked for where the default package was found first,
// then in the other folders that start-up searches.
TEST(SkinSwitch, PackagesComeFromTheDefaultPackagesFolderFirst)
{
    SkinFixture start;
    // A Red.zip in the start folder, but no default package there yet.
    WriteSkin(start, "Red.zip", QSize(300, 220), QRect(50, 60, 200, 100));
    // The bundled Red's size, from a dialog started in the usual folder.
    const QSize bundledRed = [] {
        OpenViewerDlg bundled;
        bundled.OnInitDialog();
        bundled.OnChangeSkin(ID_SKIN_RED);
        return bundled.size();
    }();
    // The two reds must differ in size, or the checks below could not tell them apart.
    ASSERT_NE(bundledRed, QSize(300, 220));

    {
        // No default package here: it and Red.zip come from the executable's folder.
        StartFolder chosen(start.Folder());
        OpenViewerDlg dialog;
        dialog.OnInitDialog();
        dialog.OnChangeSkin(ID_SKIN_RED);
        // The start folder's Red.zip is ignored, because the default package was not found there.
        EXPECT_EQ(dialog.size(), bundledRed);
    }
    // With the default package now in the start folder, that folder is searched first.
    WriteSkin(start, "Purple.skn", QSize(260, 180), QRect(30, 40, 100, 50));
    StartFolder chosen(start.Folder());
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    // The size of the Purple written here shows the default came from the start folder.
    EXPECT_EQ(dialog.size(), QSize(260, 180));
    dialog.OnChangeSkin(ID_SKIN_RED);
    // Red.zip now comes from the start folder.
    EXPECT_EQ(dialog.size(), QSize(300, 220));
    // Gray.zip is not beside the default package: the executable's is taken.
    dialog.OnChangeSkin(ID_SKIN_GRAY);
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_FALSE(dialog.m_bmpBackground.isNull());
    // Not the start folder's Red: a different skin was loaded.
    EXPECT_NE(dialog.size(), QSize(300, 220));
}

TEST(SkinSwitch, TheViewerMovesToTheNewRectangleAndTheWindowKeepsItsCorner)
{
    SkinFixture start;
    WriteSkin(start, "Purple.skn", QSize(260, 180), QRect(30, 40, 100, 50));
    WriteSkin(start, "Red.zip", QSize(300, 220), QRect(50, 60, 200, 100));
    StartFolder chosen(start.Folder());
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    dialog.move(70, 20);
    // The viewer sits on the rectangle from Purple's CONTROL line.
    ASSERT_EQ(dialog.Recorder().Widget()->geometry(), QRect(30, 40, 100, 50));

    dialog.OnChangeSkin(ID_SKIN_RED);
    EXPECT_EQ(dialog.Recorder().Widget()->geometry(), QRect(50, 60, 200, 100));
    EXPECT_FALSE(dialog.Recorder().Widget()->isHidden());
    EXPECT_EQ(dialog.pos(), QPoint(70, 20));
    EXPECT_EQ(dialog.size(), QSize(300, 220));
    // The background is 300 x 220 with its top-left 8 x 8 pixels transparent, so the mask is the
    // whole rectangle less that corner.
    EXPECT_EQ(dialog.mask(), QRegion(0, 0, 300, 220) - QRegion(0, 0, 8, 8)) << "the shape of the new background";
}

// What the user has opened, typed and chosen, on the real viewer.
class SwitchState : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A five-page TIFF to open, page through and save from.
        TestImages::WriteTiff(m_images.filePath("five.tif"), TestImages::FivePages());
        m_dialog.OnInitDialog();
    }
    // dynamic_cast to a reference throws std::bad_cast if the dialog holds another viewer.
    CImageViewerControl& Viewer() { return m_dialog.ViewerAs<CImageViewerControl>(); }
    CSkinEdit& Edit(int n) { return *m_dialog.m_arrEditBoxes.GetAt(n); }
    CSkinComboFrame& Formats() { return *m_dialog.m_arrComboBoxes.GetAt(0); }
    CSkinListBox& Files() { return *m_dialog.m_arrListBoxes.GetAt(0); }
    Strings Texts()
    {
        Strings texts;
        for (int n = 0; n < m_dialog.m_arrEditBoxes.GetSize(); ++n)
            texts.push_back(Edit(n).text().toStdString());
        return texts;
    }
    Strings Rows(const CSkinListBox& list)
    {
        Strings rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetRowText(row).toStdString());
        return rows;
    }

    QTemporaryDir m_images;
    // Built with the real viewer control, not the recording one.
    OpenViewerDlg m_dialog { CreateImageViewer };
};

TEST_F(SwitchState, ImagePageZoomTextsFormatAndRowsSurvive)
{
    // The answer to the next file dialog, in the file-name encoding.
    m_dialog.Script().Choose({ QFile::encodeName(m_images.filePath("five.tif")).toStdString() });
    m_dialog.OnSkinButton("BUTTON_BROWSE1");
    // Opens the file, goes to page 2, then zooms to 200 percent.
    m_dialog.OnSkinButton("BUTTON_NEXT");
    m_dialog.OnSkinButton("BUTTON_ZOOM200");
    ASSERT_EQ(Viewer().CurrentPage(), 2);
    const double zoom = Viewer().CurrentZoom();
    Edit(0).setText("five.tif");
    Edit(0).setEnabled(false);
    Edit(1).setText("640");
    Edit(2).setText("480");
    Edit(5).setText("4");
    Formats().Edit()->setText("PNG");
    Files().AddItem("one.avi");
    Files().AddItem("two.avi");
    const Strings texts = Texts();
    // Box 3 shows the current page and box 4 the page count.
    ASSERT_EQ(texts.at(3), "2");
    ASSERT_EQ(texts.at(4), "5");
    const Strings formats = Rows(*Formats().List());

    // Two switches in a row, so what is kept must survive each rebuild.
    for (const int id : { ID_SKIN_RED, ID_SKIN_BLUE }) {
        m_dialog.OnChangeSkin(id);
        EXPECT_EQ(Viewer().CurrentPage(), 2) << id;
        EXPECT_DOUBLE_EQ(Viewer().CurrentZoom(), zoom) << id;
        EXPECT_EQ(m_dialog.m_nCurrentPage, 2) << id;
        EXPECT_EQ(Texts(), texts) << id;
        EXPECT_FALSE(Edit(0).isEnabled()) << id;
        EXPECT_EQ(Formats().Edit()->text(), "PNG") << id;
        // Rebuilding must not add the formats a second time.
        EXPECT_EQ(Rows(*Formats().List()), formats) << id << ": the formats once each, nothing else";
        EXPECT_EQ(Rows(Files()), (Strings { "one.avi", "two.avi" })) << id;
    }
    // The commands read what was kept.
    m_dialog.OnSkinButton("BUTTON_NEXT");
    // Next goes on from the page kept across the switches.
    EXPECT_EQ(Viewer().CurrentPage(), 3);
    EXPECT_EQ(Edit(3).text(), "3");
    const QString saved = m_images.filePath("saved.png");
    m_dialog.Script().Choose({ QFile::encodeName(saved).toStdString() });
    m_dialog.OnSkinButton("BUTTON_SAVE");
    // The save uses the width and height typed before the switches.
    EXPECT_EQ(QImage(saved).size(), QSize(640, 480));
}

TEST(SkinSwitch, ANewBoxStartsWithItsFirstValue)
{
    // A skin switch from a skin without the commands' boxes: the new boxes
    // get the values the commands need.
    SkinFixture start;
    // This Purple has only two edit boxes and no combo box.
    WriteSkin(start, "Purple.skn", QSize(260, 180), QRect(30, 40, 100, 50));
    StartFolder chosen(start.Folder());
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    // Confirms the start skin has no combo box for the switch to add.
    ASSERT_TRUE(dialog.m_arrComboBoxes.IsEmpty());
    dialog.m_arrEditBoxes.GetAt(1)->setText("300");

    dialog.OnChangeSkin(ID_SKIN_RED);
    ASSERT_EQ(dialog.m_arrEditBoxes.GetSize(), 6);
    EXPECT_EQ(dialog.m_arrEditBoxes.GetAt(1)->text(), "300") << "typed before the switch";
    // A box new with this skin gets its first value, 120.
    EXPECT_EQ(dialog.m_arrEditBoxes.GetAt(2)->text(), "120");
    ASSERT_FALSE(dialog.m_arrComboBoxes.IsEmpty());
    // The new combo box starts on "Bmp", with 15 formats listed.
    EXPECT_EQ(dialog.m_arrComboBoxes.GetAt(0)->Edit()->text(), "Bmp");
    EXPECT_EQ(dialog.m_arrComboBoxes.GetAt(0)->List()->GetItemCount(), 15);
}

// Hiding a dialog ends its modal run, and Qt hides a window to give it a
// frame or take it away: no switch may end the run, not even one from the
// plain window of no usable skin to a skin. (No switch goes the other way:
// a skin without background is refused.)
TEST(SkinSwitch, TheModalRunGoesOnAcrossASwitch)
{
    // An empty folder to start from.
    SkinFixture elsewhere;
    struct Case {
        const char* name;
        bool plainStart; // no skin at all at start
    };
    const Case cases[] = {
        { "skin to skin", false },
        { "plain window to skin", true },
    };
    for (const Case& c : cases) {
        StartFolder chosen(elsewhere.Folder());
        PackageDlg dialog;
        bool shownAfter = false;
        // A zero timer runs once DoModal's event loop is running, so the switch happens inside the
        // modal run.
        QTimer::singleShot(0, &dialog, [&dialog, &shownAfter, plain = c.plainStart] {
            dialog.OnlyRedPackage(BundledRed());
            if (plain)
                dialog.LoadNoSkin();
            dialog.OnChangeSkin(ID_SKIN_RED);
            // Runs after the events queued by the switch. It records whether the window is still
            // shown, then ends the run with 42.
            QTimer::singleShot(0, &dialog, [&dialog, &shownAfter] {
                shownAfter = dialog.isVisible();
                dialog.done(42);
            });
        });
        // 42 comes back only from done(42), so the run lasted past the switch.
        EXPECT_EQ(dialog.DoModal(), 42) << c.name;
        EXPECT_TRUE(shownAfter) << c.name;
        EXPECT_EQ(CheckedItems(dialog), Strings { "&Red" }) << c.name;
        EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint) << c.name;
        EXPECT_TRUE(dialog.shown.empty()) << c.name;
    }
}

// The menu key reaches the window as a context menu request from the
// keyboard (the X11 platform makes one of it), Shift+F10 as a key.
TEST(SkinSwitch, TheMenuKeyAndShiftF10OpenTheMenu)
{
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Both the dialog and an edit box, since an edit box has a context menu of its own.
    for (QWidget* target : { static_cast<QWidget*>(&dialog), static_cast<QWidget*>(dialog.m_arrEditBoxes.GetAt(0)) }) {
        struct Case {
            const char* name;
            std::function<void()> press;
            bool opens;
        };
        const Case cases[] = {
            { "menu key",
                [target] {
                    // A keyboard request at (1, 1), as the X11 platform sends for the menu key.
                    QContextMenuEvent request(
                        QContextMenuEvent::Keyboard, QPoint(1, 1), target->mapToGlobal(QPoint(1, 1)));
                    QApplication::sendEvent(target, &request);
                },
                true },
            { "Shift+F10", [target] { QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier); }, true },
            { "F10 alone", [target] { QTest::keyClick(target, Qt::Key_F10); }, false },
            { "Ctrl+F10", [target] { QTest::keyClick(target, Qt::Key_F10, Qt::ControlModifier); }, false },
        };
        for (const Case& c : cases) {
            target->setFocus();
            c.press();
            // F10 alone and Ctrl+F10 must open no popup at all.
            EXPECT_EQ(QApplication::activePopupWidget() == &dialog.ChangeSkinMenu(), c.opens)
                << c.name << " on " << target->metaObject()->className();
            // Closes the menu so the next case starts without a popup.
            dialog.ChangeSkinMenu().close();
        }
    }
}

} // namespace

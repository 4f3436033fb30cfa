// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ViewerDlg.h"
#include "res/AppIcon.h"
#include "tests/app/OpenViewerDlg.h"
#include "tests/support/SkinFixture.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>

namespace {

// With no package in the start folder, the dialog falls back to the Purple.skn beside the test
// binary. It shows no message, takes the size of the background bitmap and has no image open yet.
// It also removes its own unpack folder while keeping the user's files.
TEST(ViewerDlg, StartsOnTheBundledPackageAndLeavesNoWorkFolder)
{
    // The bundled package must sit next to the executable. Without it the checks below would test
    // nothing, so ASSERT stops the test here.
    ASSERT_TRUE(std::filesystem::exists(QCoreApplication::applicationDirPath().toStdString() + "/Purple.skn"));
    SkinFixture elsewhere; // a start folder without packages, but with a folder of the user's
    // This user file must still exist at the end, which shows the cleanup touched only the
    // dialog's own unpack folder.
    elsewhere.WriteFile("Test/Skin.ini", "[Screen]\nMain=mine.bmp\n");
    // For this scope the start folder is the fixture's folder.
    StartFolder start(elsewhere.Folder());

    OpenViewerDlg dialog;
    dialog.OnInitDialog();

    EXPECT_TRUE(dialog.shown.empty());
    ASSERT_FALSE(dialog.m_bmpBackground.isNull());
    // The window is exactly as large as the background bitmap.
    EXPECT_EQ(dialog.size(), dialog.m_bmpBackground.size());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    const QRect viewer = dialog.Recorder().Widget()->geometry();
    EXPECT_FALSE(viewer.isEmpty());
    // The viewer rectangle must lie wholly inside the window rectangle, which starts at the
    // origin.
    EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(viewer));
    EXPECT_FALSE(dialog.Recorder().Widget()->isHidden());
    EXPECT_EQ(dialog.m_nCurrentPage, 1);
    EXPECT_TRUE(dialog.m_strImagePath.empty());
    // No image was named, so the viewer has received no calls.
    EXPECT_TRUE(dialog.Recorder().calls.empty());

    // The skin was unpacked into a folder of our own, which is gone again.
    EXPECT_EQ(g_strSkinFolder.back(), '/');
    EXPECT_FALSE(std::filesystem::exists(g_strSkinFolder));
    // g_strSkinFolder ends in a slash, so the first parent_path only strips the empty last
    // element. The second one yields the folder that holds the unpack folder, which must be the
    // system temp directory.
    EXPECT_EQ(
        std::filesystem::path(g_strSkinFolder).parent_path().parent_path(), std::filesystem::temp_directory_path());
    EXPECT_TRUE(std::filesystem::exists(elsewhere.Folder() + "Test/Skin.ini"));
}

// A package in the start folder is used instead of the bundled one.
TEST(ViewerDlg, APackageInTheStartFolderComesFirst)
{
    SkinFixture start;
    start.WriteBitmap("Back.bmp", SolidImage(300, 200, Qt::darkCyan, 8));
    start.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[CONTROL]\nCONTROL=30,40,130,90\n");
    start.WritePackage("Purple.skn");
    StartFolder chosen(start.Folder());

    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    // The expected mask is the whole 300 by 200 window minus the 8 by 8 square at the top left,
    // the part that the [TRANSPARENT] colour cuts out.
    EXPECT_EQ(dialog.mask(), QRegion(0, 0, 300, 200) - QRegion(0, 0, 8, 8));
    // CONTROL=30,40,130,90 is read as left, top, right, bottom, giving width 130-30=100 and height
    // 90-40=50.
    EXPECT_EQ(dialog.Recorder().Widget()->geometry(), QRect(30, 40, 100, 50));
}

// Without a [CONTROL] section the viewer gets the full 220 by 140 window.
TEST(ViewerDlg, WithoutViewerRectangleTheViewerFillsTheWindow)
{
    SkinFixture start;
    start.WriteBitmap("Back.bmp", SolidImage(220, 140, Qt::darkCyan));
    start.WriteIni("[Screen]\nMain=Back.bmp\n");
    start.WritePackage("Purple.skn");
    StartFolder chosen(start.Folder());

    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.Recorder().Widget()->geometry(), QRect(0, 0, 220, 140));
}

// A damaged archive yields exactly one "Extract failed" message. The dialog still sizes itself to
// the 120 by 90 background it did unpack and still removes its unpack folder.
TEST(ViewerDlg, ADamagedPackageLoadsWhatCouldBeUnpacked)
{
    SkinFixture start;
    ZipWriter::WriteFile(start.Folder() + "Purple.skn", DamagedIconPackage());
    StartFolder chosen(start.Folder());

    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].text, "Extract failed");
    EXPECT_EQ(dialog.size(), QSize(120, 90));
    EXPECT_FALSE(std::filesystem::exists(g_strSkinFolder));
}

// The archive entries are SKIN.INI and BACK.BMP, while the ini names back.bmp, so the lookups must
// ignore case. CONTROL=10,10,60,40 gives a 50 by 30 viewer.
TEST(ViewerDlg, APackageFromWindowsWithItsNamesInCapitalsLoads)
{
    ZipWriter package;
    package.Add(ZipWriter::Entry::File("SKIN.INI", "[Screen]\nMain=back.bmp\n[CONTROL]\nCONTROL=10,10,60,40\n"));
    package.Add(ZipWriter::Entry::File("BACK.BMP", BitmapBytes(SolidImage(110, 70, Qt::darkCyan))));
    SkinFixture start;
    ZipWriter::WriteFile(start.Folder() + "Purple.skn", package.Finish());
    StartFolder chosen(start.Folder());

    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_EQ(dialog.size(), QSize(110, 70));
    EXPECT_EQ(dialog.Recorder().Widget()->geometry(), QRect(10, 10, 50, 30));
}

// A default package in the start folder, or one given with --skin, that
// cannot be shown gives way to the default skin that came with skinview.
TEST(ViewerDlg, ABrokenStartPackageGivesWayToTheBundledDefaultSkin)
{
    // An empty Purple.skn is not a ZIP archive at all.
    SkinFixture start;
    start.WriteFile("Purple.skn", "");
    // NoBack.zip is a valid archive whose ini names a bitmap that is not in it.
    ZipWriter zipped;
    zipped.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\nMain=Gone.bmp\n"));
    ZipWriter::WriteFile(start.Folder() + "NoBack.zip", zipped.Finish());
    StartFolder chosen(start.Folder());
    const struct {
        const char* name;
        const char* startPackage; // none: the default one
        // The default package is reported by its full path, a --skin package by the name as given.
        std::string message;
    } cases[] = {
        { "the default package", nullptr, start.Folder() + "Purple.skn is not a skin package (not a ZIP archive)" },
        { "--skin", "NoBack.zip", "NoBack.zip: its background \"Gone.bmp\" is missing or not a bitmap" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenViewerDlg dialog;
        if (c.startPackage)
            dialog.SetStartPackage(c.startPackage);
        dialog.OnInitDialog();
        ASSERT_EQ(dialog.shown.size(), 1u);
        EXPECT_EQ(dialog.shown[0].text, c.message);
        EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
        // Falling back means the bundled skin's frameless window, its buttons, and "&Purple" as
        // the one checked menu item.
        EXPECT_GT(dialog.m_arrButtons.GetSize(), 0) << "the bundled skin's controls";
        EXPECT_EQ(CheckedItems(dialog), std::vector<std::string> { "&Purple" });
        EXPECT_FALSE(std::filesystem::exists(g_strSkinFolder));
    }
}

// The window icon must offer every size in kAppIconSizes. Each drawn size must be square,
// transparent at its corner and opaque at its centre.
TEST(ViewerDlg, CarriesTheApplicationIconInAllItsSizes)
{
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    const QList<QSize> sizes = dialog.windowIcon().availableSizes();
    for (int size : kAppIconSizes)
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    for (int size : kAppIconSizes) {
        const QImage image = DrawAppIcon(size);
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner of the " << size << " px icon is not transparent";
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    }
}

// The dialog is the viewer's one owner; a viewer that Qt destroys first
// (here through deleteLater) is not deleted a second time.
TEST(ViewerDlg, TheViewerIsFreedOnceWhoeverGoesFirst)
{
    // Both orders of destruction run: the dialog first, or the viewer first through deleteLater.
    // In each order the destroyed signal must fire exactly once.
    for (const bool viewerFirst : { false, true }) {
        int destroyed = 0;
        {
            OpenViewerDlg dialog;
            QObject::connect(dialog.Recorder().Widget(), &QObject::destroyed, [&destroyed] { ++destroyed; });
            if (viewerFirst) {
                dialog.Recorder().Widget()->deleteLater();
                // Delivering the DeferredDelete events runs the pending deleteLater now, while the
                // dialog is still alive.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(destroyed, 1);
            }
        }
        // The dialog has left scope here. A count of one means the viewer was neither deleted
        // twice nor leaked.
        EXPECT_EQ(destroyed, 1) << viewerFirst;
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The skin packages that users and the system install beside skinview's
// own: their items in the Change Skin menu, and any package file opened
// from it.

#include "controls/SkinEdit.h"
#include "res/Resource.h"
#include "tests/app/OpenViewerDlg.h"
#include "tests/app/ScopedVariable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <optional>
#include <utility>

namespace {

using Strings = std::vector<std::string>;

const std::string kOpenItem = "Open Skin Package\xE2\x80\xA6";
// The bundled skins in menu order; the & marks each item's mnemonic.
const Strings kEightItems = { "&Orange", "&Black", "&Purple", "Bl&ue", "&Red", "&Gray", "P&ink", "&Deluxe" };

// The menu's items as it shows them now, and those of them checked.
Strings ShownItems(CSkinDialog& dialog)
{
    QMenu& menu = dialog.ChangeSkinMenu();
    // Emitting aboutToShow lets the menu rebuild its items as a real show would; the folders are
    // read again at each show.
    emit menu.aboutToShow();
    Strings texts;
    for (const QAction* item : menu.actions())
        texts.push_back(item->text().toStdString());
    return texts;
}

// The main dialog with a user skin folder and two system ones. The user's
// Zeta.zip holds the red skin and hides the system's, which holds the blue
// one; "alpha & co.skn" holds the blue skin, Broken.zip is no archive, and
// the system's Red.zip is left out as a bundled name.
class ExtraSkins : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(m_userSkins) && QDir().mkpath(m_systemSkins));
        Copy("Red.zip", m_userSkins + "/Zeta.zip");
        Copy("Blue.zip", m_userSkins + "/alpha & co.skn");
        Copy("Blue.zip", m_systemSkins + "/Zeta.zip");
        Copy("Red.zip", m_systemSkins + "/Red.zip");
        QFile broken(m_systemSkins + "/Broken.zip");
        // The file is plain text, so opening it as a package fails with the not-a-ZIP message
        // checked below.
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("not a package") > 0);
        broken.close();

        // No answers are queued yet, and every message the dialog shows is appended to
        // m_dialog.shown.
        auto script = std::make_unique<ScriptedDialogs>(std::deque<CUserDialogs::Answer> {}, &m_dialog.shown);
        // The raw pointer is kept after ownership moves into the dialog, so tests can queue
        // answers later.
        m_script = script.get();
        m_dialog.SetUserDialogs(std::move(script));
        m_dialog.OnInitDialog();
        // Showing red and then blue records each skin's background for comparison; blue is the
        // skin shown when each test starts.
        m_dialog.OnChangeSkin(ID_SKIN_RED);
        m_red = m_dialog.m_bmpBackground;
        m_dialog.OnChangeSkin(ID_SKIN_BLUE);
        m_blue = m_dialog.m_bmpBackground;
        ASSERT_NE(m_red, m_blue);
        // A known position lets tests check that a skin change leaves the window where it was.
        m_dialog.move(40, 30);
    }

    static QString Bundled(const char* name) { return QCoreApplication::applicationDirPath() + "/" + name; }
    static void Copy(const char* bundled, const QString& to)
    {
        ASSERT_TRUE(QFile::copy(Bundled(bundled), to)) << to.toStdString();
    }

    Strings Show() { return ShownItems(m_dialog); }
    Strings Checked() { return CheckedItems(m_dialog); }
    // Shows the menu and chooses the item `text`.
    void Choose(const std::string& text)
    {
        // Showing first rebuilds the items, so a package added or removed on disk is found or
        // missed as a user would see it.
        Show();
        for (QAction* item : m_dialog.ChangeSkinMenu().actions()) {
            if (item->text().toStdString() == text)
                return item->trigger();
        }
        // Reached only when no item's text matches exactly.
        ADD_FAILURE() << "no item " << text;
    }
    Strings Messages()
    {
        Strings texts;
        // std::exchange empties the list, so each call returns only the messages shown since the
        // last call.
        for (const auto& shown : std::exchange(m_dialog.shown, {}))
            texts.push_back(shown.text);
        return texts;
    }

    QTemporaryDir m_userData;
    QTemporaryDir m_systemData;
    QTemporaryDir m_elsewhere;
    // These are declared after the temporary folders they use, so those folders exist when these
    // paths are initialised.
    const QString m_userSkins = m_userData.filePath("skinview/skins");
    const QString m_systemSkins = m_systemData.filePath("second/skinview/skins");
    // Declared before m_dialog, so it is constructed before the dialog and destroyed after it.
    ScopedVariable m_dataHome { "XDG_DATA_HOME", m_userData.path() };
    // The first system folder holds no skins.
    ScopedVariable m_dataDirs { "XDG_DATA_DIRS",
        m_systemData.filePath("first") + ":" + m_systemData.filePath("second") };
    OpenViewerDlg m_dialog;
    ScriptedDialogs* m_script = nullptr;
    QImage m_red;
    QImage m_blue;
};

TEST_F(ExtraSkins, TheMenuListsThemAfterTheEightAndLooksAgainAtEveryShow)
{
    Strings expected = kEightItems;
    // After a separator come the extras, sorted and without their extension, with & doubled so it
    // shows as text. Zeta appears once because the user's hides the system's, Broken is listed
    // though unreadable, and the system's Red.zip is absent.
    expected.insert(expected.end(), { "", "alpha && co", "Broken", "Zeta", "", kOpenItem });
    EXPECT_EQ(Show(), expected);

    // Copied and removed while skinview runs.
    Copy("Gray.zip", m_systemSkins + "/Mid.zip");
    ASSERT_TRUE(QFile::remove(m_systemSkins + "/Broken.zip"));
    expected = kEightItems;
    expected.insert(expected.end(), { "", "alpha && co", "Mid", "Zeta", "", kOpenItem });
    EXPECT_EQ(Show(), expected);

    ASSERT_TRUE(QDir(m_userSkins).removeRecursively() && QDir(m_systemSkins).removeRecursively());
    expected = kEightItems;
    expected.insert(expected.end(), { "", kOpenItem });
    EXPECT_EQ(Show(), expected) << "one separator without extra packages";
}

TEST_F(ExtraSkins, ChoosingOneSwitchesToItAndMarksIt)
{
    Choose("Zeta");
    EXPECT_EQ(m_dialog.m_bmpBackground, m_red) << "the user's Zeta.zip comes before the system's";
    EXPECT_EQ(m_dialog.pos(), QPoint(40, 30));
    EXPECT_EQ(Checked(), Strings { "Zeta" });
    // No folder may exist at g_strSkinFolder after the switch to a package.
    EXPECT_FALSE(std::filesystem::exists(g_strSkinFolder));

    // Text typed into the first edit box must survive the change of skin.
    m_dialog.m_arrEditBoxes.GetAt(0)->setText("kept.tif");
    Choose("alpha && co");
    EXPECT_EQ(m_dialog.m_bmpBackground, m_blue);
    EXPECT_EQ(m_dialog.m_arrEditBoxes.GetAt(0)->text(), "kept.tif");
    EXPECT_EQ(Checked(), Strings { "alpha && co" });

    // Choosing a bundled skin moves the single check mark off the extra package.
    m_dialog.OnChangeSkin(ID_SKIN_GRAY);
    EXPECT_EQ(Checked(), Strings { "&Gray" });
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExtraSkins, ABrokenOneKeepsTheSkinShownAndSaysWhy)
{
    Choose("Zeta");
    // A QPointer turns null if the control is deleted, so it shows whether the refused package
    // rebuilt the controls.
    const QPointer<CSkinEdit> edit = m_dialog.m_arrEditBoxes.GetAt(0);

    Choose("Broken");
    EXPECT_EQ(
        Messages(), Strings { m_systemSkins.toStdString() + "/Broken.zip is not a skin package (not a ZIP archive)" });
    EXPECT_FALSE(edit.isNull()) << "the controls of the skin shown are kept";
    EXPECT_EQ(m_dialog.m_bmpBackground, m_red);
    EXPECT_EQ(Checked(), Strings { "Zeta" });
    EXPECT_FALSE(std::filesystem::exists(g_strSkinFolder));
}

TEST_F(ExtraSkins, StartingOnOneMarksItsItem)
{
    const struct {
        QString package;
        Strings checked;
    } cases[] = {
        { m_userSkins + "/Zeta.zip", { "Zeta" } },
        { m_systemSkins + "/Zeta.zip", {} }, // hidden by the user's
        { m_userSkins + "/../skins/alpha & co.skn", { "alpha && co" } },
    };
    // Each start gets a fresh dialog. The system's Zeta marks nothing because the Zeta item stands
    // for the user's file, and the path through .. still marks alpha && co.
    for (const auto& c : cases) {
        OpenViewerDlg dialog;
        // encodeName gives the path in the local 8-bit file-name encoding that the dialog takes.
        dialog.SetStartPackage(QFile::encodeName(c.package).toStdString());
        dialog.OnInitDialog();
        EXPECT_TRUE(dialog.shown.empty()) << c.package.toStdString();
        EXPECT_EQ(CheckedItems(dialog), c.checked) << c.package.toStdString();
    }
}

// One session of "Open Skin Package…": the item marked is the one whose
// file was chosen, if any.
TEST_F(ExtraSkins, OpenSkinPackageSwitchesToTheChosenFile)
{
    Copy("Red.zip", m_elsewhere.filePath("Other.zip"));
    struct Case {
        const char* name;
        std::optional<QString> chosen; // none: canceled
        const QImage& shown;
        Strings checked;
    };
    // The rows run in order on one dialog, so a canceled row keeps what the row before showed: red
    // after Other.zip, and blue with Bl&ue after Blue.zip. Other.zip holds red but matches no
    // item, so nothing is checked.
    const Case cases[] = {
        { "a package of no item", m_elsewhere.filePath("Other.zip"), m_red, {} },
        { "canceled", std::nullopt, m_red, {} },
        { "a name hidden by the user's", m_systemSkins + "/Zeta.zip", m_blue, {} },
        { "a listed package", m_userSkins + "/Zeta.zip", m_red, { "Zeta" } },
        { "a bundled package", Bundled("Blue.zip"), m_blue, { "Bl&ue" } },
        { "canceled again", std::nullopt, m_blue, { "Bl&ue" } },
    };
    for (const Case& c : cases) {
        // The answer is queued before the item is chosen, since choosing the item asks for the
        // file straight away.
        if (c.chosen)
            m_script->Choose({ QFile::encodeName(*c.chosen).toStdString() });
        else
            m_script->Cancel();
        Choose(kOpenItem);
        ASSERT_FALSE(m_script->FilesAsked().empty());
        // Every session, canceled or not, asks for one file with the skin-package filter.
        EXPECT_EQ(m_script->FilesAsked().back().kind, CUserDialogs::FileDialog::OpenOne);
        EXPECT_EQ(m_script->FilesAsked().back().request.filter, "Skin Packages (*.zip, *.skn)|*.zip;*.skn||");
        EXPECT_EQ(m_dialog.m_bmpBackground, c.shown) << c.name;
        EXPECT_EQ(m_dialog.pos(), QPoint(40, 30)) << c.name;
        EXPECT_EQ(Checked(), c.checked) << c.name;
        // Neither a cancel nor a hidden or unlisted package brings up a message.
        EXPECT_TRUE(Messages().empty()) << c.name;
    }
}

} // namespace

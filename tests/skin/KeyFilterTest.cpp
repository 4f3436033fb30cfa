// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinEdit.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Enter and Escape are dropped for the dialog and everything in it, also
// for widgets that arrive after the dialog was made and for their children;
// other windows of the application keep them.
TEST(KeyFilter, DropsEnterAndEscapeInTheDialogOnly)
{
    TestDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    auto* edit = new QLineEdit(&dialog); // owned by the dialog, as Qt widgets inside it are
    auto* panel = new QWidget(&dialog);
    auto* nested = new QLineEdit(panel);
    QSignalSpy editEnter(edit, &QLineEdit::returnPressed);
    QSignalSpy nestedEnter(nested, &QLineEdit::returnPressed);
    dialog.show();

    for (QWidget* target : std::initializer_list<QWidget*> { &dialog, edit, nested }) {
        for (const Qt::Key key : { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter })
            QTest::keyClick(target, key);
    }
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(editEnter.count(), 0);
    EXPECT_EQ(nestedEnter.count(), 0);
    EXPECT_EQ(edit->text(), "a");

    QLineEdit elsewhere;
    QSignalSpy elsewhereEnter(&elsewhere, &QLineEdit::returnPressed);
    QTest::keyClick(&elsewhere, Qt::Key_Return);
    EXPECT_EQ(elsewhereEnter.count(), 1);
}

// In a skinned edit box Return and Enter are reported with the box's
// position, and go no further; Escape and a Return with Ctrl are not.
TEST(KeyFilter, ReturnInASkinnedEditBoxIsReportedByItsPosition)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(200, 100, Qt::darkCyan));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[EDITBOXINFO]\n1=EDIT_A,10,10,90,30,0xFFFFFF,0x000000,0x808080,TRUE\n"
                  "2=EDIT_B,10,50,90,70,0xFFFFFF,0x000000,0x808080,TRUE\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QWidget* second = dialog.m_arrEditBoxes.GetAt(1);
    ASSERT_NE(second, nullptr);

    QTest::keyClick(second, Qt::Key_Return);
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(second, Qt::Key_Escape);
    QTest::keyClick(second, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "return 1", "return 1" }));
    EXPECT_EQ(finished.count(), 0);
}

} // namespace

#include "tests/skin/TestDialog.h"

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

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader and a keyboard meet it, read through
// Qt's own accessibility interfaces (what the AT-SPI bridge passes on): the
// bundled skin and a skin written as other programs' skins are.

#include "controls/SkinButton.h"
#include "controls/SkinCheckBox.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"
#include "controls/SkinOptionButton.h"
#include "controls/SkinSlider.h"
#include "tests/app/OpenViewerDlg.h"
#include "tests/support/SkinFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

std::string Text(QAccessibleInterface* object, QAccessible::Text type)
{
    return object->text(type).toStdString();
}

// Every object of the tree below `root`, depth first.
void Collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& all)
{
    all.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i))
            Collect(child, all);
    }
}

// The names of the objects of `role` in the tree of `dialog`.
Strings NamesOf(QWidget& dialog, QAccessible::Role role)
{
    std::vector<QAccessibleInterface*> all;
    Collect(Accessible(&dialog), all);
    Strings names;
    for (QAccessibleInterface* object : all) {
        if (object->role() == role)
            names.push_back(Text(object, QAccessible::Name));
    }
    return names;
}

QStringList Actions(QAccessibleInterface* object)
{
    return object->actionInterface() ? object->actionInterface()->actionNames() : QStringList();
}

// The main window on the bundled skin, its viewer a recording stand-in.
class BundledSkin : public ::testing::Test {
protected:
    BundledSkin()
        : m_start(m_empty.Folder())
    {
        m_dialog.OnInitDialog();
    }

    CSkinButton& Button(std::string_view name) { return *m_dialog.FindButton(name); }
    // Shows the window with the keyboard; false when it does not get it.
    bool ShowActive()
    {
        // The offscreen platform would make the notifier, which never takes
        // the keyboard on a desktop, the active window.
        m_dialog.Notifier().HideNow();
        m_dialog.show();
        m_dialog.activateWindow();
        return QTest::qWaitForWindowActive(&m_dialog);
    }

    SkinFixture m_empty; // a start folder without packages: the bundled one is used
    StartFolder m_start;
    OpenViewerDlg m_dialog;
};

TEST_F(BundledSkin, EveryControlHasItsRoleNameAndState)
{
    QAccessibleInterface* window = Accessible(&m_dialog);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(Text(window, QAccessible::Name), m_dialog.windowTitle().toStdString());

    // Each button reads as a push button named by its tooltip, which the
    // bundled skins take from the one table of titles.
    int buttons = 0;
    for (int i = 0; i < m_dialog.m_arrButtons.GetSize(); ++i) {
        CSkinButton* button = m_dialog.m_arrButtons.GetAt(i);
        QAccessibleInterface* object = Accessible(button);
        SCOPED_TRACE(button->m_strName);
        EXPECT_EQ(object->role(), QAccessible::PushButton);
        EXPECT_FALSE(object->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(object->text(QAccessible::Name), button->toolTip());
        EXPECT_EQ(Actions(object).value(0), QAccessibleActionInterface::pressAction());
        ++buttons;
    }
    EXPECT_GE(buttons, 20);
    EXPECT_EQ(Text(Accessible(&Button("BUTTON_ZOOM50")), QAccessible::Name), "Zoom 50%");
    EXPECT_EQ(Text(Accessible(&Button("BUTTON_BROWSE1")), QAccessible::Description), "Shortcut: Ctrl+O");
    EXPECT_EQ(Text(Accessible(&Button("BUTTON_CLOSE")), QAccessible::Accelerator), "Ctrl+Q, Ctrl+W");
    EXPECT_EQ(Text(Accessible(&Button("BUTTON_SAVE")), QAccessible::Accelerator), "Ctrl+S");
    EXPECT_EQ(Text(Accessible(&Button("BUTTON_MINIMIZE")), QAccessible::Accelerator), "Ctrl+M");
    Button("BUTTON_SAVE").setEnabled(false);
    EXPECT_TRUE(Accessible(&Button("BUTTON_SAVE"))->state().disabled);

    // The edit boxes by the part they play in the commands.
    Strings edits;
    for (int i = 0; i < 6; ++i)
        edits.push_back(Text(Accessible(m_dialog.m_arrEditBoxes.GetAt(i)), QAccessible::Name));
    EXPECT_EQ(edits, (Strings { "Image file", "Split page / width", "Height", "Page", "Page count", "Go to page" }));
    EXPECT_EQ(Accessible(m_dialog.m_arrEditBoxes.GetAt(0))->role(), QAccessible::EditableText);

    const Strings labels = NamesOf(m_dialog, QAccessible::StaticText);
    for (const char* label : { "Image file", "Page", "of", "Go to", "Zoom" })
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;

    QAccessibleInterface* formats = Accessible(m_dialog.m_arrComboBoxes.GetAt(0));
    EXPECT_EQ(formats->role(), QAccessible::ComboBox);
    EXPECT_EQ(Text(formats, QAccessible::Name), "Save format");
    EXPECT_EQ(Text(formats, QAccessible::Value), "Bmp");

    // The list's rows are there for a reader once it is laid out, shown.
    CSkinListBox& files = *m_dialog.m_arrListBoxes.GetAt(0);
    files.AddItem("/pictures/a.png");
    files.AddItem("/pictures/b.png");
    ASSERT_TRUE(ShowActive());
    QAccessibleInterface* list = Accessible(&files);
    EXPECT_EQ(Text(list, QAccessible::Name), "Files");
    std::vector<QAccessibleInterface*> rows;
    Collect(list, rows);
    const bool listsTheFile = std::any_of(rows.begin(), rows.end(),
        [](QAccessibleInterface* row) { return row->text(QAccessible::Name).contains("b.png"); });
    EXPECT_TRUE(listsTheFile);

    QAccessibleInterface* view = Accessible(m_dialog.Recorder().Widget());
    EXPECT_EQ(Text(view, QAccessible::Name), "Image");
}

// The press action runs the button's command as a click does.
TEST_F(BundledSkin, APressActionRunsTheCommandAsAClickDoes)
{
    for (const char* name : { "BUTTON_ZOOM50", "BUTTON_NEXT", "BUTTON_IN" }) {
        SCOPED_TRACE(name);
        m_dialog.Recorder().calls.clear();
        QTest::mouseClick(&Button(name), Qt::LeftButton);
        const Strings clicked = m_dialog.Recorder().calls;
        ASSERT_FALSE(clicked.empty());

        m_dialog.Recorder().calls.clear();
        Accessible(&Button(name))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(m_dialog.Recorder().calls, clicked);
    }
    Button("BUTTON_ZOOM50").setEnabled(false);
    m_dialog.Recorder().calls.clear();
    Accessible(&Button("BUTTON_ZOOM50"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(m_dialog.Recorder().calls.empty()) << "a disabled button does nothing";
}

// Tab from the image visits every control that does something once, in
// rows from the top down and each row from left to right, and comes back
// to the image; Shift+Tab goes the same way back.
TEST_F(BundledSkin, TabVisitsEveryControlOnceInReadingOrder)
{
    ASSERT_TRUE(ShowActive());
    QWidget* view = m_dialog.Recorder().Widget();
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == view; }));

    std::vector<QWidget*> visited;
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == view)
            break;
        visited.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(QApplication::focusWidget(), view) << "Tab came back to the image";

    std::vector<QWidget*> expected;
    for (int i = 0; i < m_dialog.m_arrButtons.GetSize(); ++i) {
        if (m_dialog.m_arrButtons.GetAt(i)->isVisible())
            expected.push_back(m_dialog.m_arrButtons.GetAt(i));
    }
    for (int i = 0; i < m_dialog.m_arrEditBoxes.GetSize(); ++i)
        expected.push_back(m_dialog.m_arrEditBoxes.GetAt(i));
    expected.push_back(m_dialog.m_arrComboBoxes.GetAt(0)->Edit());
    expected.push_back(m_dialog.m_arrListBoxes.GetAt(0));
    std::vector<QWidget*> sortedVisited = visited;
    std::sort(sortedVisited.begin(), sortedVisited.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedVisited, expected) << "each control once, and nothing else";

    // Reading order: round the ring of stops, the image among them, each
    // lies right of the one before on its row, or on a row further down,
    // but once: where the last row leads back to the first.
    std::vector<QWidget*> ring = visited;
    ring.insert(ring.begin(), view);
    int wraps = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const QRect before = ring[i]->geometry();
        const QRect now = ring[(i + 1) % ring.size()]->geometry();
        const bool sameRow = now.center().y() >= before.top() && now.center().y() <= before.bottom()
            && before.center().y() >= now.top() && before.center().y() <= now.bottom();
        if (!(sameRow ? now.left() > before.left() : now.top() > before.top()))
            ++wraps;
    }
    EXPECT_EQ(wraps, 1);
    // The title band comes first, the image before the panel beside it.
    EXPECT_EQ(visited.back(), m_dialog.FindButton("BUTTON_CLOSE"));
    EXPECT_EQ(visited.front(), m_dialog.m_arrEditBoxes.GetAt(0));

    std::vector<QWidget*> back;
    for (std::size_t step = 0; step < visited.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.push_back(QApplication::focusWidget());
    }
    EXPECT_TRUE(std::equal(back.begin(), back.end(), visited.rbegin()));
}

// The keys of a focused control: Space and Return click a button, Up and
// Down choose the save format; Escape ends nothing; the shortcuts run
// their commands from an edit box too.
TEST_F(BundledSkin, KeysActOnTheFocusedControl)
{
    ASSERT_TRUE(ShowActive());
    m_dialog.Recorder().calls.clear();
    QTest::mouseClick(&Button("BUTTON_ZOOM50"), Qt::LeftButton);
    const Strings zoom50 = m_dialog.Recorder().calls;

    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
        Button("BUTTON_ZOOM50").setFocus(Qt::TabFocusReason);
        m_dialog.Recorder().calls.clear();
        QTest::keyClick(&Button("BUTTON_ZOOM50"), key);
        EXPECT_EQ(m_dialog.Recorder().calls, zoom50) << key;
    }
    QTest::keyClick(&Button("BUTTON_ZOOM50"), Qt::Key_Escape);
    EXPECT_TRUE(m_dialog.isVisible());

    CSkinComboEdit& format = *m_dialog.m_arrComboBoxes.GetAt(0)->Edit();
    format.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&format, Qt::Key_Down);
    QTest::keyClick(&format, Qt::Key_Down);
    EXPECT_EQ(format.text(), "TIF");
    QTest::keyClick(&format, Qt::Key_Up);
    EXPECT_EQ(format.text(), "JPG");

    // Ctrl+O asks for an image, from the file box as from anywhere.
    m_dialog.m_arrEditBoxes.GetAt(0)->setFocus(Qt::TabFocusReason);
    m_dialog.Script().Cancel();
    QTest::keyClick(m_dialog.m_arrEditBoxes.GetAt(0), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(m_dialog.Script().FilesAsked().size(), 1u);
    EXPECT_EQ(m_dialog.Script().FilesAsked().front().kind, CUserDialogs::FileDialog::OpenOne);
}

// A skin of another program's kind: buttons without tooltips, check boxes,
// option buttons, a slider and a label.
class OtherSkin : public ::testing::Test {
protected:
    OtherSkin()
    {
        m_skin.WriteBitmap("Back.bmp", SolidImage(400, 300, Qt::darkCyan));
        m_skin.WriteBitmap("Strip.bmp", SolidImage(80, 20, Qt::gray));
        m_skin.WriteBitmap("Channel.bmp", SolidImage(200, 6, Qt::red));
        m_skin.WriteBitmap("Thumb.bmp", SolidImage(10, 20, Qt::green));
        m_skin.WriteIni("[Screen]\nMain=Back.bmp\n[CONTROL]\nCONTROL=10,10,210,160\n"
                        "[BUTTONINFO]\n1=BUTTON_ZOOM50,Strip.bmp,220,10,240,30,,F\n"
                        "2=BUTTON_SHOW_GRID,Strip.bmp,250,10,270,30,,F\n"
                        "3=BUTTON_PLAY,Strip.bmp,280,10,300,30,Start the show,F\n"
                        "[OPTIONINFO]\n1=OPTION_SMALL,Strip.bmp,220,40,240,60,,F,TRUE\n"
                        "2=OPTION_LARGE,Strip.bmp,250,40,270,60,,F,F\n"
                        "[CHECKINFO]\n1=CHECK_REPEAT,Strip.bmp,220,70,240,90,Repeat,F,F\n"
                        "[SLIDERINFO]\n1=SLIDER_SEEK,Channel.bmp,Thumb.bmp,Thumb.bmp,20,200,0,0,H,1800,Seek\n"
                        "[LABELINFO]\n1=LABEL_NOTE,220,100,390,120,Hello there,Arial,9,0xFFFF00\n");
        m_skin.WritePackage("Purple.skn");
        StartFolder start(m_skin.Folder());
        m_dialog.OnInitDialog();
    }

    SkinFixture m_skin;
    OpenViewerDlg m_dialog;
};

TEST_F(OtherSkin, TogglesSlidersAndLabelsReadAsWhatTheyAre)
{
    // Without a tooltip a button is named from its name: by the title the
    // viewer knows it by, or in words.
    EXPECT_EQ(Text(Accessible(m_dialog.FindButton("BUTTON_ZOOM50")), QAccessible::Name), "Zoom 50%");
    EXPECT_EQ(Text(Accessible(m_dialog.FindButton("BUTTON_SHOW_GRID")), QAccessible::Name), "Show grid");
    EXPECT_EQ(Text(Accessible(m_dialog.FindButton("BUTTON_PLAY")), QAccessible::Name), "Start the show");

    CSkinOptionButton& small = *m_dialog.m_arrOptionButtons.GetAt(0);
    CSkinOptionButton& large = *m_dialog.m_arrOptionButtons.GetAt(1);
    QAccessibleInterface* smallObject = Accessible(&small);
    QAccessibleInterface* largeObject = Accessible(&large);
    EXPECT_EQ(smallObject->role(), QAccessible::RadioButton);
    EXPECT_EQ(Text(smallObject, QAccessible::Name), "Small");
    EXPECT_TRUE(smallObject->state().checkable);
    EXPECT_TRUE(smallObject->state().checked);
    EXPECT_FALSE(largeObject->state().checked);
    EXPECT_EQ(Actions(largeObject).value(0), QAccessibleActionInterface::toggleAction());
    largeObject->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(largeObject->state().checked);
    EXPECT_FALSE(smallObject->state().checked) << "the group's rule, as a click keeps it";

    CSkinCheckBox& repeat = *m_dialog.m_arrCheckBoxes.GetAt(0);
    QAccessibleInterface* repeatObject = Accessible(&repeat);
    EXPECT_EQ(repeatObject->role(), QAccessible::CheckBox);
    EXPECT_EQ(Text(repeatObject, QAccessible::Name), "Repeat");
    EXPECT_FALSE(repeatObject->state().checked);
    repeatObject->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(repeatObject->state().checked);
    repeatObject->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(repeatObject->state().checked);

    CSkinSlider& seek = *m_dialog.m_arrSliders.GetAt(0);
    seek.SetPos(600);
    QAccessibleInterface* seekObject = Accessible(&seek);
    EXPECT_EQ(seekObject->role(), QAccessible::Slider);
    EXPECT_EQ(Text(seekObject, QAccessible::Name), "Seek");
    QAccessibleValueInterface* value = seekObject->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->currentValue().toInt(), 600);
    EXPECT_EQ(value->minimumValue().toInt(), seek.GetRangeMin());
    EXPECT_EQ(value->maximumValue().toInt(), seek.GetRangeMax());
    value->setCurrentValue(900);
    EXPECT_EQ(seek.GetPos(), 900);

    const Strings labels = NamesOf(m_dialog, QAccessible::StaticText);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Hello there"), labels.end());
}

// The arrows choose among the option buttons, the focus with the choice.
TEST_F(OtherSkin, ArrowsChooseAmongTheOptionButtons)
{
    m_dialog.show();
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    CSkinOptionButton& small = *m_dialog.m_arrOptionButtons.GetAt(0);
    CSkinOptionButton& large = *m_dialog.m_arrOptionButtons.GetAt(1);
    small.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&small, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), &large);
    EXPECT_TRUE(large.m_bChecked);
    EXPECT_FALSE(small.m_bChecked);
    QTest::keyClick(&large, Qt::Key_Right); // round to the first
    EXPECT_EQ(QApplication::focusWidget(), &small);
    EXPECT_TRUE(small.m_bChecked);
    EXPECT_FALSE(large.m_bChecked);
}

} // namespace

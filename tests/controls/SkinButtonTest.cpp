// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinCheckBox.h"
#include "controls/SkinComboButton.h"
#include "controls/SkinOptionButton.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// A press on the button and a release at `release`, in its coordinates.
void Click(QWidget& button, QPoint release, Qt::MouseButton mouseButton = Qt::LeftButton)
{
    QTest::mousePress(&button, mouseButton, {}, QPoint(1, 1));
    QTest::mouseRelease(&button, mouseButton, {}, release);
}

template<class Button>
std::unique_ptr<Button> MakeButton(QWidget& parent, int index, bool checked = false)
{
    auto button = std::make_unique<Button>(&parent);
    button->setGeometry(10, 10, 40, 20);
    button->m_nIndex = index;
    button->m_bChecked = checked;
    return button;
}

// The push button and the combo box's drop-down button alike.
template<class Button>
void ExpectReportsAReleaseOverItWithItsIndex()
{
    QWidget parent;
    auto button = MakeButton<Button>(parent, 4);
    QSignalSpy released(button.get(), &CSkinButton::released);

    Click(*button, QPoint(39, 19)); // the last pixel inside
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 4);

    // Outside the client rectangle (right and bottom are exclusive), or
    // with another mouse button: nothing.
    for (const QPoint outside : { QPoint(40, 5), QPoint(5, 20), QPoint(-1, 5) })
        Click(*button, outside);
    Click(*button, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(button->m_bChecked);
}

TEST(SkinButton, ReportsAReleaseOverItWithItsIndex)
{
    ExpectReportsAReleaseOverItWithItsIndex<CSkinButton>();
    ExpectReportsAReleaseOverItWithItsIndex<CSkinComboButton>();
}

TEST(SkinButton, CheckBoxTogglesAndOptionButtonStaysChecked)
{
    QWidget parent;
    auto check = MakeButton<CSkinCheckBox>(parent, 0);
    auto option = MakeButton<CSkinOptionButton>(parent, 2, true);
    QSignalSpy checkReports(check.get(), &CSkinButton::released);
    QSignalSpy optionReports(option.get(), &CSkinButton::released);

    Click(*check, QPoint(5, 5));
    EXPECT_TRUE(check->m_bChecked);
    Click(*check, QPoint(5, 5));
    EXPECT_FALSE(check->m_bChecked);
    Click(*check, QPoint(45, 5)); // released outside: unchanged
    EXPECT_FALSE(check->m_bChecked);
    EXPECT_EQ(checkReports.count(), 2);

    // The flag the family draws by is the one the clicks change, seen
    // through the base class.
    Click(*option, QPoint(5, 5));
    Click(*option, QPoint(5, 5));
    EXPECT_TRUE(static_cast<CSkinButton&>(*option).m_bChecked);
    ASSERT_EQ(optionReports.count(), 2);
    EXPECT_EQ(optionReports.at(1).at(0).toInt(), 2);
    option->m_bChecked = false;
    Click(*option, QPoint(5, 5));
    EXPECT_TRUE(option->m_bChecked);
}

} // namespace

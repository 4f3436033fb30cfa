// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinList.h"
#include "controls/SkinIdentity.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// FakeControl is a QObject so that the tests can watch its destroyed signal. CSkinIdentity
// supplies the name and the index that the list searches by.
struct FakeControl : QObject, CSkinIdentity {
    FakeControl(std::string name, int index) { m_strName = std::move(name), m_nIndex = index; }
};

// A list owns its controls, so it stays where it was made.
void Fill(CSkinList<FakeControl>& list, const std::vector<std::pair<const char*, int>>& entries)
{
    // Emplace passes the name and index on to FakeControl's constructor; the list owns the control
    // it builds.
    for (const auto& [name, index] : entries)
        list.Emplace(name, index);
}

TEST(SkinList, PositionsAndBounds)
{
    CSkinList<FakeControl> list;
    Fill(list, { { "A", 0 }, { "B", 1 } });
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(1)->m_strName, "B");
    // GetAt returns nullptr for any position outside 0 to size - 1, and on an empty list.
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(CSkinList<FakeControl>().GetAt(0), nullptr);
}

TEST(SkinList, ReportsFindTheControlThatSentThem)
{
    // Keys 1, 2 and 4: the entry of key 4 sits at position 2 with index 3.
    // In the second list the positions and indexes cross over.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> entries;
        int index;
        int position; // of the control expected; -1 for none
    };
    const Case cases[] = {
        { "at its position", { { "A", 0 }, { "B", 1 }, { "D", 3 } }, 0, 0 },
        { "at its position", { { "A", 0 }, { "B", 1 }, { "D", 3 } }, 1, 1 },
        { "past a gap", { { "A", 0 }, { "B", 1 }, { "D", 3 } }, 3, 2 },
        { "in the gap, where another sits", { { "A", 0 }, { "B", 1 }, { "D", 3 } }, 2, -1 },
        { "negative", { { "A", 0 }, { "B", 1 }, { "D", 3 } }, -1, -1 },
        { "crossed, first", { { "X", 1 }, { "Y", 0 } }, 0, 1 },
        { "crossed, second", { { "X", 1 }, { "Y", 0 } }, 1, 0 },
    };
    for (const Case& c : cases) {
        CSkinList<FakeControl> list;
        Fill(list, c.entries);
        // FindByIndex matches a control's m_nIndex, not its position. Index 2 finds nothing even
        // though position 2 holds a control (D, index 3), and in the crossed list index 0 is found
        // at position 1.
        FakeControl* found = list.FindByIndex(c.index);
        if (c.position < 0) {
            EXPECT_EQ(found, nullptr) << c.name << " " << c.index;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.name << " " << c.index;
        EXPECT_EQ(found, list.GetAt(c.position)) << c.name << " " << c.index;
        EXPECT_EQ(found->m_nIndex, c.index) << c.name;
    }
}

TEST(SkinList, FindTakesTheFirstExactName)
{
    CSkinList<FakeControl> list;
    Fill(list, { { "SLIDER_VOLUME", 0 }, { "SLIDER_PROGRESS", 1 }, { "SLIDER_PROGRESS", 2 } });
    // With duplicate names the first in the list wins (index 1). The match is exact: case and
    // trailing blanks count, and an empty name matches nothing.
    EXPECT_EQ(list.Find("SLIDER_PROGRESS")->m_nIndex, 1);
    EXPECT_EQ(list.Find("slider_progress"), nullptr);
    EXPECT_EQ(list.Find("SLIDER_PROGRESS "), nullptr);
    EXPECT_EQ(list.Find(""), nullptr);
}

// Counts the controls of `list` that are destroyed from now on.
std::shared_ptr<int> CountDestroyed(const CSkinList<FakeControl>& list)
{
    // The counter is shared with each connection's lambda, so it can still be read and counted
    // after the list has gone.
    auto count = std::make_shared<int>(0);
    for (FakeControl* control : list)
        QObject::connect(control, &QObject::destroyed, [count] { ++*count; });
    return count;
}

TEST(SkinList, RemoveAllAndTheListsEndDestroyTheControls)
{
    CSkinList<FakeControl> list;
    Fill(list, { { "A", 0 }, { "B", 1 }, { "C", 2 } });
    const std::shared_ptr<int> removed = CountDestroyed(list);
    list.RemoveAll();
    // RemoveAll destroys every control it held, and afterwards GetAt(0) finds nothing.
    EXPECT_EQ(*removed, 3);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetAt(0), nullptr);

    // A list that ends destroys the controls it still holds.
    std::shared_ptr<int> ended;
    {
        CSkinList<FakeControl> scoped;
        Fill(scoped, { { "D", 0 }, { "E", 1 } });
        ended = CountDestroyed(scoped);
        EXPECT_EQ(*ended, 0);
    }
    // The two controls are destroyed when `scoped` goes out of scope at the closing brace.
    EXPECT_EQ(*ended, 2);
}

} // namespace

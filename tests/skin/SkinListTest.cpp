/*
 * Checks CSkinList, the container the dialogs keep their controls in, using FakeControl, which
 * carries only a name and an index. Emplace builds each entry from its arguments inside the list.
 * GetAt looks up by position, FindByIndex by the stored index, which can skip numbers, and Find by
 * the first exact, case-sensitive name. Each lookup that misses returns nullptr.
 */
#include "controls/SkinIdentity.h"
#include "skin/SkinList.h"

#include <gtest/gtest.h>

namespace {

struct FakeControl : QObject, CSkinIdentity {
    // The comma operator sets both identity fields in one statement.
    FakeControl(std::string name, int index) { m_strName = std::move(name), m_nIndex = index; }
};

// A list owns its controls, so it stays where it was made.
void Fill(CSkinList<FakeControl>& list, std::initializer_list<std::pair<const char*, int>> entries)
{
    for (const auto& [name, index] : entries)
        list.Emplace(name, index);
}

TEST(SkinList, PositionsAndBounds)
{
    CSkinList<FakeControl> list;
    Fill(list, { { "A", 0 }, { "B", 1 } });
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(1)->m_strName, "B");
    // Positions past the end, negative positions and any position in an empty list all give
    // nullptr.
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(CSkinList<FakeControl>().GetAt(0), nullptr);
}

TEST(SkinList, ReportsFindTheControlThatSentThem)
{
    // Keys 1, 2 and 4: the entry of key 4 sits at position 2 with index 3.
    CSkinList<FakeControl> list;
    Fill(list, { { "A", 0 }, { "B", 1 }, { "D", 3 } });
    EXPECT_EQ(list.FindByIndex(0)->m_strName, "A");
    EXPECT_EQ(list.FindByIndex(1)->m_strName, "B");
    EXPECT_EQ(list.FindByIndex(3)->m_strName, "D");
    // Index 2 is a gap between the stored indexes 1 and 3, so it finds nothing even though three
    // entries exist.
    EXPECT_EQ(list.FindByIndex(2), nullptr);
    EXPECT_EQ(list.FindByIndex(-1), nullptr);
}

TEST(SkinList, FindTakesTheFirstExactName)
{
    CSkinList<FakeControl> list;
    Fill(list, { { "SLIDER_VOLUME", 0 }, { "SLIDER_PROGRESS", 1 }, { "SLIDER_PROGRESS", 2 } });
    EXPECT_EQ(list.Find("SLIDER_PROGRESS")->m_nIndex, 1);
    EXPECT_EQ(list.Find("slider_progress"), nullptr);
    EXPECT_EQ(list.Find("SLIDER_PROGRESS "), nullptr);
    EXPECT_EQ(list.Find(""), nullptr);
}

TEST(SkinList, RemoveAllDestroysTheControls)
{
    CSkinList<FakeControl> list;
    Fill(list, { { "A", 0 } });
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace

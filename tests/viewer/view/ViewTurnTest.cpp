// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ViewTurn.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Step = ViewTurn::Step;

// The corners of a picture as the view shows them, top left, top right,
// bottom right, bottom left: what each step does to a real picture.
using Corners = std::array<char, 4>;

Corners Shown(Corners corners, Step step)
{
    const auto [tl, tr, br, bl] = corners;
    switch (step) {
    case Step::Right:
        return { bl, tl, tr, br };
    case Step::Left:
        return { tr, br, bl, tl };
    case Step::FlipHorizontal:
        return { tr, tl, bl, br };
    case Step::FlipVertical:
        return { bl, br, tr, tl };
    }
    return corners;
}

// What each EXIF orientation shows of a picture stored with the corners
// a, b, c, d: the orientations' own definitions.
Corners ExifShown(int orientation)
{
    switch (orientation) {
    case 1:
        return { 'a', 'b', 'c', 'd' };
    case 2:
        return { 'b', 'a', 'd', 'c' };
    case 3:
        return { 'c', 'd', 'a', 'b' };
    case 4:
        return { 'd', 'c', 'b', 'a' };
    case 5:
        return { 'a', 'd', 'c', 'b' };
    case 6:
        return { 'd', 'a', 'b', 'c' };
    case 7:
        return { 'c', 'b', 'a', 'd' };
    case 8:
        return { 'b', 'c', 'd', 'a' };
    }
    return {};
}

// Every sequence of up to four steps shows the corners where the
// orientation it reads as puts them.
TEST(ViewTurn, EverySequenceOfStepsReadsAsTheOrientationThatShowsTheSame)
{
    const Step steps[] = { Step::Right, Step::Left, Step::FlipHorizontal, Step::FlipVertical };
    for (int length = 0; length <= 4; ++length) {
        for (int code = 0; code < (1 << (2 * length)); ++code) {
            ViewTurn turn;
            Corners corners = { 'a', 'b', 'c', 'd' };
            std::string name;
            for (int i = 0; i < length; ++i) {
                const Step step = steps[(code >> (2 * i)) & 3];
                turn.Apply(step);
                corners = Shown(corners, step);
                name += "RLHV"[static_cast<int>(step)];
            }
            EXPECT_EQ(ExifShown(turn.Orientation()), corners) << name;
            EXPECT_EQ(turn.IsUpright(), turn.Orientation() == 1) << name;
        }
    }
}

} // namespace

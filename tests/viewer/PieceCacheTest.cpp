// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/PieceCache.h"

#include <gtest/gtest.h>

namespace {

// Page `page` rendered at 1000 x 800, of which the part around the middle
// is held.
CPieceCache::Piece MiddleOf(int page)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    return { page, { 1000, 800 }, { 300, 250, 400, 300 }, std::move(image), {} };
}

TEST(PieceCache, FindsOnlyTheSamePageAtTheSameSizeWithinThePiece)
{
    struct Case {
        const char* name;
        int page;
        PixelSize rendered;
        PixelRect needed;
        bool found;
    } const cases[] = {
        { "the view within the piece", 2, { 1000, 800 }, { 350, 300, 200, 150 }, true },
        { "the whole piece", 2, { 1000, 800 }, { 300, 250, 400, 300 }, true },
        { "scrolled past its edge", 2, { 1000, 800 }, { 550, 300, 200, 150 }, false },
        { "another page", 3, { 1000, 800 }, { 350, 300, 200, 150 }, false },
        { "another zoom", 2, { 1250, 1000 }, { 350, 300, 200, 150 }, false },
    };
    CPieceCache cache;
    cache.Store(MiddleOf(2));
    for (const Case& c : cases)
        EXPECT_EQ(cache.Find(c.page, c.rendered, c.needed) != nullptr, c.found) << c.name;
}

TEST(PieceCache, HoldsTheNewestPiecesAndNothingThatFailed)
{
    const PixelRect needed { 350, 300, 200, 150 };
    CPieceCache cache;
    for (int page = 0; page < 4; ++page)
        cache.Store(MiddleOf(page));
    EXPECT_EQ(cache.Find(0, { 1000, 800 }, needed), nullptr) << "the oldest goes";
    for (int page = 1; page < 4; ++page)
        EXPECT_NE(cache.Find(page, { 1000, 800 }, needed), nullptr) << page;

    // Shown again, a piece is the newest: the next one stored drops another.
    cache.Store(MiddleOf(1));
    cache.Store(MiddleOf(4));
    EXPECT_NE(cache.Find(1, { 1000, 800 }, needed), nullptr);
    EXPECT_EQ(cache.Find(2, { 1000, 800 }, needed), nullptr);

    // A failed render stores nothing that could pass for the page.
    cache.Clear();
    cache.Store({ 2, { 1000, 800 }, { 0, 0, 1000, 800 }, QImage(), {} });
    EXPECT_EQ(cache.Find(2, { 1000, 800 }, needed), nullptr);
}

} // namespace

#include "viewer/PieceCache.h"

#include <gtest/gtest.h>

namespace {

// Page 2 rendered at 1000 x 800, of which the part around the middle is held.
CPieceCache HeldPiece()
{
    CPieceCache cache;
    QImage piece(400, 300, QImage::Format_RGB32);
    piece.fill(Qt::white);
    cache.Store(2, {1000, 800}, {300, 250, 400, 300}, std::move(piece));
    return cache;
}

TEST(PieceCache, CoversOnlyTheSamePageAtTheSameSizeWithinThePiece)
{
    struct Case {
        const char* name;
        int page;
        PixelSize rendered;
        PixelRect needed;
        bool covered;
    } const cases[] = {
        {"the view within the piece", 2, {1000, 800}, {350, 300, 200, 150}, true},
        {"the whole piece", 2, {1000, 800}, {300, 250, 400, 300}, true},
        {"scrolled past its edge", 2, {1000, 800}, {550, 300, 200, 150}, false},
        {"another page", 3, {1000, 800}, {350, 300, 200, 150}, false},
        {"another zoom", 2, {1250, 1000}, {350, 300, 200, 150}, false},
    };
    const CPieceCache cache = HeldPiece();
    for (const Case& c : cases)
        EXPECT_EQ(cache.Covers(c.page, c.rendered, c.needed), c.covered) << c.name;
}

TEST(PieceCache, APieceIsDroppedForAnotherPageAndNeverCoversWhenEmpty)
{
    const PixelRect needed{350, 300, 200, 150};
    CPieceCache cache = HeldPiece();
    cache.KeepOnly(2);
    EXPECT_TRUE(cache.Covers(2, {1000, 800}, needed));
    cache.KeepOnly(3);
    EXPECT_TRUE(cache.IsEmpty());
    EXPECT_FALSE(cache.Covers(2, {1000, 800}, needed));

    cache = HeldPiece();
    cache.Clear();
    EXPECT_FALSE(cache.Covers(2, {1000, 800}, needed));
    // A failed render stores nothing that could pass for the page.
    cache.Store(2, {1000, 800}, {0, 0, 1000, 800}, QImage());
    EXPECT_FALSE(cache.Covers(2, {1000, 800}, needed));
}

} // namespace

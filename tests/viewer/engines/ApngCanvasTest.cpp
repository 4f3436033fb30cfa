// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ApngCanvas.h"

#include "viewer/engines/RenderCancellation.h"

#include <gtest/gtest.h>

namespace {

constexpr PixelSize kCanvas { 4, 4 };
constexpr std::size_t kCanvasBytes = 4 * 4 * 4;

// Ten frames, each a pixel of its own colour at a place of its own, kept
// on the canvas: frame i shows the pixels of frames 0 to i.
std::vector<ApngPlacement> TenDots()
{
    std::vector<ApngPlacement> placements;
    for (int i = 0; i < 10; ++i)
        placements.push_back({ { i % 4, i / 4, 1, 1 } });
    return placements;
}

uint32_t DotColour(std::size_t index)
{
    return 0xFF000000u | static_cast<uint32_t>(index + 1);
}

std::vector<uint32_t> Expected(std::size_t index)
{
    std::vector<uint32_t> canvas(16, 0);
    for (std::size_t i = 0; i <= index; ++i)
        canvas[i] = DotColour(i);
    return canvas;
}

// Counts the frames decoded.
struct Dots {
    std::vector<std::size_t> decoded;
    std::size_t failing = SIZE_MAX;

    CApngCanvas::FrameDecoder Decoder()
    {
        return [this](std::size_t index, std::vector<uint32_t>& pixels, std::string& error) {
            decoded.push_back(index);
            if (index == failing) {
                error = "its data is damaged";
                return false;
            }
            pixels = { DotColour(index) };
            return true;
        };
    }
};

// The canvas before a frame is kept within the bound given, so a step
// back decodes from the nearest kept canvas, not from the first frame;
// in any order, each frame shows as it shows when played.
TEST(ApngCanvas, AStepBackStartsFromTheNearestKeptCanvas)
{
    const struct {
        std::size_t keptBytes;
        std::size_t frame;
        std::vector<std::size_t> decodes; // after frame 9 was shown
    } cases[] = {
        { 10 * kCanvasBytes, 8, { 8 } },
        { 10 * kCanvasBytes, 2, { 2 } },
        // Room for three canvases: one kept before every fourth frame.
        { 3 * kCanvasBytes, 8, { 8 } },
        { 3 * kCanvasBytes, 7, { 4, 5, 6, 7 } },
        { 3 * kCanvasBytes, 2, { 0, 1, 2 } },
    };
    for (const auto& check : cases) {
        Dots dots;
        CApngCanvas canvas(kCanvas, TenDots(), dots.Decoder(), check.keptBytes);
        std::vector<uint32_t> shown(16);
        std::string error;
        ASSERT_TRUE(canvas.Compose(9, shown, error));
        EXPECT_EQ(shown, Expected(9));
        dots.decoded.clear();
        ASSERT_TRUE(canvas.Compose(check.frame, shown, error));
        EXPECT_EQ(shown, Expected(check.frame)) << "frame " << check.frame;
        EXPECT_EQ(dots.decoded, check.decodes)
            << "frame " << check.frame << ", room for " << check.keptBytes / kCanvasBytes;
        EXPECT_TRUE(error.empty()) << error;
    }
}

// A render given up part way leaves nothing half done: the next shows the
// frame asked for. A frame that cannot be decoded is left out, and said
// so, while the frames after it still show.
TEST(ApngCanvas, CancelledOrDamagedFramesLeaveTheRestWhole)
{
    Dots dots;
    dots.failing = 3;
    CApngCanvas canvas(kCanvas, TenDots(), dots.Decoder());
    std::vector<uint32_t> shown(16, 0xDEADBEEF);
    std::string error;
    {
        std::atomic<bool> cancelled = true;
        const RenderCancellation::Scope scope(cancelled);
        EXPECT_FALSE(canvas.Compose(5, shown, error));
        EXPECT_EQ(error, RenderCancellation::kCancelled);
    }
    ASSERT_TRUE(canvas.Compose(2, shown, error));
    EXPECT_EQ(shown, Expected(2));
    EXPECT_TRUE(error.empty()) << error;

    ASSERT_TRUE(canvas.Compose(6, shown, error));
    std::vector<uint32_t> without = Expected(6);
    without[3] = 0;
    EXPECT_EQ(shown, without);
    EXPECT_EQ(error, "frame 4 is left out (its data is damaged)");
}

} // namespace

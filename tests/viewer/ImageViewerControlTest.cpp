// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/support/AnimatedPng.h"
#include "tests/viewer/support/FrameWait.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/ImageViewerControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace TestImages;

class ViewerControl : public testing::Test {
protected:
    void SetUp() override
    {
        m_viewer.resize(400, 300);
        m_viewer.show();
    }

    QString Path(const QString& name) const { return m_folder.filePath(name); }

    QString WriteImage(const QString& name, const QImage& image) const
    {
        EXPECT_TRUE(image.save(Path(name), "png"));
        return Path(name);
    }

    // What the screen would show.
    QImage Screen()
    {
        EXPECT_TRUE(WaitForFrame(m_viewer));
        QImage screen(m_viewer.size(), QImage::Format_RGB32);
        m_viewer.render(&screen);
        return screen;
    }

    void Mouse(QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, at, m_viewer.mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_viewer, &event);
    }

    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from);
        Mouse(QEvent::MouseMove, to);
        Mouse(QEvent::MouseButtonRelease, to);
    }

    void Click(QPoint at)
    {
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }

    void Wheel(int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at(200, 150);
        QWheelEvent event(at, m_viewer.mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_viewer, &event);
    }

    QTemporaryDir m_folder;
    CImageViewerControl m_viewer { nullptr };
};

TEST_F(ViewerControl, FitShowsTheWholePageCentredAndSmallPagesAt100)
{
    m_viewer.SetFileName(WriteImage("wide.png", Quadrants(800, 300)));
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 0.5);
    EXPECT_EQ(m_viewer.DisplayedPageRect(), QRect(0, 75, 400, 150));

    m_viewer.SetFileName(WriteImage("small.png", Quadrants(100, 50)));
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 1.0);
    EXPECT_EQ(m_viewer.DisplayedPageRect(), QRect(150, 125, 100, 50));
    const QImage screen = Screen();
    EXPECT_EQ(QColor(screen.pixel(160, 130)), QuadrantColours()[0]);
    EXPECT_EQ(QColor(screen.pixel(240, 170)), QuadrantColours()[3]);

    // Fit follows the view's size.
    m_viewer.resize(50, 50);
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 0.5);
}

TEST_F(ViewerControl, ViewModesAndZoomStepsFromTheZoomInEffect)
{
    m_viewer.SetFileName(WriteImage("wide.png", Quadrants(800, 300)));
    m_viewer.ZoomIn(); // from the fitted 50 %
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 0.75);
    m_viewer.ZoomIn();
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 1.0);
    m_viewer.ZoomOut();
    m_viewer.ZoomOut();
    m_viewer.ZoomOut();
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 1.0 / 3.0);
    for (int i = 0; i < 20; ++i)
        m_viewer.ZoomIn();
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 8.0);
    for (int i = 0; i < 20; ++i)
        m_viewer.ZoomOut();
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 0.10);

    // Each mode's zoom is the ladder's to test; here the smallest and the
    // largest reach the screen.
    m_viewer.SetViewMode(1);
    EXPECT_EQ(m_viewer.DisplayedPageRect().size(), QSize(200, 75));
    m_viewer.SetViewMode(7);
    EXPECT_EQ(m_viewer.DisplayedPageRect().size(), QSize(1600, 600));
    m_viewer.SetViewMode(0);
    m_viewer.SetViewMode(11);
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 2.0);
    m_viewer.SetViewMode(ViewModes::kFit);
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 0.5);
    // Opening keeps the view mode.
    m_viewer.SetViewMode(7);
    m_viewer.SetFileName(Path("wide.png"));
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 2.0);
}

// The percentage shows in the top left corner for a moment after each zoom
// change, and is reported; a mode that changes nothing shows nothing.
TEST_F(ViewerControl, AZoomChangeShowsThePercentageForAMomentAndReportsIt)
{
    QImage white(800, 600, QImage::Format_RGB32);
    white.fill(Qt::white);
    m_viewer.SetFileName(WriteImage("white.png", white));
    m_viewer.SetViewMode(5); // 100 %: the page covers the view
    int reports = 0;
    m_viewer.OnZoomChanged([&reports] { ++reports; });
    const QRect corner(0, 0, 60, 30);
    const auto cornerIsPage = [this, corner] {
        const QImage shown = Screen().copy(corner);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(cornerIsPage, 3000));

    m_viewer.SetViewMode(5);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(cornerIsPage());
    m_viewer.ZoomIn();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(m_viewer.ZoomPercent(), 150);
    EXPECT_FALSE(cornerIsPage()) << "no percentage shown";
    EXPECT_TRUE(QTest::qWaitFor(cornerIsPage, 3000)) << "the percentage stayed";
}

// Transparent pixels show squares of two greys, 8 view pixels each at every
// zoom; a half-transparent one is blended over them, an opaque one covers
// them.
TEST_F(ViewerControl, TransparencyShowsOnACheckerboardOfUnscaledSquares)
{
    QImage picture(100, 100, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixelColor(99, 99, QColor(0, 0, 0));
    m_viewer.SetFileName(WriteImage("logo.png", picture));
    for (const int16_t mode : { int16_t { 5 }, int16_t { 7 } }) { // 100 % and 200 %
        m_viewer.SetViewMode(mode);
        const QImage shown = Screen();
        const QPoint corner = m_viewer.DisplayedPageRect().topLeft();
        const QRgb light = shown.pixel(corner);
        const QRgb dark = shown.pixel(corner + QPoint(8, 0));
        EXPECT_NE(light, dark) << mode;
        EXPECT_EQ(qRed(light), qGreen(light)) << "a grey";
        EXPECT_EQ(shown.pixel(corner + QPoint(7, 7)), light) << mode;
        EXPECT_EQ(shown.pixel(corner + QPoint(8, 8)), light) << mode;
        EXPECT_EQ(shown.pixel(corner + QPoint(0, 8)), dark) << mode;
        EXPECT_EQ(shown.pixel(m_viewer.DisplayedPageRect().bottomRight()), qRgb(0, 0, 0)) << mode;
    }
}

// A picture red on the left and blue on the right, turned a quarter right,
// shows red on top in a portrait page; mirrored after that, still red on
// top; a save writes it as it shows; another file shows upright.
TEST_F(ViewerControl, TurnsAndMirrorsShowAndSaveThePageAsShown)
{
    QImage picture(80, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::red);
    const QString path = WriteImage("halves.png", picture);
    m_viewer.SetFileName(path);
    const auto colourAt = [this](double across, double down) {
        const QRect page = m_viewer.DisplayedPageRect();
        return Screen().pixelColor(
            page.x() + static_cast<int>(page.width() * across), page.y() + static_cast<int>(page.height() * down));
    };

    m_viewer.TurnView(ViewTurn::Step::Right);
    EXPECT_EQ(m_viewer.DisplayedPageRect().size(), QSize(40, 80));
    EXPECT_EQ(colourAt(0.5, 0.25), QColor(Qt::red));
    EXPECT_EQ(colourAt(0.5, 0.75), QColor(Qt::blue));
    m_viewer.TurnView(ViewTurn::Step::FlipVertical);
    EXPECT_EQ(colourAt(0.5, 0.25), QColor(Qt::blue)) << "mirrored top to bottom";
    m_viewer.TurnView(ViewTurn::Step::Left);
    EXPECT_EQ(m_viewer.DisplayedPageRect().size(), QSize(80, 40));
    EXPECT_EQ(colourAt(0.25, 0.5), QColor(Qt::blue)) << "now mirrored left to right";

    ASSERT_EQ(m_viewer.SaveAs(Path("saved.png"), "PNG", 0, 0), 1) << m_viewer.LastError().toStdString();
    const QImage saved(Path("saved.png"));
    EXPECT_EQ(saved.size(), QSize(80, 40));
    EXPECT_EQ(saved.pixelColor(10, 20), QColor(Qt::blue));
    EXPECT_EQ(saved.pixelColor(70, 20), QColor(Qt::red));

    m_viewer.SetFileName(WriteImage("other.png", picture));
    EXPECT_EQ(colourAt(0.25, 0.5), QColor(Qt::red)) << "another file shows upright";
}

// An animated GIF or PNG plays when it opens, frame after frame and round
// again; showing a page stops it there; it plays again, and stops, on
// request.
TEST_F(ViewerControl, AnAnimationPlaysAndAPageStopsIt)
{
    WriteAnimatedGif(Path("animation.gif"));
    WriteBytes(Path("animation.png"), ThreeFramePng());
    for (const QString name : { "animation.gif", "animation.png" }) {
        SCOPED_TRACE(name.toStdString());
        m_viewer.SetFileName(Path(name));
        ASSERT_EQ(m_viewer.GetPageCount(), 3);
        EXPECT_TRUE(m_viewer.IsPlaying());
        std::set<int> seen;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                seen.insert(m_viewer.CurrentPage());
                return seen.size() == 3 && m_viewer.CurrentPage() == 1;
            },
            5000))
            << "the frames did not come round";

        ASSERT_EQ(m_viewer.ShowPage(Path(name), 2), 1);
        EXPECT_FALSE(m_viewer.IsPlaying());
        QTest::qWait(400); // four frames' time
        EXPECT_EQ(m_viewer.CurrentPage(), 2);
        // Frame 2 as it shows: the blue square over the red, not yet the
        // green one.
        const auto colourAt = [this](int x, int y) {
            const QRect page = m_viewer.DisplayedPageRect();
            return Screen().pixelColor(page.x() + x * page.width() / 40, page.y() + y * page.height() / 30);
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return colourAt(10, 10) == QColor(Qt::blue); }, 5000));
        EXPECT_EQ(colourAt(25, 15), QColor(Qt::red));

        m_viewer.ToggleAnimation();
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_viewer.CurrentPage() == 3; }, 5000));
        m_viewer.ToggleAnimation();
        EXPECT_FALSE(m_viewer.IsPlaying());
    }
}

TEST_F(ViewerControl, ALargePageScrollsByWheelAndDrag)
{
    m_viewer.SetFileName(WriteImage("wide.png", Quadrants(800, 300)));
    m_viewer.SetViewMode(7); // 1600 x 600 in 400 x 300
    const QPoint centred = m_viewer.ScrollOffset();
    EXPECT_EQ(centred, QPoint(600, 150)); // zooming kept the centre

    Wheel(-1); // one notch down
    EXPECT_EQ(m_viewer.ScrollOffset(), QPoint(600, 230));
    Wheel(-10);
    EXPECT_EQ(m_viewer.ScrollOffset(), QPoint(600, 300)); // clamped at the bottom

    Drag({ 200, 150 }, { 300, 250 });
    EXPECT_EQ(m_viewer.ScrollOffset(), QPoint(500, 200));

    Wheel(1, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(m_viewer.CurrentZoom(), 3.0);
}

// Where the user sees the thumb: on a white page that fills the view the
// bars are the only thing drawn over it, and the thumb the only dark part.
QRect ThumbOnScreen(const QImage& screen)
{
    QRect thumb;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (qGray(screen.pixel(x, y)) < 128)
                thumb |= QRect(x, y, 1, 1);
    return thumb;
}

// One scroll axis seen through points and rectangles of the view.
struct ScrollAxis {
    const char* name;
    QSize page; // shown at 100 % in the 400 x 300 view, longer only along the axis
    bool horizontal;

    int Along(QPoint point) const { return horizontal ? point.x() : point.y(); }
    int Across(QPoint point) const { return horizontal ? point.y() : point.x(); }
    QPoint At(int along, int across) const { return horizontal ? QPoint(along, across) : QPoint(across, along); }
    int Start(const QRect& rect) const { return Along(rect.topLeft()); }
    int End(const QRect& rect) const { return Along(rect.bottomRight()); }
    int Length(const QSize& size) const { return horizontal ? size.width() : size.height(); }
};

TEST_F(ViewerControl, TheScrollBarShowsAndMovesThePartInView)
{
    const ScrollAxis axes[] = { { "horizontal", { 1600, 300 }, true }, { "vertical", { 400, 1200 }, false } };
    for (const ScrollAxis& axis : axes) {
        SCOPED_TRACE(axis.name);
        QImage white(axis.page, QImage::Format_RGB32);
        white.fill(Qt::white);
        m_viewer.SetViewMode(5);
        m_viewer.SetFileName(WriteImage(QStringLiteral("%1.png").arg(axis.name), white));
        ASSERT_DOUBLE_EQ(m_viewer.CurrentZoom(), 1.0);
        const int view = axis.Length(m_viewer.size());
        const int range = axis.Length(axis.page) - view;
        const QPoint centre = m_viewer.rect().center();
        const auto scrolled = [&] { return axis.Along(m_viewer.ScrollOffset()); };
        const auto toStart = [&] { Drag(centre, centre + axis.At(5000, 0)); };

        // At the start the thumb sits at the start of the bar along the
        // view's edge, a quarter of the bar long as the view is a quarter
        // of the page.
        toStart();
        ASSERT_EQ(scrolled(), 0);
        const QRect first = ThumbOnScreen(Screen());
        ASSERT_FALSE(first.isEmpty()) << "no thumb drawn";
        EXPECT_GT(axis.Across(first.topLeft()), axis.Length(m_viewer.size().transposed()) * 9 / 10);
        EXPECT_LE(axis.Start(first), 4);
        EXPECT_NEAR(axis.Length(first.size()), view / 4, 8);

        // At the end it sits at the end of the bar.
        Drag(centre, centre - axis.At(5000, 0));
        ASSERT_EQ(scrolled(), range);
        const QRect last = ThumbOnScreen(Screen());
        EXPECT_GE(axis.End(last), view - 5);
        EXPECT_EQ(axis.Length(last.size()), axis.Length(first.size()));
        const int travel = axis.Start(last) - axis.Start(first);
        ASSERT_GT(travel, view / 2);

        // Dragging the thumb a share of its way scrolls the same share of
        // the page, and the thumb is drawn where the mouse left it; past
        // the end it stops there and the page's end is in view.
        for (const int percent : { 25, 50, 100, 150 }) {
            SCOPED_TRACE(percent);
            toStart();
            const int moved = travel * percent / 100;
            Drag(first.center(), first.center() + axis.At(moved, 0));
            const int reached = std::min(moved, travel);
            EXPECT_NEAR(scrolled(), range * reached / travel, range / travel + 1);
            EXPECT_NEAR(axis.Start(ThumbOnScreen(Screen())), axis.Start(first) + reached, 1);
        }
        EXPECT_EQ(scrolled(), range);
        EXPECT_EQ(axis.End(m_viewer.DisplayedPageRect()), view - 1);

        // A click on the bar beside the thumb moves one view towards it.
        toStart();
        const int across = axis.Across(first.center());
        const QPoint after = axis.At(axis.End(first) + 20, across);
        const int track = qGray(Screen().pixel(after));
        EXPECT_GT(track, 128) << "the click is on the thumb";
        EXPECT_LT(track, 255) << "the click is off the bar";
        Click(after);
        EXPECT_EQ(scrolled(), view);
        const QRect paged = ThumbOnScreen(Screen());
        ASSERT_GT(axis.Start(paged), 12);
        Click(axis.At(axis.Start(paged) - 8, across));
        EXPECT_EQ(scrolled(), 0);
    }
}

TEST_F(ViewerControl, ShrinkingAveragesAndEnlargingKeepsPixelsCrisp)
{
    // A one-pixel checkerboard at 25 % is an even grey, not a moire.
    QImage checkers(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            checkers.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    m_viewer.SetFileName(WriteImage("checkers.png", checkers));
    m_viewer.SetViewMode(1);
    QImage screen = Screen();
    const QRect page = m_viewer.DisplayedPageRect();
    ASSERT_EQ(page.size(), QSize(100, 100));
    for (int y = page.top(); y <= page.bottom(); y += 7)
        for (int x = page.left(); x <= page.right(); x += 7)
            ASSERT_NEAR(qGray(screen.pixel(x, y)), 128, 2) << x << "," << y;

    // A black and white page at 400 %: every screen pixel is one or the
    // other, with the edge exactly on a page pixel's border.
    QImage halves(8, 8, QImage::Format_RGB32);
    halves.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            halves.setPixel(x, y, 0xFF000000);
    m_viewer.SetFileName(WriteImage("halves.png", halves));
    m_viewer.SetViewMode(7);
    m_viewer.ZoomIn();
    m_viewer.ZoomIn();
    ASSERT_DOUBLE_EQ(m_viewer.CurrentZoom(), 4.0);
    screen = Screen();
    const QRect big = m_viewer.DisplayedPageRect();
    ASSERT_EQ(big.size(), QSize(32, 32));
    for (int x = big.left(); x <= big.right(); ++x)
        EXPECT_EQ(qGray(screen.pixel(x, big.center().y())), x < big.left() + 16 ? 0 : 255) << x;
}

TEST_F(ViewerControl, HighZoomOfAHugePageShowsTheRightPartWherever)
{
    WriteTiff(Path("huge.tif"), { { 6000, 3200, COMPRESSION_LZW } });
    m_viewer.SetFileName(Path("huge.tif"));
    m_viewer.SetViewMode(5);
    for (int i = 0; i < 3; ++i)
        m_viewer.ZoomIn(); // 300 %: 18000 x 9600 on screen
    ASSERT_DOUBLE_EQ(m_viewer.CurrentZoom(), 3.0);
    const struct {
        QPoint scroll; // where to look, in screen pixels of the zoomed page
        QColor colour;
    } places[] = { { { 0, 0 }, QuadrantColours()[0] }, { { 17000, 100 }, QuadrantColours()[1] },
        { { 100, 9000 }, QuadrantColours()[2] }, { { 17500, 9200 }, QuadrantColours()[3] } };
    for (const auto& place : places) {
        const QPoint delta = place.scroll - m_viewer.ScrollOffset();
        Drag({ 200, 150 }, QPoint(200, 150) - delta);
        ASSERT_EQ(m_viewer.ScrollOffset(), place.scroll);
        EXPECT_EQ(QColor(Screen().pixel(200, 150)), place.colour) << place.scroll.x() << "," << place.scroll.y();
    }
}

TEST_F(ViewerControl, ShowPageKeepsToThePagesOfTheFile)
{
    WriteTiff(Path("five.tif"), FivePages());
    const QString five = Path("five.tif");
    EXPECT_EQ(m_viewer.GetPageCount(), 0);
    m_viewer.SetFileName(five);
    EXPECT_EQ(m_viewer.CurrentPage(), 1);
    EXPECT_EQ(m_viewer.GetPageCount(), 5);
    EXPECT_EQ(m_viewer.ShowPage(five, 3), 1);
    EXPECT_EQ(m_viewer.CurrentPage(), 3);
    for (int16_t wrong : { int16_t { 0 }, int16_t { 6 }, int16_t { -1 }, int16_t { 32767 } }) {
        EXPECT_EQ(m_viewer.ShowPage(five, wrong), 0) << wrong;
        EXPECT_EQ(m_viewer.LastErrorKind(), ViewerErrorKind::NoSuchPage) << wrong;
        EXPECT_EQ(m_viewer.CurrentPage(), 3) << wrong;
    }
    // A wrong page of another file leaves the file shown as it was.
    const QString other = WriteImage("other.png", Quadrants(10, 10));
    EXPECT_EQ(m_viewer.ShowPage(other, 2), 0);
    EXPECT_EQ(m_viewer.GetPageCount(), 5);
    EXPECT_EQ(m_viewer.CurrentPage(), 3);
    EXPECT_EQ(m_viewer.ShowPage(other, 1), 1);
    EXPECT_EQ(m_viewer.GetPageCount(), 1);
}

TEST_F(ViewerControl, NamesWithoutFolderResolveAgainstTheBrowseFolder)
{
    WriteTiff(Path("five.tif"), FivePages());
    m_viewer.SetBrowseFolder(m_folder.path());
    m_viewer.SetFileName("five.tif");
    EXPECT_EQ(m_viewer.GetPageCount(), 5);
    // The dialog shows pages by full path right after: the same file.
    EXPECT_EQ(m_viewer.ShowPage(Path("five.tif"), 5), 1);
    EXPECT_TRUE(m_viewer.SplitTiff("five.tif", 2, "part1.tif", "part2.tif"));
    EXPECT_FALSE(m_viewer.SplitTiff("five.tif", 2, "", "part2.tif"));
    EXPECT_EQ(m_viewer.SaveAs("", "PNG", 0, 0), 0);
    EXPECT_EQ(m_viewer.SaveAs("copy.png", "PNG", 0, 0), 1);
    EXPECT_TRUE(QFileInfo::exists(Path("copy.png")));
    m_viewer.SetFileName("part2.tif");
    EXPECT_EQ(m_viewer.GetPageCount(), 3);
}

TEST_F(ViewerControl, AFileChangedOnDiskIsOpenedAnew)
{
    WriteTiff(Path("doc.tif"), FivePages());
    m_viewer.SetFileName(Path("doc.tif"));
    ASSERT_EQ(m_viewer.ShowPage(Path("doc.tif"), 4), 1);
    // Saving the document over itself at another size, as the dialog can.
    ASSERT_EQ(m_viewer.SaveAs(Path("doc.tif"), "TIF", 20, 10), 1);
    EXPECT_EQ(m_viewer.ShowPage(Path("doc.tif"), 5), 1);
    EXPECT_EQ(m_viewer.DisplayedPageRect().size(), QSize(20, 10));

    WriteTiff(Path("doc.tif"), { { 30, 30, COMPRESSION_NONE }, { 30, 30, COMPRESSION_NONE } });
    EXPECT_EQ(m_viewer.ShowPage(Path("doc.tif"), 5), 0); // gone with the change
    EXPECT_EQ(m_viewer.GetPageCount(), 2);
    EXPECT_EQ(m_viewer.ShowPage(Path("doc.tif"), 2), 1);
}

TEST_F(ViewerControl, AFileThatCannotBeOpenedLeavesAClearTextAndNoPages)
{
    m_viewer.SetFileName(WriteImage("good.png", Quadrants(40, 40)));
    TestImages::WriteBytes(Path("broken.png"), ReadBytes(Path("good.png")).left(30));
    const struct {
        const char* name;
        ViewerErrorKind kind;
    } cases[] = { { "missing.tif", ViewerErrorKind::Missing }, { "broken.png", ViewerErrorKind::Damaged } };
    for (const auto& c : cases) {
        m_viewer.SetFileName(Path(c.name));
        ASSERT_TRUE(WaitForFrame(m_viewer));
        EXPECT_EQ(m_viewer.GetPageCount(), 0) << c.name;
        EXPECT_EQ(m_viewer.LastErrorKind(), c.kind) << c.name;
        // The words name the file, for the user.
        EXPECT_TRUE(m_viewer.Message().contains(QLatin1String(c.name))) << m_viewer.Message().toStdString();
        EXPECT_TRUE(m_viewer.DisplayedPageRect().isEmpty()) << c.name;
        EXPECT_EQ(m_viewer.ShowPage(Path(c.name), 1), 0) << c.name;
        EXPECT_EQ(m_viewer.SaveAs(Path("out.png"), "PNG", 0, 0), 0) << c.name;
    }
    m_viewer.SetFileName(Path("good.png"));
    ASSERT_TRUE(WaitForFrame(m_viewer));
    EXPECT_TRUE(m_viewer.Message().isEmpty());
    EXPECT_EQ(m_viewer.LastErrorKind(), ViewerErrorKind::None);
    EXPECT_EQ(m_viewer.GetPageCount(), 1);
}

} // namespace

namespace {

// A page whose file was cut off shows the rows that are there, the view's
// background below them, and says so beneath the page: nothing stops the
// user. The next whole page says nothing.
TEST_F(ViewerControl, APageCutOffShowsWhatIsThereAndSaysSo)
{
    const QByteArray whole = ReadBytes(WriteImage("whole.png", Noise(256, 256, 7)));
    WriteBytes(Path("cut.png"), whole.left(whole.size() / 2));
    m_viewer.SetFileName(Path("cut.png"));
    ASSERT_TRUE(WaitForFrame(m_viewer));
    EXPECT_EQ(m_viewer.Message(), "");
    EXPECT_TRUE(m_viewer.Note().startsWith("damaged: shown up to row ")) << m_viewer.Note().toStdString();
    const QImage screen = Screen();
    const QRect page = m_viewer.DisplayedPageRect();
    EXPECT_NE(screen.pixel(page.center().x(), page.top() + 2), screen.pixel(page.center().x(), page.bottom() - 30))
        << "the top rows are there";
    EXPECT_EQ(QColor(screen.pixel(page.center().x(), page.bottom() - 30)), QColor(0x30, 0x30, 0x33))
        << "the view's background shows where the data does not reach";

    m_viewer.SetFileName(Path("whole.png"));
    ASSERT_TRUE(WaitForFrame(m_viewer));
    EXPECT_EQ(m_viewer.Note(), "");
}

} // namespace

namespace {

// The pages render on a worker: the window keeps the last frame while a
// new one renders, a file chosen while another still renders takes its
// place (the older render never shows), a page that cannot be decoded says
// so, and a page step to a page rendered ahead shows at once.
TEST_F(ViewerControl, ANewerFileTakesThePlaceOfOneStillRendering)
{
    QSignalSpy frames(&m_viewer, &CImageViewerControl::FrameShown);
    m_viewer.SetFileName(WriteImage("first.png", Quadrants(400, 300)));
    const QColor first = QColor(Screen().pixel(100, 75));
    ASSERT_EQ(first, QuadrantColours()[0]);
    ASSERT_EQ(frames.count(), 1);

    // Thousands of rows to inflate: seconds of work, shown at once as the
    // frame before it.
    WriteBytes(Path("slow.png"), HugeRgbaPng(16000));
    m_viewer.SetFileName(Path("slow.png"));
    EXPECT_TRUE(m_viewer.IsRendering());
    QImage meanwhile(m_viewer.size(), QImage::Format_RGB32);
    m_viewer.render(&meanwhile);
    EXPECT_EQ(QColor(meanwhile.pixel(100, 75)), first) << "the last frame stays while the next renders";

    QImage white(400, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    m_viewer.SetFileName(WriteImage("white.png", white));
    EXPECT_EQ(QColor(Screen().pixel(100, 75)), QColor(Qt::white));
    QTest::qWait(100);
    EXPECT_EQ(frames.count(), 2) << "the slow file's render never arrived";
    EXPECT_EQ(m_viewer.Message(), "");
}

TEST_F(ViewerControl, APageThatCannotBeDecodedSaysSoInTheView)
{
    QByteArray bytes = ReadBytes(WriteImage("good.png", Noise(64, 64, 5)));
    const qsizetype data = bytes.indexOf("IDAT") + 4;
    ASSERT_GT(data, 4);
    for (qsizetype i = data; i < data + 16; ++i)
        bytes[i] = '\xFF';
    WriteBytes(Path("bad.png"), bytes);
    m_viewer.SetFileName(Path("bad.png"));
    EXPECT_EQ(m_viewer.GetPageCount(), 1) << "the header reads";
    ASSERT_TRUE(WaitForFrame(m_viewer));
    EXPECT_EQ(m_viewer.LastErrorKind(), ViewerErrorKind::Damaged);
    EXPECT_TRUE(m_viewer.Message().contains("bad.png")) << m_viewer.Message().toStdString();
    EXPECT_TRUE(m_viewer.DisplayedPageRect().isEmpty());
}

TEST_F(ViewerControl, APageStepToAPageRenderedAheadShowsAtOnce)
{
    WriteTiff(Path("five.tif"), FivePages());
    m_viewer.SetFileName(Path("five.tif"));
    ASSERT_TRUE(WaitForFrame(m_viewer));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_viewer.IsRenderingAhead(); }, 10000));
    m_viewer.SetViewMode(ViewModes::kFit);
    EXPECT_EQ(m_viewer.ShowPage(Path("five.tif"), 2), 1);
    EXPECT_FALSE(m_viewer.IsRendering()) << "page 2 was rendered ahead";
    const QImage shown = Screen();
    const QRect page = m_viewer.DisplayedPageRect();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_NE(QColor(shown.pixel(page.center())), QColor(0x30, 0x30, 0x33));
}

TEST(ViewerControlLifetime, ClosingWhileAPageDecodesStopsTheDecode)
{
    QTemporaryDir folder;
    WriteBytes(folder.filePath("slow.png"), HugeRgbaPng(16000));
    QElapsedTimer closing;
    {
        CImageViewerControl viewer(nullptr);
        viewer.resize(400, 300);
        viewer.show();
        viewer.SetFileName(folder.filePath("slow.png"));
        ASSERT_TRUE(viewer.IsRendering());
        QTest::qWait(50);
        closing.start();
    }
    // No timing is asserted; a decode that ignored its cancellation would
    // hold the test here for seconds, and a thread left behind would be
    // reported by the sanitizers.
    SUCCEED() << closing.elapsed() << " ms to close";
}

} // namespace

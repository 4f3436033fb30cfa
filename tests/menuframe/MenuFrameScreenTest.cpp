// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFrameStyle.h"
#include "menuframe/QtMenuColors.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <X11/Xlib.h>
#include <cstdlib>
#include <string>
#include <vector>

// Menus under the frame style on a private X server, their frame and shadow
// read back from the screen as a user sees them and held against the
// frame arithmetic, over a backdrop of which every pixel differs from its
// neighbours, so that a shadow taken from the wrong place shows.

namespace {

// Draws a patterned backdrop window across a private X screen, installs CMenuFrameStyle with given
// settings and pops menus over the backdrop. It then grabs the screen and compares every
// non-inside pixel with FramePixelColor over the backdrop pixel beneath, allowing one unit per
// byte. Settings are built as { highContrast, colorCount, compositing }. Where a second menu
// follows, HideMenu waits until the backdrop is back before the next grab. The fixture sets a
// distinct palette and enables menu effects before each test, and puts back Fusion and the default
// palette afterwards.
QImage PatternImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + x * 3) % 256, (x * 11 + y * 13) % 256));
    }
    return image;
}

// A frameless top-level window that shows itself and waits to be exposed at construction. As a
// fixture member it is therefore on screen before each test body runs. At maps a global point to
// its pattern pixel and holds only for points inside the geometry.
class PatternBackdrop : public QWidget {
public:
    explicit PatternBackdrop(QRect geometry)
        : m_pattern(PatternImage(geometry.size()))
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(geometry);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
        SettleX11();
    }
    QRgb At(QPoint global) const { return m_pattern.pixel(global - geometry().topLeft()); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_pattern); }

private:
    QImage m_pattern;
};

// Window id 0 grabs from the whole screen, so the block is given in global coordinates and
// includes whatever the menu covers.
QImage ScreenBlock(QRect block)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, block.x(), block.y(), block.width(), block.height())
        .toImage();
}

// The wait and the second settle give an opening animation and any late repaint time to finish
// before the screen is grabbed.
void ShowMenuAt(QMenu& menu, QPoint topLeft)
{
    menu.popup(topLeft);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    SettleX11();
    QTest::qWait(20);
    SettleX11();
}

// Hides `menu` and waits until the backdrop has painted the place again, so
// that the next menu's grab finds the backdrop there.
void HideMenu(QMenu& menu, const PatternBackdrop& backdrop)
{
    const QRect place = menu.geometry();
    menu.hide();
    // The screen is polled up to 100 times, 10 ms apart, comparing only the RGB bytes. A timeout
    // adds a failure but lets the test go on.
    for (int attempt = 0; attempt < 100; ++attempt) {
        SettleX11();
        const QImage shown = ScreenBlock(place);
        bool clear = true;
        for (int y = 0; y < place.height() && clear; ++y) {
            for (int x = 0; x < place.width() && clear; ++x)
                clear = (shown.pixel(x, y) & 0xFFFFFF) == (backdrop.At(place.topLeft() + QPoint(x, y)) & 0xFFFFFF);
        }
        if (clear)
            return;
        QTest::qWait(10);
    }
    ADD_FAILURE() << "the backdrop did not show again where the menu was";
}

// One unit per byte covers rounding differences between the arithmetic and what reaches the
// screen.
bool Near(COLORREF a, COLORREF b)
{
    const auto near = [](std::uint32_t x, std::uint32_t y) { return (x > y ? x - y : y - x) <= 1; };
    return near(RedOf(a), RedOf(b)) && near(GreenOf(a), GreenOf(b)) && near(BlueOf(a), BlueOf(b));
}

std::string Rgb(COLORREF c)
{
    return std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," + std::to_string(BlueOf(c));
}

// The frame and shadow pixels of the shown `menu` that differ from the
// arithmetic over the backdrop by more than rounding: a count and the first
// few, empty when none.
std::string FrameMismatches(const QMenu& menu, const MenuFrameSettings& settings, const PatternBackdrop& backdrop)
{
    // The expected colours come from the menu's current palette, so a palette set after showing is
    // checked against as well.
    const QRect place = menu.geometry();
    const QImage shown = ScreenBlock(place);
    const MenuPalette palette = ToMenuPalette(menu.palette());
    const MenuFrameColors colors = FrameColors(palette, settings.colorCount);
    const PixelSize window { place.width(), place.height() };
    int count = 0;
    std::string first;
    for (int y = 0; y < place.height(); ++y) {
        for (int x = 0; x < place.width(); ++x) {
            const FramePixel pixel = FramePixelAt(window, { x, y }, settings.Look());
            // Inside pixels are the base style's items and are not compared.
            if (pixel.kind == FramePixel::Kind::Inside)
                continue;
            const COLORREF beneath = ToColorRef(QColor(backdrop.At(place.topLeft() + QPoint(x, y))));
            const COLORREF expected = FramePixelColor(pixel, palette, colors, beneath);
            const COLORREF actual = ToColorRef(shown.pixelColor(x, y));
            if (Near(expected, actual))
                continue;
            // Every mismatch is counted, but only the first five are described to keep the message
            // short.
            if (++count <= 5) {
                first += " (" + std::to_string(x) + "," + std::to_string(y) + ") shows " + Rgb(actual) + " for "
                    + Rgb(expected) + ";";
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ:" + first;
}

// A palette whose roles all differ, so that a role taken for another shows.
QPalette DistinctPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(200, 210, 190));
    palette.setColor(QPalette::WindowText, QColor(20, 20, 40));
    palette.setColor(QPalette::Base, QColor(250, 245, 235));
    palette.setColor(QPalette::Text, QColor(10, 10, 10));
    palette.setColor(QPalette::Button, QColor(180, 170, 160));
    palette.setColor(QPalette::ButtonText, QColor(60, 0, 90));
    palette.setColor(QPalette::Dark, QColor(90, 100, 80));
    return palette;
}

// Settings of no high contrast, 24-bit colour and no compositor.
MenuFrameSettings ManyColours()
{
    return { false, std::int64_t { 1 } << 24, false };
}

void FillMenu(QMenu& menu)
{
    for (const char* text : { "&Open", "&Save As...", "Split", "E&xit" })
        menu.addAction(QString::fromLatin1(text));
}

class MenuFrameScreenTest : public testing::Test {
protected:
    // A desktop that animates its menus as they open, as some do.
    void SetUp() override
    {
        // Menu animation and fading are on, so each test also shows the frame survives a menu that
        // animates as it opens.
        QApplication::setPalette(DistinctPalette());
        QApplication::setEffectEnabled(Qt::UI_General);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu);
    }
    void TearDown() override
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(QPalette());
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    }
    static void Install(const MenuFrameSettings& settings, const QString& baseStyle = QStringLiteral("Fusion"))
    {
        // QApplication takes ownership of the style and deletes the previous one.
        QApplication::setStyle(new CMenuFrameStyle(baseStyle, settings));
    }

    // Covers 640 x 480 from the screen's origin, so every menu shown below lies over known pixels.
    PatternBackdrop backdrop { QRect(0, 0, 640, 480) };
};

TEST_F(MenuFrameScreenTest, FrameAndShadowOnScreenFollowTheArithmeticForEachLook)
{
    struct Case {
        const char* name;
        MenuFrameSettings settings;
        const char* baseStyle;
    };
    const Case cases[] = {
        { "soft shadow", ManyColours(), "Fusion" },
        { "256 colours", { false, 256, false }, "Fusion" },
        { "high contrast", { true, std::int64_t { 1 } << 24, false }, "Fusion" },
        // A base style whose menus have a frame of their own, which must go.
        { "over the Windows style", ManyColours(), "Windows" },
    };
    for (const auto& c : cases) {
        Install(c.settings, QString::fromLatin1(c.baseStyle));
        QMenu menu;
        FillMenu(menu);
        ShowMenuAt(menu, QPoint(101, 83));
        // Two pixels of rings on the left and top, and two of rings plus four of shadow on the
        // right and bottom.
        EXPECT_EQ(menu.contentsMargins(), QMargins(2, 2, 6, 6)) << c.name;
        EXPECT_EQ(FrameMismatches(menu, c.settings, backdrop), "") << c.name;
        // Waiting for the backdrop keeps the next case's grab from picking up this menu.
        HideMenu(menu, backdrop);
    }
}

// The line edit makes its menu and shows it itself, as on a right click.
TEST_F(MenuFrameScreenTest, LineEditContextMenuGetsTheFrameToo)
{
    Install(ManyColours());
    QLineEdit edit;
    // The edit sits below the 480-pixel backdrop. The event's global position (150, 60) opens the
    // menu over the backdrop.
    edit.setGeometry(420, 500, 200, 24);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(30, 10), QPoint(150, 60));
    QApplication::sendEvent(&edit, &request);

    // The line edit creates the menu itself, so the test finds it as the active popup.
    const auto shownMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMenu() != nullptr; })) << "the context menu did not open";
    QMenu& menu = *shownMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    SettleX11();
    QTest::qWait(20);
    SettleX11();
    EXPECT_EQ(menu.contentsMargins(), QMargins(2, 2, 6, 6));
    EXPECT_EQ(FrameMismatches(menu, ManyColours(), backdrop), "");
    menu.close();
}

// Both menus are grabbed as widgets, not from the screen. Item sizes and inner pixels must match
// plain Fusion, so the frame changes only the margins around the items.
TEST_F(MenuFrameScreenTest, ItemsStayTheBaseStyles)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QImage plainPicture;
    std::vector<QRect> plainItems;
    {
        QMenu plain;
        FillMenu(plain);
        plain.resize(plain.sizeHint());
        plainPicture = plain.grab().toImage();
        for (QAction* action : plain.actions())
            plainItems.push_back(plain.actionGeometry(action));
    }
    Install(ManyColours());
    QMenu framed;
    FillMenu(framed);
    framed.resize(framed.sizeHint());
    const QImage framedPicture = framed.grab().toImage();
    ASSERT_EQ(framed.actions().size(), static_cast<qsizetype>(plainItems.size()));
    for (std::size_t i = 0; i < plainItems.size(); ++i) {
        const QRect framedItem = framed.actionGeometry(framed.actions()[static_cast<qsizetype>(i)]);
        EXPECT_EQ(framedItem.size(), plainItems[i].size()) << i;
        // The base style's own one-pixel frame runs along the outer items'
        // edges; inside them the items are painted alike.
        const QImage framedInside
            = framedPicture.copy(framedItem.adjusted(1, 1, -1, -1)).convertToFormat(QImage::Format_RGB32);
        const QImage plainInside
            = plainPicture.copy(plainItems[i].adjusted(1, 1, -1, -1)).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(framedInside == plainInside) << i;
    }
}

// The shadow darkens what lies beneath the menu where it shows now, not
// where it showed before.
TEST_F(MenuFrameScreenTest, MenuShownAgainElsewhereShadowsItsNewPlace)
{
    Install(ManyColours());
    QMenu menu;
    FillMenu(menu);
    ShowMenuAt(menu, QPoint(40, 30));
    HideMenu(menu, backdrop);
    // A different place, so a shadow built from the earlier grab would not match the backdrop
    // here.
    ShowMenuAt(menu, QPoint(77, 61));
    EXPECT_EQ(FrameMismatches(menu, ManyColours(), backdrop), "");
}

TEST_F(MenuFrameScreenTest, ShownMenuTakesANewPaletteIntoItsFrame)
{
    Install(ManyColours());
    QMenu menu;
    FillMenu(menu);
    ShowMenuAt(menu, QPoint(90, 120));
    QPalette darker = menu.palette();
    darker.setColor(QPalette::Window, QColor(40, 60, 120));
    darker.setColor(QPalette::Base, QColor(90, 30, 30));
    menu.setPalette(darker);
    // repaint paints at once, and SettleX11 follows before the screen is read.
    menu.repaint();
    SettleX11();
    EXPECT_EQ(FrameMismatches(menu, ManyColours(), backdrop), "");
}

// With a compositor the menu itself holds the shadow as translucent black,
// which the compositor lays over what lies beneath.
TEST_F(MenuFrameScreenTest, CompositorGetsTranslucentShadowPixels)
{
    const MenuFrameSettings composited { false, std::int64_t { 1 } << 24, true };
    Install(composited);
    QMenu menu;
    FillMenu(menu);
    ShowMenuAt(menu, QPoint(60, 60));
    // With compositing the style gives the menu a translucent background, so its shadow pixels can
    // carry alpha.
    ASSERT_TRUE(menu.testAttribute(Qt::WA_TranslucentBackground));
    const QImage painted = menu.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(painted.size(), menu.size());
    const MenuPalette palette = ToMenuPalette(menu.palette());
    const MenuFrameColors colors = FrameColors(palette, composited.colorCount);
    const PixelSize window { menu.width(), menu.height() };
    int mismatches = 0;
    for (int y = 0; y < menu.height(); ++y) {
        for (int x = 0; x < menu.width(); ++x) {
            const FramePixel pixel = FramePixelAt(window, { x, y }, composited.Look());
            if (pixel.kind == FramePixel::Kind::Inside)
                continue;
            const TranslucentPixel expected = TranslucentFramePixel(pixel, palette, colors);
            const QRgb actual = painted.pixel(x, y);
            // Alpha may differ by one. Where alpha is 0 the colour does not show, so it is not
            // compared.
            const bool alphaMatches = std::abs(qAlpha(actual) - expected.alpha) <= 1;
            const bool colorMatches = expected.alpha == 0 || Near(expected.color, ToColorRef(QColor(actual)));
            if (!alphaMatches || !colorMatches) {
                if (++mismatches <= 5)
                    ADD_FAILURE() << "(" << x << "," << y << ") alpha " << qAlpha(actual) << " for " << expected.alpha;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);

    QApplication::setStyle(QStringLiteral("Fusion"));
    // Switching to another style must take the translucent background away again.
    EXPECT_FALSE(menu.testAttribute(Qt::WA_TranslucentBackground)) << "without the frame style the menu is opaque";
}

TEST_F(MenuFrameScreenTest, AnotherStyleGivesTheMenusTheirMarginsBack)
{
    Install(ManyColours());
    QMenu menu;
    FillMenu(menu);
    menu.ensurePolished();
    // Polishing applies the style's margins without showing the menu.
    ASSERT_EQ(menu.contentsMargins(), QMargins(2, 2, 6, 6));
    const QSize framed = menu.sizeHint();
    QApplication::setStyle(QStringLiteral("Fusion"));
    EXPECT_EQ(menu.contentsMargins(), QMargins());
    // The size grows by 2 + 6 in each direction.
    EXPECT_EQ(menu.sizeHint() + QSize(8, 8), framed) << "the frame's rings and the shadow";
}

TEST_F(MenuFrameScreenTest, MenusStopAnimatingWhereTheShadowNeedsAGrab)
{
    // Animation is enabled again before each install. Afterwards it stays on only with a
    // compositor, where the shadow needs no screen grab.
    for (const bool compositing : { false, true }) {
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu);
        Install({ false, std::int64_t { 1 } << 24, compositing });
        EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), compositing) << compositing;
    }
}

// The desktop's part: a compositing manager is one that owns the X
// selection _NET_WM_CM_S0; a palette of black and white is high contrast.
TEST_F(MenuFrameScreenTest, DesktopSettingsFollowTheCompositorAndThePalette)
{
    // The default palette is not black and white, so high contrast is off.
    QApplication::setPalette(QPalette());
    MenuFrameSettings plain = MenuFrameSettings::FromDesktop();
    EXPECT_FALSE(plain.compositing) << "a bare X server has no compositing manager";
    EXPECT_FALSE(plain.highContrast);
    EXPECT_EQ(plain.colorCount, std::int64_t { 1 } << 24) << "the test server runs at 24 bits";

    QPalette blackOnWhite;
    blackOnWhite.setColor(QPalette::Window, Qt::white);
    blackOnWhite.setColor(QPalette::WindowText, Qt::black);
    QApplication::setPalette(blackOnWhite);
    EXPECT_TRUE(MenuFrameSettings::FromDesktop().highContrast);

    // A second connection owns the selection, as a compositing manager would.
    Display* compositor = XOpenDisplay(nullptr);
    ASSERT_NE(compositor, nullptr);
    const Window owner = XCreateSimpleWindow(compositor, DefaultRootWindow(compositor), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(compositor, XInternAtom(compositor, "_NET_WM_CM_S0", False), owner, CurrentTime);
    // The sync ensures the server has taken the ownership before FromDesktop asks.
    XSync(compositor, False);
    EXPECT_TRUE(MenuFrameSettings::FromDesktop().compositing);
    // Closing the connection destroys its window, and with it the selection's owner.
    XCloseDisplay(compositor);
    SettleX11();
    EXPECT_FALSE(MenuFrameSettings::FromDesktop().compositing) << "the selection goes with its owner";
}

} // namespace

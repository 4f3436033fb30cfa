// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ColorContrast.h"
#include "base/QtPixelGeometry.h"
#include "controls/SectionEntries.h"
#include "notifier/DialogUnits.h"
#include "skin/description/IniFile.h"
#include "zip/ZipReader.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>

// Every package as skin-gen writes it, unpacked with the reader the
// application uses and checked against what the viewer's commands need.

namespace {

using QtPixelGeometry::ToQRect;

// The default package, then the eight that the Change Skin commands load.
const char* const kPackages[] = { "Purple.skn", "Orange.zip", "Black.zip", "Purple.zip", "Blue.zip", "Red.zip",
    "Gray.zip", "Pink.zip", "Deluxe.zip" };
const std::span<const char* const> kSwitchPackages = std::span(kPackages).subspan(1);

// skin-gen run once into a folder of the test's own, each package unpacked
// into a folder named after it.
struct GeneratedPackages {
    QTemporaryDir folder;
    std::string failure;

    std::string Folder(const std::string& package) const
    {
        return folder.filePath(QString::fromStdString(package + ".d")).toStdString();
    }
    std::string Path(const std::string& package, const std::string& file) const { return Folder(package) + "/" + file; }
    QImage Bitmap(const std::string& package, const std::string& file) const
    {
        return QImage(QString::fromStdString(Path(package, file)), "BMP");
    }
};

std::unique_ptr<GeneratedPackages> Generate()
{
    auto generated = std::make_unique<GeneratedPackages>();
    QProcess generator;
    generator.start(SKIN_GEN_PATH, { generated->folder.path() });
    if (!generator.waitForFinished(60000) || generator.exitCode() != 0) {
        generated->failure = "skin-gen failed: " + generator.readAllStandardError().toStdString();
        return generated;
    }
    for (const char* package : kPackages) {
        const std::string archive = generated->folder.filePath(package).toStdString();
        if (!std::filesystem::exists(archive)) {
            generated->failure = std::string(package) + " was not written";
            return generated;
        }
        CZipReader zip;
        zip.Open(archive);
        for (int i = 0; i < zip.GetEntryCount(); ++i) {
            if (!zip.ExtractEntry(static_cast<std::uint32_t>(i), generated->Folder(package)))
                generated->failure = std::string(package) + ": an entry did not extract";
        }
        zip.Close();
    }
    return generated;
}

const GeneratedPackages& Generated()
{
    static const std::unique_ptr<GeneratedPackages> generated = Generate();
    return *generated;
}

class BundledSkin : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Generated().failure.empty()) << Generated().failure;
        m_ini = std::make_unique<CIniFile>(Generated().Path(GetParam(), "Skin.ini"));
        m_background = Bitmap("Background.bmp");
    }

    QImage Bitmap(const std::string& file) const { return Generated().Bitmap(GetParam(), file); }
    const CIniFile& Ini() const { return *m_ini; }

    QRgb Key() const
    {
        const COLORREF key = StringToColor(Ini().GetString("TRANSPARENT", "COLOR", ""));
        return qRgb(RedOf(key), GreenOf(key), BlueOf(key));
    }

    // Whether every pixel of `picture` (the background unless given)
    // inside `rect` belongs to the window, none being of the key colour.
    bool OnWindowBody(const QRect& rect) const { return OnWindowBody(m_background, rect); }
    bool OnWindowBody(const QImage& picture, const QRect& rect) const
    {
        if (!picture.rect().contains(rect))
            return false;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if ((picture.pixel(x, y) & 0xFFFFFF) == (Key() & 0xFFFFFF))
                    return false;
            }
        }
        return true;
    }

    template<typename Entry, typename Parse>
    std::vector<Entry> Entries(std::string_view section, Parse parse) const
    {
        std::vector<Entry> entries;
        for (const NumberedEntry& entry : ReadNumberedSection(Ini(), section))
            entries.push_back(parse(entry.value));
        return entries;
    }
    std::vector<ButtonEntry> Buttons() const { return Entries<ButtonEntry>("BUTTONINFO", ParseButtonEntry); }
    std::vector<LabelEntry> Labels() const { return Entries<LabelEntry>("LABELINFO", ParseLabelEntry); }

    template<typename Entry>
    static std::optional<Entry> Named(const std::vector<Entry>& entries, const std::string& name)
    {
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
        return found == entries.end() ? std::nullopt : std::optional<Entry>(*found);
    }

    std::unique_ptr<CIniFile> m_ini;
    QImage m_background;
};

// Every name the viewer's commands react to.
const char* const kCommandButtons[] = { "BUTTON_BROWSE1", "BUTTON_ZOOM25", "BUTTON_ZOOM33", "BUTTON_ZOOM50",
    "BUTTON_ZOOM75", "BUTTON_ZOOM100", "BUTTON_ZOOM150", "BUTTON_ZOOM200", "BUTTON_IN", "BUTTON_OUT", "BUTTON_START",
    "BUTTON_PREVIOUS", "BUTTON_NEXT", "BUTTON_END", "BUTTON_BROWSE2", "BUTTON_SAVE", "BUTTON_CONVERT", "BUTTON_ADD",
    "BUTTON_DELALL", "BUTTON_PLAY", "BUTTON_PREVFILE", "BUTTON_NEXTFILE", "BUTTON_MINIMIZE", "BUTTON_CLOSE" };

// A strip of four frames, each exactly the size of its control, so that
// nothing is stretched when it is drawn.
void ExpectFourFrameStrip(const QImage& strip, const PixelRect& rect, const std::string& what)
{
    ASSERT_FALSE(strip.isNull()) << what;
    EXPECT_GE(strip.width(), 4) << what;
    EXPECT_EQ(strip.width() % 4, 0) << what;
    EXPECT_EQ(QSize(strip.width() / 4, strip.height()), ToQRect(rect).size()) << what;
}

TEST_P(BundledSkin, EveryCommandHasAButtonWithFourFramesOnTheWindowBody)
{
    const auto buttons = Buttons();
    for (const char* name : kCommandButtons) {
        const auto button = Named(buttons, name);
        ASSERT_TRUE(button) << name;
        EXPECT_FALSE(button->rect.IsEmpty()) << name;
        EXPECT_TRUE(OnWindowBody(ToQRect(button->rect))) << name;
        EXPECT_FALSE(button->tip.empty()) << name;
        const QImage strip = Bitmap(button->file);
        ExpectFourFrameStrip(strip, button->rect, name);
        // Normal, hover, pressed and disabled each look different.
        const int w = strip.width() / 4;
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j)
                EXPECT_NE(strip.copy(i * w, 0, w, strip.height()), strip.copy(j * w, 0, w, strip.height()))
                    << name << " frames " << i << " and " << j;
        }
    }
}

// The edge of a strip's art is blended into the background it stands on;
// a pixel that mixed the key colour in would show as a pink fringe.
TEST_P(BundledSkin, ButtonFramesHaveNoKeyColouredFringe)
{
    const QColor key(Key());
    auto nearKey = [&](QRgb pixel) {
        const QColor c(pixel);
        const double distance = std::hypot(c.red() - key.red(), c.green() - key.green(), c.blue() - key.blue());
        return distance > 0 && distance < 110;
    };
    std::vector<std::string> files;
    for (const ButtonEntry& b : Buttons())
        files.push_back(b.file);
    for (const char* section : { "CHECKINFO", "OPTIONINFO" }) {
        for (const ToggleEntry& t : Entries<ToggleEntry>(section, ParseToggleEntry))
            files.push_back(t.file);
    }
    for (const std::string& file : files) {
        const QImage strip = Bitmap(file).convertToFormat(QImage::Format_RGB32);
        int fringe = 0;
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x)
                fringe += nearKey(strip.pixel(x, y));
        }
        EXPECT_EQ(fringe, 0) << file;
    }
}

// A shaped edge is smoothed towards the skin's own colours, never towards
// the key colour: a pixel that stays beside one that is cut out holds no
// share of magenta, which would show as a pink seam on any desktop.
bool MixesInMagenta(QRgb pixel)
{
    return std::min(qRed(pixel), qBlue(pixel)) - qGreen(pixel) >= 64;
}

std::vector<QPoint> FringePixels(const QImage& picture, QRgb key)
{
    std::vector<QPoint> fringe;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    auto cut = [&](int x, int y) {
        return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF);
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (cut(x, y) || !MixesInMagenta(image.pixel(x, y)))
                continue;
            if (cut(x - 1, y) || cut(x + 1, y) || cut(x, y - 1) || cut(x, y + 1))
                fringe.emplace_back(x, y);
        }
    }
    return fringe;
}

TEST(FringeCheck, FindsAnEdgeSmoothedIntoTheKeyColour)
{
    QImage picture(8, 1, QImage::Format_RGB32);
    picture.fill(qRgb(0x24, 0x0c, 0x3c));
    picture.setPixel(0, 0, qRgb(255, 0, 255));
    picture.setPixel(1, 0, qRgb(0x90, 0x06, 0x9d)); // half key, half edge
    EXPECT_EQ(FringePixels(picture, qRgb(255, 0, 255)), std::vector<QPoint> { QPoint(1, 0) });
}

TEST_P(BundledSkin, ShapedEdgesHaveNoKeyColouredFringe)
{
    // The notifier's picture is cut by magenta whatever the skin's key.
    const std::pair<const char*, QRgb> pictures[]
        = { { "Background.bmp", Key() }, { "dlgTaskNotifier.bmp", qRgb(255, 0, 255) } };
    for (const auto& [file, key] : pictures) {
        const QImage picture = Bitmap(file);
        ASSERT_FALSE(picture.isNull()) << file;
        const std::vector<QPoint> fringe = FringePixels(picture, key);
        EXPECT_TRUE(fringe.empty()) << file << ": " << fringe.size() << " pixels, the first at "
                                    << (fringe.empty() ? 0 : fringe[0].x()) << ","
                                    << (fringe.empty() ? 0 : fringe[0].y());
    }
}

// Windows programs cut a value after 255 characters; a bundled skin must
// read the same there.
TEST_P(BundledSkin, EveryValueFitsTheWindowsLimit)
{
    QFile file(QString::fromStdString(Generated().Path(GetParam(), "Skin.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GT(lines.size(), 10);
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals >= 0 && !line.startsWith(';')) {
            EXPECT_LE(line.trimmed().size() - equals - 1, 255) << line.left(40).toStdString();
        }
    }
}

TEST_P(BundledSkin, NumberedSectionsCountFromOneWithoutGaps)
{
    for (const char* section :
        { "BUTTONINFO", "SLIDERINFO", "LABELINFO", "EDITBOXINFO", "LISTBOXINFO", "COMBOBOXINFO" }) {
        std::vector<std::string> keys;
        ASSERT_TRUE(Ini().GetKeyNames(section, keys)) << section;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i], std::to_string(i + 1)) << section;
            EXPECT_FALSE(Ini().GetString(section, keys[i], "").empty()) << section << " " << keys[i];
        }
    }
}

// Each control where it really lies: an edit box or list with the border
// around it, a slider as large as its pictures, a combo box with its
// drop-down button and its list when open.
TEST_P(BundledSkin, ControlsLieOnTheWindowBodyWithoutOverlapping)
{
    std::vector<std::pair<std::string, QRect>> rects;
    std::string viewer = Ini().GetString("CONTROL", "CONTROL", "");
    rects.emplace_back("CONTROL", ToQRect(ExtractRect(viewer)));
    const LabelEntry caption = ParseLabelEntry(Ini().GetString("CAPTION", "CAPTION", ""));
    rects.emplace_back("CAPTION", ToQRect(caption.rect));
    for (const ButtonEntry& b : Buttons())
        rects.emplace_back(b.name, ToQRect(b.rect));
    for (const char* section : { "CHECKINFO", "OPTIONINFO" }) {
        for (const ToggleEntry& t : Entries<ToggleEntry>(section, ParseToggleEntry))
            rects.emplace_back(t.name, ToQRect(t.rect));
    }
    for (const LabelEntry& l : Labels())
        rects.emplace_back(l.name, ToQRect(l.rect));
    // Edit boxes and lists with the sunken frame the background draws
    // around them.
    for (const EditBoxEntry& e : Entries<EditBoxEntry>("EDITBOXINFO", ParseEditBoxEntry))
        rects.emplace_back(e.name, ToQRect(e.rect).adjusted(-2, -2, 2, 2));
    for (const SliderEntry& s : Entries<SliderEntry>("SLIDERINFO", ParseSliderEntry)) {
        const QSize size = Bitmap(s.channelFile).size().expandedTo(Bitmap(s.thumbFile).size());
        rects.emplace_back(s.name, QRect(QPoint(s.rect.x, s.rect.y), size));
    }
    for (const ListBoxEntry& l : Entries<ListBoxEntry>("LISTBOXINFO", ParseListBoxEntry))
        rects.emplace_back(l.name, ToQRect(l.rect).adjusted(-2, -2, 2, 2));
    for (const ComboBoxEntry& c : Entries<ComboBoxEntry>("COMBOBOXINFO", ParseComboBoxEntry)) {
        const int buttonHeight = Bitmap(c.buttonFile).height();
        const int listTop = c.rect.y + buttonHeight + 2;
        const int listBottom = std::max(c.rect.Bottom(), listTop + 50);
        rects.emplace_back(c.name, QRect(QPoint(c.rect.x, c.rect.y - 1), QPoint(c.rect.Right(), listBottom)));
    }

    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_FALSE(rects[i].second.isEmpty()) << rects[i].first;
        EXPECT_TRUE(OnWindowBody(rects[i].second)) << rects[i].first;
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].second.intersects(rects[j].second)) << rects[i].first << " and " << rects[j].first;
    }
}

TEST_P(BundledSkin, SixEnabledEditBoxesEachWithALabel)
{
    const auto edits = Entries<EditBoxEntry>("EDITBOXINFO", ParseEditBoxEntry);
    ASSERT_EQ(edits.size(), 6u);
    const auto labels = Labels();
    for (const EditBoxEntry& edit : edits) {
        EXPECT_TRUE(edit.enabled) << edit.name;
        for (COLORREF color : { edit.background, edit.text, edit.border })
            EXPECT_TRUE(IsPixelColor(color)) << edit.name;
        EXPECT_NE(edit.background, edit.text) << edit.name;
        // A label ends just before the box, on its left or above it.
        const QRect box = ToQRect(edit.rect);
        const bool labelled = std::any_of(labels.begin(), labels.end(), [&](const LabelEntry& l) {
            const QRect label = ToQRect(l.rect);
            const bool left = label.right() < box.left() && box.left() - label.right() <= 8
                && label.top() < box.bottom() && label.bottom() > box.top();
            const bool above = label.bottom() < box.top() && box.top() - label.bottom() <= 8
                && label.left() <= box.left() + 4 && label.right() > box.left();
            return !l.text.empty() && (left || above);
        });
        EXPECT_TRUE(labelled) << edit.name;
    }
}

// The commands find the edit boxes by their place in the section, whatever
// the arrangement lists first: 0 the file, 1 and 2 the numbers of a save,
// 3 the page, 4 the page count, 5 the page to go to.
TEST_P(BundledSkin, EditBoxesStandInThePlacesTheCommandsUse)
{
    const auto edits = Entries<EditBoxEntry>("EDITBOXINFO", ParseEditBoxEntry);
    const char* const expected[] = { "EDIT_FILE", "EDIT_WIDTH", "EDIT_HEIGHT", "EDIT_PAGE", "EDIT_PAGES", "EDIT_GOTO" };
    ASSERT_EQ(edits.size(), std::size(expected));
    for (std::size_t i = 0; i < edits.size(); ++i)
        EXPECT_EQ(edits[i].name, expected[i]) << "edit box " << i;
}

TEST_P(BundledSkin, TextIsSetInWindowsFacesAtReadableSizes)
{
    auto labels = Labels();
    labels.push_back(ParseLabelEntry(Ini().GetString("CAPTION", "CAPTION", "")));
    for (const LabelEntry& l : labels) {
        EXPECT_TRUE(l.fontFace == "Arial" || l.fontFace == "Tahoma") << l.name;
        EXPECT_GE(l.fontSize, 8) << l.name;
        EXPECT_TRUE(IsPixelColor(l.textColor)) << l.name;
    }
    EXPECT_FALSE(labels.back().text.empty());
}

TEST_P(BundledSkin, ProgressSliderAndTimeLabelAndNoPlayingOptions)
{
    const auto slider = Named(Entries<SliderEntry>("SLIDERINFO", ParseSliderEntry), "SLIDER_PROGRESS");
    ASSERT_TRUE(slider);
    EXPECT_FALSE(slider->vertical);
    for (const std::string& file : { slider->channelFile, slider->thumbFile, slider->activeThumbFile })
        EXPECT_FALSE(Bitmap(file).isNull()) << file;
    EXPECT_EQ(Bitmap(slider->thumbFile).size(), Bitmap(slider->activeThumbFile).size());
    EXPECT_GT(Bitmap(slider->channelFile).width(), Bitmap(slider->thumbFile).width());
    EXPECT_TRUE(Named(Labels(), "LABEL_TIME"));

    // Only controls that do something in an image viewer: no playing
    // options.
    EXPECT_TRUE(Entries<ToggleEntry>("OPTIONINFO", ParseToggleEntry).empty());
    EXPECT_TRUE(Entries<ToggleEntry>("CHECKINFO", ParseToggleEntry).empty());
}

// The notifier popup's picture is cut to shape by (255, 0, 255) whatever
// the skin's own transparent colour, and only whole groups of four columns
// of it show; its one close button and the panel lie on its body.
TEST_P(BundledSkin, NotifierPictureWithItsCloseButtonAndPanelPlace)
{
    const QImage notifier = Bitmap("dlgTaskNotifier.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(notifier.isNull());
    EXPECT_EQ(notifier.width() % 4, 0);
    const QRgb popupKey = qRgb(255, 0, 255);
    ASSERT_EQ(Key() & 0xFFFFFF, popupKey & 0xFFFFFF) << "the popup's key colour and the skin's differ";
    // Rounded: the corners are cut out, the middle of the top band is not.
    EXPECT_EQ(notifier.pixel(0, 0) & 0xFFFFFF, popupKey & 0xFFFFFF);
    EXPECT_EQ(notifier.pixel(notifier.width() - 1, notifier.height() - 1) & 0xFFFFFF, popupKey & 0xFFFFFF);

    const QRect panel = ToQRect(MapDialogRect(kPanelPlaceholder, kNotifierBaseUnits));
    EXPECT_TRUE(OnWindowBody(notifier, panel.adjusted(-3, -3, 3, 3)));

    const auto buttons = Entries<ButtonEntry>("TASKBARBUTTON", ParseButtonEntry);
    ASSERT_EQ(buttons.size(), 1u);
    const ButtonEntry& close = buttons[0];
    EXPECT_EQ(close.name, "TASKBUTTON_EXIT");
    EXPECT_FALSE(close.tip.empty());
    EXPECT_TRUE(OnWindowBody(notifier, ToQRect(close.rect)));
    EXPECT_FALSE(ToQRect(close.rect).intersects(panel));
    ExpectFourFrameStrip(Bitmap(close.file), close.rect, close.name);
}

void ExpectScrollBarFits(const ScrollBarFiles& files, const QRect& list, const std::string& what,
    const std::function<QImage(const std::string&)>& bitmap)
{
    for (const std::string* file : { &files.track, &files.up, &files.upPressed, &files.down, &files.downPressed,
             &files.thumb, &files.thumbPressed })
        ASSERT_FALSE(bitmap(*file).isNull()) << what << ": " << *file;
    const QSize up = bitmap(files.up).size();
    const QSize down = bitmap(files.down).size();
    EXPECT_EQ(bitmap(files.upPressed).size(), up) << what;
    EXPECT_EQ(bitmap(files.downPressed).size(), down) << what;
    EXPECT_EQ(bitmap(files.thumbPressed).size(), bitmap(files.thumb).size()) << what;
    // The bar, as wide as its up arrow, leaves room for the rows, and its
    // arrows leave room for the thumb to move.
    EXPECT_LT(up.width() * 4, list.width()) << what;
    EXPECT_LT(up.height() + down.height() + bitmap(files.thumb).height(), list.height()) << what;
}

TEST_P(BundledSkin, FileListAndFormatComboFit)
{
    const auto bitmap = [this](const std::string& file) { return Bitmap(file); };
    const auto lists = Entries<ListBoxEntry>("LISTBOXINFO", ParseListBoxEntry);
    ASSERT_EQ(lists.size(), 1u);
    ExpectScrollBarFits(lists[0].scrollBar, ToQRect(lists[0].rect), lists[0].name, bitmap);
    // Several rows of the list font, 18 pixels high.
    EXPECT_GE(lists[0].rect.height, 5 * 18);

    const auto combos = Entries<ComboBoxEntry>("COMBOBOXINFO", ParseComboBoxEntry);
    ASSERT_EQ(combos.size(), 1u);
    const ComboBoxEntry& combo = combos[0];
    const QImage button = Bitmap(combo.buttonFile).convertToFormat(QImage::Format_RGB32);
    ExpectFourFrameStrip(button, PixelRect { 0, 0, button.width() / 4, button.height() }, combo.name);
    // The edit part holds a format name such as "WBMP" and is tall enough
    // for text; the list below it shows several of the fifteen formats.
    EXPECT_GE(combo.rect.width - button.width() / 4, 60);
    EXPECT_GE(button.height(), 18);
    const QRect list(QPoint(combo.rect.x, combo.rect.y + button.height() + 2),
        QPoint(combo.rect.Right() - 2, combo.rect.Bottom() - 1));
    EXPECT_GE(list.height(), 4 * 18);
    ExpectScrollBarFits(combo.scrollBar, list, combo.name, bitmap);
    // The drop-down button is drawn with black as its transparent colour.
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x)
            ASSERT_NE(button.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
    }
}

// Contrast with the background taken as the mean luminance of the pixels
// a text stands on.
double RelativeLuminance(const QColor& colour)
{
    return Luminance(MakeColorRef(colour.red(), colour.green(), colour.blue()));
}
double Contrast(COLORREF a, COLORREF b)
{
    return ContrastRatio(Luminance(a), Luminance(b));
}
double MeanLuminance(const QImage& picture, const QRect& rect)
{
    double sum = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            sum += RelativeLuminance(picture.pixelColor(x, y));
    }
    return sum / (static_cast<double>(rect.width()) * rect.height());
}

// Readable at the usual small sizes: a contrast of at least 4.5 for every
// text on the picture under it, and in every edit box, list and combo box.
TEST_P(BundledSkin, EveryTextContrastsWithWhatItStandsOn)
{
    constexpr double kReadable = 4.5;
    auto labels = Labels();
    labels.push_back(ParseLabelEntry(Ini().GetString("CAPTION", "CAPTION", "")));
    for (const LabelEntry& l : labels) {
        const COLORREF c = l.textColor;
        const double text = Luminance(c);
        EXPECT_GE(ContrastRatio(text, MeanLuminance(m_background, ToQRect(l.rect))), kReadable) << l.name;
    }
    for (const EditBoxEntry& e : Entries<EditBoxEntry>("EDITBOXINFO", ParseEditBoxEntry))
        EXPECT_GE(Contrast(e.text, e.background), kReadable) << e.name;
    std::vector<std::pair<std::string, ListColors>> lists;
    for (const ListBoxEntry& l : Entries<ListBoxEntry>("LISTBOXINFO", ParseListBoxEntry))
        lists.emplace_back(l.name, l.colors);
    for (const ComboBoxEntry& c : Entries<ComboBoxEntry>("COMBOBOXINFO", ParseComboBoxEntry)) {
        EXPECT_GE(Contrast(c.editText, c.editBackground), kReadable) << c.name;
        lists.emplace_back(c.name, c.list);
    }
    ASSERT_FALSE(lists.empty());
    for (const auto& [name, colors] : lists) {
        EXPECT_GE(Contrast(colors.text, colors.background), kReadable) << name;
        EXPECT_GE(Contrast(colors.selectedText, colors.selectedBackground), kReadable) << name;
    }
}

// What a user tells the skins apart by: the mean colour of the window body
// and of a button's normal face.
std::array<double, 6> Look(const std::string& package)
{
    const QImage background = Generated().Bitmap(package, "Background.bmp");
    const CIniFile ini(Generated().Path(package, "Skin.ini"));
    const COLORREF keyRef = StringToColor(ini.GetString("TRANSPARENT", "COLOR", ""));
    const QColor key(RedOf(keyRef), GreenOf(keyRef), BlueOf(keyRef));
    std::array<double, 6> look {};
    auto addMean = [&look](const QImage& picture, std::size_t at, const std::function<bool(QColor)>& counts) {
        double n = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (!counts(c))
                    continue;
                look[at] += c.red();
                look[at + 1] += c.green();
                look[at + 2] += c.blue();
                ++n;
            }
        }
        for (std::size_t i = at; i < at + 3; ++i)
            look[i] /= std::max(n, 1.0);
    };
    addMean(background, 0, [&](QColor c) { return c.rgb() != key.rgb(); });
    std::string browse;
    for (const NumberedEntry& entry : ReadNumberedSection(ini, "BUTTONINFO")) {
        const ButtonEntry button = ParseButtonEntry(entry.value);
        if (button.name == "BUTTON_BROWSE1")
            browse = button.file;
    }
    const QImage strip = Generated().Bitmap(package, browse);
    addMean(strip.copy(0, 0, strip.width() / 4, strip.height()), 3, [](QColor) { return true; });
    return look;
}

TEST(BundledSwitchSkins, EightPackagesEachHaveTheirOwnColours)
{
    ASSERT_TRUE(Generated().failure.empty()) << Generated().failure;
    std::vector<std::array<double, 6>> looks;
    for (const char* package : kSwitchPackages)
        looks.push_back(Look(package));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            double squares = 0;
            for (std::size_t k = 0; k < 6; ++k)
                squares += (looks[i][k] - looks[j][k]) * (looks[i][k] - looks[j][k]);
            EXPECT_GE(std::sqrt(squares), 40.0) << kSwitchPackages[i] << " and " << kSwitchPackages[j];
        }
    }
}

// The switch packages differ in more than colour: the window's size and
// where the viewer lies give at least three arrangements.
TEST(BundledSwitchSkins, ComeInAtLeastThreeArrangements)
{
    ASSERT_TRUE(Generated().failure.empty()) << Generated().failure;
    std::set<std::array<int, 6>> arrangements;
    for (const char* package : kSwitchPackages) {
        const QSize window = Generated().Bitmap(package, "Background.bmp").size();
        const CIniFile ini(Generated().Path(package, "Skin.ini"));
        std::string field = ini.GetString("CONTROL", "CONTROL", "");
        const QRect viewer = ToQRect(ExtractRect(field));
        arrangements.insert(
            { window.width(), window.height(), viewer.x(), viewer.y(), viewer.width(), viewer.height() });
    }
    EXPECT_GE(arrangements.size(), 3u);
}

// The showpiece is no rounded rectangle: something stands out above the
// body, so the top row is cut out except for a short run.
TEST(BundledSwitchSkins, DeluxeHasAnOutlineOfItsOwn)
{
    ASSERT_TRUE(Generated().failure.empty()) << Generated().failure;
    const QImage background = Generated().Bitmap("Deluxe.zip", "Background.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(background.isNull());
    auto bodyPixelsInRow = [&](int y) {
        int count = 0;
        for (int x = 0; x < background.width(); ++x)
            count += (background.pixel(x, y) & 0xFFFFFF) != 0xFF00FF;
        return count;
    };
    const int top = bodyPixelsInRow(4);
    EXPECT_GT(top, 0);
    EXPECT_LT(top, background.width() / 8);
    EXPECT_GT(bodyPixelsInRow(background.height() / 2), background.width() * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPackage, BundledSkin, testing::ValuesIn(kPackages), [](const testing::TestParamInfo<const char*>& package) {
        std::string name = package.param;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

} // namespace

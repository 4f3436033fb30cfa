#include "skins/SkinLayout.h"

#include "base/QtPixelGeometry.h"
#include "notifier/DialogUnits.h"

namespace {

using K = ControlKind;

// A rectangle by its edges, as the description writes them.
constexpr QRect Edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

SkinControl Button(const char* name, QRect rect, Glyph glyph, const char* tip, const char* face = "")
{
    return { K::Button, name, rect, tip, glyph, face };
}

SkinControl Label(const char* name, QRect rect, const char* text)
{
    return { K::Label, name, rect, text };
}

SkinControl Edit(const char* name, QRect rect)
{
    return { K::EditBox, name, rect, "" };
}

// Square buttons of the panels and the title band.
constexpr int kButton = 30;
constexpr int kTitleButton = 22;
QRect Square(int left, int top, int size = kButton)
{
    return QRect(left, top, size, size);
}

// The bottom panel's two rows: the top of their buttons, and of the text
// and boxes centred beside them.
constexpr int kRow1 = 556;
constexpr int kRow2 = 598;
constexpr int kText = 7;  // label offset below a row's top
constexpr int kField = 4; // edit box offset below a row's top

std::vector<SkinControl> Controls()
{
    const QRect zoomStep(0, kRow2, 44, kButton);
    auto step = [&](int left) { return zoomStep.translated(left, 0); };
    const QSize toggle(16, 16);
    auto box = [&](int left, int top) { return QRect(QPoint(left, top), toggle); };

    return {
        // Title band.
        { K::Caption, "CAPTION", Edges(52, 11, 320, 35), "skinview" },
        // Hidden once the skin is loaded; the time label shows its range.
        { K::Slider, "SLIDER_PROGRESS", QRect(QPoint(470, 15), art::kSliderChannel.expandedTo(art::kSliderThumb)),
          "Progress" },
        Label("LABEL_TIME", Edges(660, 13, 800, 31), ""),
        Button("BUTTON_MINIMIZE", Square(904, 11, kTitleButton), Glyph::Minimise, "Minimise"),
        Button("BUTTON_CLOSE", Square(934, 11, kTitleButton), Glyph::Close, "Close"),

        // Side panel: the image file.
        Label("LABEL_FILE", Edges(684, 66, 900, 82), "Image file"),
        Edit("EDIT_FILE", Edges(685, 85, 910, 107)),
        Button("BUTTON_BROWSE1", Square(918, 81), Glyph::Open, "Open an image"),

        // Side panel: saving and splitting.
        Label("LABEL_WIDTH", Edges(684, 122, 830, 138), "Split page / width"),
        Label("LABEL_HEIGHT", Edges(834, 122, 948, 138), "Height"),
        Edit("EDIT_WIDTH", Edges(685, 141, 815, 163)),
        Edit("EDIT_HEIGHT", Edges(835, 141, 947, 163)),
        Label("LABEL_FORMAT", Edges(684, 176, 830, 192), "Save format"),
        // The rectangle holds the closed box and, below it, the room its
        // list takes when it opens.
        { K::ComboBox, "COMBO_FORMAT", Edges(685, 195, 815, 331), "" },
        Button("BUTTON_SAVE", Square(834, 191), Glyph::Save, "Save the image in the chosen format and size"),
        Label("LABEL_SAVE", Edges(870, 198, 948, 214), "Save"),
        Button("BUTTON_CONVERT", Square(834, 229), Glyph::Split, "Split the TIF file at the page"),
        Label("LABEL_SPLIT", Edges(870, 236, 948, 252), "Split TIF"),

        // Side panel: the collected files.
        Label("LABEL_FILES", Edges(684, 344, 948, 360), "Files"),
        { K::ListBox, "LIST_FILES", Edges(685, 363, 947, 489), "" },
        Button("BUTTON_ADD", Square(684, 497), Glyph::Add, "Add files to the list"),
        Button("BUTTON_DELALL", Square(720, 497), Glyph::DeleteAll, "Clear the file box"),

        // Bottom panel, first row: paging.
        Button("BUTTON_START", Square(32, kRow1), Glyph::First, "First page"),
        Button("BUTTON_PREVIOUS", Square(66, kRow1), Glyph::Previous, "Previous page"),
        Label("LABEL_PAGE", Edges(104, kRow1 + kText, 140, kRow1 + kText + 16), "Page"),
        Edit("EDIT_PAGE", Edges(141, kRow1 + kField, 183, kRow1 + kField + 22)),
        Label("LABEL_OF", Edges(191, kRow1 + kText, 207, kRow1 + kText + 16), "of"),
        Edit("EDIT_PAGES", Edges(210, kRow1 + kField, 252, kRow1 + kField + 22)),
        Button("BUTTON_NEXT", Square(260, kRow1), Glyph::Next, "Next page"),
        Button("BUTTON_END", Square(294, kRow1), Glyph::Last, "Last page"),
        Label("LABEL_GOTO", Edges(342, kRow1 + kText, 384, kRow1 + kText + 16), "Go to"),
        Edit("EDIT_GOTO", Edges(387, kRow1 + kField, 429, kRow1 + kField + 22)),
        Button("BUTTON_BROWSE2", Square(437, kRow1), Glyph::GoTo, "Go to the page"),

        // Bottom panel, first row: the TIF player.
        Button("BUTTON_PLAY", Square(520, kRow1), Glyph::Play, "Play a TIF file"),
        Button("BUTTON_PAUSE", Square(554, kRow1), Glyph::Pause, "Pause"),
        Button("BUTTON_STOP", Square(588, kRow1), Glyph::Stop, "Stop"),

        // Bottom panel, second row: zoom.
        Label("LABEL_ZOOM", Edges(32, kRow2 + kText, 76, kRow2 + kText + 16), "Zoom"),
        Button("BUTTON_OUT", Square(80, kRow2), Glyph::ZoomOut, "Zoom out"),
        Button("BUTTON_ZOOM25", step(118), Glyph::ZoomStep, "Zoom to 25%", "25%"),
        Button("BUTTON_ZOOM33", step(166), Glyph::ZoomStep, "Zoom to 33%", "33%"),
        Button("BUTTON_ZOOM50", step(214), Glyph::ZoomStep, "Zoom to 50%", "50%"),
        Button("BUTTON_ZOOM75", step(262), Glyph::ZoomStep, "Zoom to 75%", "75%"),
        Button("BUTTON_ZOOM100", step(310), Glyph::ZoomStep, "Zoom to 100%", "100%"),
        Button("BUTTON_ZOOM150", step(358), Glyph::ZoomStep, "Zoom to 150%", "150%"),
        Button("BUTTON_ZOOM200", step(406), Glyph::ZoomStep, "Zoom to 200%", "200%"),
        Button("BUTTON_IN", Square(454, kRow2), Glyph::ZoomIn, "Zoom in"),

        // Bottom panel, second row: playing options. The audio streams are
        // one group; the first of them keeps its mark when another is chosen.
        { K::CheckBox, "CHECK_LOOP", box(522, kRow2 + kText), "Play in a loop" },
        Label("LABEL_LOOP", Edges(542, kRow2 + kText, 590, kRow2 + kText + 16), "Loop"),
        { K::OptionButton, "OPTION_AUDIOSTREAM1", box(604, kRow2 + kText), "Audio stream 1", Glyph::None, "", true },
        Label("LABEL_AUDIO1", Edges(624, kRow2 + kText, 682, kRow2 + kText + 16), "Audio 1"),
        { K::OptionButton, "OPTION_AUDIOSTREAM2", box(690, kRow2 + kText), "Audio stream 2" },
        Label("LABEL_AUDIO2", Edges(710, kRow2 + kText, 768, kRow2 + kText + 16), "Audio 2"),
        { K::OptionButton, "OPTION_AUDIOSTREAM3", box(776, kRow2 + kText), "Audio stream 3" },
        Label("LABEL_AUDIO3", Edges(796, kRow2 + kText, 854, kRow2 + kText + 16), "Audio 3"),
    };
}

// The popup takes the size of its template, and its panel lies where the
// template's placeholder does, both converted as the popup converts them.
NotifierLayout Notifier()
{
    const QSize size = QtPixelGeometry::ToQRect(MapDialogRect(kNotifierTemplate, kNotifierBaseUnits)).size();
    return {
        .size = size,
        .radius = 14,
        .titleHeight = 30,
        .title = "skinview",
        .panel = QtPixelGeometry::ToQRect(MapDialogRect(kPanelPlaceholder, kNotifierBaseUnits)),
        .closeButton = Button("TASKBUTTON_EXIT", Square(size.width() - 30, 4, kTitleButton), Glyph::Close, "Close"),
    };
}

} // namespace

const SkinLayout& StandardLayout()
{
    static const SkinLayout layout {
        .window = QSize(980, 656),
        .radius = 22,
        .titleHeight = 44,
        .icon = QRect(14, 8, 28, 28),
        .viewer = Edges(20, 56, 660, 536),
        .panels = { Edges(672, 56, 960, 536), Edges(20, 546, 960, 640) },
        .dividers = { Edges(684, 114, 948, 115), Edges(684, 336, 948, 337), Edges(488, 556, 489, 628) },
        .controls = Controls(),
        .notifier = Notifier(),
    };
    return layout;
}

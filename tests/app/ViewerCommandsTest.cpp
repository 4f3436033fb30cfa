// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands on a skin of their own, with the real image
// viewer control, real image files and the user's answers scripted.

#include "base/QtFilePath.h"
#include "controls/Label.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinComboList.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"
#include "controls/SkinSlider.h"
#include "tests/app/OpenViewerDlg.h"
#include "tests/skin/ScrollBarSkin.h"
#include "tests/support/SkinFixture.h"
#include "tests/viewer/support/TestImages.h"
#include "viewer/ImageViewerControl.h"
#include "viewer/engines/ImageFormat.h"
#include "viewer/engines/PageSourceFactory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace {

using FileKind = CUserDialogs::FileDialog;
using Strings = std::vector<std::string>;
using namespace std::string_view_literals;

constexpr const char* kImageFilter
    = "All Files (*.*)|*.*|PDF (*.pdf)|*.pdf|PhotoShop (*.psd)|*.psd|JPEG 2000 (*.j2k)|*.j2k;*.j2c|"
      "JPEG (*.jpg)|*.jpg|PCX (*.pcx)|*.pcx|WMF (*.wmf)|*.wmf|Wireless Bitmap (*.wbmp)|*.wbmp|"
      "Bitmap (*.bmp)|*.bmp|TIF (*.tif)|*.tif|TGA (*.tga)|*.tga|Gif (*.gif)|*.gif |PGX (*.pgx)|*.pgx|"
      "RAS (*.ras)|*.ras|PNM (*.pnm)|*.pnm|PNG (*.png)|*.png|Icon (*.ico)|*.ico||";
constexpr const char* kSaveFilter
    = "All File(*.*)|*.*|PDF (*.pdf)|*.pdf|PhotoShop (*.psd)|*.psd|JPEG 2000 (*.j2k)|*.j2k;*.j2c|"
      "JPEG (*.jpg)|*.jpg|PCX (*.pcx)|*.pcx|WMF (*.wmf)|*.wmf|Wireless Bitmap (*.wbmp)|*.wbmp|"
      "Bitmap (*.bmp)|*.bmp|TIF (*.tif)|*.tif|TGA (*.tga)|*.tga|Gif (*.gif)|*.gif |PGX (*.pgx)|*.pgx|"
      "RAS (*.ras)|*.ras|PNM (*.pnm)|*.pnm|PNG (*.png)|*.png|Icon (*.ico)|*.ico||";
constexpr const char* kVideoFilter = "All Video Files(*.wmv, *mp4, *avi)|*.wmv;*.mp4;*.avi||";

// The images the commands open, written once for all tests.
class Images {
public:
    Images()
    {
        TestImages::WriteTiff(Path("five.tif"), TestImages::FivePages());
        TestImages::WritePdf(Path("three.pdf"), 3);
        TestImages::Quadrants(120, 80).save(Path("photo.jpg"), "JPEG");
        TestImages::WriteBytes(Path("broken.jpg"), "not a picture at all");
        TestImages::WriteBytes(Path("clip.avi"), "RIFF");
    }
    QString Path(const char* name) const { return m_dir.filePath(name); }
    std::string operator()(const char* name) const { return QFile::encodeName(Path(name)).toStdString(); }

private:
    QTemporaryDir m_dir;
};

const Images& TheImages()
{
    static const Images images;
    return images;
}

// Which of the commands' controls a skin makes.
enum class SkinControls {
    All, // six edit boxes, the format box and the file list
    Few, // two edit boxes, no format box, no list
};

// A package "Purple.skn" in `start` with the viewer's rectangle, the
// progress slider, the time label and the commands' `controls`.
void WriteCommandSkin(SkinFixture& start, SkinControls controls = SkinControls::All)
{
    start.WriteBitmap("Back.bmp", SolidImage(400, 300, Qt::darkCyan));
    start.WriteBitmap("Channel.bmp", SolidImage(200, 6, Qt::red));
    start.WriteBitmap("Thumb.bmp", SolidImage(10, 20, Qt::green));
    std::string ini = "[Screen]\nMain=Back.bmp\n[CONTROL]\nCONTROL=10,10,210,160\n";
    if (controls == SkinControls::All) {
        start.WriteBitmap("Drop.bmp", SolidImage(80, 20, Qt::yellow));
        ScrollBarSkin::Write(start);
        const std::string listColours = ",0xFAFAD2,0x000000,0xA000A0,0xFFFFFF,";
        ini += "[COMBOBOXINFO]\n1=COMBO_FORMAT,220,110,390,150,Drop.bmp,0xFFFFFF,0x000000,0x0000FF" + listColours
            + ScrollBarSkin::kFields + "\n[LISTBOXINFO]\n1=LIST_FILES,10,170,210,240" + listColours
            + ScrollBarSkin::kFields + "\n";
    }
    const int editBoxes = controls == SkinControls::All ? 6 : 2;
    ini += "[EDITBOXINFO]\n";
    for (int i = 0; i < editBoxes; ++i) {
        const int left = 220 + (i % 2) * 90;
        const int top = 10 + (i / 2) * 30;
        ini += std::to_string(i + 1) + "=EDIT_" + std::to_string(i) + "," + std::to_string(left) + ","
            + std::to_string(top) + "," + std::to_string(left + 80) + "," + std::to_string(top + 20)
            + ",0xFFFFFF,0x000000,0x808080,TRUE\n";
    }
    ini += "[SLIDERINFO]\n1=SLIDER_PROGRESS,Channel.bmp,Thumb.bmp,Thumb.bmp,10,250,0,0,H,0,\n"
           "[LABELINFO]\n1=LABEL_TIME,10,275,200,295,--:--,Arial,9,0xFFFF00\n";
    start.WriteIni(ini);
    start.WritePackage("Purple.skn");
}

// The main dialog, started on the command skin with the real viewer.
class Commands : public ::testing::Test {
protected:
    explicit Commands(SkinControls controls = SkinControls::All)
    {
        WriteCommandSkin(m_start, controls);
        StartFolder chosen(m_start.Folder());
        m_dialog.OnInitDialog();
    }

    CImageViewerControl& Viewer() { return m_dialog.ViewerAs<CImageViewerControl>(); }
    std::string Edit(int n) { return m_dialog.m_arrEditBoxes.GetAt(n)->text().toStdString(); }
    void Type(int n, const std::string& text)
    {
        m_dialog.m_arrEditBoxes.GetAt(n)->setText(QString::fromStdString(text));
    }
    void Press(const std::string& name) { m_dialog.OnSkinButton(name); }
    CSkinComboFrame& Formats() { return *m_dialog.m_arrComboBoxes.GetAt(0); }
    void ChooseFormat(const char* format) { Formats().Edit()->setText(format); }
    CSkinListBox& Files() { return *m_dialog.m_arrListBoxes.GetAt(0); }
    // The list's rows, each as its number and its text.
    std::vector<Strings> Rows()
    {
        std::vector<Strings> rows;
        for (int row = 0; row < Files().GetItemCount(); ++row)
            rows.push_back({ Files().GetItemText(row, 0).toStdString(), Files().GetItemText(row, 1).toStdString() });
        return rows;
    }
    void Open(const std::string& path, const char* button = "BUTTON_BROWSE1")
    {
        m_dialog.Script().Choose({ path });
        Press(button);
    }
    void GoTo(int page)
    {
        Type(5, std::to_string(page));
        Press("BUTTON_BROWSE2");
    }
    // The texts of the messages shown since the last call.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& shown : m_dialog.shown) {
            EXPECT_EQ(shown.icon, CUserDialogs::Icon::Warning) << shown.text;
            EXPECT_EQ(shown.buttons, CUserDialogs::Buttons::Ok) << shown.text;
            texts.push_back(shown.text);
        }
        m_dialog.shown.clear();
        return texts;
    }
    // Expects page `page` shown and named by the counter.
    void ExpectPage(int page, const std::string& what)
    {
        EXPECT_EQ(Viewer().CurrentPage(), page) << what;
        EXPECT_EQ(m_dialog.m_nCurrentPage, page) << what;
        EXPECT_EQ(Edit(3), std::to_string(page)) << what;
    }

    SkinFixture m_start;
    OpenViewerDlg m_dialog { CreateImageViewer };
};

TEST_F(Commands, StartWithTheSaveSizeAndTheFormats)
{
    EXPECT_EQ(Edit(1), "160");
    EXPECT_EQ(Edit(2), "120");
    EXPECT_EQ(Formats().Edit()->text(), "Bmp");
    Strings formats;
    for (int row = 0; row < Formats().List()->GetItemCount(); ++row)
        formats.push_back(Formats().List()->GetItemText(row, 0).toStdString());
    const Strings expected
        = { "Bmp", "JPG", "TIF", "PDF", "WBMP", "GIF", "PCX", "TGA", "ICO", "JP2", "JPC", "RAS", "PGX", "PNM", "PNG" };
    EXPECT_EQ(formats, expected);
    EXPECT_EQ(Files().GetItemCount(), 0);
    for (int n : { 0, 3, 4, 5 })
        EXPECT_EQ(Edit(n), "") << n;
    EXPECT_EQ(m_dialog.m_nCurrentPage, 1);
    EXPECT_TRUE(m_dialog.m_strImagePath.empty());
}

struct OpenCase {
    const char* what;
    const char* button;
    const char* file;
    const char* filter;
    int pages;
};

// Each open comes after page 4 of the five-page file was shown: the new
// file starts on its page 1 all the same, and the counter says so.
TEST_F(Commands, OpeningShowsPageOneWithTheCounterAndThePageCount)
{
    const OpenCase cases[] = {
        { "a TIFF", "BUTTON_BROWSE1", "five.tif", kImageFilter, 5 },
        { "a PDF", "BUTTON_BROWSE1", "three.pdf", kImageFilter, 3 },
        { "a JPEG", "BUTTON_BROWSE1", "photo.jpg", kImageFilter, 1 },
        { "a TIFF to play", "BUTTON_PLAY", "five.tif", "TIF Files (*.tif)|*.tif;*.tiff||", 5 },
        { "a PDF to play", "BUTTON_PLAY", "three.pdf", "TIF Files (*.tif)|*.tif;*.tiff||", 3 },
    };
    for (const OpenCase& c : cases) {
        Open(TheImages()("five.tif"));
        GoTo(4);
        ExpectPage(4, c.what);

        const std::string file = TheImages()(c.file);
        Open(file, c.button);
        ExpectPage(1, c.what);
        EXPECT_EQ(Edit(4), std::to_string(c.pages)) << c.what;
        EXPECT_EQ(m_dialog.m_strImagePath, file) << c.what;
        // Only the image button names the file in edit box 0.
        const bool browse = std::string(c.button) == "BUTTON_BROWSE1";
        EXPECT_EQ(Edit(0), browse ? file : TheImages()("five.tif")) << c.what;
        ASSERT_FALSE(m_dialog.Script().FilesAsked().empty());
        EXPECT_EQ(m_dialog.Script().FilesAsked().back().kind, FileKind::OpenOne) << c.what;
        EXPECT_EQ(m_dialog.Script().FilesAsked().back().request.filter, c.filter) << c.what;
        // The dialog started where the image shown before lies.
        EXPECT_EQ(m_dialog.Script().FilesAsked().back().request.folder,
            std::filesystem::path(TheImages()("five.tif")).parent_path().string())
            << c.what;
        EXPECT_EQ(Messages(), Strings {}) << c.what;
        // The title names the file shown, its page when it has several, and
        // the zoom.
        const std::string named = std::filesystem::path(file).filename().string()
            + (c.pages > 1 ? " (page 1 of " + std::to_string(c.pages) + ")" : std::string()) + " \xE2\x80\x94 "
            + std::to_string(Viewer().ZoomPercent()) + "% \xE2\x80\x94 ";
        EXPECT_EQ(m_dialog.windowTitle().toStdString().substr(0, named.size()), named) << c.what;

        Press("BUTTON_NEXT");
        ExpectPage(c.pages > 1 ? 2 : 1, c.what);
        Messages();
    }
}

// Return in the go-to box goes as the go-to button does; in the file box it
// opens the path typed there, a bare name from the shown image's folder,
// with the open command's message for a file that is not there.
TEST_F(Commands, ReturnInTheGoToAndFileBoxesGoesToThePageAndOpensTheFile)
{
    Open(TheImages()("five.tif"));
    Type(5, "3");
    QTest::keyClick(m_dialog.m_arrEditBoxes.GetAt(5), Qt::Key_Return);
    ExpectPage(3, "after Return in the go-to box");

    Type(0, "three.pdf");
    QTest::keyClick(m_dialog.m_arrEditBoxes.GetAt(0), Qt::Key_Return);
    ExpectPage(1, "after Return in the file box");
    EXPECT_EQ(m_dialog.m_strImagePath, TheImages()("three.pdf"));
    EXPECT_EQ(Edit(4), "3");

    Type(0, "missing.png");
    QTest::keyClick(m_dialog.m_arrEditBoxes.GetAt(0), Qt::Key_Return);
    EXPECT_EQ(Viewer().CurrentPage(), 0);
    EXPECT_NE(Viewer().Message().toStdString().find("missing.png"), std::string::npos);
    EXPECT_EQ(Edit(4), "0");
}

TEST_F(Commands, AFileThatCannotBeReadShowsNoPageAndCountsNone)
{
    Open(TheImages()("five.tif"));
    GoTo(3);
    Open(TheImages()("broken.jpg"));
    EXPECT_EQ(Viewer().CurrentPage(), 0);
    EXPECT_FALSE(Viewer().Message().isEmpty());
    EXPECT_EQ(Edit(3), "");
    EXPECT_EQ(Edit(4), "0");
    for (const char* button : { "BUTTON_NEXT", "BUTTON_PREVIOUS", "BUTTON_START", "BUTTON_END", "BUTTON_BROWSE2" }) {
        Type(5, "1");
        Press(button);
        EXPECT_EQ(Viewer().CurrentPage(), 0) << button;
        EXPECT_EQ(Edit(3), "") << button;
    }
    EXPECT_EQ(Messages(), Strings {});
}

TEST_F(Commands, ACanceledDialogChangesNothing)
{
    Open(TheImages()("five.tif"));
    GoTo(3);
    m_dialog.Script().Choose({ TheImages()("clip.avi") });
    Press("BUTTON_ADD");
    const std::vector<Strings> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    for (const char* button :
        { "BUTTON_BROWSE1", "BUTTON_PLAY", "BUTTON_BROWSE", "BUTTON_CONVERT", "BUTTON_SAVE", "BUTTON_ADD" }) {
        m_dialog.Script().Cancel();
        Press(button);
        ExpectPage(3, button);
        EXPECT_EQ(Edit(0), TheImages()("five.tif")) << button;
        EXPECT_EQ(Edit(1), "160") << button;
        EXPECT_EQ(Edit(4), "5") << button;
        EXPECT_EQ(m_dialog.m_strImagePath, TheImages()("five.tif")) << button;
        EXPECT_EQ(Rows(), rows) << button;
        EXPECT_EQ(Formats().Edit()->text(), "Bmp") << button;
    }
    EXPECT_EQ(Messages(), Strings {});
    EXPECT_EQ(m_dialog.Script().FilesAsked().size(), 8u);
}

struct PagingCase {
    const char* what;
    int from;
    const char* button;
    const char* typed; // in edit box 5, for "BUTTON_BROWSE2"
    int page;
    const char* message;
};

TEST_F(Commands, PagingKeepsTheCounterOnThePageShown)
{
    const std::string last = "The page is a last one!";
    const std::string first = "Already first page!";
    const PagingCase cases[] = {
        { "next", 1, "BUTTON_NEXT", "", 2, "" },
        { "next onto the last", 4, "BUTTON_NEXT", "", 5, "" },
        { "next on the last", 5, "BUTTON_NEXT", "", 5, "The page is a last one!" },
        { "previous", 3, "BUTTON_PREVIOUS", "", 2, "" },
        { "previous on the first", 1, "BUTTON_PREVIOUS", "", 1, "Already first page!" },
        { "first", 4, "BUTTON_START", "", 1, "" },
        { "last", 2, "BUTTON_END", "", 5, "" },
        { "go to", 1, "BUTTON_BROWSE2", "3", 3, "" },
        { "go to the last", 1, "BUTTON_BROWSE2", "5", 5, "" },
        { "go to, read by the atoi rule", 1, "BUTTON_BROWSE2", " 4th", 4, "" },
        { "go beyond the end", 2, "BUTTON_BROWSE2", "6", 2, "The page is a last one!" },
        { "go to page 0", 2, "BUTTON_BROWSE2", "0", 2, "Already first page!" },
        { "go before the start", 2, "BUTTON_BROWSE2", "-1", 2, "Already first page!" },
        { "go to no number", 2, "BUTTON_BROWSE2", "abc", 2, "Already first page!" },
        { "go to what wraps to 3 in 16 bits", 2, "BUTTON_BROWSE2", "65539", 2, "The page is a last one!" },
        { "go nowhere", 2, "BUTTON_BROWSE2", "", 2, "" },
    };
    Open(TheImages()("five.tif"));
    for (const PagingCase& c : cases) {
        GoTo(c.from);
        ExpectPage(c.from, c.what);
        Messages();
        Type(5, c.typed);
        Press(c.button);
        ExpectPage(c.page, c.what);
        EXPECT_EQ(Messages(), *c.message ? Strings { c.message } : Strings {}) << c.what;
    }
    // After a refused go-to the steps go on from the page shown.
    GoTo(2);
    Type(5, "65539");
    Press("BUTTON_BROWSE2");
    Press("BUTTON_NEXT");
    ExpectPage(3, "next after a refused go-to");
}

struct ZoomCase {
    const char* before;
    const char* button;
    double zoom;
};

TEST_F(Commands, EveryZoomButtonSetsItsZoom)
{
    const ZoomCase cases[] = { { "", "BUTTON_ZOOM25", 0.25 }, { "", "BUTTON_ZOOM33", 1.0 / 3.0 },
        { "", "BUTTON_ZOOM50", 0.5 }, { "", "BUTTON_ZOOM75", 0.75 }, { "", "BUTTON_ZOOM100", 1.0 },
        { "", "BUTTON_ZOOM150", 1.5 }, { "", "BUTTON_ZOOM200", 2.0 }, { "BUTTON_ZOOM100", "BUTTON_IN", 1.5 },
        { "BUTTON_ZOOM100", "BUTTON_OUT", 0.75 }, { "BUTTON_ZOOM25", "BUTTON_IN", 1.0 / 3.0 } };
    Open(TheImages()("photo.jpg"));
    for (const ZoomCase& c : cases) {
        Press("BUTTON_START"); // back to the fitted view
        if (*c.before)
            Press(c.before);
        Press(c.button);
        EXPECT_DOUBLE_EQ(Viewer().CurrentZoom(), c.zoom) << c.before << " " << c.button;
    }
    // A page step fits the page into the view again.
    Press("BUTTON_ZOOM200");
    Press("BUTTON_START");
    EXPECT_LT(Viewer().CurrentZoom(), 2.0);
}

// Pages in a TIFF file, or -1 when it cannot be opened.
int TiffPages(const std::string& path)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff)
        return -1;
    const int pages = TIFFNumberOfDirectories(tiff);
    TIFFClose(tiff);
    return pages;
}

struct SplitCase {
    const char* what;
    const char* source; // a file of TheImages, or "" for an empty edit box 0
    const char* page;
    bool chosen; // the user chooses where the parts go, or cancels
    const char* message;
    int firstPages; // pages of the first part; 0: no parts written
};

TEST_F(Commands, SplitWritesTheTwoPartsOfATiffFile)
{
    const SplitCase cases[] = {
        { "page 2", "five.tif", "2", true, "Split Completed!", 2 },
        { "page 4", "five.tif", " 4", true, "Split Completed!", 4 },
        { "no file", "", "2", true, "Please input TIF  file!", 0 },
        { "the last page", "five.tif", "5", true, "Split failed!", 0 },
        { "page 0", "five.tif", "0", true, "Split failed!", 0 },
        { "no number", "five.tif", "two", true, "Split failed!", 0 },
        { "a page that wraps to 2 in 16 bits", "five.tif", "65538", true, "Split failed!", 0 },
        { "not a TIFF", "photo.jpg", "1", true, "Split failed!", 0 },
        { "canceled", "five.tif", "2", false, "", 0 },
    };
    for (const SplitCase& c : cases) {
        QTemporaryDir out;
        const std::string base = QFile::encodeName(out.filePath("doc.tif")).toStdString();
        Type(0, *c.source ? TheImages()(c.source) : "");
        Type(1, c.page);
        const std::size_t asked = m_dialog.Script().FilesAsked().size();
        if (*c.source)
            c.chosen ? m_dialog.Script().Choose({ base }) : m_dialog.Script().Cancel();
        Press("BUTTON_CONVERT");

        EXPECT_EQ(Messages(), *c.message ? Strings { c.message } : Strings {}) << c.what;
        if (*c.source) {
            ASSERT_EQ(m_dialog.Script().FilesAsked().size(), asked + 1) << c.what;
            const auto& request = m_dialog.Script().FilesAsked().back();
            EXPECT_EQ(request.kind, FileKind::Save) << c.what;
            EXPECT_EQ(request.request.filter, "TIF Files(*.tif)|*.tif||") << c.what;
            EXPECT_EQ(request.request.defaultExtension, ".tif") << c.what;
        } else {
            EXPECT_EQ(m_dialog.Script().FilesAsked().size(), asked) << "no dialog without a file: " << c.what;
        }
        if (c.firstPages) {
            EXPECT_EQ(TiffPages(base + "Part1.tif"), c.firstPages) << c.what;
            EXPECT_EQ(TiffPages(base + "Part2.tif"), 5 - c.firstPages) << c.what;
        }
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), c.firstPages ? 2 : 0) << c.what;
    }
}

// The name chosen for a split is only where the parts' names start: the
// one question is about the parts that would be replaced, never about it.
TEST_F(Commands, SplitAsksOnceAboutThePartsItWouldReplace)
{
    struct Case {
        const char* what;
        std::vector<const char*> existing;
        std::optional<CUserDialogs::Answer> reply; // none: no question
        std::string question;
        bool written;
    };
    const Case cases[] = {
        { "nothing there", {}, {}, "", true },
        { "only the chosen name", { "doc.tif" }, {}, "", true },
        { "the first part, kept", { "doc.tifPart1.tif" }, CUserDialogs::Answer::No,
            "doc.tifPart1.tif already exists.\nDo you want to replace it?", false },
        { "both parts, replaced", { "doc.tifPart1.tif", "doc.tifPart2.tif" }, CUserDialogs::Answer::Yes,
            "doc.tifPart1.tif and doc.tifPart2.tif already exist.\nDo you want to replace them?", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir out;
        for (const char* name : c.existing) {
            QFile file(out.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("mine");
        }
        Type(0, TheImages()("five.tif"));
        Type(1, "2");
        m_dialog.Script().Choose({ QFile::encodeName(out.filePath("doc.tif")).toStdString() });
        if (c.reply)
            m_dialog.Script().Reply(*c.reply);
        Press("BUTTON_CONVERT");

        EXPECT_FALSE(m_dialog.Script().FilesAsked().back().request.askBeforeReplacing);
        const std::vector<ScriptedDialogs::Shown> shown = std::exchange(m_dialog.shown, {});
        ASSERT_EQ(shown.size(), c.question.empty() ? 1u : (c.written ? 2u : 1u));
        if (!c.question.empty()) {
            EXPECT_EQ(shown[0].text, c.question);
            EXPECT_EQ(shown[0].buttons, CUserDialogs::Buttons::YesNo);
        }
        EXPECT_EQ(TiffPages(QFile::encodeName(out.filePath("doc.tifPart1.tif")).toStdString()), c.written ? 2 : -1);
        if (c.written) {
            EXPECT_EQ(shown.back().text, "Split Completed!");
        }
        for (const char* name : c.existing) {
            QFile file(out.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll() == "mine", !c.written || std::string_view(name) == "doc.tif") << name;
        }
    }
}

struct BrowseCase {
    const char* button;
    int editBox;
    Strings messages;
};

TEST_F(Commands, BrowseNamesTheChosenFileInItsEditBox)
{
    const BrowseCase cases[] = {
        { "BUTTON_BROWSE", 0, {} },
        { "BUTTON_BROWSEVIDEO1", 1, { "browse" } },
    };
    for (const BrowseCase& c : cases) {
        m_dialog.m_arrEditBoxes.GetAt(c.editBox)->setEnabled(false);
        Open(TheImages()("clip.avi"), c.button);
        EXPECT_EQ(Edit(c.editBox), "clip.avi") << c.button;
        EXPECT_TRUE(m_dialog.m_arrEditBoxes.GetAt(c.editBox)->isEnabled()) << c.button;
        EXPECT_EQ(Messages(), c.messages) << c.button;
        EXPECT_EQ(m_dialog.Script().FilesAsked().back().request.filter, kVideoFilter) << c.button;
    }
}

// Edit box 0 names the file without its folder; choosing where the parts
// go, in another folder, does not lose it.
TEST_F(Commands, TheFileToSplitIsFoundInTheFolderItWasChosenIn)
{
    Open(TheImages()("five.tif"), "BUTTON_BROWSE");
    EXPECT_EQ(Edit(0), "five.tif");
    QTemporaryDir out;
    const std::string base = QFile::encodeName(out.filePath("part")).toStdString();
    Type(1, "1");
    m_dialog.Script().Choose({ base });
    Press("BUTTON_CONVERT");
    EXPECT_EQ(Messages(), Strings { "Split Completed!" });
    EXPECT_EQ(TiffPages(base + "Part1.tif"), 1);
    EXPECT_EQ(TiffPages(base + "Part2.tif"), 4);
}

TEST_F(Commands, DeleteAllEmptiesAndDisablesTheFileBoxAndKeepsTheList)
{
    Open(TheImages()("five.tif"));
    m_dialog.Script().Choose({ TheImages()("clip.avi"), TheImages()("five.tif") });
    Press("BUTTON_ADD");
    const std::vector<Strings> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    Press("BUTTON_DELALL");
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Edit(0), "");
    EXPECT_FALSE(m_dialog.m_arrEditBoxes.GetAt(0)->isEnabled());
    EXPECT_TRUE(m_dialog.m_arrEditBoxes.GetAt(1)->isEnabled());
    EXPECT_EQ(Edit(1), "160");
    ExpectPage(1, "the image stays");
    // The file box takes a file again once one is chosen for it.
    Open(TheImages()("five.tif"), "BUTTON_BROWSE");
    EXPECT_TRUE(m_dialog.m_arrEditBoxes.GetAt(0)->isEnabled());
    EXPECT_EQ(Edit(0), "five.tif");
    EXPECT_EQ(Messages(), Strings {});
}

// The list numbers its rows on from those it has: "%3s." of each row's
// place, beside the file's full path.
TEST_F(Commands, AddAppendsTheChosenFilesAsNumberedRows)
{
    const std::string clip = TheImages()("clip.avi");
    const std::string tiff = TheImages()("five.tif");
    const std::string pdf = TheImages()("three.pdf");
    m_dialog.Script().Choose({ clip, tiff, pdf });
    Press("BUTTON_ADD");
    EXPECT_EQ(Rows(), (std::vector<Strings> { { "  1.", clip }, { "  2.", tiff }, { "  3.", pdf } }));
    ASSERT_EQ(m_dialog.Script().FilesAsked().size(), 1u);
    const auto& asked = m_dialog.Script().FilesAsked().back();
    EXPECT_EQ(asked.kind, FileKind::OpenMany);
    EXPECT_EQ(asked.request.filter, kVideoFilter);
    EXPECT_EQ(asked.request.initialName, "");

    m_dialog.Script().Choose({ clip });
    Press("BUTTON_ADD");
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Rows().back(), (Strings { "  4.", clip }));
    EXPECT_EQ(Messages(), Strings {});
}

// A double-click on a row, or Return on the current one, opens an image
// as the open command does; a row that is no image changes nothing.
TEST_F(Commands, ARowOfTheListChosenOpensItsImage)
{
    m_dialog.Script().Choose({ TheImages()("clip.avi"), TheImages()("five.tif"), TheImages()("three.pdf") });
    Press("BUTTON_ADD");
    CSkinListBox& list = Files();
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    const auto doubleClick = [&list](int row) {
        // A double-click comes after the press and release of its first
        // click, as the window system sends it.
        const QPoint at = list.visualRect(list.model()->index(row, 1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    };

    doubleClick(1);
    ExpectPage(1, "the TIFF of row 2");
    EXPECT_EQ(m_dialog.m_strImagePath, TheImages()("five.tif"));
    EXPECT_EQ(Edit(4), "5");
    doubleClick(0);
    EXPECT_EQ(m_dialog.m_strImagePath, TheImages()("five.tif")) << "a video is no image";
    list.setCurrentIndex(list.model()->index(2, 1));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(m_dialog.m_strImagePath, TheImages()("three.pdf"));
    EXPECT_EQ(Edit(4), "3");
    EXPECT_EQ(Messages(), Strings {});
}

// The next-file and previous-file commands step through the images of the
// shown image's folder in natural order, passing over what is no image by
// content, wrapping at the ends; each file opens on its page 1 as the open
// command opens it. Files added and removed are seen.
TEST_F(Commands, TheFileCommandsStepThroughTheImagesOfTheFolder)
{
    QTemporaryDir folder;
    const auto write = [&folder](const char* name, QColor colour) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(folder.filePath(name), "PNG"));
        return QFile::encodeName(folder.filePath(name)).toStdString();
    };
    const std::string one = write("img1.png", Qt::red);
    const std::string two = write("img2.png", Qt::green);
    const std::string ten = write("img10.png", Qt::blue);
    QFile notes(folder.filePath("fake.png"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();
    QFile::copy(QString::fromStdString(TheImages()("five.tif")), folder.filePath("img3.tif"));
    const std::string three = QFile::encodeName(folder.filePath("img3.tif")).toStdString();

    Open(one);
    // The folder is read in the background: the first step waits for it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Press("BUTTON_NEXTFILE");
            return m_dialog.m_strImagePath != one;
        },
        5000));
    EXPECT_EQ(m_dialog.m_strImagePath, two);
    Press("BUTTON_NEXTFILE");
    EXPECT_EQ(m_dialog.m_strImagePath, three);
    ExpectPage(1, "a TIFF of five pages");
    EXPECT_EQ(Edit(4), "5");
    Press("BUTTON_NEXT");
    ExpectPage(2, "paging goes on inside the file");
    Press("BUTTON_NEXTFILE");
    EXPECT_EQ(m_dialog.m_strImagePath, ten);
    ExpectPage(1, "the next file on its page 1");
    EXPECT_EQ(Edit(4), "1");
    Press("BUTTON_NEXTFILE");
    EXPECT_EQ(m_dialog.m_strImagePath, one) << "wrapped past fake.png";
    Press("BUTTON_PREVFILE");
    EXPECT_EQ(m_dialog.m_strImagePath, ten);

    // A file added, and one removed, while the folder is shown.
    const std::string eleven = write("img11.png", Qt::yellow);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(one)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Press("BUTTON_NEXTFILE");
            if (m_dialog.m_strImagePath == eleven)
                return true;
            Press("BUTTON_PREVFILE");
            return false;
        },
        5000))
        << "img11.png never came";
    Press("BUTTON_NEXTFILE");
    EXPECT_EQ(m_dialog.m_strImagePath, two) << "img1.png is gone";
    EXPECT_EQ(Messages(), Strings {});
}

// Files named together are stepped through in their order, from wherever
// they lie; a file opened from elsewhere goes back to its folder.
TEST_F(Commands, FilesNamedTogetherAreSteppedThroughInTheirOrder)
{
    const std::vector<std::string> named
        = { TheImages()("three.pdf"), TheImages()("photo.jpg"), TheImages()("five.tif") };
    m_dialog.OpenNamedFiles(named);
    EXPECT_EQ(m_dialog.m_strImagePath, named[0]);
    Press("BUTTON_NEXTFILE");
    EXPECT_EQ(m_dialog.m_strImagePath, named[1]);
    Press("BUTTON_PREVFILE");
    Press("BUTTON_PREVFILE");
    EXPECT_EQ(m_dialog.m_strImagePath, named[2]);
    ExpectPage(1, "the last named file");
    EXPECT_EQ(Edit(4), "5");
}

// What reading a saved file back must find: the format its first bytes
// show, and for the formats without a signature, header bytes that only
// a 160 x 120 file of that format has.
struct SaveCase {
    const char* format;
    ImageFormat byContent;
    std::size_t headerOffset = 0;
    std::string_view header = {};
};

// Each format of the format box, chosen there, gives a file of that format
// that reads back at the size of edit boxes 1 and 2.
TEST_F(Commands, SaveWritesEachFormatOfTheFormatBoxAtTheTypedSize)
{
    const SaveCase cases[] = {
        { "Bmp", ImageFormat::Bmp },
        { "JPG", ImageFormat::Jpeg },
        { "TIF", ImageFormat::Tiff },
        { "PDF", ImageFormat::Pdf },
        // Type 0, no extension headers, then 160 and 120 as multi-byte integers.
        { "WBMP", ImageFormat::Unknown, 0, "\0\0\x81\x20\x78"sv },
        { "GIF", ImageFormat::Gif },
        { "PCX", ImageFormat::Pcx },
        // Width and height, little-endian, after the colour map's fields.
        { "TGA", ImageFormat::Unknown, 12, "\xA0\0\x78\0"sv },
        { "ICO", ImageFormat::Ico },
        { "JP2", ImageFormat::Jp2 },
        { "JPC", ImageFormat::J2k },
        { "RAS", ImageFormat::SunRaster },
        { "PGX", ImageFormat::Pgx },
        { "PNM", ImageFormat::Pnm },
        { "PNG", ImageFormat::Png },
    };
    Open(TheImages()("photo.jpg"));
    ASSERT_EQ(Viewer().CurrentPage(), 1);
    QTemporaryDir out;
    for (const SaveCase& c : cases) {
        ChooseFormat(c.format);
        // As the dialog gives it: the format appended to the initial name.
        const QString path = out.filePath(QString("New Name.") + c.format);
        m_dialog.Script().Choose({ QFile::encodeName(path).toStdString() });
        Press("BUTTON_SAVE");
        EXPECT_EQ(Messages(), Strings { "Save successful!" }) << c.format;

        const auto& asked = m_dialog.Script().FilesAsked().back();
        EXPECT_EQ(asked.kind, FileKind::Save) << c.format;
        EXPECT_EQ(asked.request.filter, kSaveFilter) << c.format;
        EXPECT_EQ(asked.request.defaultExtension, c.format) << c.format;
        EXPECT_EQ(asked.request.initialName, "New Name") << c.format;

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.format;
        const QByteArray head = file.read(64);
        const auto bytes
            = std::span(reinterpret_cast<const unsigned char*>(head.data()), static_cast<std::size_t>(head.size()));
        EXPECT_EQ(ImageFormats::DetectFormat(bytes.first(std::min<std::size_t>(bytes.size(), 16)), ""), c.byContent)
            << c.format;
        EXPECT_EQ(head.mid(static_cast<qsizetype>(c.headerOffset), static_cast<qsizetype>(c.header.size())),
            QByteArray(c.header.data(), static_cast<qsizetype>(c.header.size())))
            << c.format;
        QString error;
        const std::unique_ptr<CPageSource> saved = PageSourceFactory::Open(QtFilePath::FromQt(path), error);
        ASSERT_TRUE(saved) << c.format << ": " << error.toStdString();
        EXPECT_EQ(saved->PageSize(0), QSize(160, 120)) << c.format;
        EXPECT_FALSE(saved->Render(0, QSize(160, 120), QRect(0, 0, 160, 120), error).isNull()) << c.format;
    }
}

TEST_F(Commands, SaveReadsTheSizeByTheAtoiRule)
{
    Open(TheImages()("photo.jpg"));
    Type(1, " 80 wide");
    Type(2, "60px");
    ChooseFormat("PNG");
    QTemporaryDir out;
    const QString path = out.filePath("small.png");
    m_dialog.Script().Choose({ QFile::encodeName(path).toStdString() });
    Press("BUTTON_SAVE");
    EXPECT_EQ(Messages(), Strings { "Save successful!" });
    EXPECT_EQ(QImage(path).size(), QSize(80, 60));
}

struct FailedSaveCase {
    const char* what;
    const char* image; // opened before the save; "" for none
    const char* format;
    const char* folder; // under the output folder, "" for the folder itself
};

TEST_F(Commands, AFailedSaveSaysSoAndWritesNothing)
{
    const FailedSaveCase cases[] = {
        { "nothing open", "", "Bmp", "" },
        { "a format the viewer does not write", "photo.jpg", "XYZ", "" },
        { "no format", "photo.jpg", "", "" },
        { "a folder that does not exist", "photo.jpg", "PNG", "missing/" },
    };
    for (const FailedSaveCase& c : cases) {
        if (*c.image)
            Open(TheImages()(c.image));
        ChooseFormat(c.format);
        QTemporaryDir out;
        m_dialog.Script().Choose({ QFile::encodeName(out.filePath(QString(c.folder) + "out")).toStdString() });
        Press("BUTTON_SAVE");
        EXPECT_EQ(Messages(), Strings { "Save fail!" }) << c.what;
        EXPECT_TRUE(QDir(out.path()).isEmpty()) << c.what;
    }
}

TEST_F(Commands, MessageButtonsShowTheirText)
{
    const std::pair<const char*, const char*> cases[] = {
        { "BUTTON_UP", "Up Button Pressed" },
        { "BUTTON_DOWN", "Down Button Pressed" },
        { "BUTTON_EDIT", "Edit Button Pressed" },
    };
    for (const auto& [button, text] : cases) {
        Press(button);
        EXPECT_EQ(Messages(), Strings { text }) << button;
    }
}

TEST_F(Commands, NamesThatAreNoCommandDoNothing)
{
    Open(TheImages()("five.tif"));
    GoTo(2);
    Messages();
    const std::size_t asked = m_dialog.Script().FilesAsked().size();
    m_dialog.show();
    for (const char* name : { "button_exit", "BUTTON_EXIT ", "BUTTON_NEXT2", "", "BUTTON_DEL", "BUTTON_PAUSE",
             "BUTTON_STOP", "SLIDER_PROGRESS", "OPTION_AUDIOSTREAM1" }) {
        Press(name);
        m_dialog.OnSkinOption(name);
        EXPECT_TRUE(m_dialog.isVisible()) << name;
        EXPECT_FALSE(m_dialog.isMinimized()) << name;
        ExpectPage(2, name);
        EXPECT_EQ(Edit(1), "160") << name;
    }
    EXPECT_EQ(Messages(), Strings {});
    EXPECT_EQ(m_dialog.Script().FilesAsked().size(), asked);
}

TEST_F(Commands, ExitAndCloseEndTheDialogWithOk)
{
    for (const char* button : { "BUTTON_EXIT", "BUTTON_CLOSE" }) {
        m_dialog.setResult(QDialog::Rejected);
        QTimer::singleShot(0, &m_dialog, [this, button] { Press(button); });
        EXPECT_EQ(m_dialog.exec(), QDialog::Accepted) << button;
        EXPECT_FALSE(m_dialog.isVisible()) << button;
    }
}

TEST_F(Commands, MinimizeMinimisesTheWindowWithTheApplicationIcon)
{
    m_dialog.show();
    Press("BUTTON_MINIMIZE");
    EXPECT_TRUE(m_dialog.isMinimized());
    EXPECT_FALSE(m_dialog.windowIcon().isNull());
}

TEST_F(Commands, TheProgressSliderShowsItsTimesInTheTimeLabel)
{
    CSkinSlider* slider = m_dialog.FindSlider("SLIDER_PROGRESS");
    CLabel* label = m_dialog.FindLabel("LABEL_TIME");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(label, nullptr);
    slider->SetPos(3725);
    m_dialog.OnSkinSlider("SLIDER_VOLUME", 3725);
    EXPECT_EQ(label->CaptionText(), "00:00:00/02:00:00");
    // The position reported is not used: the slider is read.
    m_dialog.OnSkinSlider("SLIDER_PROGRESS", 5);
    EXPECT_EQ(label->CaptionText(), "01:02:05/02:00:00");
}

// A skin with fewer edit boxes than the commands use, and without the
// format box and the list.
class CommandsOnASmallSkin : public Commands {
protected:
    CommandsOnASmallSkin()
        : Commands(SkinControls::Few)
    {
    }
};

TEST_F(CommandsOnASmallSkin, CommandsWithoutTheirControlsDoNothing)
{
    EXPECT_EQ(Edit(1), "160");
    Open(TheImages()("five.tif"));
    EXPECT_EQ(Viewer().CurrentPage(), 1) << "the image opens; only the counter is missing";
    Press("BUTTON_NEXT");
    EXPECT_EQ(Viewer().CurrentPage(), 2);
    Press("BUTTON_BROWSE2");
    EXPECT_EQ(Viewer().CurrentPage(), 2);
    EXPECT_EQ(m_dialog.m_nCurrentPage, 2);
    // Nowhere to take a format or a size from, nowhere to list files: no
    // dialog asks for a file.
    Press("BUTTON_SAVE");
    Press("BUTTON_ADD");
    Press("BUTTON_DELALL");
    EXPECT_EQ(Messages(), Strings {});
    EXPECT_EQ(m_dialog.Script().FilesAsked().size(), 1u);
}

// The viewer, seen through a recording stand-in: the calls of an open, and
// no page ever asked for outside the page count.
TEST(CommandCalls, OpeningGivesTheViewerTheNameInTheFolderItWasChosenIn)
{
    SkinFixture start;
    WriteCommandSkin(start);
    StartFolder chosen(start.Folder());
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    dialog.Recorder().pageCount = 5;
    const QString file = TheImages().Path("five.tif");
    const QString folder = QFileInfo(file).absolutePath();
    dialog.Script().Choose({ TheImages()("five.tif") });
    dialog.OnSkinButton("BUTTON_BROWSE1");
    const Strings expected = { "BrowseFolder " + folder.toStdString(), "OpenOption 1", "FileName five.tif",
        "GetPageCount", "ViewMode 10", "ShowPage " + file.toStdString() + " 1" };
    EXPECT_EQ(dialog.Recorder().calls, expected);
}

TEST(CommandCalls, WithoutPagesNoPageIsAskedFor)
{
    SkinFixture start;
    WriteCommandSkin(start);
    StartFolder chosen(start.Folder());
    OpenViewerDlg dialog;
    dialog.OnInitDialog();
    dialog.Recorder().pageCount = 0;
    dialog.m_arrEditBoxes.GetAt(5)->setText("1");
    for (const char* button : { "BUTTON_NEXT", "BUTTON_PREVIOUS", "BUTTON_START", "BUTTON_END", "BUTTON_BROWSE2" })
        dialog.OnSkinButton(button);
    for (const std::string& call : dialog.Recorder().calls)
        EXPECT_EQ(call, "GetPageCount");
    EXPECT_TRUE(dialog.shown.empty());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BrowseList.h"
#include "app/FolderWatch.h"
#include "skin/SkinDialog.h"
#include "viewer/ImageViewer.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CSkinEdit;
struct PageStep;
enum class ViewerCommand;

// The main window: a skinned dialog around the image viewer control. The
// skin's buttons are its commands, by name; its edit boxes, by position,
// hold what the commands read and show: 0 the file to split, 1 the split
// page (or the first number of a save), 2 the second number of a save, 3
// the page shown, 4 the page count, 5 the page to go to. The first combo
// box holds the format a save writes; the first list box collects the
// files that "add" chooses.
class CViewerDlg : public CSkinDialog {
    Q_OBJECT
public:
    using ViewerFactory = std::function<std::unique_ptr<CImageViewer>(QWidget* parent)>;

    // `makeViewer` builds the viewer control; tests give a stand-in.
    explicit CViewerDlg(QWidget* parent = nullptr, ViewerFactory makeViewer = CreateImageViewer);

    // The package to start on instead of the default one found beside the
    // program; a path relative to the current folder.
    void SetStartPackage(std::string package) { m_strStartPackage = std::move(package); }

    // Loads the default skin, places the viewer control on it and gives the
    // edit boxes and the format box their first values. The Change Skin
    // packages are looked for where the default package was found, then in
    // the other folders of the start-up search; the menu also offers the
    // packages in the skin folders of the user and of the system.
    bool OnInitDialog() override;

    // Runs the command of the button named `name` (exact, case-sensitive);
    // a name that is no command does nothing.
    void OnSkinButton(std::string name) override;
    // Option buttons command nothing.
    void OnSkinOption(std::string name) override;
    // "SLIDER_PROGRESS" shows its position and end in "LABEL_TIME"; the
    // position is read from the slider itself.
    void OnSkinSlider(std::string name, int pos) override;
    // Return in the go-to box goes to the page typed; in the file box it
    // opens the file typed (a name without folder from the folder the file
    // dialogs start in), as the open command opens a file chosen.
    void OnEditReturn(int position) override;
    // A row of the file list chosen: the file opens when it is an image.
    void OnListRowChosen(int position, int row) override;

    // Opens the image at `path` (in the file system's encoding) as the
    // open command does with a file chosen in its dialog. The command line
    // and files dropped on the window open images this way.
    void OpenImageFile(const std::string& path);
    // Files named together (on the command line, or dropped together): the
    // next-file and previous-file commands step through them, in this
    // order, instead of the folder; the first image among them opens.
    void OpenNamedFiles(const std::vector<std::string>& paths);
    // The image to open at the end of the initialisation; empty: none.
    void SetStartImage(const std::string& path) { m_strStartImage = path; }
    // The files named on the command line, to step through from the start
    // image (see OpenNamedFiles).
    void SetStartFiles(std::vector<std::string> paths) { m_startFiles = std::move(paths); }
    // Calls `then` once the start image is on the screen (or failed), or
    // at the end of the initialisation when there is none.
    void WhenStarted(std::function<void()> then) { m_whenStarted = std::move(then); }
    void OnViewerRectKnown() override;
    // The new skin gets the viewer on its rectangle and the first values
    // of the commands' boxes, as at start-up.
    void OnSkinSwitched() override;
    // The viewer fills the full screen, on black, fitted; back in the
    // skinned window it takes the skin's view rectangle again.
    void OnFullScreenChanged() override;

protected:
    // Owned here alone, as the skin's controls are in their lists.
    COwnedControl<CImageViewer> m_viewer;
    // The file every page display shows, in the file system's encoding.
    std::string m_strImagePath;
    // The counter's text, as last written to edit box 3.
    std::string m_strPageText;
    int m_nCurrentPage = 1;
    // The page count of the file shown, as its opening counted it.
    int m_nShownPageCount = 0;
    std::string m_strLastChosenFolder;
    QIcon m_hIcon;
    std::string m_strStartPackage; // empty: the default package

    // The keys of image viewers (see ViewerInput.cpp): paging, zoom, fit.
    void keyPressEvent(QKeyEvent* event) override;
    // Image files dropped on the window are opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string m_strStartImage;
    std::vector<std::string> m_startFiles;
    // What the next-file and previous-file commands step through, and the
    // folder of the image shown, read as it changes.
    CBrowseList m_browse;
    CFolderWatch m_folderWatch;
    std::function<void()> m_whenStarted;

    // The commands (see ViewerCommands.cpp), which buttons and keys run.
    void Run(ViewerCommand command);
    void OnAdd();
    void OnBrowse(int editBox);
    void OnDeleteAll();
    void OnConvert();
    // Asks once before any of `files` that exist are replaced; true when
    // none exists or the user agrees.
    bool AllowReplacing(const QStringList& files);
    void OnBrowse1();
    void OnSave();
    void OnPlay();
    // Opens `path` in the viewer as `file` names it, then shows its first
    // page and its page count.
    // Points the viewer at the folder of `path` and gives the file name it
    // then opens by.
    QString PointViewerAt(const std::string& path);
    void OpenImage(const std::string& path, const QString& file);
    int PageCount() { return m_viewer->GetPageCount(); }
    // The title names the file shown, its page and the zoom.
    void UpdateTitle();
    // Opens the image `direction` (+1 or -1) steps away in the folder or
    // the files named together; nothing when there is no other image.
    void StepFile(int direction);
    // The image opened is stepped from in its folder, unless it is among
    // the files named together.
    void FollowFolderOf(const std::string& path);
    // The commands' file dialogs start in the folder of the image shown,
    // else in the folder where the last of them chose a file.
    std::string DialogFolder() const;
    std::optional<std::string> AskOpenFile(CUserDialogs::FileRequest request);
    std::vector<std::string> AskOpenFiles(CUserDialogs::FileRequest request);
    std::optional<std::string> AskSaveFile(CUserDialogs::FileRequest request);
    // Runs the file dialog `ask` from DialogFolder() and remembers the
    // folder of the first file chosen (see ViewerBrowsing.cpp).
    template<class Chosen>
    Chosen Ask(Chosen (CUserDialogs::*ask)(const CUserDialogs::FileRequest&), CUserDialogs::FileRequest request);
    void ApplyPageStep(const PageStep& step);
    void GoToTypedPage();

    // Puts the viewer control on the skin's viewer rectangle.
    void PlaceViewer();
    // Names the controls that the commands address by place, tells each
    // button its shortcut and chains the controls for Tab, the image view
    // among them (see ViewerAccess.cpp); after every load.
    void PrepareForKeyboardAndReaders();
    // The keys of kCommandShortcuts, once.
    void AddShortcuts();
    // The values that the commands read before the user types any.
    void WriteInitialValues();

    // Edit box `n` of the skin; null when the skin made none.
    CSkinEdit* EditBox(int n) const;
    // The edit part of the format box; null when the skin made none.
    CSkinEdit* FormatBox() const;
    // Writes edit box `n`; nothing when the skin made none.
    void SetEditText(int n, const QString& text);
    // A message with a warning icon and an OK button.
    void Tell(std::string_view text);
};

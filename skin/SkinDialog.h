// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "controls/OwnedControl.h"
#include "controls/SkinList.h"
#include "notifier/TaskNotifierDlg.h"
#include "skin/ChangeSkinMenu.h"
#include "skin/WindowDrag.h"
#include "skin/description/IniFile.h"
#include "skin/description/SkinPath.h"
#include "skin/description/UserDialogs.h"
#include "skin/description/WorkFolder.h"

#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CLabel;
class CSkinButton;
class CSkinCheckBox;
class CSkinComboFrame;
class CSkinEdit;
class CSkinListBox;
class CSkinOptionButton;
class CSkinSlider;
class CZipReader;
struct ButtonEntry;
struct ScrollBarFiles;
class QAction;

// The full path of the folder of the skin being loaded, ending in '/'.
extern std::string g_strSkinFolder;

// A window drawn entirely from a skin: the background bitmap, shaped by its
// transparent colour, the icon picture, and the skinned controls that the
// description lists. The controls report by their index; the dialog turns
// the index into the control's name and calls the name hooks, which a
// derived dialog overrides to act on the names. Enter and Escape never end
// the dialog: they are dropped before any widget of it sees them.
class CSkinDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSkinDialog(QWidget* parent = nullptr);
    ~CSkinDialog() override;

    // Initialises the dialog and runs it modally; the result of the run.
    int DoModal();
    // A skin that gives the window a frame or takes it away hides the
    // window for a moment, but never ends its modal run.
    void setVisible(bool visible) override;
    virtual bool OnInitDialog();

    void SetIniPath(const std::string& path) { m_strIniPath = path; }
    // The popup that every skin load slides in.
    CTaskNotifierDlg& Notifier() { return m_wndNotifier; }

    // Full screen: the window without its shape on the whole screen, the
    // notifier popup sent away, the Change Skin menu unavailable. Leaving
    // (also by Escape) brings back the skin's shape, size and place.
    void EnterFullScreen();
    void LeaveFullScreen();
    bool IsFullScreen() const { return m_bFullScreen; }
    // After the window entered or left full screen.
    virtual void OnFullScreenChanged();

    // Unpacks every entry of the skin package `archive` below `folder`,
    // asking to retry when an archive has no end record and reporting "Open
    // failed" or "Extract failed" otherwise, with what went wrong as the
    // detail; a file that is no ZIP archive at all is said to be none, once.
    // False when nothing could be unpacked: the archive did not open, or
    // there is no folder to unpack it into. The caller goes on with
    // whatever was unpacked otherwise.
    bool ExtractPackage(const std::string& archive, const std::string& folder);
    // Removes a work folder that NewWorkFolder made, with all it holds; any
    // other folder is left alone.
    void RemoveFolder(const std::string& folder);
    // Unpacks the skin package `package` into a new work folder, loads the
    // skin it holds and removes the folder again: once loaded, the skin
    // lives in memory. A package that cannot be shown (see UnpackSkin)
    // loads nothing, and false is returned.
    bool LoadPackage(const std::string& package);
    // Loads the skin that `description` describes, unpacked into
    // `workFolder`, and removes the folder.
    void LoadUnpacked(const std::string& description, const std::string& workFolder);
    // Gives the window the plain look of no skin at all: a frame, no
    // controls.
    void LoadNoSkin();
    // A new empty folder to unpack a package into; empty if none could be
    // made.
    std::string NewWorkFolder() { return m_workFolders.Create(); }

    // Where the dialog's questions and messages go; Qt's message boxes
    // unless a test answers instead.
    void SetUserDialogs(std::unique_ptr<CUserDialogs> dialogs) { m_pDialogs = std::move(dialogs); }
    CUserDialogs& UserDialogs() { return *m_pDialogs; }

    // The Change Skin command `nID` (ID_SKIN_ORANGE to ID_SKIN_DELUXE):
    // switches to the skin of the command's package (see SwitchSkin).
    void OnChangeSkin(int nID);
    // Switches to the skin of the package file `package`, which an item of
    // the Change Skin menu names or the user chose.
    void OnOpenSkinPackage(const std::string& package);
    // Asks the user for a package file and switches to it; a canceled
    // question changes nothing.
    void OnChooseSkinPackage();
    // Checks `item` of the Change Skin menu when it is the item of the skin
    // shown, unchecks it otherwise.
    void OnUpdateChangeSkin(QAction& item) const;
    // The Change Skin menu, its marks brought up to date each time it shows.
    QMenu& ChangeSkinMenu();
    // Opens the Change Skin menu at `globalPos`.
    void ShowChangeSkinMenu(QPoint globalPos);

    CSkinButton* FindButton(std::string_view name) const;
    CSkinSlider* FindSlider(std::string_view name) const;
    CLabel* FindLabel(std::string_view name) const;

    // Name hooks, called with the name of the control that reported.
    virtual void OnSkinButton(std::string name);
    virtual void OnSkinOption(std::string name);
    virtual void OnSkinSlider(std::string name, int pos);
    virtual void OnSkinMouseMove(std::string name, int x, int y);
    // Return (or Enter) pressed in the edit box at `position` of the list;
    // the key goes no further, so it never ends the dialog.
    virtual void OnEditReturn(int position);
    // A double-click on row `row` of the list box at `position`, or Return
    // while the row is the list's current one.
    virtual void OnListRowChosen(int position, int row);

    // Reports of the skinned controls, by index; the controls' signals
    // lead here (see ConnectReports).
    virtual void OnButtonClicked(int index);
    virtual void OnOptionClicked(int index);
    virtual void OnCheckClicked(int index);
    virtual void OnSliderMoved(int index, int pos);

    // Where the Change Skin menu finds its packages; it offers none until
    // it is told.
    void SetPackageFolders(SkinPackageFolders folders) { m_skinMenu.SetFolders(std::move(folders)); }
    // Runs after a skin switch has built the new controls and before what
    // the user put into the old ones is written into them.
    virtual void OnSkinSwitched();
    // Runs as a package is loaded, once its viewer rectangle is known and
    // before the rest of the skin is built: work that needs only the
    // viewer's size can start meanwhile.
    virtual void OnViewerRectKnown();

    virtual std::string GetPathFolder(const std::string& path);
    virtual void ReleaseSkin();
    virtual void LoadSkin();

    // The controls of the current skin, in creation order; each list is
    // the one owner of its controls.
    CSkinList<CSkinButton> m_arrButtons;
    CSkinList<CSkinSlider> m_arrSliders;
    CSkinList<CSkinEdit> m_arrEditBoxes;
    CSkinList<CSkinListBox> m_arrListBoxes;
    CSkinList<CLabel> m_arrLabels;
    CSkinList<CSkinOptionButton> m_arrOptionButtons;
    CSkinList<CSkinCheckBox> m_arrCheckBoxes;
    CSkinList<CSkinComboFrame> m_arrComboBoxes;

    // The background as the controls paint it under themselves, in the
    // dialog's client coordinates; made once per skin load, before the
    // controls are built.
    const QPixmap& BackgroundCopy() const { return m_bmpBackgroundCopy; }
    // The part of the background copy that a control at `rc` lies over,
    // which the section readers give the control as they build it. A
    // control not wholly over the background gets none: where it draws
    // nothing, the dialog's own painting shows.
    QPixmap BackgroundUnder(const QRect& rc) const
    {
        // Qt's copy would cut the rectangle down, or give the whole picture
        // for one that is empty or wholly outside.
        if (rc.isEmpty() || !m_bmpBackgroundCopy.rect().contains(rc))
            return QPixmap();
        return m_bmpBackgroundCopy.copy(rc);
    }

private:
    // Unpacks `package` into `workFolder` and judges the skin it holds
    // before anything of the skin shown is given up: the path of its
    // description when it can be shown; nothing, the user told why, when it
    // did not open, holds no description, or its background does not load.
    std::optional<std::string> UnpackSkin(const std::string& package, const std::string& workFolder);
    // The description in `workFolder` when the skin can be shown (see
    // UnpackSkin); otherwise the user reads why, naming `package`.
    std::optional<std::string> UsableDescription(const std::string& package, const std::string& workFolder);

    // Rebuilds the window in place from the skin of the package file
    // `package`, keeping what the user put into its controls and the
    // window's top-left corner. The package is unpacked and judged first:
    // one that cannot be shown leaves the window as it was, and false is
    // returned.
    bool SwitchSkin(const std::string& package);

    // Leads the Change Skin menu's choices to the commands above.
    void ConnectSkinMenu();

    // Return pressed in `watched`: reported when it is a skinned edit box or
    // list box.
    void ReportReturn(const QObject* watched);
    // An arrow key on an option button: the focus goes to the next (`step`
    // 1) or previous (-1) option button that can take it, which is chosen.
    void ChooseNeighbourOption(const CSkinOptionButton& from, int step);

    // Drops Enter and Escape for `object` and everything below it, children
    // added later included (see eventFilter).
    void FilterKeys(QObject* object);
    void ApplyWindowShape(const QImage& bmp, COLORREF key, const QRegion& rgn);

    // The background and colour of the window's shape on X11, where it is
    // given to every native window the dialog gets; null elsewhere.
    QImage m_bmpShape;
    COLORREF m_crShape = kNoColor;
    // The window is being given new flags (see setVisible).
    bool m_bChangingFlags = false;
    bool m_bFullScreen = false;
    // Where the shaped window stood before full screen.
    QPoint m_ptBeforeFullScreen;

    // The files of the skin being loaded; gone once it is loaded.
    std::optional<CSkinFolder> m_skinFiles;

protected:
    using SectionReader = void (CSkinDialog::*)(CIniFile);

    // The path of the file that a file field names in the skin being
    // loaded; "" for a field that leads outside the skin (see CSkinFolder).
    std::string SkinFile(const std::string& field);

    // Chains the controls that Tab reaches, the image view among them, in
    // the order a reader's eye meets them (ReadingOrder); runs after every
    // load, and again when a control moves.
    void OrderTabStops();

    // The readers of the sections that build no control.
    void LoadTransparentColor(CIniFile ini);
    void LoadFocusColor(CIniFile ini);
    void LoadControlRect(CIniFile ini);
    void LoadIconImage(CIniFile ini);

    // The notifier popup's part of every skin load, which runs first: the
    // popup is made the first time, takes this skin's picture and slides in.
    void LoadNotifier();

    // The readers of the button family's sections (see ButtonReaders.cpp),
    // and of the notifier popup's buttons.
    void LoadTaskbarButtons(CIniFile ini);
    void LoadButtons(CIniFile ini);
    void LoadOptionButtons(CIniFile ini);
    void LoadCheckBoxes(CIniFile ini);
    template<class Button>
    Button& BuildButton(CSkinList<Button>& list, const ButtonEntry& entry, int index);
    // Gives `button` what an entry says; only its part within `visible`
    // (its window's area) gets pictures.
    void ConfigureButton(CSkinButton& button, const ButtonEntry& entry, int index, const QRect& visible);
    template<class Toggle>
    void LoadToggles(const CIniFile& ini, std::string_view section, CSkinList<Toggle>& list);

    // The readers of the slider, text and edit box sections.
    void LoadSliders(CIniFile ini);
    void LoadCaption(CIniFile ini);
    void LoadLabels(CIniFile ini);
    void LoadEditBoxes(CIniFile ini);
    // The readers of the list box and combo box sections, and the paths of
    // a list's seven scroll-bar files.
    void LoadListBoxes(CIniFile ini);
    void LoadComboBoxes(CIniFile ini);
    ScrollBarFiles SkinFiles(const ScrollBarFiles& fields);
    // "LABEL_TIME" shows the position and the end of "SLIDER_PROGRESS";
    // false, and nothing changed, when the skin lacks either.
    bool UpdateTimeDisplay();
    // The load's time display step: the time is shown, then both are hidden.
    void SetUpTimeDisplay();
    // `background` with the border of every edit box kept out of the
    // transparent colour, so the window's shape holds the borders.
    QImage WithEditBoxFrames(const QImage& background) const;

    // The area of the window once the skin being loaded is applied, in its
    // own coordinates: the background's, or the plain window's without one.
    QRect SkinArea() const;

    // Builds the shape of `bmp` without its pixels of colour `key` into
    // `rgn` and gives it to the window; true when a pixel was cut out.
    bool BuildWindowRegion(QRegion& rgn, const QImage& bmp, COLORREF key);
    void BuildBackgroundCopy();

    // Marks the skin of the package file `package` as the one shown: the
    // item of the eight whose package it is, or else its own path, which
    // marks the extra item of that file if there is one.
    void MarkShownPackage(const std::string& package);

    // Leads a control's reports to the handlers above; the section readers
    // call it for every control they build.
    void ConnectReports(CSkinButton& button);
    void ConnectReports(CSkinCheckBox& checkBox);
    void ConnectReports(CSkinOptionButton& option);
    void ConnectReports(CSkinSlider& slider);

    void paintEvent(QPaintEvent* event) override;
    // A right click on the skin, or on a control that has no menu of its
    // own, opens the Change Skin menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    // Enter and Escape are dropped before any widget of the dialog sees
    // them, so neither ends the dialog, not even from an edit box.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QRect m_rcViewer;
    QImage m_bmpIcon;
    // The icon with the transparent colour cut out, as it is drawn.
    QPixmap m_pixIcon;
    QRect m_rcIcon;
    COwnedControl<CLabel> m_pCaption;
    // No skin has given a transparent colour yet: nothing is cut out.
    COLORREF m_crTransparent = kNoColor;
    QRegion m_rgnWindow;
    int m_nCurrentSkin = 0;
    QPixmap m_bmpBackgroundCopy;
    std::string m_strIniPath;
    QImage m_bmpBackground;
    CWindowDrag m_drag;
    std::unique_ptr<CUserDialogs> m_pDialogs;
    CWorkFolders m_workFolders;
    CChangeSkinMenu m_skinMenu { *this };
    std::unique_ptr<CZipReader> m_zip;
    // The popup that slides in at every skin load; its window is made by
    // the first.
    CTaskNotifierDlg m_wndNotifier;
};

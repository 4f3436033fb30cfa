// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/SkinPackager.h"

#include "res/AppIcon.h"
#include "skins/ArtFiles.h"
#include "skins/ButtonArt.h"
#include "skins/KeyedArt.h"
#include "skins/NotifierArt.h"
#include "skins/SkinDescription.h"
#include "skins/TrackArt.h"
#include "skins/WindowArt.h"
#include "zip/ZipWriter.h"

namespace {

using Files = std::vector<std::pair<QString, QByteArray>>;

// Builds the window picture in layers. Each later call paints over the earlier ones, so field
// frames drawn last lie on the panels and wells beneath them.
QImage Background(const SkinTheme& theme, const SkinLayout& layout)
{
    QImage background = DrawWindowBackground(theme, layout.window, layout.outline, layout.titleBottom);
    DrawWell(background, theme, layout.viewer);
    for (const QRect& panel : layout.panels)
        DrawPanel(background, theme, panel, 10);
    for (const QRect& divider : layout.dividers)
        DrawDivider(background, theme, divider);
    for (const SkinControl& control : layout.controls) {
        if (control.kind == ControlKind::EditBox || control.kind == ControlKind::ListBox)
            DrawFieldFrame(background, theme, control.rect);
        if (control.kind == ControlKind::ComboBox) {
            // The closed box: its edit part, as high as a frame of the
            // drop-down strip, and the button beside it.
            const QSize closed(control.rect.width(), art::kComboButton.height());
            DrawFieldFrame(background, theme, QRect(control.rect.topLeft(), closed));
        }
    }
    return background;
}

void AddControlArt(Files& files, const SkinTheme& theme, const SkinControl& control, const QImage& background)
{
    // Each control's art is drawn over the exact patch of background under it, so its soft edges
    // blend into the pixels it will stand on.
    const QImage under = background.copy(control.rect);
    switch (control.kind) {
    case ControlKind::Button:
        files.emplace_back(StripFile(control), Bitmap24(DrawButtonStrip(theme, control, under)));
        return;
    case ControlKind::ComboBox:
        // The drop-down strip depends only on the button size, not on where the box lies.
        files.emplace_back(StripFile(control), Bitmap24(DrawDropDownStrip(theme, art::kComboButton)));
        return;
    case ControlKind::Slider: {
        const SliderArt slider = DrawSlider(theme, under);
        const auto names = SliderFiles(control);
        files.emplace_back(names[0], Bitmap24(slider.channel));
        files.emplace_back(names[1], Bitmap24(slider.thumb));
        files.emplace_back(names[2], Bitmap24(slider.activeThumb));
        return;
    }
    // These get no bitmap of their own; the edit and list frames are already in the background.
    case ControlKind::Caption:
    case ControlKind::Label:
    case ControlKind::EditBox:
    case ControlKind::ListBox:
        return;
    }
}

} // namespace

Files SkinFiles(const SkinTheme& theme, const SkinLayout& layout)
{
    const QImage background = Background(theme, layout);
    // The icon is drawn at the icon rect's width and flattened onto its own patch of background,
    // with the theme's key for whatever the icon leaves empty.
    const QImage icon = Flatten(DrawAppIcon(layout.icon.width()), background.copy(layout.icon), theme.key);
    Files files {
        { "Skin.ini", SkinDescription(theme, layout).toUtf8() },
        { kBackgroundFile, Bitmap24(background) },
        { kIconFile, Bitmap24(icon) },
    };
    for (const SkinControl& control : layout.controls)
        AddControlArt(files, theme, control, background);

    const QImage notifier = DrawNotifierBackground(theme, layout.notifier);
    files.emplace_back(kNotifierFile, Bitmap24(notifier));
    // The notifier's close button is cut from the notifier picture, not from the window
    // background, since that is what it stands on.
    AddControlArt(files, theme, layout.notifier.closeButton, notifier);

    const ScrollBarArt bar = DrawScrollBar(theme);
    // The pictures are listed in the order ScrollBarFiles names them. The loop runs over the
    // names, so each name pairs with the picture at the same index.
    const QImage* pictures[]
        = { &bar.track, &bar.up, &bar.upPressed, &bar.down, &bar.downPressed, &bar.thumb, &bar.thumbPressed };
    const auto names = ScrollBarFiles();
    for (std::size_t i = 0; i < names.size(); ++i)
        files.emplace_back(names[i], Bitmap24(*pictures[i]));
    return files;
}

std::vector<std::uint8_t> SkinPackage(const SkinTheme& theme, const SkinLayout& layout)
{
    ZipWriter package;
    for (const auto& [name, bytes] : SkinFiles(theme, layout)) {
        auto entry = ZipWriter::Entry::File(name.toStdString(), bytes.toStdString());
        // A fixed time keeps the packages the same from build to build.
        entry.dosDate = ZipWriter::DosDate(2026, 1, 1);
        entry.dosTime = ZipWriter::DosTime(12, 0, 0);
        package.Add(std::move(entry));
    }
    // Every file goes into the archive in SkinFiles' order, Skin.ini first.
    return package.Finish();
}

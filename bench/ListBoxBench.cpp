// SPDX-License-Identifier: GPL-3.0-or-later
// How a skinned list box copes with many rows: appending 100,000 of them,
// and the repaint of the list and its scroll bar after the thumb is dragged
// or an arrow scrolls a line, on Qt's offscreen platform.
//
//   build/bin/list-box-bench [--benchmark_filter=...]

#include "controls/SkinListBox.h"
#include "controls/SkinScrollBar.h"
#include "skin/SkinDialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 100000;

QTemporaryDir* g_skin = nullptr;

// A skin with one list of the size the bundled skin gives its list, and
// plain scroll-bar pictures.
void WriteSkin(const QTemporaryDir& dir)
{
    QImage back(400, 300, QImage::Format_RGB32);
    back.fill(qRgb(60, 30, 120));
    back.save(dir.filePath("Back.bmp"), "BMP");
    const struct {
        const char* name;
        int height;
    } parts[] = { { "Track", 32 }, { "Up", 16 }, { "UpP", 16 }, { "Down", 16 }, { "DownP", 16 }, { "Thumb", 30 },
        { "ThumbP", 30 } };
    for (const auto& part : parts) {
        QImage picture(16, part.height, QImage::Format_RGB32);
        picture.fill(qRgb(120, 120, 120));
        picture.save(dir.filePath(QString(part.name) + ".bmp"), "BMP");
    }
    QFile ini(dir.filePath("Skin.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Screen]\nMain=Back.bmp\n[LISTBOXINFO]\n"
                  "1=LIST_FILES,20,20,282,146,0xFAFAD2,0x000000,0xA000A0,0xFFFFFF,"
                  "Track.bmp,Up.bmp,UpP.bmp,Down.bmp,DownP.bmp,Thumb.bmp,ThumbP.bmp\n");
}

std::unique_ptr<CSkinDialog> ShownDialog()
{
    auto dialog = std::make_unique<CSkinDialog>();
    dialog->SetIniPath(g_skin->filePath("Skin.ini").toStdString());
    dialog->LoadSkin();
    dialog->show();
    QApplication::processEvents();
    return dialog;
}

void AddRows(CSkinListBox& list)
{
    for (int i = 0; i < kRows; ++i)
        list.AddItem("/home/user/Videos/holiday/clip" + std::to_string(i) + ".avi");
}

void BM_AddRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = ShownDialog();
        CSkinListBox& list = *dialog->m_arrListBoxes.GetAt(0);
        state.ResumeTiming();
        AddRows(list);
        // The list lays its rows out before it shows them.
        QApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A shown list full of rows with its bar, and the pictures that a repaint
// draws them into.
struct FullList {
    FullList()
        : dialog(ShownDialog())
        , list(*dialog->m_arrListBoxes.GetAt(0))
    {
        AddRows(list);
        QApplication::processEvents();
    }

    // The list and its bar drawn as they stand, as the screen gets them.
    void Repaint()
    {
        list.render(&listPicture);
        bar.render(&barPicture);
    }

    std::unique_ptr<CSkinDialog> dialog;
    CSkinListBox& list;
    CSkinScrollBar& bar { *list.ScrollBar() };
    QPixmap listPicture { list.size() };
    QPixmap barPicture { bar.size() };
};

void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void BM_RepaintAfterThumbDrag(benchmark::State& state)
{
    FullList full;
    CSkinScrollBar& bar = full.bar;
    Send(bar, QEvent::MouseButtonPress, QPoint(8, bar.ThumbRect().y + 5), Qt::LeftButton);
    int y = 0;
    for (auto _ : state) {
        // Down and up the bar's whole length, a few pixels a move.
        y = (y + 7) % bar.height();
        Send(bar, QEvent::MouseMove, QPoint(8, y), Qt::LeftButton);
        full.Repaint();
    }
    Send(bar, QEvent::MouseButtonRelease, QPoint(8, y), Qt::NoButton);
}

void BM_RepaintAfterArrowLine(benchmark::State& state)
{
    FullList full;
    CSkinListBox& list = full.list;
    CSkinScrollBar& bar = full.bar;
    for (auto _ : state) {
        if (list.verticalScrollBar()->value() == list.verticalScrollBar()->maximum())
            list.verticalScrollBar()->setValue(0);
        bar.ScrollLineDown();
        full.Repaint();
    }
}

} // namespace

BENCHMARK(BM_AddRows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAfterThumbDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAfterArrowLine)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir skin;
    WriteSkin(skin);
    g_skin = &skin;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

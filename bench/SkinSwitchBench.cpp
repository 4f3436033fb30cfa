// SPDX-License-Identifier: GPL-3.0-or-later
// How long a Change Skin command takes for each bundled skin (unpacking,
// loading, cutting the shape, building the controls and painting the
// window), and whether memory grows over many switches.
//
//   build/bin/skin-switch-bench [rounds-per-skin] [soak-switches]
//
// Runs on the platform Qt picks (offscreen when there is no display:
// QT_QPA_PLATFORM=offscreen). The switches run on the real main window with
// the real viewer, an image open in it.

#include "app/ViewerDlg.h"
#include "bench/Percentile.h"
#include "res/Resource.h"
#include "skin/description/ChangeSkinCommands.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The resident memory of this process in kB, from /proc; 0 when unknown.
long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The main window with every question answered and every message counted,
// so that a failing switch shows in the figures instead of waiting.
class BenchDialog : public CViewerDlg {
public:
    class Answers final : public CUserDialogs {
    public:
        explicit Answers(int& messages)
            : m_messages(messages)
        {
        }
        Answer MessageBox(std::string_view, Buttons, Icon, std::string_view) override
        {
            ++m_messages;
            return Answer::No;
        }
        std::optional<std::string> OpenFile(const FileRequest&) override { return file; }
        std::vector<std::string> OpenFiles(const FileRequest&) override { return {}; }
        std::optional<std::string> SaveFile(const FileRequest&) override { return {}; }

        std::optional<std::string> file;

    private:
        int& m_messages;
    };

    BenchDialog()
    {
        auto answers = std::make_unique<Answers>(messages);
        m_answers = answers.get();
        SetUserDialogs(std::move(answers));
    }

    // Opens `file` in the viewer as the user would.
    void Open(const std::string& file)
    {
        m_answers->file = file;
        OnSkinButton("BUTTON_BROWSE1");
    }

    // One switch, painted: the milliseconds it took.
    double TimedSwitch(int id)
    {
        const Clock::time_point start = Clock::now();
        OnChangeSkin(id);
        repaint();
        QApplication::processEvents();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    int messages = 0;

private:
    Answers* m_answers;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int soak = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;

    QTemporaryDir images;
    const std::string image = images.filePath("photo.png").toStdString();
    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    photo.save(QString::fromStdString(image));

    BenchDialog dialog;
    dialog.OnInitDialog();
    dialog.show();
    dialog.Open(image);
    QApplication::processEvents();

    std::printf("one switch to each bundled skin, %d rounds (ms)\n", rounds);
    std::printf("%-10s %8s %8s %8s\n", "skin", "min", "median", "max");
    double worst = 0;
    for (const ChangeSkinCommand& command : kChangeSkinCommands) {
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i) {
            // From another skin each time, so that every switch changes the window.
            dialog.TimedSwitch(command.id == ID_SKIN_ORANGE ? ID_SKIN_BLACK : ID_SKIN_ORANGE);
            times.push_back(dialog.TimedSwitch(command.id));
        }
        const double most = *std::max_element(times.begin(), times.end());
        worst = std::max(worst, most);
        std::printf("%-10s %8.2f %8.2f %8.2f\n", std::string(command.package).c_str(),
            *std::min_element(times.begin(), times.end()), Median(times), most);
    }

    const long before = ResidentKb();
    double soakWorst = 0;
    for (int i = 0; i < soak; ++i) {
        const ChangeSkinCommand& command = kChangeSkinCommands[i % std::size(kChangeSkinCommands)];
        soakWorst = std::max(soakWorst, dialog.TimedSwitch(command.id));
    }
    const long after = ResidentKb();
    std::printf("soak: %d switches, slowest %.2f ms\n", soak, soakWorst);
    std::printf("resident memory before %ld kB, after %ld kB, growth %ld kB\n", before, after, after - before);
    std::printf("slowest single switch %.2f ms; messages shown %d\n", std::max(worst, soakWorst), dialog.messages);
    return dialog.messages == 0 ? 0 : 1;
}

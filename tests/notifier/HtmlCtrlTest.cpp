// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML panel in a real web engine on a real X server: what it reports
// of the pages it completes, the "app:" links it keeps to itself, the
// clicks it reports before the page sees them, and the popup's own page,
// which loads without any network.

#include "notifier/HtmlCtrl.h"
#include "notifier/NotifierPage.h"
#include "notifier/NotifierPageLifetime.h"
#include "notifier/NotifierPanel.h"
#include "notifier/PanelMessage.h"
#include "notifier/TaskNotifierDlg.h"
#include "notifier/WebEngineSetup.h"
#include "tests/notifier/LoopbackServer.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Before the application starts the engine: the schemes, no sandbox (CI
// runs as root), and the test's server as the proxy of every address off
// this machine, so that any such request shows in its log.
const bool kEngineReady = [] {
    PrepareWebEngine(SandboxUse::Off);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --proxy-server=http://127.0.0.1:" + QByteArray::number(LoopbackServer::ListeningPort());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    return true;
}();

// The panel's target: records the panel messages it gets and when.
class Target : public QWidget {
public:
    struct Message {
        int message;
        qint64 ms; // since Restart
    };

    void Restart() { m_clock.start(); }
    const std::vector<Message>& Messages() const { return m_messages; }
    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (const Message& m : m_messages)
            numbers.push_back(m.message);
        return numbers;
    }

    // What happened in order: the target's messages and the page's own
    // reports, interleaved.
    std::vector<std::string>* log = nullptr;

protected:
    bool event(QEvent* event) override
    {
        if (const int message = CPanelMessage::MessageOf(*event)) {
            m_messages.push_back({ message, m_clock.isValid() ? m_clock.elapsed() : 0 });
            if (log)
                log->push_back(std::to_string(message));
            return true;
        }
        return QWidget::event(event);
    }

private:
    QElapsedTimer m_clock;
    std::vector<Message> m_messages;
};

class RecordingPanel : public CHtmlCtrl {
public:
    using CHtmlCtrl::CHtmlCtrl;
    void OnAppCommand(const std::string& command) override { commands.push_back(command); }
    std::vector<std::string> commands;
};

QByteArray Page(const QByteArray& title, const QByteArray& body = "")
{
    return "<!DOCTYPE html><html><head><title>" + title
        + "</title></head>"
          "<body style='margin:0;height:100vh'>"
        + body + "</body></html>";
}

// Logs what comes first: a frame of the watched window or a panel put on
// the watched popup.
class HtmlPanel : public testing::Test {
protected:
    // Loads `address` into `panel` and waits until the page completed.
    static bool Load(CHtmlCtrl& panel, const QUrl& address)
    {
        bool done = false;
        const auto connection = QObject::connect(&panel, &QWebEngineView::loadFinished, [&] { done = true; });
        panel.Navigate(address);
        const bool loaded = QTest::qWaitFor([&] { return done; }, 20000);
        QObject::disconnect(connection);
        return loaded;
    }

    // A panel on a shown target, ready to be clicked: the engine has put
    // the page on the screen.
    void ShowPanel(CHtmlCtrl& panel, QWidget& target, const QUrl& address)
    {
        ASSERT_TRUE(panel.Create(QRect(20, 20, 160, 120), &target));
        ASSERT_TRUE(Load(panel, address));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
        QTest::qWait(500);
        SettleX11();
    }

    LoopbackServer m_server;
};

TEST_F(HtmlPanel, ReportsAForeignTitleAfterASecondAndEveryPageAfterItsTimeout)
{
    m_server.AddPage("/upper", Page("TARVEL"));
    m_server.AddPage("/mixed", Page("Tarvel"));
    struct Row {
        const char* name;
        QUrl address;
        bool foreignTitle;
    };
    const Row rows[] = {
        { "the expected title", m_server.Address("/upper"), false },
        { "the title in other capitals", m_server.Address("/mixed"), true },
        { "a page the server does not have", m_server.Address("/missing"), true },
        { "an address of the own scheme without a page", QUrl("skinview://notifier/other.php"), true },
    };
    // The timeout shortened so that a row takes two seconds; all rows load
    // side by side.
    constexpr PanelTimes kTimes { 1000ms, 1500ms };
    std::vector<std::unique_ptr<Target>> targets;
    std::vector<RecordingPanel*> panels;
    for (const Row& row : rows) {
        targets.push_back(std::make_unique<Target>());
        auto* panel = new RecordingPanel(kTimes);
        InstallNotifierPageScheme(*panel->page()->profile());
        ASSERT_TRUE(panel->Create(QRect(0, 0, 80, 60), targets.back().get()));
        QObject::connect(panel, &QWebEngineView::loadFinished, targets.back().get(), &Target::Restart);
        panels.push_back(panel);
        panel->Navigate(row.address);
    }
    const auto allTimedOut = [&] {
        for (const auto& target : targets) {
            if (target->Messages().empty() || target->Messages().back().message != WM_PANEL_TIMEOUT)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(allTimedOut, 30000));
    QTest::qWait(200); // nothing comes after the timeout

    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const std::vector<Target::Message>& got = targets[i]->Messages();
        if (rows[i].foreignTitle) {
            ASSERT_EQ(targets[i]->Numbers(), (std::vector { WM_PANEL_TITLE_MISMATCH, WM_PANEL_TIMEOUT }));
            EXPECT_GE(got[0].ms, 950);
        } else {
            ASSERT_EQ(targets[i]->Numbers(), std::vector { WM_PANEL_TIMEOUT });
        }
        EXPECT_GE(got.back().ms, 1450);
    }
}

TEST_F(HtmlPanel, KeepsAppLinksToItselfAndStaysOnItsPage)
{
    m_server.AddPage("/links", Page("TARVEL", "<a id='close' href='app:close'>Close</a> <a id='x' href='APP:x'>X</a>"));
    Target target;
    auto* panel = new RecordingPanel(PanelTimes { 1000ms, 2000ms });
    QObject::connect(panel, &QWebEngineView::loadFinished, &target, &Target::Restart);
    ASSERT_TRUE(panel->Create(QRect(0, 0, 160, 120), &target));
    ASSERT_TRUE(Load(*panel, m_server.Address("/links")));

    // Late enough that a link taken for a completed page would restart
    // the timeout visibly: its report would come after 3 s, not 2.
    QTest::qWait(1000);
    panel->page()->runJavaScript("document.getElementById('close').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->commands.size() == 1; }, 10000));
    panel->page()->runJavaScript("document.getElementById('x').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->commands.size() == 2; }, 10000));
    EXPECT_EQ(panel->commands, (std::vector<std::string> { "close", "x" }));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !target.Messages().empty(); }, 5000));
    EXPECT_EQ(target.Numbers(), std::vector { WM_PANEL_TIMEOUT });
    EXPECT_LT(target.Messages().front().ms, 2700);
    EXPECT_EQ(panel->url(), m_server.Address("/links"));
    EXPECT_EQ(panel->title(), "TARVEL");
}

TEST_F(HtmlPanel, AClickIsReportedBeforeThePageSeesIt)
{
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    m_server.AddPage("/click", Page("TARVEL", "<script>onmousedown = () => document.title = 'pressed'</script>"));
    std::vector<std::string> log;
    Target target;
    target.log = &log;
    target.setGeometry(100, 100, 200, 160);
    target.show();
    auto* panel = new CHtmlCtrl();
    QObject::connect(panel, &QWebEngineView::titleChanged, [&](const QString& title) {
        if (title == "pressed")
            log.push_back("page");
    });
    ShowPanel(*panel, target, m_server.Address("/click"));
    ASSERT_TRUE(log.empty());

    input.MoveTo(panel->mapToGlobal(QPoint(80, 60)));
    input.Press();
    input.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }, 10000));
    EXPECT_EQ(log, (std::vector<std::string> { "1131", "page" }));
}

TEST_F(HtmlPanel, AClickIntoThePanelSlidesThePopupOut)
{
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    QTemporaryDir folder;
    QImage picture(200, 165, QImage::Format_RGB32);
    picture.fill(QColor(80, 40, 120));
    ASSERT_TRUE(picture.save(folder.filePath("popup.bmp"), "BMP"));
    m_server.AddPage("/page", Page("TARVEL"));

    CTaskNotifierDlg popup;
    ASSERT_TRUE(popup.Create(nullptr));
    ASSERT_TRUE(popup.LoadSkinBitmap(folder.filePath("popup.bmp").toStdString(), 255, 0, 255));
    popup.SlideIn(60, 600000, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.Slide().m_nState == kShown; }, 10000));
    CHtmlCtrl& panel = AddNotifierPanel(popup, popup.PanelPlace().geometry(), m_server.Address("/page"));
    EXPECT_EQ(panel.parentWidget(), &popup);
    EXPECT_EQ(panel.geometry(), popup.PanelPlace().geometry());
    bool loaded = false;
    QObject::connect(&panel, &QWebEngineView::loadFinished, [&] { loaded = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 20000));
    QTest::qWait(500);
    SettleX11();

    // The stay has long to run: only the click sends the popup out.
    input.MoveTo(panel.mapToGlobal(panel.rect().center()));
    input.Press();
    input.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.Slide().m_nState == kHidden; }, 10000));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.Slide().m_ptCurrent, popup.Slide().m_ptStart);
}

TEST_F(HtmlPanel, ThePopupsOwnPageLoadsWithoutTheNetwork)
{
    Target target;
    auto* panel = new CHtmlCtrl(PanelTimes { 1000ms, 1000ms });
    InstallNotifierPageScheme(*panel->page()->profile());
    ASSERT_TRUE(panel->Create(QRect(0, 0, 87, 62), &target));
    ASSERT_TRUE(Load(*panel, NotifierPageAddress()));
    EXPECT_EQ(panel->title(), "TARVEL");
    QString text;
    panel->page()->runJavaScript("document.body.innerText", [&](const QVariant& value) { text = value.toString(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 10000));
    EXPECT_TRUE(text.contains("Right-click the skin")) << text.toStdString();
    // Its title is the expected one: only the timeout comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !target.Messages().empty(); }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(target.Numbers(), std::vector { WM_PANEL_TIMEOUT });
    // Every request for an address off this machine would have come to the
    // server.
    EXPECT_TRUE(m_server.Requests().isEmpty()) << m_server.Requests().join(' ').toStdString();
}

// The popup's page comes from a helper process, embedded in the popup,
// only while the popup shows, never before the main window's first frame
// or while something holds it back; hidden (or sent away by a click into
// the page), the popup ends the helper, and shown again it starts a new one.
TEST_F(HtmlPanel, ThePopupShowsItsPageFromAHelperOnlyWhileItShows)
{
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    QTemporaryDir folder;
    const QColor skin(80, 40, 120);
    QImage picture(200, 165, QImage::Format_RGB32);
    picture.fill(skin);
    ASSERT_TRUE(picture.save(folder.filePath("popup.bmp"), "BMP"));
    QWidget window;
    window.setGeometry(100, 100, 200, 150);
    CTaskNotifierDlg popup;
    ASSERT_TRUE(popup.Create(&window));
    ASSERT_TRUE(popup.LoadSkinBitmap(folder.filePath("popup.bmp").toStdString(), -1, -1, -1));
    CNotifierPageLifetime lifetime(window, popup, QStringLiteral(SKINVIEW_NOTIFIER_PAGE));
    lifetime.Defer();
    popup.SlideIn(10, 600000, 10);
    QTest::qWait(300);
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(lifetime.Helper(), nullptr) << "a page before the main window was drawn";
    window.show();
    QTest::qWait(300);
    EXPECT_EQ(lifetime.Helper(), nullptr) << "a page while held back";
    lifetime.Allow();

    const auto pageShows = [&] {
        const QPoint centre = popup.mapToGlobal(popup.PanelPlace().geometry().center());
        const QColor shown
            = QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage().pixelColor(0, 0);
        return shown != skin;
    };
    for (const bool byClick : { false, true }) {
        SCOPED_TRACE(byClick ? "sent away by a click" : "hidden");
        ASSERT_TRUE(QTest::qWaitFor([&] { return lifetime.Helper() != nullptr; }, 10000));
        const QPointer<const QProcess> helper = lifetime.Helper();
        EXPECT_TRUE(QTest::qWaitFor(pageShows, 30000)) << "the page never showed in the popup";
        if (byClick) {
            // As a user's click would, a while after the page appeared.
            QTest::qWait(1000);
            SettleX11();
            input.MoveTo(popup.mapToGlobal(popup.PanelPlace().geometry().center()));
            input.Press();
            input.Release();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !popup.isVisible(); }, 10000))
                << "the click did not reach the popup";
        } else {
            popup.HideNow();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return helper.isNull(); }, 10000)) << "the helper outlived the popup";
        EXPECT_EQ(lifetime.Helper(), nullptr);
        popup.SlideIn(10, 600000, 10);
    }
}

} // namespace

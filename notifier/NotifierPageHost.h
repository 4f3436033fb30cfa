// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class CHtmlCtrl;
class QUrl;

// The window of the notifier page's helper process: the HTML panel alone,
// the size of its place on the popup, which skinview embeds there. The
// panel's messages to its target, this window, go to `report` as lines for
// skinview (see PageHelperLine).
class CNotifierPageHost : public QWidget {
public:
    CNotifierPageHost(QSize size, const QUrl& address, std::function<void(const std::string&)> report);

    CHtmlCtrl& Panel() { return *m_panel; }

protected:
    bool event(QEvent* event) override;

private:
    std::function<void(const std::string&)> m_report;
    CHtmlCtrl* m_panel = nullptr;
};

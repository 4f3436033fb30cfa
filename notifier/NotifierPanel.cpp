// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/NotifierPanel.h"

#include "notifier/HtmlCtrl.h"
#include "notifier/NotifierPage.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

CHtmlCtrl& AddNotifierPanel(QWidget& host, const QRect& place, const QUrl& address)
{
    // Owned by the host through its children from Create on.
    auto* panel = new CHtmlCtrl();
    InstallNotifierPageScheme(*panel->page()->profile());
    panel->Create(place, &host);
    panel->Navigate(address);
    return *panel;
}

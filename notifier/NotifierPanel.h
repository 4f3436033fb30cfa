// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CHtmlCtrl;
class QRect;
class QUrl;
class QWidget;

// Puts the HTML panel on `host` at `place`, with the host as its target,
// and loads `address` into it. The host owns the panel.
CHtmlCtrl& AddNotifierPanel(QWidget& host, const QRect& place, const QUrl& address);

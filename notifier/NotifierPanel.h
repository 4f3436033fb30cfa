#pragma once

class CHtmlCtrl;
class CTaskNotifierDlg;
class QUrl;

// Puts the HTML panel on `popup`, over the place held for it, with the
// popup as its target, and loads `address` into it. The popup owns the
// panel.
CHtmlCtrl& AddNotifierPanel(CTaskNotifierDlg& popup, const QUrl& address);

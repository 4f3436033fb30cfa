// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

class QWebEngineProfile;

// The notifier popup's page. It keeps the address form of a web page,
// "myindex3.php" with the product's code as "pcode", but the application
// serves it itself, under a URL scheme of its own, from a copy built into
// it: showing the popup makes no network connection.

// The scheme of the application's own pages.
inline constexpr char kPageScheme[] = "skinview";
QUrl NotifierPageAddress();

// Makes the scheme known to the web engine; before the QApplication is
// made, once.
void RegisterNotifierPageScheme();

// Lets `profile` load the application's own pages; once a profile.
void InstallNotifierPageScheme(QWebEngineProfile& profile);

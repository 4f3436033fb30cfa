#pragma once

#include <QUrl>

class QWebEngineProfile;

// The notifier popup's page. It keeps the address form of a web page,
// "myindex3.php" with the product's code as "pcode", but the application
// serves it itself, under a URL scheme of its own, from a copy built into
// it: showing the popup makes no network connection.

// The scheme of the application's own pages.
inline constexpr char kPageScheme[] = "skinview";
// The scheme of the links by which a page asks the application for
// something; never loaded.
inline constexpr char kAppScheme[] = "app";

QUrl NotifierPageAddress();

// Makes both schemes known to the web engine; before the QApplication is
// made, once.
void RegisterPanelSchemes();

// Lets `profile` load the application's own pages; once a profile.
void InstallNotifierPageScheme(QWebEngineProfile& profile);

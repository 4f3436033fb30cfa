// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application: runs the main window modally and ends with it.
class CViewerApp : public QApplication {
    Q_OBJECT
public:
    CViewerApp(int& argc, char** argv);

    // Runs the main dialog on the image that the command line names, if
    // any; false, since there is nothing to do after it.
    bool InitInstance();
};

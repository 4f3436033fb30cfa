// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/WebEngineSetup.h"

#include "notifier/HtmlCtrl.h"
#include "notifier/NotifierPage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <unistd.h>

void PrepareWebEngine(SandboxUse sandbox)
{
    CHtmlCtrl::RegisterAppScheme();
    RegisterNotifierPageScheme();
    // The web view draws through OpenGL contexts shared with the widgets'.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine's account of its graphics set-up, at every start, is for
    // those who ask for it (QT_LOGGING_RULES still can).
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    if (sandbox == SandboxUse::Off || geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

#include "notifier/WebEngineSetup.h"

#include "notifier/HtmlCtrl.h"
#include "notifier/NotifierPage.h"

#include <QCoreApplication>
#include <unistd.h>

void PrepareWebEngine(SandboxUse sandbox)
{
    CHtmlCtrl::RegisterAppScheme();
    RegisterNotifierPageScheme();
    // The web view draws through OpenGL contexts shared with the widgets'.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (sandbox == SandboxUse::Off || geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

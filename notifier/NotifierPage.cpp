// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/NotifierPage.h"

#include <QBuffer>
#include <QFile>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

constexpr char kHost[] = "notifier";
constexpr char kPagePath[] = "/myindex3.php";
constexpr int kProductCode = 1;
// The bundled page (see notifier/page).
constexpr char kPageResource[] = ":/notifier/page/myindex3.html";

class CNotifierPageScheme : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl();
        // Every product gets the same page, whatever code it gives.
        if (url.host() != kHost || url.path() != kPagePath) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QFile page(kPageResource);
        if (!page.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The job owns the buffer and keeps it while the engine reads.
        auto* body = new QBuffer(job);
        body->setData(page.readAll());
        job->reply("text/html", body);
    }
};

} // namespace

QUrl NotifierPageAddress()
{
    QUrl address;
    address.setScheme(kPageScheme);
    address.setHost(kHost);
    address.setPath(kPagePath);
    QUrlQuery query;
    query.addQueryItem("pcode", QString::number(kProductCode));
    address.setQuery(query);
    return address;
}

void RegisterNotifierPageScheme()
{
    QWebEngineUrlScheme page(kPageScheme);
    page.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Local and secure: the engine treats it as it treats files, and its
    // pages may not be reached from pages on the web.
    page.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(page);
}

void InstallNotifierPageScheme(QWebEngineProfile& profile)
{
    if (!profile.urlSchemeHandler(kPageScheme))
        profile.installUrlSchemeHandler(kPageScheme, new CNotifierPageScheme(&profile));
}

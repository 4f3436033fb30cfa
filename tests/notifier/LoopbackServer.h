// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on the loopback interface that serves fixed pages by
// path and records every request it gets. Its listening socket is made
// before any Qt application exists, so that the web engine can be told at
// its start to send all its traffic to the server (ListeningPort()).
class LoopbackServer : public QObject {
public:
    LoopbackServer();

    // The port of the one listening socket of the test program, made on
    // first use.
    static quint16 ListeningPort();

    void AddPage(const QString& path, const QByteArray& html);
    QUrl Address(const QString& path) const;
    // The target of each request so far, as its request line gives it.
    const QStringList& Requests() const { return m_requests; }

private:
    void Answer(QTcpSocket& socket);

    QTcpServer m_server;
    QMap<QString, QByteArray> m_pages;
    QStringList m_requests;
};

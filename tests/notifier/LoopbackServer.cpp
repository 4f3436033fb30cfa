// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/notifier/LoopbackServer.h"

#include <QTcpSocket>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket listening on 127.0.0.1 at a port that the system picks.
int ListeningSocket()
{
    static const int fd = [] {
        const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s, 16) != 0)
            throw std::runtime_error("no listening socket on the loopback interface");
        return s;
    }();
    return fd;
}

} // namespace

quint16 LoopbackServer::ListeningPort()
{
    sockaddr_in address {};
    socklen_t length = sizeof address;
    getsockname(ListeningSocket(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

LoopbackServer::LoopbackServer()
{
    // The server takes a copy of the socket and closes only that.
    m_server.setSocketDescriptor(dup(ListeningSocket()));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(*socket); });
        }
    });
}

void LoopbackServer::AddPage(const QString& path, const QByteArray& html)
{
    m_pages.insert(path, html);
}

QUrl LoopbackServer::Address(const QString& path) const
{
    return QUrl(QString("http://127.0.0.1:%1%2").arg(ListeningPort()).arg(path));
}

void LoopbackServer::Answer(QTcpSocket& socket)
{
    // A request is answered once its head is in; no request has a body.
    const QByteArray head = socket.property("head").toByteArray() + socket.readAll();
    socket.setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    const QString target = QString::fromLatin1(head.left(head.indexOf("\r\n")).split(' ').value(1));
    m_requests.append(target);
    // A request to the server as a proxy names the whole address.
    const auto page = m_pages.constFind(QUrl(target).path());
    const bool found = page != m_pages.constEnd();
    const QByteArray body = found ? *page : QByteArray("<html><body>Not here</body></html>");
    socket.write("HTTP/1.1 " + QByteArray(found ? "200 OK" : "404 Not Found")
        + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body);
    socket.disconnectFromHost();
}

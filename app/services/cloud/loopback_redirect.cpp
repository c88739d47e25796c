/*
 * Listens on the local machine for a single HTTP request and holds its connection open until the
 * caller has an answer for it. Several connections may be pending, since a browser can open some
 * it does not use; the first to deliver complete headers is chosen, the others are dropped and
 * listening stops. The order of calls is listen, redirectUri, firstRequest, then respond; close or
 * the destructor drops whatever is still unanswered.
 */
#include "loopback_redirect.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

LoopbackRedirect::LoopbackRedirect(QObject *parent) : QObject(parent), _server(new QTcpServer(this))
{
    connect(_server, &QTcpServer::newConnection, this, &LoopbackRedirect::accept);
}

LoopbackRedirect::~LoopbackRedirect() { close(); }

// Port 0 lets the system pick a free port, so port and redirectUri mean something only after this
// succeeds.
bool LoopbackRedirect::listen() { return _server->listen(QHostAddress::LocalHost, 0); }

quint16 LoopbackRedirect::port() const { return _server->serverPort(); }

QString LoopbackRedirect::redirectUri() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void LoopbackRedirect::accept()
{
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        if (_request) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        _pending.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket != _chosen)
                drop(socket);
        });
        // Bytes that came before the connection to readyRead would raise no further signal.
        if (socket->bytesAvailable() > 0)
            read(socket);
    }
}

void LoopbackRedirect::drop(QTcpSocket *socket)
{
    // Handles a socket only once, even if it is asked for again.
    if (!_pending.remove(socket))
        return;
    // Cut first, because abort emits disconnected, which would lead back here.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void LoopbackRedirect::read(QTcpSocket *socket)
{
    if (_request || !_pending.contains(socket))
        return;
    QByteArray &buffer = _pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // Headers may come in pieces, so an unfinished block within the limit waits for more. One that
    // is too long, finished or not, gets a 431 and does not count as the request.
    if (end < 0 || end + 4 > kMaxHeaderBytes) {
        if (buffer.size() > kMaxHeaderBytes || end >= 0) {
            socket->write("HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            _pending.remove(socket);
            socket->disconnect(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
        return;
    }
    const QByteArray line = buffer.left(buffer.indexOf("\r\n"));
    const QList<QByteArray> parts = line.split(' ');
    Request request;
    // "GET /?code=1 HTTP/1.1" splits into three parts, and the middle one becomes the address. Any
    // other line leaves the request as constructed, yet still ends the wait.
    if (parts.size() == 3 && parts[2].startsWith("HTTP/1.")) {
        request.method = parts[0];
        request.url = QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(port()) + parts[1]);
    }
    _request = request;
    _chosen = socket;
    _pending.remove(socket);
    for (QTcpSocket *other : _pending.keys())
        drop(other);
    _server->close();
    // Sent last, as a waiting coroutine may resume here and expects the request and socket in
    // place.
    emit decided();
}

QCoro::Task<std::optional<LoopbackRedirect::Request>> LoopbackRedirect::firstRequest(std::chrono::milliseconds wait)
{
    // A request that came before the call is returned at once; when the wait runs out there is
    // none.
    if (!_request) {
        auto decision = qCoro(this, &LoopbackRedirect::decided, wait);
        co_await std::move(decision);
    }
    co_return std::optional<Request>(_request); // a copy: QCoro moves from an lvalue it is handed
}

void LoopbackRedirect::respond(int status, const QByteArray &contentType, const QByteArray &body)
{
    if (!_chosen)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
    if (!contentType.isEmpty())
        head += "content-type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    QTcpSocket *socket = _chosen;
    // Given up here, so a second respond does nothing and close cannot abort the answer.
    _chosen = nullptr;
    // The answer must outlive the listener: the socket goes once its bytes are out (or after a while).
    socket->disconnect(this);
    socket->setParent(nullptr);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(std::chrono::seconds(10), socket, &QObject::deleteLater);
    socket->write(head + body);
    socket->disconnectFromHost();
    // Already disconnected: the signal that would delete it will not come.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void LoopbackRedirect::close()
{
    _server->close();
    for (QTcpSocket *socket : _pending.keys())
        drop(socket);
    if (_chosen) {
        _chosen->abort();
        _chosen->deleteLater();
        _chosen = nullptr;
    }
}

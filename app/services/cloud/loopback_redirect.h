#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <optional>

class QTcpServer;
class QTcpSocket;

// The browser's way back after a consent page: a listener on 127.0.0.1 only, at a port the system picks.
// Browsers open spare connections and may leave them idle, so every connection is read, and the first
// request whose header arrives complete decides; the others are closed. A header over 8 KiB is refused
// on its connection without deciding anything. The chosen request stays open until it is answered.
class LoopbackRedirect : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxHeaderBytes = 8 * 1024;

    struct Request {
        QByteArray method;
        QUrl url; // http://127.0.0.1:<port><target>
    };

    explicit LoopbackRedirect(QObject *parent = nullptr);
    ~LoopbackRedirect() override;

    // Starts listening; false when no port could be had.
    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>", no path.
    QString redirectUri() const;

    // The first complete request; none when `wait` passes first.
    QCoro::Task<std::optional<Request>> firstRequest(std::chrono::milliseconds wait);

    // Answers the chosen request and closes its connection.
    void respond(int status, const QByteArray &contentType, const QByteArray &body);
    // Stops listening and closes every connection.
    void close();

signals:
    void decided();

private:
    void accept();
    void read(QTcpSocket *socket);
    void drop(QTcpSocket *socket);

    QTcpServer *_server;
    QHash<QTcpSocket *, QByteArray> _pending;
    QPointer<QTcpSocket> _chosen;
    std::optional<Request> _request;
};

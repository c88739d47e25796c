#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

class QIODevice;
class QNetworkAccessManager;

// The HTTP of the online services. Every call has an overall deadline (a timer that aborts the reply),
// not only a stall timer: a server that trickles one byte at a time still ends in HttpTimeoutError.
// Socket, DNS and TLS failures all end in HttpTransportError. Neither error's text holds the query of
// the address (where API keys travel) or any header value.

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // A transfer: the deadline restarts whenever bytes move either way, so it limits a stall, not the
    // whole transfer.
    std::optional<std::chrono::milliseconds> stall;
    // A reply body larger than this fails with HttpTransportError; 0 for no limit.
    qint64 maxResponseBytes = 0;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    bool isSuccess() const { return status >= 200 && status <= 299; }
    // The first header of that name, compared without letter case.
    QByteArray header(const QByteArray &name) const;
};

class HttpTimeoutError : public std::runtime_error {
public:
    explicit HttpTimeoutError(const QString &host);
};

class HttpTransportError : public std::runtime_error {
public:
    explicit HttpTransportError(const QString &message);
};

// A streamed download: its status, the bytes written and their SHA-256.
struct HttpDownload {
    int status = 0;
    qint64 bytes = 0;
    QByteArray sha256; // raw digest of what was written
};

struct HttpDownloadLimits {
    std::chrono::milliseconds stall{std::chrono::seconds(60)}; // longest wait without data
    qint64 maxBytes = qint64(1) << 30;                         // 1 GiB
};

class HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultDeadline{std::chrono::seconds(30)};

    // One client per service. Without a manager the client makes and owns one.
    explicit HttpClient(QNetworkAccessManager *manager = nullptr);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    QNetworkAccessManager *manager() const { return _manager; }
    void setDeadline(std::chrono::milliseconds deadline) { _deadline = deadline; }
    std::chrono::milliseconds deadline() const { return _deadline; }

    // Sends one request; any status comes back as a response. Redirects are not followed. Refuses, with
    // HttpTransportError, an address that is neither https nor plain http to this computer.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    // GETs the address into the sink as it arrives, hashing what it writes, following redirects that
    // stay http(s). Fails with HttpTimeoutError after `stall` without data, HttpTransportError when the
    // body outgrows `maxBytes`, the sink refuses a write or the connection breaks. A status outside
    // 200–299 ends the download with nothing written.
    using Progress = std::function<void(qint64 received, qint64 total)>; // total -1 when undeclared
    QCoro::Task<HttpDownload> download(QUrl url, QIODevice *sink, Progress progress,
                                       HttpDownloadLimits limits = {});

    // "key=value&…" with each part percent-encoded as a URI component, in the order given.
    static QByteArray formBody(const QList<QPair<QString, QString>> &fields);

private:
    QNetworkAccessManager *_manager;
    bool _ownsManager;
    std::chrono::milliseconds _deadline = kDefaultDeadline;
};

/*
 * Sends API requests and streams large downloads through a QNetworkAccessManager, as coroutines
 * that wait for the reply's finished signal. In both, the timers and size checks record in the
 * coroutine's frame why they stopped, then abort the reply; the code after the wait turns that
 * record into an exception or a result. It is read before the reply's own error, because an abort
 * shows up there as a network error too. Signal handlers refer to locals of the frame, so they are
 * disconnected once the wait is over.
 */
#include "http_client.h"

#include "config/cloud_config.h"

#include <QCoroSignal>
#include <QCryptographicHash>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

// The coroutine can resume, and even end, inside the reply's own finished signal, where deleting
// the sender directly would pull it from under Qt.
struct LaterDelete {
    void operator()(QObject *o) const
    {
        if (o)
            o->deleteLater();
    }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, LaterDelete>;

// Connection, DNS, TLS, proxy and protocol breakdowns. Qt also names statuses as errors (400 is
// ProtocolInvalidOperationError, 404 ContentNotFoundError): those come back as responses.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    // Qt numbers connection errors from 1 and proxy errors from 101, while content errors start at
    // 201. An aborted reply (OperationCanceledError, 5) falls in the range too, so callers must
    // look at their own abort flags first.
    const int code = int(error);
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolUnknownError ||
           error == QNetworkReply::ProtocolFailure;
}

QString hostOf(const QUrl &url) { return url.host().isEmpty() ? QStringLiteral("the server") : url.host(); }

// Qt's texts sometimes quote the address; its query may carry a key, so it never reaches the message.
QString transportMessage(QNetworkReply *reply, const QUrl &url)
{
    QString why = reply->errorString();
    // After a redirect the reply's address differs from the one asked for, and Qt's text may quote
    // either.
    for (const QUrl &u : {url, reply->url()}) {
        if (!u.hasQuery())
            continue;
        for (const QString &form : {u.toString(), u.toString(QUrl::FullyEncoded), u.toDisplayString()})
            why.replace(form, u.toString(QUrl::RemoveQuery));
        // The query may also be quoted without the rest of the address, decoded or encoded.
        why.replace(u.query(QUrl::FullyDecoded), QStringLiteral("…"));
        why.replace(u.query(QUrl::FullyEncoded), QStringLiteral("…"));
    }
    return QStringLiteral("Could not reach %1: %2").arg(hostOf(url), why);
}

// 0 when no HTTP status line arrived, which callers take as a failed connection.
int statusOf(QNetworkReply *reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

} // namespace

QByteArray HttpResponse::header(const QByteArray &name) const
{
    // A missing header and one with an empty value both give an empty array.
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

HttpTimeoutError::HttpTimeoutError(const QString &host)
    : std::runtime_error(QStringLiteral("%1 did not answer in time.").arg(host).toStdString())
{
}

HttpTransportError::HttpTransportError(const QString &message) : std::runtime_error(message.toStdString()) {}

HttpClient::HttpClient(QNetworkAccessManager *manager)
    : _manager(manager ? manager : new QNetworkAccessManager()), _ownsManager(manager == nullptr)
{
}

HttpClient::~HttpClient()
{
    // A manager passed in stays with its caller.
    if (_ownsManager)
        _manager->deleteLater();
}

QByteArray HttpClient::formBody(const QList<QPair<QString, QString>> &fields)
{
    QByteArray body;
    for (const auto &[key, value] : fields) {
        // Every pair adds at least "=", so the body is empty only before the first one. ("a", "b
        // c") and ("d", "e&f") become "a=b%20c&d=e%26f".
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// The request is taken by value so that it lives in the coroutine's frame for the whole wait.
// Failures are thrown to whoever awaits the task.
QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    if (!CloudConfig::isSecureOrLoopback(request.url))
        throw HttpTransportError(
            QStringLiteral("Refused to contact %1: only https, or plain http to this computer, is allowed.")
                .arg(hostOf(request.url)));

    QNetworkRequest req(request.url);
    // A 3xx comes back as a response, so the headers and body go only to the address checked
    // above.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : request.headers)
        req.setRawHeader(name, value);
    // The get call used here carries no body, so a GET that has one goes out as a custom request.
    ReplyPtr reply(request.method == "GET" && request.body.isEmpty()
                       ? _manager->get(req)
                       : _manager->sendCustomRequest(req, request.method, request.body));

    bool timedOut = false;
    bool tooLarge = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QNetworkReply *raw = reply.get();
    QObject::connect(&deadline, &QTimer::timeout, raw, [raw, &timedOut] {
        timedOut = true;
        raw->abort();
    });
    // Without a stall value this limits the whole call, 30 seconds by default. With one, the
    // handlers below restart the timer on each progress signal, so a long transfer can go on while
    // bytes move.
    const std::chrono::milliseconds limit = request.stall.value_or(_deadline);
    if (request.stall) {
        auto moved = [&deadline, limit] { deadline.start(limit); };
        QObject::connect(raw, &QNetworkReply::uploadProgress, &deadline, moved);
        QObject::connect(raw, &QNetworkReply::downloadProgress, &deadline, moved);
    }
    // A transfer's body is taken as it arrives, into room for its declared length: no second copy at
    // the end, and Qt's own buffer stays small.
    QByteArray streamed;
    // Only a transfer fills this buffer on the way; for other requests it stays empty until the
    // whole body is read at the end.
    if (request.stall) {
        const qint64 most = request.maxResponseBytes;
        QObject::connect(raw, &QNetworkReply::metaDataChanged, &deadline, [raw, &streamed, most] {
            const qint64 declared = raw->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            // The declared length is the server's word, so room is reserved only within the cap:
            // with a cap of 1000, a declared 5000 reserves nothing. An undeclared length reads as
            // 0 and reserves nothing either.
            if (declared > 0 && (most <= 0 || declared <= most))
                streamed.reserve(declared);
        });
        QObject::connect(raw, &QNetworkReply::readyRead, &deadline, [raw, &streamed] { streamed.append(raw->readAll()); });
    }
    if (request.maxResponseBytes > 0) {
        const qint64 most = request.maxResponseBytes;
        QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw, most, &tooLarge](qint64 received, qint64 total) {
            // Either count is enough: with a cap of 1000, a declared total of 1001 stops the reply
            // before that much has arrived. An unknown total is -1 and never trips this. The flag
            // keeps a second abort from being queued.
            if (!tooLarge && (received > most || total > most)) {
                tooLarge = true;
                QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
            }
        });
    }
    deadline.start(limit);
    // A reply that has already finished would not signal again, and the wait would not end.
    if (!reply->isFinished()) {
        auto finished = qCoro(raw, &QNetworkReply::finished);
        co_await std::move(finished);
    }
    // The reply outlives this frame through deleteLater, so handlers that refer to the frame's
    // locals must go before they do.
    deadline.stop();
    QObject::disconnect(raw, &QNetworkReply::metaDataChanged, &deadline, nullptr);
    QObject::disconnect(raw, &QNetworkReply::readyRead, &deadline, nullptr);
    QObject::disconnect(raw, &QNetworkReply::uploadProgress, nullptr, nullptr);
    QObject::disconnect(raw, &QNetworkReply::downloadProgress, nullptr, nullptr);

    // Both flags come before the transport check, which would otherwise report the abort as an
    // unreachable server.
    if (timedOut)
        throw HttpTimeoutError(hostOf(request.url));
    if (tooLarge)
        throw HttpTransportError(QStringLiteral("The download is larger than allowed."));
    if (isTransportFailure(reply->error()) || statusOf(raw) == 0)
        throw HttpTransportError(transportMessage(raw, request.url));

    HttpResponse response;
    response.status = statusOf(raw);
    // For a transfer this is what is left since the last readyRead; for other requests it is the
    // whole body.
    streamed.append(reply->readAll());
    response.body = std::move(streamed);
    for (const auto &pair : reply->rawHeaderPairs())
        response.headers.append({pair.first, pair.second});
    co_return response;
}

// The sink is borrowed: it must be open for writing and outlive the task. What was written before
// a failure stays in it, so the caller has to discard a partial file. Unlike send, plain http to
// other computers is accepted here.
QCoro::Task<HttpDownload> HttpClient::download(QUrl url, QIODevice *sink, Progress progress,
                                               HttpDownloadLimits limits)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw HttpTransportError(QStringLiteral("Only http and https links can be downloaded."));

    QNetworkRequest req(url);
    // Redirects are followed, but not from https down to http.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    ReplyPtr reply(_manager->get(req));
    QNetworkReply *raw = reply.get();
    // Qt reads ahead no further than this, so memory stays flat however large the file is.
    raw->setReadBufferSize(qint64(4) << 20);

    // Shared by the handlers below and the code after the wait. A non-empty failure also tells
    // drain to stop writing.
    struct State {
        QCryptographicHash hash{QCryptographicHash::Sha256};
        HttpDownload result;
        qint64 total = -1;
        bool stalled = false;
        bool refusedStatus = false;
        QString failure;
    } state;

    QTimer stall;
    stall.setSingleShot(true);
    // A timer fires from the event loop, so this abort can be direct.
    QObject::connect(&stall, &QTimer::timeout, raw, [raw, &state] {
        state.stalled = true;
        raw->abort();
    });
    // Aborted from the event loop, not from inside Qt's own signal: a reply must not fail twice.
    auto abortSoon = [raw] { QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection); };
    auto fail = [&state, abortSoon](const QString &why) {
        // The first reason is kept; later ones are often just its consequences.
        if (state.failure.isEmpty())
            state.failure = why;
        abortSoon();
    };
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, &state, &limits, fail, abortSoon] {
        state.result.status = statusOf(raw);
        // Marked before any body is drained, so the text of a 404 page does not end up in the
        // sink.
        if (state.result.status != 0 && (state.result.status < 200 || state.result.status > 299)) {
            state.refusedStatus = true;
            abortSoon();
            return;
        }
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        state.total = length.isValid() ? length.toLongLong() : -1;
        // A declared length over the limit fails before the body is fetched. An undeclared one is
        // -1 and passes; drain then counts the bytes as they come.
        if (state.total > limits.maxBytes)
            fail(QStringLiteral("The download is larger than allowed."));
    });
    // Moves what Qt has buffered into the sink, on each readyRead and once more after the end.
    auto drain = [raw, sink, &state, &limits, &progress, fail] {
        if (state.refusedStatus)
            return;
        while (raw->bytesAvailable() > 0 && state.failure.isEmpty()) {
            const QByteArray chunk = raw->read(qint64(1) << 20);
            // Checked before writing, so the sink never receives more than maxBytes. With a limit
            // of 1,500,000, a first chunk of 1,048,576 is written; a second of the same size would
            // make 2,097,152 and fails.
            if (state.result.bytes + chunk.size() > limits.maxBytes) {
                fail(QStringLiteral("The download is larger than allowed."));
                return;
            }
            if (sink->write(chunk) != chunk.size()) {
                fail(QStringLiteral("The download could not be written: %1").arg(sink->errorString()));
                return;
            }
            // Hashed and counted only after a full write, so the digest and the count cover the
            // same bytes.
            state.hash.addData(chunk);
            state.result.bytes += chunk.size();
        }
        if (progress)
            progress(state.result.bytes, state.total);
    };
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [&stall, &limits, drain] {
        // Only arriving data restarts the timer; a reply without any runs out after limits.stall.
        stall.start(limits.stall);
        drain();
    });
    stall.start(limits.stall);
    if (!reply->isFinished()) {
        auto finished = qCoro(raw, &QNetworkReply::finished);
        co_await std::move(finished);
    }
    stall.stop();
    QObject::disconnect(raw, nullptr, nullptr, nullptr);
    // Picks up bytes still buffered when the reply finished. It can itself fail on size or on the
    // sink, so the checks on failure have to follow it.
    if (!state.stalled && raw->error() == QNetworkReply::NoError)
        drain();

    // Comes first because the abort also left an error on the reply. The caller gets just the
    // status, with no bytes and an empty digest, and no exception.
    if (state.refusedStatus) {
        HttpDownload refused;
        refused.status = state.result.status;
        co_return refused;
    }
    if (!state.failure.isEmpty())
        throw HttpTransportError(state.failure);
    if (state.stalled)
        throw HttpTimeoutError(hostOf(url));
    if (isTransportFailure(raw->error()) || statusOf(raw) == 0)
        throw HttpTransportError(transportMessage(raw, url));
    state.result.status = statusOf(raw);
    state.result.sha256 = state.hash.result();
    co_return state.result;
}

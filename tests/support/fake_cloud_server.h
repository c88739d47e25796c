#pragma once

#include "services/cloud/json_body.h"

#include <QByteArray>
#include <QDateTime>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <QUrlQuery>

#include <chrono>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

// A stand-in for every online service of the program, on 127.0.0.1 only, speaking their HTTP/1.1 and
// JSON: Google's consent page and code exchange (PKCE checked), the identity service (sign-in with a
// Google ID token, token refresh, rotating refresh tokens if asked), the document database (PATCH with
// an update mask, GET), the cloud functions (bearer ID token, the ok/error envelope), file downloads and
// Google Drive v3 (files list with q, spaces, orderBy, fields and pageSize; create with metadata alone,
// multipart or resumable; delete; get alt=media; permissions; bearer access tokens with their scopes and
// the token endpoint's refresh grant).
// It logs every request, and each route can be given scripted faults: a status, 5xx a number of times,
// a body that is not JSON or is an array, no reply at all, a trickling reply, a close mid-body.
//
//     FakeCloudServer fake;
//     QVERIFY(fake.listen());
//     fake.configureEnvironment();            // points the program's endpoints and keys here
//     fake.fault(FakeCloudServer::Route::functions, {.status = 503, .times = 2});
//
// The fake lives in the thread that created it; the benchmark runs it in a thread of its own.
class FakeCloudServer : public QObject {
    Q_OBJECT

public:
    enum class Route { consent, codeExchange, signIn, refresh, firestore, functions, download, drive, other };

    struct Request {
        Route route = Route::other;
        QByteArray method;
        QByteArray target;   // as sent, percent-encoded
        QString path;        // decoded
        QUrlQuery query;     // as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
        OrderedJson json() const;
        QUrlQuery form() const;
        // The query's values of one key, decoded, in order.
        QStringList queryValues(const QString &key) const;
    };

    // How a reply travels.
    // dropConnection: the connection closes without a reply.
    enum class Delivery { normal, noReply, trickle, closeMidBody, noLength, dropConnection };

    struct Reply {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        Delivery delivery = Delivery::normal;
        std::chrono::milliseconds delay{0};

        static Reply json(int status, const OrderedJson &body);
    };

    // A scripted fault of one route, used by its next `times` requests (-1: all of them).
    struct Fault {
        int status = 0;        // 0: the route's own status
        QByteArray body{};     // replaces the route's body when set
        bool notJson = false;  // "<html>…" with status 200 unless `status` says otherwise
        bool jsonArray = false;
        Delivery delivery = Delivery::normal;
        std::chrono::milliseconds delay{0}; // the reply waits this long
        int times = 1;
        QByteArray method{};   // only requests of this method when set
    };

    // What the consent page does with a request that passes its checks.
    enum class Consent { grant, refuse, wrongState, noCode };

    explicit FakeCloudServer(QObject *parent = nullptr);
    ~FakeCloudServer() override;

    bool listen();
    // TLS with the given certificate and key (for the untrusted-certificate case).
    bool listenTls(const QSslConfiguration &configuration);
    quint16 port() const;
    QString baseUrl() const; // http(s)://127.0.0.1:<port>

    // Points every endpoint of the program at this fake and sets its key and client.
    void configureEnvironment() const;
    static void clearEnvironment();

    void fault(Route route, Fault fault);
    void clearFaults();

    // ---- The fake's secrets and scripting. ----
    QString apiKey = QStringLiteral("fake-api-key-AIzaSyA1b2C3d4E5f6G7h8I9j0KlMn");
    QString clientId = QStringLiteral("123456789012-fakeclient0fakeclient0fakeclient.apps.googleusercontent.com");
    QString clientSecret = QStringLiteral("GOCSPX-fake-client-secret-0123456789");
    Consent consent = Consent::grant;
    // Sign-in.
    QString uid = QStringLiteral("uid-Owner-42");
    QString email = QStringLiteral("owner@example.com");
    bool signInIncludesEmail = true;
    bool signInIncomplete = false;       // leaves out refreshToken
    bool exchangeIncludesIdToken = true; // Google's code exchange returns an id_token
    OrderedJson signInExpiresIn = "3600"; // null: left out
    // Refresh.
    OrderedJson refreshExpiresIn = "3600"; // null: left out
    bool refreshIncludesIdToken = true;
    bool rotateRefreshTokens = false; // each refresh hands out a new token and revokes the old one
    // Downloads: the bytes of a path under /files/, from memory or a file on disk.
    void addFile(const QString &name, const QByteArray &bytes, bool declareLength = true);
    void addDiskFile(const QString &name, const QString &path);
    std::chrono::milliseconds trickleInterval{100};

    // ---- Google Drive. ----
    struct DriveFile {
        QString id;
        QString name;
        QString mimeType;
        QStringList parents;
        QMap<QString, QString> appProperties;
        QByteArray content;
        QString createdTime; // as Drive writes it; empty leaves it out of listings
        bool trashed = false;
        QList<OrderedJson> permissions; // each with the request's emailMessage and sendNotificationEmail
    };
    QList<DriveFile> driveFiles;
    // Adds a file as if made earlier; its id is returned. createdTime "" leaves it out of listings.
    QString addDriveFile(DriveFile file);
    const DriveFile *driveFile(const QString &id) const;
    // Each new file is created one second after the one before, from this moment on.
    QDateTime driveClock = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // Scopes the consent grants instead of those asked for (empty: those asked for).
    QStringList driveGrantedScopes;
    // The refresh grant of the token endpoint answers invalid_grant to every refresh token so far.
    void revokeGoogleRefreshTokens() { _googleRefreshTokens.clear(); }
    // Every Google access token so far stops working (401).
    void expireGoogleAccessTokens() { _googleAccessTokens.clear(); }
    // The next resumable chunk requests are cut off without a reply; the first keeps half its bytes.
    int dropUploadChunks = 0;
    // Drive answers files create without an id.
    bool driveCreateWithoutId = false;
    // Issues a refresh token for these scopes, as an earlier consent would have (for stored credentials).
    QString issueGoogleRefreshToken(const QStringList &scopes);
    QString issueGoogleAccessToken(const QStringList &scopes);

    // ---- What happened. ----
    QList<Request> requests;
    QList<Request> requestsTo(Route route) const;
    // Every secret the fake handed out or took in: tokens, codes, verifiers, key, client secret.
    QStringList secrets() const;
    QString currentRefreshToken() const { return _refreshToken; }
    // Makes every ID token issued so far invalid (the next call with one gets 401).
    void expireIdTokens() { _validIdTokens.clear(); }
    bool isValidIdToken(const QString &token) const { return _validIdTokens.contains(token); }
    // Sets a refresh token as the one the account holds (the program's secret must match it).
    void setRefreshToken(const QString &token);
    // Stored documents: path ("users/uid-1") → fields in their typed form.
    QMap<QString, OrderedJson> documents;
    void putDocument(const QString &path, const OrderedJson &typedFields);
    // The cloud functions: path → reply; without a handler the wallet below answers its paths, and
    // any other path gets {"ok": true, "path": …}.
    std::function<Reply(const Request &)> functionHandler;

    // ---- The messaging wallet behind the cloud functions. ----
    // "/walletStatus", "/updateMessagingSettings", "/walletLedger", "/messageHistory",
    // "/createWalletTopupOrder", "/sendInvoiceMessage" and "/deleteAccount", as the maker's server
    // keeps them: it charges the price of a message, refuses an empty wallet with the price and the
    // balance, reminds an invoice at most once a day, answers a repeated message id with the first
    // outcome, and credits a top-up when the test says it was paid.
    struct Wallet {
        qint64 balancePaise = 100000;
        QString state = QStringLiteral("active"); // "frozen" refuses top-ups and sends
        bool whatsappOn = true;                  // the user's switch
        bool autoReminders = false;
        bool whatsappOffered = true;             // the platform's
        bool configured = true;                  // false: "service_unconfigured"
        qint64 pricePaise = 50;
        qint64 minTopupPaise = 19900;
        qint64 maxTopupPaise = 5000000;
        qint64 gatewayFeeBps = 236;
        qint64 gatewayFeeFixedPaise = 0;
        QString senderName = QStringLiteral("Tarvellon");
        // What the provider makes of the next sends ("sent", "queued", "refunded", "failed"), one each;
        // "sent" when the list is empty.
        QStringList outcomes;
        QString providerError = QStringLiteral("meta_status_131026");
        // The server's day for the duplicate rule, "yyyyMMdd".
        QString day = QStringLiteral("20260307");
        // A checkout address of the fake's choice; the order's path is appended.
        QString checkoutBase = QStringLiteral("https://checkout.razorpay.example/pay/");
        bool deleted = false;
    } wallet;
    // Books the payment of an order: its amount less the gateway fee reaches the balance.
    bool payTopup(const QString &orderId);
    // The sends the wallet charged (a replay or a refusal is none), and the orders made.
    int chargedSends = 0;
    QStringList topupOrders() const;
    // The ledger's and the history's entries, newest first.
    QList<OrderedJson> ledger;
    QList<OrderedJson> history;

private:
    struct Connection;
    void accept();
    void readFrom(QTcpSocket *socket);
    Reply handle(Request &request);
    Reply consentPage(const Request &request);
    Reply codeExchange(const Request &request);
    Reply signInWithIdp(const Request &request);
    Reply refreshToken(const Request &request);
    Reply firestore(const Request &request);
    Reply functions(const Request &request);
    Reply walletRoute(const Request &request, bool *handled);
    Reply walletStatusReply();
    Reply sendMessage(const OrderedJson &body);
    void addLedger(const char *type, qint64 amount, OrderedJson ref);
    Reply download(const Request &request, QTcpSocket *socket, bool *streaming);
    Reply drive(const Request &request);
    Reply driveList(const Request &request, const QStringList &scopes);
    Reply driveCreate(const Request &request, const QStringList &scopes);
    Reply driveUploadChunk(const Request &request);
    Reply driveRefresh(const QUrlQuery &form);
    OrderedJson driveFileJson(const DriveFile &file, const QString &fields) const;
    QString createDriveFile(const OrderedJson &metadata, const QByteArray &content);
    void send(QTcpSocket *socket, const Reply &reply, bool close);
    void stream(QTcpSocket *socket);
    QString issueIdToken();
    QString nextToken(const char *prefix);
    bool applyFault(const Request &request, Reply *reply);

    QTcpServer *_server = nullptr;
    bool _tls = false;
    QHash<QTcpSocket *, QByteArray> _buffers;
    QList<QPair<Route, Fault>> _faults;
    int _counter = 0;
    QString _refreshToken;
    QSet<QString> _validIdTokens;
    QStringList _secrets;
    struct Grant {
        QString challenge;
        QString redirectUri;
        bool used = false;
        QStringList scopes;
        bool offline = false;
    };
    QHash<QString, Grant> _codes;
    QSet<QString> _googleIdTokens;
    QHash<QString, QStringList> _googleAccessTokens;  // token → scopes
    QHash<QString, QStringList> _googleRefreshTokens; // token → scopes
    struct UploadSession {
        OrderedJson metadata;
        qint64 total = 0;
        QByteArray received;
        QString fields;
    };
    QHash<QString, UploadSession> _uploads;
    int _driveCounter = 0;
    struct File {
        QByteArray bytes;
        QString diskPath;
        bool declareLength = true;
    };
    QHash<QString, File> _files;
    struct Stream;
    QHash<QTcpSocket *, std::shared_ptr<Stream>> _streams;
    struct Order {
        qint64 amountPaise = 0;
        qint64 feePaise = 0;
        bool paid = false;
    };
    QMap<QString, Order> _orders;
    QHash<QString, OrderedJson> _sentReplies;  // message id → the first reply
    QSet<QString> _remindedToday;               // "<day>|<invoice localId>"
    qint64 _ledgerClock = 1741161600000;        // 05 Mar 2025, the time of the next ledger entry
};

// A browser for the consent flow: follows the consent page's redirect to the program's listener the way
// a browser would, and keeps what it saw.
class TestBrowser {
public:
    bool fails = false;          // says it could not open the page and does nothing
    bool preconnect = false;     // opens an idle connection to the listener first, as browsers do
    QByteArray floodListener;    // sent to the listener on a connection of its own before following

    QList<QUrl> visited;
    int finalStatus = 0;
    QByteArray finalContentType;
    QByteArray finalBody;
    QUrl openedUrl;

    // The opener to hand to the program.
    std::function<QCoro::Task<bool>(QUrl)> opener();
    QCoro::Task<bool> open(QUrl url);
    // Follows a URL as if the user pasted it (after `fails`).
    QCoro::Task<> follow(QUrl url);

private:
    std::vector<std::unique_ptr<QTcpSocket>> _idle;
};

// A self-signed certificate for 127.0.0.1 made with the openssl command; an empty configuration when it
// cannot be made.
QSslConfiguration selfSignedTlsConfiguration(const QString &folder);

// The cloud account against the fake of Google's consent, the identity service and the cloud functions,
// with the refresh token in the test's own keyring.
#include "controllers/cloud_account_link.h"
#include "controllers/google_link_controller.h"
#include "services/cloud/cloud_account_service.h"
#include "services/cloud/cloud_errors.h"
#include "services/cloud/google_consent.h"
#include "support/fake_cloud_server.h"
#include "support/message_capture.h"
#include "support/test_env.h"
#include "utils/preferences.h"

#include <QCryptographicHash>
#include <QtTest>

using Route = FakeCloudServer::Route;

namespace {

// Every expiry checked below is reckoned from this moment, since the service's clock returns _now
// and init() sets that to kStart.
const QDateTime kStart(QDate(2026, 3, 7), QTime(10, 5));

// The failure's text, or empty when the task succeeded.
template <typename T>
QString failureOf(QCoro::Task<T> &&task)
{
    // await() throws what the coroutine threw, so an empty result means success; the tests compare
    // it with the full error text.
    try {
        await(std::move(task));
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QStringList queryKeys(const QUrl &url)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems())
        keys << item.first;
    return keys;
}

QStringList formKeys(const QByteArray &body)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(QString::fromUtf8(body)).queryItems())
        keys << item.first;
    return keys;
}

} // namespace

// Takes the account through its life: consent, code exchange and identity sign-in, then the cached
// ID token and its refresh, authorized posts to the functions, and unlinking. What a later run
// starts from is the uid and e-mail in the preferences and the refresh token in the secret store,
// from which a new ID token is fetched. The tests set the fake's switches or faults first, make
// the call, then compare requests, stored values and error text. The last two try
// GoogleLinkController on its own, with callbacks in place of a service.
class CloudAccountServiceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<FakeCloudServer> _fake;
    std::unique_ptr<MessageCapture> _log;
    // makeService() hands out an opener tied to this object, so flags set on it after the service
    // exists still take effect.
    TestBrowser _browser;
    QDateTime _now;
    CloudAccountService *_cloud = nullptr;
    // The tests' own way to the secret store the service uses, to plant a refresh token before a
    // run and to look at what is left after it.
    LocalSecretStore _secrets;

    // init() is awaited here, so the service has already read the preferences when a test begins.
    // A test that changes them afterwards has to await init() again.
    void makeService(std::chrono::milliseconds redirectWait = std::chrono::seconds(20))
    {
        CloudAccountService::Options options;
        options.clock = [this] { return _now; };
        options.openBrowser = _browser.opener();
        options.redirectWait = redirectWait;
        _cloud = Registry::put(new CloudAccountService(options));
        CloudAccountService::registerHooks(_cloud);
        await(_cloud->init());
    }

    // A linked account as a previous run left it: uid preference and the refresh token secret.
    void seedLinkedAccount(const QString &refreshToken = QStringLiteral("1//stored-refresh-token"))
    {
        // The same refresh token has to go to both sides: the secret store, from which the service
        // sends it, and the fake, which refuses another one. No ID token is planted, so the first
        // getIdToken() has to refresh.
        auto prefs = Preferences::open();
        prefs->setValue(QStringLiteral("cloud_account_uid"), _fake->uid);
        prefs->sync();
        _fake->setRefreshToken(refreshToken);
        await(_secrets.write(QStringLiteral("cloud_account_refresh_token_v1"), refreshToken));
        // The service made in init() saw empty preferences; reading them again is what turns it
        // into a linked one.
        await(_cloud->init());
    }

    std::optional<QString> storedRefreshToken()
    {
        return await(_secrets.read(QStringLiteral("cloud_account_refresh_token_v1")));
    }

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        Preferences::open()->clear(); // Qt keeps one preferences file per process, whatever HOME says
        _log = std::make_unique<MessageCapture>();
        _fake = std::make_unique<FakeCloudServer>();
        QVERIFY(_fake->listen());
        _fake->configureEnvironment();
        // Clearing the preferences does not touch the keyring, so a token left by an earlier test
        // has to go separately or storedRefreshToken() would find it.
        await(_secrets.remove(QStringLiteral("cloud_account_refresh_token_v1")));
        _browser = TestBrowser{};
        _now = kStart;
        // Comes last because the service reads the preferences during its init() and talks to the
        // addresses that configureEnvironment() has set.
        makeService();
    }

    // The leak check needs both the captured log and the fake's list of secrets, so it runs before
    // anything is taken down. The service goes first after that, while the fake it talks to and
    // the environment it reads still exist.
    void cleanup()
    {
        // Nothing the fake counts as secret reached a log line.
        const QStringList leaks = _log->linesHoldingAny(_fake->secrets());
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
        Registry::clear();
        _cloud = nullptr;
        _log.reset();
        _fake.reset();
        FakeCloudServer::clearEnvironment();
        _env.reset();
    }

    void initReadsTheLinkFromThePreferences_data()
    {
        // A QVariant because an invalid one stands for a preference that was never set, which a
        // string column could not tell from the empty uid.
        QTest::addColumn<QVariant>("uid");
        QTest::addColumn<bool>("linked");
        QTest::newRow("uid") << QVariant(QStringLiteral("uid-1")) << true;
        QTest::newRow("empty uid") << QVariant(QString()) << false;
        QTest::newRow("none") << QVariant() << false;
    }
    void initReadsTheLinkFromThePreferences()
    {
        QFETCH(QVariant, uid);
        auto prefs = Preferences::open();
        if (uid.isValid())
            prefs->setValue(QStringLiteral("cloud_account_uid"), uid);
        prefs->setValue(QStringLiteral("cloud_account_email"), QStringLiteral("a@b.in"));
        prefs->sync();
        await(_cloud->init());
        QTEST(_cloud->isLinked(), "linked");
        // The e-mail is read on its own: it shows even in the rows where no uid makes the account
        // linked. No request is made either, so starting up needs no connection.
        QCOMPARE(_cloud->email(), std::optional<QString>(QStringLiteral("a@b.in")));
        QVERIFY(_fake->requests.isEmpty());
    }

    void linkRunsConsentExchangeAndSignIn()
    {
        await(_cloud->linkWithGoogle());

        QVERIFY(_cloud->isLinked());
        QCOMPARE(_cloud->uid(), std::optional<QString>(_fake->uid));
        QCOMPARE(_cloud->email(), std::optional<QString>(_fake->email));
        auto prefs = Preferences::open();
        QCOMPARE(prefs->value(QStringLiteral("cloud_account_uid")).toString(), _fake->uid);
        QCOMPARE(prefs->value(QStringLiteral("cloud_account_email")).toString(), _fake->email);
        QCOMPARE(storedRefreshToken(), std::optional<QString>(_fake->currentRefreshToken()));
        // 3300 seconds is a lifetime of 3600 less a margin of 300, the same sum as in the refresh
        // table further down.
        QCOMPARE(_cloud->idTokenValidUntil(), std::optional<QDateTime>(kStart.addSecs(3300)));

        // The consent page: parameters in order, the redirect to our listener, PKCE by S256.
        const QUrl consent = _browser.visited.value(0);
        QCOMPARE(queryKeys(consent), (QStringList{"client_id", "response_type", "redirect_uri", "scope", "code_challenge",
                                                  "code_challenge_method", "state"}));
        const QUrlQuery cq(consent);
        QCOMPARE(cq.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("openid email profile"));
        const QUrl redirect(cq.queryItemValue("redirect_uri", QUrl::FullyDecoded));
        QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(redirect.path().isEmpty());
        const QString state = cq.queryItemValue("state", QUrl::FullyDecoded);
        QCOMPARE(state.size(), 32); // 24 bytes in base64url, no padding
        QVERIFY(QRegularExpression("^[A-Za-z0-9_-]{32}$").match(state).hasMatch());

        // The browser followed the 302 to the listener and got the success page, after the exchange.
        QCOMPARE(_browser.visited.size(), 2);
        // The second visit went to the port named in the consent address, so the listener that
        // answered belongs to this link.
        QCOMPARE(_browser.visited[1].port(), redirect.port());
        QCOMPARE(_browser.finalStatus, 200);
        QCOMPARE(_browser.finalContentType, QByteArray("text/html; charset=UTF-8"));
        QVERIFY(_browser.finalBody.contains("<title>Authorization successful.</title>"));
        QVERIFY(_browser.finalBody.contains("<h2>Application has successfully obtained access credentials</h2>"));
        QVERIFY(_browser.finalBody.contains("This window can be closed now."));

        // The code exchange: form fields in order; the verifier is 128 unreserved characters whose S256
        // is the challenge the browser carried (worked out here with openssl's digest, not the program's).
        const auto exchange = _fake->requestsTo(Route::codeExchange).value(0);
        QCOMPARE(exchange.header("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
        QCOMPARE(formKeys(exchange.body),
                 (QStringList{"client_id", "client_secret", "code", "code_verifier", "grant_type", "redirect_uri"}));
        const QString verifier = exchange.form().queryItemValue("code_verifier", QUrl::FullyDecoded);
        // 128 is the longest verifier PKCE allows, and the character set is its unreserved one, so
        // the value needs no escaping in the form.
        QVERIFY(QRegularExpression("^[0-9A-Za-z._~-]{128}$").match(verifier).hasMatch());
        QProcess openssl;
        // The verifier arrives as $0 and is never parsed as shell text. The digest is then turned
        // from plain base64 into base64url: + and / become - and _, and the = padding goes.
        openssl.start("sh", {"-c", "printf %s \"$0\" | openssl dgst -sha256 -binary | openssl base64 -A | tr '+/' '-_' | tr -d '='", verifier});
        QVERIFY(openssl.waitForFinished());
        QCOMPARE(QString::fromLatin1(openssl.readAllStandardOutput()), cq.queryItemValue("code_challenge"));

        // The identity sign-in: the key in the query, the body's members in order.
        const auto signIn = _fake->requestsTo(Route::signIn).value(0);
        QCOMPARE(signIn.query.queryItemValue("key"), _fake->apiKey);
        QCOMPARE(signIn.header("Content-Type"), QByteArray("application/json"));
        const OrderedJson body = signIn.json();
        QStringList members;
        for (const auto &[k, v] : body.items())
            members << QString::fromStdString(k);
        QCOMPARE(members, (QStringList{"postBody", "requestUri", "returnSecureToken", "returnIdpCredential"}));
        QVERIFY(QString::fromStdString(body["postBody"].get<std::string>()).endsWith("&providerId=google.com"));
        QCOMPARE(body["requestUri"].get<std::string>(), std::string("http://127.0.0.1"));
        QCOMPARE(body["returnSecureToken"], OrderedJson(true));
    }

    // The browser's status follows the code exchange. Failures up to and including it (rows 0 to
    // 3) end in an empty 500, while from row 4 on the exchange has worked, the success page has
    // been sent, and only the application sees the error.
    void linkFailures_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("accountError"); // a CloudAccountException rather than the flow's error
        QTest::addColumn<int>("browserStatus");
        QTest::newRow("consent refused") << 0 << "Google sign-in was refused: access_denied" << false << 500;
        QTest::newRow("wrong state") << 1 << "The browser's answer to Google sign-in carried the wrong state." << false << 500;
        QTest::newRow("no code") << 2 << "Google sign-in returned no code." << false << 500;
        QTest::newRow("exchange refused") << 3 << "Google refused the sign-in code (HTTP 400)." << false << 500;
        QTest::newRow("no Google ID token") << 4 << "Google did not return a sign-in token. Please try again." << true << 200;
        QTest::newRow("incomplete session") << 5 << "Google sign-in returned an incomplete session. Please try again." << true << 200;
        QTest::newRow("sign-in refused") << 6 << "Google sign-in failed: INVALID_IDP_RESPONSE" << true << 200;
        QTest::newRow("sign-in reply not JSON") << 7 << "Google sign-in failed: unknown error" << true << 200;
    }
    void linkFailures()
    {
        QFETCH(int, scenario);
        QFETCH(QString, message);
        QFETCH(bool, accountError);
        QFETCH(int, browserStatus);
        switch (scenario) {
        case 0: _fake->consent = FakeCloudServer::Consent::refuse; break;
        case 1: _fake->consent = FakeCloudServer::Consent::wrongState; break;
        case 2: _fake->consent = FakeCloudServer::Consent::noCode; break;
        case 3: _fake->fault(Route::codeExchange, {.status = 400, .body = R"({"error":"invalid_grant"})"}); break;
        case 4: _fake->exchangeIncludesIdToken = false; break;
        case 5: _fake->signInIncomplete = true; break;
        case 6: _fake->fault(Route::signIn, {.status = 400, .body = R"({"error":{"code":400,"message":"INVALID_IDP_RESPONSE"}})"}); break;
        case 7: _fake->fault(Route::signIn, {.status = 502, .notJson = true}); break;
        }
        QString got;
        bool isAccountError = false;
        // The account's own exception is caught first to tell the two kinds apart: its text is
        // meant for the user as it stands, and GoogleLinkController replaces the other kind by a
        // general message.
        try {
            await(_cloud->linkWithGoogle());
        } catch (const CloudAccountException &e) {
            got = e.message;
            isAccountError = true;
        } catch (const std::exception &e) {
            got = QString::fromUtf8(e.what());
        }
        QCOMPARE(got, message);
        QCOMPARE(isAccountError, accountError);
        // The browser runs beside the link and may get its page after the exception has arrived,
        // so its status is waited for.
        QTRY_COMPARE(_browser.finalStatus, browserStatus);
        if (_browser.finalStatus == 500)
            QVERIFY(_browser.finalBody.isEmpty());
        // Nothing was kept of a failed link.
        QVERIFY(!_cloud->isLinked());
        QVERIFY(!Preferences::open()->contains(QStringLiteral("cloud_account_uid")));
        QCOMPARE(storedRefreshToken(), std::nullopt);
        // An error text may end up on screen, so it is held to the same rule as the log.
        for (const QString &secret : _fake->secrets())
            QVERIFY(!got.contains(secret));
    }

    void signInWithoutEmailKeepsTheEarlierPreference()
    {
        {
            auto prefs = Preferences::open();
            prefs->setValue(QStringLiteral("cloud_account_email"), QStringLiteral("earlier@example.com"));
        }
        _fake->signInIncludesEmail = false;
        await(_cloud->linkWithGoogle());
        QVERIFY(_cloud->isLinked());
        // This session knows no address, while the stored one is left alone. The next init() reads
        // the preference, so the earlier address would show again from then on.
        QCOMPARE(_cloud->email(), std::nullopt);
        QCOMPARE(Preferences::open()->value(QStringLiteral("cloud_account_email")).toString(),
                 QStringLiteral("earlier@example.com"));
    }

    void idlePreconnectionsAndOversizedHeadersDecideNothing()
    {
        // Browsers may open connections ahead of use and send nothing on them. Neither these nor
        // 9216 bytes without a line end may be taken for Google's answer or end the wait.
        _browser.preconnect = true;
        _browser.floodListener = QByteArray(9 * 1024, 'A');
        await(_cloud->linkWithGoogle());
        QVERIFY(_cloud->isLinked());
        QCOMPARE(_browser.finalStatus, 200);
    }

    void browserFailureStillWaits()
    {
        _browser.fails = true;
        bool done = false;
        QString failure;
        // Named: a coroutine lambda's captures live in the lambda, which must outlive the coroutine.
        auto run = [&]() -> QCoro::Task<> {
            try {
                auto link = _cloud->linkWithGoogle();
                co_await std::move(link);
            } catch (const std::exception &e) {
                failure = QString::fromUtf8(e.what());
            }
            done = true;
        };
        auto linking = run();
        QTRY_VERIFY(_log->contains(QStringLiteral("Google sign-in: could not open ")));
        // The listener keeps waiting after the browser failed to open, which leaves room to finish
        // by hand.
        QVERIFY(!done);
        // The user copies the address into a browser by hand.
        await(_browser.follow(_browser.openedUrl));
        QTRY_VERIFY(done);
        QCOMPARE(failure, QString());
        QVERIFY(_cloud->isLinked());
    }

    void redirectWaitIsBounded()
    {
        // Removes the service that init() made, so that the one with the 300 ms wait takes its
        // place in the registry.
        Registry::clear();
        makeService(std::chrono::milliseconds(300));
        _browser.fails = true;
        // With no browser opened nobody calls the listener, so the time limit alone ends the link.
        QCOMPARE(failureOf(_cloud->linkWithGoogle()), QStringLiteral("Google sign-in timed out waiting for the browser."));
        QVERIFY(!_cloud->isLinked());
    }

    void idTokenCacheFollowsTheLifetime_data()
    {
        QTest::addColumn<QByteArray>("expiresIn"); // JSON text; empty: left out
        QTest::addColumn<int>("usableSeconds");
        // Long lifetimes lose 300 seconds: 3600 gives 3300 and 601 gives 301. At 120 that would go
        // below zero, so short ones get another rule and 60 seconds remain.
        QTest::newRow("3600") << QByteArray("\"3600\"") << 3300;
        QTest::newRow("600") << QByteArray("\"600\"") << 300;
        QTest::newRow("601") << QByteArray("\"601\"") << 301;
        QTest::newRow("120") << QByteArray("\"120\"") << 60;
        QTest::newRow("number 3600") << QByteArray("3600") << 3300;
        // A lifetime that is absent, not a number or not whole counts as 3600, hence 3300 in these
        // rows.
        QTest::newRow("missing") << QByteArray() << 3300;
        QTest::newRow("abc") << QByteArray("\"abc\"") << 3300;
        QTest::newRow("500.0 is not whole") << QByteArray("500.0") << 3300;
    }
    void idTokenCacheFollowsTheLifetime()
    {
        QFETCH(QByteArray, expiresIn);
        QFETCH(int, usableSeconds);
        // A null value tells the fake to leave the member out; other rows pass raw JSON so that a
        // quoted and a bare number can both be tried.
        _fake->refreshExpiresIn = expiresIn.isEmpty() ? OrderedJson() : OrderedJson::parse(expiresIn.toStdString());
        seedLinkedAccount();
        const QString first = await(_cloud->getIdToken());
        QCOMPARE(_cloud->idTokenValidUntil(), std::optional<QDateTime>(kStart.addSecs(usableSeconds)));
        // The limit itself is already too late: one second before it the cached token is handed
        // out, and at exactly that second a refresh is made.
        _now = kStart.addSecs(usableSeconds - 1);
        QCOMPARE(await(_cloud->getIdToken()), first);
        QCOMPARE(await(_cloud->getIdToken()), first); // the cache still holds it after handing it out
        QCOMPARE(_fake->requestsTo(Route::refresh).size(), 1);
        _now = kStart.addSecs(usableSeconds);
        QVERIFY(await(_cloud->getIdToken()) != first);
        QCOMPARE(_fake->requestsTo(Route::refresh).size(), 2);
    }

    void refreshRequestIsTheIdentityServicesForm()
    {
        // The token holds characters with a meaning in a form. A bare + would be read back as a
        // blank, and = and / are escaped as well, giving 1%2F%2Fa%2Bb%2Fc%3Dd.
        seedLinkedAccount(QStringLiteral("1//a+b/c=d"));
        const QString token = await(_cloud->getIdToken());
        QVERIFY(_fake->isValidIdToken(token));
        const auto refresh = _fake->requestsTo(Route::refresh).value(0);
        QCOMPARE(refresh.query.queryItemValue("key"), _fake->apiKey);
        QCOMPARE(refresh.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(refresh.body, QByteArray("grant_type=refresh_token&refresh_token=1%2F%2Fa%2Bb%2Fc%3Dd"));
    }

    void forcedRefreshReplacesAValidToken()
    {
        seedLinkedAccount();
        const QString first = await(_cloud->getIdToken());
        const QString forced = await(_cloud->getIdToken(true));
        QVERIFY(forced != first);
        // The forced token has to replace the cached one; the plain call returns it without a
        // third request.
        QCOMPARE(await(_cloud->getIdToken()), forced);
        QCOMPARE(_fake->requestsTo(Route::refresh).size(), 2);
    }

    void refreshTokenKeptOrReplaced_data()
    {
        QTest::addColumn<bool>("rotate");
        QTest::newRow("repeated token keeps the secret") << false;
        QTest::newRow("new token replaces it") << true;
    }
    void refreshTokenKeptOrReplaced()
    {
        QFETCH(bool, rotate);
        _fake->rotateRefreshTokens = rotate;
        seedLinkedAccount(QStringLiteral("1//first"));
        await(_cloud->getIdToken());
        // After a rotation the old token is worthless, so the service must store the new one
        // before the next refresh; without a rotation the secret stays as planted.
        QCOMPARE(storedRefreshToken(), std::optional<QString>(rotate ? _fake->currentRefreshToken() : "1//first"));
        QCOMPARE(_fake->currentRefreshToken() == QStringLiteral("1//first"), !rotate);
    }

    void concurrentCallersShareOneRefresh()
    {
        // Rotation makes sharing necessary: a second refresh sent alongside the first would carry
        // a token that the fake has already replaced.
        _fake->rotateRefreshTokens = true;
        seedLinkedAccount();
        auto a = _cloud->getIdToken();
        auto b = _cloud->getIdToken();
        // Even a forced call joins the refresh in flight, because the token it brings is as new as
        // one it could ask for.
        auto c = _cloud->getIdToken(true);
        const QString ta = await(std::move(a)), tb = await(std::move(b)), tc = await(std::move(c));
        QCOMPARE(_fake->requestsTo(Route::refresh).size(), 1);
        QCOMPARE(tb, ta);
        QCOMPARE(tc, ta);
        // The rotated token is the one kept, so the next refresh still works.
        QCOMPARE(storedRefreshToken(), std::optional<QString>(_fake->currentRefreshToken()));
        QVERIFY(_fake->isValidIdToken(await(_cloud->getIdToken(true))));
    }

    void refreshFailures_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QString>("message");
        QTest::newRow("no stored token") << 0 << "Sign in with Google first.";
        QTest::newRow("revoked token")
            << 1 << "Your Google session expired. Sign in again in Settings. (TOKEN_EXPIRED)";
        QTest::newRow("reply not JSON") << 2 << "Your Google session expired. Sign in again in Settings. (unknown error)";
        QTest::newRow("no id_token") << 3 << "Could not refresh the Google session. Sign in again in Settings.";
    }
    void refreshFailures()
    {
        QFETCH(int, scenario);
        if (scenario == 0) {
            // A uid without a secret: the account counts as linked, yet there is nothing to
            // refresh with.
            Preferences::open()->setValue(QStringLiteral("cloud_account_uid"), QStringLiteral("uid-1"));
            await(_cloud->init());
        } else {
            seedLinkedAccount();
        }
        if (scenario == 1)
            _fake->setRefreshToken(QStringLiteral("1//revoked-elsewhere"));
        if (scenario == 2)
            _fake->fault(Route::refresh, {.status = 500, .notJson = true});
        if (scenario == 3)
            _fake->refreshIncludesIdToken = false;
        // Stays empty when nothing is thrown, which no row expects, so a missing exception fails
        // the comparison.
        QString got;
        try {
            await(_cloud->getIdToken());
        } catch (const CloudAccountException &e) {
            got = e.message;
        }
        QTEST(got, "message");
        QVERIFY(_cloud->isLinked()); // a failed refresh does not unlink
    }

    // A refresh that never answers must not hold every later call back.
    void refreshThatNeverAnswersTimesOut()
    {
        seedLinkedAccount();
        // Applies to the service's own HTTP client, so the refresh gives up after 300 ms; the
        // shared refresh must be cleared then, or the next call would join a dead one.
        _cloud->http().setDeadline(std::chrono::milliseconds(300));
        _fake->fault(Route::refresh, {.delivery = FakeCloudServer::Delivery::noReply});
        bool timedOut = false;
        try {
            await(_cloud->getIdToken());
        } catch (const HttpTimeoutError &) {
            timedOut = true;
        }
        QVERIFY(timedOut);
        // The next caller starts a fresh refresh, which the fake now answers.
        QVERIFY(_fake->isValidIdToken(await(_cloud->getIdToken())));
    }

    void unlinkForgetsTheAccount()
    {
        await(_cloud->unlink()); // nothing linked: no error
        await(_cloud->linkWithGoogle());
        // Created after the link so that the signals of signing in are not counted.
        QSignalSpy changed(_cloud, &CloudAccountService::accountChanged);
        await(_cloud->unlink());
        QCOMPARE(changed.size(), 1);
        QVERIFY(!_cloud->isLinked());
        QCOMPARE(_cloud->uid(), std::nullopt);
        QCOMPARE(_cloud->idTokenValidUntil(), std::nullopt);
        QCOMPARE(storedRefreshToken(), std::nullopt);
        auto prefs = Preferences::open();
        QVERIFY(!prefs->contains(QStringLiteral("cloud_account_uid")));
        QVERIFY(!prefs->contains(QStringLiteral("cloud_account_email")));
        // The registered sign-out hook reaches the same service.
        QVERIFY(CloudAccountLink::current());
    }

    // A refresh answered after sign-out must not put the (rotated) token back.
    void refreshAnsweredAfterUnlinkStoresNothing()
    {
        // With rotation on, the late reply carries a new refresh token, which is the value that
        // could wrongly be stored again.
        _fake->rotateRefreshTokens = true;
        seedLinkedAccount();
        auto refreshing = _cloud->getIdToken(true);
        await(_cloud->unlink());
        // The caller still gets an answer: the same error as without an account, not a token for
        // the one just forgotten.
        QCOMPARE(failureOf(std::move(refreshing)), QStringLiteral("Sign in with Google first."));
        QCOMPARE(storedRefreshToken(), std::nullopt);
        QCOMPARE(_cloud->idTokenValidUntil(), std::nullopt);
    }

    void authorizedPost_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QString>("code");      // empty: success
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        const QString fallback = QStringLiteral("The request failed. Check your internet connection and try again.");
        QTest::newRow("ok true") << 0 << "" << "" << 200 << 1;
        // A 200 alone is no success; the body has to say ok true.
        QTest::newRow("200 without ok") << 1 << "request_failed" << fallback << 200 << 1;
        QTest::newRow("ok false with error") << 2 << "insufficient_balance" << "Top up your wallet." << 402 << 1;
        QTest::newRow("401 then 200") << 3 << "" << "" << 200 << 2;
        QTest::newRow("401 twice") << 4 << "unauthenticated" << "second refusal" << 401 << 2;
        QTest::newRow("not JSON") << 5 << "request_failed" << fallback << 500 << 1;
        QTest::newRow("JSON array") << 6 << "request_failed" << fallback << 200 << 1;
        // Only a 401 is sent again. Another failure may come after the server has acted, and a
        // repeated post could then send a message twice.
        QTest::newRow("503 is not retried") << 7 << "request_failed" << fallback << 503 << 1;
        QTest::newRow("ID token expired at the server: one refresh, then ok") << 8 << "" << "" << 200 << 2;
    }
    void authorizedPost()
    {
        QFETCH(int, scenario);
        QFETCH(QString, code);
        seedLinkedAccount();
        int calls = 0;
        // A planted fault answers in place of this handler, so rows 5 to 7 do not depend on it,
        // and row 3 reaches it only with the retry.
        _fake->functionHandler = [&](const FakeCloudServer::Request &r) {
            ++calls;
            OrderedJson body = OrderedJson::object();
            switch (scenario) {
            case 1: body["balance"] = 10; return FakeCloudServer::Reply::json(200, body);
            case 2:
                body["ok"] = false;
                body["error"] = {{"code", "insufficient_balance"}, {"message", "Top up your wallet."}, {"details", {{"needPaise", 150}}}};
                return FakeCloudServer::Reply::json(402, body);
            case 4:
                // The count gives the two refusals different texts, which shows that the caller is
                // told the second.
                body["error"] = {{"code", "unauthenticated"}, {"message", calls == 1 ? "first refusal" : "second refusal"}};
                return FakeCloudServer::Reply::json(401, body);
            default:
                body["ok"] = true;
                body["echo"] = r.json();
                return FakeCloudServer::Reply::json(200, body);
            }
        };
        if (scenario == 3)
            _fake->fault(Route::functions, {.status = 401, .body = R"({"error":{"code":"unauthenticated"}})"});
        if (scenario == 5)
            _fake->fault(Route::functions, {.status = 500, .notJson = true});
        if (scenario == 6)
            _fake->fault(Route::functions, {.jsonArray = true});
        if (scenario == 7)
            _fake->fault(Route::functions, {.status = 503, .notJson = true, .times = 2});
        if (scenario == 8) {
            await(_cloud->getIdToken()); // cached here, still valid by our clock
            // The service still holds the cached token as valid and sends it. The fake refuses it
            // with a 401, one refresh follows and the retry succeeds: two posts.
            _fake->expireIdTokens();
        }

        OrderedJson body = OrderedJson::object();
        body["invoiceId"] = 42;
        body["amountPaise"] = 150000;
        body["channel"] = "whatsapp";
        try {
            const OrderedJson reply = await(_cloud->authorizedPost(QStringLiteral("/messages/send"), body));
            QVERIFY2(code.isEmpty(), "expected a failure");
            QCOMPARE(reply["ok"], OrderedJson(true));
            // The echo is the body as the fake got it; comparing the dumped text shows that the
            // members kept their order.
            QCOMPARE(reply["echo"].dump(), std::string(R"({"invoiceId":42,"amountPaise":150000,"channel":"whatsapp"})"));
        } catch (const CloudApiException &e) {
            QCOMPARE(e.code, code);
            QTEST(e.message, "message");
            QTEST(e.statusCode.value_or(-1), "status");
            QCOMPARE(e.details.has_value(), scenario == 2);
            if (scenario == 2)
                QCOMPARE((*e.details)["needPaise"], OrderedJson(150));
        }
        const auto posts = _fake->requestsTo(Route::functions);
        QTEST(int(posts.size()), "requests");
        for (const auto &post : posts) {
            QCOMPARE(post.path, QStringLiteral("/messages/send"));
            QCOMPARE(post.header("Content-Type"), QByteArray("application/json"));
            QVERIFY(post.header("Authorization").startsWith("Bearer fake-id-token-"));
        }
        if (posts.size() == 2) // the retry carried a freshly refreshed token
            QVERIFY(posts[0].header("Authorization") != posts[1].header("Authorization"));
    }

    void authorizedPostTransportFailures_data()
    {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<bool>("timeout");
        QTest::newRow("no reply: time-out") << int(FakeCloudServer::Delivery::noReply) << true;
        QTest::newRow("trickle: the deadline is overall") << int(FakeCloudServer::Delivery::trickle) << true;
        QTest::newRow("closed mid-body") << int(FakeCloudServer::Delivery::closeMidBody) << false;
    }
    void authorizedPostTransportFailures()
    {
        QFETCH(int, delivery);
        QFETCH(bool, timeout);
        seedLinkedAccount();
        // The ID token is fetched while the deadline is still the usual one, so that the short
        // limit set next applies to the post alone.
        await(_cloud->getIdToken());
        _cloud->http().setDeadline(std::chrono::milliseconds(600));
        _fake->trickleInterval = std::chrono::milliseconds(50); // a byte every 50 ms: never a stall
        _fake->fault(Route::functions, {.delivery = FakeCloudServer::Delivery(delivery)});
        QElapsedTimer clock;
        clock.start();
        bool timedOut = false, transport = false;
        try {
            await(_cloud->authorizedPost(QStringLiteral("/wallet/status"), OrderedJson::object()));
        } catch (const HttpTimeoutError &) {
            timedOut = true;
        } catch (const HttpTransportError &) {
            transport = true;
        }
        QCOMPARE(timedOut, timeout);
        QCOMPARE(transport, !timeout);
        // The limit is 600 ms; 5 seconds leaves room for a slow machine while still telling an
        // overall deadline from one that each byte renews.
        if (timeout)
            QVERIFY(clock.elapsed() < 5000);
    }

    void untrustedCertificateIsATransportError()
    {
        QTemporaryDir certs;
        const QSslConfiguration tls = selfSignedTlsConfiguration(certs.path());
        if (tls.localCertificate().isNull())
            QSKIP("openssl could not make a certificate");
        // A second server with its own certificate takes only the functions' place; the ID token
        // still comes from the usual fake.
        FakeCloudServer secure;
        QVERIFY(secure.listenTls(tls));
        seedLinkedAccount();
        await(_cloud->getIdToken());
        // The address is looked up at each call, so changing the variable now redirects the
        // service that already exists.
        qputenv("TARVELLON_CLOUD_FUNCTIONS_URL", secure.baseUrl().toUtf8());
        QString why;
        try {
            await(_cloud->authorizedPost(QStringLiteral("/wallet/status"), OrderedJson::object()));
        } catch (const HttpTransportError &e) {
            why = QString::fromUtf8(e.what());
        }
        QVERIFY2(why.startsWith(QStringLiteral("Could not reach 127.0.0.1: ")), qPrintable(why));
        QVERIFY(secure.requests.isEmpty()); // nothing was sent over the untrusted connection
    }

    void plainHttpOnlyToThisComputer()
    {
        seedLinkedAccount();
        await(_cloud->getIdToken());
        qputenv("TARVELLON_CLOUD_FUNCTIONS_URL", "http://example.com");
        QCOMPARE(failureOf(_cloud->authorizedPost(QStringLiteral("/wallet/status"), OrderedJson::object())),
                 QStringLiteral("Refused to contact example.com: only https, or plain http to this computer, is allowed."));
    }

    void linkControllerMessages_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QString>("message");
        QTest::newRow("linked and opened") << 0 << "";
        QTest::newRow("account error") << 1 << "Google sign-in failed: INVALID_IDP_RESPONSE";
        // The detail of a consent failure is not shown; only an account error passes its own text
        // to the user.
        QTest::newRow("flow error") << 2 << "Sign-in did not complete. Check your internet connection and try again.";
        QTest::newRow("Sign-in did not complete after a successful link")
            << 3 << "Signed in, but the workspace could not be opened: the company profile could not be read";
    }
    void linkControllerMessages()
    {
        QFETCH(int, scenario);
        int opened = 0;
        // The first callback links and the second opens the workspace, which runs only after the
        // first has finished without an exception.
        GoogleLinkController controller(
            [&]() -> QCoro::Task<> {
                if (scenario == 1)
                    throw CloudAccountException(QStringLiteral("Google sign-in failed: INVALID_IDP_RESPONSE"));
                if (scenario == 2)
                    throw GoogleConsent::ConsentError("Google sign-in was refused: access_denied");
                co_return;
            },
            [&]() -> QCoro::Task<> {
                ++opened;
                if (scenario == 3)
                    throw std::runtime_error("the company profile could not be read");
                co_return;
            });
        await(controller.link());
        QTEST(controller.errorText(), "message");
        // Row 3 counts as opened because the counter rises before the throw; in rows 1 and 2 the
        // link failed and the second callback was not reached.
        QCOMPARE(opened, scenario == 0 || scenario == 3 ? 1 : 0);
        QVERIFY(!controller.isLinking());
    }

    void secondLinkWhileLinkingDoesNothing()
    {
        int links = 0;
        // Holds the first link open until complete() is called, so the second call surely arrives
        // while linking is under way.
        SharedCompletion gate = SharedCompletion::pending();
        GoogleLinkController controller(
            [&]() -> QCoro::Task<> {
                ++links;
                auto waiting = gate.wait();
                co_await std::move(waiting);
            },
            []() -> QCoro::Task<> { co_return; });
        auto first = controller.link();
        QVERIFY(controller.isLinking());
        // Set up after the first link has begun, so any signal counted would come from the second
        // call.
        QSignalSpy changed(&controller, &GoogleLinkController::stateChanged);
        await(controller.link());
        QCOMPARE(links, 1);
        QCOMPARE(changed.size(), 0);
        gate.complete();
        await(std::move(first));
        QVERIFY(!controller.isLinking());
    }
};

QTEST_GUILESS_MAIN(CloudAccountServiceTest)
#include "cloud_account_service_test.moc"

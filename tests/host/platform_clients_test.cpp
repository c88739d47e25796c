// The app's printing and URL clients over a fake host context.
#include "services/platform_channels.h"
#include "services/print_client.h"
#include "services/url_launcher.h"
#include "tarvellon_app_abi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <map>

namespace {

// Answers each channel with a canned reply (none: no handler), now or on a later turn of the loop.
struct FakeHost {
    // Keyed by channel name. A channel without an entry, or with an empty optional, is answered
    // with a null pointer and length 0, the way a channel without a handler looks to the app.
    std::map<QByteArray, std::optional<QByteArray>> replies;
    bool later = false;
    QList<QPair<QByteArray, QJsonObject>> sent;

    // Static because the context holds a plain function pointer; the user pointer leads back to
    // the object. Each message is recorded before it is answered, so the tests can count messages
    // whatever the reply.
    static void send(void *user, const char *channel, const uint8_t *bytes, size_t len, TarvellonReplyFn onReply,
                     void *replyUser)
    {
        auto *self = static_cast<FakeHost *>(user);
        self->sent.append({QByteArray(channel),
                           QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(len))).object()});
        std::optional<QByteArray> reply;
        if (auto it = self->replies.find(channel); it != self->replies.end())
            reply = it->second;
        // Captures by value, since a later delivery runs after send() has returned. The copied
        // reply keeps the bytes alive while onReply reads them.
        auto deliver = [onReply, replyUser, reply] {
            if (reply)
                onReply(replyUser, reinterpret_cast<const uint8_t *>(reply->constData()), size_t(reply->size()));
            else
                onReply(replyUser, nullptr, 0);
        };
        // A zero timer fires on the next turn of the event loop, so the caller is really suspended
        // in between. Otherwise the reply arrives before send() returns, and the clients must cope
        // with both.
        if (self->later)
            QTimer::singleShot(0, deliver);
        else
            deliver();
    }
};

// QCoro 0.8's waitFor does not carry exceptions out: catch inside a coroutine of our own.
QCoro::Task<> printCatchingCode(QByteArray pdf, QString job, QString *code)
{
    // The document and job name are parameters by value and so live in the coroutine frame across
    // the suspension. The code goes out through a pointer, whose target must outlive the wait; it
    // stays empty when nothing was thrown.
    try {
        co_await PrintClient::printPdf(pdf, job);
    } catch (const PlatformChannelError &e) {
        *code = e.code;
    }
}

} // namespace

// Each test sets a canned reply, runs a client coroutine to its end with QCoro::waitFor and then
// looks at what was sent. PlatformChannels is one shared object, so init() attaches a new context
// to it and cleanup() detaches that again.
class PlatformClientsTest : public QObject {
    Q_OBJECT
private:
    FakeHost _host;
    // Points at _host and is itself handed to PlatformChannels by address; as members both stay in
    // place for the whole test.
    TarvellonEngineContext _ctx{};

private slots:
    void init()
    {
        _host = FakeHost{};
        _ctx = TarvellonEngineContext{};
        _ctx.abi_version = TARVELLON_ABI_VERSION;
        _ctx.channel_user = &_host;
        _ctx.send = &FakeHost::send;
        // Attached last, once the version, the user pointer and the send function are filled in.
        PlatformChannels::instance().attach(&_ctx);
    }
    void cleanup() { PlatformChannels::instance().detach(); }

    void testCapabilities_data()
    {
        QTest::addColumn<bool>("later");
        QTest::addColumn<QByteArray>("reply"); // empty: no plugin
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("share");
        QTest::newRow("desktop: print, no share") << false << QByteArray("{\"result\":{\"print\":true,\"share\":false}}") << true << false;
        QTest::newRow("answered later") << true << QByteArray("{\"result\":{\"print\":true,\"share\":true}}") << true << true;
        // With no plugin the question is still sent, and the null reply reads as neither printing
        // nor sharing.
        QTest::newRow("no plugin") << false << QByteArray() << false << false;
    }
    void testCapabilities()
    {
        QFETCH(bool, later);
        QFETCH(QByteArray, reply);
        _host.later = later;
        if (!reply.isEmpty())
            _host.replies["tarvellon/print"] = reply;
        const PrintCapabilities caps = QCoro::waitFor(PrintClient::capabilities());
        QTEST(caps.print, "print");
        QTEST(caps.share, "share");
        // Exactly one message: asking for both capabilities takes a single call.
        QCOMPARE(_host.sent.size(), 1);
        QCOMPARE(_host.sent.at(0).second.value(QStringLiteral("method")).toString(), QStringLiteral("capabilities"));
    }

    void testPrintPdf_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << QByteArray("{\"result\":true}") << true;
        QTest::newRow("cancelled") << QByteArray("{\"result\":false}") << false;
        QTest::newRow("no plugin") << QByteArray() << false;
    }
    void testPrintPdf()
    {
        QFETCH(QByteArray, reply);
        if (!reply.isEmpty())
            _host.replies["tarvellon/print"] = reply;
        // Answers on a later turn, so the document must still be usable after the coroutine has
        // been suspended.
        _host.later = true;
        QTEST(QCoro::waitFor(PrintClient::printPdf(QByteArray("%PDF-1.4 x"), QStringLiteral("INV-0007"))), "printed");
        QCOMPARE(_host.sent.size(), 1);
        const QJsonObject args = _host.sent.at(0).second.value(QStringLiteral("args")).toObject();
        QCOMPARE(args.value(QStringLiteral("jobName")).toString(), QStringLiteral("INV-0007"));
        // The raw bytes travel as base64 inside the JSON. Ten bytes are three groups of three and
        // one left over, hence 16 characters ending in "==".
        QCOMPARE(args.value(QStringLiteral("pdfBase64")).toString(), QStringLiteral("JVBERi0xLjQgeA==")); // base64 -w0
    }

    void testPrintErrorThrows()
    {
        // The error arrives after the suspension, so the exception is thrown when the coroutine
        // resumes and not in the first call.
        _host.later = true;
        _host.replies["tarvellon/print"] = QByteArray("{\"error\":{\"code\":\"bad_args\",\"message\":\"No PDF document was given\"}}");
        QString code;
        QCoro::waitFor(printCatchingCode(QByteArray("x"), QStringLiteral("a"), &code));
        QCOMPARE(code, QStringLiteral("bad_args"));
        // Nothing to print is refused before it reaches the plugin.
        QVERIFY(!QCoro::waitFor(PrintClient::printPdf(QByteArray(), QStringLiteral("a"))));
        // Still the one message from the first call: the empty document gave false without a
        // second.
        QCOMPARE(_host.sent.size(), 1);
    }

    void testLaunch_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("messages");
        QTest::newRow("https opened") << "https://example.com/pay" << QByteArray("{\"result\":true}") << true << 1;
        QTest::newRow("refused by the plugin") << "https://example.com/" << QByteArray("{\"result\":false}") << false << 1;
        // Unlike printPdf(), launch() turns an error reply into false and throws nothing.
        QTest::newRow("plugin error") << "mailto:ca@example.com" << QByteArray("{\"error\":{\"code\":\"x\",\"message\":\"y\"}}") << false << 1;
        QTest::newRow("no plugin") << "https://example.com/" << QByteArray() << false << 1;
        // The plugin would have said yes here, so the false can come from the client alone, and
        // the count of 0 shows that it did not ask.
        QTest::newRow("file address never sent") << "file:///etc/passwd" << QByteArray("{\"result\":true}") << false << 0;
    }
    void testLaunch()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, reply);
        if (!reply.isEmpty())
            _host.replies["tarvellon/url"] = reply;
        QTEST(QCoro::waitFor(UrlLauncher::launch(QUrl(url))), "opened");
        QTEST(int(_host.sent.size()), "messages");
        // The address must reach the plugin character for character as it was given.
        if (!_host.sent.isEmpty())
            QCOMPARE(_host.sent.at(0).second.value(QStringLiteral("args")).toObject().value(QStringLiteral("url")).toString(), url);
    }
};

// A core application without a display: the waits and the zero timer need its event loop.
QTEST_GUILESS_MAIN(PlatformClientsTest)
#include "platform_clients_test.moc"

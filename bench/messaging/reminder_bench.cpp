// The automatic reminders' run over a large shop: 100,000 documents of which 10,000 invoices are
// overdue, every one reminded through the fake's wallet (in a thread of its own) with the send's
// checks, body, reply, balance correction and audit row. The yardstick is the same number of bare
// CloudAccountService::authorizedPost round trips of the same request to the same fake. Prints both,
// per send, and their ratio (limit 1.5). The account's refresh token lives in the Secret Service, so
// it runs in the tests' keyring:
//
//     tests/support/with_secret_service.sh build/bench/messaging/reminder_bench [--documents 100000] [--overdue 10000]
#include "../bench_support.h"
#include "../billing/billing_data.h"

#include "controllers/billing_controller.h"
#include "services/auth_service.h"
#include "services/cloud/cloud_account_service.h"
#include "services/database_service.h"
#include "services/messaging/messaging_service.h"
#include "services/messaging/reminder_scheduler_service.h"
#include "support/fake_cloud_server.h"
#include "support/test_env.h"
#include "utils/app_toast.h"
#include "utils/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace {

// Every invoice paid, then `overdue` of them (spread over the years) unpaid and due long ago.
QCoro::Task<int> makeOverdue(int overdue)
{
    DatabaseService &db = DatabaseService::instance();
    const QString allPaid = QStringLiteral("UPDATE invoices SET paid_amount = grand_total, due_date = NULL, status = 'PAID' "
                                           "WHERE document_type = 'INVOICE'");
    const QString count = QStringLiteral("SELECT count(*) FROM invoices WHERE document_type = 'INVOICE'");
    const QString someDue = QStringLiteral("UPDATE invoices SET paid_amount = 0, due_date = '2025-01-01', status = 'ISSUED' "
                                           "WHERE id IN (SELECT id FROM (SELECT id, row_number() OVER (ORDER BY id) AS n "
                                           "FROM invoices WHERE document_type = 'INVOICE') WHERE n % ? = 0 LIMIT ?)");
    const QString made = QStringLiteral("SELECT count(*) FROM invoices WHERE due_date = '2025-01-01'");
    auto paying = db.rawQuery(allPaid);
    co_await std::move(paying);
    auto counting = db.rawQuery(count);
    const DbRows invoices = co_await std::move(counting);
    const int step = std::max(1, invoices.value(0).at(0).toInt() / std::max(1, overdue));
    auto owing = db.rawQuery(someDue, {step, overdue});
    co_await std::move(owing);
    auto checking = db.rawQuery(made);
    const DbRows rows = co_await std::move(checking);
    co_return rows.value(0).at(0).toInt();
}

// The same request as a reminder, bare, n times.
QCoro::Task<> bareRoundTrips(CloudAccountService *cloud, Invoice sample, int n)
{
    const QString path = QStringLiteral("/sendInvoiceMessage");
    const QString origin = QStringLiteral("manual");
    const QString phone = QStringLiteral("919800000001");
    for (int i = 0; i < n; ++i) {
        const OrderedJson body = MessagingService::sendBody(MessagingService::generateMessageId(), MessageChannel::whatsapp,
                                                            MessageKind::invoice, origin, phone, sample, std::nullopt);
        auto posting = cloud->authorizedPost(path, body);
        co_await std::move(posting);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments().withNumber("overdue", "Overdue invoices.", 10000).withCache().parse(app);
    BillingData::Size size;
    size.documents = args.documents();
    const int wanted = args.number("overdue");
    const QString cached = BillingData::ensureDatabase(size, args.cache());

    initTestProcess();
    TestEnv env;
    Preferences::open()->clear();
    const QString path = env.path(QStringLiteral("db/reminders.db"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::copy(cached, path);
    env.useDatabase(path);
    const int overdue = Bench::run(makeOverdue(wanted));

    QThread serverThread;
    serverThread.start();
    FakeCloudServer *fake = nullptr;
    QObject anchor;
    anchor.moveToThread(&serverThread);
    const auto onServer = [&](std::function<void()> f) { QMetaObject::invokeMethod(&anchor, f, Qt::BlockingQueuedConnection); };
    onServer([&] {
        fake = new FakeCloudServer();
        fake->listen();
        fake->wallet.balancePaise = 1'000'000'000;
        fake->wallet.autoReminders = true;
        fake->setRefreshToken(QStringLiteral("1//bench-refresh-token"));
    });
    fake->configureEnvironment();

    // A linked account, a session user, the sales data, the messaging and the scheduler.
    {
        auto prefs = Preferences::open();
        prefs->setValue(QStringLiteral("cloud_account_uid"), fake->uid);
        prefs->sync();
    }
    Bench::run(LocalSecretStore().write(QString::fromLatin1(CloudAccountService::kRefreshTokenKey),
                                        QStringLiteral("1//bench-refresh-token")));
    auto *cloud = Registry::put(new CloudAccountService());
    Bench::run(cloud->init());
    auto *auth = Registry::put(new AuthService(nullptr));
    Bench::run(auth->ensureLocalSession());
    auto *billing = Registry::put(new BillingController(BillingController::Clock{}));
    Bench::run(billing->initialLoad().wait());
    MessagingService::Options options;
    options.sleep = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
    auto *messaging = Registry::put(new MessagingService(options));
    auto *scheduler = Registry::put(new ReminderSchedulerService());
    ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
    if (billing->overdueInvoices().size() != overdue) {
        std::fprintf(stderr, "overdue list: %lld, expected %d\n", qlonglong(billing->overdueInvoices().size()), overdue);
        return 1;
    }

    int sendsBefore = 0;
    onServer([&] { sendsBefore = fake->chargedSends; });
    QElapsedTimer t;
    t.start();
    Bench::run(scheduler->runIfDue());
    const double runSeconds = t.nsecsElapsed() / 1e9;
    int reminded = 0;
    onServer([&] { reminded = fake->chargedSends - sendsBefore; });
    if (reminded != overdue) {
        std::fprintf(stderr, "the run reminded %d of %d\n", reminded, overdue);
        return 1;
    }

    // The same request, bare, as many times: the reminders charge; these are charged as invoices.
    const Invoice sample = billing->overdueInvoices().value(0);
    t.restart();
    Bench::run(bareRoundTrips(cloud, sample, overdue));
    const double bareSeconds = t.nsecsElapsed() / 1e9;
    Q_UNUSED(messaging)

    Registry::clear();
    onServer([&] { delete fake; });
    serverThread.quit();
    serverThread.wait();

    std::printf("shop: %d documents, %d overdue invoices; fake server on 127.0.0.1 in its own thread\n", size.documents, overdue);
    std::printf("reminder run            %.3f s  (%.0f us per reminder)\n", runSeconds, runSeconds / overdue * 1e6);
    std::printf("bare authorizedPost     %.3f s  (%.0f us per round trip)\n", bareSeconds, bareSeconds / overdue * 1e6);
    std::printf("ratio run / bare        %.2f  (limit 1.50)\n", runSeconds / bareSeconds);
    return runSeconds / bareSeconds <= 1.5 ? 0 : 2;
}

#pragma once

#include "services/cloud/cloud_account_service.h"
#include "support/fake_cloud_server.h"
#include "support/message_capture.h"
#include "support/test_env.h"
#include "utils/preferences.h"

#include <QtTest>

// A fresh home, the fake of the online services and a registered CloudAccountService, linked or not,
// with a pinned clock. For the tests of what rests on the account.
struct CloudFixture {
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<MessageCapture> log;
    std::unique_ptr<FakeCloudServer> fake;
    CloudAccountService *cloud = nullptr;
    QDateTime now;

    void setUp(QDateTime start)
    {
        env = std::make_unique<TestEnv>();
        Preferences::open()->clear(); // Qt keeps one preferences file per process, whatever HOME says
        log = std::make_unique<MessageCapture>();
        fake = std::make_unique<FakeCloudServer>();
        QVERIFY(fake->listen());
        fake->configureEnvironment();
        now = start;
        CloudAccountService::Options options;
        options.clock = [this] { return now; };
        cloud = Registry::put(new CloudAccountService(options));
        await(LocalSecretStore().remove(QString::fromLatin1(CloudAccountService::kRefreshTokenKey)));
        await(cloud->init());
    }

    // The state a previous run leaves after linking: uid and e-mail preferences, the refresh token.
    void link(const QString &email = QStringLiteral("owner@example.com"))
    {
        auto prefs = Preferences::open();
        prefs->setValue(QStringLiteral("cloud_account_uid"), fake->uid);
        if (!email.isEmpty())
            prefs->setValue(QStringLiteral("cloud_account_email"), email);
        prefs->sync();
        fake->setRefreshToken(QStringLiteral("1//fixture-refresh-token"));
        await(LocalSecretStore().write(QString::fromLatin1(CloudAccountService::kRefreshTokenKey),
                                       QStringLiteral("1//fixture-refresh-token")));
        await(cloud->init());
    }

    // Checks no secret of the fake reached the log, then throws everything away.
    void tearDown()
    {
        const QStringList leaks = log->linesHoldingAny(fake->secrets());
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
        Registry::clear();
        cloud = nullptr;
        log.reset();
        fake.reset();
        FakeCloudServer::clearEnvironment();
        env.reset();
    }

    QList<FakeCloudServer::Request> writes() const { return fake->requestsTo(FakeCloudServer::Route::firestore); }
};

// The members of a JSON object, in order.
inline QStringList memberNames(const OrderedJson &object)
{
    QStringList names;
    if (object.is_object())
        for (const auto &[key, value] : object.items())
            names << QString::fromStdString(key);
    return names;
}

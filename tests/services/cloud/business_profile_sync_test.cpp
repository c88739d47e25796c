// The business profile sync and the cloud document write against the fake document database.
#include "cloud_fixture.h"
#include "services/cloud/business_profile_sync_service.h"
#include "services/cloud/cloud_document_write.h"
#include "services/session_hooks.h"

using Route = FakeCloudServer::Route;

namespace {

// 10:05 in India is 04:35 UTC.
const QDateTime kNow(QDate(2026, 3, 7), QTime(10, 5, 0, 250));

// A filled-in profile that is no placeholder. The name carries blanks on both sides so that the
// expected "Sharma Traders" also shows trimming. It comes back by value, so a test can change its
// own copy.
CompanyProfile shop()
{
    CompanyProfile p;
    p.id = 1;
    p.companyName = QStringLiteral("  Sharma Traders ");
    p.gstin = QStringLiteral("27AAPFU0939F1ZV");
    p.stateCode = QStringLiteral("27");
    p.address = QStringLiteral("12 MG Road");
    p.city = QStringLiteral("Pune");
    p.pincode = QStringLiteral("411001");
    p.phone = QStringLiteral("9876543210");
    p.email = QStringLiteral("shop@sharma.in");
    return p;
}

} // namespace

// Covers the path from a company profile to the user document: payloadFor() picks and trims the
// fields, syncIfNeeded() writes them when the content differs from what was last saved, and the
// saved content key makes the next call skip. The faults planted in the fake show that a failed
// run leaves no key behind. The last test checks the addresses built by CloudDocumentWrite.
class BusinessProfileSyncTest : public QObject {
    Q_OBJECT

private:
    CloudFixture _f;
    BusinessProfileSyncService *_sync = nullptr;

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _f.setUp(kNow);
        BusinessProfileSyncService::Options options;
        options.clock = [this] { return _f.now; };
        _sync = Registry::put(new BusinessProfileSyncService(options));
        // Connects SessionHooks to this service; scheduledFromTheWorkspaceHook() relies on it,
        // since it does not call syncIfNeeded() itself.
        BusinessProfileSyncService::registerHooks(_sync);
    }

    void cleanup()
    {
        _sync = nullptr;
        _f.tearDown();
    }

    void payload_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("sentAddress");
        const QStringList all{"companyName", "gstin", "stateCode", "address", "city", "pincode", "phone", "email"};
        QTest::newRow("every field") << "12 MG Road" << "27AAPFU0939F1ZV" << all << "12 MG Road";
        // Three blanks trim to nothing, and an empty field is left out altogether rather than sent
        // as an empty string.
        QTest::newRow("blank address left out") << "   " << "27AAPFU0939F1ZV"
                                                << QStringList{"companyName", "gstin", "stateCode", "city", "pincode", "phone", "email"} << "";
        QTest::newRow("no GSTIN left out") << "12 MG Road" << ""
                                           << QStringList{"companyName", "stateCode", "address", "city", "pincode", "phone", "email"} << "12 MG Road";
        QTest::newRow("250 characters cut to 200") << QString(250, QLatin1Char('a')) << "27AAPFU0939F1ZV" << all << QString(200, QLatin1Char('a'));
    }
    void payload()
    {
        QFETCH(QString, address);
        QFETCH(QString, gstin);
        CompanyProfile p = shop();
        p.address = address;
        p.gstin = gstin;
        const auto payload = BusinessProfileSyncService::payloadFor(p);
        QStringList keys;
        // Stays a null string when the payload has no address. Qt compares null and empty strings
        // as equal, so it matches the "" of that row; the key list is what proves the field
        // absent.
        QString sentAddress;
        for (const auto &[k, v] : payload) {
            keys << k;
            if (k == QLatin1String("address"))
                sentAddress = v;
        }
        QTEST(keys, "keys");
        QTEST(sentAddress, "sentAddress");
        QCOMPARE(payload.value(0).second, QStringLiteral("Sharma Traders")); // trimmed
    }

    void pushesTheUserDocument()
    {
        _f.link();
        // The heartbeat's fields of the same document stay as they are.
        _f.fake->putDocument(QStringLiteral("users/") + _f.fake->uid,
                             OrderedJson::parse(R"({"lastActiveDate":{"stringValue":"2026-03-06"}})"));
        QSignalSpy status(_sync, &BusinessProfileSyncService::statusChanged);
        QVERIFY(await(_sync->syncIfNeeded(shop())));

        const auto writes = _f.writes();
        QCOMPARE(writes.size(), 1);
        const auto &w = writes[0];
        QCOMPARE(w.method, QByteArray("PATCH"));
        QCOMPARE(w.target.left(w.target.indexOf('?')),
                 QByteArray("/v1/projects/tarvellon/databases/(default)/documents/users/uid-Owner-42"));
        // The mask names "business" as a whole, so the map is replaced as one and a field missing
        // from the new payload does not linger. The email at the end is the signed-in account's,
        // apart from the shop's address inside the map.
        QCOMPARE(w.target.mid(w.target.indexOf('?') + 1),
                 QByteArray("updateMask.fieldPaths=uid&updateMask.fieldPaths=business&updateMask.fieldPaths=businessUpdatedAt"
                            "&updateMask.fieldPaths=email"));
        QCOMPARE(w.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(_f.fake->isValidIdToken(QString::fromUtf8(w.header("Authorization").mid(7))));
        QCOMPARE(w.body,
                 QByteArray(R"({"fields":{"uid":{"stringValue":"uid-Owner-42"},"business":{"mapValue":{"fields":{)"
                            R"("companyName":{"stringValue":"Sharma Traders"},"gstin":{"stringValue":"27AAPFU0939F1ZV"},)"
                            R"("stateCode":{"stringValue":"27"},"address":{"stringValue":"12 MG Road"},)"
                            R"("city":{"stringValue":"Pune"},"pincode":{"stringValue":"411001"},)"
                            R"("phone":{"stringValue":"9876543210"},"email":{"stringValue":"shop@sharma.in"}}}},)"
                            R"("businessUpdatedAt":{"timestampValue":"2026-03-07T04:35:00.250Z"},)"
                            R"("email":{"stringValue":"owner@example.com"}}})"));

        QVERIFY(_sync->isSynced());
        QVERIFY(!_sync->isSyncing());
        QCOMPARE(_sync->lastError(), std::nullopt);
        QCOMPARE(_sync->lastSyncedAt(), std::optional<QDateTime>(kNow));
        QVERIFY(status.size() >= 2); // syncing, then saved
        // The content key: account uid plus the payload as sent. Neither the write time nor the
        // account e-mail is part of it, so those cannot make unchanged content look new.
        QCOMPARE(Preferences::open()->value(QStringLiteral("business_profile_synced_v1")).toString(),
                 QStringLiteral(R"({"uid":"uid-Owner-42","business":{"companyName":"Sharma Traders","gstin":"27AAPFU0939F1ZV",)"
                                R"("stateCode":"27","address":"12 MG Road","city":"Pune","pincode":"411001",)"
                                R"("phone":"9876543210","email":"shop@sharma.in"}})"));
        const OrderedJson stored = _f.fake->documents.value(QStringLiteral("users/uid-Owner-42"));
        // Existing members keep their place and new ones are appended, so lastActiveDate leads
        // although this write did not name it.
        QCOMPARE(memberNames(stored), (QStringList{"lastActiveDate", "uid", "business", "businessUpdatedAt", "email"}));
    }

    void nothingIsSent_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::newRow("placeholder profile") << 0;
        QTest::newRow("no profile") << 1;
        QTest::newRow("no linked account") << 2;
    }
    void nothingIsSent()
    {
        QFETCH(int, scenario);
        if (scenario != 2)
            _f.link();
        std::optional<CompanyProfile> profile = shop();
        if (scenario == 0) {
            profile->companyName = QStringLiteral("My Business");
            profile->gstin = QStringLiteral("07AAAAA0000A1Z5");
            // Guards the scenario itself: were this pair no longer recognised as a placeholder,
            // the test would be sending an ordinary profile.
            QVERIFY(profile->isPlaceholder());
        }
        if (scenario == 1)
            profile.reset();
        QSignalSpy status(_sync, &BusinessProfileSyncService::statusChanged);
        QVERIFY(!await(_sync->syncIfNeeded(profile)));
        QVERIFY(_f.fake->requests.isEmpty());
        QVERIFY(!_sync->isSynced());
        QCOMPARE(_sync->lastError(), std::nullopt);
        // A run with nothing to do announces nothing; listeners see neither a syncing state nor an
        // error.
        QCOMPARE(status.size(), 0);
    }

    void unchangedContentIsNotSentAgain()
    {
        _f.link();
        // Two requests queued at once: the second finds the first's content key.
        auto first = _sync->syncIfNeeded(shop());
        // Started before the first is awaited. Both answer true although only one write goes out,
        // so true means the content is saved in the cloud, not that this call sent it.
        auto second = _sync->syncIfNeeded(shop());
        QVERIFY(await(std::move(first)));
        QVERIFY(await(std::move(second)));
        QCOMPARE(_f.writes().size(), 1);
        // A changed account e-mail alone is no new content.
        _f.link(QStringLiteral("new-address@example.com"));
        QVERIFY(await(_sync->syncIfNeeded(shop())));
        QCOMPARE(_f.writes().size(), 1);
        // A changed profile is.
        CompanyProfile moved = shop();
        moved.city = QStringLiteral("Nashik");
        QVERIFY(await(_sync->syncIfNeeded(moved)));
        QCOMPARE(_f.writes().size(), 2);
    }

    void scheduledFromTheWorkspaceHook()
    {
        _f.link();
        SessionHooks::scheduleProfileSync(shop());
        // The hook hands back nothing to await, so the test polls. The write is counted when the
        // fake receives it, before the service has handled the reply, hence the second wait for
        // isSynced().
        QTRY_COMPARE(_f.writes().size(), 1);
        QTRY_VERIFY(_sync->isSynced());
    }

    void unauthorizedOnceThenSaved()
    {
        _f.link();
        _f.fake->fault(Route::firestore, {.status = 401, .body = R"({"error":{"code":401,"message":"expired"}})"});
        QVERIFY(await(_sync->syncIfNeeded(shop())));
        const auto writes = _f.writes();
        // One refusal leads to a new token and one retry; the differing headers show that the
        // retry did not repeat the old token.
        QCOMPARE(writes.size(), 2);
        QVERIFY(writes[0].header("Authorization") != writes[1].header("Authorization"));
        QVERIFY(_sync->isSynced());
    }

    void failures_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QString>("lastError");
        QTest::newRow("403 with the reply's message")
            << 0 << "Cloud save failed: Missing or insufficient permissions.";
        QTest::newRow("500 not JSON") << 1 << "Cloud save failed (HTTP 500).";
        QTest::newRow("401 twice") << 2 << "Cloud save failed: expired";
        QTest::newRow("session revoked")
            << 3 << "Your Google session expired. Sign in again in Settings. (TOKEN_EXPIRED)";
        QTest::newRow("no reply") << 4 << "Could not reach your Google account. It will retry later.";
    }
    void failures()
    {
        QFETCH(int, scenario);
        _f.link();
        switch (scenario) {
        case 0:
            _f.fake->fault(Route::firestore,
                           {.status = 403, .body = R"({"error":{"code":403,"message":"Missing or insufficient permissions.","status":"PERMISSION_DENIED"}})"});
            break;
        case 1: _f.fake->fault(Route::firestore, {.status = 500, .notJson = true}); break;
        // Two refusals are needed to fail: the first is spent on the retry with a new token, and
        // the second reply's message is the one reported.
        case 2: _f.fake->fault(Route::firestore, {.status = 401, .body = R"({"error":{"message":"expired"}})", .times = 2}); break;
        // The fake now expects another refresh token than the one kept at linking, so getting an
        // ID token already fails and its message is reported without the "Cloud save failed" lead.
        case 3: _f.fake->setRefreshToken(QStringLiteral("1//rotated-elsewhere")); break;
        case 4:
            // The fake holds the request open without answering, so the short deadline ends the
            // wait after 300 ms.
            _sync->http().setDeadline(std::chrono::milliseconds(300));
            _f.fake->fault(Route::firestore, {.delivery = FakeCloudServer::Delivery::noReply});
            break;
        }
        QVERIFY(!await(_sync->syncIfNeeded(shop())));
        QTEST(_sync->lastErrorText(), "lastError");
        QVERIFY(!_sync->isSynced());
        QVERIFY(!_sync->isSyncing());
        QVERIFY(_f.log->contains(QStringLiteral("Business profile sync failed: ")));
        // The next run tries again.
        QVERIFY(!Preferences::open()->contains(QStringLiteral("business_profile_synced_v1")));
    }

    void documentPathSegmentsAreEncoded()
    {
        // A slash or question mark inside an id would otherwise start a new path segment or the
        // query. The mask takes only the field's name; the value "x" belongs in the body and does
        // not show in the address.
        QCOMPARE(CloudDocumentWrite::url({QStringLiteral("users"), QStringLiteral("a/b?c d")},
                                         {{QStringLiteral("uid"), QStringLiteral("x")}})
                     .toEncoded(),
                 _f.fake->baseUrl().toUtf8() +
                     "/v1/projects/tarvellon/databases/(default)/documents/users/a%2Fb%3Fc%20d?updateMask.fieldPaths=uid");
    }
};

QTEST_GUILESS_MAIN(BusinessProfileSyncTest)
#include "business_profile_sync_test.moc"

/*
 * Checks how AuthService picks the local user, records sessions, logs out and keeps the audit log,
 * against a real SQLite database. Most tests prepare the tables with SQL, await one service call
 * and read the tables back through runSql() and scalar(). ensureLocalSession() is at the centre:
 * it sets the current user, remembers the id in the preferences and adds a user_sessions row, and
 * logout() undoes the first two. Each test gets its own TestEnv and AuthService, so no state
 * passes from one to the next.
 */
#include "support/test_env.h"

#include "services/auth_service.h"
#include "services/database_service.h"
#include "session/fakes.h"
#include "utils/preferences.h"
#include "utils/registry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Waits for the statement to finish; values in args fill the "?" marks in order.
DbRows runSql(const QString &text, const QVariantList &args = {})
{
    return await(DatabaseService::instance().rawQuery(text, args));
}

// Gives the first column of the first row. No row gives an invalid QVariant, for which isNull() is
// true just as for a stored NULL, so a null check covers both.
QVariant scalar(const QString &text, const QVariantList &args = {})
{
    const DbRows rows = runSql(text, args);
    return rows.isEmpty() ? QVariant() : rows.first().at(0);
}

// Opens the preferences anew, so it reads what was saved and not what the service holds in memory.
// The result is invalid when no user is remembered.
QVariant storedSessionUser()
{
    auto prefs = Preferences::open();
    return prefs->value(QString::fromLatin1(AuthService::kSessionUserPreference));
}

} // namespace

class AuthServiceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        // Set before the service is used: an administrator inserted later gets the hash of this
        // password, which insertedAdministratorRow() compares.
        qputenv("TARVELLON_INITIAL_ADMIN_PASSWORD", "secret");
        _auth = new AuthService(nullptr);
    }

    void cleanup()
    {
        // The service is not put in the registry, so the test owns it and deletes it while the
        // environment still exists.
        delete _auth;
        _auth = nullptr;
        Registry::clear();
        // The variable belongs to the whole process and would otherwise outlast the test.
        qunsetenv("TARVELLON_INITIAL_ADMIN_PASSWORD");
        _env.reset();
    }

    // The setup statements run on the seeded database, which already holds one active admin.
    // userCount is the number of users afterwards, so it also shows whether one was inserted.
    void sessionUserIsChosen_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("username");
        QTest::addColumn<qlonglong>("userCount");
        QTest::addColumn<bool>("lastLoginWritten");

        QTest::newRow("fresh database: the seeded admin") << QStringList{} << u"admin"_s << 1LL << true;
        // Here "zed" has the lower id, so choosing by id alone would give the wrong user.
        QTest::newRow("active admin wins over a lower id")
            << QStringList{u"DELETE FROM users"_s,
                           u"INSERT INTO users (id, username, password_hash, is_active) VALUES (1, 'zed', 'x', 1)"_s,
                           u"INSERT INTO users (id, username, password_hash, is_active) VALUES (2, 'admin', 'x', 1)"_s}
            << u"admin"_s << 2LL << true;
        // Id 9 is inserted before id 5, so the expected "cal" can come only from ordering by id,
        // not from the order of insertion.
        QTest::newRow("inactive admin: the lowest active id")
            << QStringList{u"UPDATE users SET is_active = 0 WHERE username = 'admin'"_s,
                           u"INSERT INTO users (id, username, password_hash, is_active) VALUES (9, 'bea', 'x', 1)"_s,
                           u"INSERT INTO users (id, username, password_hash, is_active) VALUES (5, 'cal', 'x', 1)"_s}
            << u"cal"_s << 3LL << true;
        QTest::newRow("a NULL is_active counts as active")
            << QStringList{u"DELETE FROM users"_s,
                           u"INSERT INTO users (id, username, password_hash, is_active) VALUES (4, 'dee', 'x', NULL)"_s}
            << u"admin"_s << 2LL << true;
        // The only row without a last_login: this user is taken without touching the table.
        QTest::newRow("no active user but an inactive admin: used as it is, nothing inserted")
            << QStringList{u"UPDATE users SET is_active = 0 WHERE username = 'admin'"_s} << u"admin"_s << 1LL
            << false;
        QTest::newRow("no user at all: an administrator is inserted")
            << QStringList{u"DELETE FROM users"_s} << u"admin"_s << 1LL << true;
    }

    void sessionUserIsChosen()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, username);
        QFETCH(qlonglong, userCount);
        QFETCH(bool, lastLoginWritten);
        for (const QString &s : setup)
            runSql(s);

        await(_auth->ensureLocalSession());

        // "WHERE is_active = 1" does not match NULL, so the NULL row is passed over and admin inserted.
        QVERIFY(_auth->currentUser());
        QCOMPARE(_auth->currentUser()->username, username);
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM users"_s).toLongLong(), userCount);
        const qlonglong id = *_auth->currentUser()->id;
        QCOMPARE(storedSessionUser().toLongLong(), id);
        // The user has one session, and the count below finds one in the whole table, so no
        // session was opened for anybody else.
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM user_sessions WHERE user_id = ?"_s, {id}).toLongLong(), 1LL);
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM user_sessions"_s).toLongLong(), 1LL);
        const QVariant lastLogin = scalar(u"SELECT last_login FROM users WHERE id = ?"_s, {id});
        QCOMPARE(!lastLogin.isNull(), lastLoginWritten);
        if (lastLoginWritten) {
            // Text without a zone is read as local time. A UTC time stored without its mark would
            // be 19800 seconds off in Kolkata, far beyond the 60 allowed.
            const QDateTime at = QDateTime::fromString(lastLogin.toString(), Qt::ISODateWithMs);
            // The "T" tells ISO text written by the service from SQLite's own form, which has a
            // blank there.
            QVERIFY(lastLogin.toString().contains(u'T'));
            QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTime())) < 60);
        }
        const QVariant loginTime = scalar(u"SELECT login_time FROM user_sessions"_s);
        QVERIFY(!loginTime.isNull());
    }

    void inactiveAdminRowIsLeftUnchanged()
    {
        runSql(u"UPDATE users SET is_active = 0, display_name = 'Owner' WHERE username = 'admin'"_s);
        // The whole row is kept as a map, so a change to any column, last_login included, shows in
        // the comparison.
        const QVariantMap before = runSql(u"SELECT * FROM users"_s).first().toMap();
        await(_auth->ensureLocalSession());
        QCOMPARE(runSql(u"SELECT * FROM users"_s).first().toMap(), before);
        QCOMPARE(_auth->currentUser()->isActive, false);
        // The session still uses the inactive row's own display name.
        QCOMPARE(_auth->currentUser()->shownName(), u"Owner"_s);
    }

    // With no user at all an administrator is inserted, pointing at the administrator role wherever
    // its id ended up (a role list seeded again does not start at 1).
    void insertedAdministratorRow_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<qlonglong>("roleId");
        QTest::newRow("roles as seeded") << QStringList{u"DELETE FROM users"_s} << 1LL;
        // The administrator role now has id 6 and another role has the lower 5, so neither a fixed
        // 1 nor the first role found would pass.
        QTest::newRow("roles seeded again")
            << QStringList{u"DELETE FROM users"_s, u"DELETE FROM user_roles"_s,
                           u"INSERT INTO user_roles (id, role_name, permissions_json) VALUES (5, 'STAFF', '[]')"_s,
                           u"INSERT INTO user_roles (id, role_name, permissions_json) VALUES (6, 'ADMIN', '[\"ALL\"]')"_s}
            << 6LL;
    }
    void insertedAdministratorRow()
    {
        QFETCH(QStringList, setup);
        QFETCH(qlonglong, roleId);
        for (const QString &sql : setup)
            runSql(sql);
        await(_auth->ensureLocalSession());
        const QVariantMap row = runSql(u"SELECT * FROM users"_s).first().toMap();
        // sha256("secret"), worked out with sha256sum.
        QCOMPARE(row.value(u"password_hash"_s).toString(),
                 u"2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b"_s);
        QCOMPARE(row.value(u"display_name"_s).toString(), u"Administrator"_s);
        QCOMPARE(row.value(u"role_id"_s).toLongLong(), roleId);
        QCOMPARE(row.value(u"is_active"_s).toLongLong(), 1LL);
        // 0 records that the initial password has not been replaced yet.
        QCOMPARE(row.value(u"is_password_changed"_s).toLongLong(), 0LL);
        // The role name is found through role_id, so this also shows that the id points at a role
        // the service has loaded.
        QCOMPARE(_auth->currentUser()->roleName(), u"ADMIN"_s);
    }

    // The remembered session user is a convenience; a preferences file that cannot be read must not
    // keep the session row from being written.
    void damagedPreferencesStillRecordTheSession()
    {
        // The path is asked for while the preferences can still be opened; after the damage open()
        // throws.
        const QString file = Preferences::open()->fileName();
        // The folder may not exist as long as nothing has been saved.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A section header that is never closed, followed by bytes that are not valid UTF-8.
        f.write("[General\n\xff\xfe=\x01\n");
        f.close();
        // Proves that the file really is unreadable; without this the test could pass on
        // preferences that opened normally.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Preferences::open());
        await(_auth->ensureLocalSession());
        QVERIFY(_auth->currentUser());
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM user_sessions"_s).toLongLong(), 1LL);
    }

    void displayNameFromCloudAccount_data()
    {
        QTest::addColumn<QVariant>("email");
        QTest::addColumn<QString>("shown");
        QTest::newRow("e-mail with blanks around it") << QVariant(u" a@b.c "_s) << u"a@b.c"_s;
        // An address of blanks is empty once trimmed, so it counts as no address and the stored
        // name is shown.
        QTest::newRow("blank e-mail") << QVariant(u"   "_s) << u"Administrator"_s;
        QTest::newRow("no linked account") << QVariant() << u"Administrator"_s;
    }

    void displayNameFromCloudAccount()
    {
        QFETCH(QVariant, email);
        QFETCH(QString, shown);
        // Has to be registered before the session starts, since the name is taken from it then. An
        // invalid QVariant in the row becomes an account without an address.
        Registry::put<CloudAccountEmailSource>(
            new FakeCloudAccount(email.isNull() ? std::nullopt : std::optional<QString>(email.toString())));
        await(_auth->ensureLocalSession());
        QCOMPARE(_auth->currentUser()->displayName.value_or(QString()), shown);
        // The address replaces the name in memory only; the users row keeps its own.
        QCOMPARE(scalar(u"SELECT display_name FROM users WHERE username = 'admin'"_s).toString(),
                 u"Administrator"_s);
    }

    void secondCallWritesNothing()
    {
        await(_auth->ensureLocalSession());
        const QVariant lastLogin = scalar(u"SELECT last_login FROM users"_s);
        // Lets the clock move on, so a last_login written a second time could be told from the
        // first.
        QTest::qWait(20);
        await(_auth->ensureLocalSession());
        // The first call's row is still the only one: the second call must find the session
        // already there.
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM user_sessions"_s).toLongLong(), 1LL);
        QCOMPARE(scalar(u"SELECT last_login FROM users"_s), lastLogin);
    }

    void callsWhileOneRunsShareIt()
    {
        // The spy is attached before the first call, so no change of user is missed.
        QSignalSpy changed(_auth, &AuthService::currentUserChanged);
        int finished = 0;
        // The coroutine refers to this lambda and its captures without copying them, so both must
        // live until all calls have finished; the wait below sees to that.
        auto first = [&]() -> QCoro::Task<> {
            auto t = _auth->ensureLocalSession();
            co_await std::move(t);
            ++finished;
        };
        // A QCoro task starts running at once, so the first call is already under way when the
        // next two come in.
        auto a = first();
        auto b = first();
        auto c = first();
        // Polling also runs the event loop, which the suspended calls need to go on.
        QTRY_COMPARE(finished, 3);
        // One signal and one session row for three callers: they all waited for the same run.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM user_sessions"_s).toLongLong(), 1LL);
    }

    void callsWhileOneFailsShareTheFailure()
    {
        // Without the table the session insert fails, a late step at which the user has already
        // been chosen.
        runSql(u"DROP TABLE user_sessions"_s);
        int failures = 0;
        auto attempt = [&]() -> QCoro::Task<> {
            // The exception is caught inside the coroutine, so each caller counts its own failure;
            // 2 means that neither was left waiting or told of success.
            try {
                auto t = _auth->ensureLocalSession();
                co_await std::move(t);
            } catch (const std::exception &) {
                ++failures;
            }
        };
        auto a = attempt();
        auto b = attempt();
        QTRY_COMPARE(failures, 2);
        // The state reached before the failing insert stays.
        QVERIFY(_auth->currentUser());
    }

    void rolesAreReadAndMatched()
    {
        // Broken permissions in one role must not keep the list from being read; the count below
        // includes this role.
        runSql(u"UPDATE user_roles SET permissions_json = '{not json' WHERE id = 2"_s);
        // A role id that names no role, as an old file may hold.
        runSql(u"PRAGMA foreign_keys = OFF"_s);
        // With foreign keys enforced SQLite would refuse 99, so enforcement is off for this one
        // statement.
        runSql(u"UPDATE users SET role_id = 99 WHERE username = 'admin'"_s);
        runSql(u"PRAGMA foreign_keys = ON"_s);
        await(_auth->ensureLocalSession());
        QCOMPARE(_auth->roles().size(), scalar(u"SELECT COUNT(*) FROM user_roles"_s).toInt());
        QCOMPARE(_auth->roles().first().roleName, u"ADMIN"_s);
        // The user is still chosen, only without a role.
        QVERIFY(!_auth->currentUser()->role);
    }

    void logoutClosesTheNewestSession()
    {
        await(_auth->ensureLocalSession());
        const qlonglong id = *_auth->currentUser()->id;
        // A second row with a higher id and a time already set makes "newest" differ from "still
        // open".
        runSql(u"INSERT INTO user_sessions (user_id, logout_time) VALUES (?, 'earlier')"_s, {id});
        await(_auth->logout());
        QVERIFY(!_auth->currentUser());
        // The remembered id is removed altogether, not stored as 0 or as empty text.
        QVERIFY(!storedSessionUser().isValid());
        const DbRows rows = runSql(u"SELECT logout_time FROM user_sessions ORDER BY id"_s);
        QCOMPARE(rows.size(), 2);
        // The older session stays open: one logout closes one row.
        QVERIFY(rows[0].at(0).isNull());
        // The newest row is closed even though it already had a time.
        QVERIFY(rows[1].at(0).toString().contains(u'T'));

        const QVariant closed = rows[1].at(0);
        // With no current user there is no session to close, so the time written by the first
        // logout must stay.
        await(_auth->logout());
        QCOMPARE(runSql(u"SELECT logout_time FROM user_sessions ORDER BY id"_s)[1].at(0), closed);
        QVERIFY(!storedSessionUser().isValid());
    }

    void auditRowIsInserted_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::newRow("no session user: empty user_id") << false;
        QTest::newRow("session user") << true;
    }

    void auditRowIsInserted()
    {
        QFETCH(bool, withSession);
        if (withSession)
            await(_auth->ensureLocalSession());
        // Writes a row with or without a session; only user_id depends on there being one.
        await(_auth->logAudit(u"message.wa.sent"_s, 42, u"{\"kind\":\"invoice\",\"origin\":\"manual\"}"_s));
        const QVariantMap row = runSql(u"SELECT * FROM sys_audit_log"_s).first().toMap();
        // user_id is NULL exactly when nobody is signed in, so such entries are kept and not
        // dropped.
        QCOMPARE(row.value(u"user_id"_s).isNull(), !withSession);
        if (withSession)
            QCOMPARE(row.value(u"user_id"_s).toLongLong(), *_auth->currentUser()->id);
        QCOMPARE(row.value(u"action"_s).toString(), u"message.wa.sent"_s);
        QCOMPARE(row.value(u"entity_type"_s).toString(), u"invoice"_s);
        QCOMPARE(row.value(u"entity_id"_s).toLongLong(), 42LL);
        QVERIFY(row.value(u"old_values_json"_s).isNull());
        // The details are stored character for character, not parsed and written out again.
        QCOMPARE(row.value(u"new_values_json"_s).toString(), u"{\"kind\":\"invoice\",\"origin\":\"manual\"}"_s);
        QVERIFY(!row.value(u"timestamp"_s).isNull());
    }

    void auditLogGivesTheNewest500()
    {
        // 600 rows one minute apart from 2026-01-01 00:00 UTC; the newest is 09:59.
        const QString fill = u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599) "
                             u"INSERT INTO sys_audit_log (action, entity_id, timestamp) "
                             u"SELECT 'a' || i, i, datetime('2026-01-01 00:00:00', '+' || i || ' minutes') FROM n"_s;
        // The query counts i from 0 to 599 and puts it in action and entity_id, so a name gives
        // its time: a599 is 599 minutes, or 9 h 59 min, after midnight.
        runSql(fill);
        const QList<AuditLogEntry> entries = await(_auth->getAuditLogs());
        QCOMPARE(entries.size(), 500);
        QCOMPARE(entries.first().action, u"a599"_s);
        // The newest 500 run from 599 down to 100, so a100 comes last and a99 is the first left
        // out.
        QCOMPARE(entries.last().action, u"a100"_s);
        // 09:59 UTC is 15:29 in Kolkata; the stored text stays UTC.
        QCOMPARE(entries.first().timestampText(), u"2026-01-01 15:29:00"_s);
        QCOMPARE(entries.first().timestamp.toUTC(), QDateTime(QDate(2026, 1, 1), QTime(9, 59), Qt::UTC));
        QCOMPARE(scalar(u"SELECT timestamp FROM sys_audit_log WHERE entity_id = 599"_s).toString(),
                 u"2026-01-01 09:59:00"_s);
        // Compares neighbours, so the order holds through the whole list and not just at its ends.
        for (int i = 1; i < entries.size(); ++i)
            QVERIFY(entries[i - 1].timestamp >= entries[i].timestamp);
    }

    void auditTimesAreRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Without a zone the text counts as UTC, so 10:00 is shown 5 h 30 min later, as 15:30.
        QTest::newRow("column default, UTC") << u"2026-03-05 10:00:00"_s << u"2026-03-05 15:30:00"_s;
        // The offset is respected and not added again: 10:00+05:30 is 04:30 UTC, which is shown as
        // 10:00.
        QTest::newRow("text with its own zone") << u"2026-03-05T10:00:00+05:30"_s << u"2026-03-05 10:00:00"_s;
        QTest::newRow("UTC with Z") << u"2026-03-05T10:00:00Z"_s << u"2026-03-05 15:30:00"_s;
    }

    void auditTimesAreRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Built from a map directly, so only the reading of the time is tested, with no query
        // involved.
        const AuditLogEntry e = AuditLogEntry::fromMap({{u"action"_s, u"x"_s}, {u"timestamp"_s, stored}});
        QCOMPARE(e.timestampText(), shown);
    }

private:
    std::unique_ptr<TestEnv> _env;
    // Owned by the test: made in init() and deleted in cleanup().
    AuthService *_auth = nullptr;
};

// Supplies main() with the event loop that awaiting and polling rely on.
QTEST_MAIN(AuthServiceTest)
#include "auth_service_test.moc"

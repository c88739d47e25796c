/*
 * Runs BackupService against a fresh database for each test: rows go in, a container is made and
 * decrypted, the restore writes it back, and the file is compared with its earlier state. The
 * checks come from outside the service where they can: the sqlite3 tool reads the database, and
 * the openssl tool opens the service's containers and builds others for it to read. Those
 * home-made containers carry a valid HMAC around a payload of the test's choice, so a test can
 * reach the checks that lie behind the HMAC. The database must be connected before the service is
 * used, and the service goes before the database is closed.
 */
#include "services/backup/backup_container.h"
#include "services/backup/backup_crypto.h"
#include "services/backup/backup_service.h"
#include "services/database_service.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// Runs a command-line tool with stdin; its stdout, failing the test on a non-zero exit.
QByteArray tool(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    // Closing the write channel gives the tool its end of input, without which openssl would go on
    // waiting. A failure or a timeout ends the whole test program through qFatal, because no later
    // check would mean anything without the tool's output.
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

// The dump of every row, as the sqlite3 tool reads the file: equal dumps, equal data. Without the
// AUTOINCREMENT counters, on request: a restore never lowers them, so ids are never given twice.
QByteArray digestOf(const QString &file, bool counters = true)
{
    // The dump also holds the CREATE statements, so a dropped or altered table changes the digest
    // just as a changed row does. Without the counters, each line that mentions sqlite_sequence is
    // left out before hashing.
    QStringList lines = sqliteShell(file, QStringLiteral(".dump")).split(QLatin1Char('\n'));
    if (!counters)
        lines.removeIf([](const QString &l) { return l.contains(QLatin1String("sqlite_sequence")); });
    return QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex();
}

QByteArray b64(const QByteArray &bytes) { return bytes.toBase64(); }

// A container written here with the openssl tool for the cipher and key, around a payload text of the
// test's own: what a damaged or hostile file can hold while its HMAC still matches.
struct Seal {
    // The defaults describe a container that the reader accepts; a test changes one field to get
    // one defect. version and format are pasted into the JSON as they are, which is why format
    // brings its own quotes. The password is the one the tests pass to decrypt().
    QByteArray password = "secret";
    int iterations = 1000;
    QByteArray iv = QByteArray(16, 'v');
    QByteArray version = "2";
    QByteArray format = "\"tarvellon_zub_backup\"";
};

// Derives 64 bytes and returns them as 128 hex digits: the first 64 digits are the AES key, the
// rest the HMAC key. openssl prints the bytes separated by colons, which are removed here. The
// clamp limits what openssl is asked to do: 0 runs as 1 and 2000000 as 120000, while seal() still
// writes the number as given into the container.
QByteArray hexKey(const Seal &s, const QByteArray &salt)
{
    return tool(QStringLiteral("openssl"),
                {QStringLiteral("kdf"), QStringLiteral("-keylen"), QStringLiteral("64"), QStringLiteral("-kdfopt"),
                 QStringLiteral("digest:SHA256"), QStringLiteral("-kdfopt"),
                 QStringLiteral("pass:") + QString::fromUtf8(s.password), QStringLiteral("-kdfopt"),
                 QStringLiteral("hexsalt:") + QString::fromLatin1(salt.toHex()), QStringLiteral("-kdfopt"),
                 QStringLiteral("iter:%1").arg(std::clamp(s.iterations, 1, 120000)), QStringLiteral("PBKDF2")})
        .trimmed()
        .replace(":", "")
        .toLower();
}

QByteArray opensslEnc(const QByteArray &plain, const QByteArray &hexAesKey, const QByteArray &iv, bool decrypt = false)
{
    // With -K and -iv openssl takes key and IV directly, both as hex, and derives nothing itself.
    // The key arrives here already in hex, the IV as raw bytes.
    QStringList args{QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
                     QString::fromLatin1(hexAesKey), QStringLiteral("-iv"), QString::fromLatin1(iv.toHex())};
    if (decrypt)
        args << QStringLiteral("-d");
    return tool(QStringLiteral("openssl"), args, plain);
}

QByteArray hmacHex(const QByteArray &hexMacKey, const QByteArray &data)
{
    // With -r the line starts with the digest and then names the input, so the first 64 characters
    // are the 32 bytes of the HMAC in hex.
    const QByteArray out = tool(QStringLiteral("openssl"),
                                {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-mac"),
                                 QStringLiteral("HMAC"), QStringLiteral("-macopt"),
                                 QStringLiteral("hexkey:") + QString::fromLatin1(hexMacKey), QStringLiteral("-r")},
                                data);
    return out.left(64);
}

QByteArray seal(const QByteArray &payload, const Seal &s = {})
{
    const QByteArray salt(16, 's');
    const QByteArray key = hexKey(s, salt);
    // AES needs an IV of 16 bytes, so for any other length the payload is encrypted with a
    // stand-by IV, while the container states the odd one from the Seal. Despite the name these
    // are raw bytes; opensslEnc does the conversion to hex.
    const QByteArray ivHex = s.iv.size() == 16 ? s.iv : QByteArray(16, 'v');
    const QByteArray cipher = opensslEnc(payload, key.left(64), ivHex);
    const QByteArray sha = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
    QByteArray body = "{\"format\":" + s.format + ",\"version\":" + s.version
                      + ",\"created_at\":\"2025-01-31T14:05:09.123\",\"backup_type\":\"manual\","
                        "\"kdf\":{\"name\":\"pbkdf2_hmac_sha256\",\"iterations\":"
                      + QByteArray::number(s.iterations) + ",\"salt\":\"" + b64(salt)
                      + "\"},\"cipher\":{\"name\":\"aes_256_cbc\",\"iv\":\"" + b64(s.iv) + "\"},\"payload_sha256\":\""
                      + sha + "\",\"payload\":\"" + b64(cipher) + "\"}";
    // The HMAC is taken over the body as a complete object, closing brace included. Only
    // afterwards is the brace cut off and the hmac member appended, so {"a":1} is what gets signed
    // and {"a":1,"hmac":"..."} is what gets returned.
    const QByteArray mac = QByteArray::fromHex(hmacHex(key.mid(64), body));
    body.chop(1);
    return body + ",\"hmac\":\"" + b64(mac) + "\"}";
}

// tables is the inside of the array, one or more objects with commas between them. extra lands
// right after schema_version and so has to begin with a comma of its own.
QByteArray payloadWith(const QByteArray &tables, const QByteArray &extra = {})
{
    return "{\"format\":\"tarvellon_zub_backup\",\"version\":2,\"schema_version\":20" + extra
           + ",\"created_at\":\"2025-01-31T14:05:09.123\",\"backup_type\":\"manual\",\"tables\":[" + tables + "]}";
}

QString messageOf(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &x) {
        return QString::fromUtf8(x.what());
    }
    return {};
}

} // namespace

class BackupServiceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<BackupService> _service;
    DatabaseService &db() { return DatabaseService::instance(); }
    QString file() const { return _env->databasePath(); }

    // Parents go in before children because the foreign keys are enforced. The fixed ids matter to
    // other tests: the sale made during a backup uses customer 7 and item 3. The quotes, the line
    // break, the rupee sign and the amount 0.1 are there to show a loss in escaping, encoding or
    // number format.
    void fill()
    {
        await(db().transaction<void>([](DbExecutor &ex) {
            ex.rawInsert(QStringLiteral("INSERT INTO customers (id, name, state_code, address) VALUES "
                                        "(7, 'Asha \"Traders\"', '27', 'Line 1\nLine 2 ₹')"));
            ex.rawInsert(QStringLiteral("INSERT INTO items (id, name, price, selling_price, tax_rate) VALUES "
                                        "(3, 'Rice', 100.0, 120.0, 5)"));
            ex.rawInsert(QStringLiteral("INSERT INTO invoices (id, invoice_number, customer_id, invoice_date) "
                                        "VALUES (11, 'INV-1', 7, '2025-01-31')"));
            ex.rawInsert(QStringLiteral("INSERT INTO payments (id, invoice_id, customer_id, amount) VALUES (5, 11, 7, 0.1)"));
        }));
    }

    // A refused container surfaces here as a BackupError thrown out of await(), which is what the
    // try blocks of the tests catch.
    std::shared_ptr<const DecryptedBackup> decrypt(const QByteArray &container, const QString &password)
    {
        return await(_service->decryptBackup(container, password));
    }

private slots:
    void initTestCase() { initTestProcess(); }

    // The path has to be set before connect(), and the service is built on the connected database.
    void init()
    {
        _env = std::make_unique<TestEnv>();
        _env->useDatabase(_env->databasePath());
        await(db().connect());
        _service = std::make_unique<BackupService>(db());
    }

    // The reverse of init(): the service refers to the database, and the database file belongs to
    // the environment, so each goes before what it depends on.
    void cleanup()
    {
        _service.reset();
        TestEnv::closeDatabase();
        _env.reset();
    }

    // The openssl tool alone derives the key, checks the HMAC and decrypts our container.
    void opensslOpensOurContainer()
    {
        fill();
        const QByteArray container = await(_service->createEncryptedBackup(QStringLiteral("pass word"), QStringLiteral("manual")));
        const QJsonObject c = QJsonDocument::fromJson(container).object();
        // The nine are format, version, created_at, backup_type, kdf, cipher, payload_sha256,
        // payload and hmac. The order of the first ones is checked on the raw bytes below, because
        // QJsonObject does not keep the order of members.
        QCOMPARE(c.keys().size(), 9);
        QVERIFY(container.startsWith("{\"format\":\"tarvellon_zub_backup\",\"version\":2,\"created_at\":\""));
        QCOMPARE(c.value("kdf").toObject().value("iterations").toInt(), 120000);
        const QByteArray salt = QByteArray::fromBase64(c.value("kdf").toObject().value("salt").toString().toLatin1());
        const QByteArray iv = QByteArray::fromBase64(c.value("cipher").toObject().value("iv").toString().toLatin1());
        QCOMPARE(salt.size(), 16);
        QCOMPARE(iv.size(), 16);
        Seal s;
        s.password = "pass word";
        s.iterations = 120000;
        const QByteArray key = hexKey(s, salt);
        // The HMAC covers exact bytes, so they are cut out of the container rather than written
        // anew from the parsed object, which could order the members differently. The text before
        // the hmac member plus a closing brace is the same text that seal() signs.
        const qsizetype hmacAt = container.lastIndexOf(",\"hmac\":");
        const QByteArray covered = container.left(hmacAt) + "}";
        QCOMPARE(b64(QByteArray::fromHex(hmacHex(key.mid(64), covered))), c.value("hmac").toString().toLatin1());
        const QByteArray plain = opensslEnc(QByteArray::fromBase64(c.value("payload").toString().toLatin1()),
                                            key.left(64), iv, true);
        QCOMPARE(QCryptographicHash::hash(plain, QCryptographicHash::Sha256).toHex(),
                 c.value("payload_sha256").toString().toLatin1());
        QVERIFY(plain.contains("\"schema_version\":20"));
        QVERIFY(plain.contains("{\"id\":7,\"name\":\"Asha \\\"Traders\\\"\""));
        // The real keeps its ".0" in the JSON, which tells it apart from the integer 100.
        QVERIFY(plain.contains("\"price\":100.0"));
        QVERIFY(!plain.contains("sqlite_sequence"));
        const QJsonObject p = QJsonDocument::fromJson(plain).object();
        // The date stands both in the readable part and inside the encrypted payload, and the two
        // must agree.
        QCOMPARE(p.value("created_at").toString(), c.value("created_at").toString());
        const QJsonArray tables = p.value("tables").toArray();
        QStringList names;
        for (const QJsonValue &t : tables) {
            names << t.toObject().value("name").toString();
            if (names.last() == "sys_state_codes") {
                // No id column: ordered by the state code.
                const QJsonArray rows = t.toObject().value("rows").toArray();
                QCOMPARE(rows.first().toObject().value("state_code").toString(), QStringLiteral("01"));
                QCOMPARE(p.value("row_counts").toObject().value("sys_state_codes").toInt(), rows.size());
            }
        }
        // The tables must come in name order without regard to case, so this compares the sequence
        // as well as the set.
        QCOMPARE(names.join(','), sqliteShell(file(), "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master "
                                                      "WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name COLLATE NOCASE)"));
        // Fresh salt and IV every time.
        const QByteArray again = await(_service->createEncryptedBackup(QStringLiteral("pass word"), QStringLiteral("auto")));
        const QJsonObject c2 = QJsonDocument::fromJson(again).object();
        QVERIFY(c2.value("kdf").toObject().value("salt") != c.value("kdf").toObject().value("salt"));
        QVERIFY(c2.value("cipher").toObject().value("iv") != c.value("cipher").toObject().value("iv"));
        QCOMPARE(c2.value("backup_type").toString(), QStringLiteral("auto"));
    }

    // A backup restored over changed data gives back exactly the data it was made of, ids included.
    void roundTripRestoresExactly()
    {
        fill();
        // The counters are left out because the customer added below raises one that the restore
        // does not lower.
        const QByteArray before = digestOf(file(), false);
        const QByteArray container = await(_service->createEncryptedBackup(QStringLiteral("pw"), QStringLiteral("manual")));
        await(db().transaction<void>([](DbExecutor &ex) {
            ex.rawInsert(QStringLiteral("INSERT INTO customers (name) VALUES ('Later')"));
            ex.execute(QStringLiteral("DELETE FROM payments"));
            ex.execute(QStringLiteral("UPDATE items SET price = 1"));
        }));
        // Makes sure that the changes show in the digest; otherwise the comparison after the
        // restore could pass without a restore.
        QVERIFY(digestOf(file(), false) != before);
        auto backup = decrypt(container, QStringLiteral("pw"));
        QCOMPARE(backup->version, 2);
        QCOMPARE(backup->rowCount("customers"), 1);
        QCOMPARE(backup->row("payments", 0).value("amount").toDouble(), 0.1);
        QCOMPARE(backup->row("customers", 0).value("address").toString(), QStringLiteral("Line 1\nLine 2 ₹"));
        await(_service->restoreBackup(backup));
        QCOMPARE(digestOf(file(), false), before);
        // The customer of fill() has id 7, so the one added later got 8. The restore removes that
        // row, but the counter stays at 8 and the next customer will get 9.
        QCOMPARE(sqliteShell(file(), "SELECT seq FROM sqlite_sequence WHERE name='customers'"), QStringLiteral("8"));
        // Asked on the service's own connection: after a restore the foreign keys must be enforced
        // there again.
        const DbRows fk = await(db().rawQuery(QStringLiteral("PRAGMA foreign_keys")));
        QCOMPARE(fk.first().at(0).toInt(), 1);
    }

    void wrongPasswordAndDamage_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("password");
        // An empty "from" leaves the container untouched, so this row tests the password alone,
        // which differs just in the case of one letter. The other rows change bytes of a container
        // whose HMAC was computed before the change.
        QTest::newRow("wrong password") << QByteArray() << QByteArray() << "Pw";
        QTest::newRow("payload altered") << QByteArray("\"payload\":\"") << QByteArray("\"payload\":\"A") << "pw";
        QTest::newRow("digest altered") << QByteArray("\"payload_sha256\":\"") << QByteArray("\"payload_sha256\":\"0") << "pw";
        QTest::newRow("kdf members reordered") << QByteArray("{\"name\":\"pbkdf2_hmac_sha256\",")
                                              << QByteArray("{\"name\":\"pbkdf2_hmac_sha256\",\"x\":1,") << "pw";
        QTest::newRow("not json") << QByteArray("{") << QByteArray("[") << "pw";
    }

    void wrongPasswordAndDamage()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, password);
        QByteArray container = await(_service->createEncryptedBackup(QStringLiteral("pw"), QStringLiteral("manual")));
        if (!from.isEmpty()) {
            // Replaces the first occurrence only. The check that it was found keeps a row from
            // passing on an unchanged container if the format's text ever changes.
            const qsizetype at = container.indexOf(from);
            QVERIFY(at >= 0);
            container.replace(at, from.size(), to);
        }
        try {
            decrypt(container, password);
            QFAIL("read a damaged container");
        } catch (const BackupError &e) {
            // The message is the same for a wrong password and for each kind of damage.
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Incorrect password or corrupted backup file."));
        }
    }

    // Containers the reader or the restore must refuse, each before anything is written.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("container");
        QTest::addColumn<QString>("error");
        const QString bad = QStringLiteral("Incorrect password or corrupted backup file.");
        const QString newer = QStringLiteral("This backup was made by a newer version of Tarvellon. Please update Tarvellon.");
        const QByteArray customer = "{\"name\":\"customers\",\"rows\":[{\"id\":1,\"name\":\"A\"}]}";
        Seal many;
        many.iterations = 2000000;
        Seal zero;
        zero.iterations = 0;
        Seal shortIv;
        shortIv.iv = QByteArray(8, 'i');
        // This is the version in the outer container; the encrypted payload still says 2.
        Seal v3;
        v3.version = "3";
        QTest::newRow("iterations above a million") << seal(payloadWith(customer), many) << bad;
        QTest::newRow("no iterations") << seal(payloadWith(customer), zero) << bad;
        QTest::newRow("iv of 8 bytes") << seal(payloadWith(customer), shortIv) << bad;
        QTest::newRow("format version 3") << seal(payloadWith(customer), v3) << newer;
        // The payload is written out here because payloadWith() has schema version 20 built in,
        // the version that the service's own backups carry.
        QTest::newRow("schema 21")
            << seal("{\"format\":\"tarvellon_zub_backup\",\"version\":2,\"schema_version\":21,\"tables\":[" + customer + "]}")
            << newer;
        // The payload holds one customer, so a stated count of 2 contradicts it.
        QTest::newRow("row count differs") << seal(payloadWith(customer, ",\"row_counts\":{\"customers\":2}")) << bad;
        QTest::newRow("row count negative") << seal(payloadWith(customer, ",\"row_counts\":{\"customers\":-1}")) << bad;
        QTest::newRow("column twice") << seal(payloadWith("{\"name\":\"customers\",\"rows\":[{\"id\":1,\"id\":2}]}")) << bad;
        QTest::newRow("table twice") << seal(payloadWith(customer + "," + customer)) << bad;
        QTest::newRow("object as a value")
            << seal(payloadWith("{\"name\":\"customers\",\"rows\":[{\"id\":1,\"name\":{\"a\":1}}]}")) << bad;
        QTest::newRow("boolean as a value")
            << seal(payloadWith("{\"name\":\"customers\",\"rows\":[{\"id\":1,\"name\":true}]}")) << bad;
        QTest::newRow("nesting deeper than the format")
            << seal(payloadWith(customer, ",\"extra\":[[[[[[[[1]]]]]]]]")) << bad;
        QTest::newRow("unknown column")
            << seal(payloadWith("{\"name\":\"customers\",\"rows\":[{\"id\":1,\"name\":\"A\",\"bogus\":1}]}"))
            << "This backup does not fit this database: table customers has no column bogus.";
        // The name contains a quote that would end a quoted identifier if it were pasted into SQL.
        // The message must show it unchanged, and the digest taken in refusals() would show a
        // dropped items table.
        QTest::newRow("quoted column name")
            << seal(payloadWith("{\"name\":\"customers\",\"rows\":[{\"id\":1,\"name\\\" TEXT); DROP TABLE items; --\":\"A\"}]}"))
            << "This backup does not fit this database: table customers has no column name\" TEXT); DROP TABLE items; --.";
        // The payload lists zeta before alpha while the message sorts them. A table with no rows,
        // or with null for its rows, counts as unknown all the same.
        QTest::newRow("newer tables")
            << seal(payloadWith(customer + ",{\"name\":\"zeta\",\"rows\":[]},{\"name\":\"alpha\",\"rows\":null}"))
            << "This backup contains tables from a newer app version: alpha, zeta";
        // The backup has no invoice 99, so payment 4 points at nothing. The message names the
        // table and the id of the row.
        QTest::newRow("broken reference")
            << seal(payloadWith("{\"name\":\"payments\",\"rows\":[{\"id\":4,\"invoice_id\":99,\"amount\":1.0}]}"))
            << "This backup is damaged: payments row 4 refers to a missing record.";
    }

    // Decrypting and restoring share one try block, so a row passes whichever of the two refuses
    // it, as long as the message is right. fill() provides data that a partial restore would
    // change.
    void refusals()
    {
        QFETCH(QByteArray, container);
        QFETCH(QString, error);
        fill();
        // The counters are included here, unlike in the round trip: a refused backup must not
        // leave even a raised counter behind.
        const QByteArray before = digestOf(file());
        try {
            auto backup = decrypt(container, QStringLiteral("secret"));
            await(_service->restoreBackup(backup));
            QFAIL("the container was taken");
        } catch (const BackupError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
        QCOMPARE(digestOf(file()), before);
        QCOMPARE(await(db().rawQuery(QStringLiteral("PRAGMA foreign_keys"))).first().at(0).toInt(), 1);
    }

    // What the reader takes: members in another order, another iteration count, a missing count list,
    // reals written with ".0", an older schema's items and an empty user table.
    void readsWhatItShould()
    {
        fill();
        const QByteArray payload =
            "{\"tables\":[{\"name\":\"items\",\"rows\":[{\"id\":1,\"name\":\"Dal\",\"price\":80.0}]},"
            "{\"name\":\"users\",\"rows\":[]},{\"name\":\"company_profiles\",\"rows\":[{\"id\":1,\"company_name\":\"Ganesh Stores\"}]}],"
            "\"schema_version\":14,\"version\":2,\"format\":\"tarvellon_zub_backup\",\"created_at\":\"2024-05-06T07:08:09.123456\"}";
        QByteArray container = seal(payload);
        // The top-level members in another order read the same.
        const qsizetype hmacAt = container.indexOf(",\"hmac\":");
        // Moves the hmac member to the front. The + 1 skips its comma and the - 2 drops that comma
        // and the closing brace: {"a":1,"hmac":"x"} has 18 characters with the comma at 6, so 10
        // are taken from 7 on, giving "hmac":"x". The reader must still arrive at the text that
        // was signed.
        const QByteArray hmacMember = container.mid(hmacAt + 1, container.size() - hmacAt - 2);
        container = "{" + hmacMember + "," + container.mid(1, hmacAt - 1) + "}";
        auto backup = decrypt(container, QStringLiteral("secret"));
        QCOMPARE(backup->companyName.value_or(QString()), QStringLiteral("Ganesh Stores"));
        QCOMPARE(backup->createdAt->date(), QDate(2024, 5, 6));
        QCOMPARE(backup->tableOrder(), QStringList({"items", "users", "company_profiles"}));
        // One item, no users and one company profile make two rows.
        QCOMPARE(backup->totalRows(), 2);
        await(_service->restoreBackup(backup));
        // Items of schema 14 take their price as selling price; a backup without users gets the admin.
        QCOMPARE(sqliteShell(file(), "SELECT selling_price FROM items"), QStringLiteral("80.0"));
        QCOMPARE(sqliteShell(file(), "SELECT username FROM users"), QStringLiteral("admin"));
        // Version 2 clears the tables the backup lacks.
        QCOMPARE(sqliteShell(file(), "SELECT COUNT(*) FROM customers"), QStringLiteral("0"));
    }

    // The legacy container: SHA-256 of the password as key, no HMAC; it clears only its own tables.
    void legacyContainer()
    {
        fill();
        // openssl takes the key as hex, so the plain SHA-256 digest of the password serves
        // directly, with no salt and no iterations.
        const QByteArray key = QCryptographicHash::hash("old", QCryptographicHash::Sha256).toHex();
        const QByteArray iv(16, 'q');
        const QByteArray plain = "{\"items\":[{\"id\":9,\"name\":\"Tea\",\"price\":10.5}],\"expenses\":null}";
        const QByteArray container = "{\"iv\":\"" + b64(iv) + "\",\"data\":\"" + b64(opensslEnc(plain, key, iv)) + "\"}";
        auto backup = decrypt(container, QStringLiteral("old"));
        QCOMPARE(backup->version, 1);
        QVERIFY(!backup->createdAt.has_value());
        QCOMPARE(backup->tableOrder(), QStringList({"items", "expenses"}));
        // A table given as null still appears in the table order and counts as empty.
        QCOMPARE(backup->rowCount("expenses"), 0);
        // Invoice lines and payments point at items and customers that stay: the restore keeps them.
        await(db().rawQuery(QStringLiteral("DELETE FROM payments")));
        await(_service->restoreBackup(backup));
        // Item 3 from fill() is gone, since items is among the tables of this backup; the customer
        // checked next stays because customers is not.
        QCOMPARE(sqliteShell(file(), "SELECT id || ':' || name FROM items"), QStringLiteral("9:Tea"));
        QCOMPARE(sqliteShell(file(), "SELECT COUNT(*) FROM customers"), QStringLiteral("1"));
        try {
            // This container has no HMAC that could expose a wrong password, yet the message must
            // be the same as for the current format.
            decrypt(container, QStringLiteral("new"));
            QFAIL("opened with the wrong password");
        } catch (const BackupError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Incorrect password or corrupted backup file."));
        }
    }

    // A value JSON cannot carry fails the backup, naming its table, rather than writing a file that
    // cannot be read back.
    void infiniteRealFailsTheBackup()
    {
        // 9e999 is beyond the range of a double, so SQLite stores infinity. The check below
        // confirms that it is held as a real and not as text or NULL.
        await(db().rawQuery(QStringLiteral("INSERT INTO items (name, price) VALUES ('Odd', 9e999)")));
        QCOMPARE(sqliteShell(file(), "SELECT typeof(price) FROM items"), QStringLiteral("real"));
        try {
            await(_service->createEncryptedBackup(QStringLiteral("pw"), QStringLiteral("manual")));
            QFAIL("backed up an infinite price");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("A number that is not finite cannot be backed up (table items)"));
        }
    }

    // A sale saved while a backup runs is in it whole or not at all.
    void saleDuringBackupIsWholeOrAbsent()
    {
        fill();
        // Neither task is awaited until both exist, so the sale can fall before or after the
        // moment the backup reads the data. The test accepts both outcomes and rejects a mixture.
        auto backupTask = _service->createEncryptedBackup(QStringLiteral("pw"), QStringLiteral("manual"));
        auto sale = db().transaction<void>([](DbExecutor &ex) {
            ex.rawInsert(QStringLiteral("INSERT INTO invoices (id, invoice_number, customer_id, invoice_date) "
                                        "VALUES (12, 'INV-2', 7, '2025-02-01')"));
            ex.rawInsert(QStringLiteral("INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, total) VALUES (12, 3, 2, 100, 5, 200, 210)"));
        });
        const QByteArray container = await(std::move(backupTask));
        await(std::move(sale));
        auto backup = decrypt(container, QStringLiteral("pw"));
        // fill() makes one invoice and no invoice lines. Two invoices therefore mean that the sale
        // is in the backup and its one line must be there too; with one invoice there must be no
        // line.
        const bool hasInvoice = backup->rowCount("invoices") == 2;
        QCOMPARE(backup->rowCount("invoice_items"), hasInvoice ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(BackupServiceTest)
#include "backup_service_test.moc"

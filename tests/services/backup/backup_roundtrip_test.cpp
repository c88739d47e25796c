// A backup of a generated shop, restored over changed data, gives back every table row for row: each
// value with its storage class and, for reals, all 17 digits, as the sqlite3 tool reads the file.
// Tables the generator leaves empty get rows of awkward values first, so none is compared empty.
#include "../../../bench/billing/billing_data.h"
#include "services/backup/backup_service.h"
#include "services/database_service.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// The SQL goes in on stdin, and -bail ends the tool at the first SQL error with a non-zero exit,
// so qFatal stops the whole test run instead of letting a half-done script pass. The output comes
// back untrimmed; callers that compare a single value trim it themselves.
QString sqlite(const QString &file, const QString &sql, bool writes = false)
{
    QProcess p;
    QStringList args{QStringLiteral("-batch"), QStringLiteral("-bail"), file};
    p.start(QStringLiteral("sqlite3"), args);
    // Foreign key enforcement belongs to a connection, not to the file, so switching it off here
    // lasts for this one run of the tool. fillEmpty needs that, since it may fill a table before
    // its parent.
    p.write((writes ? QStringLiteral("PRAGMA foreign_keys=OFF;\n") : QString()).toUtf8() + sql.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("sqlite3 failed on %s: %s", qPrintable(sql.left(200)), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList lines(const QString &text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// The name filter drops SQLite's own tables such as sqlite_sequence, so the AUTOINCREMENT counters
// take no part in the comparison.
QStringList userTables(const QString &file)
{
    return lines(sqlite(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                                             "'sqlite_%' ORDER BY name;")));
}

// Every row of the table in rowid order, each value as its storage class and its exact text.
QString tableDump(const QString &file, const QString &table)
{
    QStringList parts;
    // A real 0.1 becomes r:0.10000000000000001 and an integer 7 becomes integer:7, so a value that
    // came back equal but with another storage class still differs. The "!" in the format lets
    // SQLite print more than 16 significant digits. A NULL turns into the text null:NULL, which
    // keeps the concatenation of the row from becoming NULL as a whole.
    for (const QString &c : lines(sqlite(file, QStringLiteral("SELECT name FROM pragma_table_info('%1');").arg(table))))
        parts << QStringLiteral("CASE typeof(\"%1\") WHEN 'real' THEN printf('r:%!.17g', \"%1\") "
                                "ELSE typeof(\"%1\") || ':' || quote(\"%1\") END")
                     .arg(c);
    return sqlite(file, QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid;").arg(parts.join(QStringLiteral(" || '|' || ")), table));
}

// Three rows of awkward values in an empty table: ids 1–3 (every table has them then, so references to
// id 1 hold), quotes, line breaks, Indian scripts, an empty text, reals that need 17 digits, integers
// past 2^53, and NULL wherever a column allows it.
void fillEmpty(const QString &file, const QString &table)
{
    QStringList names, values[3];
    // Each line reads name|type|notnull|pk. The type is upper-cased here so that the tests for
    // INT, REAL and the rest below match any spelling in the schema.
    const QStringList info = lines(sqlite(file, QStringLiteral(".mode list\n.separator |\n"
                                                                "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('%1');")
                                                    .arg(table)));
    // A reference takes a value its parent holds (a state code, say), or id 1 of a parent filled here.
    QHash<QString, QString> references;
    // SQLite reports a NULL target column when a REFERENCES clause names just the table; it is
    // taken as id.
    for (const QString &l : lines(sqlite(file, QStringLiteral(".mode list\n.separator |\n"
                                                              "SELECT \"from\", \"table\", ifnull(\"to\", 'id') FROM "
                                                              "pragma_foreign_key_list('%1');")
                                                   .arg(table)))) {
        const QStringList f = l.split(QLatin1Char('|'));
        // quote() returns the value as a finished SQL literal, ready to be pasted into the INSERT.
        // No output means the parent is still empty; 1 then fits because the parent gets ids 1 to
        // 3 in its own turn.
        const QString held = sqlite(file, QStringLiteral("SELECT quote(\"%1\") FROM \"%2\" LIMIT 1;").arg(f[2], f[1])).trimmed();
        references[f[0]] = held.isEmpty() ? QStringLiteral("1") : held;
    }
    for (const QString &l : info) {
        const QStringList f = l.split(QLatin1Char('|'));
        const QString name = f[0], type = f[1];
        const bool notNull = f[2] == QLatin1String("1"), pk = f[3] != QLatin1String("0");
        names << QStringLiteral("\"%1\"").arg(name);
        for (int r = 0; r < 3; ++r) {
            QString v;
            // The order of the branches matters. A key column gets 1, 2, 3 even if it is also a
            // reference, and a reference is never set to NULL. A nullable INT column gets
            // 9007199254740993, -42 and NULL; with NOT NULL the third value is 0. The first number
            // is 2^53 + 1, which a detour through a double would turn into 9007199254740992.
            if (pk)
                v = QString::number(r + 1);
            else if (references.contains(name))
                v = references[name];
            else if (!notNull && r == 2)
                v = QStringLiteral("NULL");
            else if (type.contains(QLatin1String("INT")))
                v = QStringList{QStringLiteral("9007199254740993"), QStringLiteral("-42"), QStringLiteral("0")}[r];
            else if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("NUM")) ||
                     type.contains(QLatin1String("DOUB")))
                v = QStringList{QStringLiteral("0.1"), QStringLiteral("1234567.8912345678"), QStringLiteral("-2.5e-7")}[r];
            else
                v = QStringList{QStringLiteral("'Asha ''Traders'' \"A\" ₹ %1'").arg(table),
                                QStringLiteral("'Line 1' || char(10) || 'Line 2 हिंदी தமிழ் %1'").arg(r), QStringLiteral("'%1'").arg(r)}[r];
            // Every branch yields one value for each row, so values[r] stays in step with names,
            // column by column.
            values[r] << v;
        }
    }
    QString sql;
    // The arg() call with several strings fills its markers in one pass, so a percent sign
    // followed by a digit inside a value is not taken for a marker.
    for (int r = 0; r < 3; ++r)
        sql += QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);\n").arg(table, names.join(','), values[r].join(','));
    sqlite(file, sql, true);
}

} // namespace

class BackupRoundTripTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;

private slots:
    void initTestCase() { initTestProcess(); }

    // The dumps before and after are both taken by the sqlite3 tool from the file, while the
    // backup, the changes and the restore go through DatabaseService. A mistake in how the service
    // reads values therefore cannot hide itself by happening twice.
    void roundTripTableByTable()
    {
        _env = std::make_unique<TestEnv>();
        BillingData::Size size{.documents = 240, .customers = 40, .items = 30, .linesPerDocument = 3};
        const QString generated = BillingData::ensureDatabase(size, _env->path(QStringLiteral("cache")));
        const QString file = _env->path(QStringLiteral("shop.db"));
        QVERIFY(QFile::copy(generated, file));
        const QStringList tables = userTables(file);
        QVERIFY(tables.contains(QStringLiteral("invoice_items")));
        for (const QString &t : tables)
            if (sqlite(file, QStringLiteral("SELECT count(*) FROM \"%1\";").arg(t)).trimmed() == QLatin1String("0"))
                fillEmpty(file, t);
        // The rows were inserted with enforcement off, so this shows that the references chosen by
        // fillEmpty hold before the file is used as the reference state.
        QCOMPARE(sqlite(file, QStringLiteral("PRAGMA foreign_key_check;")), QString());

        QMap<QString, QString> before;
        for (const QString &t : tables) {
            before[t] = tableDump(file, t);
            // An empty dump would equal another empty dump and prove nothing about the table.
            QVERIFY2(!before[t].isEmpty(), qPrintable(t));
        }

        _env->useDatabase(file);
        auto &db = DatabaseService::instance();
        await(db.connect());
        BackupService service(db);
        const QByteArray container = await(service.createEncryptedBackup(QStringLiteral("pw"), QStringLiteral("manual")));
        // Changed in every way a restore must undo: rows added, removed and altered.
        await(db.transaction<void>([](DbExecutor &ex) {
            ex.rawInsert(QStringLiteral("INSERT INTO customers (name) VALUES ('Added after the backup')"));
            ex.execute(QStringLiteral("DELETE FROM payments WHERE id % 2 = 0"));
            ex.execute(QStringLiteral("UPDATE invoice_items SET rate = rate + 0.01"));
            ex.execute(QStringLiteral("DELETE FROM sys_audit_log"));
        }));
        auto backup = await(service.decryptBackup(container, QStringLiteral("pw")));
        // Compared as sets: the backup must hold exactly the file's user tables, whatever order it
        // lists them in.
        const QStringList backedUp = backup->tableOrder();
        QCOMPARE(QSet<QString>(backedUp.cbegin(), backedUp.cend()),
                 QSet<QString>(tables.cbegin(), tables.cend()));
        await(service.restoreBackup(backup));
        TestEnv::closeDatabase();

        for (const QString &t : tables) {
            const QString after = tableDump(file, t);
            if (after != before[t]) {
                // Looks for the first line that differs, so the failure shows one pair instead of
                // two whole dumps. value(i) gives an empty string past the end, which covers a
                // side that is merely shorter.
                const QStringList a = lines(after), b = lines(before[t]);
                qsizetype i = 0;
                while (i < a.size() && i < b.size() && a[i] == b[i])
                    ++i;
                QFAIL(qPrintable(QStringLiteral("table %1 differs at row %2:\n  before %3\n  after  %4")
                                     .arg(t)
                                     .arg(i + 1)
                                     .arg(b.value(i), a.value(i))));
            }
        }
        QCOMPARE(sqlite(file, QStringLiteral("PRAGMA integrity_check;")).trimmed(), QStringLiteral("ok"));
        QCOMPARE(sqlite(file, QStringLiteral("PRAGMA foreign_key_check;")), QString());
        _env.reset();
    }
};

QTEST_GUILESS_MAIN(BackupRoundTripTest)
#include "backup_roundtrip_test.moc"

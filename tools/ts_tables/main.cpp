/*
 * Runs one of four commands on Qt Linguist tables: main() picks the command, and the command's
 * function reads and changes tables through TsTable and checks texts through TsText. The keys in
 * use come from a .ts file of their own, given as the first argument. Results go to out(),
 * warnings and errors to err(). The exit status is 0 for success, 1 for a problem found or a
 * TsError, which main() catches for all commands, and 2 for wrong usage.
 */
#include "ts_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// One stream for the whole run. Its text is buffered and flushed at the latest when the static
// object is destroyed at exit, so lines of out() and err() may appear in a different order than
// they were written.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

int usage()
{
    err() << "usage:\n"
             "  ts_tables update <keys.ts> <table.ts>...   add the keys the code looks up to each table,\n"
             "                                            keeping every entry the table already has\n"
             "  ts_tables fill <table.ts> <list.tsv>       set translations from a key<TAB>translation list\n"
             "  ts_tables missing <keys.ts> <table.ts>     print the keys the table lacks, as such a list\n"
             "  ts_tables check <keys.ts> <table.ts>...    report missing keys and damaged placeholders\n";
    return 2;
}

void report(const QString &path, const TsTable &table)
{
    for (const QString &w : table.warnings)
        err() << QFileInfo(path).fileName() << ": " << w << "\n";
}

int update(const QStringList &args)
{
    if (args.size() < 2)
        return usage();
    const QStringList keys = TsTable::readFile(args.at(0)).keys();
    // Tables are handled one after the other, so an error in a later one leaves the earlier ones
    // already written.
    for (const QString &path : args.mid(1)) {
        TsTable table = TsTable::readFile(path);
        report(path, table);
        // Drops entries that have no translation and whose key is no longer in use. Translated
        // entries stay even when unused, so no translator's work is lost.
        table.dropUntranslatedExcept(keys);
        const int added = table.addMissing(keys);
        const bool wrote = table.writeFile(path);
        out() << QFileInfo(path).fileName() << ": " << keys.size() << " keys in the code, " << added
              << " new, " << table.untranslated(keys).size() << " untranslated"
              << (wrote ? "" : " (unchanged)") << "\n";
    }
    return 0;
}

int fill(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    QFile list(args.at(1));
    if (!list.open(QIODevice::ReadOnly))
        throw TsError(QStringLiteral("%1: %2").arg(args.at(1), list.errorString()).toStdString());
    const QList<TsEntry> translations = TsText::parseList(QString::fromUtf8(list.readAll()));
    // A damaged translation is refused before anything is written.
    QStringList problems;
    for (const TsEntry &t : translations) {
        // An empty translation means "not done yet" and is no damage. It is tested here because
        // problem() would report it for a key with placeholders; fill() skips it later.
        if (const QString p = TsText::problem(t.source, t.translation); !t.translation.isEmpty() && !p.isEmpty())
            problems << QStringLiteral("\"%1\": %2").arg(TsText::escape(t.source), p);
    }
    if (!problems.isEmpty()) {
        err() << args.at(1) << ": nothing written:\n  " << problems.join(QStringLiteral("\n  ")) << "\n";
        return 1;
    }
    TsTable table = TsTable::readFile(args.at(0));
    const int changed = table.fill(translations);
    table.writeFile(args.at(0));
    out() << QFileInfo(args.at(0)).fileName() << ": " << changed << " entries changed\n";
    return 0;
}

int missing(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    const QStringList keys = TsTable::readFile(args.at(0)).keys();
    // Escaping keeps a key with line breaks on one line, and the tab is followed by nothing. The
    // translation can be written there and the list given to "fill".
    for (const QString &k : TsTable::readFile(args.at(1)).untranslated(keys))
        out() << TsText::escape(k) << "\t\n";
    return 0;
}

int check(const QStringList &args)
{
    if (args.size() < 2)
        return usage();
    const QStringList keys = TsTable::readFile(args.at(0)).keys();
    int faults = 0;
    for (const QString &path : args.mid(1)) {
        const TsTable table = TsTable::readFile(path);
        report(path, table);
        const QString file = QFileInfo(path).fileName();
        for (const QString &k : table.untranslated(keys)) {
            out() << file << ": missing \"" << TsText::escape(k) << "\"\n";
            ++faults;
        }
        // Goes through the table's own entries and not the keys, so damaged translations of unused
        // keys are found as well. The warnings printed by report() do not count as faults.
        for (const TsEntry &e : table.entries()) {
            if (const QString p = TsText::problem(e.source, e.translation); !e.translation.isEmpty() && !p.isEmpty()) {
                out() << file << ": \"" << TsText::escape(e.source) << "\": " << p << "\n";
                ++faults;
            }
        }
    }
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    // Takes the command off the list, so each function sees only its own arguments and can check
    // their number.
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("update"))
            return update(args);
        if (command == QLatin1String("fill"))
            return fill(args);
        if (command == QLatin1String("missing"))
            return missing(args);
        if (command == QLatin1String("check"))
            return check(args);
    } catch (const TsError &e) {
        err() << e.what() << "\n";
        return 1;
    }
    return usage();
}

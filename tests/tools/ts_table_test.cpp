/*
 * Checks the translation table from both ends: TsTable, which reads, merges and writes TS files,
 * and TsText, which judges a translation and reads the translators' tab-separated list. The tests
 * build small TS documents with three helpers, parse them, change the table and compare the keys,
 * the returned counts and the written XML. One test hands the written file to the real lrelease
 * and looks its texts up through QTranslator. A method ending in _data fills the rows for the test
 * of the same name, which Qt Test runs once per row.
 */
#include "support/test_env.h"
#include "ts_table.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Puts the header and the root element around finished contexts, so each test spells out just the
// entries it is about.
QByteArray ts(const QByteArray &contexts, const QByteArray &language = "hi_IN")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + language
           + "\" sourcelanguage=\"en_IN\">\n" + contexts + "</TS>\n";
}

// The texts go in unescaped, so a caller has to write an ampersand as its entity. Without a type
// the attribute is left out, which is how TS marks a finished entry.
QByteArray message(const QByteArray &source, const QByteArray &translation, const QByteArray &type = {})
{
    const QByteArray attr = type.isEmpty() ? QByteArray() : " type=\"" + type + "\"";
    return "<message><source>" + source + "</source><translation" + attr + ">" + translation
           + "</translation></message>\n";
}

QByteArray context(const QByteArray &name, const QByteArray &messages)
{
    return "<context><name>" + name + "</name>\n" + messages + "</context>\n";
}

} // namespace

// Lets a data row carry a list of entries as a column. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<TsEntry>)

// The tool behind `ninja update_translations` and the checks: what it reads, keeps and writes.
class TsTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    // An update starts from what lupdate collected from the code and what a table holds.
    void updateKeepsEveryTranslationAndAddsWhatIsNew()
    {
        // The table as branches leave it: a hand-written entry whose text is not in the code yet, one
        // lupdate marked vanished, one it left unfinished and empty, one for a key that left the code.
        TsTable table = TsTable::parse(ts(context("AppTranslations",
                                                  message("Close", "बंद करें")
                                                      + message("From another branch", "दूसरी शाखा से")
                                                      + message("Old text", "पुराना", "vanished")
                                                      + message("Gone untranslated", "", "unfinished"))));
        // lupdate files texts under the class it resolves; an unresolved one lands under an empty name.
        const TsTable keys = TsTable::parse(
            ts(context("", message("Home", "", "unfinished")) + context("AppTranslations", message("Close", "")
                                                                   + message("New &amp; shiny", "", "unfinished")),
               ""));
        // Keys come in file order across both contexts, and the entity in the last one is read
        // back as a plain ampersand.
        QCOMPARE(keys.keys(), (QStringList{"Home", "Close", "New & shiny"}));

        // Just "Gone untranslated" goes, as it has neither a translation nor a place among the
        // keys. "From another branch" and "Old text" are not among the keys either, but their
        // translations keep them.
        QCOMPARE(table.dropUntranslatedExcept(keys.keys()), 1);
        // Of the three keys, "Close" is in the table already; the other two are appended at the
        // end in key order.
        QCOMPARE(table.addMissing(keys.keys()), 2);
        QCOMPARE(table.keys(),
                 (QStringList{"Close", "From another branch", "Old text", "Home", "New & shiny"}));
        QCOMPARE(table.find("Old text")->translation, QStringLiteral("पुराना"));
        // Asked about the keys alone, the table names the two it has just added, since "Close"
        // came with its translation.
        QCOMPARE(table.untranslated(keys.keys()), (QStringList{"Home", "New & shiny"}));

        // Written in the one context, and a second update of the written file changes nothing.
        const QByteArray once = table.toXml();
        QCOMPARE(once.count("<context>"), 1);
        QVERIFY(once.contains("<name>AppTranslations</name>"));
        // Indentation and line break are part of the expected text, so a change in the writer's
        // layout fails here.
        QVERIFY(once.contains("<source>New &amp; shiny</source>\n        <translation type=\"unfinished\"></translation>"));
        // "Old text" was read as vanished but is written without the mark.
        QVERIFY(!once.contains("vanished"));
        TsTable again = TsTable::parse(once);
        // "Home" and "New & shiny" are still untranslated after the first update, yet nothing is
        // dropped, because both are among the keys. With nothing to add either, the output has to
        // match byte for byte.
        QCOMPARE(again.dropUntranslatedExcept(keys.keys()), 0);
        QCOMPARE(again.addMissing(keys.keys()), 0);
        QCOMPARE(again.toXml(), once);
    }

    void writeFileLeavesAnUnchangedFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("t.ts");
        TsTable table = TsTable::parse(ts(context("AppTranslations", message("Close", "बंद करें"))));
        QVERIFY(table.writeFile(path));
        const QDateTime written = QFileInfo(path).lastModified();
        // Lets the clock move on, so that a rewrite would carry a later time than the one noted.
        // Without the wait both could get the same time stamp and the comparison would prove
        // nothing.
        QTest::qWait(20);
        // The result tells whether the file was written: true for the new file above, false now
        // that the content is the same.
        QVERIFY(!table.writeFile(path));
        QCOMPARE(QFileInfo(path).lastModified(), written);
        QCOMPARE(TsTable::readFile(path).find("Close")->translation, QStringLiteral("बंद करें"));
    }

    // Merging branches entry by entry can leave a key twice; the first translation wins.
    void repeatedKeys_data()
    {
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<int>("warnings");
        QTest::newRow("same translation twice") << message("Close", "बंद") + message("Close", "बंद") << "बंद" << 0;
        // An empty translation does not count as the first one, so the filled one is taken, and
        // without a warning.
        QTest::newRow("first empty, second filled") << message("Close", "") + message("Close", "बंद") << "बंद" << 0;
        // The earlier text still wins here, but the other one would be lost silently, so the table
        // records one warning.
        QTest::newRow("two translations disagree") << message("Close", "बंद") + message("Close", "बंद करें") << "बंद" << 1;
    }
    void repeatedKeys()
    {
        QFETCH(QByteArray, messages);
        QFETCH(QString, translation);
        QFETCH(int, warnings);
        const TsTable table = TsTable::parse(ts(context("AppTranslations", messages)));
        QCOMPARE(table.entries().size(), 1);
        QCOMPARE(table.find("Close")->translation, translation);
        QCOMPARE(table.warnings.size(), warnings);
    }

    // Exact keys survive a round trip: blanks at either end, line breaks, markup characters, placeholders.
    void keysRoundTripExactly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("leading blank") << " + @cessRate% CESS";
        QTest::newRow("trailing blank") << "e.g. ";
        QTest::newRow("line break first") << "\nRef: @referenceId";
        QTest::newRow("markup characters") << "Items & stock <\"quoted\"> 'it's'";
        QTest::newRow("emoji") << "Welcome! 👋";
    }
    void keysRoundTripExactly()
    {
        QFETCH(QString, key);
        TsTable table;
        table.addMissing({key});
        // addMissing made the entry without a translation and fill supplies it, so the key reaches
        // the writer without having been read from XML. The added exclamation mark keeps key and
        // translation apart, so mixing them up would show.
        table.fill({{key, key + QStringLiteral("!")}});
        const TsTable back = TsTable::parse(table.toXml());
        QCOMPARE(back.keys(), QStringList{key});
        QCOMPARE(back.find(key)->translation, key + QStringLiteral("!"));
    }

    // What lrelease makes of the written file answers the runtime's lookup: English text in the one context.
    void lreleaseCompilesWhatTheToolWrites()
    {
        QTemporaryDir dir;
        // Covers three ways an entry could get lost: filed under another context, marked vanished,
        // or starting with a line break. lrelease leaves vanished entries out, so "Old text" can
        // be found below just because the writer dropped that mark.
        TsTable table = TsTable::parse(ts(context("", message("Home", "", "unfinished"))
                                          + context("AppTranslations", message("Old text", "पुराना", "vanished")
                                                                           + message("\nRef: @referenceId", "\nसंदर्भ: @referenceId"))));
        table.fill({{"Home", "होम"}});
        table.writeFile(dir.filePath("t.ts"));
        QProcess lrelease;
        lrelease.start(QStringLiteral(TARVELLON_LRELEASE), {"-silent", dir.filePath("t.ts"), "-qm", dir.filePath("t.qm")});
        // Also false if lrelease cannot be started, so the exit code is read only after a real
        // run.
        QVERIFY(lrelease.waitForFinished(30000));
        QCOMPARE(lrelease.exitCode(), 0);
        QTranslator qm;
        QVERIFY(qm.load(dir.filePath("t.qm")));
        QCOMPARE(qm.translate("AppTranslations", "Home"), QStringLiteral("होम"));
        QCOMPARE(qm.translate("AppTranslations", "Old text"), QStringLiteral("पुराना"));
        QCOMPARE(qm.translate("AppTranslations", "\nRef: @referenceId"), QStringLiteral("\nसंदर्भ: @referenceId"));
        // The lookup is exact: without its leading line break the key finds nothing, which
        // QTranslator reports as a null string.
        QVERIFY(qm.translate("AppTranslations", "Ref: @referenceId").isNull());
    }

    void fillSetsAppendsAndSkipsEmpty()
    {
        TsTable table = TsTable::parse(ts(context("AppTranslations", message("Close", "बंद") + message("Home", ""))));
        // "Close" gets a new text and "New" is appended, which makes 2. The empty text for "Home"
        // is skipped, and the second "Close" repeats what the table holds by then.
        const int changed = table.fill({{"Close", "बंद करें"}, {"Home", ""}, {"New", "नया"}, {"Close", "बंद करें"}});
        QCOMPARE(changed, 2);
        QCOMPARE(table.find("Close")->translation, QStringLiteral("बंद करें"));
        QCOMPARE(table.find("Home")->translation, QString());
        QCOMPARE(table.keys(), (QStringList{"Close", "Home", "New"}));
    }

    // Files the tool will not take as they stand: nothing is half-read.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disambiguating comment")
            << ts(context("AppTranslations", "<message><source>Close</source><comment>door</comment>"
                                             "<translation>x</translation></message>"))
            << "unsupported element <comment>";
        QTest::newRow("translator comment")
            << ts(context("AppTranslations", "<message><source>Close</source><translatorcomment>?</translatorcomment>"
                                             "<translation>x</translation></message>"))
            << "unsupported element <translatorcomment>";
        QTest::newRow("plural entry")
            << ts(context("AppTranslations", "<message numerus=\"yes\"><source>%n</source><translation>"
                                             "<numerusform>x</numerusform></translation></message>"))
            << "plural";
        QTest::newRow("message without source")
            << ts(context("AppTranslations", "<message><translation>x</translation></message>")) << "without <source>";
        // The text ends inside an open message, so the XML itself is broken, while the other rows
        // are well formed and are refused for their content.
        QTest::newRow("broken merge") << QByteArray("<TS><context><name>AppTranslations</name><message>") << "";
        QTest::newRow("not a table") << QByteArray("<html/>") << "no <TS>";
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        try {
            TsTable::parse(xml, "t.ts");
            // Reached only if parse accepts the file. The catch below takes TsError alone, so an
            // exception of another type fails the test as well.
            QFAIL("parsed");
        } catch (const TsError &e) {
            const QString what = QString::fromUtf8(e.what());
            // The name given to parse has to lead the message, so that a failure points at its
            // file.
            QVERIFY2(what.startsWith("t.ts:") && what.contains(reason), qPrintable(what));
        }
    }

    void problems_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("fault");
        // Placeholders may change places, as word order differs between languages; what counts is
        // which ones are used.
        QTest::newRow("placeholders reordered") << "@a of @b" << "@b का @a" << false;
        QTest::newRow("placeholder lost") << "Draft @invoiceNumber" << "ड्राफ़्ट" << true;
        QTest::newRow("placeholder renamed") << "Page @page of @count" << "पेज @page / @cnt" << true;
        // Names are compared whole: the translation holds @m twice, and the second one does not
        // stand in for the lost @m2.
        QTest::newRow("longer name is another placeholder") << "@m x @m2" << "@m x @m" << true;
        QTest::newRow("placeholder added") << "Close" << "बंद @e" << true;
        QTest::newRow("leading blank dropped") << " incl. GST" << "GST सहित" << true;
        QTest::newRow("trailing blank dropped") << "e.g. " << "जैसे" << true;
        QTest::newRow("line break dropped") << "\nRef: @referenceId" << "संदर्भ: @referenceId" << true;
        // Line breaks have to match at the start of a text, as the row above shows, but inside it
        // the translator may place them freely.
        QTest::newRow("line break inside may move") << "A way to\nrun it." << "एक\nतरीका।" << false;
    }
    void problems()
    {
        QFETCH(QString, key);
        QFETCH(QString, translation);
        QFETCH(bool, fault);
        // problem answers with a description, and an empty one means that the pair is accepted.
        QCOMPARE(!TsText::problem(key, translation).isEmpty(), fault);
    }

    void translatorsList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<TsEntry>>("entries");
        // C++ doubles the backslashes, so the list itself holds a backslash and n for a line
        // break, and two backslashes for one. A real tab parts source from translation, and a real
        // line break ends the entry.
        QTest::newRow("escapes") << "\\nRef: @r\t\\nसंदर्भ: @r\nback\\\\slash\tउलटा\\\\\n"
                                 << QList<TsEntry>{{"\nRef: @r", "\nसंदर्भ: @r"}, {"back\\slash", "उलटा\\"}};
        // Just one entry is left: the note and the blank line are skipped, and the carriage return
        // does not end up in the translation.
        QTest::newRow("comments, blank lines and CRLF") << "# a note\n\nClose\tबंद\r\n"
                                                        << QList<TsEntry>{{"Close", "बंद"}};
        QTest::newRow("blanks at the ends kept") << " incl. GST\t GST सहित\n"
                                                 << QList<TsEntry>{{" incl. GST", " GST सहित"}};
    }
    void translatorsList()
    {
        QFETCH(QString, text);
        QFETCH(QList<TsEntry>, entries);
        const QList<TsEntry> parsed = TsText::parseList(text);
        // Comparing the sizes first ends the test on a mismatch, so the loop cannot index past the
        // expected entries.
        QCOMPARE(parsed.size(), entries.size());
        for (qsizetype i = 0; i < parsed.size(); ++i) {
            QCOMPARE(parsed[i].source, entries[i].source);
            QCOMPARE(parsed[i].translation, entries[i].translation);
            // Escaping has to undo parsing. Both halves are escaped, since a raw tab or line break
            // in either would split the line in the wrong place.
            QCOMPARE(TsText::parseList(TsText::escape(parsed[i].source) + "\t" + TsText::escape(parsed[i].translation))
                         .first()
                         .source,
                     parsed[i].source);
        }
    }

    void translatorsListRefusesDamagedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no tab") << "Close बंद";
        // With a second tab it is unclear where the source ends, so the line is refused, not cut
        // at the first tab.
        QTest::newRow("two tabs") << "Close\tबंद\tकरें";
        QTest::newRow("unknown escape") << "Close\\x\tबंद";
    }
    void translatorsListRefusesDamagedLines()
    {
        QFETCH(QString, text);
        // A good line goes first, so the exception shows that one damaged line refuses the whole
        // list.
        QVERIFY_THROWS_EXCEPTION(TsError, TsText::parseList("Home\tहोम\n" + text));
    }
};

// Files, processes and QTranslator need no more than a core application, so the tests run without
// a display.
QTEST_GUILESS_MAIN(TsTableTest)
#include "ts_table_test.moc"

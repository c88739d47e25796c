/*
 * Reads a Qt Linguist file into a flat list of source and translation, changes that list and
 * writes it back in one fixed form. Messages of all contexts end up in one table, in which a
 * source text appears once; _index maps it to its position in _entries, and both must change
 * together. parse() feeds add(), which settles duplicates, and writeFile() replaces the file only
 * if toXml() gives other bytes. TsText holds the checks on translations and the tab-separated list
 * format. Errors are thrown as TsError.
 */
#include "ts_table.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// Does not return, so callers need no branch after it. The message has the form "file:line: what",
// with the line the reader has reached.
[[noreturn]] void fail(const QString &name, const QXmlStreamReader &xml, const QString &what)
{
    throw TsError(QStringLiteral("%1:%2: %3").arg(name).arg(xml.lineNumber()).arg(what).toStdString());
}

// The text of a <source> or <translation>; the "byte" elements lupdate writes for control characters
// are refused, as no text of ours holds one.
QString elementText(QXmlStreamReader &xml, const QString &name)
{
    // With this mode a child element puts the reader into an error state, which the next check
    // turns into a TsError.
    const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml.hasError())
        fail(name, xml, xml.errorString());
    return text;
}

// Expects the reader at the start of <message> and leaves it at its end. hasSource is separate
// from the text because an empty <source> is not the same as none. The "type" attribute is not
// read: an entry counts as untranslated when its text is empty.
void readMessage(QXmlStreamReader &xml, const QString &name, TsEntry &entry, bool &hasSource)
{
    if (xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"))
        fail(name, xml, QStringLiteral("plural (numerus) entries are not supported"));
    while (xml.readNextStartElement()) {
        const auto tag = xml.name();
        if (tag == QLatin1String("source")) {
            entry.source = elementText(xml, name);
            hasSource = true;
        } else if (tag == QLatin1String("translation")) {
            entry.translation = elementText(xml, name);
        } else if (tag == QLatin1String("location") || tag == QLatin1String("extracomment")) {
            // Where lupdate found the text, and the developer's note to the translator: both come from
            // the code and are not table data.
            xml.skipCurrentElement();
        } else {
            // A disambiguating comment would make the lookup by English text miss the entry; a
            // translator's comment would be lost on writing. Neither is silently dropped.
            fail(name, xml, QStringLiteral("unsupported element <%1> in a message").arg(tag));
        }
    }
}

// Works character by character, so the "&" of an entity just written is not escaped again: "a<b"
// becomes "a&lt;b". The extra eighth reserved is only room for growth, not a limit.
QString protect(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("&quot;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

// Gives the run of white space at one end: for "  Total:\n" it is two blanks in front and the line
// break at the back. A text of nothing but blanks is returned whole from either side, and an empty
// one stays empty.
QString edge(const QString &text, bool leading)
{
    qsizetype n = 0;
    if (leading) {
        while (n < text.size() && text.at(n).isSpace())
            ++n;
        return text.left(n);
    }
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return text.right(n);
}

} // namespace

TsTable TsTable::parse(const QByteArray &xmlText, const QString &name)
{
    TsTable table;
    QXmlStreamReader xml(xmlText);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
        fail(name, xml, QStringLiteral("not a Qt Linguist file (no <TS> element)"));
    table.language = xml.attributes().value(QLatin1String("language")).toString();
    // Without the attribute the table keeps the source language it was created with.
    if (const auto src = xml.attributes().value(QLatin1String("sourcelanguage")); !src.isEmpty())
        table.sourceLanguage = src.toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("message")) {
                TsEntry entry;
                bool hasSource = false;
                readMessage(xml, name, entry, hasSource);
                if (!hasSource)
                    fail(name, xml, QStringLiteral("a message without <source>"));
                // The context's name is not kept, so the same source in two contexts meets here,
                // and add() decides which translation stays.
                table.add(entry);
            } else {
                fail(name, xml, QStringLiteral("unsupported element <%1> in a context").arg(xml.name()));
            }
        }
    }
    // readNextStartElement() returns false at the end of an element and also on broken XML.
    // Without this check a truncated file would pass as a shorter table, and the next write would
    // lose the rest.
    if (xml.hasError())
        fail(name, xml, xml.errorString());
    return table;
}

TsTable TsTable::readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw TsError(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
    return parse(f.readAll(), path);
}

// The same entries in the same order give the same bytes, which is what writeFile() relies on to
// notice that nothing changed.
QByteArray TsTable::toXml() const
{
    QString out;
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\"");
    if (!language.isEmpty())
        out += QStringLiteral(" language=\"%1\"").arg(protect(language));
    out += QStringLiteral(" sourcelanguage=\"%1\">\n<context>\n    <name>%2</name>\n")
               .arg(protect(sourceLanguage), QLatin1String(kContext));
    for (const TsEntry &e : _entries) {
        // Texts are joined with "+" and not put in by arg(), so a "%1" inside an entry stays as it
        // is.
        out += QLatin1String("    <message>\n        <source>") + protect(e.source)
             + QLatin1String("</source>\n");
        if (e.translation.isEmpty())
            out += QLatin1String("        <translation type=\"unfinished\"></translation>\n");
        else
            out += QLatin1String("        <translation>") + protect(e.translation) + QLatin1String("</translation>\n");
        out += QLatin1String("    </message>\n");
    }
    out += QLatin1String("</context>\n</TS>\n");
    return out.toUtf8();
}

// Returns false, without touching the file, when it already holds exactly these bytes. A file that
// is absent or unreadable counts as different.
bool TsTable::writeFile(const QString &path) const
{
    const QByteArray bytes = toXml();
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return false;
    // Closed before the new file takes its place, as an open file can block its replacement on
    // Windows.
    current.close();
    // QSaveFile writes to a temporary file and puts it in place on commit(). If a step fails, the
    // old table is still whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw TsError(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
    return true;
}

QStringList TsTable::keys() const
{
    QStringList list;
    list.reserve(_entries.size());
    for (const TsEntry &e : _entries)
        list << e.source;
    return list;
}

// The pointer leads into _entries, so it must not be used after entries have been added or
// dropped.
const TsEntry *TsTable::find(const QString &source) const
{
    const auto it = _index.constFind(source);
    return it == _index.constEnd() ? nullptr : &_entries.at(it.value());
}

void TsTable::add(const TsEntry &entry)
{
    const auto it = _index.constFind(entry.source);
    if (it == _index.constEnd()) {
        // The size before the append is the position the new entry gets, so these two lines must
        // stay in this order.
        _index.insert(entry.source, _entries.size());
        _entries.append(entry);
        return;
    }
    // For a repeated source, the first non-empty translation wins. An empty one is filled from the
    // later entry, the same text passes silently, and a different one only gives a warning.
    TsEntry &first = _entries[it.value()];
    if (first.translation.isEmpty())
        first.translation = entry.translation;
    else if (!entry.translation.isEmpty() && entry.translation != first.translation)
        warnings << QStringLiteral("\"%1\" appears twice with different translations; the first is kept")
                        .arg(entry.source);
}

int TsTable::addMissing(const QStringList &keys)
{
    int added = 0;
    for (const QString &k : keys) {
        // add() updates the index at once, so a key that appears twice in the list is added and
        // counted once.
        if (!_index.contains(k)) {
            add({k, QString()});
            ++added;
        }
    }
    return added;
}

int TsTable::dropUntranslatedExcept(const QStringList &keys)
{
    const QSet<QString> wanted(keys.cbegin(), keys.cend());
    const qsizetype before = _entries.size();
    _entries.removeIf([&](const TsEntry &e) { return e.translation.isEmpty() && !wanted.contains(e.source); });
    // Removing an entry moves those behind it: with A, B, C and A dropped, B goes from 1 to 0. The
    // index is therefore built anew, or find() would return the wrong entries.
    _index.clear();
    for (qsizetype i = 0; i < _entries.size(); ++i)
        _index.insert(_entries.at(i).source, i);
    return int(before - _entries.size());
}

// Empty translations are skipped, so a half-finished list never erases existing text. A source the
// table lacks is added. If a source is listed twice, the later text stays.
int TsTable::fill(const QList<TsEntry> &translations)
{
    int changed = 0;
    for (const TsEntry &t : translations) {
        if (t.translation.isEmpty())
            continue;
        const auto it = _index.constFind(t.source);
        if (it == _index.constEnd()) {
            add(t);
            ++changed;
        } else if (_entries[it.value()].translation != t.translation) {
            _entries[it.value()].translation = t.translation;
            ++changed;
        }
    }
    return changed;
}

// A key that is absent and one with an empty translation are treated alike. The result keeps the
// order of the given keys.
QStringList TsTable::untranslated(const QStringList &keys) const
{
    QStringList list;
    for (const QString &k : keys) {
        const TsEntry *e = find(k);
        if (!e || e->translation.isEmpty())
            list << k;
    }
    return list;
}

namespace TsText {

QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("@[A-Za-z0-9]+"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorted, because a translation may need another word order: "@count of @total" and "@total:
    // @count" give the same list. Repeats are kept, so a placeholder used twice must also appear
    // twice in the translation.
    found.sort();
    return found;
}

// An empty result means no problem. An empty translation is not exempt: for the key "@count bills"
// it would be reported as lacking @count, so callers test for empty first.
QString problem(const QString &key, const QString &translation)
{
    const QStringList want = placeholders(key);
    const QStringList have = placeholders(translation);
    if (want != have)
        return QStringLiteral("placeholders %1 instead of %2")
            .arg(have.join(QLatin1Char(' ')), want.join(QLatin1Char(' ')));
    if (edge(key, true) != edge(translation, true) || edge(key, false) != edge(translation, false))
        return QStringLiteral("blanks or line breaks at the ends differ from the key's");
    return {};
}

QString escape(const QString &text)
{
    QString out = text;
    // The backslash must come first. Otherwise the one written for a line break would be doubled
    // by the later step, and unescape() would read a backslash and an "n" instead.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return out;
}

namespace {
QString unescape(QStringView text, int lineNumber)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A backslash at the very end of the text has no next character; the null character used
        // instead ends in the error branch below.
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            throw TsError(QStringLiteral("line %1: unknown escape \"\\%2\"").arg(lineNumber).arg(next).toStdString());
        // Steps over the character after the backslash, so that the second of two backslashes does
        // not begin an escape of its own.
        ++i;
    }
    return out;
}
} // namespace

QList<TsEntry> parseList(const QString &text)
{
    QList<TsEntry> list;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QStringView line = lines.at(n);
        // Lists saved with Windows line ends keep a carriage return after the split, which would
        // otherwise become part of the translation.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The line is trimmed only for this test. The text itself keeps its outer blanks, as
        // problem() compares them with those of the key.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Exactly one tab is allowed, so a tab inside a text must be written as \t. Nothing after
        // the tab is accepted and gives an empty translation. Lines are counted from 1 in the
        // message.
        if (tab < 0 || line.indexOf(QLatin1Char('\t'), tab + 1) >= 0)
            throw TsError(QStringLiteral("line %1: expected a key, one tab and a translation").arg(n + 1).toStdString());
        list.append({unescape(line.left(tab), n + 1), unescape(line.mid(tab + 1), n + 1)});
    }
    return list;
}

} // namespace TsText

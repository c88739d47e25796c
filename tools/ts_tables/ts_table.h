#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

struct TsEntry {
    QString source;
    QString translation; // empty: not translated yet
};

// A file the tool cannot take as it stands; the message names the file and the line.
class TsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One translation table as a Qt Linguist file holds it. The program looks texts up by their English
// wording alone, so the table is one list of entries in file order, whatever contexts the file had:
// reading folds every context into one and keeps the first entry of a repeated key (taking a later
// translation when the first has none), and writing puts them all under "AppTranslations". Entries
// lupdate marked vanished or obsolete are ordinary entries here: a key that left the code, or that a
// branch added before its code, keeps its translation and stays in the compiled table. Only an entry
// with neither a translation nor a key in the code is let go.
class TsTable {
public:
    static constexpr const char *kContext = "AppTranslations";

    QString language;               // "hi_IN"; empty for the extracted key list
    QString sourceLanguage = QStringLiteral("en_IN");
    QStringList warnings;           // repeated keys that disagreed, and the like

    static TsTable parse(const QByteArray &xml, const QString &name = QStringLiteral("<input>"));
    static TsTable readFile(const QString &path);
    QByteArray toXml() const;
    // Writes only when the bytes differ, so an update that changes nothing leaves the file untouched;
    // returns whether it wrote.
    bool writeFile(const QString &path) const;

    const QList<TsEntry> &entries() const { return _entries; }
    QStringList keys() const;
    const TsEntry *find(const QString &source) const;

    // Appends each key the table lacks, untranslated, in the order given; returns how many it added.
    int addMissing(const QStringList &keys);
    // Removes the untranslated entries whose keys are not in the list: they hold nothing to keep.
    // Returns how many it removed.
    int dropUntranslatedExcept(const QStringList &keys);
    // Sets the translation of each key, appending the keys the table lacks; returns how many entries
    // it changed. An empty translation is skipped, so a half-filled list never clears a table's entry.
    int fill(const QList<TsEntry> &translations);
    // The keys of the list that have no translation here.
    QStringList untranslated(const QStringList &keys) const;

private:
    void add(const TsEntry &entry);

    QList<TsEntry> _entries;
    QHash<QString, qsizetype> _index;
};

namespace TsText {

// The "@name" placeholders of a text, sorted: a translation must hold exactly those of its key.
QStringList placeholders(const QString &text);
// What is wrong with a translation of a key, or empty: placeholders lost or added, or the blanks and
// line breaks at either end changed (callers join such texts to others).
QString problem(const QString &key, const QString &translation);

// The plain list translators fill: one entry a line, the key, a tab, the translation, with "\n", "\t"
// and "\\" written as escapes. Blank lines and lines starting with "#" are skipped.
QList<TsEntry> parseList(const QString &text);
QString escape(const QString &text);

} // namespace TsText

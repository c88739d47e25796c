/*
 * Looks up on-screen texts by their English wording and fills in their placeholders. AppTranslator
 * wraps a second QTranslator that holds the loaded table, so it can redirect each lookup to the
 * shared context before trying the caller's own. TrHelper gives QML the same filling code that C++
 * uses, turning a script object into the parameter list.
 */
#include "app_translations.h"

#include <QJSValueIterator>
#include <QQmlEngine>

QString AppTranslations::translate(const QString &key)
{
    const QByteArray utf8 = key.toUtf8();
    return QCoreApplication::translate(kContext, utf8.constData());
}

QString AppTranslations::fill(const QString &text, const TrParams &params)
{
    QString out = text;
    // Each pass works on the result of the one before, so order matters: "@n of @name" with n=3
    // first becomes "3 of 3ame", and name no longer matches. A value that contains a later
    // placeholder is filled too.
    for (const TrParam &p : params)
        out.replace(QLatin1Char('@') + p.first, p.second);
    return out;
}

QString AppTranslations::tableFile(AppLanguage language)
{
    if (language == AppLanguage::english)
        return {};
    return QStringLiteral(":/i18n/tarvellon_%1.qm").arg(AppLanguages::code(language));
}

AppTranslator::AppTranslator(QObject *parent) : QTranslator(parent) {}

bool AppTranslator::loadLanguage(AppLanguage language)
{
    // Set before loading, so tableLanguage() tells the language asked for even when its table
    // could not be read.
    _language = language;
    const QString file = AppTranslations::tableFile(language);
    if (file.isEmpty()) {
        // An empty translator: loading nothing clears the previous table.
        (void)_table.load(QString());
        return false;
    }
    if (!_table.load(file)) {
        qWarning("Translation table %s could not be loaded; texts stay in English.", qPrintable(file));
        return false;
    }
    return true;
}

QString AppTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                 int n) const
{
    if (!sourceText)
        return {};
    QString r = _table.translate(AppTranslations::kContext, sourceText, nullptr, n);
    // A screen that used qsTr() lands under its own file's context when lupdate collects it; serve it too.
    if (r.isNull() && context && qstrcmp(context, AppTranslations::kContext) != 0)
        r = _table.translate(context, sourceText, disambiguation, n);
    // Still null when neither context has the key, which is how Qt knows to go on to the source
    // text.
    return r;
}

// The inherited table is never loaded, so the answer must come from _table; otherwise a loaded
// translator would call itself empty.
bool AppTranslator::isEmpty() const { return _table.isEmpty(); }

TrHelper *TrHelper::instance()
{
    static TrHelper *helper = new TrHelper();
    return helper;
}

TrHelper *TrHelper::create(QQmlEngine *, QJSEngine *)
{
    // The helper is one static object shared by every engine, so no engine may delete it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QString TrHelper::fill(const QString &text, const QJSValue &params) const
{
    // Without an object there is nothing to fill, and the text returns with its placeholders
    // intact.
    if (!params.isObject())
        return text;
    TrParams list;
    QJSValueIterator it(params);
    while (it.hasNext()) {
        it.next();
        // Values go through script string conversion, so {count: 3} fills "@count" with "3".
        list.append({it.name(), it.value().toString()});
    }
    return AppTranslations::fill(text, list);
}

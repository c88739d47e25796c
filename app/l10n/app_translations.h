#pragma once

#include "app_language.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// One "@name" placeholder and its value.
using TrParam = QPair<QString, QString>;
using TrParams = QList<TrParam>;

// The translation tables and their lookup. Every key is the exact English text on screen, all of them
// in the one context "AppTranslations", so a translator sees each text once. The tables are the .ts files
// under l10n/translations, compiled into the library; English has none and shows the keys themselves.
//
// C++ marks its texts for lupdate by calling AppTranslations::tr("Text") with a literal; QML writes
// qsTranslate("AppTranslations", "Text") so that a language switch re-evaluates the binding.
class AppTranslations {
    Q_DECLARE_TR_FUNCTIONS(AppTranslations)

public:
    static constexpr const char *kContext = "AppTranslations";
    static constexpr const char *kFallbackLocale = "en_IN";

    // The text in the current language, its placeholders filled in the order given.
    static QString tr(const char *key, const TrParams &params)
    {
        return fill(tr(key), params);
    }
    // For a key that is not a literal (already marked elsewhere).
    static QString translate(const QString &key);
    static QString translate(const QString &key, const TrParams &params) { return fill(translate(key), params); }

    // Replaces every "@name" with its value, parameter by parameter in the caller's order. The
    // replacement is plain text, so a caller whose names share a beginning passes the longer first.
    static QString fill(const QString &text, const TrParams &params);

    // The compiled table of a language, ":/i18n/tarvellon_<code>.qm"; English has none.
    static QString tableFile(AppLanguage language);
};

// Serves every lookup from the table of one language, whatever context the caller names: keys are the
// English text alone. A key missing from the table gives a null text, so Qt falls back to the key.
class AppTranslator : public QTranslator {
    Q_OBJECT

public:
    explicit AppTranslator(QObject *parent = nullptr);

    // Loads the table of the language; false when it has none (English) or it cannot be read.
    bool loadLanguage(AppLanguage language);
    AppLanguage tableLanguage() const { return _language; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    QTranslator _table;
    AppLanguage _language = AppLanguage::english;
};

// QML's side of the lookup with parameters: Tr.fill(qsTranslate("AppTranslations", "@count invoice(s)"),
// {count: 3}). The object's members are taken in the order they were written.
class TrHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tr)
    QML_SINGLETON

public:
    static TrHelper *instance();
    static TrHelper *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QString fill(const QString &text, const QJSValue &params) const;

private:
    explicit TrHelper(QObject *parent = nullptr) : QObject(parent) {}
};

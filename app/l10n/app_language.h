#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace AppLanguageNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppLanguage)

// The UI languages, in the order of every list of languages.
enum class AppLanguage {
    english,
    hindi,
    gujarati,
    malayalam,
    odia,
    punjabi,
    telugu,
    tamil,
    marathi,
    bengali,
    kannada,
};
Q_ENUM_NS(AppLanguage)
} // namespace AppLanguageNs

using AppLanguageNs::AppLanguage;

namespace AppLanguages {

QList<AppLanguage> all();
QString code(AppLanguage language);
QString countryCode(AppLanguage language);
QString englishName(AppLanguage language);
QString nativeName(AppLanguage language);
// The family name as the language table gives it ("NotoSansDevanagari"); empty for English.
QString fallbackFontName(AppLanguage language);
// The installed family that name stands for ("Noto Sans Devanagari").
QString installedFamily(AppLanguage language);
// "hi_IN".
QString localeName(AppLanguage language);
QLocale locale(AppLanguage language);
QStringList supportedLocales();
// The fallback family list of the language's texts: empty for English, else the font provider's name of
// the regular face of its Noto family. Asking loads that face when it is not loaded yet.
QStringList fontFamilyFallback(AppLanguage language);
// The language for a language or locale code: "hi", "HI", "hi_IN", "hi-IN" give Hindi; unknown gives English.
AppLanguage fromCode(const QString &text);

} // namespace AppLanguages

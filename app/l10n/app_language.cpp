/*
 * Answers every question about a UI language from one constant table, indexed by the enum's value.
 * Locale names are put together from the table's code and a fixed country, and the lists are built
 * by walking the enum from first to last. fromCode goes the other way, reducing a locale name to
 * its language part and searching the same codes.
 */
#include "app_language.h"


namespace AppLanguages {

namespace {
struct Info {
    const char *code;
    const char *englishName;
    const char *nativeName;
    const char *fontName;
    const char *family;
};

const Info &info(AppLanguage language)
{
    // Rows must stand in the enum's order, since the lookup is a plain index without a range
    // check: hindi is 1 and reads the second row. A new language needs its row at the same
    // position. Empty font fields mean that no extra family is needed.
    static const Info table[] = {
        {"en", "English", "English", "", ""},
        {"hi", "Hindi", "हिन्दी", "NotoSansDevanagari", "Noto Sans Devanagari"},
        {"gu", "Gujarati", "ગુજરાતી", "NotoSansGujarati", "Noto Sans Gujarati"},
        {"ml", "Malayalam", "മലയാളം", "NotoSansMalayalam", "Noto Sans Malayalam"},
        {"or", "Odia", "ଓଡ଼ିଆ", "NotoSansOriya", "Noto Sans Oriya"},
        {"pa", "Punjabi", "ਪੰਜਾਬੀ", "NotoSansGurmukhi", "Noto Sans Gurmukhi"},
        {"te", "Telugu", "తెలుగు", "NotoSansTelugu", "Noto Sans Telugu"},
        {"ta", "Tamil", "தமிழ்", "NotoSansTamil", "Noto Sans Tamil"},
        {"mr", "Marathi", "मराठी", "NotoSansDevanagari", "Noto Sans Devanagari"},
        {"bn", "Bengali", "বাংলা", "NotoSansBengali", "Noto Sans Bengali"},
        {"kn", "Kannada", "ಕನ್ನಡ", "NotoSansKannada", "Noto Sans Kannada"},
    };
    return table[static_cast<int>(language)];
}
} // namespace

QList<AppLanguage> all()
{
    QList<AppLanguage> list;
    // The bound names the last enumerator, so a language added after kannada is left out until
    // this changes.
    for (int i = 0; i <= static_cast<int>(AppLanguage::kannada); ++i)
        list.append(static_cast<AppLanguage>(i));
    return list;
}

QString code(AppLanguage language) { return QString::fromUtf8(info(language).code); }
QString countryCode(AppLanguage) { return QStringLiteral("IN"); }
QString englishName(AppLanguage language) { return QString::fromUtf8(info(language).englishName); }
QString nativeName(AppLanguage language) { return QString::fromUtf8(info(language).nativeName); }
QString fallbackFontName(AppLanguage language) { return QString::fromUtf8(info(language).fontName); }
QString installedFamily(AppLanguage language) { return QString::fromUtf8(info(language).family); }
QString localeName(AppLanguage language) { return code(language) + QLatin1Char('_') + countryCode(language); }
QLocale locale(AppLanguage language) { return QLocale(localeName(language)); }

QStringList supportedLocales()
{
    QStringList list;
    for (AppLanguage l : all())
        list << localeName(l);
    return list;
}

QStringList fontFamilyFallback(AppLanguage language)
{
    const QString family = installedFamily(language);
    // An empty list, not a list holding an empty name, so callers can append the result as it is.
    if (family.isEmpty())
        return {};
    return {family};
}

AppLanguage fromCode(const QString &text)
{
    if (text.isEmpty())
        return AppLanguage::english;
    QString part = text;
    // Position of the first separator of either kind, or -1 without one. A missing separator is
    // also -1, so qMin may be used only when both exist: "hi-Latn_IN" has them at 2 and 7, and the
    // cut at 2 leaves "hi".
    const int cut = [&] {
        const int u = text.indexOf(QLatin1Char('_'));
        const int d = text.indexOf(QLatin1Char('-'));
        if (u < 0)
            return d;
        if (d < 0)
            return u;
        return qMin(u, d);
    }();
    if (cut >= 0)
        part = text.left(cut);
    part = part.toLower();
    // A part that is no known code, including the empty one left by "_IN", falls through to
    // English.
    for (AppLanguage l : all()) {
        if (code(l) == part)
            return l;
    }
    return AppLanguage::english;
}

} // namespace AppLanguages

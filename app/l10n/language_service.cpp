/*
 * Keeps the current language, the installed translation table and the QML bindings in step.
 * Startup and the picker both end in setCurrentLanguage, which changes the state, swaps the table
 * and then signals; only the picker's path writes the preference. The QML engine and the locale
 * override are process-wide statics, so they can be set before a service exists. init has to run
 * before setLanguage for a choice to be stored, because it opens the preferences.
 */
#include "language_service.h"

#include "app_translations.h"
#include "utils/preferences.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPointer>
#include <QQmlEngine>

namespace {
QString &systemLocaleOverride()
{
    static QString name;
    return name;
}

// A weak pointer, so a destroyed engine reads as null: retranslation is then skipped and create()
// can adopt the next engine.
QPointer<QQmlEngine> &qmlEngine()
{
    static QPointer<QQmlEngine> engine;
    return engine;
}
} // namespace

LanguageService::LanguageService(QObject *parent) : QObject(parent), _translator(new AppTranslator(this)) {}

LanguageService *LanguageService::instance()
{
    if (auto *s = Registry::find<LanguageService>())
        return s;
    return Registry::put(new LanguageService(nullptr));
}

LanguageService *LanguageService::create(QQmlEngine *engine, QJSEngine *)
{
    LanguageService *s = instance();
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    // An engine set earlier is kept; the one asking is taken only when there is none.
    if (!qmlEngine())
        setQmlEngine(engine);
    return s;
}

void LanguageService::setQmlEngine(QQmlEngine *engine) { qmlEngine() = engine; }

void LanguageService::setSystemLocaleOverride(const QString &name) { systemLocaleOverride() = name; }

void LanguageService::applyTranslations()
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    // Taken out first because Qt does not check for duplicates when installing. If loadLanguage
    // then returns false, as for English, it stays out and the keys themselves are shown.
    QCoreApplication::removeTranslator(_translator);
    if (_translator->loadLanguage(_currentLanguage))
        QCoreApplication::installTranslator(_translator);
    // Must follow the table swap, since the bindings look their texts up again during this call.
    if (QQmlEngine *engine = qmlEngine())
        engine->retranslate();
}

void LanguageService::setCurrentLanguage(AppLanguage language)
{
    if (language == _currentLanguage)
        return;
    // Assigned first because applyTranslations reads it to pick the table.
    _currentLanguage = language;
    applyTranslations();
    emit currentLanguageChanged();
}

// Nothing is written here, so a language taken from the system is worked out again at the next
// start until the user picks another.
QCoro::Task<> LanguageService::init()
{
    try {
        _prefs = Preferences::open();
    } catch (const std::exception &) {
        // Preferences that cannot be opened count as no stored choice, and setLanguage later skips
        // the write.
        _prefs.reset();
    }
    QString stored;
    if (_prefs)
        stored = _prefs->value(QLatin1String(kPreferenceKey)).toString();
    if (stored.isEmpty()) {
        const QString system =
            systemLocaleOverride().isEmpty() ? QLocale::system().name() : systemLocaleOverride();
        // QLocale canonicalises retired codes (iw → he) for us.
        stored = QLocale(system).name();
        // QLocale names a locale it does not know "C"; the raw name is kept then, so fromCode can
        // still try its language part.
        if (stored == QLatin1String("C"))
            stored = system;
    }
    setCurrentLanguage(AppLanguages::fromCode(stored));
    co_return;
}

QCoro::Task<> LanguageService::setLanguage(AppLanguage language)
{
    if (language == _currentLanguage)
        co_return;
    setCurrentLanguage(language);
    if (_prefs) {
        _prefs->setValue(QLatin1String(kPreferenceKey), AppLanguages::code(language));
        // Forces the write now, so that the status checked next reflects it.
        _prefs->sync();
        // The switch holds for this run either way; only the next start would miss it.
        if (_prefs->status() != QSettings::NoError)
            qWarning("The language choice could not be stored in %s", qPrintable(_prefs->fileName()));
    }
    co_return;
}

void LanguageService::chooseLanguage(int index)
{
    // The index becomes an enum value and then a table position, so it must lie within 0 to 10;
    // others are ignored.
    if (index < 0 || index > static_cast<int>(AppLanguage::kannada))
        return;
    // The task has nothing to wait on (the preferences write is synchronous), so it is done on return.
    auto done = setLanguage(static_cast<AppLanguage>(index));
    Q_UNUSED(done);
}

QVariantList LanguageService::languageEntries() const
{
    QVariantList list;
    for (AppLanguage l : AppLanguages::all()) {
        QFont font;
        // Inter comes first and the script's family serves the glyphs it lacks; English adds none,
        // leaving Inter alone.
        font.setFamilies(QStringList{QStringLiteral("Inter")} + AppLanguages::fontFamilyFallback(l));
        font.setPixelSize(14);
        font.setWeight(QFont::DemiBold);
        QVariantMap m;
        // The value chooseLanguage expects back from the picker.
        m.insert(QStringLiteral("index"), static_cast<int>(l));
        m.insert(QStringLiteral("code"), AppLanguages::code(l));
        m.insert(QStringLiteral("nativeName"), AppLanguages::nativeName(l));
        m.insert(QStringLiteral("englishName"), AppLanguages::englishName(l));
        m.insert(QStringLiteral("font"), font);
        list.append(m);
    }
    return list;
}

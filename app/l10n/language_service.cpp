#include "language_service.h"

#include "utils/preferences.h"

#include <QLocale>
#include <QQmlEngine>

namespace {
QString &systemLocaleOverride()
{
    static QString name;
    return name;
}
} // namespace

LanguageService::LanguageService(QObject *parent) : QObject(parent) {}

LanguageService *LanguageService::instance()
{
    if (auto *s = Registry::find<LanguageService>())
        return s;
    return Registry::put(new LanguageService());
}

LanguageService *LanguageService::create(QQmlEngine *, QJSEngine *)
{
    LanguageService *s = instance();
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    return s;
}

void LanguageService::setSystemLocaleOverride(const QString &name) { systemLocaleOverride() = name; }

void LanguageService::setCurrentLanguage(AppLanguage language)
{
    if (language == _currentLanguage)
        return;
    _currentLanguage = language;
    emit currentLanguageChanged();
}

QCoro::Task<> LanguageService::init()
{
    try {
        _prefs = Preferences::open();
    } catch (const std::exception &) {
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
        if (stored == QLatin1String("C"))
            stored = system;
    }
    setCurrentLanguage(AppLanguages::fromCode(stored));
    co_return;
}

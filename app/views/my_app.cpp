#include "my_app.h"

#include "l10n/language_service.h"

#include <QGuiApplication>
#include <QQmlEngine>

MyApp::MyApp(QObject *parent) : QObject(parent) {}

MyApp *MyApp::instance()
{
    static MyApp *app = new MyApp();
    return app;
}

MyApp *MyApp::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    instance()->attachLanguageService();
    return instance();
}

void MyApp::attachLanguageService()
{
    if (_attached)
        return;
    _attached = true;
    // Numbers and dates stay in Latin digits whatever the UI language (mr_IN would give Devanagari), so
    // the process locale is fixed; the language only chooses texts and fonts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::India));
    connect(LanguageService::instance(), &LanguageService::currentLanguageChanged, this, [this] {
        applyApplicationFont();
        emit themeChanged();
    });
    applyApplicationFont();
}

QString MyApp::localeName() const { return AppLanguages::localeName(LanguageService::instance()->currentLanguage()); }

AppTheme *MyApp::theme() { return themeFor(LanguageService::instance()->currentLanguage()); }

AppTheme *MyApp::_buildTheme(AppLanguage language) { return new AppTheme(language); }

AppTheme *MyApp::themeFor(AppLanguage language)
{
    const int key = static_cast<int>(language);
    auto it = _themeCache.constFind(key);
    if (it != _themeCache.constEnd())
        return it.value();
    AppTheme *t = _buildTheme(language);
    t->setParent(this);
    QQmlEngine::setObjectOwnership(t, QQmlEngine::CppOwnership);
    ++_buildCount;
    _themeCache.insert(key, t);
    return t;
}

void MyApp::applyApplicationFont()
{
    // Controls without an explicit font take the application's: Inter with the language's fallback.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setFont(theme()->bodyMedium);
}

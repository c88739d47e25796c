#include "my_app.h"

#include "l10n/language_service.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQuickTemplates2/private/qquicktheme_p.h>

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
    // An engine that imported the controls has their style's theme by now: give it our families.
    instance()->applyApplicationFont();
    return instance();
}

void MyApp::attachLanguageService()
{
    // The registered service, which a later lookup may have replaced (a service registered anew after
    // the registry was emptied): follow whichever is current.
    LanguageService *service = LanguageService::instance();
    if (_language == service)
        return;
    if (_language)
        disconnect(_language, nullptr, this, nullptr);
    _language = service;
    // Numbers and dates stay in Latin digits whatever the UI language (mr_IN would give Devanagari), so
    // the process locale is fixed; the language only chooses texts and fonts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::India));
    connect(service, &LanguageService::currentLanguageChanged, this, [this] {
        applyApplicationFont();
        emit themeChanged();
    });
    applyApplicationFont();
    emit themeChanged();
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
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Every text draws in Inter with the language's Noto family behind it. Items without a font of
    // their own take the application's; controls take their style's default for their kind (Material
    // names Roboto alone, which has no Indic glyphs), so those defaults get the same families and keep
    // their sizes and weights.
    const QFont base = theme()->bodyMedium;
    QGuiApplication::setFont(base);
    QQuickTheme *controls = QQuickTheme::instance();
    if (!controls)
        return;
    for (int s = QQuickTheme::System; s <= QQuickTheme::Tumbler; ++s) {
        const auto scope = static_cast<QQuickTheme::Scope>(s);
        QFont f = QQuickTheme::font(scope);
        f.setFamilies(base.families());
        controls->setFont(scope, f);
    }
}

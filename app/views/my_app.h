#pragma once

#include "app_theme.h"
#include "l10n/app_language.h"

#include <QHash>
#include <QPointer>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class LanguageService;
class QJSEngine;

// The application frame: title, locale and the theme of the current language, cached per language.
class MyApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString initialRoute READ initialRoute CONSTANT)
    Q_PROPERTY(AppTheme *theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY themeChanged)

public:
    static MyApp *instance();
    static MyApp *create(QQmlEngine *, QJSEngine *);

    QString title() const { return QStringLiteral("Ledgrove"); }
    QString initialRoute() const { return QStringLiteral("/splash"); }
    QString fallbackLocale() const { return QStringLiteral("en_IN"); }
    QString localeName() const;
    AppTheme *theme();

    // The cached theme of a language, built on first use.
    AppTheme *themeFor(AppLanguage language);
    static AppTheme *_buildTheme(AppLanguage language);
    int themeBuildCount() const { return _buildCount; }

    // Follows the language service: a change re-applies locale and theme.
    void attachLanguageService();

signals:
    void themeChanged();

private:
    explicit MyApp(QObject *parent = nullptr);
    void applyApplicationFont();

    QHash<int, AppTheme *> _themeCache;
    int _buildCount = 0;
    QPointer<LanguageService> _language;
};

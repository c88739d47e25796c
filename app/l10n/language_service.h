#pragma once

#include "app_language.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QObject>
#include <QSettings>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

// Holds the current UI language and stores the user's choice under "app_language".
class LanguageService : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AppLanguage currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QString currentCode READ currentCode NOTIFY currentLanguageChanged)

public:
    static constexpr const char *kPreferenceKey = "app_language";

    explicit LanguageService(QObject *parent = nullptr);

    // The registered service; registers an English one when there is none.
    static LanguageService *instance();
    static LanguageService *create(QQmlEngine *, QJSEngine *);

    AppLanguage currentLanguage() const { return _currentLanguage; }
    QString currentCode() const { return AppLanguages::code(_currentLanguage); }

    // Sets the current language from the stored code, else from the system locale's language.
    QCoro::Task<> init();

    // The system locale's name; tests replace it.
    static void setSystemLocaleOverride(const QString &name);

signals:
    void currentLanguageChanged();

protected:
    void setCurrentLanguage(AppLanguage language);
    std::unique_ptr<QSettings> _prefs;

private:
    AppLanguage _currentLanguage = AppLanguage::english;
};

#pragma once

#include "app_language.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QObject>
#include <QSettings>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;
class AppTranslator;

// Holds the current UI language and stores the user's choice under "app_language". A change installs the
// language's translation table and retranslates the QML engine before currentLanguageChanged is emitted,
// so a controller that builds texts for QML looks them up again on that signal and gets the new language.
class LanguageService : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AppLanguage currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QString currentCode READ currentCode NOTIFY currentLanguageChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentLanguageChanged)

public:
    static constexpr const char *kPreferenceKey = "app_language";

    // No default argument on purpose: Qt 6.4 builds a QML singleton with its default constructor when it
    // has one, which would give QML a second service that never changes language. Without it, QML asks
    // create() and gets the registered one.
    explicit LanguageService(QObject *parent);

    // The registered service; registers an English one when there is none.
    static LanguageService *instance();
    static LanguageService *create(QQmlEngine *, QJSEngine *);

    AppLanguage currentLanguage() const { return _currentLanguage; }
    QString currentCode() const { return AppLanguages::code(_currentLanguage); }

    // Sets the current language from the stored code, else from the system locale's language.
    QCoro::Task<> init();

    // Stores and applies the language; choosing the current one does nothing. Without preferences the
    // switch holds for this run only.
    QCoro::Task<> setLanguage(AppLanguage language);

    // QML's way in: the picker passes the language's position in the list of languages.
    Q_INVOKABLE void chooseLanguage(int index);

    // The eleven languages for a list, each {index, code, nativeName, englishName, font}; the font puts
    // the language's Noto family behind Inter, so each name draws in its own script.
    Q_INVOKABLE QVariantList languageEntries() const;

    int currentIndex() const { return static_cast<int>(_currentLanguage); }

    // The engine whose bindings a switch retranslates (the frame's; a test's own).
    static void setQmlEngine(QQmlEngine *engine);

    // The system locale's name; tests replace it.
    static void setSystemLocaleOverride(const QString &name);

    // Runs `reread` in `context` after every language switch. A controller that builds texts in C++
    // emits its change signals there, so screens look them up again. Without a registered service the
    // language never changes and nothing is connected.
    template <typename Func>
    static void onLanguageChanged(const QObject *context, Func reread)
    {
        if (LanguageService *s = Registry::find<LanguageService>())
            QObject::connect(s, &LanguageService::currentLanguageChanged, context, std::move(reread));
    }

signals:
    void currentLanguageChanged();

protected:
    void setCurrentLanguage(AppLanguage language);
    std::unique_ptr<QSettings> _prefs;

private:
    void applyTranslations();

    AppLanguage _currentLanguage = AppLanguage::english;
    AppTranslator *_translator = nullptr;
};

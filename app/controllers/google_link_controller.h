#pragma once

#include "utils/registry.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// Links a Google account from a screen and then opens the workspace. One link at a time; every failure
// ends in `errorMessage`, never in an exception.
class GoogleLinkController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isLinking READ isLinking NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY stateChanged)

public:
    using Step = std::function<QCoro::Task<>()>;

    // An empty step is the program's own: CloudAccountService::linkWithGoogle, Workspace::openWorkspace.
    // No default constructor: Qt 6.4 would build a QML twin from it instead of asking create().
    GoogleLinkController(Step link, Step openWorkspace, QObject *parent = nullptr);

    // The registered controller, registered by the first call.
    static GoogleLinkController *instance();
    static GoogleLinkController *create(class QQmlEngine *, class QJSEngine *);

    Q_INVOKABLE void linkWithGoogle();
    // The awaitable form; completes when the attempt has ended.
    QCoro::Task<> link();

    bool isLinking() const { return _isLinking; }
    std::optional<QString> errorMessage() const { return _errorMessage; }
    QString errorText() const { return _errorMessage.value_or(QString()); }

signals:
    void stateChanged();

private:
    Step _link;
    Step _openWorkspace;
    bool _isLinking = false;
    std::optional<QString> _errorMessage;
};

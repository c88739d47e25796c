#pragma once

#include "utils/registry.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <chrono>
#include <functional>

#include <QQuickItem>

// The splash's checks: stay at least a moment, wait a little for the first sales data, then open the
// workspace, once per visit of "/splash".
class SplashController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The splash registers its own controller")
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    Q_PROPERTY(bool opening READ opening NOTIFY openingChanged)

public:
    struct Timings {
        std::chrono::milliseconds minimum{300};
        // Counted from the end of the minimum.
        std::chrono::milliseconds loadCap{3000};
    };
    using Opener = std::function<QCoro::Task<>()>;

    explicit SplashController(QObject *parent = nullptr);
    ~SplashController() override;

    // Tests shorten or lengthen the waits and count the openings.
    static void setTimings(Timings timings);
    static Timings timings();
    static void setOpener(Opener opener);

    // The item whose window shows the splash; the checks start after its first frame.
    void setView(QQuickItem *view);

    QString status() const;
    bool failed() const { return _failed; }
    bool opening() const { return _opening; }
    bool navigated() const { return _navigated; }
    bool closed() const { return _closed; }
    int checkRuns() const { return _checkRuns; }

    // Runs the opening again after a failure.
    Q_INVOKABLE void retry();

    void onReady() override;
    void onClose() override;

signals:
    void statusChanged();
    void openingChanged();
    // The checks started (after the first frame).
    void checksStarted();

private:
    void armFirstFrame();
    void startChecks();
    static QCoro::Task<> runChecks(QPointer<SplashController> self);
    static QCoro::Task<> open(QPointer<SplashController> self);
    void setStatus(const char *key, bool failed, const QString &reason = {});
    void setOpening(bool opening);

    QString _statusKey; // none: the first "Starting...", which is not translated
    QString _statusReason;
    bool _failed = false;
    bool _opening = false;
    bool _navigated = false;
    bool _closed = false;
    bool _ready = false;
    bool _viewGiven = false;
    bool _checksStarted = false;
    int _checkRuns = 0;
    QPointer<QQuickItem> _view;
    QMetaObject::Connection _frameConnection;
};

// Put in the splash screen: registers the visit's controller when the screen is built (a rebuild finds
// the one in place) and removes it with the screen that registered it.
class SplashSession : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(SplashController *controller READ controller CONSTANT)

public:
    explicit SplashSession(QObject *parent = nullptr);
    ~SplashSession() override;

    QQuickItem *view() const { return _view; }
    void setView(QQuickItem *view);
    SplashController *controller() const { return _controller; }

    void classBegin() override;
    void componentComplete() override;

    // The screen has left the navigation stack: the visit is over.
    Q_INVOKABLE void release();

signals:
    void viewChanged();

private:
    QPointer<QQuickItem> _view;
    QPointer<SplashController> _controller;
    bool _owner = false;
};

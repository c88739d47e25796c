#include "splash_controller.h"

#include "controllers/workspace.h"
#include "controllers/workspace_source.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "utils/error_text.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

SplashController::Timings &configuredTimings()
{
    static SplashController::Timings t;
    return t;
}

SplashController::Opener &configuredOpener()
{
    static SplashController::Opener opener;
    return opener;
}

} // namespace

// Opens once, when the first sales load ends or the cap runs out, whichever comes first.
class SplashGate : public QObject {
    Q_OBJECT

public:
    bool isOpen() const { return _open; }
    void open()
    {
        if (_open)
            return;
        _open = true;
        emit opened();
    }

signals:
    void opened();

private:
    bool _open = false;
};

namespace {

// Detached: it may outlive the splash, so it holds only the gate.
QCoro::Task<> openGateWhenLoaded(std::shared_ptr<SplashGate> gate, QCoro::Task<> load)
{
    try {
        co_await std::move(load);
    } catch (...) {
        // A failed first load is reported by the workspace once it is open.
    }
    gate->open();
}

} // namespace

SplashController::SplashController(QObject *parent) : QObject(parent)
{
    LanguageService::onLanguageChanged(this, [this] { emit statusChanged(); });
}

SplashController::~SplashController() = default;

void SplashController::setTimings(Timings timings) { configuredTimings() = timings; }

SplashController::Timings SplashController::timings() { return configuredTimings(); }

void SplashController::setOpener(Opener opener) { configuredOpener() = std::move(opener); }

void SplashController::setView(QQuickItem *view)
{
    _view = view;
    _viewGiven = true;
    armFirstFrame();
}

void SplashController::onReady()
{
    _ready = true;
    armFirstFrame();
}

void SplashController::onClose() { _closed = true; }

void SplashController::armFirstFrame()
{
    if (!_ready || !_viewGiven || _checksStarted || _closed || _frameConnection)
        return;
    QQuickWindow *window = _view ? _view->window() : nullptr;
    if (_view && !window) {
        _frameConnection = connect(
            _view, &QQuickItem::windowChanged, this,
            [this] {
                disconnect(_frameConnection);
                _frameConnection = {};
                armFirstFrame();
            },
            Qt::QueuedConnection);
        return;
    }
    if (window && window->isExposed()) {
        _frameConnection = connect(window, &QQuickWindow::frameSwapped, this, &SplashController::startChecks,
                                   Qt::QueuedConnection);
        return;
    }
    // Offscreen, or behind a window the host has not shown yet: no frame will come, so go on at once.
    QTimer::singleShot(0, this, &SplashController::startChecks);
}

void SplashController::startChecks()
{
    if (_frameConnection) {
        disconnect(_frameConnection);
        _frameConnection = {};
    }
    if (_checksStarted || _closed)
        return;
    _checksStarted = true;
    ++_checkRuns;
    emit checksStarted();
    auto running = runChecks(QPointer<SplashController>(this));
    Q_UNUSED(running)
}

QCoro::Task<> SplashController::runChecks(QPointer<SplashController> self)
{
    const Timings t = timings();
    // Precise timers: a coarse one may fire up to 5 % early, and the minimum is a promise to the eye.
    QTimer minimum;
    minimum.setTimerType(Qt::PreciseTimer);
    minimum.setSingleShot(true);
    minimum.start(t.minimum);
    self->setStatus(QT_TRANSLATE_NOOP("AppTranslations", "Loading workspace..."), false);

    // Awaited as a timer, not through its timeout signal: Qt passes that signal's private tag as a
    // null pointer, which QCoro's signal awaiter binds to a reference (undefined behaviour).
    if (minimum.isActive())
        co_await minimum;
    if (!self)
        co_return;

    if (WorkspaceSource *source = Workspace::source()) {
        auto gate = std::make_shared<SplashGate>();
        auto watching = openGateWhenLoaded(gate, source->waitInitialLoad());
        Q_UNUSED(watching)
        if (!gate->isOpen()) {
            QTimer::singleShot(t.loadCap, Qt::PreciseTimer, gate.get(), [g = gate.get()] { g->open(); });
            auto opened = qCoro(gate.get(), &SplashGate::opened);
            co_await std::move(opened);
        }
    }

    if (!self || self->_navigated || self->_closed)
        co_return;
    self->_navigated = true;
    auto opening = open(self);
    co_await std::move(opening);
}

void SplashController::retry()
{
    if (_opening || _closed)
        return;
    auto opening = open(QPointer<SplashController>(this));
    Q_UNUSED(opening)
}

QCoro::Task<> SplashController::open(QPointer<SplashController> self)
{
    self->setOpening(true);
    self->setStatus(QT_TRANSLATE_NOOP("AppTranslations", "Loading workspace..."), false);
    std::exception_ptr failure;
    try {
        const Opener &opener = configuredOpener();
        auto op = opener ? opener() : Workspace::openWorkspace();
        co_await std::move(op);
    } catch (...) {
        failure = std::current_exception();
    }
    // Opening replaces the splash; its controller may be gone by now.
    if (!self)
        co_return;
    self->setOpening(false);
    if (failure) {
        const QString why = errorText(failure);
        qWarning("The workspace could not be opened: %s", qPrintable(why));
        self->setStatus(QT_TRANSLATE_NOOP("AppTranslations", "Could not open your workspace: @e"), true, why);
    }
}

QString SplashController::status() const
{
    // Kept as the key so that a language switch shows the same status in the new language.
    if (_statusKey.isEmpty())
        return QStringLiteral("Starting...");
    return AppTranslations::translate(_statusKey, {{QStringLiteral("e"), _statusReason}});
}

void SplashController::setStatus(const char *key, bool failed, const QString &reason)
{
    const QString k = QString::fromUtf8(key);
    if (_statusKey == k && _failed == failed && _statusReason == reason)
        return;
    _statusKey = k;
    _statusReason = reason;
    _failed = failed;
    emit statusChanged();
}

void SplashController::setOpening(bool opening)
{
    if (_opening == opening)
        return;
    _opening = opening;
    emit openingChanged();
}

SplashSession::SplashSession(QObject *parent) : QObject(parent) {}

SplashSession::~SplashSession() { release(); }

void SplashSession::setView(QQuickItem *view)
{
    if (_view == view)
        return;
    _view = view;
    emit viewChanged();
    if (_controller && _owner)
        _controller->setView(view);
}

void SplashSession::classBegin()
{
    if (auto *existing = Registry::find<SplashController>()) {
        _controller = existing;
        return;
    }
    _owner = true;
    _controller = Registry::put(new SplashController());
}

void SplashSession::componentComplete()
{
    if (_controller && _owner)
        _controller->setView(_view);
}

void SplashSession::release()
{
    if (!_owner)
        return;
    _owner = false;
    if (_controller && Registry::find<SplashController>() == _controller)
        Registry::remove<SplashController>();
}

#include "splash_controller.moc"

/*
 * Turns a request for a short message, from C++ or QML, into a finished ToastRecord and plays it
 * through one shared queue. AppToast fills in the defaults on the caller's thread, then hands the
 * record to the queue's own thread. There a single-shot timer drives each toast through entering,
 * showing and leaving, and the end of one toast starts the next. A change of phase goes through
 * setPhase, which keeps the timer and the phase in step.
 */
#include "app_toast.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QThread>

using namespace std::chrono_literals;

// Entries that are missing or can't be read stay unset, so resolve gives them the defaults. A
// duration of 4000 becomes 4 s; 0, a negative number or text such as "abc" is ignored.
ToastOptions ToastOptions::fromMap(const QVariantMap &map)
{
    ToastOptions o;
    // The validity check matters: an invalid colour stored in the optional would count as a choice
    // and push out the default.
    const auto color = [&](const char *key) -> std::optional<QColor> {
        const QVariant v = map.value(QLatin1String(key));
        if (!v.isValid() || v.isNull())
            return std::nullopt;
        const QColor c = v.value<QColor>();
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    o.backgroundColor = color("backgroundColor");
    o.colorText = color("colorText");
    const QVariant d = map.value(QStringLiteral("duration"));
    bool ok = false;
    const qint64 ms = d.toLongLong(&ok);
    if (d.isValid() && ok && ms > 0)
        o.duration = std::chrono::milliseconds(ms);
    return o;
}

// Matches parts of words, so "Validation failed" and "Invalid GSTIN" both count. The words are
// English, so a translated title would usually get the normal colour.
bool AppToast::isProblemTitle(const QString &title)
{
    static const char *const words[] = {"error", "invalid", "cannot", "failed", "required"};
    const QString lower = title.toLower();
    for (const char *w : words) {
        if (lower.contains(QLatin1String(w)))
            return true;
    }
    return false;
}

ToastRecord AppToast::resolve(const QString &title, const QString &message, const ToastOptions &options)
{
    ToastRecord r;
    r.title = title;
    r.message = message;
    r.backgroundColor = options.backgroundColor.value_or(isProblemTitle(title) ? kProblemColor : kNormalColor);
    r.textColor = options.colorText.value_or(QColor(Qt::white));
    r.duration = options.duration.value_or(kDefaultDuration);
    return r;
}

void AppToast::showSnackbar(const QString &title, const QString &message, const ToastOptions &options)
{
    const ToastRecord toast = resolve(title, message, options);
    ToastQueue *queue = ToastQueue::instance();
    // Work finishing on another thread may report; the queue lives on the UI thread.
    if (QThread::currentThread() != queue->thread()) {
        // The lambda holds its own copy of the record, because the caller's strings may be gone by
        // the time the UI thread runs it.
        QMetaObject::invokeMethod(queue, [queue, toast] { queue->enqueue(toast); }, Qt::QueuedConnection);
        return;
    }
    queue->enqueue(toast);
}

ToastQueue::ToastQueue(QObject *parent) : QObject(parent)
{
    _timer.setParent(this); // moves with the queue to the UI thread
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &ToastQueue::advance);
}

// The static initializer runs once even if threads race here. The thread that creates the queue
// also moves it, as moveToThread must be called from the object's current thread.
ToastQueue *ToastQueue::instance()
{
    static ToastQueue *queue = [] {
        auto *q = new ToastQueue();
        if (auto *app = QCoreApplication::instance())
            q->moveToThread(app->thread());
        return q;
    }();
    return queue;
}

ToastQueue *ToastQueue::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would take ownership and could delete an object that C++ callers
    // still use.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

// Must run on the queue's thread, since it may start the timer. While a toast is playing, only
// pendingCount changes, and currentChanged is its notifier.
void ToastQueue::enqueue(const ToastRecord &toast)
{
    _pending.append(toast);
    if (_phase == Phase::idle)
        startNext();
    else
        emit currentChanged();
}

void ToastQueue::startNext()
{
    if (_pending.isEmpty()) {
        _current = {};
        setPhase(Phase::idle, 0ms);
        emit currentChanged();
        return;
    }
    // The record is set and announced before the phase changes, so a bar that becomes active
    // already has its text and colours.
    _current = _pending.takeFirst();
    emit currentChanged();
    setPhase(Phase::entering, _slide);
    emit toastShown(_current);
}

// With the default times a toast takes 1 s entering, 2 s showing and 1 s leaving. If another is
// waiting, leaving goes straight to entering, so active stays true between them.
void ToastQueue::advance()
{
    switch (_phase) {
    case Phase::idle:
        return;
    case Phase::entering:
        setPhase(Phase::showing, _current.duration);
        return;
    case Phase::showing:
        setPhase(Phase::leaving, _slide);
        return;
    case Phase::leaving: {
        // A copy, because a slot on toastHidden may call clear(), which resets _current while the
        // signal is still being delivered.
        const ToastRecord gone = _current;
        emit toastHidden(gone);
        startNext();
        return;
    }
    }
}

void ToastQueue::setPhase(Phase p, std::chrono::milliseconds wait)
{
    // Drops what is left of the old wait, so a dismissed toast can't be advanced a second time by
    // its earlier timeout.
    _timer.stop();
    const bool changed = p != _phase;
    _phase = p;
    if (p != Phase::idle)
        _timer.start(wait);
    if (changed)
        emit phaseChanged();
}

// A toast already leaving is left alone, so repeated swipes don't restart its slide out.
void ToastQueue::dismiss()
{
    if (_phase == Phase::entering || _phase == Phase::showing)
        setPhase(Phase::leaving, _slide);
}

void ToastQueue::setSlideDuration(std::chrono::milliseconds d)
{
    if (d == _slide)
        return;
    // A slide already running keeps the wait it was started with; the new value counts from the
    // next one.
    _slide = d;
    emit slideDurationChanged();
}

// Emits no toastHidden for the toast it removes, unlike a normal end.
void ToastQueue::clear()
{
    _pending.clear();
    _current = {};
    setPhase(Phase::idle, 0ms);
    emit currentChanged();
}

// Sees only toasts that start after it is built; those still waiting are recorded when their turn
// comes.
ToastRecorder::ToastRecorder(QObject *parent) : QObject(parent)
{
    connect(ToastQueue::instance(), &ToastQueue::toastShown, this,
            [this](const ToastRecord &t) { _records.append(t); });
}

QStringList ToastRecorder::messages() const
{
    QStringList list;
    for (const ToastRecord &r : _records)
        list << r.message;
    return list;
}

AppToastQml *AppToastQml::create(QQmlEngine *, QJSEngine *)
{
    static AppToastQml *q = new AppToastQml();
    QQmlEngine::setObjectOwnership(q, QQmlEngine::CppOwnership);
    return q;
}

void AppToastQml::showSnackbar(const QString &title, const QString &message, const QVariantMap &options)
{
    AppToast::showSnackbar(title, message, ToastOptions::fromMap(options));
}

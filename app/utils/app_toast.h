#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

class QQmlEngine;
class QJSEngine;

// What a caller may choose of a toast; anything left out takes the default of the colour rule.
struct ToastOptions {
    // Defaulted so callers can name only what they choose: {.duration = 4s}.
    std::optional<QColor> backgroundColor = std::nullopt;
    std::optional<QColor> colorText = std::nullopt;
    std::optional<std::chrono::milliseconds> duration = std::nullopt;

    // {backgroundColor, colorText, duration (ms)} as QML passes them.
    static ToastOptions fromMap(const QVariantMap &map);
};

// One toast as it reaches the screen.
struct ToastRecord {
    QString title;
    QString message;
    QColor backgroundColor;
    QColor textColor;
    std::chrono::milliseconds duration{0};
};

// The one way to show a short message: a bar at the bottom of the window. The title is never shown; it
// only picks the colour, so callers pass it untranslated, and the message translated.
//     AppToast::showSnackbar("Error", AppTranslations::tr("Failed to save invoice: @e", {{"e", why}}));
class AppToast {
public:
    static constexpr std::chrono::milliseconds kDefaultDuration{2000};
    static inline const QColor kProblemColor{0xDC, 0x26, 0x26};
    static inline const QColor kNormalColor{0x0F, 0x17, 0x2A};

    static void showSnackbar(const QString &title, const QString &message, const ToastOptions &options = {});

    // The title, in any letter case, contains "error", "invalid", "cannot", "failed" or "required".
    static bool isProblemTitle(const QString &title);
    // The finished toast: the caller's choices, else red for a problem, dark otherwise, white text, 2 s.
    static ToastRecord resolve(const QString &title, const QString &message, const ToastOptions &options);
};

// The toasts waiting and the one on screen. Toasts never overlap: each slides in, stays for its
// duration, slides out, and only then does the next one start. The QML host (AppToastHost) draws the
// current one; the timing lives here, so it runs the same without a window.
class ToastQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // From the phase: a toast becomes current before it starts to enter.
    Q_PROPERTY(bool active READ active NOTIFY phaseChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY phaseChanged)
    Q_PROPERTY(QString message READ message NOTIFY currentChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY currentChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY currentChanged)
    Q_PROPERTY(int slideDuration READ slideDuration NOTIFY slideDurationChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY currentChanged)

public:
    enum class Phase { idle, entering, showing, leaving };

    static ToastQueue *instance();
    static ToastQueue *create(QQmlEngine *, QJSEngine *);

    void enqueue(const ToastRecord &toast);

    // Swiping the bar down: it leaves now instead of at the end of its time.
    Q_INVOKABLE void dismiss();

    // Slide in and out take 1 s each; tests shorten them.
    void setSlideDuration(std::chrono::milliseconds d);
    // Drops the queue and the toast on screen at once (tests, account wipe).
    void clear();

    Phase phase() const { return _phase; }
    bool active() const { return _phase != Phase::idle; }
    bool shown() const { return _phase == Phase::entering || _phase == Phase::showing; }
    QString message() const { return _current.message; }
    QColor backgroundColor() const { return _current.backgroundColor; }
    QColor textColor() const { return _current.textColor; }
    int slideDuration() const { return int(_slide.count()); }
    int pendingCount() const { return int(_pending.size()); }
    const ToastRecord &current() const { return _current; }

signals:
    // A toast has started to show (the recording sink listens here).
    void toastShown(const ToastRecord &toast);
    // It has gone from the screen.
    void toastHidden(const ToastRecord &toast);
    void currentChanged();
    void phaseChanged();
    void slideDurationChanged();

private:
    explicit ToastQueue(QObject *parent = nullptr);
    void startNext();
    void advance();
    void setPhase(Phase p, std::chrono::milliseconds wait);

    QList<ToastRecord> _pending;
    ToastRecord _current;
    Phase _phase = Phase::idle;
    std::chrono::milliseconds _slide{1000};
    QTimer _timer;
};

// Records every toast as it is shown, in order; tests check what the user would have seen.
class ToastRecorder : public QObject {
    Q_OBJECT

public:
    explicit ToastRecorder(QObject *parent = nullptr);
    const QList<ToastRecord> &records() const { return _records; }
    QStringList messages() const;
    void clear() { _records.clear(); }

private:
    QList<ToastRecord> _records;
};

// QML's AppToast.showSnackbar(title, message, {backgroundColor, colorText, duration}).
class AppToastQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppToast)
    QML_SINGLETON

public:
    static AppToastQml *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE void showSnackbar(const QString &title, const QString &message, const QVariantMap &options = {});

private:
    explicit AppToastQml(QObject *parent = nullptr) : QObject(parent) {}
};

#pragma once

#include "models/invoice.h"
#include "services/messaging/wallet_status.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

class QQmlEngine;
class QJSEngine;

// "Send Reminders" of the dashboard's overdue card: one WhatsApp payment reminder for every overdue
// invoice, after a confirmation with the most it can cost, under a progress dialog nobody can dismiss,
// with a one-line summary at the end. It lives outside the screens: a resize below 600 wide destroys
// the card mid-run, the run goes on and still closes its own dialog.
class BulkReminderRun : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A sender is registered: without one there is nothing to press.
    Q_PROPERTY(bool available READ available NOTIFY runningChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int processed READ processed NOTIFY progressChanged)
    Q_PROPERTY(int total READ total NOTIFY progressChanged)
    // "3 of 10 messages processed".
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)

public:
    // A send that has not come back by then is taken as offline, and the run stops.
    static constexpr std::chrono::milliseconds kSendTimeout{60000};

    // What the sends came to.
    struct Counts {
        int sent = 0;
        int alreadySentToday = 0;
        int stillSending = 0;
        int noValidPhone = 0;
        int failed = 0;
        bool stoppedForBalance = false;
        std::optional<QString> stopReason;

        // Counts one outcome; true when the run must stop after it.
        bool take(const SendMessageResult &result);
    };

    static BulkReminderRun *instance();
    static BulkReminderRun *create(QQmlEngine *, QJSEngine *);

    bool available() const;
    bool running() const { return _running; }
    int processed() const { return _processed; }
    int total() const { return _total; }
    QString progressText() const;

    // Starts a run; a press while one runs (also while its first status refresh is on its way) does nothing.
    Q_INVOKABLE void start();
    QCoro::Task<> run();

    // The confirmation's answer, and the progress dialog handing itself over so the run can close it.
    Q_INVOKABLE void answerConfirmation(bool send);
    Q_INVOKABLE void attachProgress(QObject *dialog);

    // "3 sent, 1 already sent today, 1 failed."
    static QString summary(const Counts &counts);
    // The most the run can cost, in rupees with two decimals: 75 paise × 3 invoices reads 2.25.
    static QString costText(qint64 paisePerInvoice, int invoices);
    // The channels a status lets the run use, in their order.
    static QList<MessageChannel> usableChannels(const WalletStatus &status);

    void setSendTimeout(std::chrono::milliseconds timeout) { _sendTimeout = timeout; }

signals:
    void runningChanged();
    void progressChanged();
    void confirmationAnswered(bool send);
    // Each run's end, with its summary ("" when it ended before sending).
    void finished(const QString &summary);

private:
    explicit BulkReminderRun(QObject *parent = nullptr);
    QCoro::Task<> _run();
    QCoro::Task<bool> _confirm(QString message);
    QCoro::Task<SendMessageResult> _sendInTime(MessageChannel channel, Invoice invoice);
    void _setProgress(int processed, int total);
    void _closeProgress();

    bool _running = false;
    bool _sending = false;
    bool _awaitingAnswer = false;
    int _processed = 0;
    int _total = 0;
    std::chrono::milliseconds _sendTimeout = kSendTimeout;
    QPointer<QObject> _progress;
};

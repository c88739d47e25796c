#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class MessagingService;

// What the settings screen's messaging card shows of the wallet and its two server-side switches,
// read from the registered MessagingService and redrawn whenever its status, refresh or error change.
// Each card makes its own (creating one starts a wallet refresh); it keeps nothing but a switch change
// that waits for the add-money question.
class MessagingSettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)
    Q_PROPERTY(bool isShowingStaleStatus READ isShowingStaleStatus NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString staleText READ staleText NOTIFY changed)
    Q_PROPERTY(QString whatsappTitle READ whatsappTitle NOTIFY changed)
    Q_PROPERTY(QString whatsappSubtitle READ whatsappSubtitle NOTIFY changed)
    Q_PROPERTY(bool whatsappOn READ whatsappOn NOTIFY changed)
    Q_PROPERTY(bool whatsappOffered READ whatsappOffered NOTIFY changed)
    Q_PROPERTY(bool remindersOn READ remindersOn NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    // The add-money question's text and its button, for the held status's least top-up.
    Q_PROPERTY(QString addMoneyMessage READ addMoneyMessage NOTIFY changed)
    Q_PROPERTY(QString addMoneyAction READ addMoneyAction NOTIFY changed)

public:
    static constexpr const char *kWhatsApp = "whatsapp";
    static constexpr const char *kAutoReminders = "autoReminders";

    explicit MessagingSettingsController(QObject *parent = nullptr);

    bool hasStatus() const;
    bool isRefreshing() const;
    bool isShowingStaleStatus() const;
    QString lastError() const;
    QString emptyText() const;
    QString balanceText() const;
    QString staleText() const;
    QString whatsappTitle() const;
    QString whatsappSubtitle() const;
    bool whatsappOn() const;
    bool whatsappOffered() const;
    bool remindersOn() const;
    bool isSaving() const { return _saving; }
    QString addMoneyMessage() const;
    QString addMoneyAction() const;

    // "dd/MM/yyyy" of the local date.
    static QString formatDate(const QDateTime &time);

    Q_INVOKABLE void retry();
    // Pushes the wallet screen on top of the current one.
    Q_INVOKABLE void openWallet();
    // One switch ("whatsapp" or "autoReminders") to its new position. Turning one on with an empty
    // wallet first asks about adding money (addMoneyAsked); the change is sent whatever the answer.
    // False, and nothing sent, for another key, a WhatsApp switch the server does not offer, or while
    // a change is on its way.
    Q_INVOKABLE bool setService(const QString &key, bool on);
    // The add-money question's answer: true opens the wallet screen; then the change goes out.
    Q_INVOKABLE void answerAddMoney(bool openWalletScreen);

    QCoro::Task<bool> send(QString key, bool on);

signals:
    void changed();
    void addMoneyAsked();
    // A change ended: the switches show the held status again, whatever the outcome.
    void serviceSaved(bool saved);

private:
    MessagingService *messaging() const;
    void setSaving(bool on);

    QPointer<MessagingService> _messaging;
    std::optional<QPair<QString, bool>> _waiting;
    bool _saving = false;
};

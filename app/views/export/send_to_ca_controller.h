#pragma once

#include "models/invoice.h"
#include "services/backup/google_drive_service.h"
#include "services/excel_export_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The "Send to CA" dialog: the accountant's address, checked here, and the send of the period's
// workbook to the user's own Google Drive, shared read-only with that address (Drive mails the link).
// One controller per open dialog, made by the Export screen with the documents to send.
//
// Cancel stays possible while a send runs and abandons it: a consent still waiting for the browser
// closes its listener, a late answer is ignored, nothing is stored. Once Drive has the file and the
// permission the send is a success, whatever the later local steps do.
class SendToCaController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Export screen makes it for the documents to send")

    Q_PROPERTY(QString summaryLine READ summaryLine CONSTANT)
    Q_PROPERTY(int invoiceCount READ invoiceCount CONSTANT)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY stateChanged)
    // After a success: the confirmation's text and the file's link ("" when Drive gave none).
    Q_PROPERTY(QString successText READ successText NOTIFY succeeded)
    Q_PROPERTY(QString webViewLink READ webViewLink NOTIFY succeeded)

public:
    static constexpr const char *kEmailPreference = "ca_share_email";

    // `range` none for all documents; `label` the period's display label ("This Week").
    SendToCaController(QList<Invoice> documents, std::optional<InvoiceExportDateRange> range, QString label,
                       QObject *parent = nullptr);

    QString summaryLine() const { return _summary; }
    int invoiceCount() const { return int(_documents.size()); }
    QString email() const { return _email; }
    void setEmail(const QString &email);
    QString errorText() const { return _error; }
    bool sending() const { return _sending; }
    QString successText() const { return _successText; }
    QString webViewLink() const { return _link; }

    // The remembered address, when the field is still empty.
    Q_INVOKABLE void prefill();
    // Checks the address and starts the send; false when the address is refused or a send runs.
    Q_INVOKABLE bool send();
    // Abandons a running send and forgets its outcome.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void copyLink() const;

    QCoro::Task<bool> sendNow();

    // "^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$", case as typed.
    static bool isValidEmail(const QString &text);
    // "invoice_update_<label in lower case, runs of other characters as _>_<yyyyMMdd_HHmmss>.xlsx".
    static QString fileNameFor(const QString &label, const QDateTime &localNow);
    // "@count invoice(s) · <first> – <last>" or "… · all available invoices", translated.
    static QString summaryLineFor(int count, const std::optional<InvoiceExportDateRange> &range);
    // "Invoice update[ from <company>]: <summary>." (the frame stays English).
    static QString messageFor(const std::optional<QString> &company, const QString &summary);

    // The options of the Drive service each send makes (the browser, the time limits); the defaults
    // when none are set. With the clock that stamps the file name, for tests.
    static void setDriveOptions(std::function<GoogleDriveService::Options()> make);
    static void setClock(std::function<QDateTime()> clock);

signals:
    void emailChanged();
    void stateChanged();
    // Drive has the file and the accountant's access: close the dialog, show the confirmation.
    void succeeded();

private:
    void setState(bool sending, const QString &error);

    QList<Invoice> _documents;
    QString _label;
    QString _summary;
    QString _email;
    QString _error;
    bool _sending = false;
    QString _successText;
    QString _link;
    quint64 _run = 0;
    // The running send's consent lives while this does; cancel() drops it.
    QPointer<QObject> _consentOwner;
};

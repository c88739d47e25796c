#pragma once

#include <QAbstractListModel>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

class BillingController;

// The invoices of the chosen range as the Invoice PDFs screen lists them.
class BulkInvoiceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by BulkInvoicePdfController")

public:
    enum Role { NumberRole = Qt::UserRole + 1, CustomerRole, DateRole, TotalRole };
    struct Row {
        QString number;
        QString customer;
        QDate date;
        double grandTotal = 0;
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return _rows; }

private:
    std::vector<Row> _rows;
};

// The state of the Invoice PDFs screen: the date range, the invoices in it with their count and sums,
// and one run that writes a PDF of each into a new dated folder. The list is worked out again only when
// the range or the billing list changes. A run goes on when the screen closes; it then touches nothing
// of the screen.
class BulkInvoicePdfController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime rangeStart READ rangeStart NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime rangeEnd READ rangeEnd NOTIFY rangeChanged)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime firstSelectableDate READ firstSelectableDate CONSTANT)
    Q_PROPERTY(QDateTime lastSelectableDate READ lastSelectableDate CONSTANT)
    Q_PROPERTY(QDateTime today READ today CONSTANT)
    Q_PROPERTY(BulkInvoiceListModel *invoices READ invoices CONSTANT)
    Q_PROPERTY(int invoiceCount READ invoiceCount NOTIFY matchingChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY matchingChanged)
    Q_PROPERTY(QString paidText READ paidText NOTIFY matchingChanged)
    Q_PROPERTY(bool isGenerating READ isGenerating NOTIFY progressChanged)
    Q_PROPERTY(int generatedCount READ generatedCount NOTIFY progressChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY progressChanged)
    Q_PROPERTY(QString lastFolder READ lastFolder NOTIFY progressChanged)

public:
    using Clock = std::function<QDateTime()>;

    // The billing controller is looked up in the registry when none is given; the clock is the
    // billing controller's (the wall clock without one).
    explicit BulkInvoicePdfController(QObject *parent = nullptr);
    BulkInvoicePdfController(BillingController *billing, QObject *parent);
    ~BulkInvoicePdfController() override;

    QDateTime rangeStart() const { return _start.startOfDay(); }
    QDateTime rangeEnd() const { return _end.startOfDay(); }
    QDate startDay() const { return _start; }
    QDate endDay() const { return _end; }
    QString rangeText() const;
    static QDateTime firstSelectableDate() { return QDate(2020, 1, 1).startOfDay(); }
    static QDateTime lastSelectableDate() { return QDate(2101, 1, 1).startOfDay(); }
    QDateTime today() const { return _today.startOfDay(); }

    BulkInvoiceListModel *invoices() { return &_model; }
    int invoiceCount() const { return int(_matching.size()); }
    QString totalText() const;
    QString paidText() const;
    double total() const { return _total; }
    double paid() const { return _paid; }
    // Positions in the billing list of the invoices shown, in the order they are written.
    const std::vector<qsizetype> &matching() const { return _matching; }

    bool isGenerating() const { return _generating; }
    int generatedCount() const { return _generated; }
    int totalCount() const { return _totalCount; }
    QString lastFolder() const { return _lastFolder; }

    // A new range of days from the picker. False, changing nothing, for a range that does not read,
    // ends before it starts or leaves the selectable days, and while a run is going.
    Q_INVOKABLE bool setRange(const QDateTime &start, const QDateTime &end);
    bool setDays(QDate start, QDate end);
    // Writes the PDFs of the invoices shown; the outcome is finished() or failed() and a toast.
    Q_INVOKABLE void generate();
    QCoro::Task<bool> run();

signals:
    void rangeChanged();
    void matchingChanged();
    void progressChanged();
    // Every file is written: the dialog names the folder.
    void finished(int count, const QString &folder);
    void failed(const QString &message);

private:
    void _recompute();
    void _setProgress(bool generating, int done, int total);

    QPointer<BillingController> _billing;
    QDate _today, _start, _end;
    std::vector<qsizetype> _matching;
    double _total = 0, _paid = 0;
    BulkInvoiceListModel _model;
    bool _generating = false;
    int _generated = 0, _totalCount = 0;
    QString _lastFolder;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

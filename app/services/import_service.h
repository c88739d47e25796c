#pragma once

#include "master_data_import.h"

#include "models/customer.h"
#include "models/item.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

// Customers, items and suppliers in and out of spreadsheets: the import from a workbook the user
// picked, the three import templates and the customer and item exports. Written files go into the
// documents folder under a new name and open in their default program.
//
// C++ callers await the operations; screens call the invokables (the same names as the screens'
// menus use) and hear back through importFinished / importFailed / fileWritten, with `busy` set while
// an import runs. The screens pick the file themselves (a QML FileDialog) and hand its URL over.
class ImportService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY busyChanged)

public:
    static ImportService *instance();
    static ImportService *create(QQmlEngine *, QJSEngine *);

    // The suppliers' owner reloads its list through this after a supplier import has committed;
    // the purchasing controller connects it when it is registered.
    using Reload = std::function<QCoro::Task<>()>;
    static void setSuppliersReload(Reload reload);

    // ---- For C++ callers ----
    // The import of one workbook: none for an empty path (the picker was cancelled). An unreadable
    // file throws XlsxError before anything is written; a failed database write throws and leaves
    // the table as it was. Skipped rows are reported in a warning toast.
    static QCoro::Task<std::optional<ImportReport>> importFile(MasterEntity entity, QString path);

    // The template of the entity, or the list as given; the written path, or none after a toast
    // that says why.
    static QCoro::Task<std::optional<QString>> writeTemplate(MasterEntity entity);
    static QCoro::Task<std::optional<QString>> exportCustomers(QList<Customer> customers);
    static QCoro::Task<std::optional<QString>> exportItems(QList<Item> items);

    // The templates' rows: headers, then one sample row; all text.
    static QList<QStringList> templateRows(MasterEntity entity);
    // "Customers_Export_20261219_090507.xlsx".
    static QString datedFileName(const QString &prefix, const QDateTime &now);
    // "@count row(s) skipped: …" for a report with skipped rows.
    static QString skippedRowsMessage(const ImportReport &report);

    // ---- For the screens ----
    Q_INVOKABLE void importCustomersFromFile(const QUrl &file) { startImport(MasterEntity::customers, file); }
    Q_INVOKABLE void importItemsFromFile(const QUrl &file) { startImport(MasterEntity::items, file); }
    Q_INVOKABLE void importSuppliersFromFile(const QUrl &file) { startImport(MasterEntity::suppliers, file); }
    Q_INVOKABLE void generateCustomerTemplate() { startTemplate(MasterEntity::customers); }
    Q_INVOKABLE void generateItemTemplate() { startTemplate(MasterEntity::items); }
    Q_INVOKABLE void generateSupplierTemplate() { startTemplate(MasterEntity::suppliers); }
    // Lists of Customer / Item values (the models' record roles) or of their row maps.
    Q_INVOKABLE void exportCustomersToExcel(const QVariantList &customers);
    Q_INVOKABLE void exportItemsToExcel(const QVariantList &items);

    bool busy() const { return _runs > 0; }
    QString lastError() const { return _lastError; }

    static QString entityName(MasterEntity entity); // "customers", "items", "suppliers"

signals:
    void importFinished(const QString &entity, int inserted);
    void importFailed(const QString &entity, const QString &message);
    void fileWritten(const QString &path);
    void busyChanged();

private:
    explicit ImportService(QObject *parent = nullptr) : QObject(parent) {}
    void startImport(MasterEntity entity, const QUrl &file);
    void startTemplate(MasterEntity entity);
    void startFile(QCoro::Task<std::optional<QString>> writing);
    void begin();
    void end(const QString &error);

    int _runs = 0; // imports under way: one at most
    QString _lastError;
};

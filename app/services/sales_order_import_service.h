#pragma once

#include "models/imported_sales_order.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class DatabaseService;
class DbExecutor;

// An order file that cannot be read: the message says where ("line 14: …") and goes to the user as it
// stands. Nothing has been read or written when it is raised.
class BridgeFileError : public std::runtime_error {
public:
    explicit BridgeFileError(const QString &message) : std::runtime_error(message.toStdString()), _message(message) {}
    QString message() const { return _message; }

private:
    QString _message;
};

// What one import did. `summary()` is the four counts ("3 new, 1 updated, 0 duplicate, 0 skipped").
struct ImportedOrderImportSummary {
    int inserted = 0;
    int updated = 0;
    int duplicates = 0;
    int skipped = 0;
    int total = 0;
    QStringList messages;

    QString summary() const;
    bool operator==(const ImportedOrderImportSummary &) const = default;
};

// The customer and item catalogues as matching sees them, built once per import or revalidation from
// rows read by id, so the first id wins for each GSTIN, phone and name.
class OrderMatcher {
public:
    void addCustomer(qint64 id, const QString &name, const QString &phone, const QString &gstin);
    void addItem(qint64 id, const QString &name);

    // GSTIN (trimmed, upper-cased), then phone (trimmed, exact), then name (trimmed, lower-cased).
    std::optional<qint64> matchCustomer(const QString &name, const QString &phone, const QString &gstin) const;
    // By name (trimmed, lower-cased) only; none for an empty name.
    std::optional<qint64> matchItem(const QString &sourceName) const;

    bool hasCustomer(qint64 id) const { return _customerIds.contains(id); }
    bool hasItem(qint64 id) const { return _itemIds.contains(id); }

    // Reads "customers" and "items" on the database worker.
    static OrderMatcher read(DbExecutor &ex);

private:
    QHash<QString, qint64> _byGstin;
    QHash<QString, qint64> _byPhone;
    QHash<QString, qint64> _byCustomerName;
    QHash<QString, qint64> _byItemName;
    QSet<qint64> _customerIds;
    QSet<qint64> _itemIds;
};

// The import of order files exported by the sales app: reading the file (JSON, Excel or CSV), matching
// each order against the catalogues and storing the whole file in the review queue in one transaction.
class SalesOrderImportService {
public:
    // Files larger than this are refused before they are read.
    static constexpr qint64 kMaxFileBytes = 64ll << 20;

    // One order of a file, before it is stored. Texts are never null; an absent text is empty.
    struct ParsedOrder {
        QString sourceApp;
        std::optional<QDateTime> exportedAt;
        QString orderNumber;
        std::optional<QDateTime> orderDate;
        QString status;
        QString remarks;
        QString customerName;
        QString customerPhone;
        QString customerEmail;
        QString customerGstin;
        QString customerAddress;
        double subtotal = 0;
        double gstAmount = 0;
        double grandTotal = 0;
        QString rawPayloadJson;
        QList<ImportedSalesOrderItem> items;

        bool operator==(const ParsedOrder &) const = default;
    };

    explicit SalesOrderImportService(DatabaseService &db) : _db(db) {}

    // Reads the file off the user-interface thread, then stores its orders in one transaction. A
    // missing file, an unreadable one and a failed write all throw, and nothing is stored.
    QCoro::Task<ImportedOrderImportSummary> importFromPath(QString path);

    // ---- Reading (no database) ----
    // By the file name's extension: json, xlsx / xls, csv. Throws BridgeFileError.
    static QList<ParsedOrder> _parseFile(const QString &path);
    static QList<ParsedOrder> _parseJson(const QByteArray &bytes);
    static QList<ParsedOrder> _parseCsv(const QByteArray &bytes);
    static QList<ParsedOrder> _parseExcel(const QString &path);
    static QCoro::Task<QList<ParsedOrder>> parseFileAsync(QString path);

    // CSV records as RFC 4180 reads them: a line break inside quotes belongs to the cell. Each record
    // keeps the file line it starts on. Throws BridgeFileError for a quote that is never closed.
    struct CsvRecord {
        QStringList cells;
        int line = 0;
        bool blank = false; // nothing but white space
    };
    static QList<CsvRecord> _splitCsv(QStringView text, int firstLine = 1);

    // A date or date-time in ISO-8601; none for anything else.
    static std::optional<QDateTime> _parseDate(const QString &text);
    // A JSON number as it is; a JSON string read as a number; 0 for anything else.
    static double _num(const QJsonValue &value);
    // A cell's text with every "," removed, read as a number; 0 when it does not read.
    static double _numStr(const QString &text);

    // ---- Storing (on the database worker, inside the caller's transaction) ----
    static ImportedOrderImportSummary _persist(DbExecutor &ex, const QList<ParsedOrder> &orders,
                                               const QString &sourceFile, const QDateTime &now);

    // The messages a line carries of its own: a missing name, a quantity not above 0, a negative price.
    // English, as stored by an import; `translate` gives the current language's words.
    static QStringList lineProblems(const ImportedSalesOrderItem &line, bool translate);
    // Whether the line's quantity and price may go on an invoice.
    static bool isValidLine(const ImportedSalesOrderItem &line);

private:
    DatabaseService &_db;
};

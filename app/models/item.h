#pragma once

#include "record_enums.h"
#include "record_io.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A product of the catalogue (row of `items`). Prices are rupees before tax, rates percentages.
struct Item {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString itemName MEMBER itemName)
    Q_PROPERTY(QString hsnSacCode MEMBER hsnSacCode)
    Q_PROPERTY(QString unitOfMeasure MEMBER unitOfMeasure)
    Q_PROPERTY(double basePrice MEMBER basePrice)
    Q_PROPERTY(double sellingPrice MEMBER sellingPrice)
    Q_PROPERTY(double gstRate MEMBER gstRate)
    Q_PROPERTY(double cessRate MEMBER cessRate)
    Q_PROPERTY(double currentStock MEMBER currentStock)
    Q_PROPERTY(double reorderLevel MEMBER reorderLevel)

public:
    std::optional<qint64> id{};
    qint64 companyId = 1;
    QString itemName{};
    ItemType itemType = ItemType::GOODS;
    QString hsnSacCode{};
    QString unitOfMeasure = QStringLiteral("NOS");
    double basePrice = 0;    // the purchase price
    double sellingPrice = 0; // before tax
    double gstRate = 18;
    double cessRate = 0;
    double currentStock = 0;
    double reorderLevel = 0;

    // Keys: id, name, hsn_code, unit, price, selling_price, tax_rate, cess_rate, current_stock, reorder_level.
    QVariantMap toMap() const;
    static Item fromMap(const QVariantMap &row);
    static RecordIo::StatementColumns<Item> resolveColumns(const DbStatement &stmt);
    static Item fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<Item> &columns);

    // Values left out keep the current ones; id, company id and reorder level are always kept.
    struct Changes {
        std::optional<QString> itemName{};
        std::optional<QString> hsnSacCode{};
        std::optional<QString> unitOfMeasure{};
        std::optional<double> basePrice{};
        std::optional<double> sellingPrice{};
        std::optional<double> gstRate{};
        std::optional<double> cessRate{};
        std::optional<double> currentStock{};
    };
    Item copyWith(const Changes &changes) const;

    bool operator==(const Item &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
};
using ItemColumns = RecordIo::StatementColumns<Item>;

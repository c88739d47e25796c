#pragma once

#include "services/spreadsheet_seams.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The import menu of the customers, catalogue or suppliers screen over the registered spreadsheets.
// The screen opens its progress dialog when it starts an import and closes that same dialog on
// importEnded, which comes once whatever the outcome; a failure says so in a toast.
class SpreadsheetMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "items", "suppliers" or "customers".
    Q_PROPERTY(QString entity READ entity WRITE setEntity NOTIFY entityChanged)
    // Whether spreadsheets are registered at all: the screen shows no menu without them.
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool importing READ importing NOTIFY importingChanged)

public:
    using Entity = MasterSpreadsheets::Entity;

    explicit SpreadsheetMenu(QObject *parent = nullptr);

    QString entity() const;
    void setEntity(const QString &entity);
    bool available() const { return _available; }
    bool importing() const { return _importing; }

    Q_INVOKABLE void downloadTemplate();
    // Starts the import of the picked workbook; false (and no importEnded) when none can start.
    Q_INVOKABLE bool importFile(const QUrl &file);
    // The records as the screen shows them (Item or Customer values, or their maps), in its order.
    Q_INVOKABLE void exportRows(const QVariantList &rows);

signals:
    void entityChanged();
    void importingChanged();
    void importEnded();

private:
    static QCoro::Task<> runImport(QPointer<SpreadsheetMenu> self, MasterSpreadsheets *sheets, Entity entity,
                                   QString path);

    bool _available = false;
    Entity _entity = Entity::items;
    bool _importing = false;
};

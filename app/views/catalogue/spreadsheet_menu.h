#pragma once

#include "services/catalogue_seams.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The import menu of the catalogue or the suppliers screen over the registered spreadsheets. The
// screen opens its progress dialog when it starts an import and closes that same dialog on
// importEnded, which comes once whatever the outcome; a failure says so in a toast.
class SpreadsheetMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "items" or "suppliers".
    Q_PROPERTY(QString entity READ entity WRITE setEntity NOTIFY entityChanged)
    // Whether spreadsheets are registered at all: the screen shows no menu without them.
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool importing READ importing NOTIFY importingChanged)

public:
    explicit SpreadsheetMenu(QObject *parent = nullptr);

    QString entity() const;
    void setEntity(const QString &entity);
    bool available() const { return _available; }
    bool importing() const { return _importing; }

    Q_INVOKABLE void downloadTemplate();
    // Starts the import of the picked workbook; false (and no importEnded) when none can start.
    Q_INVOKABLE bool importFile(const QUrl &file);
    // Items as the catalogue's search shows them (Item values).
    Q_INVOKABLE void exportItems(const QVariantList &items);

signals:
    void entityChanged();
    void importingChanged();
    void importEnded();

private:
    static QCoro::Task<> runImport(QPointer<SpreadsheetMenu> self, CatalogueSpreadsheets *sheets,
                                   CatalogueSpreadsheets::Entity entity, QString path);

    bool _available = false;
    CatalogueSpreadsheets::Entity _entity = CatalogueSpreadsheets::Entity::items;
    bool _importing = false;
};

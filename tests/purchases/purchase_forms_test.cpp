#include "controllers/purchase_fixture.h"

class PurchaseFormsTest : public QObject {
    Q_OBJECT
private slots:
    void nothing() {}
};

QTEST_MAIN(PurchaseFormsTest)
#include "purchase_forms_test.moc"

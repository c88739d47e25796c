#include "controllers/billing_fixture.h"
#include "controllers/sidebar_controller.h"
#include "controllers/splash_controller.h"
#include "l10n/language_service.h"
#include "services/auth_service.h"
#include "session/fakes.h"
#include "support/app_window.h"
#include "support/test_env.h"

#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>
#include "ts_table.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QGlyphRun>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRawFont>
#include <QTextLayout>
#include <QtQuickTemplates2/private/qquicktheme_p.h>

#include <functional>

using namespace BillingFixture;
using namespace std::chrono_literals;

namespace {

void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &wanted, QList<QQuickItem *> &out)
{
    if (wanted(item))
        out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, wanted, out);
}

bool shown(const QQuickItem *item)
{
    if (!item)
        return false;
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

// The fonts a text's glyphs come from, and whether any glyph is missing (index 0, drawn as a box).
struct Drawn {
    QStringList families;
    bool missingGlyph = false;
};

Drawn drawn(const QString &text, const QFont &font)
{
    Drawn d;
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        d.families << run.rawFont().familyName();
        const auto glyphs = run.glyphIndexes();
        d.missingGlyph = d.missingGlyph || glyphs.contains(0);
    }
    return d;
}

bool hasIndicLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() < 0x0D80; });
}

} // namespace

// The program in each of the ten languages, as a user switches to it: Settings, the language card, the
// picker; then the New Invoice screen and its sidebar read in that language and draw in its script.
class LanguageScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    AppWindow _frame;
    BillingController *_billing = nullptr;

    QQuickItem *top() const
    {
        auto *stack = _frame.find(QStringLiteral("appStack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    QQuickItem *find(const QString &name) const
    {
        QList<QQuickItem *> all;
        collect(_frame.view()->contentItem(), [&](QQuickItem *i) { return i->objectName() == name; }, all);
        for (QQuickItem *i : all) {
            if (shown(i))
                return i;
        }
        return all.value(0);
    }

    // Every text drawn on the screen on top and in the popups above it.
    QList<QQuickItem *> shownTexts() const
    {
        QList<QQuickItem *> all;
        collect(_frame.view()->contentItem(), [](QQuickItem *i) {
            return i->inherits("QQuickText") && shown(i) && !i->property("text").toString().isEmpty();
        }, all);
        QList<QQuickItem *> out;
        auto *stack = _frame.find(QStringLiteral("appStack"));
        for (QQuickItem *i : all) {
            bool onTop = true;
            for (QQuickItem *p = i; p; p = p->parentItem()) {
                if (p == top())
                    break;
                if (p == stack) {
                    onTop = false;
                    break;
                }
            }
            if (onTop)
                out << i;
        }
        return out;
    }

    QStringList shownStrings() const
    {
        QStringList out;
        for (QQuickItem *i : shownTexts())
            out << i->property("text").toString();
        return out;
    }

    // With LANGUAGE_SHOTS set, keeps a picture of the window there, for looking at the layout.
    void shot(const QString &name) const
    {
        if (const QString dir = qEnvironmentVariable("LANGUAGE_SHOTS"); !dir.isEmpty())
            _frame.view()->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    void click(const QString &name)
    {
        QTRY_VERIFY2(find(name) && shown(find(name)), qPrintable(name));
        QVERIFY(_frame.click(find(name)));
    }

    // Nothing the table translates is left in English on the screen on top, and every text draws in
    // the script's Noto face without a missing glyph.
    void checkShownTexts(const TsTable &table, const QString &family, const QString &where)
    {
        for (QQuickItem *item : shownTexts()) {
            const QString text = item->property("text").toString();
            const TsEntry *e = table.find(text);
            QVERIFY2(!e || e->translation == text, qPrintable(where + QStringLiteral("left in English: ") + text));
            if (!hasIndicLetter(text))
                continue;
            const Drawn d = drawn(text, item->property("font").value<QFont>());
            const QString how = where + text + QStringLiteral(" in ") + d.families.join(", ");
            QVERIFY2(!d.missingGlyph, qPrintable(how));
            QVERIFY2(d.families.contains(family), qPrintable(how));
        }
    }

    // Switches to the language as a user does and reads the New Invoice screen.
    void checkLanguage(AppLanguage language)
    {
        const QString code = AppLanguages::code(language);
        const QString family = AppLanguages::installedFamily(language);
        const QString where = QStringLiteral("[%1] ").arg(code);
        const TsTable table =
            TsTable::readFile(QStringLiteral(TARVELLON_TS_DIR "/tarvellon_%1.ts").arg(code));
        const auto tr = [&](const char *key) {
            const TsEntry *e = table.find(QString::fromUtf8(key));
            return e ? e->translation : QStringLiteral("<no entry for %1>").arg(QString::fromUtf8(key));
        };

        // Settings as its sidebar tile opens it (the home screen has no sidebar yet), the language card,
        // the row of the language.
        Registry::find<SidebarController>()->openItem(QStringLiteral("settings"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("SettingsView"));
        QTRY_VERIFY(_frame.settled());
        click(QStringLiteral("languageCard"));
        QObject *picker = _frame.view()->rootObject()->findChild<QObject *>(QStringLiteral("languagePicker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        shot(QStringLiteral("picker-") + code);
        click(QStringLiteral("languagePicker.row.") + code);
        QTRY_COMPARE(LanguageService::instance()->currentLanguage(), language);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("languageCard.subtitle"))->property("text").toString(),
                 tr("App language: @language (@english)")
                     .replace(QStringLiteral("@language"), AppLanguages::nativeName(language))
                     .replace(QStringLiteral("@english"), AppLanguages::englishName(language)));

        shot(QStringLiteral("settings-") + code);
        // The Settings screen was drawn before the switch: its texts and fonts follow at once.
        checkShownTexts(table, family, where + QStringLiteral("Settings: "));
        if (QTest::currentTestFailed())
            return;

        Navigator::instance()->replaceScreen(Navigator::screenUrl(QStringLiteral("NewInvoiceView.qml")), {},
                                             QStringLiteral("NewInvoiceView"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("NewInvoiceView"));
        QTRY_VERIFY(_frame.settled());
        QVERIFY(QQuickTest::qWaitForPolish(_frame.view()));
        shot(QStringLiteral("new-invoice-") + code);

        // Texts of the screen, of its sidebar (group, child tiles, header) and those built in C++.
        const QStringList strings = shownStrings();
        const QString draft = tr("Draft @invoiceNumber")
                                  .replace(QStringLiteral("@invoiceNumber"), _billing->currentInvoiceNumber());
        for (const QString &want : {tr("New Invoice"), tr("Bills"), tr("Invoices, estimates, challans"), tr("Sales"),
                                    tr("Estimates"), tr("Customers"), tr("Settings"), tr("GST unregistered"),
                                    tr("Review"), tr("Search customer by name or GSTIN"), tr("Generate Invoice"),
                                    draft})
            QVERIFY2(strings.contains(want), qPrintable(where + want + QStringLiteral(" not among: ") + strings.join(" | ")));

        checkShownTexts(table, family, where);
        if (QTest::currentTestFailed())
            return;

        // With a customer and a line: the tax notice, the line and the summary; then the review dialog.
        if (_billing->customers().isEmpty() || _billing->items().isEmpty())
            QFAIL("the seeded customer and item did not load");
        _billing->selectCustomer(_billing->customers().first());
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().first(), 2, 472));
        QTRY_VERIFY2(shownStrings().contains(tr("Line items added")), qPrintable(where + QStringLiteral("no line")));
        QVERIFY(QQuickTest::qWaitForPolish(_frame.view()));
        checkShownTexts(table, family, where + QStringLiteral("with a line: "));
        if (QTest::currentTestFailed())
            return;
        shot(QStringLiteral("new-invoice-line-") + code);
        click(QStringLiteral("newInvoice.generateInvoice"));
        QObject *review = _frame.view()->rootObject()->findChild<QObject *>(QStringLiteral("newInvoice.confirm"));
        QVERIFY(review);
        QTRY_VERIFY(review->property("opened").toBool());
        QVERIFY(QQuickTest::qWaitForPolish(_frame.view()));
        QVERIFY2(shownStrings().contains(tr("Review Invoice")), qPrintable(where + shownStrings().join(" | ")));
        checkShownTexts(table, family, where + QStringLiteral("review: "));
        if (QTest::currentTestFailed())
            return;
        shot(QStringLiteral("review-") + code);
        QMetaObject::invokeMethod(review, "close");
        QTRY_VERIFY(!review->property("visible").toBool());
        _billing->clearInvoiceItems();
        _billing->clearSelectedCustomer();

        // Controls and popups without a font of their own start from the style's defaults: those carry
        // the script's family too, and the one shared tooltip follows the switch.
        QVERIFY2(QQuickTheme::font(QQuickTheme::System).families().contains(family), qPrintable(where));
        QVERIFY2(QQuickTheme::font(QQuickTheme::ToolTip).families().contains(family), qPrintable(where));
        QQmlComponent bare(_frame.view()->engine());
        bare.setData("import QtQuick.Controls\nButton { text: \"x\" }", QUrl());
        std::unique_ptr<QObject> button(bare.create());
        QVERIFY(button);
        QVERIFY2(button->property("font").value<QFont>().families().contains(family), qPrintable(where));
        QQmlExpression shared(qmlContext(_frame.view()->rootObject()), _frame.view()->rootObject(),
                              QStringLiteral("ToolTip.toolTip.font"));
        const QFont tipFont = shared.evaluate().value<QFont>();
        QVERIFY2(!shared.hasError(), qPrintable(shared.error().toString()));
        QVERIFY2(tipFont.families().contains(family), qPrintable(where + tipFont.families().join(", ")));
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        ToastQueue::instance()->setSlideDuration(10ms);
    }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        // A shop without a GSTIN: the header's second line and the tax notice are the program's own texts.
        addProfile(QStringLiteral("Sharma Traders"), QString(), QStringLiteral("27"));
        exec(QStringLiteral("INSERT INTO customers (name, phone, address, city, state_code) VALUES "
                            "('Asha Stores', '9876543210', '12 MG Road', 'Pune', '27')"));
        exec(QStringLiteral("INSERT INTO items (name, hsn_code, unit, tax_rate, cess_rate, price, selling_price, "
                            "current_stock) VALUES ('Basmati Rice 5kg', '1006', 'BAG', 5, 0, 400, 472, 40)"));
        LanguageService::setSystemLocaleOverride(QStringLiteral("en_IN"));
        await(LanguageService::instance()->init());
        await(LanguageService::instance()->setLanguage(AppLanguage::english));
        Registry::put(new AuthService(nullptr));
        Registry::put<BusinessProfileSyncScheduler>(new FakeProfileSync());
        _billing = Registry::put(new BillingController(BillingController::Clock{}));
        Registry::put(new SidebarController(nullptr));
        SplashController::setTimings({0ms, 3000ms});
    }

    void cleanup()
    {
        _frame.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (LanguageService *l = Registry::find<LanguageService>())
            await(l->setLanguage(AppLanguage::english));
        Registry::clear();
        ToastQueue::instance()->clear();
        _env.reset();
    }

    // One frame for the whole run, as the program has: the style's theme lives as long as its engine.
    void everyScreenTextInEachLanguage()
    {
        _frame.open({1280, 800});
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("/home"));
        QTRY_VERIFY(_frame.settled());
        for (AppLanguage l : AppLanguages::all()) {
            if (l == AppLanguage::english)
                continue;
            checkLanguage(l);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(LanguageScreenTest)
#include "language_screen_test.moc"

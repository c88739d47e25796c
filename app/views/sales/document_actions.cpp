/*
 * Builds the menus and question texts for a sales document and carries out the chosen action. Each
 * action unpacks its QVariant into an Invoice, then either opens a screen through SalesRoutes or
 * starts a write on the BillingController or the message sender. Writes pass through run, which
 * counts them for the busy state and shows any error that escapes. Duplicating and converting
 * finish in follow, where the afterCopy setting decides whether the new document is opened. Menu
 * entries are plain maps whose value is the key that perform understands for the actions it
 * handles.
 */
#include "document_actions.h"

#include "sales_routes.h"
#include "sales_texts.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "services/sales_seams.h"
#include "utils/app_toast.h"
#include "utils/error_text.h"
#include "utils/registry.h"

#include <QColor>

#include <chrono>

namespace {

using T = AppTranslations;

constexpr auto kOrange = "#F06A32";
constexpr auto kRed = "#DC2626";

// Color and subtitle are left out of the map when empty, so a reader must allow for the missing
// keys. The other keys are present in each entry.
QVariantMap entry(const QString &value, const QString &label, const QString &icon, const QString &color = {},
                  bool enabled = true, const QString &subtitle = {}, bool dividerBefore = false)
{
    QVariantMap e{{QStringLiteral("value"), value}, {QStringLiteral("label"), label}, {QStringLiteral("icon"), icon}};
    if (!color.isEmpty())
        e.insert(QStringLiteral("color"), color);
    e.insert(QStringLiteral("enabled"), enabled);
    if (!subtitle.isEmpty())
        e.insert(QStringLiteral("subtitle"), subtitle);
    e.insert(QStringLiteral("dividerBefore"), dividerBefore);
    return e;
}

// Both conditions are needed: something is still owed, and this type of document in this status
// accepts payments. It decides where Collect Payment and Mark as Paid are offered.
bool collectable(const Invoice &doc)
{
    return DocumentActions::hasBalance(doc) && BillingController::takesPayments(doc.documentType, doc.status);
}

// The background is the text's green with alpha 0x1A, which is 26 of 255 or about a tenth opaque.
// The toast stays for 4 seconds.
const ToastOptions kConvertedToast{.backgroundColor = QColor(0x16, 0xA3, 0x4A, 0x1A),
                                   .colorText = QColor(0x16, 0xA3, 0x4A),
                                   .duration = std::chrono::milliseconds(4000)};

} // namespace

DocumentActions::DocumentActions(QObject *parent) : QObject(parent) { watchSender(); }

// Anything other than replace or push is stored as none. The comparison comes after that step, so
// an unknown word while the mode is already none emits no signal.
void DocumentActions::setAfterCopy(const QString &mode)
{
    const QString m = mode == QLatin1String("replace") || mode == QLatin1String("push") ? mode : QStringLiteral("none");
    if (m == _afterCopy)
        return;
    _afterCopy = m;
    emit settingsChanged();
}

void DocumentActions::setToastConverted(bool on)
{
    if (on == _toastConverted)
        return;
    _toastConverted = on;
    emit settingsChanged();
}

// Looked up at each call and not kept, so the result can be null and each caller here checks it
// before use.
BillingController *DocumentActions::billing() const { return Registry::find<BillingController>(); }

InvoiceMessageSender *DocumentActions::sender() const { return Registry::find<InvoiceMessageSender>(); }

// Remembers which sender is connected, so calling this again for the same one does not connect
// twice and raise two signals per change. Without a registered sender it does nothing.
void DocumentActions::watchSender()
{
    auto *s = sender();
    if (!s || s == _watched)
        return;
    _watched = s;
    connect(s, &InvoiceMessageSender::stateChanged, this, [this] {
        // The revision is raised before the signal, so whoever reacts to the signal already reads
        // the new number.
        ++_senderRevision;
        emit senderChanged();
    });
}

Invoice DocumentActions::toInvoice(const QVariant &value) { return value.value<Invoice>(); }

// Sees a write through to its end without making the caller wait. QCoro tasks start when they are
// created, so the work may be under way, or even finished, before it is counted here. A counter is
// used because writes can overlap: with two running it goes 2, 1, 0, and busy must last until 0.
void DocumentActions::run(QCoro::Task<> task)
{
    ++_runs;
    emit busyChanged();
    // Parameters, not captures: the frame keeps its own copies for as long as the write runs.
    [](QPointer<DocumentActions> self, QCoro::Task<> work) -> QCoro::Task<> {
        // Nobody awaits the outer coroutine, so an exception that left it would reach no one.
        // Catching it here also lets the count go down after a failure.
        try {
            co_await std::move(work);
        } catch (...) {
            // The writes report their own failures; anything that still escapes is said here.
            AppToast::showSnackbar(QStringLiteral("Error"), errorText(std::current_exception()));
        }
        // The object may have been destroyed while the write ran; the write still completes, but
        // there is no count left to lower.
        if (self) {
            --self->_runs;
            emit self->busyChanged();
        }
    }(QPointer<DocumentActions>(this), std::move(task));
}

void DocumentActions::collect(const QVariant &invoice) { SalesRoutes::collectPayment(toInvoice(invoice)); }
void DocumentActions::openPdf(const QVariant &invoice) { SalesRoutes::openPreview(toInvoice(invoice)); }
void DocumentActions::openReview(const QVariant &invoice) { SalesRoutes::openReview(toInvoice(invoice)); }

// The form opens for the document's own type and is given the document, whereas create passes none
// and so starts a blank one.
void DocumentActions::edit(const QVariant &invoice)
{
    const Invoice doc = toInvoice(invoice);
    SalesRoutes::openForm(doc.documentType, doc);
}

void DocumentActions::markPaid(const QVariant &invoice)
{
    if (auto *b = billing()) {
        // The document is passed by value into the coroutine, so the write does not depend on the
        // QVariant that came from the caller.
        run([](BillingController *b, Invoice doc) -> QCoro::Task<> {
            auto paying = b->markInvoicePaid(std::move(doc));
            co_await std::move(paying);
        }(b, toInvoice(invoice)));
    }
}

void DocumentActions::duplicate(const QVariant &invoice) { run(duplicating(toInvoice(invoice))); }

void DocumentActions::convert(const QVariant &invoice) { run(converting(toInvoice(invoice))); }

// Keeps a guarded pointer to this object, since the screen can close during the wait. After the
// co_await, members may be reached only through self once it has been checked. An empty result
// means no copy was made, and nothing opens.
QCoro::Task<> DocumentActions::duplicating(Invoice source)
{
    QPointer<DocumentActions> self(this);
    auto *b = billing();
    if (!b)
        co_return;
    auto copying = b->duplicateInvoice(std::move(source));
    const std::optional<Invoice> copy = co_await std::move(copying);
    // The screen may have gone meanwhile: the copy is saved, but nothing opens.
    if (self && copy)
        self->follow(*copy);
}

// Follows the same pattern as duplicating, with a message in between when toastConverted is on.
QCoro::Task<> DocumentActions::converting(Invoice source)
{
    QPointer<DocumentActions> self(this);
    auto *b = billing();
    if (!b)
        co_return;
    // Taken before source is moved into the call below, because its number can no longer be relied
    // on afterwards. The toast needs it to show old and new together, for example "PF-3 → INV-8".
    const QString from = source.invoiceNumber;
    auto making = b->convertDocument(std::move(source));
    const std::optional<Invoice> made = co_await std::move(making);
    // Covers both endings that need no follow-up: the screen has gone, or no invoice was made. The
    // setting below is read through self, so this check must come first.
    if (!self || !made)
        co_return;
    if (self->_toastConverted)
        AppToast::showSnackbar(QStringLiteral("Converted Successfully"),
                               from + QStringLiteral(" → ") + made->invoiceNumber, kConvertedToast);
    self->follow(*made);
}

// With the mode none, neither branch matches and the user stays on the present screen.
void DocumentActions::follow(const Invoice &made)
{
    if (_afterCopy == QLatin1String("replace"))
        SalesRoutes::openReview(made, true);
    else if (_afterCopy == QLatin1String("push"))
        SalesRoutes::openReview(made);
}

void DocumentActions::cancel(const QVariant &invoice)
{
    if (auto *b = billing()) {
        run([](BillingController *b, Invoice doc) -> QCoro::Task<> {
            auto cancelling = b->cancelInvoice(std::move(doc));
            co_await std::move(cancelling);
        }(b, toInvoice(invoice)));
    }
}

// Only the id goes to the store, so a document that has none is left alone.
void DocumentActions::remove(const QVariant &invoice)
{
    const Invoice doc = toInvoice(invoice);
    auto *b = billing();
    if (!b || !doc.id)
        return;
    run([](BillingController *b, qint64 id) -> QCoro::Task<> {
        auto deleting = b->deleteInvoice(id);
        co_await std::move(deleting);
    }(b, *doc.id));
}

// Asks for the reason again even though the menus already disable the entry, so a call from
// elsewhere is held to the same rule. When there is a reason, nothing is sent and nothing is
// shown.
void DocumentActions::sendWhatsapp(const QVariant &invoice)
{
    auto *s = sender();
    if (!s || !whatsappReason(invoice).isEmpty())
        return;
    run(s->sendWhatsapp(toInvoice(invoice)));
}

// An empty string means the message can be sent. The menus use the one result twice: empty enables
// the entry, otherwise the text becomes its subtitle. A missing sender also gives a text, so the
// entry is disabled then too.
QString DocumentActions::whatsappReason(const QVariant &invoice) const
{
    auto *s = sender();
    if (!s)
        return T::tr("Connect to the internet once to load prices");
    return s->whatsappDisabledReason(toInvoice(invoice)).value_or(QString());
}

QString DocumentActions::whatsappLabel() const
{
    auto *s = sender();
    return s ? s->whatsappLabel() : QStringLiteral("WhatsApp");
}

// Runs the action behind a menu value. Values without a branch, such as cancel, delete and
// compliance, do nothing here, so whoever shows the menu has to handle those itself through
// cancel, remove or its own screen.
void DocumentActions::perform(const QString &value, const QVariant &invoice)
{
    if (value == QLatin1String("collect"))
        collect(invoice);
    else if (value == QLatin1String("pdf"))
        openPdf(invoice);
    else if (value == QLatin1String("whatsapp"))
        sendWhatsapp(invoice);
    else if (value == QLatin1String("mark_paid"))
        markPaid(invoice);
    else if (value == QLatin1String("duplicate"))
        duplicate(invoice);
    else if (value == QLatin1String("convert"))
        convert(invoice);
    else if (value == QLatin1String("edit"))
        edit(invoice);
}

void DocumentActions::create(int documentType)
{
    // The plain invoice has its own screen, and numbers outside the range of types are sent there
    // as well. Only values above INVOICE and up to DEBIT_NOTE reach the cast below.
    if (documentType <= int(DocumentType::INVOICE) || documentType > int(DocumentType::DEBIT_NOTE))
        SalesRoutes::openNewInvoice();
    else
        SalesRoutes::openForm(DocumentType(documentType), std::nullopt);
}

// Duplicate and Delete are offered for any document; the rest depends on its state. A cancelled
// one loses Cancel, and with it the divider, which belongs to that entry.
QVariantList DocumentActions::rowMenu(const QVariant &invoice) const
{
    const Invoice doc = toInvoice(invoice);
    QVariantList out;
    if (collectable(doc)) {
        out << entry(QStringLiteral("collect"), T::tr("Collect Payment"), QStringLiteral("payments"));
        out << entry(QStringLiteral("mark_paid"), T::tr("Mark as Paid"), QStringLiteral("check"));
    }
    out << entry(QStringLiteral("duplicate"), T::tr("Duplicate"), QStringLiteral("content_copy"));
    if (SalesTexts::isConvertible(doc))
        out << entry(QStringLiteral("convert"), T::tr("Convert to Invoice"), QStringLiteral("receipt_long"));
    if (doc.status != InvoiceStatus::CANCELLED)
        out << entry(QStringLiteral("cancel"), T::tr("Cancel"), QStringLiteral("block"), QString::fromLatin1(kOrange),
                     true, {}, true);
    out << entry(QStringLiteral("delete"), T::tr("Delete"), QStringLiteral("delete"), QString::fromLatin1(kRed));
    return out;
}

// WhatsApp stays in the list even when sending is impossible; it is then disabled and carries the
// reason as its subtitle.
QVariantList DocumentActions::rowQuickActions(const QVariant &invoice) const
{
    const Invoice doc = toInvoice(invoice);
    QVariantList out;
    if (collectable(doc))
        out << entry(QStringLiteral("collect"), T::tr("Collect Payment"), QStringLiteral("payments"));
    out << entry(QStringLiteral("pdf"), T::tr("View PDF"), QStringLiteral("pdf_file"));
    const QString reason = whatsappReason(invoice);
    out << entry(QStringLiteral("whatsapp"), T::tr("WhatsApp"), QStringLiteral("whatsapp"), {}, reason.isEmpty(), reason);
    return out;
}

// Goes by the balance alone, while collectable also looks at type and status. A document can
// therefore read Balance Due here and still have no Collect Payment entry.
QString DocumentActions::rowSheetSubtitle(const QVariant &invoice) const
{
    const Invoice doc = toInvoice(invoice);
    return SalesTexts::customerLabel(doc) + QStringLiteral(" · ") +
           (hasBalance(doc) ? T::tr("Balance Due") + u' ' + doc.formattedDue() : T::tr("Paid"));
}

// A document that is not stored gets an empty menu.
QVariantList DocumentActions::reviewMenu(const QVariant &invoice, bool stored) const
{
    const Invoice doc = toInvoice(invoice);
    QVariantList out;
    if (!stored)
        return out;
    out << entry(QStringLiteral("compliance"), T::tr("Compliance Details"), QStringLiteral("verified"));
    if (collectable(doc))
        out << entry(QStringLiteral("mark_paid"), T::tr("Mark as Paid"), QStringLiteral("check"));
    out << entry(QStringLiteral("duplicate"), T::tr("Duplicate"), QStringLiteral("content_copy"));
    if (doc.status != InvoiceStatus::CANCELLED)
        out << entry(QStringLiteral("cancel"), T::tr("Cancel"), QStringLiteral("block"), QString::fromLatin1(kOrange),
                     true, {}, true);
    return out;
}

QVariantList DocumentActions::sendMenu(const QVariant &invoice) const
{
    const QString reason = whatsappReason(invoice);
    return {entry(QStringLiteral("whatsapp"), whatsappLabel(), QStringLiteral("whatsapp"), {}, reason.isEmpty(), reason)};
}

// The value here is a position in the table of createFromMenu, not a DocumentType. It is inserted
// after entry has built the map, because entry takes only text and this value has to be a number;
// the insert replaces the empty string.
QVariantList DocumentActions::createMenu() const
{
    QVariantList out;
    auto add = [&](int value, const QString &label, const char *icon, const QString &subtitle) {
        QVariantMap e = entry(QString(), label, QString::fromLatin1(icon), {}, true, subtitle);
        e.insert(QStringLiteral("value"), value);
        out << e;
    };
    add(0, T::tr("Sales Invoice"), "receipt_long", T::tr("Standard tax invoice"));
    add(1, T::tr("ProForma Invoice"), "description", T::tr("Preliminary bill of sale"));
    add(2, T::tr("Delivery Challan"), "local_shipping", T::tr("Goods delivery document"));
    return out;
}

void DocumentActions::createFromMenu(int value)
{
    // The order must match the numbers used in createMenu. Value 2 gives DELIVERY_CHALLAN and
    // opens its form, while 0 gives INVOICE, which create sends to the new invoice screen.
    static constexpr DocumentType kTypes[] = {DocumentType::INVOICE, DocumentType::PROFORMA,
                                              DocumentType::DELIVERY_CHALLAN};
    // The bound 3 is the length of the table, so a type added there needs this check raised too.
    if (value >= 0 && value < 3)
        create(int(kTypes[value]));
}

QVariantList DocumentActions::hubInvoiceMenu(bool mobile) const
{
    QVariantList out;
    if (mobile)
        out << entry(QStringLiteral("pdf"), T::tr("View PDF"), QStringLiteral("pdf_file"));
    // The last argument asks for a divider above Delete. It follows mobile because only then is
    // there an entry above to divide from.
    out << entry(QStringLiteral("delete"), T::tr("Delete"), QStringLiteral("delete"), QString::fromLatin1(kRed), true, {},
                 mobile);
    return out;
}

// On the desktop this holds Delete alone, and offerConvert has no effect there. On mobile,
// conversion needs both the caller's offer and a document that can be converted.
QVariantList DocumentActions::documentMenu(const QVariant &invoice, bool mobile, bool offerConvert) const
{
    const Invoice doc = toInvoice(invoice);
    QVariantList out;
    if (mobile) {
        if (offerConvert && SalesTexts::isConvertible(doc))
            out << entry(QStringLiteral("convert"), T::tr("Convert to Invoice"), QStringLiteral("receipt_long"));
        out << entry(QStringLiteral("pdf"), T::tr("View PDF"), QStringLiteral("pdf_file"));
        out << entry(QStringLiteral("edit"), T::tr("Edit"), QStringLiteral("edit"));
    }
    out << entry(QStringLiteral("delete"), T::tr("Delete"), QStringLiteral("delete"), QString::fromLatin1(kRed), true, {},
                 mobile);
    return out;
}

QString DocumentActions::cancelText(const QVariant &invoice) const
{
    return T::tr("Cancel \"@invoiceNumber\"? It will remain in records but be marked cancelled.",
                 {{QStringLiteral("invoiceNumber"), toInvoice(invoice).invoiceNumber}});
}

// mentionStock only selects the wording; the caller must know whether the delete touches stock and
// payments.
QString DocumentActions::deleteText(const QVariant &invoice, bool mentionStock) const
{
    const TrParams number{{QStringLiteral("invoiceNumber"), toInvoice(invoice).invoiceNumber}};
    if (mentionStock)
        return T::tr("Delete \"@invoiceNumber\"? Stock will be restored and payments removed. This cannot be undone.",
                     number);
    return T::tr("Delete \"@invoiceNumber\"? This cannot be undone.", number);
}

// The type label is translated by itself before it is put into the sentence, so both parts appear
// in the same language.
QString DocumentActions::convertText(const QVariant &invoice) const
{
    const Invoice doc = toInvoice(invoice);
    return T::tr("Convert \"@typeLabel @invoiceNumber\" to a Sales Invoice?",
                 {{QStringLiteral("typeLabel"), T::translate(doc.documentTypeLabel())},
                  {QStringLiteral("invoiceNumber"), doc.invoiceNumber}});
}

QStringList DocumentActions::convertPoints(const QVariant &invoice) const
{
    return {T::tr("• New Sales Invoice will be created"), T::tr("• Stock will be deducted"),
            T::tr("• Original @typeLabel will be marked as converted",
                  {{QStringLiteral("typeLabel"), typeLabel(invoice)}})};
}

QString DocumentActions::deleteTitle(const QVariant &invoice) const
{
    return T::tr("Delete @documentTypeLabel", {{QStringLiteral("documentTypeLabel"), typeLabel(invoice)}});
}

// Shared by the delete title and the conversion points, so both name the type in the same
// translated words.
QString DocumentActions::typeLabel(const QVariant &invoice) const
{
    return T::translate(toInvoice(invoice).documentTypeLabel());
}

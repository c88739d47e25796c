/*
 * Runs the template gallery: a fixed catalogue filtered by text and format, and a choice of
 * layout, colour and logo that lives in memory until it is saved. The constructor seeds the choice
 * from the billing controller's company profile and fills the visible list; the setters change one
 * value and signal it. save() copies a picked logo first, then writes the choice into a copy of
 * the profile through the billing controller. sampleInvoice() builds a made-up document from the
 * unsaved choice, so a preview can show it before anything is stored.
 */
#include "invoice_templates_controller.h"

#include "billing_controller.h"

#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <chrono>
#include <stdexcept>

// The format decides first, then the id: 11 is thermal, 5 and 13 to 17 are structured, which
// leaves 1 and 2 as standard. A new structured layout has to be added to the id list here as well
// as to the catalogue.
QString InvoiceTemplate::sketch() const
{
    if (format == QLatin1String("Thermal"))
        return QStringLiteral("thermal");
    static const QList<int> structured{5, 13, 14, 15, 16, 17};
    return structured.contains(id) ? QStringLiteral("structured") : QStringLiteral("standard");
}

// ---- InvoiceTemplateListModel ----

int InvoiceTemplateListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_entries.size());
}

QVariant InvoiceTemplateListModel::data(const QModelIndex &index, int role) const
{
    // Rejects rows out of range and indexes of another model, so the at() below cannot go past the
    // end.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InvoiceTemplate &t = _entries.at(index.row());
    switch (role) {
    case IdRole:
        return t.id;
    case Qt::DisplayRole:
    case NameRole:
        return t.name;
    case DescRole:
        return t.desc;
    case FormatRole:
        return t.format;
    case FamilyRole:
        return t.family;
    case IconRole:
        return t.icon;
    case BadgeRole:
        return t.badge;
    case SketchRole:
        return t.sketch();
    default:
        return {};
    }
}

QHash<int, QByteArray> InvoiceTemplateListModel::roleNames() const
{
    // Only these names reach QML. The number is called templateId because id is a reserved word
    // there.
    return {{IdRole, "templateId"}, {NameRole, "name"},     {DescRole, "desc"},   {FormatRole, "format"},
            {FamilyRole, "family"}, {IconRole, "iconName"}, {BadgeRole, "badge"}, {SketchRole, "sketch"}};
}

void InvoiceTemplateListModel::setEntries(QList<InvoiceTemplate> entries)
{
    // Comparing the ids in order is enough, since the entries come from the fixed catalogue and an
    // equal id means an equal entry. Without this check each typed letter would reset the model
    // and make the views rebuild their delegates, even when the same templates stay visible.
    auto ids = [](const QList<InvoiceTemplate> &list) {
        QList<int> out;
        for (const InvoiceTemplate &t : list)
            out << t.id;
        return out;
    };
    if (ids(entries) == ids(_entries))
        return;
    beginResetModel();
    _entries = std::move(entries);
    endResetModel();
}

// ---- InvoiceTemplatesController ----

InvoiceTemplatesController::InvoiceTemplatesController(QObject *parent)
    : InvoiceTemplatesController(Registry::find<BillingController>(), parent)
{
}

InvoiceTemplatesController::InvoiceTemplatesController(BillingController *billing, QObject *parent)
    : QObject(parent), _billing(billing)
{
    _load();
    _refilter();
}

// A save() still waiting for its write holds its own reference to this flag and reads it after the
// object is gone.
InvoiceTemplatesController::~InvoiceTemplatesController() { *_alive = false; }

const QList<InvoiceTemplate> &InvoiceTemplatesController::catalogue()
{
    // The gallery shows the entries in this order, not by id. The ids are stored in company
    // profiles, so an entry must keep its number. Id 1 has to stay first: entryFor() falls back to
    // the first entry while _load() falls back to the number 1, and the two must agree.
    static const QList<InvoiceTemplate> list{
        {1, QStringLiteral("Classic Professional"), QStringLiteral("Standard business layout with clean borders."),
         QStringLiteral("A4"), QStringLiteral("Classic"), QStringLiteral("document"), QStringLiteral("Default")},
        {2, QStringLiteral("Modern Minimal"), QStringLiteral("Focus on white space and clean typography."),
         QStringLiteral("A4"), QStringLiteral("Modern"), QStringLiteral("sparkles"), QStringLiteral("Popular")},
        {5, QStringLiteral("Structured Sidebar"), QStringLiteral("Information organized in a vertical sidebar."),
         QStringLiteral("A4"), QStringLiteral("Structured"), QStringLiteral("sidebar"), QString()},
        {11, QStringLiteral("Thermal Receipt"), QStringLiteral("Compact 80mm receipt format for POS."),
         QStringLiteral("Thermal"), QStringLiteral("POS"), QStringLiteral("receipt"), QString()},
        {13, QStringLiteral("Distributor Invoice"),
         QStringLiteral("Dravik-style format with GST breakdown table and banking details."), QStringLiteral("A4"),
         QStringLiteral("Classic"), QStringLiteral("truck"), QStringLiteral("Dravik Style")},
        {17, QStringLiteral("Distributor Invoice + Receiving QR"),
         QStringLiteral("Distributor format with receiving acknowledgement and UPI QR."), QStringLiteral("A4"),
         QStringLiteral("Classic"), QStringLiteral("qr"), QStringLiteral("UPI QR")},
        {14, QStringLiteral("Receiving Copy"),
         QStringLiteral("Acknowledgement copy with receiver signature and total summary."), QStringLiteral("A4"),
         QStringLiteral("Operations"), QStringLiteral("checklist"), QStringLiteral("Receive")},
        {15, QStringLiteral("Half Page Invoice + Receiving"),
         QStringLiteral("One A4 page split into invoice copy and receiving copy with signature."),
         QStringLiteral("A4"), QStringLiteral("Multi Copy"), QStringLiteral("copies"), QStringLiteral("Half Page")},
        {16, QStringLiteral("Full Invoice + Receiving"),
         QStringLiteral("Full invoice with receiving item details, total, and signature block."),
         QStringLiteral("A4"), QStringLiteral("Operations"), QStringLiteral("form"), QStringLiteral("Full")},
    };
    return list;
}

const InvoiceTemplate &InvoiceTemplatesController::entryFor(int id)
{
    const QList<InvoiceTemplate> &list = catalogue();
    for (const InvoiceTemplate &t : list)
        if (t.id == id)
            return t;
    // An unknown id gets the first entry, so callers always have a name to show. The reference
    // stays valid because the list is static.
    return list.first();
}

QList<QColor> InvoiceTemplatesController::colorOptions()
{
    static const QList<QColor> swatches = [] {
        QList<QColor> out;
        for (const quint32 argb : {0xFFEB5C10u, 0xFFF44336u, 0xFF4CAF50u, 0xFFFF9800u, 0xFF9C27B0u, 0xFF607D8Bu,
                                   0xFF000000u, 0xFF3F51B5u, 0xFF009688u, 0xFF795548u, 0xFFE91E63u, 0xFF00BCD4u})
            out << QColor::fromRgba(argb);
        return out;
    }();
    return swatches;
}

QVariantList InvoiceTemplatesController::colorOptionsForQml() const
{
    QVariantList out;
    for (const QColor &c : colorOptions())
        out << c;
    return out;
}

// The stored form, which parseColor() reads back: the orange swatch becomes "0xFFEB5C10". The
// prefix is added after toUpper() so its x stays small.
QString InvoiceTemplatesController::colorTextOf(const QColor &color)
{
    return QStringLiteral("0x") + QString::number(quint32(color.rgba()), 16).toUpper();
}

// The form for people, without alpha. Padding to six digits matters for colours with little red:
// 0xFF00BCD4 gives "#00BCD4", where an unpadded number would give "#BCD4".
QString InvoiceTemplatesController::colorDisplayTextOf(const QColor &color)
{
    return QStringLiteral("#") + QStringLiteral("%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Reads hexadecimal with a 0x prefix or plain decimal, so "0xFFEB5C10" and "4293614608" are the
// same colour. Digits without the prefix count as decimal, and a "#" form matches neither pattern
// and gives none. The result is always opaque, whatever alpha was stored.
std::optional<QColor> InvoiceTemplatesController::parseColor(const QString &stored)
{
    static const QRegularExpression hex(QStringLiteral("^0[xX]([0-9A-Fa-f]+)$"));
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+$"));
    const QString t = stored.trimmed();
    bool ok = false;
    qulonglong v = 0;
    if (const auto m = hex.match(t); m.hasMatch())
        v = m.captured(1).toULongLong(&ok, 16);
    else if (decimal.match(t).hasMatch())
        v = t.toULongLong(&ok, 10);
    // The range is checked before the cast to 32 bits, which would drop the upper digits and read
    // "0x1FFEB5C10" as 0xFFEB5C10.
    if (!ok || v > 0xFFFFFFFFULL)
        return std::nullopt;
    return QColor::fromRgb(quint32(v) | 0xFF000000u);
}

// Columns for the width left after the fixed parts: a desktop window of 1440 leaves 1440 - 250 -
// 350 = 840 and gets 4, while one of 1600 leaves exactly 1000 and gets 5, as the upper bounds are
// exclusive.
int InvoiceTemplatesController::gridColumns(qreal windowWidth, bool mobile, bool desktop)
{
    const qreal w = windowWidth - (mobile ? 0 : 250) - (desktop ? 350 : 0);
    if (w < 450)
        return 2;
    if (w < 700)
        return 3;
    if (w < 1000)
        return 4;
    return 5;
}

void InvoiceTemplatesController::_load()
{
    // Without a profile, or with a colour that cannot be parsed, the members keep their initial
    // values.
    const std::shared_ptr<const CompanyProfile> profile = _billing ? _billing->companyProfile() : nullptr;
    if (profile) {
        _selectedTemplateId = profile->templateId;
        if (const std::optional<QColor> c = parseColor(profile->primaryColor))
            _selectedColor = *c;
        _showLogo = profile->showLogo;
        _logoPath = profile->logoPath;
    }
    // A stored layout the gallery does not offer (3, 4, 6 to 10, 12, any other) shows as the first;
    // the profile keeps its number until the user saves.
    const QList<InvoiceTemplate> &list = catalogue();
    // Must run after the profile was read. From here on the fallback counts as the user's choice:
    // a save made only to change the colour also writes template 1.
    if (std::none_of(list.begin(), list.end(), [&](const InvoiceTemplate &t) { return t.id == _selectedTemplateId; }))
        _selectedTemplateId = 1;
}

// Gives -1 when the current colour is not one of the swatches, as a stored colour may be. The
// packed values are compared because QColor's own equality also looks at the colour model.
int InvoiceTemplatesController::selectedSwatch() const
{
    const QList<QColor> swatches = colorOptions();
    for (qsizetype i = 0; i < swatches.size(); ++i)
        if (swatches[i].rgba() == _selectedColor.rgba())
            return int(i);
    return -1;
}

void InvoiceTemplatesController::setSearchQuery(const QString &query)
{
    if (query == _searchQuery)
        return;
    _searchQuery = query;
    _refilter();
}

void InvoiceTemplatesController::setFormatFilter(const QString &format)
{
    // A format the gallery does not know is ignored; accepting it would leave the list empty.
    if (!formats().contains(format) || format == _selectedFormat)
        return;
    _selectedFormat = format;
    _refilter();
}

void InvoiceTemplatesController::clearFilters()
{
    if (_searchQuery.isEmpty() && _selectedFormat == QLatin1String("All"))
        return;
    // Both are reset before the one _refilter(), so listeners never see a half-cleared filter and
    // get a single filterChanged.
    _searchQuery.clear();
    _selectedFormat = QStringLiteral("All");
    _refilter();
}

// An entry must pass both the format and the text. The text is trimmed, ignores case and is looked
// up in name, description and family but not in the badge: " UPI " finds template 17 through its
// description, while "popular" finds nothing.
void InvoiceTemplatesController::_refilter()
{
    const QString q = _searchQuery.trimmed().toLower();
    QList<InvoiceTemplate> out;
    for (const InvoiceTemplate &t : catalogue()) {
        if (_selectedFormat != QLatin1String("All") && t.format != _selectedFormat)
            continue;
        if (!q.isEmpty() && !t.name.toLower().contains(q) && !t.desc.toLower().contains(q) &&
            !t.family.toLower().contains(q))
            continue;
        out << t;
    }
    _visible.setEntries(std::move(out));
    // Sent even when the same entries stay visible, because the query or the format itself has
    // changed.
    emit filterChanged();
}

void InvoiceTemplatesController::chooseTemplate(int id)
{
    const QList<InvoiceTemplate> &list = catalogue();
    // The whole catalogue is searched, not the filtered list, so a template hidden by the current
    // filter can still be chosen.
    if (std::none_of(list.begin(), list.end(), [&](const InvoiceTemplate &t) { return t.id == id; }) ||
        id == _selectedTemplateId)
        return;
    _selectedTemplateId = id;
    emit selectionChanged();
}

void InvoiceTemplatesController::chooseColor(const QColor &color)
{
    if (!color.isValid())
        return;
    // Dropping the alpha keeps the colour comparable with the swatches and its stored text at
    // eight digits.
    const QColor opaque = QColor::fromRgb(color.rgb());
    if (opaque.rgba() == _selectedColor.rgba())
        return;
    _selectedColor = opaque;
    emit colorChanged();
}

void InvoiceTemplatesController::setShowLogo(bool on)
{
    if (on == _showLogo)
        return;
    _showLogo = on;
    emit logoChanged();
}

QUrl InvoiceTemplatesController::logoUrl() const
{
    const QString path = logoPath();
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

bool InvoiceTemplatesController::logoExists() const
{
    const QString path = logoPath();
    // The path may outlive its file, so the disk is asked each time; isFile() also turns down a
    // folder.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void InvoiceTemplatesController::pickLogo(const QUrl &file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    if (path.isEmpty())
        return; // cancelled, or not a file on this computer
    // Only the path is remembered here; the file is read at the save, so it must still be there
    // then. Picking a logo also switches it on.
    _pickedLogo = path;
    _showLogo = true;
    emit logoChanged();
}

void InvoiceTemplatesController::removeLogo()
{
    // The copy on disk stays; the profile changes only at the save.
    if (!_logoPath && !_pickedLogo && !_showLogo)
        return;
    // Both paths have to go: a picked one left behind would be copied and stored by the next
    // save().
    _logoPath.reset();
    _pickedLogo.reset();
    _showLogo = false;
    emit logoChanged();
}

// The target has a fixed name and keeps only the picked file's last suffix: "shop.logo.png"
// becomes "zub_logos/company_logo.png" in the documents folder, replacing an earlier PNG. A name
// without a dot gets no suffix. The result is empty when the documents folder is unknown, which
// copyLogo() reports as an error.
QString InvoiceTemplatesController::logoTarget(const QString &picked)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {};
    const QString name = QFileInfo(picked).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return QDir(documents).filePath(QStringLiteral("zub_logos/company_logo") + (dot >= 0 ? name.mid(dot) : QString()));
}

namespace {

// Copies the picture into place through a temporary file renamed at the end, so the target is either
// the old file or the whole new one. Picking the stored copy itself copies nothing.
void copyLogo(const QString &source, const QString &target)
{
    if (target.isEmpty())
        throw std::runtime_error(AppTranslations::tr("The documents folder is not known").toStdString());
    const QFileInfo from(source), to(target);
    // A missing file has an empty canonical path. Without the exists() test a missing source and a
    // missing target would compare equal and the copy would seem done.
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(in.errorString().toStdString());
    // QSaveFile does not create folders. mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(to.absolutePath()))
        throw std::runtime_error(AppTranslations::tr("Cannot create the folder @path", {{QStringLiteral("path"), to.absolutePath()}})
                                     .toStdString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error(out.errorString().toStdString());
    const QByteArray bytes = in.readAll();
    // readAll() returns what it got even when reading broke off, so only error() tells a partial
    // picture from a whole one.
    if (in.error() != QFileDevice::NoError)
        throw std::runtime_error(in.errorString().toStdString());
    // Until commit() succeeds the target is untouched; leaving by the exception discards the
    // temporary file.
    if (out.write(bytes) != bytes.size() || !out.commit())
        throw std::runtime_error(out.errorString().toStdString());
}

} // namespace

// For callers that cannot await. A QCoro task starts at the call and runs on after its handle is
// dropped; the outcome arrives through saved() or saveFailed().
void InvoiceTemplatesController::saveSettings()
{
    auto saving = save();
    Q_UNUSED(saving);
}

QCoro::Task<bool> InvoiceTemplatesController::save()
{
    // Copied into the coroutine before the first wait, so it can be read even if this object is
    // destroyed meanwhile.
    auto alive = _alive;
    // A second save while one is being written is refused without any message.
    if (_saving || !_billing)
        co_return false;
    const std::shared_ptr<const CompanyProfile> loaded = _billing->companyProfile();
    if (!loaded)
        co_return false; // nothing to write into: nothing written, nothing shown

    std::optional<QString> logo = _logoPath;
    // The logo is copied before the profile is written, so a failed copy leaves the profile as it
    // was and the profile is not pointed at a file that was never made.
    if (_pickedLogo) {
        const QString target = logoTarget(*_pickedLogo);
        try {
            copyLogo(*_pickedLogo, target);
        } catch (const std::exception &e) {
            const QString message =
                AppTranslations::tr("Failed to copy logo: @e", {{QStringLiteral("e"), QString::fromStdString(e.what())}});
            AppToast::showSnackbar(QStringLiteral("Error"), message);
            emit saveFailed(message);
            co_return false;
        }
        logo = target;
    }

    // Starting from the loaded profile carries over the fields this screen does not edit, such as
    // the address and bank details.
    CompanyProfile profile = *loaded;
    profile.templateId = _selectedTemplateId;
    profile.primaryColor = colorText();
    profile.logoPath = logo;
    profile.showLogo = _showLogo;
    // The toast's tint and the template name below are taken before the wait, since the user may
    // choose something else while the profile is being written.
    const QColor background = [c = _selectedColor] {
        QColor t = c;
        t.setAlphaF(0.12f);
        return t;
    }();
    const QString applied = selectedName();

    _setSaving(true);
    QString failure;
    try {
        auto writing = _billing->updateCompanyProfile(profile);
        co_await std::move(writing);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // No member may be touched before this check, on success or failure. If the screen is gone the
    // caller still gets the result, but no toast or signal follows.
    if (!*alive)
        co_return failure.isEmpty();
    _setSaving(false);
    if (!failure.isEmpty()) {
        const QString message = AppTranslations::tr("Failed to save preferences: @e", {{QStringLiteral("e"), failure}});
        AppToast::showSnackbar(QStringLiteral("Error"), message);
        emit saveFailed(message);
        co_return false;
    }
    // The stored copy takes the place of the picked file only once the profile names it, so after
    // a failed write the next save copies the logo again.
    if (_pickedLogo) {
        _logoPath = logo;
        _pickedLogo.reset();
        emit logoChanged();
    }
    using namespace std::chrono_literals;
    AppToast::showSnackbar(QStringLiteral("Saved"), AppTranslations::tr("Applied: @selected", {{QStringLiteral("selected"), applied}}),
                           {.backgroundColor = background, .colorText = QColor(0x0F, 0x17, 0x2A), .duration = 3000ms});
    emit saved();
    co_return true;
}

void InvoiceTemplatesController::_setSaving(bool saving)
{
    if (saving == _saving)
        return;
    _saving = saving;
    emit isSavingChanged();
}

// The template comes as a parameter, so a layout can be previewed without choosing it, while
// colour and logo come from the unsaved choice. The document gets no id, so a preview does not
// swap it for a stored one; the preview must also keep the document's own profile, or the loaded
// one would replace these details.
Invoice InvoiceTemplatesController::sampleInvoice(int templateId) const
{
    auto profile = std::make_shared<CompanyProfile>();
    profile->id = 1;
    profile->companyName = QStringLiteral("Your Company Name");
    profile->gstin = QStringLiteral("01AAAA0000A1Z1");
    profile->stateCode = QStringLiteral("01");
    profile->address = QStringLiteral("123 Business Avenue, Tech Park");
    profile->city = QStringLiteral("Mumbai");
    profile->pincode = QStringLiteral("400001");
    profile->phone = QStringLiteral("+91 9876543210");
    profile->email = QStringLiteral("accounts@yourcompany.in");
    profile->bankName = QStringLiteral("State Bank of India");
    profile->accountNo = QStringLiteral("32145678901");
    profile->ifscCode = QStringLiteral("SBIN0001234");
    profile->branchName = QStringLiteral("Andheri East");
    profile->upiId = QStringLiteral("yourcompany@okaxis");
    profile->templateId = templateId;
    profile->primaryColor = colorText();
    // A hidden or absent logo leaves the path unset.
    if (_showLogo && !logoPath().isEmpty())
        profile->logoPath = logoPath();
    profile->showLogo = _showLogo;

    auto customer = std::make_shared<Customer>();
    customer->companyId = 1;
    customer->name = QStringLiteral("Sample Client Pvt Ltd");
    customer->gstin = QStringLiteral("01BBBB0000B1Z1");
    customer->stateCode = QStringLiteral("01");
    customer->address = QStringLiteral("456 Client Street, Industry Area");

    // Nothing is calculated here, so the figures must agree by hand. The tax is split into two
    // equal halves: 2 x 500 = 1000 at 18% is 90 + 90, total 1180; 2000 at 12% is 120 + 120, plus
    // 40 cess, total 2280.
    auto item = [](const QString &name, const QString &hsn, double qty, double rate, double taxable, double taxRate,
                   double half, double cess, double total) {
        InvoiceItem i;
        i.itemName = name;
        i.hsnCode = hsn;
        i.quantity = qty;
        i.rate = rate;
        i.taxableValue = taxable;
        i.taxRate = taxRate;
        i.cgst = half;
        i.sgst = half;
        i.cess = cess;
        i.total = total;
        return i;
    };

    Invoice inv;
    inv.companyId = 1;
    inv.customerId = 1;
    inv.invoiceNumber = QStringLiteral("INV/DEMO/001");
    inv.invoiceDate = QDateTime::currentDateTime();
    inv.documentType = DocumentType::INVOICE;
    inv.supplyType = SupplyType::B2B;
    inv.placeOfSupply = QStringLiteral("State Name (01)");
    inv.items = {item(QStringLiteral("Sample Product A"), QStringLiteral("1234"), 2, 500, 1000, 18, 90, 0, 1180),
                 item(QStringLiteral("Premium Service B"), QStringLiteral("5678"), 1, 2000, 2000, 12, 120, 40, 2280)};
    // Sums of the two items, to be changed along with them: 90 + 120 = 210 for each half of the
    // tax, and 3000 + 210 + 210 + 40 = 3460, which equals 1180 + 2280.
    inv.totalTaxableValue = 3000;
    inv.totalCgst = 210;
    inv.totalSgst = 210;
    inv.totalCess = 40;
    inv.grandTotal = 3460;
    inv.status = InvoiceStatus::DRAFT;
    inv.registrationType = RegistrationType::REGULAR;
    inv.customer = customer;
    inv.companyDetails = profile;
    return inv;
}

#pragma once

#include "models/invoice.h"

#include <QAbstractListModel>
#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class BillingController;

// One layout the gallery offers. Its texts are the catalogue's own and never translated.
struct InvoiceTemplate {
    int id = 1;
    QString name, desc, format, family, icon, badge;
    // How the card's sketch is drawn: "thermal", "structured" or "standard".
    QString sketch() const;
};

// The catalogue entries that pass the format filter and the search, in catalogue order.
class InvoiceTemplateListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by InvoiceTemplatesController")

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, DescRole, FormatRole, FamilyRole, IconRole, BadgeRole, SketchRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEntries(QList<InvoiceTemplate> entries);
    const QList<InvoiceTemplate> &entries() const { return _entries; }

private:
    QList<InvoiceTemplate> _entries;
};

// The working state of the template gallery: which layout, brand colour and logo the user has chosen,
// the filters of the grid, and the save into the company profile. Loaded once from the profile; nothing
// reaches the profile before "Save Preferences". A picked logo is copied into "zub_logos" at the save.
class InvoiceTemplatesController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int selectedTemplateId READ selectedTemplateId NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTemplateFormat READ selectedTemplateFormat NOTIFY selectionChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor NOTIFY colorChanged)
    Q_PROPERTY(int selectedSwatch READ selectedSwatch NOTIFY colorChanged)
    Q_PROPERTY(QString colorText READ colorText NOTIFY colorChanged)
    Q_PROPERTY(QString colorDisplayText READ colorDisplayText NOTIFY colorChanged)
    Q_PROPERTY(QVariantList colorOptions READ colorOptionsForQml CONSTANT)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY filterChanged)
    Q_PROPERTY(QString formatFilter READ formatFilter WRITE setFormatFilter NOTIFY filterChanged)
    Q_PROPERTY(QStringList formats READ formats CONSTANT)
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY filterChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY filterChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY filterChanged)
    Q_PROPERTY(InvoiceTemplateListModel *visibleTemplates READ visibleTemplates CONSTANT)
    Q_PROPERTY(bool showLogo READ showLogo WRITE setShowLogo NOTIFY logoChanged)
    Q_PROPERTY(QString logoPath READ logoPath NOTIFY logoChanged)
    Q_PROPERTY(QUrl logoUrl READ logoUrl NOTIFY logoChanged)
    Q_PROPERTY(bool logoExists READ logoExists NOTIFY logoChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

public:
    static constexpr quint32 kDefaultColor = 0xFFEB5C10;

    // The billing controller is looked up in the registry when none is given.
    explicit InvoiceTemplatesController(QObject *parent = nullptr);
    InvoiceTemplatesController(BillingController *billing, QObject *parent);
    ~InvoiceTemplatesController() override;

    static const QList<InvoiceTemplate> &catalogue();
    // The entry of the id, or the first ("Classic Professional") when none has it.
    static const InvoiceTemplate &entryFor(int id);
    static QList<QColor> colorOptions();
    // The stored form: "0x" and the ARGB digits in upper case ("0xFFEB5C10").
    static QString colorTextOf(const QColor &color);
    // "#" and the six RGB digits ("#EB5C10").
    static QString colorDisplayTextOf(const QColor &color);
    // A stored colour read as ARGB, or none when it is no number. Always opaque: a text without its
    // alpha digits ("0xEB5C10") means the colour itself, never a transparent one.
    static std::optional<QColor> parseColor(const QString &stored);
    // Columns of the grid for the window's width.
    Q_INVOKABLE static int gridColumns(qreal windowWidth, bool mobile, bool desktop);

    int selectedTemplateId() const { return _selectedTemplateId; }
    QString selectedName() const { return entryFor(_selectedTemplateId).name; }
    QString selectedTemplateFormat() const { return entryFor(_selectedTemplateId).format; }
    QColor selectedColor() const { return _selectedColor; }
    int selectedSwatch() const;
    QString colorText() const { return colorTextOf(_selectedColor); }
    QString colorDisplayText() const { return colorDisplayTextOf(_selectedColor); }
    QVariantList colorOptionsForQml() const;

    QString searchQuery() const { return _searchQuery; }
    void setSearchQuery(const QString &query);
    QString formatFilter() const { return _selectedFormat; }
    void setFormatFilter(const QString &format);
    static QStringList formats() { return {QStringLiteral("All"), QStringLiteral("A4"), QStringLiteral("Thermal")}; }
    bool filtersActive() const { return !_searchQuery.isEmpty() || _selectedFormat != QLatin1String("All"); }
    int visibleCount() const { return int(_visible.entries().size()); }
    QString countText() const { return QString::number(visibleCount()) + QStringLiteral(" templates"); }
    InvoiceTemplateListModel *visibleTemplates() { return &_visible; }
    const QList<InvoiceTemplate> &visibleEntries() const { return _visible.entries(); }

    bool showLogo() const { return _showLogo; }
    void setShowLogo(bool on);
    // The picture the screen shows: the one picked and not yet saved, else the stored copy.
    QString logoPath() const { return _pickedLogo.value_or(_logoPath.value_or(QString())); }
    QUrl logoUrl() const;
    bool logoExists() const;
    // The copy's path as the profile will store it; none without a logo.
    const std::optional<QString> &storedLogoPath() const { return _logoPath; }
    const std::optional<QString> &pickedLogo() const { return _pickedLogo; }

    bool isSaving() const { return _saving; }

    Q_INVOKABLE void chooseTemplate(int id);
    Q_INVOKABLE void chooseColor(const QColor &color);
    Q_INVOKABLE void clearSearch() { setSearchQuery(QString()); }
    Q_INVOKABLE void clearFilters();
    // The user picked a picture: shown at once, copied at the save.
    Q_INVOKABLE void pickLogo(const QUrl &file);
    Q_INVOKABLE void removeLogo();
    // Looks again whether the logo file exists (the screen asks when it is shown).
    Q_INVOKABLE void refreshLogo() { emit logoChanged(); }
    // Writes the four settings into the company profile; the outcome is a toast and saved()/saveFailed().
    Q_INVOKABLE void saveSettings();
    QCoro::Task<bool> save();

    // The preview's sample document in the layout given, with the chosen colour and logo.
    Invoice sampleInvoice(int templateId) const;
    Q_INVOKABLE QVariant sampleInvoiceForQml(int templateId) const { return QVariant::fromValue(sampleInvoice(templateId)); }

    // Where a picked logo is copied: "zub_logos/company_logo" and the picked file's extension.
    static QString logoTarget(const QString &picked);

signals:
    void selectionChanged();
    void colorChanged();
    void filterChanged();
    void logoChanged();
    void isSavingChanged();
    void saved();
    void saveFailed(const QString &message);

private:
    void _load();
    void _refilter();
    void _setSaving(bool saving);

    QPointer<BillingController> _billing;
    int _selectedTemplateId = 1;
    QColor _selectedColor = QColor::fromRgb(kDefaultColor);
    QString _searchQuery;
    QString _selectedFormat = QStringLiteral("All");
    bool _showLogo = false;
    std::optional<QString> _logoPath;
    std::optional<QString> _pickedLogo;
    bool _saving = false;
    InvoiceTemplateListModel _visible;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

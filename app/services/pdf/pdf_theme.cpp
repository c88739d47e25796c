#include "services/pdf/pdf_theme.h"

#include "services/pdf/pdf_error.h"

#include <QFile>
#include <QFontDatabase>
#include <QPaintDevice>

namespace pdf {

namespace {

// Measures at the resolution the PDF writer paints with, so measured and painted widths agree.
class PointDevice : public QPaintDevice {
public:
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        default:
            return 10000;
        }
    }
};

const PointDevice &pointDevice()
{
    static const PointDevice device;
    return device;
}

const char *const kFaceFiles[3] = {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf"};

} // namespace

std::shared_ptr<const Theme> Theme::load(const QString &folder)
{
    std::shared_ptr<Theme> theme(new Theme);
    for (int i = 0; i < 3; ++i) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(kFaceFiles[i]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw PdfError(QStringLiteral("Unable to load font asset \"%1\": %2").arg(path, file.errorString()));
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            throw PdfError(QStringLiteral("Unable to load font asset \"%1\": not a usable TrueType font").arg(path));
        theme->_fontIds[i] = id;
        theme->_family[i] = families.first();
    }
    return theme;
}

Theme::~Theme()
{
    for (int id : _fontIds)
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
}

QFont Theme::font(const TextStyle &style) const
{
    QFont f(_family[int(style.face)]);
    f.setPointSizeF(style.size);
    f.setWeight(style.face == FontFace::Bold ? QFont::Bold : QFont::Normal);
    f.setItalic(style.face == FontFace::Italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

const QFontMetricsF &Theme::metrics(const TextStyle &style) const
{
    const QString key = QStringLiteral("%1/%2").arg(int(style.face)).arg(style.size);
    auto it = _metrics.find(key);
    if (it == _metrics.end())
        it = _metrics.insert(key, std::make_shared<QFontMetricsF>(font(style), &pointDevice()));
    return **it;
}

qreal Theme::advance(const TextStyle &style, const QString &text) const
{
    // QFont's own letter spacing is not applied by Qt 6.4's PDF output, so spacing is added per character
    // here and when painting.
    return metrics(style).horizontalAdvance(text) + style.letterSpacing * qreal(text.size());
}

} // namespace pdf

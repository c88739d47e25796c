#include "services/pdf/pdf_theme.h"

#include "services/pdf/pdf_error.h"

#include <QFile>

namespace pdf {

namespace {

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
        theme->_faces[i] = TrueTypeFace::parse(file.readAll(), path);
    }
    return theme;
}

LineMetrics Theme::metrics(const TextStyle &style) const
{
    const TrueTypeFace &f = face(style.face);
    const qreal scale = style.size / f.unitsPerEm();
    return LineMetrics(f.ascender() * scale, -f.descender() * scale);
}

qreal Theme::advance(const TextStyle &style, const QString &text) const
{
    const TrueTypeFace &f = face(style.face);
    return f.advance(text) * style.size / f.unitsPerEm() + style.letterSpacing * qreal(text.size());
}

} // namespace pdf

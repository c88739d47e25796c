/*
 * Supplies the font faces for PDF text by face number. The three layout faces are read at once and
 * must all load, while the fallback faces are read from the same folder on first need and may be
 * missing. For a layout face and a script, a short list of numbers says which faces to try, best
 * first. The file table, the script table and the symbol constants share one numbering, so
 * reordering one means changing the others.
 */
#include "services/pdf/pdf_theme.h"

#include "services/pdf/pdf_error.h"

#include <QDebug>
#include <QFile>

namespace pdf {

namespace {

// By face number. 0-2 are the layout faces; each script has its regular face and, after it, its bold.
const char *const kFontFiles[Theme::kFontCount] = {
    "Roboto-Regular.ttf",           "Roboto-Bold.ttf",           "Roboto-Italic.ttf",
    "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "NotoSansBengali-Regular.ttf",
    "NotoSansBengali-Bold.ttf",     "NotoSansGurmukhi-Regular.ttf", "NotoSansGurmukhi-Bold.ttf",
    "NotoSansGujarati-Regular.ttf", "NotoSansGujarati-Bold.ttf", "NotoSansOriya-Regular.ttf",
    "NotoSansOriya-Bold.ttf",       "NotoSansTamil-Regular.ttf", "NotoSansTamil-Bold.ttf",
    "NotoSansTelugu-Regular.ttf",   "NotoSansTelugu-Bold.ttf",   "NotoSansKannada-Regular.ttf",
    "NotoSansKannada-Bold.ttf",     "NotoSansMalayalam-Regular.ttf", "NotoSansMalayalam-Bold.ttf",
    "DejaVuSans.ttf",               "DejaVuSans-Bold.ttf",       "NotoSansSymbols2-Regular.ttf",
};

// Relies on the order of kFontFiles: Tamil has 13 for regular, so 14 must be its bold.
struct ScriptFace {
    hb_script_t script;
    int regular; // the bold face follows it
};
const ScriptFace kScriptFaces[] = {
    {HB_SCRIPT_DEVANAGARI, 3}, {HB_SCRIPT_BENGALI, 5}, {HB_SCRIPT_GURMUKHI, 7},   {HB_SCRIPT_GUJARATI, 9},
    {HB_SCRIPT_ORIYA, 11},     {HB_SCRIPT_TAMIL, 13},  {HB_SCRIPT_TELUGU, 15},    {HB_SCRIPT_KANNADA, 17},
    {HB_SCRIPT_MALAYALAM, 19},
};
constexpr int kSymbols = 21;  // DejaVu Sans, its bold after it
constexpr int kSymbols2 = 23; // Noto Sans Symbols 2, regular only

} // namespace

std::shared_ptr<const Theme> Theme::load(const QString &folder, const LayoutFaces &faces)
{
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Theme> theme(new Theme);
    theme->_folder = folder;
    // Same order as the FontFace values, because face() uses the enum value as the index. It
    // dereferences without a test, so a layout face that fails to load has to end in an exception.
    const char *const layoutFiles[3] = {faces.regular, faces.bold, faces.italic};
    for (int i = 0; i < 3; ++i) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(layoutFiles[i]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw PdfError(QStringLiteral("Unable to load font asset \"%1\": %2").arg(path, file.errorString()));
        theme->_fonts[std::size_t(i)] = TrueTypeFace::parse(file.readAll(), path);
    }
    return theme;
}

QString Theme::fontFile(int number)
{
    return number >= 0 && number < kFontCount ? QLatin1String(kFontFiles[number]) : QString();
}

const TrueTypeFace *Theme::font(int number) const
{
    if (number < 0 || number >= kFontCount)
        return nullptr;
    if (number < 3)
        return _fonts[std::size_t(number)].get();
    // Threads asking for the same face wait for one read. A failed read returns normally, which
    // marks the face as done: it warns once, stays null and is not tried again by this theme.
    std::call_once(_loaded[std::size_t(number)], [this, number] {
        const QString path = _folder + QLatin1Char('/') + QLatin1String(kFontFiles[number]);
        QFile file(path);
        // A fallback face that cannot be read leaves its characters to the next face, or to the
        // missing-glyph box; the text layer keeps them either way.
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "PDF fallback font not found:" << path;
            return;
        }
        try {
            _fonts[std::size_t(number)] = TrueTypeFace::parse(file.readAll(), path);
        } catch (const PdfError &e) {
            qWarning().noquote() << e.message();
        }
    });
    return _fonts[std::size_t(number)].get();
}

// Bold Tamil gives 1, 14, 22, 23 and returns 4; italic Latin gives 2, 21, 23 and returns 3. The
// four slots suffice because a script appears at most once in kScriptFaces.
int Theme::fallbacks(FontFace face, hb_script_t script, int (&out)[4]) const
{
    const bool boldFace = face == FontFace::Bold;
    int n = 0;
    out[n++] = int(face);
    for (const ScriptFace &s : kScriptFaces)
        if (s.script == script)
            out[n++] = s.regular + (boldFace ? 1 : 0);
    out[n++] = kSymbols + (boldFace ? 1 : 0);
    out[n++] = kSymbols2;
    return n;
}

LineMetrics Theme::metrics(const TextStyle &style) const
{
    const TrueTypeFace &f = face(style.face);
    const qreal scale = style.size / f.unitsPerEm();
    return LineMetrics(f.ascender() * scale, -f.descender() * scale);
}

} // namespace pdf

// Shaping: graphemes get their faces, runs of one face and script go through HarfBuzz, and the glyphs
// come back grouped in clusters (see text_layer.h).
#include "services/pdf/pdf_theme.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace pdf {

namespace {

// Characters that print as nothing and would only leave traces in the copied text: controls and the
// invisible format characters. ZWJ, ZWNJ and variation selectors stay: they change the shaping.
bool dropped(char32_t ch)
{
    // A tab also falls in the first range, so printableText() tests for it before asking here. So
    // does a line feed: lines have to be split before they are shaped.
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || ch == 0x00AD || ch == 0x061C || ch == 0x200B || ch == 0x200E ||
           ch == 0x200F || (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2060 && ch <= 0x2064) ||
           (ch >= 0x2066 && ch <= 0x2069) || ch == 0xFEFF;
}

// Default-ignorable characters (ZWJ, ZWNJ, variation selectors…): no face needs a glyph for them.
bool invisible(char32_t ch)
{
    // Face selection skips these, so a joiner or variation selector that a font lacks does not
    // push the whole grapheme to another face.
    return ch == 0x034F || ch == 0x115F || ch == 0x1160 || ch == 0x17B4 || ch == 0x17B5 ||
           (ch >= 0x180B && ch <= 0x180F) || (ch >= 0x200B && ch <= 0x200F) || (ch >= 0x202A && ch <= 0x202E) ||
           (ch >= 0x2060 && ch <= 0x206F) || ch == 0x3164 || (ch >= 0xFE00 && ch <= 0xFE0F) || ch == 0xFEFF ||
           ch == 0xFFA0 || (ch >= 0xFFF0 && ch <= 0xFFF8) || (ch >= 0x1BCA0 && ch <= 0x1BCA3) ||
           (ch >= 0x1D173 && ch <= 0x1D17A) || (ch >= 0xE0000 && ch <= 0xE0FFF);
}

// Common, inherited and unknown characters say nothing about the writing system; shape() takes
// theirs from the neighbouring text.
bool strong(hb_script_t s) { return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN; }

// Calls visit(codePoint) for each character of text[from, to).
template<typename Visit>
void eachChar(const QString &text, qsizetype from, qsizetype to, Visit visit)
{
    for (qsizetype i = from; i < to; ++i) {
        char32_t ch = text[i].unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < to && text[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        visit(ch);
    }
}

// One buffer per thread, reused: shaping allocates nothing once it has grown.
struct Buffer {
    hb_buffer_t *b = hb_buffer_create();
    ~Buffer() { hb_buffer_destroy(b); }
};

struct Grapheme {
    qsizetype start, end;
    hb_script_t script; // its own, or the one of the text around it for spaces, digits, punctuation
    // Stays true after `script` is filled in, because the search for the next strong grapheme
    // depends on it.
    bool common;
    int font = -1;
};

} // namespace

QString printableText(QStringView text)
{
    // The unchanged beginning is skipped first, so text with nothing to clean is copied in one go.
    // Working unit by unit is enough: surrogates are not in the dropped ranges, so pairs stay
    // whole.
    qsizetype i = 0;
    auto unchanged = [](QChar c) {
        return !dropped(c.unicode()) && c != QLatin1Char('\t') && c != QChar(0x2028) && c != QChar(0x2029);
    };
    while (i < text.size() && unchanged(text[i]))
        ++i;
    if (i == text.size())
        return text.toString();
    QString out;
    out.reserve(text.size());
    out.append(text.left(i));
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\t') || c == QChar(0x2028) || c == QChar(0x2029))
            out.append(QLatin1Char(' '));
        else if (!dropped(c.unicode()))
            out.append(c);
    }
    return out;
}

// Cluster offsets refer to the cleaned `out.text`, not to `input`, and every character of it ends
// up in a cluster, even one that gets no glyph.
ShapedText Theme::shape(const TextStyle &style, QStringView input) const
{
    ShapedText out;
    out.text = printableText(input);
    out.size = style.size;
    out.layoutFont = int(style.face);
    const QString &text = out.text;
    const qsizetype n = text.size();
    // An empty line still gets the ascent and descent of the layout face, so it keeps its height.
    if (n == 0) {
        measure(out);
        return out;
    }

    // Graphemes, and where they start (HarfBuzz's clusters are widened to these).
    std::vector<char> graphemeStart(std::size_t(n) + 1, 0);
    std::vector<Grapheme> graphemes;
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    // The first strong script inside the grapheme decides; with none it is marked common and
    // settled later from its neighbours.
    auto addGrapheme = [&](qsizetype from, qsizetype to) {
        hb_script_t script = HB_SCRIPT_COMMON;
        eachChar(text, from, to, [&](char32_t ch) {
            if (!strong(script))
                if (const hb_script_t s = hb_unicode_script(unicode, ch); strong(s))
                    script = s;
        });
        graphemes.push_back({from, to, script, !strong(script)});
        graphemeStart[std::size_t(from)] = 1;
    };
    // Combining marks begin at U+0300, and the control characters are already gone, so below that
    // the boundary finder can be skipped.
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; });
    if (plain) { // no marks, no surrogates: every character stands alone
        for (qsizetype i = 0; i < n; ++i)
            addGrapheme(i, i + 1);
    } else {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype from = 0;
        for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
            addGrapheme(from, to);
            from = to;
        }
        if (from < n)
            addGrapheme(from, n);
    }
    graphemeStart[std::size_t(n)] = 1;

    // Faces: a grapheme takes the first face that has all its characters; else the first that has its
    // first one; else the layout face, whose missing-glyph box it then prints.
    auto covers = [&](int font, const Grapheme &g, bool all) {
        const TrueTypeFace *f = this->font(font);
        if (!f)
            return false;
        // A grapheme of invisible characters alone leaves `ok` true, so the first face that exists
        // takes it.
        bool ok = true, first = true;
        eachChar(text, g.start, g.end, [&](char32_t ch) {
            if (!ok || invisible(ch) || (!all && !first))
                return;
            first = false;
            ok = f->covers(ch);
        });
        return ok;
    };
    // The strict pass goes over all candidates before the loose one starts, so a later face with
    // base and mark beats an earlier one with the base alone.
    auto choose = [&](const Grapheme &g, const int *candidates, int count) {
        for (bool all : {true, false})
            for (int i = 0; i < count; ++i)
                if (candidates[i] >= 0 && covers(candidates[i], g, all))
                    return candidates[i];
        return out.layoutFont;
    };
    int chain[4];
    for (Grapheme &g : graphemes)
        if (!g.common)
            g.font = choose(g, chain, fallbacks(style.face, g.script, chain));
    // Spaces, digits and punctuation stay with the text before them (or, leading, after them).
    for (std::size_t i = 0; i < graphemes.size(); ++i) {
        Grapheme &g = graphemes[i];
        if (!g.common)
            continue;
        // `before` is already settled, common or not, because the loop runs left to right; `after`
        // has to be a strong one, as later common ones have no face yet. In "(12) abc" the bracket
        // looks ahead to "a", then "1" follows the bracket.
        const Grapheme *before = i > 0 ? &graphemes[i - 1] : nullptr;
        const Grapheme *after = nullptr;
        for (std::size_t k = i + 1; k < graphemes.size() && !after; ++k)
            if (!graphemes[k].common)
                after = &graphemes[k];
        g.script = before ? before->script : after ? after->script : HB_SCRIPT_COMMON;
        // Two neighbour slots and up to four fallbacks make six; a missing neighbour is -1, which
        // choose() passes over.
        int candidates[6] = {before ? before->font : -1, after ? after->font : -1};
        const int count = fallbacks(style.face, g.script, chain);
        std::copy(chain, chain + count, candidates + 2);
        g.font = choose(g, candidates, count + 2);
    }

    // Runs of one face and script, each shaped with the whole text as context.
    static thread_local Buffer buffer;
    hb_buffer_t *buf = buffer.b;
    const hb_feature_t noLigatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
                                        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    const bool spaced = style.letterSpacing != 0; // spaced letters are never joined into one glyph
    // In points and carried on from run to run, so positions count from the start of the text.
    double pen = 0;
    for (std::size_t r = 0; r < graphemes.size();) {
        std::size_t e = r + 1;
        while (e < graphemes.size() && graphemes[e].font == graphemes[r].font &&
               graphemes[e].script == graphemes[r].script)
            ++e;
        const qsizetype runStart = graphemes[r].start, runEnd = graphemes[e - 1].end;
        const int fontNumber = graphemes[r].font;
        const TrueTypeFace *face = font(fontNumber);
        r = e;

        hb_buffer_clear_contents(buf);
        // Given the whole text with an offset, HarfBuzz sees the characters around the run, and
        // its cluster numbers index the whole text, not the run.
        hb_buffer_add_utf16(buf, reinterpret_cast<const uint16_t *>(text.utf16()), int(n), unsigned(runStart),
                            int(runEnd - runStart));
        // Left to right keeps the cluster numbers from falling along the glyphs, which the
        // grouping below counts on.
        hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, graphemes[e - 1].script);
        // Joiners take part in shaping and then vanish, so a run can come back with no glyphs.
        hb_buffer_set_flags(buf, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
        hb_shape(face->shaper(), buf, spaced ? noLigatures : nullptr, spaced ? 2 : 0);
        unsigned count = 0;
        const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t *pos = hb_buffer_get_glyph_positions(buf, &count);
        const double scale = style.size / face->unitsPerEm();

        const std::size_t firstCluster = out.clusters.size();
        for (unsigned i = 0; i < count; ++i) {
            const qsizetype at = qsizetype(info[i].cluster);
            // A glyph opens a cluster only if its number is new, lies beyond the current start and
            // begins a grapheme. Otherwise it joins the current cluster, so a mark is not parted
            // from its base.
            const bool starts = i == 0 || (at != qsizetype(info[i - 1].cluster) && at > out.clusters.back().textStart &&
                                           graphemeStart[std::size_t(at)]);
            if (starts) {
                if (!out.clusters.empty() && out.clusters.size() > firstCluster) {
                    ShapedText::Cluster &last = out.clusters.back();
                    last.textEnd = at;
                    pen += style.letterSpacing;
                    last.advance = pen - last.x;
                }
                // HarfBuzz flags places where cutting would change the shapes or kerning; the
                // start of a run counts as free to cut.
                const bool safe = i == 0 || !(hb_glyph_info_get_glyph_flags(&info[i]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK);
                // The end is set to the run's end for now and shortened if another cluster
                // follows. The first one starts at runStart even if leading characters left no
                // glyph, so their text is not lost.
                out.clusters.push_back({i == 0 ? runStart : at, runEnd, std::uint32_t(out.glyphs.size()),
                                        std::uint32_t(out.glyphs.size()), fontNumber, pen, 0, safe});
            }
            // A damaged substitution table cannot send the writer past the face's glyphs.
            const std::uint32_t id = info[i].codepoint < std::uint32_t(face->glyphCount()) ? info[i].codepoint : 0;
            out.glyphs.push_back({std::uint16_t(id), pen + pos[i].x_offset * scale, pos[i].y_offset * scale});
            pen += pos[i].x_advance * scale;
            out.clusters.back().glyphEnd = std::uint32_t(out.glyphs.size());
        }
        if (out.clusters.size() > firstCluster) {
            pen += style.letterSpacing;
            out.clusters.back().advance = pen - out.clusters.back().x;
        } else { // only characters that take no room
            // The cluster has an empty glyph range and no advance, but keeps the characters for
            // copying.
            out.clusters.push_back({runStart, runEnd, std::uint32_t(out.glyphs.size()),
                                    std::uint32_t(out.glyphs.size()), fontNumber, pen, 0, true});
        }
    }
    measure(out);
    return out;
}

// `from` and `to` number clusters, not characters. Nothing is shaped again, so cut where
// safeBreakBefore is set for the result to look like freshly shaped text.
ShapedText Theme::slice(const ShapedText &text, qsizetype from, qsizetype to) const
{
    ShapedText out;
    out.size = text.size;
    out.layoutFont = text.layoutFont;
    from = std::clamp<qsizetype>(from, 0, qsizetype(text.clusters.size()));
    to = std::clamp<qsizetype>(to, from, qsizetype(text.clusters.size()));
    if (from < to) {
        const ShapedText::Cluster &first = text.clusters[std::size_t(from)];
        const ShapedText::Cluster &last = text.clusters[std::size_t(to - 1)];
        out.text = text.text.mid(first.textStart, last.textEnd - first.textStart);
        out.glyphs.assign(text.glyphs.begin() + first.glyphStart, text.glyphs.begin() + last.glyphEnd);
        for (ShapedText::Glyph &g : out.glyphs)
            g.x -= first.x;
        out.clusters.assign(text.clusters.begin() + from, text.clusters.begin() + to);
        // Everything is counted from the first cluster: if it starts at character 6, a cluster
        // over 8 to 9 becomes 2 to 3.
        for (ShapedText::Cluster &c : out.clusters) {
            c.textStart -= first.textStart;
            c.textEnd -= first.textStart;
            c.glyphStart -= first.glyphStart;
            c.glyphEnd -= first.glyphStart;
            c.x -= first.x;
        }
        out.clusters.front().safeBreakBefore = true;
    }
    measure(out);
    return out;
}

// Slices are measured afresh, so a line cut from mixed text gets only the height of the layout
// face and the faces it still uses.
void Theme::measure(ShapedText &text) const
{
    std::array<bool, kFontCount> used{};
    used[std::size_t(text.layoutFont)] = true;
    for (const ShapedText::Cluster &c : text.clusters)
        used[std::size_t(c.font)] = true;
    text.ascent = text.descent = 0;
    for (int f = 0; f < kFontCount; ++f) {
        const TrueTypeFace *face = used[std::size_t(f)] ? font(f) : nullptr;
        if (!face)
            continue;
        const double scale = text.size / face->unitsPerEm();
        text.ascent = std::max(text.ascent, face->ascender() * scale);
        // Descenders are negative in font units, so the sign is turned to give a positive depth.
        text.descent = std::max(text.descent, -face->descender() * scale);
    }
    text.width = text.clusters.empty() ? 0 : text.clusters.back().x + text.clusters.back().advance;
}

} // namespace pdf

/*
 * Computes where each glyph of a text goes, without touching any node. The text is cut into
 * paragraphs at "\n", each paragraph is wrapped into lines, and every line is measured to get the
 * total size. A last pass walks the lines again with the same pen arithmetic and records the glyph
 * centres. That pass and the measuring must stay in step, or alignment and wrapping would no
 * longer match the placed glyphs.
 */
#include "engine/label/BMFontLayout.h"

#include "engine/label/BMFontConfiguration.h"

#include <algorithm>

namespace engine {
namespace {

struct Entry {
    // Position in the full text, which still counts the line breaks and unknown characters that
    // get no entry.
    std::size_t index;
    char32_t code;
    const BMFontChar* glyph;
};
using Line = std::vector<Entry>;

/// The pen position after the line, and where the last glyph's ink ends.
struct LineMetrics {
    float pen = 0;
    float inkRight = 0;
};

LineMetrics measure(const BMFontConfiguration& font, const Line& line) {
    LineMetrics metrics;
    char32_t previous = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const Entry& e = line[k];
        const float kern = k == 0 ? 0.0f : static_cast<float>(font.kerning(previous, e.code));
        // Uses the pen before this glyph's advance is added. Take advance 10 and x offset 1 for
        // two glyphs 8 and 12 wide, with kerning -2: the ink ends at 9, then at 10 - 2 + 1 + 12 =
        // 21, while the pen ends at 18.
        metrics.inkRight = metrics.pen + kern + static_cast<float>(e.glyph->xOffset) + e.glyph->rect.size.width;
        metrics.pen += kern + static_cast<float>(e.glyph->xAdvance);
        previous = e.code;
    }
    return metrics;
}

float lineWidth(const BMFontConfiguration& font, const Line& line) {
    LineMetrics metrics = measure(font, line);
    // The pen is larger after trailing spaces, the ink when the last glyph reaches past its
    // advance.
    return std::max(metrics.pen, metrics.inkRight);
}

bool hasInk(const Line& line) {
    return std::any_of(line.begin(), line.end(), [](const Entry& e) { return e.code != U' '; });
}

void trimTrailingSpaces(Line& line) {
    while (!line.empty() && line.back().code == U' ') line.pop_back();
}

/// Splits one paragraph (no "\n" in it) into lines no wider than width.
void wrapParagraph(const BMFontConfiguration& font, const Line& paragraph, float width, std::vector<Line>& out) {
    Line line;
    for (const Entry& e : paragraph) {
        // Spaces are added without a width check, so they may hang over the edge but never start a
        // new line.
        if (width > 0 && e.code != U' ') {
            // A line that is empty or holds only spaces takes the glyph even if it is too wide,
            // which also ends the loop for a glyph wider than the limit.
            while (hasInk(line)) {
                Line candidate = line;
                candidate.push_back(e);
                if (measure(font, candidate).inkRight <= width) break;
                // Break at the last space when there is text before it, else inside the word.
                auto space = std::find_if(line.rbegin(), line.rend(), [](const Entry& x) { return x.code == U' '; });
                // base() points just past the space found, so kept ends with that space, trimmed
                // next, and carried starts after it. With width 50 and glyphs of 10, "abc def"
                // overflows at "e": "abc" is kept and "d" is carried on.
                Line kept(line.begin(), space.base());
                trimTrailingSpaces(kept);
                if (space != line.rend() && !kept.empty()) {
                    Line carried(space.base(), line.end());
                    out.push_back(std::move(kept));
                    line = std::move(carried);
                } else {
                    out.push_back(std::move(line));
                    line.clear();
                }
            }
        }
        line.push_back(e);
    }
    // Pushed even when empty, so "a\n\nb" gives three lines and an empty text gives one.
    out.push_back(std::move(line));
}

}  // namespace

BMFontLayout layoutBMFontText(const BMFontConfiguration& font, const std::vector<char32_t>& text, float width,
                              TextAlignment alignment) {
    std::vector<Line> lines;
    Line paragraph;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i];
        if (code == U'\n') {
            wrapParagraph(font, paragraph, width, lines);
            paragraph.clear();
            continue;
        }
        const BMFontChar* glyph = font.character(code);
        if (glyph) paragraph.push_back({i, code, glyph});
    }
    wrapParagraph(font, paragraph, width, lines);

    BMFontLayout layout;
    layout.lines = static_cast<int>(lines.size());
    const float lineHeight = static_cast<float>(font.lineHeight());
    std::vector<float> widths;
    widths.reserve(lines.size());
    for (const Line& line : lines) {
        widths.push_back(lineWidth(font, line));
        layout.size.width = std::max(layout.size.width, widths.back());
    }
    layout.size.height = lineHeight * static_cast<float>(lines.size());

    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Heights grow upwards: three lines of 20 have their tops at 60, 40 and 20.
        const float top = layout.size.height - lineHeight * static_cast<float>(n);
        float shift = 0;
        // Lines are aligned within the widest line, not the wrap width. In a layout 100 wide, a
        // line of 60 shifts by 20 when centred and by 40 at the right.
        if (alignment == TextAlignment::Center) shift = (layout.size.width - widths[n]) / 2;
        if (alignment == TextAlignment::Right) shift = layout.size.width - widths[n];
        float pen = shift;
        char32_t previous = 0;
        for (std::size_t k = 0; k < lines[n].size(); ++k) {
            const Entry& e = lines[n][k];
            const float kern = k == 0 ? 0.0f : static_cast<float>(font.kerning(previous, e.code));
            const Rect& rect = e.glyph->rect;
            GlyphPlace place;
            place.index = e.index;
            place.glyph = e.glyph;
            place.line = static_cast<int>(n);
            place.center = {pen + kern + static_cast<float>(e.glyph->xOffset) + rect.size.width / 2,
                            top - static_cast<float>(e.glyph->yOffset) - rect.size.height / 2};
            layout.glyphs.push_back(place);
            pen += kern + static_cast<float>(e.glyph->xAdvance);
            previous = e.code;
        }
    }
    return layout;
}

}  // namespace engine

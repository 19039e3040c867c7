/*
 * Breaks rich text into visual lines and gives each run its pixel position in a box. Arrange feeds
 * the runs to Wrapper, which cuts them into words, keeps a pen position and opens a new line when
 * a word would pass the width. The finished lines are then trimmed, measured and stacked from the
 * top-left corner. Alignment comes last, because its shifts depend on the total height and on each
 * line's final width. Literal stands apart and only builds input lines from plain text.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

// Stray continuation bytes (0x80 to 0xBF) fall through to 1, so the result is at least 1 and a
// loop stepping by it moves on.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1; // a stray byte stands alone
}

// Words with their trailing spaces, so that joining the tokens gives back the text.
std::vector<std::string> Tokens(const std::string& text) {
    // A token ends where a space is followed by something else: "ab  cd e" gives "ab  ", "cd " and
    // "e". Leading spaces become a token of their own.
    std::vector<std::string> out;
    std::string cur;
    bool inSpace = false;
    for (char ch : text) {
        const bool space = ch == ' ';
        if (!space && inSpace) {
            out.push_back(cur);
            cur.clear();
        }
        inSpace = space;
        cur += ch;
    }
    if (!cur.empty()) {
        out.push_back(cur);
    }
    return out;
}

std::string TrimRight(const std::string& s) {
    const size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// m_lines holds at least one line until Take moves it out, and m_iX is the width already put on
// the last one, trailing spaces included.
class Wrapper {
public:
    Wrapper(int width, bool wrap, TextMeasurer& measurer)
        : m_iWidth(width), isWrap(wrap), m_measurer(measurer) {}

    void Add(const TextRun& run) {
        for (const std::string& token : Tokens(run.text)) {
            AddToken({token, run.color, run.size});
        }
    }

    void Break() {
        m_lines.emplace_back();
        m_iX = 0;
    }

    std::vector<TextLine> Take() { return std::move(m_lines); }

private:
    void Append(const TextRun& piece) {
        TextLine& line = m_lines.back();
        if (!line.empty() && line.back().color == piece.color && line.back().size == piece.size) {
            line.back().text += piece.text;
        } else {
            line.push_back(piece);
        }
        m_iX += m_measurer.Width(piece.text, piece.size);
    }

    void AddToken(const TextRun& token) {
        if (!isWrap) {
            Append(token);
            return;
        }
        // Trailing spaces may hang over the edge: with width 100 and the pen at 60, a word 40 wide
        // still fits, whatever spaces follow it.
        const int visible = m_measurer.Width(TrimRight(token.text), token.size);
        // At pen 0 a break would only leave an empty line above the word.
        if (m_iX > 0 && m_iX + visible > m_iWidth) {
            Break();
        }
        if (visible <= m_iWidth || TrimRight(token.text).empty()) {
            Append(token);
            return;
        }
        // Too wide for any line: split between characters.
        std::string part;
        for (size_t i = 0; i < token.text.size();) {
            // The cap keeps a sequence cut short at the end of the text from reaching past it.
            const size_t len =
                std::min(Utf8Length(static_cast<unsigned char>(token.text[i])), token.text.size() - i);
            const std::string ch = token.text.substr(i, len);
            // A line takes at least one character, so even a box narrower than a glyph makes
            // progress. With width 25 and characters 10 wide, "abcde" becomes "ab", "cd", "e".
            if (!part.empty() && ch != " " && m_iX + m_measurer.Width(part + ch, token.size) > m_iWidth) {
                Append({part, token.color, token.size});
                part.clear();
                Break();
            }
            part += ch;
            i += len;
        }
        if (!part.empty()) {
            Append({part, token.color, token.size});
        }
    }

    int m_iWidth;
    bool isWrap;
    TextMeasurer& m_measurer;
    std::vector<TextLine> m_lines = std::vector<TextLine>(1);
    int m_iX = 0;
};

} // namespace

// Empty text gives one empty line, and "a\n\nb" gives three with the middle one empty.
std::vector<TextLine> TextLayout::Literal(const std::string& text, const Color& color, int size) {
    std::vector<TextLine> lines(1);
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) {
            lines.back().push_back({part, color, size});
        }
        if (end == std::string::npos) {
            return lines;
        }
        lines.emplace_back();
        start = end + 1;
    }
}

TextLayout::Result TextLayout::Arrange(const std::vector<TextLine>& lines, int boxWidth, int boxHeight,
                                       Text::HAlign hAlign, Text::VAlign vAlign, bool wrap, int baseSize,
                                       TextMeasurer& measurer) {
    Wrapper wrapper(std::max(boxWidth, 1), wrap, measurer);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            wrapper.Break();
        }
        for (const TextRun& run : lines[i]) {
            wrapper.Add(run);
        }
    }

    Result result;
    int y = 0;
    std::vector<std::pair<size_t, int>> lineStarts; // first run index and width of each visual line
    for (TextLine& line : wrapper.Take()) {
        // Spaces at the end of a wrapped line would push right-aligned text off the edge.
        while (!line.empty()) {
            // A run trimmed to nothing is dropped and the one before it trimmed in turn, as the
            // spaces may span several runs.
            line.back().text = TrimRight(line.back().text);
            if (!line.back().text.empty()) {
                break;
            }
            line.pop_back();
        }
        // A line without runs keeps the height of the base size, so blank lines still take up
        // room.
        int ascent = measurer.Ascent(baseSize);
        int height = measurer.LineHeight(baseSize);
        if (!line.empty()) {
            ascent = 0;
            height = 0;
            for (const TextRun& run : line) {
                ascent = std::max(ascent, measurer.Ascent(run.size));
                height = std::max(height, measurer.LineHeight(run.size));
            }
        }
        lineStarts.emplace_back(result.runs.size(), 0);
        int x = 0;
        for (const TextRun& run : line) {
            const int w = measurer.Width(run.text, run.size);
            // Smaller runs are lowered to the shared baseline: ascents 30 and 12 put the smaller
            // one 18 pixels down.
            result.runs.push_back({run, x, y + ascent - measurer.Ascent(run.size), w});
            x += w;
        }
        lineStarts.back().second = x;
        result.width = std::max(result.width, x);
        y += height;
    }
    result.height = y;

    // Text taller than the box gives a negative shift: height 140 in a box of 100 starts at -20
    // when centred.
    const int dy = vAlign == Text::VAlign::Top      ? 0
                   : vAlign == Text::VAlign::Middle ? (boxHeight - result.height) / 2
                                                    : boxHeight - result.height;
    for (size_t l = 0; l < lineStarts.size(); ++l) {
        // An empty line starts at the same index as the next one, so its range holds no runs.
        const size_t end = l + 1 < lineStarts.size() ? lineStarts[l + 1].first : result.runs.size();
        const int free = boxWidth - lineStarts[l].second;
        const int dx = hAlign == Text::HAlign::Left ? 0 : hAlign == Text::HAlign::Center ? free / 2 : free;
        for (size_t r = lineStarts[l].first; r < end; ++r) {
            result.runs[r].x += dx;
            result.runs[r].y += dy;
        }
    }
    return result;
}

} // namespace platform

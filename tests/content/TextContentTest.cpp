// Holds the shipped texts to what the game looks up: every number the game uses exists in
// English and Korean, carries exactly the placeholders its caller replaces, has balanced
// mark-up and fits its label. The generated XML tables are checked once they exist; until
// then the hand-written tsv sources stand in for them.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The three paths below are built from this one, so it must stay above them: objects at namespace
// scope in one file are initialised in the order they are written.
const fs::path SOURCE_DIR = STRATOVEX_SOURCE_DIR;
const fs::path TSV_DIR = SOURCE_DIR / "tools/balance/texts";
const fs::path XML_DIR = SOURCE_DIR / "assets/texts";
const fs::path USED_LIST = SOURCE_DIR / "tests/content/used_text_numbers.txt";

// Quest descriptions are generated from the quest table, never written by hand.
constexpr int QUEST_TEXT_FIRST = 601;
// Both ends belong to the range. ReadTsv reports a hand-written line inside it, and
// ForEachUsedText leaves it out while the tsv sources are being read.
constexpr int QUEST_TEXT_LAST = 846;

using TextTable = std::map<int, std::string>;

// One of the four shipped tables: its tsv source and the XML the generator writes from it.
struct TableFile {
    // Texts and titles are numbered apart: a used range applies only to the tables with the same
    // flag, so one number may appear in both.
    bool isTitle;
    bool isKorean;
    std::string tsv;
    std::string xml;
};

// The order fixes the indices of `s_tables`: the suite loads one table for each entry here, and
// the tests pair the two by position.
const std::vector<TableFile> TABLE_FILES = {
    {false, false, "en.tsv", "text_en.xml"},
    {false, true, "ko.tsv", "text_ko.xml"},
    {true, false, "title_en.tsv", "title_en.xml"},
    {true, true, "title_ko.tsv", "title_ko.xml"},
};

// A line of the used-number list: a range of one table and the placeholders it must carry.
struct UsedRange {
    bool isTitle = false;
    // First and last both belong to the range; a single number has the same value in both.
    int first = 0;
    int last = 0;
    // Tokens are kept with their percent sign, as in "%d". An empty set means that the text must
    // carry none.
    std::set<std::string> placeholders;
    std::string what;
};

std::string Describe(const TableFile& file) {
    // Cuts the four characters of ".tsv", so "title_ko.tsv" is reported as "title_ko". The number
    // comparison between languages looks its sets up by these short names.
    return file.tsv.substr(0, file.tsv.size() - 4);
}

// "\n" in a tsv text stands for a line break.
std::string UnescapeTsv(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by n is turned into a line break; a backslash before another
        // character, or at the very end, is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsDigits(const std::string& s) {
    // The empty string needs its own test, because all_of holds for an empty range. Signs and
    // spaces are refused too.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ParseNumber(const std::string& s, int& out) {
    // Five digits at most keep the value at 99999 or below, so stoi cannot overflow and throw. On
    // failure `out` keeps its old value.
    if (!IsDigits(s) || s.size() > 5) {
        return false;
    }
    out = std::stoi(s);
    return true;
}

// Reads a tsv text table; every line that is not a comment, blank or a well-formed,
// unique NUMBER<TAB>TEXT line is reported in `errors`.
TextTable ReadTsv(const fs::path& path, std::vector<std::string>& errors) {
    TextTable table;
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path.string() + ": cannot be opened");
        return table;
    }
    std::string line;
    // The counter also runs over comments and blank lines, so a reported number is the line an
    // editor shows.
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        const std::string where = path.filename().string() + ":" + std::to_string(lineNo);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const size_t tab = line.find('\t');
        int number = 0;
        // The number must fill the whole part before the tab: "12 " with a space behind it is
        // refused.
        if (tab == std::string::npos || !ParseNumber(line.substr(0, tab), number)) {
            errors.push_back(where + ": not NUMBER<TAB>TEXT");
            continue;
        }
        const std::string text = line.substr(tab + 1);
        // This check and the next two do not skip the line, so one line can be reported for
        // several reasons and its text still enters the table.
        if (text.empty() || text.find('\t') != std::string::npos || text.find('\r') != std::string::npos) {
            errors.push_back(where + ": text is empty or holds a tab or carriage return");
        }
        if (text.find_first_of("<>") != std::string::npos) {
            errors.push_back(where + ": mark-up must be written with square brackets");
        }
        if (number >= QUEST_TEXT_FIRST && number <= QUEST_TEXT_LAST) {
            errors.push_back(where + ": quest descriptions are generated, not written here");
        }
        // emplace does not overwrite, so of two lines with the same number the first text stays in
        // the table and the second is reported.
        if (!table.emplace(number, UnescapeTsv(text)).second) {
            errors.push_back(where + ": number " + std::to_string(number) + " appears twice");
        }
    }
    return table;
}

// Reads a generated table the way the game does: row N of "root/alarm/upgrade" is text N.
TextTable ReadXml(const fs::path& path, std::string& error) {
    TextTable table;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        error = path.string() + ": " + parsed.description();
        return table;
    }
    // The number comes from the position alone, starting at 0. A row left out in the middle would
    // therefore move all later texts down by one.
    int row = 0;
    for (const pugi::xpath_node& node : doc.select_nodes("root/alarm/upgrade")) {
        // A row without a "value" child gives an empty string but still takes its number; the test
        // for missing texts can then report it if that number is used.
        table[row++] = node.node().child("value").text().get();
    }
    return table;
}

std::vector<UsedRange> ReadUsedList(std::vector<std::string>& errors) {
    std::vector<UsedRange> ranges;
    std::ifstream in(USED_LIST);
    if (!in) {
        errors.push_back(USED_LIST.string() + ": cannot be opened");
        return ranges;
    }
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A line has four fields, such as "text 201-203 %d,%s some words". The first three end at
        // white space, so the placeholder list must be written without spaces; the rest of the
        // line is the description.
        std::istringstream fields(line);
        std::string table, numbers, placeholders;
        UsedRange range;
        fields >> table >> numbers >> placeholders;
        std::getline(fields >> std::ws, range.what);
        const size_t dash = numbers.find('-');
        // Without a dash the same number is read into both ends, so "205" becomes 205 to 205. With
        // a dash both sides must be numbers, so "201-" is malformed.
        const bool numbersOk = dash == std::string::npos
                                   ? ParseNumber(numbers, range.first) && ParseNumber(numbers, range.last)
                                   : ParseNumber(numbers.substr(0, dash), range.first) &&
                                         ParseNumber(numbers.substr(dash + 1), range.last);
        // A line that runs out of fields leaves the later strings empty, and that is caught here
        // together with bad numbers and reversed ranges.
        if ((table != "text" && table != "title") || !numbersOk || range.first > range.last ||
            placeholders.empty() || range.what.empty()) {
            errors.push_back("used_text_numbers.txt:" + std::to_string(lineNo) + ": malformed line");
            continue;
        }
        range.isTitle = table == "title";
        // A lone dash says that there are no placeholders. The column cannot be left blank, since
        // the first word of the description would then be read in its place.
        if (placeholders != "-") {
            std::istringstream tokens(placeholders);
            for (std::string token; std::getline(tokens, token, ',');) {
                range.placeholders.insert(token);
            }
        }
        ranges.push_back(range);
    }
    return ranges;
}

// The replacement tokens a text carries; "%e1" and "%e2" are tokens of their own, not "%e".
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // Stopping one short of the end keeps the look at the next character inside the text, so a
    // percent sign at the very end is no token.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        const char c = text[i + 1];
        // The three-character tokens are tried first: "%e1s" yields "%e1", and the s behind it is
        // plain text. Since the result is a set, a token that appears twice counts once.
        if (c == 'e' && i + 2 < text.size() && (text[i + 2] == '1' || text[i + 2] == '2')) {
            found.insert(text.substr(i, 3));
        } else if (c == 'e' || c == 'd' || c == 's') {
            found.insert(text.substr(i, 2));
        }
    }
    return found;
}

bool IsColourTag(const std::string& tag) {
    static const std::string PREFIX = "color=#";
    // The length is tested first: 7 characters of prefix and exactly 8 hex digits, 15 in all. A
    // six-digit colour is therefore refused.
    return tag.size() == PREFIX.size() + 8 && tag.compare(0, PREFIX.size(), PREFIX) == 0 &&
           std::all_of(tag.begin() + PREFIX.size(), tag.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
           });
}

bool IsSizeTag(const std::string& tag) {
    // substr(5) runs only after the prefix has matched, so the tag is at least five characters
    // long and the call cannot throw. A bare "size=" fails because IsDigits refuses the empty
    // string.
    return tag.compare(0, 5, "size=") == 0 && IsDigits(tag.substr(5));
}

// Empty when every square bracket opens or closes a colour or size tag and the tags nest.
std::string MarkupError(const std::string& text) {
    // Holds the names of the tags still open, innermost last.
    std::vector<std::string> open;
    for (size_t i = 0; i < text.size(); ++i) {
        // The closing bracket of a complete tag is jumped over at the end of the loop, so one met
        // here has no opening bracket.
        if (text[i] == ']') {
            return "stray ']'";
        }
        if (text[i] != '[') {
            continue;
        }
        // Looking for either kind of bracket stops at a second '[' as well, so "[a [b]" is
        // reported at its first bracket instead of being read as one long tag.
        const size_t end = text.find_first_of("[]", i + 1);
        if (end == std::string::npos || text[end] != ']') {
            return "unclosed '['";
        }
        const std::string tag = text.substr(i + 1, end - i - 1);
        if (IsColourTag(tag)) {
            open.push_back("color");
        } else if (IsSizeTag(tag)) {
            open.push_back("size");
        } else if (tag == "/color" || tag == "/size") {
            // Only the innermost open tag may be closed. In "[size=18][color=#FFFF00FF]x[/size]"
            // the last entry is "color" when "/size" arrives, so the tags cross and the text is
            // refused.
            if (open.empty() || open.back() != tag.substr(1)) {
                return "[" + tag + "] closes nothing open";
            }
            open.pop_back();
        } else {
            return "unknown tag [" + tag + "]";
        }
        i = end;
    }
    return open.empty() ? "" : "[" + open.back() + "] is never closed";
}

// Calls `visit` with each code point of a UTF-8 text.
template <typename Visit> void ForEachCodePoint(const std::string& text, const Visit& visit) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i];
        // The lead byte alone decides the length, and the bytes are not validated, so the input is
        // expected to be well-formed UTF-8.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte. For 골, bytes EA B3 A8, the length is 3
        // and the mask 0x0F: 0xA grows to 0x2B3 and then to 0xACE8.
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        // The bound on the text size lets a sequence cut off at the end pass without reading
        // beyond it; the code is then incomplete. The particle test relies on this when it passes
        // in a four-byte slice.
        for (size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += length;
        visit(code);
    }
}

bool IsHangulSyllable(char32_t code) {
    // Covers the block of composed syllables only; single Korean letters lie outside it and count
    // as one column.
    return code >= 0xAC00 && code <= 0xD7A3;
}

// Columns of the widest line, mark-up left out: a Hangul syllable takes two, anything else one.
int DisplayWidth(const std::string& text) {
    int widest = 0;
    int width = 0;
    bool inTag = false;
    ForEachCodePoint(text, [&](char32_t code) {
        if (code == '\n') {
            widest = std::max(widest, width);
            width = 0;
        } else if (code == '[') {
            inTag = true;
        } else if (code == ']') {
            inTag = false;
        } else if (!inTag) {
            width += IsHangulSyllable(code) ? 2 : 1;
        }
    });
    // The last line has no line break behind it, so its width is still waiting to be compared
    // here.
    return std::max(widest, width);
}

bool HasHangul(const std::string& text) {
    bool found = false;
    // One syllable anywhere is enough, so a text that mixes Korean with Latin letters passes.
    ForEachCodePoint(text, [&](char32_t code) { found = found || IsHangulSyllable(code); });
    return found;
}

// The four tables as the game ships them, with the used-number list.
class TextContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The folder's existence decides for all four tables at once. Once it is there, an XML
        // file that cannot be read is an error and its tsv source does not step in.
        s_isXml = fs::exists(XML_DIR);
        for (const TableFile& file : TABLE_FILES) {
            if (s_isXml) {
                std::string error;
                // The table is added even when reading failed, which keeps the indices in step
                // with TABLE_FILES.
                s_tables.push_back(ReadXml(XML_DIR / file.xml, error));
                if (!error.empty()) {
                    s_errors.push_back(error);
                }
            } else {
                s_tables.push_back(ReadTsv(TSV_DIR / file.tsv, s_errors));
            }
        }
        s_used = ReadUsedList(s_errors);
    }

    static void TearDownTestSuite() {
        // The members are static and loading appends to them, so without this a repeated run of
        // the suite would add to the old content.
        s_tables.clear();
        s_used.clear();
        s_errors.clear();
    }

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so loading errors are shown
        // themselves rather than as a flood of missing texts.
        ASSERT_TRUE(s_errors.empty()) << ::testing::PrintToString(s_errors);
        // With no used ranges, the loops over them would check nothing and pass.
        ASSERT_FALSE(s_used.empty());
    }

    // Calls `check(file, number, text, range)` for every used number of every table; the
    // quest descriptions only once the generator has written them.
    template <typename Check> static void ForEachUsedText(const Check& check) {
        for (size_t t = 0; t < TABLE_FILES.size(); ++t) {
            for (const UsedRange& range : s_used) {
                if (range.isTitle != TABLE_FILES[t].isTitle) {
                    continue;
                }
                for (int n = range.first; n <= range.last; ++n) {
                    // These numbers are not allowed in the tsv sources, so without the skip each
                    // used one would look missing.
                    if (!s_isXml && n >= QUEST_TEXT_FIRST && n <= QUEST_TEXT_LAST) {
                        continue;
                    }
                    const auto found = s_tables[t].find(n);
                    // A number that the table lacks arrives as an empty string. One test reports
                    // those, and the others that come through here ignore them, so a gap is named
                    // once.
                    check(TABLE_FILES[t], n, found == s_tables[t].end() ? std::string() : found->second,
                          range);
                }
            }
        }
    }

    static std::vector<TextTable> s_tables;
    static std::vector<UsedRange> s_used;
    static std::vector<std::string> s_errors;
    static bool s_isXml;
};

std::vector<TextTable> TextContentTest::s_tables;
std::vector<UsedRange> TextContentTest::s_used;
std::vector<std::string> TextContentTest::s_errors;
bool TextContentTest::s_isXml = false;

// Runs the helpers on known input, without the fixture, so a checker that accepts too much shows
// up even when the shipped texts are fine.
TEST(TextCheckTest, CheckersCatchBrokenTexts) {
    struct Case {
        std::string text;
        bool markupOk;
    };
    const std::vector<Case> markup = {
        {"plain text", true},
        {"[color=#FFFF00FF]%d[/color] gold", true},
        {"[size=18][color=#75F84BFF]x[/color][/size]", true},
        {"[color=#FFFF00FF]never closed", false},
        {"closed [/color] without opening", false},
        {"[size=18][color=#FFFF00FF]x[/size][/color]", false},
        {"[colour=#FFFF00FF]x[/colour]", false},
        {"[color=#FFFF00]short colour[/color]", false},
        {"a [ stray bracket", false},
        {"a stray ] bracket", false},
    };
    for (const Case& c : markup) {
        EXPECT_EQ(MarkupError(c.text).empty(), c.markupOk) << c.text;
    }

    EXPECT_EQ(Placeholders("Upgrade %e1s > %e2s"), (std::set<std::string>{"%e1", "%e2"}));
    EXPECT_EQ(Placeholders("%e min %d s"), (std::set<std::string>{"%e", "%d"}));
    EXPECT_EQ(Placeholders("4% per 10 minutes, up to 120%."), std::set<std::string>{});
    // The tags add nothing: the lines are 2 and 4 columns wide, and the wider one counts.
    EXPECT_EQ(DisplayWidth("[color=#FFFF00FF]ab[/color]\nabcd"), 4);
    // Two syllables at 2 columns each, a space and a digit make 6.
    EXPECT_EQ(DisplayWidth("골드 5"), 6);
    EXPECT_FALSE(HasHangul("Gold"));
    EXPECT_TRUE(HasHangul("골드"));
}

TEST(TextSourceTest, TsvFilesAreWellFormedAndAgreeOnTheirNumbers) {
    std::vector<std::string> errors;
    std::map<std::string, std::set<int>> numbers;
    for (const TableFile& file : TABLE_FILES) {
        // Reads the tsv sources directly, so they are still checked after the XML tables exist.
        for (const auto& [n, text] : ReadTsv(TSV_DIR / file.tsv, errors)) {
            numbers[file.isTitle ? "title" : "text"].insert(n);
            numbers[Describe(file)].insert(n);
        }
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    // Both languages write the same numbers, so no text is left untranslated.
    EXPECT_EQ(numbers["en"], numbers["ko"]);
    EXPECT_EQ(numbers["title_en"], numbers["title_ko"]);
}

TEST_F(TextContentTest, UsedListNamesEveryNumberOnce) {
    // The table kind is part of the key, so a text and a title may share a number. Ranges 10-12
    // and 12-14 of the same kind would report 12.
    std::set<std::pair<bool, int>> seen;
    for (const UsedRange& range : s_used) {
        for (int n = range.first; n <= range.last; ++n) {
            EXPECT_TRUE(seen.insert({range.isTitle, n}).second) << "listed twice: " << n;
        }
    }
}

TEST_F(TextContentTest, EveryWrittenTextIsOneTheGameUses) {
    // A text at a number nobody looks up is a typo for the number that was meant.
    std::vector<std::string> errors;
    std::vector<std::string> unused;
    for (const TableFile& file : TABLE_FILES) {
        // The sources are read again because only they tell which numbers were written by hand; in
        // an XML table each row takes a number by its position.
        for (const auto& [n, text] : ReadTsv(TSV_DIR / file.tsv, errors)) {
            const bool used = std::any_of(s_used.begin(), s_used.end(), [&](const UsedRange& range) {
                return range.isTitle == file.isTitle && n >= range.first && n <= range.last;
            });
            if (!used) {
                unused.push_back(Describe(file) + " " + std::to_string(n));
            }
        }
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_TRUE(unused.empty()) << "not a used number: " << ::testing::PrintToString(unused);
}

TEST_F(TextContentTest, EveryUsedNumberHasATextInBothLanguages) {
    std::vector<std::string> missing;
    ForEachUsedText([&](const TableFile& file, int n, const std::string& text, const UsedRange&) {
        // Spaces and line breaks alone count as no text, and so does the empty string handed in
        // for an absent number.
        if (text.find_first_not_of(" \n") == std::string::npos) {
            missing.push_back(Describe(file) + " " + std::to_string(n));
        }
    });
    EXPECT_TRUE(missing.empty()) << "no text for: " << ::testing::PrintToString(missing);
}

TEST_F(TextContentTest, TextsCarryExactlyThePlaceholdersTheirCallerReplaces) {
    std::vector<std::string> wrong;
    ForEachUsedText([&](const TableFile& file, int n, const std::string& text, const UsedRange& range) {
        // The sets must be equal, so a missing token fails and so does an extra one: where only
        // "%d" is expected, "%d of %s" is reported.
        if (!text.empty() && Placeholders(text) != range.placeholders) {
            wrong.push_back(Describe(file) + " " + std::to_string(n) + ": " + text);
        }
    });
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(TextContentTest, MarkupIsBalancedInEveryText) {
    std::vector<std::string> wrong;
    for (size_t t = 0; t < TABLE_FILES.size(); ++t) {
        // Goes through the loaded tables rather than the used numbers, so texts outside the used
        // list are checked as well.
        for (const auto& [n, text] : s_tables[t]) {
            const std::string error = MarkupError(text);
            if (!error.empty()) {
                wrong.push_back(Describe(TABLE_FILES[t]) + " " + std::to_string(n) + ": " + error);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(TextContentTest, KoreanTablesAreWrittenInKorean) {
    std::vector<std::string> untranslated;
    ForEachUsedText([&](const TableFile& file, int n, const std::string& text, const UsedRange&) {
        if (file.isKorean && !text.empty() && !HasHangul(text)) {
            untranslated.push_back(std::to_string(n) + ": " + text);
        }
    });
    EXPECT_TRUE(untranslated.empty()) << ::testing::PrintToString(untranslated);
}

TEST_F(TextContentTest, KoreanParticlesNeverHangOnAPlaceholder) {
    // 을/를, 이/가, 은/는, 와/과, (으)로 agree with the last sound of the word before them;
    // after a replaced name or number either form is wrong half of the time.
    const std::set<char32_t> PARTICLES = {U'을', U'를', U'이', U'가', U'은',
                                          U'는', U'와', U'과', U'로', U'으'};
    std::vector<std::string> wrong;
    ForEachUsedText([&](const TableFile& file, int n, const std::string& text, const UsedRange&) {
        if (!file.isKorean) {
            return;
        }
        // Tags are taken out first, so that in "%s[/color]을" the particle is seen right behind the
        // placeholder.
        std::string plain;
        bool inTag = false;
        for (char c : text) {
            // Turns true at '[' and holds until ']'. At ']' it is already false, so the next
            // condition has to drop that bracket itself. Going byte by byte is sound, as no byte
            // of a multi-byte UTF-8 character equals a bracket.
            inTag = c == '[' || (inTag && c != ']');
            if (!inTag && c != ']') {
                plain += c;
            }
        }
        for (size_t at = plain.find('%'); at != std::string::npos; at = plain.find('%', at + 1)) {
            const size_t after =
                at + (plain.compare(at, 3, "%e1") == 0 || plain.compare(at, 3, "%e2") == 0 ? 3 : 2);
            char32_t next = 0;
            // Four bytes hold the longest UTF-8 character, and only the first code point is kept,
            // so a second one cut by the slice does not matter. If the token ends the text, the
            // slice is empty and `next` stays 0.
            ForEachCodePoint(plain.substr(after, 4), [&](char32_t code) { next = next ? next : code; });
            if (PARTICLES.count(next)) {
                wrong.push_back(std::to_string(n) + ": " + text);
            }
        }
    });
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(TextContentTest, TextsFitTheirLabels) {
    // Widest line, in columns (a Hangul syllable counts two), for a 1280x720 screen.
    struct Limit {
        int first;
        int last;
        int columns;
        const char* what;
    };
    // Ranges may overlap, and a text must satisfy each one that holds its number: 79 lies in the
    // 32-column entry and in 70 to 80 with 90, so 32 decides. Title tables are measured against
    // the same numbers.
    const std::vector<Limit> limits = {
        {201, 423, 24, "names of levels, minerals and planets"},
        {501, 520, 24, "lab titles"},
        {20, 40, 32, "shop row and upgrade captions"},
        {45, 46, 32, "planet popup captions"},
        {52, 68, 32, "planet, lab and settings captions"},
        {79, 79, 32, "captions"},
        {81, 87, 32, "captions"},
        {98, 99, 32, "captions"},
        {101, 101, 32, "captions"},
        {106, 110, 32, "captions"},
        {1240, 1248, 32, "help page titles"},
        {0, 19, 100, "alarms"},
        {70, 80, 90, "event tips in the one-line tip bar"},
        {92, 97, 100, "shop row lock texts and alarms"},
        {100, 100, 100, "alarms"},
        {105, 105, 100, "alarms"},
        {111, 111, 100, "alarms"},
        {122, 122, 100, "alarms"},
        {141, 149, 100, "alarms"},
        {174, 179, 100, "alarms"},
        {550, 567, 100, "lab-open alarms"},
        {1101, 1200, 90, "tips in the one-line tip bar"},
        {1278, 1278, 100, "alarms"},
    };
    std::vector<std::string> tooWide;
    for (size_t t = 0; t < TABLE_FILES.size(); ++t) {
        for (const Limit& limit : limits) {
            // Starts at the first number present in the range, so gaps are passed over without
            // being reported.
            for (auto it = s_tables[t].lower_bound(limit.first);
                 it != s_tables[t].end() && it->first <= limit.last; ++it) {
                // A line of exactly the limit still fits.
                if (DisplayWidth(it->second) > limit.columns) {
                    tooWide.push_back(Describe(TABLE_FILES[t]) + " " + std::to_string(it->first) + " (" +
                                      limit.what + "): " + it->second);
                }
            }
        }
    }
    EXPECT_TRUE(tooWide.empty()) << ::testing::PrintToString(tooWide);
}

TEST_F(TextContentTest, GeneratedTablesMatchTheirSources) {
    if (!s_isXml) {
        GTEST_SKIP() << "the XML text tables have not been generated yet";
    }
    std::vector<std::string> errors;
    std::vector<std::string> differ;
    for (size_t t = 0; t < TABLE_FILES.size(); ++t) {
        // Goes from source to XML: each tsv line must have an equal row, while rows without a tsv
        // line, such as quest descriptions, are not compared. ReadTsv has already turned "\n" into
        // real line breaks, so the XML must hold those.
        for (const auto& [n, text] : ReadTsv(TSV_DIR / TABLE_FILES[t].tsv, errors)) {
            const auto row = s_tables[t].find(n);
            if (row == s_tables[t].end() || row->second != text) {
                differ.push_back(Describe(TABLE_FILES[t]) + " " + std::to_string(n));
            }
        }
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_TRUE(differ.empty()) << "row differs from its tsv line: " << ::testing::PrintToString(differ);
}

} // namespace

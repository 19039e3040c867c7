#pragma once

#include <array>
#include <span>
#include <string>

// What the nine help pages say: each page's title and the text numbers of its labels, and
// the page number line under them.
namespace HelpPageTexts {

inline constexpr int PAGE_CNT = 9;
inline constexpr int TITLE_FIRST = 1240;
// Page 7 lists the mineral prices in its first labels; its last label is this text.
inline constexpr int PRICE_PAGE = 7;
inline constexpr int PRICE_NOTE = 1263;

// The text numbers of page `page`'s labels in order; page 7's holds only its last label's.
std::span<const int> Labels(int page);
// "-  n / 9  -" for page `page` (0-based).
std::string PageNumber(int page);
// The page left of and right of `page`, wrapping around at both ends.
inline int Left(int page) {
    return (page + PAGE_CNT - 1) % PAGE_CNT;
}
inline int Right(int page) {
    return (page + 1) % PAGE_CNT;
}

} // namespace HelpPageTexts

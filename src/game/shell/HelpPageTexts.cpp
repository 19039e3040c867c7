/*
 * Maps a 0-based page to the text numbers of its labels and formats the page-number line, using
 * constant tables and no mutable state.
 */
#include "game/shell/HelpPageTexts.h"

namespace HelpPageTexts {

namespace {

constexpr std::array<int, 1> PAGE_0{1249};
constexpr std::array<int, 1> PAGE_1{1250};
constexpr std::array<int, 3> PAGE_2{1251, 1252, 1253};
constexpr std::array<int, 6> PAGE_3{1254, 1255, 87, 1256, 55, 1257};
constexpr std::array<int, 1> PAGE_4{1258};
constexpr std::array<int, 2> PAGE_5{1259, 1260};
constexpr std::array<int, 2> PAGE_6{1261, 1262};
constexpr std::array<int, 1> PAGE_7{PRICE_NOTE};
constexpr std::array<int, 2> PAGE_8{1264, 1265};
// The spans point into the static arrays above, so what Labels returns stays valid for the whole
// run.
constexpr std::array<std::span<const int>, PAGE_CNT> PAGES{PAGE_0, PAGE_1, PAGE_2, PAGE_3, PAGE_4,
                                                           PAGE_5, PAGE_6, PAGE_7, PAGE_8};

} // namespace

std::span<const int> Labels(int page) {
    // Checked before the cast, since a negative page would become a huge index; such pages get an
    // empty span.
    if (page < 0 || page >= PAGE_CNT) {
        return {};
    }
    return PAGES[static_cast<size_t>(page)];
}

std::string PageNumber(int page) {
    // The count is fixed text: the book has nine pages.
    return "-  " + std::to_string(page + 1) + " / " + "9" + "  -";
}

} // namespace HelpPageTexts

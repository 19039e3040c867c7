#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "SvgChart.h"

TEST(SvgChartTest, DrawsOnePanelPerChartAndOneLinePerSeries) {
    SvgChart gold("Gold & more", "hours");
    gold.UseLogScale();
    gold.Add({"gold", "#d4a017", {{0.0, 0.0}, {1.0, 1e3}, {2.0, 1e6}}});
    SvgChart depth("Depth", "hours");
    depth.Add({"planet 0", "#000", {{0.0, 0.0}, {2.0, 4.0}}});
    depth.Add({"planet 1", "#111", {}});
    const std::string svg = SvgChart::Picture({gold, depth}, 900.0, 260.0);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(svg.c_str())) << svg;
    const pugi::xml_node root = doc.child("svg");
    EXPECT_STREQ(root.attribute("height").value(), "520");
    EXPECT_EQ(root.select_nodes("polyline").size(), 3u);
    EXPECT_TRUE(root.find_child_by_attribute("text", "text-anchor", "middle").text());
    // The log scale's top figure is the largest value; the title is escaped.
    EXPECT_NE(svg.find(">1e+06<"), std::string::npos);
    EXPECT_NE(svg.find("Gold &amp; more"), std::string::npos);
}

TEST(SvgChartTest, AThousandSamplesToAPixelColumnDrawAsItsEndsAndExtremes) {
    // Two columns' worth of x: the first column's samples rise to a peak and fall back.
    std::vector<SvgChart::Point> points;
    for (int i = 0; i < 1000; ++i) {
        points.push_back({i * 1e-6, i == 400 ? 100.0 : i == 700 ? -100.0 : 1.0});
    }
    points.push_back({1.0, 5.0});
    SvgChart chart("Line", "hours");
    chart.Add({"line", "#000", points});
    const std::string svg = SvgChart::Picture({chart}, 900.0, 260.0);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(svg.c_str())) << svg;
    const std::string drawn = doc.child("svg").child("polyline").attribute("points").value();
    std::vector<std::string> pairs;
    for (std::size_t at = 0, next; (next = drawn.find(' ', at)) != std::string::npos; at = next + 1) {
        pairs.push_back(drawn.substr(at, next - at));
    }
    // First, highest, lowest and last of the crowded column, then the lone last sample.
    ASSERT_EQ(pairs.size(), 5u) << drawn;
    const auto y = [&pairs](std::size_t i) { return std::stod(pairs[i].substr(pairs[i].find(',') + 1)); };
    EXPECT_LT(y(1), y(0)) << "the peak is higher on the screen";
    EXPECT_GT(y(2), y(0)) << "the trough is lower on the screen";
    EXPECT_EQ(y(3), y(0));
}

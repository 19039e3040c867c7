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

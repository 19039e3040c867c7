#pragma once

#include <string>
#include <vector>

// A line chart drawn as SVG elements: a framed panel with its title, axis figures and one
// polyline per series. Several panels make one picture.
class SvgChart {
public:
    struct Point {
        double x;
        double y;
    };
    struct Series {
        std::string name;
        std::string color;
        std::vector<Point> points;
    };

    SvgChart(std::string title, std::string xLabel)
        : m_title(std::move(title)), m_xLabel(std::move(xLabel)) {}

    void Add(Series series) { m_series.push_back(std::move(series)); }
    // Values spread over many orders of magnitude read better on a log scale.
    void UseLogScale() { isLog = true; }

    // The panel's elements, placed at (left, top) with the given size.
    std::string Render(double left, double top, double width, double height) const;

    // A whole picture of panels, one under the other.
    static std::string Picture(const std::vector<SvgChart>& charts, double width, double panelHeight);

private:
    std::string m_title;
    std::string m_xLabel;
    std::vector<Series> m_series;
    bool isLog = false;
};

/*
 * Draws line charts as SVG text. Render turns one chart into a frame, axis figures, grid lines,
 * curves and a legend, all placed by the same two mappings from values to canvas coordinates.
 * Picture stacks several charts in one document. Points are thinned only after they are mapped,
 * because the thinning works on canvas columns.
 */
#include "SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double MARGIN_LEFT = 70.0;
// Wider than the left margin, as the legend with the series names stands there.
constexpr double MARGIN_RIGHT = 150.0;
constexpr double MARGIN_TOP = 28.0;
constexpr double MARGIN_BOTTOM = 34.0;
constexpr int TICKS = 4;

// Keeps axis figures short: 1234567 becomes 1.23e+06, 250.4 becomes 250, 12.345 becomes 12.3, and
// whole numbers below a million are written out in full.
std::string Number(double value) {
    char text[32];
    const double size = std::fabs(value);
    if (size >= 1e6) {
        std::snprintf(text, sizeof text, "%.3g", value);
    } else if (size >= 100 || value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.3g", value);
    }
    return text;
}

// A long run has many samples to a pixel column: within a column only the first and last
// points and the lowest and highest one show, so the line keeps its shape in far fewer points.
std::vector<SvgChart::Point> OnePixelColumnEach(const std::vector<SvgChart::Point>& points) {
    std::vector<SvgChart::Point> kept;
    for (std::size_t first = 0; first < points.size();) {
        std::size_t end = first;
        // Gathers neighbouring points only, so the points should come in order of x for a column
        // to be handled as one.
        while (end < points.size() && std::floor(points[end].x) == std::floor(points[first].x)) {
            ++end;
        }
        const auto [low, high] = std::minmax_element(points.begin() + long(first), points.begin() + long(end),
                                                     [](const auto& a, const auto& b) { return a.y < b.y; });
        std::vector<std::size_t> picks{first, std::size_t(low - points.begin()), std::size_t(high - points.begin()),
                                       end - 1};
        // Sorting the indices puts the points back in drawing order, and a point picked twice is
        // dropped. Values 3, 5, 9, 4, 1, 6 keep 3, 9, 1, 6; a column with a single point keeps
        // just that one.
        std::sort(picks.begin(), picks.end());
        picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
        for (const std::size_t i : picks) {
            kept.push_back(points[i]);
        }
        first = end;
    }
    return kept;
}

// Quotes are left alone, since the result goes between tags and not into an attribute.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string TextAt(double x, double y, const std::string& text, const char* anchor, int size = 11) {
    char head[128];
    // The buffer takes only the opening tag; the text is appended as a string, so its length is
    // not bound by it.
    std::snprintf(head, sizeof head, "<text x=\"%.1f\" y=\"%.1f\" font-size=\"%d\" text-anchor=\"%s\">", x, y,
                  size, anchor);
    return head + Escape(text) + "</text>\n";
}

} // namespace

std::string SvgChart::Render(double left, double top, double width, double height) const {
    const double plotLeft = left + MARGIN_LEFT;
    const double plotTop = top + MARGIN_TOP;
    const double plotWidth = width - MARGIN_LEFT - MARGIN_RIGHT;
    const double plotHeight = height - MARGIN_TOP - MARGIN_BOTTOM;
    // The logarithm is taken of at least 1, so zero and everything else below 1 lies on the base
    // line of a log chart.
    const auto scaled = [this](double y) { return isLog ? std::log10(std::max(y, 1.0)) : y; };
    double maxX = 0.0;
    const double minY = 0.0;
    double maxY = 0.0;
    for (const Series& s : m_series) {
        for (const Point& p : s.points) {
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, scaled(p.y));
        }
    }
    // The lower limits of 1 keep the mappings below from dividing by zero when there are no points
    // or all are zero.
    maxX = std::max(maxX, 1.0);
    maxY = std::max(maxY, minY + 1.0);
    // A log scale ends on a whole power of ten, with a figure at every power or every other.
    const int ticks = isLog ? int(std::ceil(maxY)) : TICKS;
    // A highest value of 2000000 has a logarithm of about 6.3, so the scale gets 7 steps with a
    // figure at each; from 9 steps on every other one is left out.
    const int tickStep = ticks > 2 * TICKS ? 2 : 1;
    if (isLog) {
        // With maxY equal to the number of ticks, each tick's level is a whole number and its
        // figure an exact power of ten.
        maxY = std::ceil(maxY);
    }
    const auto px = [&](double x) { return plotLeft + x / maxX * plotWidth; };
    const auto py = [&](double y) {
        // SVG counts y downwards, so the height is subtracted from the bottom edge of the plot.
        return plotTop + plotHeight - (scaled(y) - minY) / (maxY - minY) * plotHeight;
    };

    std::string out;
    char buffer[256];
    std::snprintf(
        buffer, sizeof buffer,
        "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#fafafa\" stroke=\"#888\"/>\n",
        plotLeft, plotTop, plotWidth, plotHeight);
    out += buffer;
    out += TextAt(left + width / 2, top + 18, m_title, "middle", 14);
    out += TextAt(plotLeft + plotWidth / 2, top + height - 6, m_xLabel, "middle");
    for (int i = 0; i <= TICKS; ++i) {
        const double fx = maxX * i / TICKS;
        out += TextAt(px(fx), plotTop + plotHeight + 14, Number(fx), "middle");
    }
    for (int i = 0; i <= ticks; i += tickStep) {
        const double level = minY + (maxY - minY) * i / ticks;
        const double value = isLog ? std::pow(10.0, level) : level;
        const double y = plotTop + plotHeight - plotHeight * i / ticks;
        out += TextAt(plotLeft - 6, y + 4, Number(value), "end");
        std::snprintf(buffer, sizeof buffer,
                      "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>\n", plotLeft,
                      y, plotLeft + plotWidth, y);
        out += buffer;
    }
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const Series& s = m_series[i];
        out += "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" + s.color + "\" points=\"";
        std::vector<Point> drawn;
        for (const Point& p : s.points) {
            // Mapped through the same functions as the axes, which also applies the log scale.
            drawn.push_back({px(p.x), py(p.y)});
        }
        for (const Point& p : OnePixelColumnEach(drawn)) {
            std::snprintf(buffer, sizeof buffer, "%.1f,%.1f ", p.x, p.y);
            out += buffer;
        }
        out += "\"/>\n";
        // Each series takes 16 units of height in the legend, in the order of m_series.
        const double y = plotTop + 14 + 16 * double(i);
        std::snprintf(
            buffer, sizeof buffer,
            "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"3\"/>\n",
            plotLeft + plotWidth + 10, y - 4, plotLeft + plotWidth + 30, y - 4, s.color.c_str());
        out += buffer;
        out += TextAt(plotLeft + plotWidth + 36, y, s.name, "start");
    }
    return out;
}

std::string SvgChart::Picture(const std::vector<SvgChart>& charts, double width, double panelHeight) {
    char head[256];
    // Two charts with a panel height of 200 make a picture 400 high, the second one starting at
    // 200. No charts give a height of 0.
    const double height = panelHeight * double(charts.size());
    std::snprintf(
        head, sizeof head,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
        "font-family=\"sans-serif\">\n<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
        width, height, width, height);
    std::string out = head;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        out += charts[i].Render(0.0, panelHeight * double(i), width, panelHeight);
    }
    out += "</svg>\n";
    return out;
}

/*
 * Writes the balance cells as one SVG picture with two panels side by side, opponent share on the
 * left and rally length on the right. A Panel maps a level and a value to picture coordinates, and
 * the axes, guides and series all draw through that mapping, so they line up. Elements are
 * streamed in painting order, later ones covering earlier ones. Nothing is kept between calls.
 */
#include "app/BalancePlot.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace zg::app {
namespace {

// The gap between the panels also has to hold the right panel's value labels, which end 6 units
// left of its edge.
constexpr double kPanelW = 360, kPanelH = 240, kLeft = 60, kTop = 40, kGap = 90;
constexpr const char* kColours[] = {"#d9534f", "#2a7ab0", "#3c9d4a", "#8e5ab5"};

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// SVG's y grows downwards, so py turns values over and clamps them to the frame: with yMax 100, a
// value of 35 lands at 40 + 240 * 0.65 = 196. Six levels make five steps of 72 units, so level 1
// of the left panel is at 60 + 72 = 132. yMax must be above zero.
struct Panel {
    double x0;    // left edge in the picture
    double yMax;  // value at the top
    const char* title;
    const char* unit;
    double px(int level) const { return x0 + level * kPanelW / (BalanceReport::kLevels - 1); }
    double py(double v) const { return kTop + kPanelH * (1 - std::clamp(v / yMax, 0.0, 1.0)); }
};

// Draws ticks + 1 grid lines, counting the one at zero: 5 ticks up to 100 give 0, 20, 40, 60, 80
// and 100. The frame goes last so that it covers the ends of the grid lines.
void axes(std::ostream& out, const Panel& p, int ticks) {
    out << "<text x='" << num(p.x0 + kPanelW / 2) << "' y='" << num(kTop - 14)
        << "' text-anchor='middle' font-size='15'>" << p.title << "</text>\n";
    for (int i = 0; i <= ticks; ++i) {
        const double v = p.yMax * i / ticks;
        out << "<line x1='" << num(p.x0) << "' x2='" << num(p.x0 + kPanelW) << "' y1='"
            << num(p.py(v)) << "' y2='" << num(p.py(v)) << "' stroke='#ddd'/>\n"
            << "<text x='" << num(p.x0 - 6) << "' y='" << num(p.py(v) + 4)
            << "' text-anchor='end' font-size='11'>" << num(v) << p.unit << "</text>\n";
    }
    for (int l = 0; l < BalanceReport::kLevels; ++l)
        out << "<text x='" << num(p.px(l)) << "' y='" << num(kTop + kPanelH + 16)
            << "' text-anchor='middle' font-size='11'>" << l << "</text>\n";
    out << "<text x='" << num(p.x0 + kPanelW / 2) << "' y='" << num(kTop + kPanelH + 34)
        << "' text-anchor='middle' font-size='12'>difficulty level</text>\n"
        << "<rect x='" << num(p.x0) << "' y='" << num(kTop) << "' width='" << num(kPanelW)
        << "' height='" << num(kPanelH) << "' fill='none' stroke='#888'/>\n";
}

void guide(std::ostream& out, const Panel& p, double v, const char* label) {
    out << "<line x1='" << num(p.x0) << "' x2='" << num(p.x0 + kPanelW) << "' y1='" << num(p.py(v))
        << "' y2='" << num(p.py(v)) << "' stroke='#999' stroke-dasharray='5,4'/>\n"
        << "<text x='" << num(p.x0 + kPanelW - 4) << "' y='" << num(p.py(v) - 4)
        << "' text-anchor='end' font-size='10' fill='#777'>" << label << "</text>\n";
}

// Cells are joined in the order given, so each skill's cells must come in rising level. Comparing
// floats with == works because run() copies each cell's skill straight from kSkills. A cell
// without points is left out and the line runs on to the next one; a skill with no points at all
// gets an empty path.
template <class F>
void lines(std::ostream& out, const Panel& p, const std::vector<BalanceReport::Cell>& cells,
           F value) {
    int series = 0;
    for (float skill : BalanceReport::kSkills) {
        const char* colour = kColours[series++ % 4];
        std::string path;
        for (const auto& c : cells)
            if (c.skill == skill && c.points > 0)
                path +=
                    (path.empty() ? "M" : " L") + num(p.px(c.level)) + "," + num(p.py(value(c)));
        out << "<path d='" << path << "' fill='none' stroke='" << colour
            << "' stroke-width='2.5'/>\n";
        for (const auto& c : cells)
            if (c.skill == skill && c.points > 0)
                out << "<circle cx='" << num(p.px(c.level)) << "' cy='" << num(p.py(value(c)))
                    << "' r='3.5' fill='" << colour << "'/>\n";
    }
}

}  // namespace

void BalancePlot::write(std::ostream& out, const std::vector<BalanceReport::Cell>& cells) {
    double hitsMax = 4;
    for (const auto& c : cells) hitsMax = std::max(hitsMax, c.meanHits());
    // The result is even, which lets the axis use hitsMax / 2 ticks, each worth 2 hits. A highest
    // mean of 7.3 gives 2 * int(4.65) = 8, exactly 6 gives 8, and the starting value of 4 makes 6
    // the lowest top.
    hitsMax = 2 * static_cast<int>(hitsMax / 2 + 1);  // a round top above the highest mean
    const Panel share{kLeft, 100, "Opponent's share of points", "%"};
    const Panel hits{kLeft + kPanelW + kGap, hitsMax, "Mean rally length (hits)", ""};
    const double width = hits.x0 + kPanelW + 30, height = kTop + kPanelH + 80;

    out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << num(width) << "' height='"
        << num(height) << "' font-family='sans-serif'>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n";
    axes(out, share, 5);
    axes(out, hits, static_cast<int>(hitsMax / 2));
    // Guides come before the series so that the data is painted over them.
    guide(out, share, 35, "35%");
    guide(out, share, 60, "60%");
    guide(out, hits, 3, "3 hits");
    lines(out, share, cells, [](const BalanceReport::Cell& c) { return 100 * c.opponentShare(); });
    lines(out, hits, cells, [](const BalanceReport::Cell& c) { return c.meanHits(); });
    // Legend.
    int series = 0;
    // Walks kSkills in the same order as lines(), so each entry gets its series' colour. Entries
    // are 150 units apart, at x = 60, 210 and 360.
    for (float skill : BalanceReport::kSkills) {
        const double x = kLeft + series * 150, y = height - 14;
        out << "<line x1='" << num(x) << "' x2='" << num(x + 24) << "' y1='" << num(y - 4)
            << "' y2='" << num(y - 4) << "' stroke='" << kColours[series % 4]
            << "' stroke-width='2.5'/>\n"
            << "<text x='" << num(x + 30) << "' y='" << num(y)
            << "' font-size='12'>autoplayer skill " << num(skill) << "</text>\n";
        ++series;
    }
    out << "</svg>\n";
}

}  // namespace zg::app

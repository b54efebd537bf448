#pragma once
// Draws the balance report as an SVG: the opponent's share of points and the mean rally length
// against the difficulty level, one line per autoplayer skill, with the goals as dashed guides.
#include <iosfwd>
#include <vector>

#include "app/BalanceReport.h"

namespace zg::app {

class BalancePlot {
public:
    static void write(std::ostream& out, const std::vector<BalanceReport::Cell>& cells);
};

}  // namespace zg::app

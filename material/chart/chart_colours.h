// The theme colours a chart draws with, and whether a colour reads against
// what is drawn behind it.
//
// A chart takes its colours from the theme palette's six colour groups, each
// with five shades, reached by name. A bar or an area is a graphic that
// carries meaning, so it must reach 3:1 against the chart's background
// (velkin/contrast.h), laid over it where it has some transparency.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "velkin/contrast.h"

namespace chart {

// The palette's colour groups and shades, in palette order: the order in
// which colours repeat once a chart has taken all it may take, and in which
// a chart of one colour looks for a readable one.
inline const std::vector<const char*>& colour_groups() {
    static const std::vector<const char*> groups = {"primary", "secondary", "success", "warning", "error", "info"};
    return groups;
}
inline const std::vector<const char*>& colour_shades() {
    static const std::vector<const char*> shades = {"main", "dark", "darker", "light", "lighter"};
    return shades;
}

using vk::contrast_ratio;
using vk::kGraphicsContrast;
using vk::over;
using vk::Rgba;

// True when `colour` reads at 3:1 or better on every one of `backgrounds`.
inline bool readable_on_all(const Rgba& colour, const std::vector<Rgba>& backgrounds) {
    for (const Rgba& background : backgrounds) {
        if (contrast_ratio(over(colour, background), background) < kGraphicsContrast) return false;
    }
    return true;
}

// Two series whose colours' hues lie closer than this around the colour
// wheel (two blues, a red and a lighter red) are hard to tell apart at a
// glance; at this distance or more they are not.
constexpr double kDistinctHues = 30.0;

// The hue of `c` in degrees, from 0 up to 360, or none for a grey (equal
// channels have no hue).
inline std::optional<double> hue(const Rgba& c) {
    const int high = std::max({c.red, c.green, c.blue}), low = std::min({c.red, c.green, c.blue});
    if (high == low) return std::nullopt;
    const double span = high - low;
    double degrees;
    if (high == c.red) degrees = 60.0 * std::fmod((c.green - c.blue) / span + 6.0, 6.0);
    else if (high == c.green) degrees = 60.0 * ((c.blue - c.red) / span + 2.0);
    else degrees = 60.0 * ((c.red - c.green) / span + 4.0);
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

// Whether a reader tells `a` from `b` by hue: their hues lie at least
// `kDistinctHues` apart, either way round the wheel. A grey is told from any
// colour that has a hue, and from no other grey.
inline bool hues_apart(const Rgba& a, const Rgba& b) {
    const std::optional<double> ha = hue(a), hb = hue(b);
    if (!ha || !hb) return ha.has_value() != hb.has_value();
    const double apart = std::fabs(*ha - *hb);
    return std::min(apart, 360.0 - apart) >= kDistinctHues;
}

}  // namespace chart

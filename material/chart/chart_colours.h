// The theme colours a chart draws with, and how well a colour reads against
// what is drawn behind it.
//
// A chart takes its colours from the theme palette's six colour groups, each
// with five shades, reached by name. Contrast is measured as the web's
// accessibility guidelines measure it: the relative luminances of the two
// colours, each plus 0.05, divided, from 1 (the same colour) to 21 (black on
// white). A bar or an area is a graphic that carries meaning, so it must
// reach 3:1 against the chart's background. A colour with some transparency
// is measured as it shows: laid over the background.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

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

constexpr double kGraphicsContrast = 3.0;

struct Rgba {
    int red, green, blue, alpha = 255;
};

// The linear light of one 8-bit sRGB channel, looked up in a table made once.
inline double channel_luminance(int value) {
    static const auto table = [] {
        std::array<double, 256> out{};
        for (int i = 0; i < 256; ++i) {
            const double v = static_cast<double>(i) / 255.0;
            out[static_cast<std::size_t>(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return out;
    }();
    return table[static_cast<std::size_t>(std::clamp(value, 0, 255))];
}

inline double relative_luminance(const Rgba& c) {
    return 0.2126 * channel_luminance(c.red) + 0.7152 * channel_luminance(c.green) +
           0.0722 * channel_luminance(c.blue);
}

// A colour written "#RRGGBB", the form theme palettes use, read without
// asking Qt; none for any other text.
inline std::optional<Rgba> parse_hex_rgb(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    auto digit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const int high = digit(text[1 + 2 * i]), low = digit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        parts[i] = high * 16 + low;
    }
    return Rgba{parts[0], parts[1], parts[2]};
}

// `colour` laid over the opaque `background` at its own alpha.
inline Rgba over(const Rgba& colour, const Rgba& background) {
    const double a = std::clamp(colour.alpha, 0, 255) / 255.0;
    auto mix = [a](int top, int bottom) { return static_cast<int>(std::lround(top * a + bottom * (1 - a))); };
    return {mix(colour.red, background.red), mix(colour.green, background.green), mix(colour.blue, background.blue)};
}

inline double contrast_ratio(const Rgba& a, const Rgba& b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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

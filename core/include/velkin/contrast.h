// How well one colour reads against another, as the web's accessibility
// guidelines measure it: the relative luminances of the two colours, each
// plus 0.05, divided, from 1 (the same colour) to 21 (black on white). A
// graphic that carries meaning (a bar, a focus ring) must reach 3:1 against
// what is behind it. A colour with some transparency is measured as it
// shows: laid over its background (`vk::over`). Plain C++: the values come
// from Qt through `vk::rgba_of` (colours.h).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vk {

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

}  // namespace vk

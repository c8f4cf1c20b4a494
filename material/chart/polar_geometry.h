// Where a polar-area chart puts its labels and points.
//
// n values stand at the angles 0, 360/n, ..., (n - 1) * 360/n degrees; the
// outline ends with the first value again at 360 degrees, so the filled area
// closes over the whole circle. The radial axis reaches 20 % past the largest
// value; a series with no positive finite value gets the range of an empty
// series, 0 to 120, instead of a zero or reversed one.
#pragma once

#include <cctype>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace polar {

// The angle of each of `n` evenly spaced positions, from 0.
inline std::vector<double> angles(std::size_t n) {
    std::vector<double> out;
    out.reserve(n);
    const double step = n ? 360.0 / static_cast<double>(n) : 0.0;
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<double>(i) * step);
    return out;
}

struct Point {
    double angle;
    double radius;
};

inline std::vector<Point> outline(const std::vector<double>& values) {
    std::vector<Point> out;
    if (values.empty()) return out;
    const std::vector<double> at = angles(values.size());
    out.reserve(values.size() + 1);
    for (std::size_t i = 0; i < values.size(); ++i) out.push_back({at[i], values[i]});
    out.push_back({360.0, values.front()});
    return out;
}

struct Range {
    double low;
    double high;
};

// NaN compares false with everything, so it cannot take part in finding the
// largest value: non-finite values are passed over, wherever they stand.
inline Range radial_range(const std::vector<double>& values) {
    double top = 0.0;
    for (double value : values) {
        if (std::isfinite(value) && value > top) top = value;
    }
    if (top <= 0.0) top = 100.0;
    return {0.0, top * 1.2};
}

// The entry of a colour list of `k` entries that fills an area of `n`
// values: the list is used cyclically by value index, and the last value's
// entry is the one that stays.
// No values or no colours give the first entry.
inline std::size_t colour_position(std::size_t n, std::size_t k) { return n && k ? (n - 1) % k : 0; }

// True when a whole number fits the int a widget size is held in.
inline bool fits_int(double value) {
    return value >= static_cast<double>(std::numeric_limits<int>::min()) &&
           value <= static_cast<double>(std::numeric_limits<int>::max());
}

// A size given as text: "240" or "240px" is 240 pixels; anything else is no size.
inline std::optional<int> pixels(std::string text) {
    auto blank = [](unsigned char ch) { return std::isspace(ch) != 0; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    text = text.substr(start);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
    if (text.empty() || text.size() > 7) return std::nullopt;
    for (unsigned char ch : text) {
        if (!std::isdigit(ch)) return std::nullopt;
    }
    return std::stoi(text);
}

}  // namespace polar

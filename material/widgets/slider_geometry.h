// Where the sliders draw and what a pointer position means.
//
// Plain arithmetic on the numbers Qt hands out, done the way Python does it:
// differences are taken in 128 bits, so that even a subclass reporting the
// whole 64-bit range cannot overflow them (and Qt's own ints stay exact),
// divisions are real divisions in double precision, conversions to a whole
// number cut toward zero (-50.7 gives -50), and a floor division rounds
// down. Nothing here divides by zero.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace slider {

using Wide = __int128;

// `a - b` without overflow, as a double.
inline double difference(long long a, long long b) { return static_cast<double>(static_cast<Wide>(a) - b); }

// A 128-bit result saturated at the ends of long long.
inline long long saturate(Wide x) {
    constexpr Wide high = 9223372036854775807LL, low = -high - 1;
    return static_cast<long long>(std::clamp(x, low, high));
}

// `value` kept within the range, as setValue keeps it. Qt announces a new
// range before it re-bounds the value, so a reader may meet one outside.
inline long long bounded(long long value, long long minimum, long long maximum) {
    if (value > maximum) value = maximum;
    if (value < minimum) value = minimum;
    return value;
}

struct RectF {
    double x, y, width, height;

    bool operator==(const RectF& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// Python's int() of a finite float, saturated at the ends of long long.
inline long long truncate(double x) {
    constexpr double limit = 9223372036854775807.0;  // 2**63
    if (x >= limit) return 9223372036854775807LL;
    if (x <= -limit) return -9223372036854775807LL - 1;
    return static_cast<long long>(x);  // cuts toward zero
}

// The value setValue would keep: `raw` cut to a whole number within the range.
inline long long clamped(double raw, long long minimum, long long maximum) {
    if (std::isnan(raw)) return minimum;
    if (raw >= static_cast<double>(maximum)) return maximum;
    if (raw <= static_cast<double>(minimum)) return minimum;
    return truncate(raw);
}

// ---------------------------------------------------------------- the painted slider

// The length the handle's leading edge travels along a slider `length` long.
inline long long groove_length(long long length, long long handle_width) {
    return saturate(static_cast<Wide>(length) - handle_width);
}

// The thin track along the top edge (horizontal) or the left edge
// (vertical); `r` is half the handle's width.
inline RectF track_rect(bool horizontal, double length, double r) {
    if (horizontal) return {r, r - 2, length - 2 * r, 4};
    return {r - 2, r, 4, length - 2 * r};
}

// The accent fill from the minimum end up to `value`, not rounded; none
// for an empty range. A `mirrored` horizontal track has its minimum at the
// right end.
inline std::optional<RectF> fill_rect(bool horizontal, double length, double r, long long value, long long minimum,
                                      long long maximum, bool mirrored = false) {
    if (maximum == minimum) return std::nullopt;
    const double extent = difference(value, minimum) / difference(maximum, minimum) * (length - 2 * r);
    if (horizontal) return RectF{mirrored ? length - r - extent : r, r - 2, extent, 4};
    return RectF{r - 2, r, 4, extent};
}

// The handle's inner dot: a circle of `radius` about (centre, centre).
inline RectF dot_rect(double centre, double radius) {
    return {centre - radius, centre - radius, 2 * radius, 2 * radius};
}

// How far along the track the handle sits for `value`, bounded to the range.
inline long long handle_offset(long long value, long long minimum, long long maximum, long long groove) {
    const double total = std::max(difference(maximum, minimum), 1.0);
    const long long at = bounded(value, minimum, maximum);
    return truncate(difference(at, minimum) / total * static_cast<double>(groove));
}

// The value a pointer at `coordinate` stands for, before cutting to a whole
// number: the handle's centre follows the pointer. Not bounded to the range.
inline double pointer_value(long long coordinate, double half_handle, long long groove, long long minimum,
                            long long maximum) {
    const long long gs = std::max(groove, 1LL);
    return (static_cast<double>(coordinate) - half_handle) / static_cast<double>(gs) * difference(maximum, minimum) +
           static_cast<double>(minimum);
}

// ---------------------------------------------------------------- direction

// Whether QSlider draws a slider upside down: a horizontal one from the right
// (right to left, or an inverted appearance, not both), a vertical one from
// the bottom (unless its appearance is inverted).
inline bool upside_down(bool horizontal, bool right_to_left, bool inverted) {
    return horizontal ? inverted != right_to_left : !inverted;
}

// ---------------------------------------------------------------- the jump-to-click slider

// The value a press jumps to, over the whole range, from the end QSlider
// draws the minimum at: the left edge (horizontal) or the top edge
// (vertical), the right or the bottom edge `upside_down`. None when the
// slider has no extent to measure against.
inline std::optional<double> jump_value(bool horizontal, bool upside_down, long long x, long long y, long long width,
                                        long long height, long long minimum, long long maximum) {
    const double span = difference(maximum, minimum);
    const long long extent = horizontal ? width : height;
    if (extent <= 0) return std::nullopt;
    const long long at = horizontal ? x : y;
    const double along = upside_down ? difference(extent, at) : static_cast<double>(at);
    return static_cast<double>(minimum) + along / static_cast<double>(extent) * span;
}

// ---------------------------------------------------------------- the hollow-handle style

// Python's a // b for b > 0.
inline double floor_half(double a) { return std::floor(a / 2); }

// A sum of caller-given sizes, saturated at the ends of long long so that
// absurd settings reach Qt (which rejects them) instead of wrapping around.
inline long long saturated_sum(std::initializer_list<long long> terms, long long factor = 1) {
    Wide total = 0;
    for (long long t : terms) total += t;
    return saturate(total * factor);
}

// Side of the square handle: twice margin + ring width + hollow radius.
inline long long hollow_handle_side(long long margin, long long ring_width, long long hollow_radius) {
    return saturated_sum({margin, ring_width, hollow_radius}, 2);
}

// The ring's outer radius.
inline long long hollow_outer_radius(long long ring_width, long long hollow_radius) {
    return saturated_sum({ring_width, hollow_radius});
}

// The groove spans the whole width, centred vertically.
inline RectF hollow_groove(double width, double height, double groove_height) {
    return {0, floor_half(height - groove_height), width, groove_height};
}

// `position` is the pixel position of the value over the whole width (what
// QStyle::sliderPositionFromValue gives); the handle's left edge runs from 0
// to width - handle width. A slider without width keeps it at 0.
inline RectF hollow_handle(long long position, long long width, double handle_width, double handle_height) {
    const double x = width == 0 ? 0.0
                                : static_cast<double>(position) * (static_cast<double>(width) - handle_width) /
                                      static_cast<double>(width);
    return {x, 0, handle_width, handle_height};
}

// The two groove parts in groove coordinates: left of the handle's left
// edge, and right of its right edge.
struct GrooveParts {
    RectF left, right;
};

inline GrooveParts hollow_groove_parts(long long groove_x, long long groove_width, long long handle_x,
                                       double handle_width, double groove_height) {
    const double before = difference(handle_x, groove_x);
    const double after = before + handle_width;
    return {{0, 0, before, groove_height}, {after, 0, static_cast<double>(groove_width) - after, groove_height}};
}

}  // namespace slider

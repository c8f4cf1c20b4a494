// Where an avatar paints: the measures of its text and its badge for a size
// of s pixels.
//
// Measures are s times a factor, divided as real numbers; positions and
// sides are then whole pixels with the fraction dropped (towards zero),
// while corner radii keep their fraction. For s = 30 the badge is the
// rectangle (22, 22, 7, 7) with radii 3.75.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

namespace avatar {

struct Rect {
    long long x, y, w, h;
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

struct Badge {
    Rect rect;
    double radius;  // both corner radii
};

inline long long whole(double value) { return static_cast<long long>(value); }

// The colour badge, and the image badge unless it is a medium one: a dot of a
// quarter of the size in the bottom-right corner.
inline Badge small_badge(long long s) {
    const double d = static_cast<double>(s);
    const long long at = whole(d * 3 / 4), side = whole(d / 4);
    return {{at, at, side, side}, d / 8};
}

// The medium image badge: the bottom-right quarter of the avatar.
inline Badge medium_badge(long long s) {
    const double d = static_cast<double>(s);
    const long long at = whole(d * 2 / 4), side = whole(d / 2);
    return {{at, at, side, side}, d / 4};
}

// The side an image badge's picture is scaled to cover.
inline long long badge_image_side(long long s, bool medium) {
    const double d = static_cast<double>(s);
    return medium ? whole(d / 2) : whole(d / 4);
}

// The left edge of a text `text_width` wide, centred over `width` pixels
// starting at `left`; negative when the text is wider than the avatar.
inline long long text_left(long long left, long long width, long long text_width) {
    return whole(static_cast<double>(left) + static_cast<double>(width - text_width) / 2);
}

// The number a length text starts with ("8px" gives 8, "2.5em" 2.5), or
// `otherwise` when it starts with none.
inline double leading_number(const std::string& text, double otherwise) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin || !std::isfinite(value) ? otherwise : value;
}

// The side of an icon avatar's icon: half the size.
inline long long icon_side(long long s) { return whole(static_cast<double>(s) / 2); }

}  // namespace avatar

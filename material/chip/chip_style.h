// The chip's style texts and hex colours, as plain text in and out.
//
// A chip sets three style sheets: one on itself (its colour set's root,
// variant and size declarations, a hover rule, then the caller's `sx`), one
// on its label and one on its delete control. A colour given as `#rgb` or
// `#rrggbb` has no colour set of its own in the theme: the chip takes the
// "default" set and puts that colour, or a shade made from it, at each place
// where a named colour set carries its palette colour (`hex_color_slots`).
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace chip {

inline std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Set on the chip; `name` is its object name.
inline std::string chip_text(const std::string& name, const std::string& root, const std::string& variant,
                             const std::string& size, const std::string& hover, const std::string& sx) {
    const std::string in16 = spaces(16), in20 = spaces(20);
    return "\n" + in16 + "#" + name + " {\n" + in20 + root + "\n" + in20 + variant + "\n" + in20 + size + "\n" + in16 +
           "}\n\n" + in16 + "#" + name + "::hover {\n" + in20 + hover + "\n" + in16 + "}\n\n" + in16 + sx + "\n" +
           spaces(12);
}

// Set on the label.
inline std::string label_text(const std::string& color, const std::string& text_content) {
    const std::string in16 = spaces(16), in20 = spaces(20);
    return "\n" + in16 + "#OviChipTextContent {\n" + in20 + "color: " + color + ";\n" + in20 + text_content + "\n" +
           in16 + "}\n" + spaces(12);
}

// Set on the delete control.
inline std::string delete_text(const std::string& root, const std::string& variant, const std::string& hover) {
    const std::string in16 = spaces(16), in20 = spaces(20);
    return "\n" + in16 + "#OviChipDeleteIcon {\n" + in20 + root + "\n" + in20 + variant + "\n" + in16 + "}\n" + in16 +
           "#OviChipDeleteIcon:hover {\n" + in20 + hover + "\n" + in16 + "}\n" + spaces(12);
}

// The accessible name of the delete button: `pattern` (the translated
// "Delete {label}") with the label put in; an empty label leaves no
// trailing space.
inline std::string delete_name(const std::string& pattern, const std::string& label) {
    const std::string slot = "{label}";
    std::string out = pattern;
    const auto at = out.find(slot);
    if (at != std::string::npos) out.replace(at, slot.size(), label);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The length at the start of a style value ("9px", "4.5"), or 0 when there
// is none; never negative.
inline double leading_length(const std::string& text) {
    std::size_t i = 0, digits = 0;
    double whole = 0, scale = 1;
    bool fraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
            if (fraction) scale /= 10;
            whole = whole * 10 + (c - '0');
            if (digits > 6) break;  // past any length a screen has
        } else {
            break;
        }
    }
    return digits ? whole * (fraction ? scale : 1) : 0;
}

// "#" followed by exactly three or six hexadecimal digits.
inline bool is_hex_color(const std::string& text) {
    if (text.size() != 4 && text.size() != 7) return false;
    if (text[0] != '#') return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

struct Rgb {
    int r, g, b;
};

// Only for texts that pass `is_hex_color`.
inline Rgb parse_hex(const std::string& hex) {
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10); };
    if (hex.size() == 4) {
        return {digit(hex[1]) * 17, digit(hex[2]) * 17, digit(hex[3]) * 17};
    }
    return {digit(hex[1]) * 16 + digit(hex[2]), digit(hex[3]) * 16 + digit(hex[4]), digit(hex[5]) * 16 + digit(hex[6])};
}

inline std::string hex_text(Rgb c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", c.r, c.g, c.b);
    return out;
}

// Text that reads well on `hex`: near-black on light colours, white on dark ones.
inline std::string on_color(const std::string& hex) {
    const Rgb c = parse_hex(hex);
    const int brightness = (c.r * 299 + c.g * 587 + c.b * 114) / 1000;  // perceived, 0 to 255
    return brightness > 150 ? "#212121" : "#FFFFFF";
}

// The hover shade of a filled chip.
inline std::string darker(const std::string& hex) {
    const Rgb c = parse_hex(hex);
    return hex_text({c.r * 4 / 5, c.g * 4 / 5, c.b * 4 / 5});
}

// `hex` at `opacity`, written the way the theme writes translucent colours.
inline std::string translucent(const std::string& hex, double opacity) {
    const Rgb c = parse_hex(hex);
    char out[48];
    std::snprintf(out, sizeof out, "rgba(%d, %d, %d, %g)", c.r, c.g, c.b, opacity);
    return out;
}

struct Slot {
    std::vector<const char*> path;  // keys from the colour set down to the entry
    std::string value;
};

// Where a colour set carries its colour, and what a hex colour puts there.
// Only the places the "default" set actually has are filled in.
inline std::vector<Slot> hex_color_slots(const std::string& hex) {
    const std::string on = on_color(hex);
    return {
        {{"props", "filledVariant", "background-color"}, hex},
        {{"props", "filledVariant", "border-color"}, hex},
        {{"props", "filledVariant", "color"}, on},
        {{"props", "filledVariant", "classes", "icon", "color"}, on},
        {{"props", "filledVariant", "slots", "hover", "background-color"}, darker(hex)},
        {{"props", "outlinedVariant", "border-color"}, hex},
        {{"props", "outlinedVariant", "color"}, hex},
        {{"props", "outlinedVariant", "classes", "icon", "color"}, hex},
        {{"props", "outlinedVariant", "slots", "hover", "background-color"}, translucent(hex, 0.12)},
        {{"props", "softVariant", "background-color"}, translucent(hex, 0.16)},
        {{"props", "softVariant", "color"}, hex},
        {{"props", "softVariant", "classes", "icon", "color"}, hex},
        {{"props", "softVariant", "slots", "hover", "background-color"}, translucent(hex, 0.28)},
        {{"deleteIcon", "props", "filledVariant", "background-color"}, translucent(on, 0.7)},
        {{"deleteIcon", "props", "filledVariant", "hover", "background-color"}, on},
        {{"deleteIcon", "props", "outlinedVariant", "hover", "background-color"}, translucent(hex, 0.16)},
        {{"deleteIcon", "props", "softVariant", "hover", "background-color"}, translucent(hex, 0.2)},
    };
}

}  // namespace chip

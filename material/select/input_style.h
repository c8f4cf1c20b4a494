// The multi-value input's style rule, as plain text work.
//
// The rule is built once per class, variant, size and theme mode and cached
// with a placeholder where the input's object name goes; each input then
// puts its own name in. The variant is matched through the input's dynamic
// property `variant`, so it goes into the selector as a quoted string that
// Qt's style-sheet parser reads back to exactly the same text.
#pragma once

#include <string>

namespace harvinet {

inline constexpr const char* kObjectNamePlaceholder = "_________object_name_______";

// `text` as a quoted style-sheet string that Qt reads back unchanged, a NUL aside.
//
// Qt decodes hexadecimal escapes over the whole sheet before it splits it
// into tokens, so a backslash of the text is written as two hexadecimal
// escapes (six digits each, so whatever follows cannot extend them): they
// decode to an escaped backslash. The quote and line breaks are escaped
// for the tokenizer. Underscores are escaped too, which keeps the
// placeholder from ever appearing inside a variant, where filling in the
// object name would change the variant. Qt cannot read a NUL anywhere in a
// sheet, written or decoded, and drops the whole sheet for one; it stands as
// the replacement character instead, so the rest of the sheet still applies.
inline std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        switch (ch) {
            case '\\': out += "\\00005c\\00005c"; break;
            case '\0': out += "\\00fffd"; break;
            case '"':
            case '\n':
            case '\r':
            case '\f':
            case '_':
                out += '\\';
                out += ch;
                break;
            default: out += ch;
        }
    }
    return out + "\"";
}

// The selector of an input's rule: its id and its variant.
inline std::string input_selector(const std::string& object_name, const std::string& variant) {
    return "#" + object_name + "[variant=" + quoted(variant) + "]";
}

// The cached rule: the input's id (still the placeholder), its variant and
// the theme's declarations; then, while the input has focus, its border in
// `focus_color` (the width stays, so nothing moves).
inline std::string input_rule(const std::string& variant, const std::string& declarations,
                              const std::string& focus_color) {
    const std::string selector = input_selector(kObjectNamePlaceholder, variant);
    return selector + " {\n    " + declarations + "\n}\n" + selector + ":focus {\n    border-color: " + focus_color +
           ";\n}\n";
}

// `rule` with every placeholder replaced by `object_name`.
inline std::string with_object_name(const std::string& rule, const std::string& object_name) {
    const std::string placeholder = kObjectNamePlaceholder;
    std::string out;
    out.reserve(rule.size() + object_name.size());
    std::string::size_type from = 0;
    for (auto at = rule.find(placeholder); at != std::string::npos; at = rule.find(placeholder, from)) {
        out.append(rule, from, at - from);
        out += object_name;
        from = at + placeholder.size();
    }
    out.append(rule, from, std::string::npos);
    return out;
}

}  // namespace harvinet

// The avatar's style sheet text: a root rule with the theme's declarations
// (and, for an icon avatar, the icon look), one rule per shape selected by
// the "variant" property, then the caller's `sx` override.
#pragma once

#include <string>

namespace avatar {

struct StyleParts {
    std::string name;  // the avatar's object name
    std::string root, has_icon, circular, rounded, square, sx;
};

inline std::string style_text(const StyleParts& p) {
    static const std::string open = " {\n" + std::string(16, ' '), close = "\n" + std::string(12, ' ') + "}\n";
    static const std::string in12(12, ' ');
    std::string out;
    out.reserve(256 + 4 * p.name.size() + p.root.size() + p.has_icon.size() + p.circular.size() + p.rounded.size() +
                p.square.size() + p.sx.size());
    auto rule = [&](const char* attribute, const std::string& body) {
        out.append(in12).append("#").append(p.name).append(attribute).append(open).append(body).append(close);
    };
    out.append("\n").append(in12).append("#").append(p.name).append(open).append(p.root);
    out.append("\n").append(16, ' ').append(p.has_icon).append(close);
    rule("[variant=circular]", p.circular);
    rule("[variant=rounded]", p.rounded);
    rule("[variant=square]", p.square);
    out.append(16, ' ').append("\n").append(in12).append(p.sx).append("\n").append(in12).append("\n").append(8, ' ');
    return out;
}

}  // namespace avatar

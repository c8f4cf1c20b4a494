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
    const std::string lf = "\n", in8(8, ' '), in12(12, ' '), in16(16, ' ');
    const std::string open = " {" + lf + in16, close = lf + in12 + "}" + lf;
    const std::string selector = in12 + "#" + p.name;
    return lf + selector + open + p.root + lf + in16 + p.has_icon + close +
           selector + "[variant=circular]" + open + p.circular + close +
           selector + "[variant=rounded]" + open + p.rounded + close +
           selector + "[variant=square]" + open + p.square + close +
           in16 + lf + in12 + p.sx + lf + in12 + lf + in8;
}

}  // namespace avatar

// The theme part of the tab widget's style sheet: ten rules written with type
// selectors, so they reach the tab widget, its bar, its tabs and every label
// inside it, then one that keeps the style's focus frame off the tabs (the
// bar draws a ring of its own). Plain text in, plain text out.
#pragma once

#include <string>

namespace tabs {

// Declarations of each rule, in the order of the rules below.
struct ThemeDeclarations {
    std::string widget, pane, bar, tab, selected, not_selected, has_icon, has_icon_and_label, label, label_hover;
};

inline std::string theme_style_text(const ThemeDeclarations& d) {
    const std::string in8(8, ' '), in12(12, ' '), in16(16, ' ');
    const std::string next = "\n" + in12, gap = "\n\n" + in12;
    auto rule = [&](const char* header, const std::string& body, bool blank_line = false) {
        return std::string(header) + "\n" + in16 + body + (blank_line ? "\n\n" : "\n") + in12 + "}";
    };
    return next + rule("QTabWidget{", d.widget) + next + rule("QTabWidget::pane{", d.pane) + gap +
           rule("QTabBar {", d.bar, true) + next + rule("QTabBar::tab {", d.tab) + gap +
           rule("QTabBar::tab:selected {", d.selected) + gap + rule("QTabBar::tab:!selected {", d.not_selected) +
           gap + rule("QTabBar::tab[hasIcon=true] {", d.has_icon) + next +
           rule("QTabBar::tab[hasIconAndLabel=true] {", d.has_icon_and_label) + gap + rule("QLabel {", d.label) +
           gap + rule("QLabel::hover {", d.label_hover) + next + "\n" + in8 + "QTabBar { outline: none; }";
}

}  // namespace tabs

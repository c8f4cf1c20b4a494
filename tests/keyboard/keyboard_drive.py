"""Reading a window as a keyboard user meets it: where Tab can stop, in what order the eye reads, a key press."""
from qtpy.QtCore import QPoint, QRect, Qt
from qtpy.QtWidgets import QApplication, QWidget


def tab_stops(window):
    """Every widget of `window` that Tab can stop on now."""
    return [w for w in window.findChildren(QWidget)
            if w.isVisible() and w.isEnabled() and w.focusPolicy() & Qt.FocusPolicy.TabFocus
            and w.focusProxy() is None and not w.isWindow()]


def reading_order(window, widgets):
    """`widgets` as the eye reads them: line by line from the top, each line left to right. Widgets whose
    extents overlap vertically stand on one line; a widget that holds others comes right after them."""
    rects = {w: QRect(w.mapTo(window, QPoint(0, 0)), w.size()) for w in widgets}
    holds = {w: [v for v in widgets if v is not w and rects[w].contains(rects[v])] for w in widgets}
    held = {v for inner in holds.values() for v in inner}

    def lines(group):
        out = []
        for w in sorted(group, key=lambda w: rects[w].top()):
            if out and rects[w].top() <= max(rects[v].bottom() for v in out[-1]):
                out[-1].append(w)
            else:
                out.append([w])
        for line in out:
            for w in sorted(line, key=lambda w: rects[w].left()):
                yield from lines([v for v in holds[w] if not any(v in holds[u] for u in holds[w])])
                yield w

    return list(lines([w for w in widgets if w not in held]))


def press(qtbot, key, modifier=Qt.KeyboardModifier.NoModifier):
    """Presses `key` on the focus widget, as a user at the keyboard would; gives the focus widget after."""
    qtbot.keyClick(QApplication.focusWidget(), key, modifier)
    return QApplication.focusWidget()

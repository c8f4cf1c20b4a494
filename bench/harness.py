"""Timing plumbing shared by the bench_*.py scripts.

Two callables are timed in alternation over many rounds, with a garbage
collection before each call and an untimed clean-up after it, and compared
by their medians; `report` prints the pair against its target. Import it
after the script has set QT_QPA_PLATFORM and QT_API, since it loads qtpy.
"""

import gc
import re
import statistics
import time

from qtpy.QtCore import QCoreApplication, QEvent, QObject

_SCALES = {"s": 1.0, "ms": 1e3, "us": 1e6}


def drain(_=None):
    """Delivers the pending deferred deletes, then every other posted event, as a turn of the event loop
    would (usable as an `after` clean-up). Left undelivered, posted events pile up in Qt's queue, and every
    later post and delete scans them: each round would cost more than the one before."""
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    QCoreApplication.sendPostedEvents()


def release(widgets):
    """Deletes a QObject, or each QObject in an iterable, and delivers the deletes now."""
    for widget in (widgets,) if isinstance(widgets, QObject) else widgets:
        widget.deleteLater()
    drain()


def timed(fn):
    """(seconds fn took, what it returned)."""
    start = time.perf_counter()
    result = fn()
    return time.perf_counter() - start, result


def side_by_side(a, b, rounds, after=None, alternate=False, self_timed=False):
    """Median seconds of `a` and `b`, called in alternation for `rounds` rounds.

    after: called untimed with each call's result, e.g. `release`.
    alternate: which of the two goes first alternates from round to round.
    self_timed: each callable returns the seconds it measured itself, for a
    side whose set-up or clean-up must stay outside the timing.
    """
    ta, tb = [], []
    for i in range(rounds):
        pair = ((a, ta), (b, tb))
        for fn, times in pair[::-1] if alternate and i % 2 else pair:
            gc.collect()
            if self_timed:
                t, result = fn(), None
            else:
                t, result = timed(fn)
            times.append(t)
            if after is not None:
                after(result)
    return statistics.median(ta), statistics.median(tb)


def report(title, ours, base, target, unit="ms"):
    """Prints both times, their ratio and the verdict; True when the ratio meets the target."""
    ratio = ours / base
    scale = _SCALES[unit]
    verdict = "ok" if ratio <= target else "OVER TARGET"
    print(f"{title}: {ours * scale:9.2f} {unit} vs {base * scale:9.2f} {unit}  ratio {ratio:5.2f}  "
          f"(target <= {target})  {verdict}")
    return ratio <= target


def widget_tree(root):
    """`root` and every QWidget below it, in tree order."""
    from qtpy.QtWidgets import QWidget

    return [root, *root.findChildren(QWidget)]


def mode_change_vs_limit(theme, root, family, rounds, settle):
    """Median seconds of a theme mode change and of its limit, over the widgets under `root`.

    ours: `theme.toggle_mode()` and `settle()`.
    limit: the least a mode change can cost: with the theme's signal blocked
    the mode is toggled, the style text each widget showed in the new mode
    (recorded beforehand) is set where it differs from the one it holds, in
    tree order, every widget of `family` is repainted, and the same
    `settle()` runs. Both sides also pay for the application palette, which
    the theme sets either way.
    """
    widgets = widget_tree(root)
    texts = {}
    for _ in range(2):
        texts[theme.mode] = [w.styleSheet() for w in widgets]
        theme.toggle_mode()
        settle()

    def ours():
        theme.toggle_mode()
        settle()

    def limit():
        signal = theme.signal
        signal.blockSignals(True)
        try:
            theme.toggle_mode()
        finally:
            signal.blockSignals(False)
        for widget, text in zip(widgets, texts[theme.mode]):
            if widget.styleSheet() != text:
                widget.setStyleSheet(text)
        for widget in family:
            widget.update()
        settle()

    result = side_by_side(ours, limit, rounds, alternate=True)
    if theme.mode != "light":
        ours()
    return result


def shown_in_scroll_area(widgets, settle):
    """Lays `widgets` out in a column inside a shown 800 x 600 scroll area and settles; returns the area."""
    from qtpy.QtWidgets import QScrollArea, QVBoxLayout, QWidget

    area = QScrollArea()
    area.setWidgetResizable(True)
    column = QWidget()
    layout = QVBoxLayout(column)
    for widget in widgets:
        layout.addWidget(widget)
    area.setWidget(column)
    area.resize(800, 600)
    area.show()
    settle()
    return area


def language_change_vs_limit(i18n, languages, widgets, read, write, rounds, settle):
    """Median seconds of a language change and of its limit, over `widgets`.

    ours: `i18n.set_language(languages[1])` from `languages[0]`, and `settle()`.
    limit: the least a language change can cost: with `langChanged` blocked
    the language is switched, `write(widget, texts)` gives each widget the
    texts `read(widget)` gave in the new language (recorded beforehand),
    setting those that differ from what it shows, and the same `settle()`
    runs.
    After each timed change the widgets are taken back to `languages[0]` the
    ordinary way, untimed, so that both sides start from the same state
    (what one change leaves for the next would otherwise be paid by
    whichever side comes next).
    """
    first, second = languages
    texts = {}
    for language in (first, second, first):
        i18n.set_language(language)
        settle()
        texts[language] = [read(widget) for widget in widgets]

    def ours():
        i18n.set_language(second)
        settle()

    def limit():
        # The translator hands on QObject's members, blockSignals among them, from the object that carries langChanged.
        i18n.blockSignals(True)
        try:
            i18n.set_language(second)
        finally:
            i18n.blockSignals(False)
        for widget, text in zip(widgets, texts[second]):
            write(widget, text)
        settle()

    def back(_):
        i18n.set_language(first)
        settle()

    return side_by_side(ours, limit, rounds, after=back, alternate=True)


# ---------------------------------------------------------------- construction against a Python twin

_RANDOM_ID = re.compile(r"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")


def _qt_class(widget):
    return next(c.__name__ for c in type(widget).__mro__ if c.__module__.startswith("PySide6."))


def _shown_text(widget):
    text = getattr(widget, "text", None)
    try:
        value = text() if callable(text) else None
    except TypeError:
        return None
    return value if isinstance(value, str) else None


def seen(root):
    """What a user and assistive technology meet in `root` and below: per widget in tree order its Qt class,
    name, style text (random ids read alike), accessible name, tooltip, text, focus policy, hidden flag and
    size bounds; then the order in which Tab visits them."""
    from qtpy.QtCore import Qt

    widgets = widget_tree(root)
    rows = [(_qt_class(w), _RANDOM_ID.sub("<id>", w.objectName()), _RANDOM_ID.sub("<id>", w.styleSheet()),
             w.accessibleName(), w.toolTip(), _shown_text(w), w.focusPolicy(), w.isHidden(),
             w.minimumSize().toTuple(), w.maximumSize().toTuple()) for w in widgets]
    place = {id(w): i for i, w in enumerate(widgets)}
    stops, node = [], root.nextInFocusChain()
    while node is not None and node is not root and id(node) in place and len(stops) < len(widgets):
        if node.focusPolicy() & Qt.FocusPolicy.TabFocus:
            stops.append(place[id(node)])
        node = node.nextInFocusChain()
    return rows, stops


def _differences(ours, twin):
    (rows, stops), (their_rows, their_stops) = seen(ours), seen(twin)
    found = [f"widget {i}: {a} / {b}" for i, (a, b) in enumerate(zip(rows, their_rows)) if a != b]
    if len(rows) != len(their_rows):
        found.append(f"{len(rows)} widgets / {len(their_rows)}")
    if stops != their_stops:
        found.append(f"Tab order {stops} / {their_stops}")
    return found


def twin_differences(make_ours, make_twin, settle=drain):
    """How what `make_ours()` builds differs from what `make_twin()` builds, as a user meets it: as built,
    after a theme mode change, after a language change, and with both put back."""
    from velkin.i18n.use_translation import i18n
    from velkin.material.styles import useTheme

    theme, language = useTheme(), i18n.language
    other = next(code for code in ("fr", "en") if code != language)
    ours, twin = make_ours(), make_twin()
    found = []
    for when, step in (("as built", lambda: None), ("after a mode change", theme.toggle_mode),
                       ("after a language change", lambda: i18n.set_language(other)),
                       ("put back", lambda: (theme.toggle_mode(), i18n.set_language(language)))):
        step()
        settle()
        found += [f"{when}: {difference}" for difference in _differences(ours, twin)]
    release([ours, twin])
    return found


def construct_vs_twin(title, make_ours, make_twin, count=100, rounds=15, target=1.0, settle=drain):
    """Reports the median cost of building one widget with `make_ours` against `make_twin`, both building
    `count` widgets a round, in alternation; first checks that the twin shows what ours shows."""
    found = twin_differences(make_ours, make_twin, settle)
    if found:
        print(f"{title}: the twin does not build what ours builds; no figures")
        for line in found[:6]:
            print("    " + line)
        return False

    def many(make):
        return lambda: [make() for _ in range(count)]

    def clean_up(widgets):
        # What the deletes leave queued is delivered here too, so that neither side's next round pays for it.
        release(widgets)
        QCoreApplication.processEvents()
        drain()

    for _ in range(2):  # warm both paths
        clean_up(many(make_ours)())
        clean_up(many(make_twin)())
    ours, twin = side_by_side(many(make_ours), many(make_twin), rounds, after=clean_up, alternate=True)
    return report(title, ours / count, twin / count, target, unit="us")

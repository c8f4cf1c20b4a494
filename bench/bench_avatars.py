"""Avatar benchmarks: ratios measured side by side in one run.

Constructing and painting 1,000 avatars against the same QPushButtons built
by a plain Python class (the same props through the same prop checks, the
same style text and connections, the same names and tooltips) and painted by
a plain Python paintEvent doing the same drawing and asking, as the avatar
does, whether to show the keyboard focus ring (target <= 1.0, since our
painting is compiled). One line per kind of
avatar: text discs with a colour badge, image discs with an image badge,
icon avatars with a colour badge. Then a theme mode change over 300 shown
avatars against its limit: the style texts of the new mode set directly
where they differ, the avatars repainted (target <= 1.25).

Constructing an Avatar, and a Tostrel of four Avatars, against Python twins
(target <= 1.0): the same avatar class without the avatar's own prop checks,
and a group that keeps the twelve props and places the surplus avatar and
the shown ones as the group does, of Python avatars. Each twin is checked
first to build what ours builds, widget by widget: class, name, style text,
accessible name, tooltip, focus policy, size bounds and Tab order, as built
and after a mode and a language change. The twin keeps the connection of
`destroyed` to `_on_destroyed` that the avatar no longer makes: the binding
never calls that slot for an avatar being destroyed.

Each pair is timed in alternation (which one goes first alternates as well),
several rounds, and compared by median. Before timing, one avatar of each kind
is checked to paint the very pixels of its plain counterpart.
"""

import os
import sys
import tempfile
import uuid
from typing import Callable, Dict, Union

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import QRect, QSize, Qt  # noqa: E402
from qtpy.QtGui import QBrush, QColor, QImage, QPainter, QPen, QPixmap  # noqa: E402
from qtpy.QtWidgets import QApplication, QFrame, QHBoxLayout, QPushButton, QWidget  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.hooks import State  # noqa: E402
from velkin.i18n.use_translation import i18n, translate  # noqa: E402
from velkin.material.avatar import Avatar  # noqa: E402
from velkin.material.focus_ring import paint_focus_ring, shows_keyboard_focus  # noqa: E402
from velkin.material.py_iconify import PyIconify  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402
from velkin.material.tostrel import Tostrel  # noqa: E402
from velkin.material.system.color_manipulator import get_random_flat_ui_color  # noqa: E402
from velkin.material.utils.validate_params import _validate_param  # noqa: E402
from velkin.material.widget_base import PyWidgetBase  # noqa: E402

from harness import (construct_vs_twin, mode_change_vs_limit, release, report, shown_in_scroll_area,  # noqa: E402
                     side_by_side)

COUNT = 1000
SHOWN = 300
BADGE_COLORS = ("primary", "secondary", "info", "success", "warning", "error")


def _prop_table():
    """(name, default, accepted types or None for an unchecked setter, allowed values)."""
    text, flag, mapping = (State, str, None), (State, bool), (State, Dict, None)
    return [
        ("alt", None, text, None), ("badge", None, text, None), ("borderWidth", 0, (State, int, None), None),
        ("color", "default", None, None), ("children", None, None, None), ("classes", None, mapping, None),
        ("component", None, None, None), ("customText", False, flag, None), ("imgProps", None, mapping, None),
        ("icon", None, (State, str, PyIconify, None), None), ("key", None, None, None),
        ("mediumBadge", False, flag, None), ("onClick", None, (State, Callable, None), None),
        ("size", 40, None, None), ("sizes", None, text, None), ("slotProps", None, mapping, None),
        ("slots", None, mapping, None), ("src", None, text, None), ("srcSet", None, text, None),
        ("sx", None, (State, Dict, Callable, str, None), None),
        ("variant", "circular", (State, str), ["circular", "rounded", "square"]), ("text", None, text, None),
    ]


PROPS = _prop_table()


MODULE = "velkin.material.avatar"


def check_color(color):
    if color is None:
        return
    if not isinstance(color, str):
        raise TypeError(f"{MODULE}: invalid type for 'color': expected State | str | None, got {type(color).__name__}")
    if "#" in color and not QColor(color).isValid():
        raise ValueError(f"{MODULE}: invalid value for 'color': {color!r}")


def checked_size(size):
    try:
        side = size.width() if isinstance(size, QSize) else int(size)
    except (TypeError, ValueError, OverflowError):
        raise ValueError(f"{MODULE}: invalid value for 'size': {size!r}") from None
    if isinstance(size, QSize) and not 2 <= size.height() <= 16777215 or not 2 <= side <= 16777215:
        raise ValueError(f"{MODULE}: invalid value for 'size': {size!r}")
    return side


def check_border(width):
    if width is not None and (not isinstance(width, int) or width < 0):
        raise ValueError(f"{MODULE}: invalid value for 'borderWidth': {width!r}")


def check_text(value, prop):
    if value is not None and not isinstance(value, str):
        raise TypeError(f"{MODULE}: invalid type for {prop!r}: expected str | None, got {type(value).__name__}")
    return value


# What the avatar's setters check on a plain value besides the package's wrapper.
OWN_CHECKS = {"color": check_color, "size": checked_size, "borderWidth": check_border}


def _with_accessors(cls):
    """Adds a `_set_<prop>` (validated as the avatar validates it, when the class `checks`) and `_get_<prop>`
    per prop."""
    for name, _default, types, valid in PROPS:
        member = "_" + name
        check = OWN_CHECKS.get(name) if cls.checks else None

        def setter(self, value, member=member, empty_map=name in ("slotProps", "slots"), check=check):
            if check is not None and not isinstance(value, State):
                check(value)
            setattr(self, member, (value or {}) if empty_map else value)

        if types and cls.checks:
            options = {"valid_values": valid} if valid else {}
            setter = _validate_param(file_path="velkin.material.avatar", param_name=name,
                                     supported_signatures=Union[types], **options)(setter)
        setattr(cls, "_set_" + name, setter)

        def getter(self, member=member):
            value = getattr(self, member)
            return value.value if isinstance(value, State) else value

        setattr(cls, "_get_" + name, getter)
    return cls


@_with_accessors
class PlainAvatar(QPushButton, PyWidgetBase):
    """What Avatar(...) builds and paints, written out by hand in Python: the
    same steps, reading the props through their getters as the avatar does."""

    checks = True  # the avatar's own prop checks

    def __init__(self, **props):
        super().__init__()
        for name, default, _types, _valid in PROPS:
            getattr(self, "_set_" + name)(props.get(name, default))
        if self.checks:
            for name in ("src", "badge"):
                if isinstance(getattr(self, "_" + name), State):
                    check_text(getattr(self, "_get_" + name)(), name)
            if isinstance(self._borderWidth, State):
                check_border(self._get_borderWidth())
        self._own_names = ("", "")
        self._init_ui()
        self._set_stylesheet()
        i18n.langChanged.connect(self.retranslateUi)
        self.retranslateUi()
        self.theme = useTheme()
        self.theme.signal.changed.connect(self._set_stylesheet)
        self.destroyed.connect(self._on_destroyed)
        on_click = self._get_onClick()
        if on_click is not None and not callable(on_click):
            raise TypeError(f"{MODULE}: invalid type for 'onClick'")
        if not on_click:
            self.setAttribute(Qt.WidgetAttribute.WA_TransparentForMouseEvents, True)
            QPushButton.setFocusPolicy(self, Qt.FocusPolicy.NoFocus)
        else:
            self.clicked.connect(self._get_onClick())

    def _init_ui(self):
        self.setObjectName(str(uuid.uuid4()))
        color = self._get_color()
        if self.checks:
            check_color(color)
        if color is None or color == "":
            self._color = color = "default"
        if isinstance(color, str) and "#" in color:
            self._text_avatar_color, self._color = color, "default"
        else:
            self._text_avatar_color = get_random_flat_ui_color()
        size = self._get_size()
        side = checked_size(size)
        if isinstance(size, int):
            self.setFixedSize(side, side)
        elif isinstance(size, QSize):
            self.setFixedSize(size)

    def retranslateUi(self):
        custom = self._get_customText()
        text = self._get_text()
        text = check_text(translate(text) if callable(text) else text, "text")
        if custom:
            self.setText(text)
        elif text:
            self.setText(text[0].title())
        alt = check_text(self._get_alt(), "alt")
        name = alt or text or translate("Avatar")
        shows_text = not self._get_src() and text
        last_name, last_tip = getattr(self, "_own_names", ("", ""))
        self._own_names = (self._name_with(QPushButton.accessibleName, QPushButton.setAccessibleName, last_name, name),
                           self._name_with(QPushButton.toolTip, QPushButton.setToolTip, last_tip,
                                           "" if shows_text else name))

    def _name_with(self, getter, setter, last, text):
        if last == text:
            return last
        current = getter(self)
        if current and current != last:
            return last
        setter(self, text)
        return text

    def _set_stylesheet(self, component_styled=None):
        self.theme = useTheme()
        components = component_styled or self.theme.components
        variant = self._get_variant()
        self.setProperty("variant", variant if variant in ("circular", "rounded") else "square")
        size = checked_size(self._get_size())
        icon_only = not self._get_src() and not self._get_text() and self._get_icon()
        if icon_only:
            icon = self._get_icon()
            self.setIcon(PyIconify(key=icon) if isinstance(icon, str) else icon)
            self.setIconSize(QSize(int(size / 2), int(size / 2)))
        color = self._get_color()
        if self.checks:
            check_color(color)
        if not color or "#" in color:
            color = "default"
        style = components["PyAvatar"].get("styles")["root"]({"size": size})[color]
        props = style["props"]
        if icon_only:
            self._focus_ring_radius = float(props[self.property("variant") + "Variant"].get("border-radius"))
        name = self.objectName()
        has_icon = get_qss_style(props["hasIcon"]) if icon_only else ""
        sx = self._get_sx()
        if not sx:
            sx = ""
        elif isinstance(sx, dict):
            sx = get_qss_style(sx, class_name="#" + name)
        elif callable(sx):
            result = sx()
            sx = get_qss_style(result, class_name="#" + name) if isinstance(result, dict) else (
                result if isinstance(result, str) else "")
        elif not isinstance(sx, str):
            sx = ""
        rule = "\n            }}\n            #{n}{sel} {{\n                {body}"
        self.setStyleSheet(
            f"\n            #{name} {{\n                {get_qss_style(style)}\n                {has_icon}"
            + rule.format(n=name, sel="[variant=circular]", body=get_qss_style(props["circularVariant"]))
            + rule.format(n=name, sel="[variant=rounded]", body=get_qss_style(props["roundedVariant"]))
            + rule.format(n=name, sel="[variant=square]", body=get_qss_style(props["squareVariant"]))
            + f"\n            }}\n                \n            {sx}\n            \n        "
        )

    def paintEvent(self, event):
        ring = shows_keyboard_focus(self)
        self._paint(event)
        if ring:  # never in the figures: nothing there holds the focus
            paint_focus_ring(self, self.theme.palette, self.width())

    def _paint(self, event):
        if not hasattr(self, "theme"):
            self.theme = useTheme()
        s = checked_size(self._get_size())
        src = check_text(self._get_src(), "src")
        if src:
            pixmap = QPixmap(src)
            brush = QBrush()
            if not pixmap.isNull():
                brush.setTexture(pixmap.scaled(self.size(), Qt.KeepAspectRatioByExpanding, Qt.SmoothTransformation))
            painter = QPainter(self)
            painter.setRenderHint(QPainter.Antialiasing)
            border = self._get_borderWidth()
            check_border(border)
            painter.setPen(QPen(Qt.white, border) if border else Qt.NoPen)
            painter.setBrush(brush)
            painter.drawRoundedRect(self.rect(), s, s)
            painter.end()
        elif self._get_text():
            painter = QPainter(self)
            painter.setRenderHint(QPainter.Antialiasing)
            painter.setPen(Qt.NoPen)
            painter.setBrush(QBrush(QColor(self._text_avatar_color)))
            rect = self.rect()
            painter.drawRoundedRect(rect, s, s)
            text = self.text()
            width = painter.boundingRect(rect, Qt.AlignVCenter, text).width()
            x = int(rect.left() + (rect.width() - width) / 2)
            painter.setBrush(Qt.NoBrush)
            painter.setPen(QPen(Qt.white, 1))
            painter.drawText(QRect(x, 0, width, self.height()), Qt.AlignVCenter, text)
            painter.end()
        QPushButton.paintEvent(self, event)
        badge = check_text(self._get_badge(), "badge")
        if not badge:
            return
        if isinstance(badge, str) and badge in BADGE_COLORS:
            painter = QPainter(self)
            painter.setRenderHint(QPainter.Antialiasing)
            painter.setBrush(QBrush(QColor(getattr(self.theme.palette, badge).main)))
            painter.drawRoundedRect(int(s * 3 / 4), int(s * 3 / 4), int(s / 4), int(s / 4), s / 8, s / 8)
            painter.end()
            return
        medium = self._get_mediumBadge()
        side = int(s / 2) if medium else int(s / 4)
        pixmap = QPixmap(badge)
        brush = QBrush()
        if not pixmap.isNull():
            brush.setTexture(pixmap.scaled(side, side, Qt.KeepAspectRatioByExpanding, Qt.SmoothTransformation))
        painter = QPainter(self)
        painter.setRenderHint(QPainter.Antialiasing)
        painter.setBrush(brush)
        if medium:
            painter.drawRoundedRect(int(s * 2 / 4), int(s * 2 / 4), int(s / 2), int(s / 2), s / 4, s / 4)
        else:
            painter.drawRoundedRect(int(s * 3 / 4), int(s * 3 / 4), int(s / 4), int(s / 4), s / 8, s / 8)
        painter.end()


@_with_accessors
class TwinAvatar(PlainAvatar):
    """The avatar as a Python developer would write it: the same steps and the same widget, without the
    avatar's own prop checks."""

    checks = False


class TwinTostrel(QFrame):
    """What Tostrel(children=...) builds, written in Python: the twelve props kept, the surplus avatar made
    and the shown avatars placed, reversed, overlapping and in Tab order."""

    def __init__(self, children=None, classes=None, component=None, componentsProps=None, max=5,
                 renderSurplus=None, slotProps=None, slots=None, spacing="medium", sx=None, total=None,
                 variant="circular", avatar=TwinAvatar, **kwargs):
        super().__init__(**kwargs)
        self._children, self._classes, self._component = children, classes, component
        self._componentsProps, self._max, self._renderSurplus = componentsProps, max, renderSurplus
        self._slotProps, self._slots, self._spacing, self._sx = slotProps or {}, slots or {}, spacing, sx
        self._total = len(children) if total is None and children else total or 0
        self._variant = variant
        layout = QHBoxLayout()
        self.setLayout(layout)
        shown = [entry for entry in children if isinstance(entry, Avatar | PlainAvatar)][:3]
        layout.addWidget(avatar(text=f"+{len(children) - 3}", customText=True, size=shown[0]._size, color="primary",
                                borderWidth=1))
        width = first = 0
        for entry in shown:
            width += entry.sizeHint().width()
            first = first or width
            layout.addWidget(entry)
        for entry in self.findChildren(QPushButton):
            layout.insertWidget(0, entry)
        layout.setContentsMargins(0, 0, first, 0)
        if len(children) > 1:
            self.setFixedWidth(width)
        row = [layout.itemAt(i).widget() for i in range(layout.count())]
        for entry in row:
            entry.raise_()
        stops = [entry for entry in row if entry.focusPolicy() & Qt.FocusPolicy.TabFocus]
        for before, after in zip(stops, stops[1:]):
            QWidget.setTabOrder(before, after)


def group_of_four(avatar):
    return lambda: [avatar(text=f"member {i}") for i in range(4)]


def paints_the_same(props):
    ours, plain = Avatar(**props), PlainAvatar(**props)
    plain._text_avatar_color = ours._text_avatar_color  # the random disc colour
    same = ours.grab().toImage() == plain.grab().toImage()
    release([ours, plain])
    return same


def build_and_paint(cls, props):
    def run():
        widgets = [cls(**props) for _ in range(COUNT)]
        for w in widgets:
            w.grab()
        return widgets

    return run


def mode_change():
    host_loop.install()
    theme = useTheme()
    theme.set_mode("light")
    avatars = [Avatar(text=f"a{i}", badge=BADGE_COLORS[i % len(BADGE_COLORS)] if i % 3 == 0 else None)
               for i in range(SHOWN)]
    area = shown_in_scroll_area(avatars, host_loop.settle)
    ok = report(f"mode change over {SHOWN} shown avatars / its limit",
                *mode_change_vs_limit(theme, area, avatars, 15, host_loop.settle), target=1.25)
    release(area)
    return ok


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    folder = tempfile.TemporaryDirectory()
    portrait = os.path.join(folder.name, "portrait.png")
    image = QImage(160, 120, QImage.Format.Format_ARGB32)
    image.fill(QColor("#4FC3F7"))
    image.save(portrait)
    icon = PyIconify("check", color="#FFFFFF")
    kinds = [
        ("text disc, colour badge", dict(text="john", badge="success")),
        ("image disc, image badge", dict(src=portrait, badge=portrait, borderWidth=2)),
        ("icon, colour badge", dict(icon=icon, color="primary", badge="error")),
    ]
    ok = True
    for title, props in kinds:
        if not paints_the_same(props):
            print(f"{title}: the plain avatar does not paint what Avatar paints; no figures")
            ok = False
            continue
        ours, plain = build_and_paint(Avatar, props), build_and_paint(PlainAvatar, props)
        release(ours())
        release(plain())
        ok &= report(f"construct and paint {COUNT} avatars ({title}) / plain Python",
                     *side_by_side(ours, plain, rounds=14, after=release, alternate=True), target=1.0)
    folder.cleanup()
    ok &= construct_vs_twin("construct Avatar (text disc, colour badge) / Python twin",
                            lambda: Avatar(text="john", badge="success"),
                            lambda: TwinAvatar(text="john", badge="success"))
    ours_four, twin_four = group_of_four(Avatar), group_of_four(TwinAvatar)
    ok &= construct_vs_twin("construct Tostrel (four Avatars) / Python twin", lambda: Tostrel(children=ours_four()),
                            lambda: TwinTostrel(children=twin_four()))
    ok &= mode_change()
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

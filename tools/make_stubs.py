"""Writes the type stubs (``.pyi``) of the compiled modules from the classes' own signatures and annotations.

    .venv/bin/python tools/make_stubs.py          # writes services/velkin/**/<module>.pyi
    .venv/bin/python tools/make_stubs.py --check  # exits 1 when a written stub is out of date

It imports each built module (run it after the build) and writes, per public class, its bases, doc, signals, class
lists, properties and public methods with the parameters, annotations and defaults the module declares. Every type in
a stub is complete: a generic named bare gets its arguments (a `State` is a `State[Any]`), a closed choice is a
`Literal` of the values the class lists (CHOICES), a parameter whose declaration says more or less than the widget
accepts takes the type ACCEPTS gives it, and a method the module leaves unannotated takes its types from MEMBERS (Qt's
event handlers from EVENTS); a public parameter or result left without a type stops the script. The tests compare the
written stubs with what this script makes, check them against the modules with mypy's stubtest, and hold each
`Literal` to what its widget admits.
"""
import ast
import builtins
import importlib
import inspect
import os
import re
import sys
import types
import typing

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SERVICES = os.path.join(ROOT, "services")

MODULES = [
    "velkin.material.pagination.ostrikel",
    "velkin.material.avatar.avatar",
    "velkin.material.tostrel.tostrel",
    "velkin.material.tabs.tabs",
    "velkin.material.chip.chip",
    "velkin.material.breadcrumbs.breadcrumbs",
    "velkin.material.dialog.dovrin",
    "velkin.material.dialog.belmast",
    "velkin.material.hook_form.sorvik",
    "velkin.material.hook_form.pemrick",
    "velkin.material.hook_form.calvet",
    "velkin.material.widgets.slider",
    "velkin.material.grid.marquen",
    "velkin.material.stacked.stacked",
    "velkin.material.chart.fenlow",
    "velkin.material.chart.quandel",
    "velkin.material.select.harvinet",
]

# Module-level values a module defines itself (everything else at module level is imported), with their types.
OWN_VALUES = {"velkin.material.grid.marquen": {"SCROLL_POS": "int | None"}}

# Constructor parameters whose stub type is not their declared annotation, with the type the stub gives them: what the
# widget accepts where the declaration says more or less (an avatar's `icon` also takes a PyIconify, which its setter
# admits, and its `onClick` is connected to `clicked`, which calls it with or without the checked flag; `stackingMode`
# is one of the layout's stacking modes, not a layout; the tabs' pages are `Tab`s; a chip's avatar and icons are
# widgets; the polar chart's values are numbers), and the types of parameters the module leaves unannotated.
ACCEPTS = {
    ("Avatar", "icon"): "Optional[Union[State, str, PyIconify]]",
    ("Avatar", "size"): "Union[State, int, QSize]",
    ("Avatar", "onClick"): "Optional[Union[State, Callable[[], Any], Callable[[bool], Any]]]",
    ("Chip", "avatar"): "Optional[Union[State, QWidget]]",
    ("Chip", "icon"): "Optional[Union[State, QWidget]]",
    ("Chip", "deleteIcon"): "Optional[Union[State, QWidget]]",
    ("ChartPolarArea", "series"): "List[float]",
    ("Tabs", "children"): "Optional[Union[State, List[Tab], Tab]]",
    ("Breadcrumbs", "children"): "Optional[Union[State, List[QWidget]]]",
    ("Belmast", "parent"): "Optional[QWidget]",
    ("Stacked", "stackingMode"): "Optional[QStackedLayout.StackingMode]",
    ("Harvinet", "parent"): "Optional[QWidget]",
    ("Harvinet", "children"): "Optional[List[QWidget]]",
    ("Marquen", "columnCount"): "Optional[int]",
    ("Marquen", "rowHeight"): "int",
    ("Marquen", "sm"): "int",
    ("Marquen", "md"): "int",
    ("Marquen", "lg"): "int",
    ("Marquen", "xl"): "int",
    ("MarquenModel", "parent"): "Optional[QObject]",
    ("MarquenModel", "data"): "List[Any]",
    ("StyledItem", "parent"): "Optional[QObject]",
    ("StyledItem", "model"): "Optional[MarquenModel]",
}

# Constructor parameters that take one of a closed set of values, and where the set is read: the class's own list,
# or, where the check holds its values itself, those values. Each plain value becomes a `Literal` in the stub (a
# `State` stays a `State`); the tests hold each set to what the widget admits and refuses.
CHOICES = {
    ("Pagination", "shape"): "VALID_SHAPES",
    ("Pagination", "size"): "VALID_SIZES",
    ("Pagination", "variant"): "VALID_VARIANTS",
    ("Avatar", "variant"): "VALID_VARIANTS",
    ("Tostrel", "variant"): "VALID_VARIANTS",
    ("Tostrel", "spacing"): "VALID_SPACING",
    ("Tabs", "orientation"): "VALID_ORIENTATIONS",
    ("Tabs", "indicatorColor"): "VALID_COLORS",
    ("Tabs", "textColor"): "VALID_COLORS",
    ("Tabs", "variant"): "VALID_VARIANTS",
    ("Tabs", "scrollButtons"): "VALID_SCROLL_BUTTONS",
    ("Chip", "size"): "VALID_SIZES",
    ("Chip", "variant"): ("filled", "outlined", "soft"),
}

# The types of the public methods' parameters and results, by class and member, where the module declares none.
# The event handlers Qt calls are typed by EVENTS.
MEMBERS = {
    "Pagination.create_page_buttons": {"return": "None"},
    "Pagination.update_buttons": {"return": "None"},
    "Pagination.go_to_page": {"page": "int", "return": "None"},
    "Pagination.prev_page": {"return": "None"},
    "Pagination.next_page": {"return": "None"},
    "Pagination.retranslateUi": {"return": "None"},
    "Belmast.retranslateUi": {"return": "None"},
    "Avatar.retranslateUi": {"return": "None"},
    "Breadcrumbs.retranslateUi": {"return": "None"},
    "Fenlow.retranslateUi": {"return": "None"},
    "ChartPolarArea.retranslateUi": {"return": "None"},
    "RHFMultiCheckbox.retranslateUi": {"return": "None"},
    "Tabs.set_current_tab_by_key": {"key": "Any", "return": "None"},
    "Tabs.retranslateUi": {"return": "None"},
    "Tabs.set_tab_with_icon_at_position": {
        "index": "int", "title": "Union[str, Callable[[], str]]", "icon": "Union[QIcon, QWidget]",
        "iconPosition": "Literal['top', 'bottom', 'start', 'end']", "return": "None"},
    "Tabs.set_cursor_pointer_to_tabs": {"return": "None"},
    "Tabs.on_tab_changed": {"index": "int", "return": "None"},
    "Tabs.disable_pointer_events": {"return": "None"},
    "Chip.slot_set_stylesheet": {"value": "Any", "return": "None"},
    "Chip.retranslateUi": {"return": "None"},
    "Chip.eventFilter": {"watched": "QObject", "event": "QEvent", "return": "bool"},
    "Harvinet.event": {"event": "QEvent", "return": "bool"},
    "Harvinet.minimumSizeHint": {"return": "QSize"},
    "Harvinet.sizeHint": {"return": "QSize"},
    "Breadcrumbs.slot_set_stylesheet": {"value": "Any", "return": "None"},
    "Breadcrumbs.insert_between_elements": {"lst": "Sequence[QWidget]", "return": "List[QWidget]"},
    "Dovrin.forward_ref": {"ref": "Any", "return": "None"},
    "Sorvik.state": {"state": "Dict[str, Any]", "return": "None"},
    "Sorvik.set_only_value_not_change_text": {"value": "Any", "return": "None"},
    "Sorvik.set_value": {"value": "Any", "setText": "bool", "return": "None"},
    "Pemrick.state": {"state": "Dict[str, Any]", "return": "None"},
    "Pemrick.onChange": {"value": "Any", "return": "None"},
    "RHFMultiCheckbox.state": {"state": "Dict[str, Any]", "return": "None"},
    "RHFMultiCheckbox.set_value": {"return": "None"},
    "RHFMultiCheckbox.get_value": {"return": "List[Any]"},
    "CalvetAvatar.state": {"state": "Dict[str, Any]", "return": "None"},
    "CalvetAvatar.handle_avatar_changed": {"value": "Any", "return": "None"},
    "CalvetAvatar.set_value": {"value": "Any", "return": "None"},
    "CalvetBox.state": {"state": "Dict[str, Any]", "return": "None"},
    "Calvet.state": {"state": "Dict[str, Any]", "return": "None"},
    "SliderHandle.radius": {"r": "int"},
    "Slider.grooveLength": {"return": "int"},
    "HollowHandleStyle.subControlRect": {"return": "QRect"},
    "HollowHandleStyle.drawComplexControl": {"return": "None"},
    "StyledItem.paint": {"painter": "QPainter", "option": "QStyleOptionViewItem", "index": "QModelIndex",
                         "return": "None"},
    "MarquenModel.rowCount": {"n": "Optional[QModelIndex]", "return": "int"},
    "MarquenModel.columnCount": {"n": "Optional[QModelIndex]", "return": "int"},
    "MarquenModel.data": {"index": "QModelIndex", "role": "int", "return": "Any"},
    "WidgetSetter.run": {"marquen": "Marquen", "index": "QModelIndex", "widget": "QWidget",
                         "return": "Coroutine[Any, Any, None]"},
    "Marquen.scrollContentsBy": {"dx": "int", "dy": "int", "return": "None"},
    "Stacked.show_child": {"type": "type", "name": "Any", "return": "None"},
}

# Qt's event handlers, by name: the event each is given.
EVENTS = {
    "paintEvent": "QPaintEvent", "resizeEvent": "QResizeEvent", "showEvent": "QShowEvent",
    "enterEvent": "QEnterEvent", "leaveEvent": "QEvent", "focusInEvent": "QFocusEvent", "focusOutEvent": "QFocusEvent",
    "mousePressEvent": "QMouseEvent", "mouseReleaseEvent": "QMouseEvent", "mouseMoveEvent": "QMouseEvent",
    "wheelEvent": "QWheelEvent", "mouseDoubleClickEvent": "QMouseEvent", "keyPressEvent": "QKeyEvent",
    "keyReleaseEvent": "QKeyEvent", "hideEvent": "QHideEvent", "closeEvent": "QCloseEvent", "moveEvent": "QMoveEvent",
    "changeEvent": "QEvent", "contextMenuEvent": "QContextMenuEvent", "timerEvent": "QTimerEvent",
}

# Where the names the tables above use come from, for those a module does not hold itself.
NAMES = {
    "QIcon": "PySide6.QtGui", "QPainter": "PySide6.QtGui", "QPaintEvent": "PySide6.QtGui",
    "QResizeEvent": "PySide6.QtGui", "QShowEvent": "PySide6.QtGui", "QEnterEvent": "PySide6.QtGui",
    "QFocusEvent": "PySide6.QtGui", "QMouseEvent": "PySide6.QtGui", "QWheelEvent": "PySide6.QtGui",
    "QKeyEvent": "PySide6.QtGui", "QHideEvent": "PySide6.QtGui", "QCloseEvent": "PySide6.QtGui",
    "QMoveEvent": "PySide6.QtGui", "QContextMenuEvent": "PySide6.QtGui", "QTimerEvent": "PySide6.QtCore",
    "QEvent": "PySide6.QtCore", "QRect": "PySide6.QtCore", "QModelIndex": "PySide6.QtCore", "QObject": "PySide6.QtCore", "QSize": "PySide6.QtCore",
    "QWidget": "PySide6.QtWidgets", "QStyleOptionViewItem": "PySide6.QtWidgets",
    "QStackedLayout": "PySide6.QtWidgets", "PyIconify": "velkin.material.py_iconify", "Tab": "velkin.material.tabs.tab",
    "Sequence": "collections.abc", "Coroutine": "collections.abc",
}

# Names some annotations use for a type that Python spells otherwise.
RESPELLED = {"any": "Any", "callable": "Callable"}

# The type arguments a generic named bare in an annotation gets, and the spelling the stub uses for it.
BARE = {"State": "State[Any]", "Callable": "Callable[..., Any]", "Dict": "dict[str, Any]", "dict": "dict[str, Any]",
        "List": "list[Any]", "list": "list[Any]"}
RESPELLED_GENERIC = {"Dict": "dict", "List": "list"}

# How to build one instance of a class whose constructor needs arguments, for `instance_members`: positional
# arguments, named arguments.
SAMPLES = {
    "Chip": ((), {"label": "a"}),
    "Sorvik": (("field",), {}),
    "Pemrick": (("field",), {}),
    "RHFMultiCheckbox": (("field",), {"options": [{"label": "a", "value": "a"}]}),
    "CalvetAvatar": (("field",), {}),
    "CalvetBox": (("field",), {}),
    "Calvet": (("field",), {}),
    "Fenlow": ((), {"type": "bar", "series": [{"name": "a", "data": [1]}], "options": {"categories": ["x"]}}),
}

APP = None

HEADER = "# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.\n"


class Imports:
    def __init__(self):
        self.names = {}  # module -> names

    def add(self, module, name):
        self.names.setdefault(module, set()).add(name)

    def text(self):
        lines = []
        for module in sorted(self.names, key=lambda m: (m != "typing", m)):
            lines.append(f"from {module} import {', '.join(sorted(self.names[module]))}")
        return "\n".join(lines)


def union_members(node):
    """The members of a union annotation (`Optional[X]`, `Union[...]`, `X | Y`), or the annotation alone."""
    if isinstance(node, ast.BinOp) and isinstance(node.op, ast.BitOr):
        return union_members(node.left) + union_members(node.right)
    if isinstance(node, ast.Subscript) and isinstance(node.value, ast.Name) and node.value.id in ("Optional", "Union"):
        items = node.slice.elts if isinstance(node.slice, ast.Tuple) else [node.slice]
        members = [m for item in items for m in union_members(item)]
        return members + [ast.Constant(None)] if node.value.id == "Optional" else members
    return [node]


class Stub:
    """The stub of one module, built up class by class."""

    def __init__(self, module):
        self.module = module
        self.imports = Imports()
        self.typevars = {}  # name -> bound

    # ---------------------------------------------------------------- names and types

    def refer(self, obj, name):
        """A name the stub uses for `obj`: imported unless the module defines it."""
        if getattr(obj, "__module__", None) in (self.module.__name__, "builtins"):
            return name
        self.imports.add(obj.__module__, name)
        return name

    def resolve(self, name):
        if name in RESPELLED:
            name = RESPELLED[name]
        if hasattr(self.module, name):
            obj = getattr(self.module, name)
        elif hasattr(typing, name):
            obj = getattr(typing, name)
        elif isinstance(getattr(builtins, name, None), type) or name == "None":
            return name
        elif name in NAMES:
            self.imports.add(NAMES[name], name)
            return name
        else:
            raise LookupError(f"{self.module.__name__}: an annotation names {name!r}, which the module does not hold")
        if getattr(obj, "__module__", None) == "typing" or obj is typing.Any:
            self.imports.add("typing", name)
            return name
        if not isinstance(obj, type):
            raise LookupError(f"{self.module.__name__}: {name!r} in an annotation is no type")
        return self.refer(obj, name)

    def annotation(self, value, choices=None, parameter=False):
        """An annotation (text or object) as stub text, its names imported and its generics given type arguments;
        with `choices`, its plain text, number or flag members become one `Literal` of those values. A parameter's
        list of widgets takes a list of any one kind of them (a `list[Chip | HSpacer]` for a list of `QWidget`s),
        which a list's invariance would otherwise refuse."""
        if value is inspect.Parameter.empty:
            return None
        text = value if isinstance(value, str) else inspect.formatannotation(value)
        node = self.typed(ast.parse(text, mode="eval").body)
        if parameter:
            node = self.widget_lists(node)
        if choices is not None:
            kept = [m for m in union_members(node) if not (isinstance(m, ast.Name) and m.id in ("str", "int", "bool"))]
            literal = ast.parse(f"Literal[{', '.join(repr(v) for v in choices)}]", mode="eval").body
            self.resolve("Literal")
            node = literal
            for member in kept:
                node = ast.BinOp(left=node, op=ast.BitOr(), right=member)
        return ast.unparse(node)

    def widget_lists(self, node):
        from qtpy.QtWidgets import QWidget

        if (isinstance(node, ast.Subscript) and isinstance(node.value, ast.Name) and node.value.id == "list"
                and isinstance(node.slice, ast.Name)):
            kind = getattr(self.module, node.slice.id, None) or importlib.import_module(
                NAMES.get(node.slice.id, "builtins")).__dict__.get(node.slice.id)
            if isinstance(kind, type) and issubclass(kind, QWidget):
                name = f"_{node.slice.id}T"
                self.typevars[name] = node.slice.id
                self.imports.add("typing", "TypeVar")
                return ast.Subscript(value=node.value, slice=ast.Name(id=name))
            return node
        for field, value in ast.iter_fields(node):
            if isinstance(value, ast.AST):
                setattr(node, field, self.widget_lists(value))
            elif isinstance(value, list):
                setattr(node, field, [self.widget_lists(v) if isinstance(v, ast.AST) else v for v in value])
        return node

    def typed(self, node, bare=True):
        """`node` with its names resolved (and imported); a generic named bare gets the arguments BARE gives it."""
        if isinstance(node, ast.Name):
            name = RESPELLED.get(node.id, node.id)
            if bare and name in BARE:
                return self.typed(ast.parse(BARE[name], mode="eval").body, bare=False)
            return ast.Name(id=self.resolve(RESPELLED_GENERIC.get(name, name)))
        if isinstance(node, ast.Subscript):
            return ast.Subscript(value=self.typed(node.value, bare=False), slice=self.typed(node.slice))
        if isinstance(node, ast.Attribute):
            return ast.Attribute(value=self.typed(node.value, bare=False), attr=node.attr)
        if isinstance(node, (ast.Tuple, ast.List)):
            return type(node)(elts=[self.typed(e) for e in node.elts])
        if isinstance(node, ast.BinOp):
            return ast.BinOp(left=self.typed(node.left), op=node.op, right=self.typed(node.right))
        if isinstance(node, ast.Constant):
            return node
        raise LookupError(f"{self.module.__name__}: cannot read the annotation {ast.unparse(node)!r}")

    @staticmethod
    def admits_none(text):
        node = ast.parse(text, mode="eval").body
        if isinstance(node, ast.Constant) and node.value is None:
            return True
        if isinstance(node, ast.Name):
            return node.id in ("Any", "object", "None")
        if isinstance(node, ast.Subscript) and isinstance(node.value, ast.Name):
            if node.value.id == "Optional":
                return True
            if node.value.id == "Union":
                items = node.slice.elts if isinstance(node.slice, ast.Tuple) else [node.slice]
                return any(Stub.admits_none(ast.unparse(i)) for i in items)
        if isinstance(node, ast.BinOp) and isinstance(node.op, ast.BitOr):
            return Stub.admits_none(ast.unparse(node.left)) or Stub.admits_none(ast.unparse(node.right))
        return False

    @staticmethod
    def default(value):
        if value is None or isinstance(value, bool):
            return repr(value)
        if type(value) in (int, float) or (type(value) is str and len(value) <= 40):
            return repr(value)
        return "..."

    # ---------------------------------------------------------------- members

    def parameters(self, signature, choices):
        P = inspect.Parameter
        params = list(signature.parameters.values())
        out = []
        star = any(p.kind is P.VAR_POSITIONAL for p in params)
        for i, p in enumerate(params):
            if p.kind is P.KEYWORD_ONLY and not star:
                out.append("*")
                star = True
            ann = self.annotation(p.annotation, choices.get(p.name), parameter=True)
            if ann is not None and p.default is None and not self.admits_none(ann):
                ann = f"{ann} | None"
            prefix = {P.VAR_POSITIONAL: "*", P.VAR_KEYWORD: "**"}.get(p.kind, "")
            text = prefix + p.name + (f": {ann}" if ann else "")
            if p.default is not P.empty:
                text += (" = " if ann else "=") + self.default(p.default)
            out.append(text)
            if p.kind is P.POSITIONAL_ONLY and (i + 1 == len(params) or params[i + 1].kind is not P.POSITIONAL_ONLY):
                out.append("/")
        return out

    def function(self, where, func, indent, returns=None, decorators=(), dispatched=False, retype=None, choices=None):
        """`where`: "Class.member". `dispatched`: a variant of a method that dispatches on its first argument, which
        therefore can only come by position. `retype`: parameter name -> the annotation the stub gives it instead of
        the declared one; `choices`: parameter name -> the values its `Literal` admits. Every parameter but the
        instance, and the result, must end up with a type."""
        name = where.rpartition(".")[2]
        P = inspect.Parameter
        signature = inspect.signature(func)
        retype = retype or {}
        params = []
        for i, p in enumerate(signature.parameters.values()):
            p = p.replace(annotation=retype.get(p.name, p.annotation))
            if i > 0 and p.annotation is P.empty:
                if p.kind not in (P.VAR_POSITIONAL, P.VAR_KEYWORD):
                    raise LookupError(f"{self.module.__name__}: {where} gives {p.name!r} no type; add one to MEMBERS "
                                      "in tools/make_stubs.py")
                p = p.replace(annotation="Any")
            params.append(p)
        signature = signature.replace(parameters=params)
        if dispatched:
            signature = signature.replace(parameters=[p.replace(kind=P.POSITIONAL_ONLY) for p in params[:2]]
                                          + params[2:])
        returns = self.annotation(signature.return_annotation if returns is None else returns)
        if returns is None:
            raise LookupError(f"{self.module.__name__}: {where} declares no result type; add one to MEMBERS in "
                              "tools/make_stubs.py")
        lines = [f"{indent}@{d}" for d in decorators]
        params = self.parameters(signature, choices or {})
        tail = f" -> {returns}:"
        head = f"{indent}def {name}({', '.join(params)}){tail}"
        if len(head) > 120:
            inner = indent + "    "
            head = f"{indent}def {name}(\n" + "".join(f"{inner}{p},\n" for p in params) + f"{indent}){tail}"
        doc = inspect.getdoc(func) if func.__doc__ else None
        if doc:
            lines += [head, docstring(doc, indent + "    "), f"{indent}    ..."]
        else:
            lines.append(head + " ...")
        return lines

    def signals(self, cls):
        """Each signal the class declares, with its argument types as Qt shows them."""
        meta = cls.staticMetaObject
        found = {}
        for i in range(meta.methodOffset(), meta.methodCount()):
            method = meta.method(i)
            if method.methodType() == type(method.methodType()).Signal:
                found[bytes(method.name()).decode()] = bytes(method.methodSignature()).decode()
        return found

    def typing_of(self, cls, name):
        """(getter type, setter type) of a property from MEMBERS, or else from the constructor parameter it shares a
        name with: the parameter's type, and that type without `State` for what the getter returns."""
        spec = MEMBERS.get(f"{cls.__name__}.{name}", {})
        init = cls.__dict__.get("__init__")
        declared = None
        if callable(init) and not isinstance(init, type):
            try:
                parameter = inspect.signature(init).parameters.get(name)
            except (TypeError, ValueError):
                parameter = None
            if parameter is not None and parameter.annotation is not inspect.Parameter.empty:
                source = CHOICES.get((cls.__name__, name))
                declared = self.annotation(ACCEPTS.get((cls.__name__, name), parameter.annotation),
                                           getattr(cls, source) if isinstance(source, str) else source)
        if declared is None:
            return spec.get("return"), None
        resolved = [m for m in union_members(ast.parse(declared, mode="eval").body)
                    if not (isinstance(m, ast.Subscript) and ast.unparse(m.value) == "State")]
        return " | ".join(dict.fromkeys(ast.unparse(m) for m in resolved)), declared

    def qt_property(self, cls, name, prop):
        meta = cls.staticMetaObject
        qt_type = meta.property(meta.indexOfProperty(name)).typeName()
        python_type = {"bool": "bool", "int": "int", "double": "float", "QString": "str"}.get(qt_type, "Any")
        if python_type == "Any":
            self.imports.add("typing", "Any")
        returns = self.annotation(inspect.signature(prop.fget).return_annotation) or python_type
        return self.property_lines(cls, name, prop, returns, returns)

    def plain_property(self, cls, name, prop):
        returns, accepts = self.typing_of(cls, name)
        returns = self.annotation(inspect.signature(prop.fget).return_annotation) or returns
        return self.property_lines(cls, name, prop, returns, accepts or returns)

    def property_lines(self, cls, name, prop, returns, accepts):
        where = f"{cls.__name__}.{name}"
        lines = self.function(where, prop.fget, "    ", returns=returns, decorators=["property"])
        if prop.fset is not None:
            value = list(inspect.signature(prop.fset).parameters)[1]
            retype = {value: accepts, **{k: v for k, v in MEMBERS.get(where, {}).items() if k != "return"}}
            lines += self.function(where, prop.fset, "    ", returns="None", decorators=[f"{name}.setter"],
                                   retype=retype)
        return lines

    def any(self):
        self.imports.add("typing", "Any")
        return "Any"

    def value_type(self, value):
        if isinstance(value, list):
            kinds = sorted({type(v).__name__ for v in value})
            return f"list[{' | '.join(kinds)}]" if kinds else f"list[{self.any()}]"
        return type(value).__name__

    def member_type(self, value):
        """The stub type of a public instance member, by the value a fresh instance holds."""
        kind = type(value)
        if kind.__module__.startswith(("PySide6.", "velkin.")):
            return self.refer(kind, kind.__name__)
        if kind in (bool, int, float, str):
            return kind.__name__
        if kind is list:
            return f"list[{self.any()}]"
        if kind is dict:
            return f"dict[{self.any()}, Any]"
        return self.any()

    def instance_members(self, cls):
        """The public members that construction gives an instance (a chart's `chart`, a bar's `page_buttons`, a
        style's `config`), typed by what a sample instance holds; none when the class cannot be built without a
        caller's objects."""
        from qtpy.QtCore import QObject
        from qtpy.QtWidgets import QApplication

        if not issubclass(cls, QObject):
            return []
        if QApplication.instance() is None:
            os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
            global APP
            APP = QApplication([])  # kept for the rest of the run
        args, kwargs = SAMPLES.get(cls.__name__, ((), {}))
        try:
            instance = cls(*args, **kwargs)
        except TypeError:
            return []
        try:
            return [f"    {name}: {self.member_type(value)}" for name, value in sorted(vars(instance).items())
                    if not name.startswith("_") and not hasattr(cls, name)]
        finally:
            instance.setParent(None)
            instance.deleteLater()

    def klass(self, cls):
        from velkin.common.overload import singledispatchmethod
        from qtpy.QtCore import Property, Signal

        bases = ", ".join(self.refer(b, b.__qualname__) for b in cls.__bases__)
        lines = [f"class {cls.__name__}({bases}):"]
        if cls.__dict__.get("__doc__"):
            lines.append(docstring(inspect.cleandoc(cls.__doc__), "    "))
        signals = self.signals(cls) if hasattr(cls, "staticMetaObject") else {}
        lines += self.instance_members(cls)
        for name, member in cls.__dict__.items():
            if name.startswith("_") and name != "__init__":
                continue
            if name == "staticMetaObject":
                self.imports.add("typing", "ClassVar")
                lines.append(f"    staticMetaObject: ClassVar[{self.refer(type(member), type(member).__name__)}]")
            elif isinstance(member, Signal):
                self.imports.add("typing", "ClassVar")
                self.imports.add("PySide6.QtCore", "Signal")
                lines.append(f"    {name}: ClassVar[Signal]  # {signals.get(name, name + '(...)')}")
            elif isinstance(member, Property):
                lines += self.qt_property(cls, name, member)
            elif isinstance(member, property):
                lines += self.plain_property(cls, name, member)
            elif isinstance(member, singledispatchmethod):
                self.imports.add("typing", "overload")
                variants = [member.func] + [f for f in dict.fromkeys(member.dispatcher.registry.values())
                                            if f is not member.func]
                for variant in variants:
                    lines += self.function(f"{cls.__name__}.{name}", variant, "    ",
                                           returns="None" if name == "__init__" else None,
                                           decorators=["overload"], dispatched=variant is not member.func)
            elif callable(member):
                lines += self.method(cls, name, member)
            else:
                self.imports.add("typing", "ClassVar")
                lines.append(f"    {name}: ClassVar[{self.value_type(member)}]")
        if len(lines) == 1:
            lines.append("    ...")
        return lines

    def method(self, cls, name, func):
        where = f"{cls.__name__}.{name}"
        if name == "__init__":
            retype = {param: text for (owner, param), text in ACCEPTS.items() if owner == cls.__name__}
            choices = {param: (getattr(cls, source) if isinstance(source, str) else source)
                       for (owner, param), source in CHOICES.items() if owner == cls.__name__}
            return self.function(where, func, "    ", returns="None", retype=retype, choices=choices)
        spec = dict(MEMBERS.get(where, {}))
        returns = spec.pop("return", None)
        params = list(inspect.signature(func).parameters.values())
        if name in EVENTS and len(params) == 2:
            if params[1].annotation is inspect.Parameter.empty:
                spec.setdefault(params[1].name, EVENTS[name])
            returns = returns or "None"
        return self.function(where, func, "    ", returns=returns, retype=spec)

    def text(self):
        name = self.module.__name__
        body = []
        for value_name, type_text in OWN_VALUES.get(name, {}).items():
            body += [f"{value_name}: {self.annotation(type_text)}", ""]
        for obj in vars(self.module).values():
            if isinstance(obj, type) and obj.__module__ == name and not obj.__name__.startswith("_"):
                body += self.klass(obj) + ["", ""]
        while body and body[-1] == "":
            body.pop()
        typevars = "".join(f'{name} = TypeVar("{name}", bound={bound})\n' for name, bound in sorted(self.typevars.items()))
        return HEADER + self.imports.text() + "\n\n" + (typevars + "\n" if typevars else "") + "\n".join(body) + "\n"


def stubtest_allowlist():
    """What stubtest cannot hold the stubs to, one pattern per line as its `--allowlist` reads them, each with why."""
    from velkin.common.overload import singledispatchmethod

    entries = []
    for name in MODULES:
        module = importlib.import_module(name)
        for attr, obj in vars(module).items():
            if isinstance(obj, type) and obj.__module__ == name:
                if attr.startswith("_"):
                    continue  # a private class, which no stub holds and stubtest does not check
                if type(obj) is not type:
                    entries.append((f"{name}.{attr}", "Qt's metaclass, which no stub names"))
                for member, raw in vars(obj).items():
                    if isinstance(raw, singledispatchmethod):
                        entries.append((f"{name}.{attr}.{member}", "overloads whose first parameters differ in name"))
            elif not (attr.startswith("_") or isinstance(obj, types.ModuleType) or attr in OWN_VALUES.get(name, {})
                      or isinstance(getattr(obj, "__module__", None), str)):
                entries.append((f"{name}.{attr}", "imported, not the module's own"))
    return [f"{re.escape(path)}  # {why}" for path, why in entries]


def docstring(text, indent):
    text = text.replace("\\", "\\\\").replace('"""', '\\"\\"\\"')
    lines = text.splitlines()
    if len(lines) == 1:
        return f'{indent}"""{lines[0]}"""'
    body = "\n".join((indent + line) if line.strip() else "" for line in lines[1:])
    return f'{indent}"""{lines[0]}\n{body}\n{indent}"""'


def path_of(module_name):
    return os.path.join(SERVICES, *module_name.split(".")) + ".pyi"


def stubs():
    """Every module's stub text, by the path it is written to."""
    return {path_of(name): Stub(importlib.import_module(name)).text() for name in MODULES}


def main(argv):
    check = "--check" in argv
    stale = []
    for path, text in stubs().items():
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in stale:
        print(("out of date: " if check else "wrote ") + path)
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

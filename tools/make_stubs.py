"""Writes the type stubs (``.pyi``) of the compiled modules from the classes' own signatures and annotations.

    .venv/bin/python tools/make_stubs.py          # writes services/velkin/**/<module>.pyi
    .venv/bin/python tools/make_stubs.py --check  # exits 1 when a written stub is out of date

It imports each built module (run it after the build) and writes, per public class, its bases, doc, signals, class
lists, properties and public methods with the parameters, annotations and defaults the module declares. The tests
compare the written stubs with what this script makes and check them against the modules with mypy's stubtest.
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

# Constructor parameters that take more than their declared annotation says, and the type their stub gives them:
# an avatar's `icon` also takes a PyIconify, which its setter admits.
WIDER = {("velkin.material.avatar.avatar", "Avatar", "icon"): "Optional[Union[State, str, PyIconify]]"}

# Names some annotations use for a type that Python spells otherwise.
RESPELLED = {"any": "Any", "callable": "Callable"}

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


class Stub:
    """The stub of one module, built up class by class."""

    def __init__(self, module):
        self.module = module
        self.imports = Imports()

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
        else:
            raise LookupError(f"{self.module.__name__}: an annotation names {name!r}, which the module does not hold")
        if getattr(obj, "__module__", None) == "typing" or obj is typing.Any:
            self.imports.add("typing", name)
            return name
        if not isinstance(obj, type):
            raise LookupError(f"{self.module.__name__}: {name!r} in an annotation is no type")
        return self.refer(obj, name)

    def annotation(self, value):
        """An annotation (text or object) as stub text, its names imported."""
        if value is inspect.Parameter.empty:
            return None
        text = value if isinstance(value, str) else inspect.formatannotation(value)
        tree = ast.parse(text, mode="eval")

        class Respell(ast.NodeTransformer):
            def visit_Name(node_self, node):
                return ast.copy_location(ast.Name(id=self.resolve(node.id), ctx=node.ctx), node)

        return ast.unparse(Respell().visit(tree))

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

    def parameters(self, signature):
        P = inspect.Parameter
        params = list(signature.parameters.values())
        out = []
        star = any(p.kind is P.VAR_POSITIONAL for p in params)
        for i, p in enumerate(params):
            if p.kind is P.KEYWORD_ONLY and not star:
                out.append("*")
                star = True
            ann = self.annotation(p.annotation)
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

    def function(self, name, func, indent, returns=None, decorators=(), dispatched=False, retype=None):
        """`dispatched`: a variant of a method that dispatches on its first argument, which therefore can only
        come by position. `retype`: parameter name -> the annotation the stub gives it instead of the declared one."""
        signature = inspect.signature(func)
        if retype:
            signature = signature.replace(parameters=[p.replace(annotation=retype.get(p.name, p.annotation))
                                                      for p in signature.parameters.values()])
        if dispatched:
            params = list(signature.parameters.values())
            signature = signature.replace(parameters=[p.replace(kind=inspect.Parameter.POSITIONAL_ONLY)
                                                      for p in params[:2]] + params[2:])
        if returns is None:
            returns = self.annotation(signature.return_annotation)
        lines = [f"{indent}@{d}" for d in decorators]
        params = self.parameters(signature)
        tail = (f" -> {returns}" if returns else "") + ":"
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

    def qt_property(self, cls, name, prop):
        meta = cls.staticMetaObject
        qt_type = meta.property(meta.indexOfProperty(name)).typeName()
        python_type = {"bool": "bool", "int": "int", "double": "float", "QString": "str"}.get(qt_type, "Any")
        if python_type == "Any":
            self.imports.add("typing", "Any")
        returns = self.annotation(inspect.signature(prop.fget).return_annotation) or python_type
        lines = self.function(name, prop.fget, "    ", returns=returns, decorators=["property"])
        if prop.fset is not None:
            lines += self.function(name, prop.fset, "    ", returns="None", decorators=[f"{name}.setter"])
        return lines

    def plain_property(self, name, prop):
        lines = self.function(name, prop.fget, "    ", returns=self.annotation(
            inspect.signature(prop.fget).return_annotation) or self.any(), decorators=["property"])
        if prop.fset is not None:
            lines += self.function(name, prop.fset, "    ", returns="None", decorators=[f"{name}.setter"])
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
        """The public members that construction gives an instance (a chart's `chart`, a bar's `page_buttons`), typed
        by what a sample instance holds; none when the class cannot be built without a caller's objects."""
        from qtpy.QtWidgets import QApplication, QWidget

        if not issubclass(cls, QWidget):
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
                lines += self.plain_property(name, member)
            elif isinstance(member, singledispatchmethod):
                self.imports.add("typing", "overload")
                variants = [member.func] + [f for f in dict.fromkeys(member.dispatcher.registry.values())
                                            if f is not member.func]
                for variant in variants:
                    lines += self.function(name, variant, "    ", returns="None" if name == "__init__" else None,
                                           decorators=["overload"], dispatched=variant is not member.func)
            elif callable(member):
                retype = {param: text for (module, owner, param), text in WIDER.items()
                          if (module, owner, name) == (self.module.__name__, cls.__name__, "__init__")}
                lines += self.function(name, member, "    ", returns="None" if name == "__init__" else None,
                                       retype=retype)
            else:
                self.imports.add("typing", "ClassVar")
                lines.append(f"    {name}: ClassVar[{self.value_type(member)}]")
        if len(lines) == 1:
            lines.append("    ...")
        return lines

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
        return HEADER + self.imports.text() + "\n\n" + "\n".join(body) + "\n"


def stubtest_allowlist():
    """What stubtest cannot hold the stubs to, one pattern per line as its `--allowlist` reads them, each with why."""
    from velkin.common.overload import singledispatchmethod

    entries = []
    for name in MODULES:
        module = importlib.import_module(name)
        for attr, obj in vars(module).items():
            if isinstance(obj, type) and obj.__module__ == name:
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

"""Props, validation and the constructor's steps."""
import inspect
import re

import pytest
from qtpy.QtWidgets import QFrame, QLabel, QWidget

from velkin.hooks import State
from velkin.material.pagination import ostrikel
from velkin.material.pagination.ostrikel import Pagination
from velkin.material.widget_base import PyWidgetBase

PROPS = [
    ("boundaryCount", 1), ("classes", None), ("color", "standard"), ("count", 1), ("defaultPage", 1),
    ("disabled", False), ("getItemAriaLabel", None), ("hideNextButton", False), ("hidePrevButton", False),
    ("onChange", None), ("page", None), ("renderItem", None), ("shape", "circular"), ("showFirstButton", False),
    ("showLastButton", False), ("siblingCount", 1), ("size", "medium"), ("sx", None), ("variant", "text"),
]


def test_class_shape():
    assert Pagination.__bases__ == (QFrame, PyWidgetBase)
    assert Pagination.__module__ == "velkin.material.pagination.ostrikel"
    assert Pagination.VALID_SHAPES == ["circular", "rounded"]
    assert Pagination.VALID_SIZES == ["small", "medium", "large"]
    assert Pagination.VALID_VARIANTS == ["outlined", "text"]
    assert Pagination.VALID_COLORS == ["primary", "secondary", "standard"]
    assert "pageChanged" in Pagination.__doc__


def test_constructor_signature_lists_the_props_in_order():
    params = list(inspect.signature(Pagination.__init__).parameters.values())
    assert [(p.name, p.default) for p in params[1:20]] == PROPS
    assert [p.kind for p in params[20:]] == [inspect.Parameter.VAR_POSITIONAL, inspect.Parameter.VAR_KEYWORD]
    assert params[4].annotation == "Union[State, int]"
    assert params[18].annotation == "Optional[Union[State, List, Dict, Callable, str]]"


def test_defaults_are_stored_and_page_falls_back(bar):
    w = bar()
    for name, default in PROPS:
        assert getattr(w, "_" + name) == default
        assert getattr(w, "_get_" + name)() == default
    assert w._current_page == 1
    assert re.fullmatch(r"Pagination-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}", w.objectName())
    assert bar().objectName() != w.objectName()


def test_accessor_documentation():
    assert Pagination._get_count.__doc__ == "Get the count value."
    assert Pagination._set_count.__doc__ == "Assign value to count."
    assert Pagination._on_page_changed.__doc__ == "Handle changes to page."
    assert Pagination.go_to_page.__doc__ == "Navigate to a specific page."


@pytest.mark.parametrize(
    "props, current",
    [
        (dict(page=State(3)), 3),
        (dict(page=State(None), defaultPage=2), 2),
        (dict(defaultPage=State(4)), 4),
        (dict(page=7, count=5), 7),  # not clamped
    ],
)
def test_current_page_from_page_or_default(bar, props, current):
    assert bar(**props)._current_page == current


def test_state_props_are_stored_as_states(bar):
    page = State(3)
    w = bar(page=page, count=10)
    assert w._page is page
    page.value = 6
    assert w._get_page() == 6
    w._set_page(w._page)  # a stored State is accepted again
    assert w._page is page


def test_extra_options_reach_qframe(bar, qtbot):
    parent = QWidget()
    qtbot.addWidget(parent)
    w = bar(parent=parent, objectName="mine", minimumWidth=50, toolTip="pages")
    assert w.parent() is parent
    assert w.objectName().startswith("Pagination-")
    assert w.minimumWidth() == 50 and w.toolTip() == "pages"


@pytest.mark.parametrize("option", ["cuont", "onchange"])
def test_unknown_options_fail_as_for_any_qt_widget(option):
    with pytest.raises(AttributeError, match=rf"^PySide6.QtWidgets.QFrame.__init__\(\): '{option}' is not a Qt property "
                                             r"or a signal$"):
        Pagination(**{option: 5})


@pytest.mark.parametrize(
    "props, error, text",
    [
        (dict(count=0), ValueError, "'count'"),
        (dict(count=False), ValueError, "'count'"),
        (dict(boundaryCount=-1), ValueError, "'boundaryCount'"),
        (dict(siblingCount=-1), ValueError, "'siblingCount'"),
        (dict(page=0), ValueError, "'page'"),
        (dict(defaultPage=0), ValueError, "'defaultPage'"),
        (dict(shape="oval"), ValueError, "'oval'"),
        (dict(size="huge"), ValueError, "'huge'"),
        (dict(variant="contained"), ValueError, "'contained'"),
        (dict(count="10"), TypeError, "'count'"),
        (dict(page=2.5), TypeError, "'page'"),
        (dict(classes=[]), TypeError, "'classes'"),
        (dict(onChange=5), TypeError, "'onChange'"),
        (dict(color=None), TypeError, "'color'"),
        (dict(sx=5), TypeError, "'sx'"),
        # what a State holds, checked like a plain value (bar the bounds a State may move past)
        (dict(count=State("10")), TypeError, "^velkin.material.pagination: invalid type for 'count': expected State "
                                             r"\| int, got State holding str \('10'\)$"),
        (dict(size=State("huge")), ValueError, "'size'"),
        (dict(shape=State(3)), TypeError, "'shape'"),
        (dict(disabled=State(None)), TypeError, "'disabled'"),
        (dict(renderItem=State(3)), TypeError, "'renderItem'"),
        # what a callback gives
        (dict(renderItem=lambda params: 3), TypeError, r"^velkin.material.pagination: invalid type for 'renderItem': "
                                                       r"expected QWidget with a clicked signal from the callable, got "
                                                       r"int \(3\)$"),
        (dict(renderItem=lambda params: QLabel(params["text"])), TypeError, "'renderItem'"),
        (dict(getItemAriaLabel=lambda *a: 3), TypeError, r"^velkin.material.pagination: invalid type for "
                                                         r"'getItemAriaLabel': expected str from the callable, got int "
                                                         r"\(3\)$"),
        # a callback that cannot take what the bar calls it with
        (dict(onChange=lambda page: None), ValueError, r"^velkin.material.pagination: invalid value for 'onChange': "
                                                       r"<function .*> \(expected a callable that takes 2 positional "
                                                       r"arguments\)$"),
        (dict(onChange=State(lambda: None)), ValueError, "'onChange': State holding <function"),
        (dict(getItemAriaLabel=lambda item_type, page: ""), ValueError, "'getItemAriaLabel'"),
        (dict(renderItem=lambda: None), ValueError, "'renderItem'"),
        (dict(sx=lambda theme: {}), ValueError, "'sx'"),
    ],
)
def test_rejected_props_raise_before_anything_is_built(bar, props, error, text):
    with pytest.raises(error, match=text):
        bar(**props)


@pytest.mark.parametrize("props", [dict(count=True), dict(siblingCount=0), dict(color="teal"), dict(sx=[{}]),
                                   dict(classes={}), dict(page=None), dict(sx=""),
                                   dict(count=State(0)), dict(page=State(0)), dict(page=State(40), count=5),
                                   dict(onChange=State(None)), dict(classes=State("")), dict(color=State("teal")),
                                   dict(onChange=print), dict(onChange=lambda *a, **k: None),
                                   dict(getItemAriaLabel=lambda t, p, s, extra=None: "x")])
def test_accepted_edge_values(bar, props):
    bar(**props)


def test_binding_errors_are_pythons():
    with pytest.raises(TypeError, match=r"^Pagination.__init__\(\) got multiple values for argument 'boundaryCount'$"):
        Pagination(1, boundaryCount=2)


def test_setter_changes_only_the_member(bar):
    w = bar(count=3)
    before = list(w.page_buttons)
    w._set_count(9)
    assert w._count == 9 and w.page_buttons == before


def test_setters_are_validated_once_at_class_creation(bar):
    # the wrapper keeps the plain setter reachable, as functools.wraps does
    assert Pagination._set_count.__wrapped__.__qualname__ == "Pagination._set_count"
    w = bar(count=4)
    with pytest.raises(ValueError):
        w._set_count(0)
    assert w._count == 4


def test_imported_services_are_looked_up_at_use(bar, monkeypatch):
    made = []
    real = ostrikel.Button

    class Spy(real):
        def __init__(self, **kwargs):
            made.append(kwargs)
            super().__init__(**kwargs)

    monkeypatch.setattr(ostrikel, "Button", Spy)
    bar(count=2)
    assert [m["text"] for m in made] == ["1", "2"]
    assert made[0] == dict(text="1", size="medium", variant="text", color="standard",
                           sx={"border-radius": "18px"}, disabled=False, selected=True)

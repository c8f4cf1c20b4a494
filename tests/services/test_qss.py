import pytest

from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style

SEL = "#Pagination-1"


@pytest.mark.parametrize("style, expected", [
    ({"color": "red", "padding": 4, "font-size": 12.5}, "color: red; padding: 4px; font-size: 12.5px;"),
    ({"opacity": 0.5, "font-weight": 500, "border": "1px solid red"},
     "opacity: 0.5; font-weight: 500; border: 1px solid red;"),
    ({"color": None, "props": {"size": 3}, "slots": {"x": {}}, ":hover": {"color": "blue"}, "width": 10},
     "width: 10px;"),
    ([{"color": "red"}, "junk", {"margin": 0}], "color: red; margin: 0px;"),
    ({}, ""),
    ("color: red;", ""),
    (None, ""),
], ids=["pixels", "plain-values", "nested-and-none-skipped", "list", "empty", "string", "none"])
def test_declarations_only(style, expected):
    assert get_qss_style(style) == expected


@pytest.mark.parametrize("style, expected", [
    ({"color": "red"}, ["#Pagination-1 { color: red; }"]),
    ({"color": "red", ":hover": {"color": "blue"}, "::tab": {"height": 3}},
     ["#Pagination-1 { color: red; }", "#Pagination-1:hover { color: blue; }", "#Pagination-1::tab { height: 3px; }"]),
    ({"QPushButton": {"margin": 1, ":checked": {"color": "red"}}, " QLabel": {"color": "grey"}},
     ["#Pagination-1 QPushButton { margin: 1px; }", "#Pagination-1 QPushButton:checked { color: red; }",
      "#Pagination-1 QLabel { color: grey; }"]),
    ({"color": "red", "props": {"color": "blue"}, "slots": {"QLabel": {"color": "blue"}}},
     ["#Pagination-1 { color: red; }"]),
    ([{"color": "red"}, {":hover": {"color": "blue"}}],
     ["#Pagination-1 { color: red; }", "#Pagination-1:hover { color: blue; }"]),
    (42, [""]),
], ids=["own", "pseudo", "descendants", "data-skipped", "list", "other-type"])
def test_scoped_rules(style, expected):
    assert get_qss_style(style, SEL).split("\n") == expected


def test_data_keys_are_not_declarations():
    assert get_qss_style({"size": 18, "border": "none"}) == "border: none;"

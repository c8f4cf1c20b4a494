"""Small services the avatar module imports."""
from qtpy.QtCore import QRunnable, QThreadPool

from velkin.hooks.use_runable import useRunnable
from velkin.material.styles.create_theme.create_palette import PaletteColor
from velkin.material.styles.create_theme.theme_reducer import ThemeState
from velkin.utils.data import convert_sx_params_to_dict, convert_sx_params_to_str


def test_use_runnable_wraps_a_call(qapp):
    seen = []
    runnable = useRunnable(seen.append, 5)
    assert isinstance(runnable, QRunnable) and seen == []
    QThreadPool.globalInstance().start(runnable)
    QThreadPool.globalInstance().waitForDone()
    assert seen == [5]


def test_theme_state_and_palette_colour():
    assert ThemeState().mode == "light" and ThemeState("dark").mode == "dark"
    colour = PaletteColor("#1", "#2", "#3", "#4", "#5")
    assert (colour.main, colour.lighter) == ("#1", "#5")


def test_sx_conversions():
    assert convert_sx_params_to_str({"color": "red", "padding": 4}) == "color: red; padding: 4px;"
    assert convert_sx_params_to_str("color: red;") == "color: red;" and convert_sx_params_to_str(None) == ""
    assert convert_sx_params_to_dict("color: red; padding : 4px;") == {"color": "red", "padding": "4px"}
    given = {"a": 1}
    assert convert_sx_params_to_dict(given) == given and convert_sx_params_to_dict(given) is not given
    assert convert_sx_params_to_dict(5) == {}

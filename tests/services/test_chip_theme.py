"""The theme's chip styles: every colour set has what a chip reads, in colours Qt accepts."""
import pytest
from qtpy.QtGui import QColor

from velkin.material.styles import Theme


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_every_colour_set_is_complete(mode):
    root = Theme(mode).components["PyChip"]["styles"]["root"]
    assert set(root) == {"default", "primary", "secondary", "info", "success", "warning", "error"}
    for name, colours in root.items():
        for variant in ("filledVariant", "outlinedVariant", "softVariant"):
            v = colours["props"][variant]
            # the close icon is drawn in one of these, so QColor must read them
            assert QColor(v["background-color"] if variant == "filledVariant" else v["classes"]["icon"]["color"]).isValid()
            assert v["color"] and v["slots"]["hover"]["background-color"]
            assert "hover" in colours["deleteIcon"]["props"][variant]
        assert {"smallSize", "mediumSize"} <= set(colours["props"])
        assert isinstance(colours["deleteIcon"]["size"], int) and "textContent" in colours

"""The gallery renders both themes offscreen."""
import importlib.util
import os

from qtpy.QtGui import QImage

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def test_screenshot_mode_writes_both_themes(qapp, tmp_path, capsys):
    spec = importlib.util.spec_from_file_location("gallery", os.path.join(ROOT, "examples", "gallery.py"))
    gallery = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(gallery)
    assert gallery.main(["--screenshot", str(tmp_path)]) == 0
    for mode in ("light", "dark"):
        image = QImage(str(tmp_path / f"gallery-{mode}.png"))
        assert not image.isNull() and image.width() > 400
    assert "gallery-dark.png" in capsys.readouterr().out

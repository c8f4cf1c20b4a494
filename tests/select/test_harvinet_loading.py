"""Loading the module: its imports, what it defines and the package's export."""
import os
import subprocess
import sys
import textwrap

from velkin.material.select.harvinet import Harvinet

PROBE = textwrap.dedent("""
    import sys
    # Each service the module imports, even those it only imports, must be there.
    for missing in ["velkin.utils.translator", "velkin.material.select.py_input_base",
                    "velkin.i18n.use_translation", "velkin.material.widget_base", "qtpy.QtWidgets"]:
        saved = sys.modules.get(missing)
        sys.modules[missing] = None
        try:
            import velkin.material.select.harvinet
        except ImportError:
            print("ImportError", missing)
        finally:
            if saved is None:
                del sys.modules[missing]
            else:
                sys.modules[missing] = saved
    import velkin.material.select.harvinet as h
    print(sorted(n for n in vars(h) if not n.startswith("__")))
""")


def test_every_import_must_succeed_and_nothing_else_is_defined():
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([sys.executable, "-c", PROBE], capture_output=True, text=True, env=env, check=True).stdout
    lines = out.splitlines()
    assert lines[:5] == [f"ImportError {m}" for m in ["velkin.utils.translator", "velkin.material.select.py_input_base",
                                                      "velkin.i18n.use_translation", "velkin.material.widget_base",
                                                      "qtpy.QtWidgets"]]
    assert lines[5] == str(sorted([
        "Any", "Callable", "Dict", "Harvinet", "Optional", "PyInputBase", "PyWidgetBase", "QEvent", "QHBoxLayout",
        "QObject", "QPlainTextEdit", "QRect", "QSize", "QTimer", "QWidget", "Qt", "State", "Union", "asyncio",
        "getTranslatedText", "get_qss_style", "i18n", "lru_cache", "useTheme", "uuid",
    ]))


def test_package_exports_the_class():
    import velkin.material.select as package

    assert package.Harvinet is Harvinet and "Harvinet" in package.__all__

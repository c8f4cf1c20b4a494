import os

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

import pytest  # noqa: E402


@pytest.fixture(autouse=True)
def _restore_shared_state():
    # The theme and the language are process-wide, so put them back after each test.
    yield
    from velkin.i18n import i18n
    from velkin.material.styles import useTheme

    useTheme().set_mode("light")
    i18n.set_language("en")

import pytest

from velkin.i18n import i18n
from velkin.material.styles import useTheme


@pytest.fixture(autouse=True)
def _restore_shared_state():
    # The theme and the language are process-wide, so put them back after each test.
    yield
    useTheme().set_mode("light")
    i18n.set_language("en")

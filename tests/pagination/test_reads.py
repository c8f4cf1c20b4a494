"""Which props each operation reads, and when: observed through a subclass's getters."""
import pytest

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination

PROPS = ["boundaryCount", "classes", "color", "count", "defaultPage", "disabled", "getItemAriaLabel",
         "hideNextButton", "hidePrevButton", "onChange", "page", "renderItem", "shape", "showFirstButton",
         "showLastButton", "siblingCount", "size", "sx", "variant"]


class Logged(Pagination):
    """Records every getter call in `reads` (after construction)."""

    reads = None


def _logging(name):
    base = getattr(Pagination, f"_get_{name}")

    def getter(self):
        if self.reads is not None:
            self.reads.append(name)
        return base(self)

    return getter


for _name in PROPS:
    setattr(Logged, f"_get_{_name}", _logging(_name))


@pytest.fixture
def logged(qtbot):
    def make(**props):
        w = Logged(**props)
        qtbot.addWidget(w)
        w.reads = []
        return w

    return make


@pytest.mark.parametrize(
    "props, disabled_reads",
    [
        (dict(), 2),
        (dict(hidePrevButton=True), 1),
        (dict(hideNextButton=True), 1),
        (dict(hidePrevButton=True, hideNextButton=True), 0),
    ],
)
def test_update_buttons_reads_disabled_per_step_item(logged, props, disabled_reads):
    w = logged(count=5, page=3, **props)
    w.update_buttons()
    assert w.reads.count("disabled") == disabled_reads


def test_numbered_item_reads_in_the_order_of_its_map(logged):
    w = logged(count=1)
    w.create_page_buttons()
    assert w.reads == ["count", "boundaryCount", "siblingCount", "renderItem",
                       "size", "variant", "color", "disabled",  # the map, size read once
                       "size",  # the minimum width
                       "getItemAriaLabel"]


def test_default_page_handler_reads_page_once(logged):
    default = State(2)
    w = logged(count=9, defaultPage=default)
    default.value = 4
    assert w.reads.count("page") == 1 and w._current_page == 4
    w.reads.clear()
    w._set_page(3)
    default.value = 5
    assert w.reads.count("page") == 1 and w._current_page == 4

"""Items whose own methods change the bar's item lists while the bar walks them."""
import gc

from qtpy.QtWidgets import QLabel

from velkin.material.button import Button

from pagination_helpers import labels, row


def rendering(make):
    """A renderItem that builds items with `make(**params)` and keeps them all."""
    made = []

    def render(params):
        item = make(**params)
        made.append(item)
        return item

    return render, made


def test_selection_that_rebuilds_the_window(bar):
    holder = {}

    class Rebuilding(Button):
        def set_selected(self, flag):
            super().set_selected(flag)
            if holder.get("bar") is not None and not holder.get("busy"):
                holder["busy"] = True
                try:
                    holder["bar"].create_page_buttons()
                finally:
                    holder["busy"] = False

    render, _ = rendering(Rebuilding)
    w = bar(count=30, page=15, renderItem=render)
    holder["bar"] = w
    for _ in range(3):
        w.update_buttons()
        gc.collect()
    w.next_page()
    assert labels(w) == [1, "...", 15, 16, 17, "...", 30]
    assert row(w)[1:-1] == w.page_buttons


def test_release_that_extends_the_page_items(bar):
    holder = {}

    class Growing(Button):
        def deleteLater(self):
            holder["bar"].page_buttons.extend(QLabel() for _ in range(64))
            super().deleteLater()

    render, _ = rendering(Growing)
    w = bar(count=10, renderItem=render)
    holder["bar"] = w
    w.create_page_buttons()
    assert labels(w) == [1, 2, "...", 10]
    w._init_ui()
    assert labels(w) == [1, 2, "...", 10]
    assert row(w)[1:-1] == w.page_buttons


def test_release_that_empties_the_navigation_list(bar):
    holder = {}

    class Clearing(QLabel):
        def deleteLater(self):
            references = holder["bar"]._button_references
            references.clear()
            references.extend(QLabel() for _ in range(64))
            super().deleteLater()

    w = bar(count=5, showFirstButton=True, showLastButton=True)
    holder["bar"] = w
    w._button_references[:0] = [Clearing(), Clearing()]
    w._init_ui()
    assert [type(i).__name__ for i in w._button_references] == ["IconButton"] * 4
    assert labels(w) == [1, 2, "...", 5]

"""Construction, the row and the delete control."""
import gc

import pytest
import shiboken6
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame, QLabel, QPushButton, QToolButton

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.chip import Chip

from chip_helpers import row


def test_the_chip_names_itself_and_its_parts(chip):
    a, b = chip("a", onDelete=print), chip("b")
    assert a.objectName() == b.objectName() == "PyChip"
    assert a._lbl_content.objectName() == "OviChipTextContent"
    assert a._btn_delete_icon.objectName() == "OviChipDeleteIcon"
    assert a.layout().contentsMargins().left() == 0 and a.layout().contentsMargins().top() == 0


def test_the_object_name_is_a_uuid_until_the_build():
    seen = []

    class Probe(Chip):
        def _init_ui(self):
            seen.append(self.objectName())
            super()._init_ui()

    w = Probe("a")
    assert seen[0].startswith("PyChip_") and len(seen[0]) == len("PyChip_") + 36
    assert w.objectName() == "PyChip"
    w.deleteLater()


@pytest.mark.parametrize("variant", ["soft", "outlined", "filled", State("soft")])
def test_variants_that_build(chip, variant):
    assert chip("a", variant=variant).layout() is not None


@pytest.mark.parametrize("variant", ["text", "Filled", "", State("text")])
def test_unknown_variant_fails_before_anything_is_built(variant):
    built = []

    class Probe(Chip):
        def _init_ui(self):
            built.append(self)
            super()._init_ui()

    shown = variant.value if isinstance(variant, State) else variant
    with pytest.raises(TypeError) as err:
        Probe("a", variant=variant, onDelete=print)
    assert str(err.value) == (
        f"Argument 'variant' has incorrect value (expected in ['soft', 'outlined', 'filled'], got {shown})"
    )
    w = built[0]
    assert w.objectName() == "PyChip" and w.layout() is None and w.children() == []
    w.deleteLater()


def test_row_with_avatar_or_icon(chip):
    avatar, icon = QLabel("A"), QLabel("I")
    w = chip("a", avatar=avatar, icon=icon)
    assert row(w) == [avatar, w._lbl_content]
    assert icon.parent() is None
    w = chip("b", icon=icon)
    assert row(w) == [icon, w._lbl_content] and icon.parent() is w
    w = chip("c", avatar=State(QLabel("S")))
    assert row(w)[0].text() == "S"


def test_row_without_a_delete_control(chip):
    w = chip("a")
    assert row(w) == [w._lbl_content] and w._btn_delete_icon is None
    assert w.findChild(QToolButton) is None


def test_built_delete_button_reports_the_key(chip):
    got = []
    w = chip("a", key="k1", onDelete=got.append)
    button = w._btn_delete_icon
    assert isinstance(button, QToolButton) and row(w)[-1] is button and button.text() == ""
    assert button.cursor().shape() == Qt.CursorShape.PointingHandCursor
    button.click()
    assert got == ["k1"]
    w._set_key("k2")
    button.click()
    assert got == ["k1", "k1"]  # the key bound at build time


def test_delete_without_a_key_passes_none(chip):
    got = []
    w = chip("a", onDelete=lambda *args: got.append(args))
    w._btn_delete_icon.click()
    assert got == [(None,)]


def test_delete_looks_up_on_delete_at_each_click(chip):
    first, second = [], []
    w = chip("a", key=1, onDelete=first.append)
    w._set_onDelete(second.append)
    w._btn_delete_icon.click()
    assert first == [] and second == [1]
    w._set_onDelete(None)
    w._btn_delete_icon.click()  # calls nothing, raises nothing
    assert second == [1]


def test_on_delete_and_key_as_states(chip):
    got = []
    callback = State(None)
    w = chip("a", key=State("k"), onDelete=callback)
    assert w._btn_delete_icon is not None  # a State counts as given
    w._btn_delete_icon.click()
    callback.value = got.append
    w._btn_delete_icon.click()
    assert got == ["k"]


def test_callers_delete_control(chip):
    got = []
    control = QPushButton("x")
    w = chip("a", deleteIcon=control, onDelete=got.append)
    assert w._btn_delete_icon is control and row(w)[-1] is control
    assert control.objectName() == "OviChipDeleteIcon"
    assert control.cursor().shape() == Qt.CursorShape.PointingHandCursor
    assert w.findChild(QToolButton) is None
    control.click()
    assert got == []
    assert chip("b", deleteIcon=QPushButton("y"))._btn_delete_icon.objectName() == "OviChipDeleteIcon"


def test_callers_control_without_needed_operations_is_refused_by_name():
    with pytest.raises(TypeError, match="'deleteIcon': expected QWidget with setIconSize"):
        Chip("a", deleteIcon=QLabel("x"))  # a label has no icon size


@pytest.mark.parametrize("disabled", [True, State(True)])
def test_disabled_chip_disables_its_children(chip, disabled):
    got = []
    w = chip("a", disabled=disabled, onDelete=got.append)
    assert not w.isEnabled() and not w._btn_delete_icon.isEnabled()
    w._btn_delete_icon.click()
    assert got == []


def test_disabled_state_holding_false_builds_an_enabled_chip(chip):
    assert chip("a", disabled=State(False)).isEnabled()


def test_labels_from_state_and_callable(chip):
    assert chip(State("from state"))._lbl_content.text() == "from state"
    i18n.set_language("fr")
    assert chip(lambda: "Next page")._lbl_content.text() == "Page suivante"
    assert chip(State(lambda: "Last page"))._lbl_content.text() == "Dernière page"


@pytest.mark.parametrize("on_delete", [None, print])
def test_a_callable_label_follows_the_language(chip, on_delete):
    w = chip(lambda: "Next page", onDelete=on_delete)
    for language, text in (("fr", "Page suivante"), ("vi", "Trang sau"), ("en", "Next page")):
        i18n.set_language(language)
        assert w._lbl_content.text() == text
    if on_delete is not None:
        assert w._btn_delete_icon.toolTip() == "Delete Next page"


def test_named_options_go_to_the_frame(chip):
    parent = QFrame()
    w = Chip("a", parent=parent, toolTip="tip")
    assert w.parent() is parent and w.toolTip() == "tip"
    parent.deleteLater()


def test_an_unknown_named_option_is_refused_as_any_qt_widget_refuses_it(chip):
    with pytest.raises(AttributeError, match="'colour' is not a Qt property or a signal"):
        Chip("x", colour="red")
    assert chip("x", minimumWidth=50).minimumWidth() == 50


class EmptyLabel(QLabel):
    def __len__(self):
        return 0


class EmptyButton(QPushButton):
    def __len__(self):
        return 0


class FickleButton(QPushButton):
    """True and false by turns, each time it is asked."""
    asked = 0

    def __bool__(self):
        FickleButton.asked += 1
        return FickleButton.asked % 2 == 1


@pytest.mark.parametrize("prop, make", [("avatar", EmptyLabel), ("icon", EmptyLabel), ("deleteIcon", EmptyButton)])
def test_a_widget_whose_class_counts_it_empty_is_placed(chip, prop, make):
    widget = make("w")
    w = chip("x", **{prop: widget})
    assert widget in row(w) and widget.parentWidget() is w


@pytest.mark.parametrize("prop", ["avatar", "icon", "deleteIcon"])
def test_a_widget_whose_truth_changes_is_given_back_when_the_build_fails(qapp, prop):
    widget = FickleButton("w")
    with pytest.raises(ZeroDivisionError):
        Chip("x", sx=lambda: 1 / 0, **{prop: widget})
    gc.collect()
    assert shiboken6.isValid(widget) and widget.parentWidget() is None

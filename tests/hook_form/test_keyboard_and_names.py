"""The fields by keyboard alone and for assistive technology: every control named, reached by Tab in
reading order, acting on its key, and left again."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QAccessible
from qtpy.QtWidgets import QApplication, QPushButton, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.checkbox import Checkbox
from velkin.material.form_provider import FormProvider
from velkin.material.hook_form import CalvetAvatar, Pemrick, RHFMultiCheckbox, Sorvik


def name_of(widget):
    return QAccessible.queryAccessibleInterface(widget).text(QAccessible.Text.Name)


def role_of(widget):
    return QAccessible.queryAccessibleInterface(widget).role()


def test_checkboxes_are_named_by_their_labels_in_every_language(make):
    terms = make(Pemrick, "terms", label="I accept the terms")
    group = make(RHFMultiCheckbox, "topics", options=[{"label": "Qt", "value": 1},
                                                      {"label": lambda: "Next page", "value": 2}])
    box = terms.findChild(Checkbox)
    assert (name_of(box), role_of(box)) == ("I accept the terms", QAccessible.Role.CheckBox)
    assert [name_of(b) for b in group.findChildren(Checkbox)] == ["Qt", "Next page"]
    i18n.set_language("fr")
    assert [name_of(b) for b in group.findChildren(Checkbox)] == ["Qt", "Page suivante"]


@pytest.mark.parametrize("label, english, french", [
    ("Name", "Name", "Name"),
    (lambda: "Next page", "Next page", "Page suivante"),
    (State("Last page"), "Last page", "Last page"),
])
def test_text_input_is_named_by_its_label(make, label, english, french):
    field = make(Sorvik, "f", label=label)
    assert (name_of(field.textField._input), role_of(field.textField._input)) == (
        english, QAccessible.Role.EditableText)
    i18n.set_language("fr")
    assert name_of(field.textField._input) == french


def test_avatar_upload_is_named_with_a_tooltip_in_every_language(make):
    upload = make(CalvetAvatar, "photo")._upload_avatar
    assert (name_of(upload), upload.toolTip(), role_of(upload)) == (
        "Upload photo", "Upload photo", QAccessible.Role.Button)
    i18n.set_language("fr")
    assert (name_of(upload), upload.toolTip(), upload.text()) == ("Téléverser une photo",) * 3
    i18n.set_language("vi")
    assert name_of(upload) == "Tải ảnh lên"


@pytest.fixture
def form_window(qtbot):
    """A shown form between two plain buttons, its fields built in reading order."""
    window = QWidget()
    qtbot.addWidget(window)
    before = QPushButton("before")
    fields = {
        "name": Sorvik("name", label="Name"),
        "bio": Sorvik("bio", label="About you", multiline=True),
        "terms": Pemrick("terms", label="I accept the terms"),
        "topics": RHFMultiCheckbox("topics", options=[{"label": "Qt", "value": "qt"},
                                                      {"label": "C++", "value": "cpp"}]),
        "photo": CalvetAvatar("photo"),
    }
    after = QPushButton("after")
    layout = QVBoxLayout(window)
    for widget in (before, *fields.values(), after):
        layout.addWidget(widget)
    form = FormProvider(window)
    form.register(*fields.values())
    window.show()
    qtbot.waitExposed(window)
    with qtbot.waitActive(window):
        window.activateWindow()
    before.setFocus()
    controls = [before, fields["name"].textField._input, fields["bio"].textField._input,
                fields["terms"].findChild(Checkbox), *fields["topics"].findChildren(Checkbox),
                fields["photo"]._upload_avatar, after]
    yield form, fields, controls  # the window lives as long as the test


def test_tab_visits_every_control_once_in_reading_order_and_leaves(qtbot, form_window):
    _, _, controls = form_window
    seen = [controls[0]]
    for _ in controls[1:]:
        qtbot.keyClick(QApplication.focusWidget(), Qt.Key.Key_Tab)
        seen.append(QApplication.focusWidget())
    assert seen == controls
    for _ in controls[1:]:
        qtbot.keyClick(QApplication.focusWidget(), Qt.Key.Key_Backtab, Qt.KeyboardModifier.ShiftModifier)
        seen.append(QApplication.focusWidget())
    assert seen[len(controls):] == controls[-2::-1]


def test_keys_act_on_the_focused_control(qtbot, form_window, file_dialog):
    form, fields, controls = form_window
    bio, terms, qt, cpp, photo = controls[2:7]
    bio.setFocus()
    qtbot.keyClicks(bio, "Hi")
    qtbot.keyClick(bio, Qt.Key.Key_Tab)
    assert bio.toPlainText() == "Hi" and terms.hasFocus()
    qtbot.keyClick(terms, Qt.Key.Key_Space)
    cpp.setFocus()
    qtbot.keyClick(cpp, Qt.Key.Key_Space)
    assert form.values["terms"] is True and form.values["topics"] == ["cpp"] and form.values["bio"] == "Hi"
    file_dialog.answers = [["/pictures/ada.png"], ["/pictures/grace.png"]]
    seen = []
    fields["photo"].valueChanged.connect(seen.append)
    qtbot.keyClick(photo, Qt.Key.Key_Return)
    qtbot.keyClick(photo, Qt.Key.Key_Space)
    assert seen == ["/pictures/ada.png", "/pictures/grace.png"] and len(file_dialog.asked) == 2

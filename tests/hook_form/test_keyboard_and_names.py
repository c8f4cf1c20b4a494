"""The fields by keyboard alone and for assistive technology: every control named, reached by Tab in
reading order, acting on its key, and left again."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QAccessible
from qtpy.QtWidgets import QApplication, QLabel, QPushButton, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.checkbox import Checkbox
from velkin.material.form_provider import FormProvider
from velkin.material.hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik
from velkin.material.upload import Upload, UploadBox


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


@pytest.mark.parametrize("cls, upload_class, english, french, vietnamese", [
    (CalvetAvatar, None, "Upload photo", "Téléverser une photo", "Tải ảnh lên"),
    (CalvetBox, UploadBox, "Drop or select a file", "Déposez ou choisissez un fichier", "Thả hoặc chọn một tệp"),
    (Calvet, Upload, "Drop or select files", "Déposez ou choisissez des fichiers", "Thả hoặc chọn các tệp"),
])
def test_uploads_are_named_with_a_tooltip_in_every_language(make, cls, upload_class, english, french,
                                                            vietnamese):
    field = make(cls, "f")
    upload = field._upload_avatar if upload_class is None else field.findChild(upload_class)
    assert (name_of(upload), upload.toolTip(), role_of(upload)) == (english, english, QAccessible.Role.Button)
    i18n.set_language("fr")
    assert (name_of(upload), upload.toolTip()) == (french, french)
    if upload_class is not UploadBox:  # the others show it too
        assert french in [label.text() for label in upload.findChildren(QLabel)] + [upload.text()]
    i18n.set_language("vi")
    assert name_of(upload) == vietnamese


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
        "cover": CalvetBox("cover"),
        "files": Calvet("files"),
    }
    after = QPushButton("after")
    layout = QVBoxLayout(window)
    for widget in (before, *fields.values(), after):
        layout.addWidget(widget)
    form = FormProvider(window)
    form.register(*fields.values())
    with qtbot.waitExposed(window):
        window.show()
    with qtbot.waitActive(window):
        window.activateWindow()
    before.setFocus()
    controls = [before, fields["name"].textField._input, fields["bio"].textField._input,
                fields["terms"].findChild(Checkbox), *fields["topics"].findChildren(Checkbox),
                fields["photo"]._upload_avatar, fields["cover"].findChild(UploadBox), fields["files"].findChild(Upload),
                after]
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
    # Enter and Space open each upload's file dialog
    file_dialog.answers = [["/pictures/ada.png"], ["/pictures/grace.png"], ["/a.png"], ["/b.png"], ["/c.png"]]
    seen = []
    fields["photo"].valueChanged.connect(seen.append)
    qtbot.keyClick(photo, Qt.Key.Key_Return)
    qtbot.keyClick(photo, Qt.Key.Key_Space)
    assert seen == ["/pictures/ada.png", "/pictures/grace.png"]
    cover, files = controls[7:9]
    qtbot.keyClick(cover, Qt.Key.Key_Enter, Qt.KeyboardModifier.KeypadModifier)
    qtbot.keyClick(files, Qt.Key.Key_Space)
    qtbot.keyClick(files, Qt.Key.Key_Return)
    assert cover.files() == ["/a.png"] and files.files() == ["/b.png", "/c.png"]
    assert form.values["cover"] is True and form.values["files"] is True and len(file_dialog.asked) == 5

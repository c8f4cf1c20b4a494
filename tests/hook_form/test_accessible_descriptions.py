"""For assistive technology, a field's control is described by the texts shown with it, live: a helper text, the
form's error message, an upload's own texts; the checkbox group is a group named by its label."""
import pytest
from qtpy.QtGui import QAccessible, QPixmap
from qtpy.QtWidgets import QLineEdit, QPlainTextEdit

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.checkbox import Checkbox
from velkin.material.described import describe
from velkin.material.hook_form.calvet import Calvet, CalvetAvatar, CalvetBox
from velkin.material.hook_form.pemrick import Pemrick, RHFMultiCheckbox
from velkin.material.hook_form.sorvik import Sorvik
from velkin.material.upload import Upload, UploadAvatar, UploadBox

NAME, DESCRIPTION = QAccessible.Text.Name, QAccessible.Text.Description
OPTIONS = [{"label": "Qt", "value": "qt"}, {"label": "C++", "value": "cpp"}]


def error(field, *messages):
    field.state({"field": field._name, "error": True, "error_message": list(messages)})


def valid(field):
    field.state({"field": field._name, "error": False, "error_message": []})


def described(widget):
    """The description as given; an empty one reaches assistive technology as the tooltip, as Qt does."""
    text = widget.accessibleDescription()
    assert QAccessible.queryAccessibleInterface(widget).text(DESCRIPTION) == (text or widget.toolTip())
    return text


@pytest.mark.parametrize("build, control, helper", [
    (lambda: Sorvik("name", label="Name", helperText="not shown"), QLineEdit, ""),
    (lambda: Sorvik("bio", label="About", multiline=True), QPlainTextEdit, ""),
    (lambda: Pemrick("terms", label="I accept", helperText="not shown"), Checkbox, ""),
    (lambda: RHFMultiCheckbox("topics", label="Topics", options=OPTIONS, helperText="Pick any"), None, "Pick any"),
    (lambda: CalvetAvatar("photo", helperText="PNG or JPEG"), UploadAvatar, "PNG or JPEG"),
    (lambda: CalvetBox("cover", helperText="not shown"), UploadBox, ""),
    (lambda: Calvet("files", helperText="Images only"), Upload, "Images only"),
])
def test_the_control_is_described_by_what_shows_with_it(make, build, control, helper):
    field = make(lambda: build())
    target = field if control is None else field.findChild(control)
    assert described(target) == helper
    error(field, "Required", "second message, not shown")
    shown_with_helper = "Required" if control is None else "\n".join(t for t in (helper, "Required") if t)
    assert described(target) == shown_with_helper
    error(field)  # an error without words shows an empty line
    assert described(target) == ("" if control is None else helper)
    valid(field)
    assert described(target) == ("" if control is None else helper)
    field.state({"field": "another", "error": True, "error_message": ["not mine"]})
    assert "not mine" not in described(target)


def test_an_upload_reads_its_files_before_the_message(make, tmp_path):
    field = make(Calvet, "files", helperText="Images only")
    upload = field.findChild(Upload)
    paths = []
    for name in ("a.png", "b.png"):
        path = tmp_path / name
        QPixmap(4, 4).save(str(path))
        paths.append(str(path))
    upload._take(paths)
    error(field, "Too many")
    assert described(upload) == "Images only\na.png, b.png\nToo many"
    upload._take(paths[:1])
    assert described(upload) == "Images only\na.png, b.png\nToo many"  # already held: nothing new


@pytest.mark.parametrize("label, name, name_vi", [
    ("Topics", "Topics", "Topics"),
    (lambda: "Next page", "Next page", "Trang sau"),
    (State("Topics"), "Topics", "Topics"),
])
def test_the_group_is_a_group_named_by_its_label(make, listening, label, name, name_vi):
    group = make(RHFMultiCheckbox, "topics", label=label, options=OPTIONS)
    face = QAccessible.queryAccessibleInterface(group)
    assert (face.role(), face.text(NAME)) == (QAccessible.Role.Grouping, name)
    i18n.set_language("vi")
    assert face.text(NAME) == name_vi
    if isinstance(label, State):
        label.set_value("Subjects")
        assert face.text(NAME) == "Subjects"
    group.setAccessibleName("Mine")
    assert face.text(NAME) == "Mine"


def test_a_group_without_label_is_an_unnamed_group(make, listening):
    face = QAccessible.queryAccessibleInterface(make(RHFMultiCheckbox, "topics", options=OPTIONS))
    assert (face.role(), face.text(NAME)) == (QAccessible.Role.Grouping, "")


def test_describe_refuses_a_part_it_does_not_know(make):
    box = make(Checkbox)
    with pytest.raises(ValueError, match="part must be one of own, helper, message"):
        describe(box, "footer", "x")

"""A small form end to end: a provider, fields of every kind, errors and values."""
import pytest

from velkin.material.checkbox import Checkbox
from velkin.material.form_provider import FormProvider
from velkin.material.hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik
from qtpy.QtWidgets import QVBoxLayout, QWidget


@pytest.fixture
def signup(qtbot):
    page = QWidget()
    qtbot.addWidget(page)
    layout = QVBoxLayout(page)
    fields = {
        "name": Sorvik("name", label="Name"),
        "age": Sorvik("age", label="Age", type="int"),
        "terms": Pemrick("terms", label="I accept the terms"),
        "topics": RHFMultiCheckbox("topics", label="Topics", helperText="Pick any",
                                   options=[{"label": "Qt", "value": "qt"}, {"label": "C++", "value": "cpp"}]),
        "photo": CalvetAvatar("photo"),
        "files": Calvet("files"),
    }
    for field in fields.values():
        layout.addWidget(field)
    form = FormProvider()
    form.register(*fields.values())
    page.show()
    form.page = page  # the page lives as long as the test
    return form, fields


def test_errors_reach_only_their_fields(signup):
    form, fields = signup
    form.set_error("name", ["Name is required"])
    form.set_error("terms", ["Please accept"])
    assert fields["name"].lbl_helper_text.text() == "Name is required"
    assert fields["name"].lbl_helper_text.isVisible() and fields["name"].textField._in_error
    assert fields["terms"].lbl_helper_text.text() == "Please accept"
    assert fields["age"].lbl_helper_text.text() == "" and not fields["age"].textField._in_error
    assert fields["topics"].lbl_helper_text.text() == "Pick any"
    form.clear_error("name")
    assert not fields["name"].lbl_helper_text.isVisible() and not fields["name"].textField._in_error
    assert fields["terms"].lbl_helper_text.isVisible()


def test_user_input_reaches_the_form(signup, qtbot):
    form, fields = signup
    qtbot.keyClicks(fields["name"].textField._input, "Ada")
    qtbot.keyClicks(fields["age"].textField._input, "36")
    fields["terms"].findChild(Checkbox).click()
    qt, cpp = fields["topics"].findChildren(Checkbox)
    cpp.click()
    qt.click()
    fields["photo"].handle_avatar_changed("ada.png")
    fields["files"]._on_change(2)
    assert form.values == {"name": "Ada", "age": 36, "terms": True, "topics": ["cpp", "qt"], "photo": "ada.png",
                           "files": True}
    # the fields that report to the form's own state hold the same values
    assert fields["name"]._state.value == "Ada" and fields["age"]._state.value == 36
    assert fields["terms"]._state.value is True


def test_the_form_sets_values_back(signup):
    form, fields = signup
    fields["age"].set_value("41")
    fields["topics"].set_value(["qt"])
    fields["photo"].set_value("grace.png")
    assert fields["age"].textField.text() == "41"
    assert [b.isChecked() for b in fields["topics"].findChildren(Checkbox)] == [True, False]
    assert form.values == {"name": None, "age": 41, "terms": False, "topics": ["qt"], "photo": "grace.png",
                           "files": None}
    fields["age"].textField._input.clear()
    fields["age"].textField._input.textEdited.emit("")
    assert form.values["age"] is None and fields["age"]._state.value is None


@pytest.mark.parametrize("build, held", [
    (lambda: Sorvik("f", value="Ada"), "Ada"),
    (lambda: Sorvik("f", value="Ada", defaultValue="Paris"), "Paris"),
    (lambda: Sorvik("f", type="int", value="36"), "36"),
    (lambda: Sorvik("f"), None),
    (lambda: Pemrick("f", checked=1), True),
    (lambda: Pemrick("f"), False),
    (lambda: RHFMultiCheckbox("f"), []),
    (lambda: CalvetAvatar("f", value="ada.png"), "ada.png"),
    (lambda: CalvetBox("f", value="cover.png"), "cover.png"),
    (lambda: Calvet("f"), None),
], ids=["value", "defaultValue", "number text", "empty text", "checked", "unchecked", "group", "avatar", "box",
        "files"])
def test_the_form_holds_what_a_field_shows_from_registration_on(qtbot, build, held):
    field = build()
    qtbot.addWidget(field)
    form = FormProvider()
    form.register(field)
    assert form.values == {"f": held}


def test_the_form_holds_a_group_set_before_registration(qtbot):
    group = RHFMultiCheckbox("topics", options=[{"label": "Qt", "value": "qt"}])
    qtbot.addWidget(group)
    group.set_value(["qt"])
    form = FormProvider()
    form.register(group)
    group.findChild(Checkbox).click()
    assert form.values == {"topics": []}
    group.findChild(Checkbox).click()
    assert form.values == {"topics": ["qt"]}

"""The form widgets the form-bound fields assemble, and the form provider."""
import pytest
from qtpy.QtCore import QPoint, Qt, Signal
from qtpy.QtGui import QColor, QPixmap
from qtpy.QtWidgets import QLabel, QStyle, QStyleOptionButton, QVBoxLayout, QWidget

from velkin.material.box import Box
from velkin.material.checkbox import Checkbox
from velkin.material.controller import Controller
from velkin.material.form_control_label import FormControlLabel
from velkin.material.form_helper_text import FormHelperText
from velkin.material.form_provider import FormProvider
from velkin.material.hook_form import Pemrick
from velkin.material.styles import useTheme
from velkin.material.styles.create_theme.components.defaults import filled_text_color
from velkin.material.textfield import TextField
from velkin.material.upload import Upload, UploadAvatar, UploadBox


@pytest.fixture
def own(qtbot):
    def add(widget):
        qtbot.addWidget(widget)
        return widget

    return add


def test_controller_shows_its_render_widget(own):
    inner = QLabel("x")
    controller = own(Controller(name="f", control=False, render=inner))
    assert inner.parent() is controller


def test_checkbox_reports_user_changes_only(own):
    seen = []
    paired = own(Checkbox(value=None, checked=True, onChange=seen.append))
    plain = own(Checkbox(checked=0, onChange=seen.append))
    assert paired.isChecked() and not plain.isChecked() and paired._value is None
    paired.click()
    plain.click()
    paired.set_checked(True)
    assert seen == [(None, False), True] and paired.isChecked()


def test_form_control_label_owns_its_control_and_clicks_it(own, qtbot):
    seen = []
    box = Checkbox(onChange=seen.append)
    pairing = own(FormControlLabel(label="Agree", control=box))
    pairing.show()
    label = pairing.findChild(QLabel)
    assert box.parent() is pairing and label.text() == "Agree"
    qtbot.mouseClick(label, Qt.MouseButton.LeftButton)
    assert seen == [True]


def test_text_field_reports_typing_not_values_it_is_given(own, qtbot):
    seen = []
    field = own(TextField(key=None, label="Age", value=None, type="int", defaultValue="3", multiline=False,
                          InputProps=None, placeholder="years", error=True))
    field.valueChanged.connect(seen.append)
    assert field.text() == "3" and field._input.placeholderText() == "years"
    field._set_value(value=12, valueChanged=False)
    field._set_value(value=None, valueChanged=False)
    assert field.text() == "" and seen == []
    qtbot.keyClicks(field._input, "7")
    field._set_value(value=5.5)
    assert seen == ["7", 5.5]


def test_multiline_text_field(own):
    seen = []
    field = own(TextField(multiline=True, value="a"))
    field.valueChanged.connect(seen.append)
    field._set_value(value="b", valueChanged=False)
    field._input.insertPlainText("c")
    assert seen == ["cb"]


def test_text_field_error_display(own):
    field = own(TextField(error=True))
    field._set_slot({"slot": "error", "message": ["Required"]})
    assert field._in_error and useTheme().palette.error.main in field._input.styleSheet()
    field._set_slot({"slot": "valid"})
    assert not field._in_error
    quiet = own(TextField(error=False))
    quiet._set_slot({"slot": "error", "message": ["x"]})
    assert not quiet._in_error


def test_helper_text_and_uploads(own, tmp_path):
    assert own(FormHelperText(error="Max 3 MB")).text() == "Max 3 MB"
    assert own(FormHelperText(error=None)).text() == ""
    own(UploadBox(files=[], error=True))
    upload = own(Upload(multiple=True, accept={"image/*": []}, files=[], error=True, helperText="Images only"))
    assert "Images only" in [label.text() for label in upload.findChildren(QLabel)]
    avatar = own(UploadAvatar(value=None, onChange=print, file="field.value", error=True))
    assert avatar.text() == "Upload photo"
    image = tmp_path / "me.png"
    pixmap = QPixmap(8, 8)
    pixmap.fill(Qt.GlobalColor.red)
    pixmap.save(str(image))
    avatar._set_value(str(image))
    assert avatar.text() == "" and not avatar.icon().isNull()


def test_box_keeps_order(own):
    a, b = QLabel("a"), QLabel("b")
    box = own(Box(children=[a, b]))
    assert [box.layout().itemAt(i).widget() for i in range(2)] == [a, b]


def test_form_provider_hands_out_its_signal_and_collects_values(qapp):
    class Field(Controller):
        valueChanged = Signal(object)

        def __init__(self):
            super().__init__()
            self._name = "f"
            self._value = 0
            self.states = []
            self.stateSignal = None

    form = FormProvider()
    field = Field()
    form.register(field)
    assert field.stateSignal is form.stateSignal and form.values == {"f": 0}
    field.stateSignal.connect(field.states.append)
    form.set_error("f", ("a",))
    form.clear_error("f")
    assert field.states == [{"field": "f", "error": True, "error_message": ["a"]},
                            {"field": "f", "error": False, "error_message": []}]
    field.valueChanged.emit(3)
    assert form.values == {"f": 3}


def test_qss_names_and_caption_size():
    import velkin.qss_name as names

    assert names.__all__ and all(isinstance(getattr(names, n), str) for n in names.__all__)
    assert str(useTheme().typography.caption.fontSize).endswith("px")


def indicator_image(box):
    option = QStyleOptionButton()
    box.initStyleOption(option)
    area = box.style().subElementRect(QStyle.SubElement.SE_CheckBoxIndicator, option, box)
    return box.grab().toImage().copy(area)


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_checkbox_states_look_apart(own, settle, mode):
    useTheme().set_mode(mode)
    looks = {}
    for checked in (False, True):
        for state in ("normal", "hover", "disabled"):
            box = own(Checkbox(checked=checked))
            box.setEnabled(state != "disabled")
            box.show()
            settle()
            box.setAttribute(Qt.WidgetAttribute.WA_UnderMouse, state == "hover")
            looks[checked, state] = indicator_image(box)
    assert len({image.bits().tobytes() for image in looks.values()}) == len(looks)
    # Checked, the box in the primary colour holds a tick in the colour of text on primary.
    image = looks[True, "normal"]
    side = image.width()
    primary = QColor(useTheme().palette.primary.main)
    tick = QColor(filled_text_color(useTheme().palette))
    assert image.pixelColor(round(0.35 * side), round(0.3 * side)) == primary  # above the tick
    assert image.pixelColor(round(0.43 * side), round(0.70 * side) - 1) == tick


def test_form_control_label_keeps_its_label_beside_the_box(own, settle):
    window = own(QWidget())
    form = FormProvider(window)
    terms = Pemrick("terms", label="I accept the terms")
    form.register(terms)
    QVBoxLayout(window).addWidget(terms)
    window.resize(700, 120)
    window.show()
    settle()
    box = terms.findChild(Checkbox)
    label = next(label for label in terms.findChildren(QLabel) if label.text() == "I accept the terms")

    def places():
        return box.mapTo(window, QPoint(0, 0)), label.mapTo(window, QPoint(0, 0))

    before = places()
    box_right = before[0].x() + round(box._indicator().right())
    # The first column of the label's text: the first one unlike the background.
    image = window.grab().toImage()
    row = before[1].y() + label.height() // 2
    background = image.pixelColor(box_right + 1, before[0].y() + 1)
    ink = next(x for x in range(box_right, 700)
               if any(image.pixelColor(x, y) != background for y in range(row - 6, row + 6)))
    assert 6 <= ink - box_right <= 10
    assert before[1].x() + label.sizeHint().width() < 350  # then free space
    form.set_error("terms", ["Please accept the terms"])
    settle()
    assert places() == before


class NoTruth:
    def __bool__(self):
        raise ValueError("ambiguous")


class NoText:
    def __str__(self):
        raise RuntimeError("no text")

    def __repr__(self):
        return "NoText()"


@pytest.mark.parametrize("build, error, message", [
    (lambda: FormProvider(parent=3), TypeError,
     "velkin.material.form_provider: invalid type for 'parent': expected QObject | None, got int (3)"),
    (lambda: FormProvider().register(Pemrick("a"), 3), TypeError,
     "velkin.material.form_provider: invalid type for 'fields': expected a form field"),
    (lambda: Upload(accept=3), TypeError, "velkin.material.upload: invalid type for 'accept': expected dict | None"),
    (lambda: Upload(accept={"image/*": [3]}), TypeError, "velkin.material.upload: invalid type for 'accept'"),
    (lambda: Upload(accept={"x-unknown/nothing": []}), ValueError,
     "velkin.material.upload: invalid value for 'accept': 'x-unknown/nothing'"),
    (lambda: Upload(files="a.png"), TypeError, "velkin.material.upload: invalid type for 'files'"),
    (lambda: Upload(helperText=3), TypeError, "velkin.material.upload: invalid type for 'helperText'"),
    (lambda: Upload(multiple=NoTruth()), TypeError, "velkin.material.upload: invalid type for 'multiple'"),
    (lambda: UploadBox(parent="window"), TypeError, "velkin.material.upload: invalid type for 'parent'"),
    (lambda: UploadAvatar(onChange=3), TypeError,
     "velkin.material.upload: invalid type for 'onChange': expected Callable | None, got int (3)"),
    (lambda: TextField(placeholder=3), TypeError, "velkin.material.textfield: invalid type for 'placeholder'"),
    (lambda: TextField(type="int", value="x"), ValueError,
     "velkin.material.textfield: invalid value for 'value': 'x' (expected a whole number in decimal digits"),
    (lambda: TextField(type="float", defaultValue="nan"), ValueError,
     "velkin.material.textfield: invalid value for 'defaultValue': 'nan'"),
    (lambda: TextField(value=NoText()), TypeError, "velkin.material.textfield: invalid type for 'value'"),
    (lambda: Checkbox(onChange="yes"), TypeError, "velkin.material.checkbox: invalid type for 'onChange'"),
    (lambda: Checkbox(checked=NoTruth()), TypeError, "velkin.material.checkbox: invalid type for 'checked'"),
    (lambda: FormControlLabel(label=NoText()), TypeError,
     "velkin.material.form_control_label: invalid type for 'label'"),
])
def test_form_widgets_refuse_props_that_can_never_work_by_name(qapp, build, error, message):
    with pytest.raises(error) as info:
        build()
    assert str(info.value).startswith(message)

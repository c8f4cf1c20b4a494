"""CalvetAvatar, CalvetBox and Calvet: the upload fields."""
import inspect

import pytest
from qtpy.QtCore import QMimeData, QPointF, Qt, QUrl
from qtpy.QtGui import QDragEnterEvent, QDropEvent, QPixmap
from qtpy.QtWidgets import QApplication, QHBoxLayout, QLabel, QVBoxLayout, QWidget

from velkin.material.box import Box
from velkin.material.controller import Controller
from velkin.material.form_provider import FormProvider
from velkin.material.hook_form import calvet
from velkin.material.hook_form.calvet import Calvet, CalvetAvatar, CalvetBox
from velkin.material.upload import Upload, UploadAvatar, UploadBox


def test_module_shape():
    for name in ("Callable", "Optional", "Property", "Slot", "Signal", "Qt", "QWidget", "QVBoxLayout", "QLabel",
                 "QHBoxLayout", "Controller", "Box", "FormHelperText", "HSpacer", "Upload", "UploadBox",
                 "UploadAvatar", "useTheme", "useState", "QSS_UPLOAD"):
        assert hasattr(calvet, name), name
    for cls in (CalvetAvatar, CalvetBox, Calvet):
        assert cls.__bases__ == (QWidget,)
    assert CalvetBox.valueChanged is not Calvet.valueChanged
    assert [p.name for p in inspect.signature(Calvet.__init__).parameters.values()][1:] == [
        "name", "value", "thumbnail", "multiple", "maxSize", "onDrop", "onDelete", "onRemove", "onRemoveAll",
        "onUpload", "helperText"]
    assert inspect.signature(CalvetAvatar.__init__).parameters["height"].default == 250


@pytest.mark.parametrize(
    "cls, props, argument, expected, given",
    [
        (CalvetAvatar, dict(name=None), "name", "str", "NoneType"),
        (CalvetAvatar, dict(name="a", helperText=1), "helperText", "str", "int"),
        (CalvetAvatar, dict(name="a", height=None), "height", "int", "NoneType"),
        (CalvetAvatar, dict(name="a", height=True), "height", "int", "bool"),
        (CalvetAvatar, dict(name="a", height=True, helperText=1), "helperText", "str", "int"),
        (CalvetBox, dict(name=2), "name", "str", "int"),
        (CalvetBox, dict(name="b", helperText=b""), "helperText", "str", "bytes"),
        (Calvet, dict(name=None), "name", "str", "NoneType"),
        (Calvet, dict(name="c", maxSize=True), "maxSize", "int", "bool"),
        (Calvet, dict(name="c", maxSize=1.5), "maxSize", "int", "float"),
        (Calvet, dict(name="c", maxSize=1.5, helperText=1), "maxSize", "int", "float"),
        (Calvet, dict(name="c", helperText=[]), "helperText", "str", "list"),
    ],
)
def test_type_tests(cls, props, argument, expected, given, spy):
    built = spy(calvet, "Controller")
    with pytest.raises(TypeError) as info:
        cls(**props)
    assert str(info.value) == f"Argument '{argument}' has incorrect type (expected {expected}, got {given})"
    assert built == []


def test_avatar_field_tree(make, spy):
    avatars, helpers, boxes = spy(calvet, "UploadAvatar"), spy(calvet, "FormHelperText"), spy(calvet, "Box")
    field = make(CalvetAvatar, "photo", multiple=True, maxSize=True, onDrop=print, height=0)
    (_, kw, upload), = avatars
    assert kw == {"value": None, "onChange": field.handle_avatar_changed, "file": "field.value", "error": True}
    assert helpers[0][1] == {"error": None}
    inner, middle, outer = (b for _, _, b in boxes)
    assert [kw for _, kw, _ in boxes] == [
        {"direction": "column", "children": [upload, helpers[0][2]]}, {"children": [inner]},
        {"direction": "column", "children": [middle]}]
    assert field._upload_avatar is upload and field._value is None and field._onChange is None
    column = field.layout()
    assert type(column) is QVBoxLayout and column.count() == 2
    row = column.itemAt(0).layout()
    assert type(row) is QHBoxLayout and row.count() == 1
    controller = row.itemAt(0).widget()
    assert isinstance(controller, Controller) and outer.parent() is controller
    assert column.itemAt(1).widget() is field.lbl_helper_text


@pytest.mark.parametrize("cls, upload_class", [(CalvetBox, UploadBox), (Calvet, Upload)])
def test_file_field_tree_puts_the_label_under_the_upload(make, cls, upload_class):
    field = make(cls, "files", value="v")
    layout = field.layout()
    assert type(layout) is QVBoxLayout and layout.count() == 2
    assert isinstance(layout.itemAt(0).widget(), Controller)
    assert isinstance(layout.itemAt(0).widget().findChild(upload_class), upload_class)
    label = field.lbl_helper_text
    assert layout.itemAt(1).widget() is label and isinstance(label, QLabel)
    assert (label.text(), label.styleSheet(), label.isHidden()) == ("", "", False)
    assert field._value == "v"


def test_error_label_shows_below_the_upload(make):
    field = make(CalvetAvatar, "photo")
    field.show()
    field.state({"field": "photo", "error": True, "error_message": ["Pick a photo"]})
    field.adjustSize()
    upload = field._upload_avatar
    assert field.lbl_helper_text.geometry().top() >= upload.mapTo(field, upload.rect().bottomLeft()).y()


def test_upload_widgets_get_fresh_arguments(spy):
    uploads, boxes = spy(calvet, "Upload"), spy(calvet, "UploadBox")
    a, b = Calvet("a", multiple=False, helperText="Images only"), Calvet("b")
    CalvetBox("x"), CalvetBox("y")
    (_, first, _), (_, second, _) = uploads
    assert first == {"multiple": True, "accept": {"image/*": []}, "files": [], "error": True, "helperText": "Images only"}
    assert second["helperText"] is None
    assert first["files"] is not second["files"] and first["accept"] is not second["accept"]
    assert first["accept"]["image/*"] is not second["accept"]["image/*"]
    assert [kw for _, kw, _ in boxes] == [{"files": [], "error": True}] * 2
    assert boxes[0][1]["files"] is not boxes[1][1]["files"]


def test_avatar_reports_a_pick_without_calling_back(make, calls):
    field = make(CalvetAvatar, "photo", onChange=calls.recorder("onChange"))
    field.valueChanged.connect(calls.recorder("emit"))
    field._setState = calls.recorder("form")
    field.handle_avatar_changed("me.png")
    assert calls == [("emit", ("me.png",))] and field._value == "me.png"


@pytest.mark.parametrize("with_callback", [True, False])
def test_avatar_set_value_order(make, calls, with_callback):
    props = {"onChange": calls.recorder("onChange")} if with_callback else {}
    field = make(CalvetAvatar, "photo", value="old.png", **props)
    field.valueChanged.connect(calls.recorder("emit"))
    field._upload_avatar._set_value = calls.recorder("show")
    field._setState = calls.recorder("form")
    field.set_value("new.png")
    field.set_value()
    expected = [("onChange", ("new.png",))] if with_callback else []
    expected += [("emit", ("new.png",)), ("show", ("new.png",)), ("form", ("new.png",))]
    expected += ([("onChange", (None,))] if with_callback else []) + [("emit", (None,)), ("show", (None,)), ("form", (None,))]
    assert calls == expected and field._value is None


def test_avatar_set_value_stops_where_the_callback_fails_and_keeps_the_value(make, calls):
    def fail(value):
        raise RuntimeError("no")

    field = make(CalvetAvatar, "photo", value="old.png", onChange=fail)
    form = FormProvider()
    form.register(field)
    field.valueChanged.connect(calls.recorder("emit"))
    field._upload_avatar._set_value = calls.recorder("show")
    with pytest.raises(RuntimeError):
        field.set_value("x")
    assert (field._value, form.values, field._state.value, calls) == ("old.png", {"photo": "old.png"}, None, [])


@pytest.mark.parametrize("cls", [CalvetBox, Calvet])
@pytest.mark.parametrize("value, flag", [(0, False), ("0", False), (False, False), (0.5, False), (" -0 ", False),
                                         (3, True), (-1, True), (True, True), (2.7, True), ("12", True), (2**80, True)])
def test_on_change_gives_a_flag(make, calls, cls, value, flag):
    field = make(cls, "f")
    field.valueChanged.connect(calls.recorder("emit"))
    field._on_change(value)
    assert field._value is flag and calls == [("emit", (flag,))]


@pytest.mark.parametrize("cls", [CalvetBox, Calvet])
@pytest.mark.parametrize("bad, error", [(None, TypeError), ([], TypeError), ("1.5", ValueError), ("x", ValueError),
                                        (float("inf"), OverflowError)])
def test_on_change_refuses_what_int_refuses(make, calls, cls, bad, error):
    field = make(cls, "f", value="kept")
    field.valueChanged.connect(calls.recorder("emit"))
    with pytest.raises(error):
        field._on_change(bad)
    assert field._value == "kept" and calls == []


def test_unused_props_change_nothing(make):
    plain = make(Calvet, "c")
    loaded = make(Calvet, "c", None, True, False, 0, print, print, print, print, print, None)
    assert plain.layout().count() == loaded.layout().count()
    assert make(CalvetBox, "b", multiple=True, helperText="unused").lbl_helper_text.text() == ""


@pytest.mark.parametrize(
    "cls, upload",
    [(CalvetAvatar, "UploadAvatar"), (CalvetBox, "UploadBox"), (Calvet, "Upload")],
    ids=lambda v: getattr(v, "__name__", v),
)
def test_construction_order(qapp, monkeypatch, cls, upload):
    steps = []
    for name in ("QVBoxLayout", "QHBoxLayout", "QLabel", "useState", upload, "Controller"):
        real = getattr(calvet, name)
        monkeypatch.setattr(calvet, name, lambda *a, _real=real, _name=name, **k: steps.append(_name) or _real(*a, **k))

    class Traced(cls):
        def __setattr__(self, name, value):
            if not name.startswith("__"):  # not the binding's own bookkeeping
                steps.append(name)
            super().__setattr__(name, value)

        def setLayout(self, layout):
            steps.append("setLayout")
            super().setLayout(layout)

    Traced("f")
    if cls is CalvetAvatar:
        layout = ["QVBoxLayout", "setLayout", "QHBoxLayout"]
        members = ["_name", "_value", "_onChange", "_stateSignal", "useState", "_state", "_setState"]
        upload_steps = [upload, "_upload_avatar"]
    else:
        layout = ["QVBoxLayout", "setLayout"]
        members = ["_name", "_value", "_stateSignal"]
        upload_steps = [upload]
    assert steps == layout + members + ["QLabel", "lbl_helper_text"] + upload_steps + ["Controller"]


@pytest.mark.parametrize("cls", [CalvetBox, Calvet])
def test_on_change_takes_an_int_as_it_is(make, calls, cls):
    class Count(int):
        def __int__(self):
            return 0

    field = make(cls, "f")
    field.valueChanged.connect(calls.recorder("emit"))
    field._on_change(Count(2))
    assert field._value is True and calls == [("emit", (True,))]


@pytest.fixture
def files(tmp_path):
    """Real files to choose or drop: an image and a text, by name."""
    image = QPixmap(8, 8)
    image.fill(Qt.GlobalColor.red)
    image.save(str(tmp_path / "ada.png"))
    (tmp_path / "notes.txt").write_text("x")
    return {name: str(tmp_path / name) for name in ("ada.png", "notes.txt")}


def drop(widget, *paths):
    """Drags `paths` onto `widget` and drops them; True when the widget took the drag."""
    mime = QMimeData()
    mime.setUrls([QUrl.fromLocalFile(path) for path in paths])
    centre = QPointF(widget.rect().center())
    drag = (Qt.DropAction.CopyAction, mime, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier)
    try:
        enter = QDragEnterEvent(centre, *drag)
    except TypeError:  # PySide 6.8 takes only a QPoint here
        enter = QDragEnterEvent(centre.toPoint(), *drag)
    QApplication.sendEvent(widget, enter)
    if not enter.isAccepted():
        return False
    dropped = QDropEvent(centre, Qt.DropAction.CopyAction, mime, Qt.MouseButton.LeftButton,
                         Qt.KeyboardModifier.NoModifier)
    QApplication.sendEvent(widget, dropped)
    return dropped.isAccepted()


@pytest.mark.parametrize("cls, upload_class, several", [(CalvetBox, UploadBox, False), (Calvet, Upload, True)])
def test_a_click_asks_for_files_and_the_field_reports_them(qtbot, make, file_dialog, files, cls, upload_class,
                                                            several):
    field = make(cls, "files")
    form = FormProvider()
    form.register(field)
    upload = field.findChild(upload_class)
    seen = []
    field.valueChanged.connect(seen.append)
    file_dialog.answers = [[], [files["ada.png"]], [files["ada.png"], files["notes.txt"]]]
    for _ in range(3):
        qtbot.mouseClick(upload, Qt.MouseButton.LeftButton)
    titles = {(title, several) for title, _, several in file_dialog.asked}
    assert titles == {("Choose files" if several else "Choose a file", several)}
    # several files add up without repeats; one file replaces the one before; a choice that changes nothing
    # (the box given the file it holds) reports nothing
    assert seen == ([True, True] if several else [True]) and form.values == {"files": True} and field._value is True
    expected = [files["ada.png"], files["notes.txt"]] if several else [files["ada.png"]]
    assert upload.files() == expected


class CountedPath(str):
    """A path that counts how often it is compared with another."""

    compared = 0

    def __eq__(self, other):
        CountedPath.compared += 1
        return str.__eq__(self, other)

    __hash__ = str.__hash__


@pytest.mark.parametrize("upload_class", [Upload, UploadBox])
def test_taking_many_files_compares_each_a_few_times_and_reports_only_a_change(qtbot, make, file_dialog,
                                                                              upload_class):
    upload = make(upload_class, multiple=True)
    seen = []
    upload.filesChanged.connect(seen.append)
    paths = [CountedPath(f"/photos/{i}.png") for i in range(3000)]
    CountedPath.compared = 0
    file_dialog.answers = [paths + paths[:10], paths[::-1], paths[:5] + [CountedPath("/photos/new.png")]]
    for _ in range(3):
        qtbot.mouseClick(upload, Qt.MouseButton.LeftButton)
    assert CountedPath.compared < 10 * len(paths)  # a search of the list held for each path would be millions
    assert upload.files() == paths + ["/photos/new.png"] and seen == [3000, 3001]


def test_the_file_field_asks_for_images_only(qtbot, make, file_dialog, files):
    field = make(Calvet, "files")
    upload = field.findChild(Upload)
    qtbot.mouseClick(upload, Qt.MouseButton.LeftButton)
    (_, name_filter, _), = file_dialog.asked
    assert "*.png" in name_filter and "*.jpg" in name_filter and "*.txt" not in name_filter
    assert not drop(upload, files["notes.txt"]) and upload.files() == []
    assert drop(upload, files["notes.txt"], files["ada.png"]) and upload.files() == [files["ada.png"]]


@pytest.mark.parametrize("cls, upload_class", [(CalvetBox, UploadBox), (Calvet, Upload)])
def test_dropped_files_reach_the_field(make, files, tmp_path, cls, upload_class):
    field = make(cls, "files")
    upload = field.findChild(upload_class)
    seen = []
    field.valueChanged.connect(seen.append)
    assert not drop(upload, str(tmp_path))  # a folder is no file
    assert not drop(upload, str(tmp_path / "gone.png"))
    assert drop(upload, files["ada.png"])
    assert seen == [True] and upload.files() == [files["ada.png"]]


def test_the_box_shows_what_it_holds(make, files, file_dialog):
    field = make(CalvetBox, "cover")
    box = field.findChild(UploadBox)
    shown = box.findChild(QLabel)
    assert shown.text() == "+"
    drop(box, files["ada.png"])
    assert not shown.pixmap().isNull()
    drop(box, files["notes.txt"])
    assert shown.text() == "notes.txt" and box.accessibleDescription() == "notes.txt"


@pytest.mark.parametrize("accept, name, taken", [
    (None, "notes.txt", True),
    ({}, "notes.txt", True),
    ({"application/pdf": []}, "paper.pdf", True),
    ({"application/pdf": []}, "ada.png", False),
    ({"text/*": [".MD", "rst"]}, "READ.md", True),
    ({"text/*": [".MD", "rst"]}, "notes.txt", False),
    ({"image/*": []}, "ADA.PNG", True),
])
def test_accept_limits_what_the_upload_takes(make, tmp_path, accept, name, taken):
    path = tmp_path / name
    path.write_text("x")
    upload = make(Upload, multiple=True, accept=accept)
    assert drop(upload, str(path)) is taken and upload.files() == ([str(path)] if taken else [])

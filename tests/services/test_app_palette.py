"""The theme colours the application: Qt's own widgets and windows take its mode, and stay readable in both."""
import pytest
from qtpy.QtGui import QColor, QGuiApplication, QPalette
from qtpy.QtWidgets import QApplication, QCheckBox, QDialog, QLabel, QStyle, QStyleOptionButton, QVBoxLayout, QWidget

from velkin.material.styles import Theme, useTheme

Role = QPalette.ColorRole
Group = QPalette.ColorGroup

# Text roles and the surface each is read on.
READ_ON = [(Role.WindowText, Role.Window), (Role.Text, Role.Base), (Role.Text, Role.AlternateBase),
           (Role.ButtonText, Role.Button), (Role.PlaceholderText, Role.Base), (Role.HighlightedText, Role.Highlight),
           (Role.ToolTipText, Role.ToolTipBase)]


def app_colour(role, group=Group.Active):
    return QGuiApplication.palette().color(group, role)


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_the_application_palette_takes_the_mode_and_reads_well(qapp, contrast, mode):
    theme = useTheme()
    theme.set_mode(mode)
    palette = theme.palette
    assert app_colour(Role.Window) == QColor(palette.background.paper)
    assert app_colour(Role.WindowText) == app_colour(Role.Text) == QColor(palette.text.primary)
    assert app_colour(Role.Highlight) == QColor(palette.primary.main)
    assert app_colour(Role.PlaceholderText) == QColor(palette.text.secondary)
    for text, surface in READ_ON:
        assert contrast(app_colour(text), app_colour(surface)) >= 4.5, (mode, text, surface)
    # Disabled text is set apart from enabled text, on the same surfaces.
    for role in (Role.WindowText, Role.Text, Role.ButtonText):
        assert app_colour(role, Group.Disabled) != app_colour(role)
    assert app_colour(Role.Window, Group.Disabled) == app_colour(Role.Window)


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_qt_edges_and_a_check_box_frame_read_on_the_window(qtbot, contrast, mode):
    useTheme().set_mode(mode)
    for role in (Role.Mid, Role.Dark, Role.Shadow):
        assert contrast(app_colour(role), app_colour(Role.Window)) >= 3, (mode, role)
    window = QWidget()
    box = QCheckBox("Remember me")
    QVBoxLayout(window).addWidget(box)
    qtbot.addWidget(window)
    with qtbot.waitExposed(window):
        window.show()
    option = QStyleOptionButton()
    box.initStyleOption(option)
    frame = box.style().subElementRect(QStyle.SubElement.SE_CheckBoxIndicator, option, box).translated(box.pos())
    image = window.grab().toImage()
    paper = QColor(useTheme().palette.background.paper)
    assert image.pixelColor(frame.left() - 2, frame.center().y()) == paper
    assert contrast(image.pixelColor(frame.left(), frame.center().y()), paper) >= 3
    assert contrast(image.pixelColor(frame.center().x(), frame.top()), paper) >= 3


def test_giving_the_palette_back_drops_the_check_box_palette(qapp):
    theme = useTheme()
    theme.set_mode("dark")
    assert QApplication.palette("QCheckBox").color(Role.Window) != app_colour(Role.Window)
    theme.apply_app_palette = False
    try:
        assert QApplication.palette("QCheckBox").color(Role.Window) == app_colour(Role.Window)
    finally:
        theme.apply_app_palette = True


def test_a_palette_set_on_a_widget_is_kept(qtbot, settle):
    label = QLabel("own colours")
    qtbot.addWidget(label)
    own = label.palette()
    own.setColor(Role.WindowText, QColor("#FF0000"))
    label.setPalette(own)
    label.show()
    useTheme().set_mode("dark")
    settle()
    assert label.palette().color(Role.WindowText) == QColor("#FF0000")
    assert label.palette().color(Role.Window) == QColor(useTheme().palette.background.paper)


def test_an_application_can_keep_its_own_palette(qapp):
    theme = useTheme()
    own = QPalette(QColor("#336699"), QColor("#445566"))
    try:
        theme.apply_app_palette = False
        QGuiApplication.setPalette(own)
        theme.set_mode("dark")
        theme.set_mode("light")
        assert useTheme().apply_app_palette is False
        assert app_colour(Role.Window) == QColor("#445566")
    finally:
        theme.apply_app_palette = True
    assert app_colour(Role.Window) == QColor(theme.palette.background.paper)
    theme.apply_app_palette = False  # gives back the palette it found
    assert app_colour(Role.Window) == QColor("#445566")
    theme.apply_app_palette = True


def test_only_the_shared_theme_colours_the_application(qapp):
    useTheme()
    before = app_colour(Role.Window)
    other = Theme("dark")
    other.set_mode("light")
    other.set_mode("dark")
    assert other.apply_app_palette is False and app_colour(Role.Window) == before


class DeleteDialog(QDialog):
    """The dialog of the README, with a page bar under it."""

    def __init__(self):
        from velkin.material.button import Button
        from velkin.material.dialog import Belmast, Dovrin
        from velkin.material.pagination import Pagination

        super().__init__()
        self.cancel = Button(text="Cancel", variant="text")
        delete = Button(text="Delete", variant="contained", color="error")
        layout = QVBoxLayout(self)
        layout.addWidget(Belmast(self, title="Delete file?"))
        self.text = QLabel("The file will be moved to the bin.")
        layout.addWidget(self.text)
        layout.addWidget(Dovrin(children=[self.cancel, delete]))
        self.bar = Pagination(count=5)
        layout.addWidget(self.bar)

    def hide_dialog(self):
        self.reject()


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_themed_and_plain_text_reads_on_a_plain_dialog(qtbot, settle, ink_contrast, mode):
    useTheme().set_mode(mode)
    dialog = DeleteDialog()
    qtbot.addWidget(dialog)
    dialog.show()
    settle()
    title = next(label for label in dialog.findChildren(QLabel) if label.text() == "Delete file?")
    page_two = next(item for item in dialog.bar.page_buttons if item.text() == "2")
    for widget in (title, dialog.text, dialog.cancel, page_two):
        assert ink_contrast(dialog, widget) >= 4.5, (mode, widget)


def test_a_window_follows_a_later_mode_change(qtbot, settle, ink_contrast):
    window = QWidget()
    qtbot.addWidget(window)
    label = QLabel("plain text", window)
    window.resize(200, 60)
    window.show()
    settle()
    useTheme().set_mode("dark")
    settle()
    image = window.grab().toImage()
    assert image.pixelColor(150, 50) == QColor(useTheme().palette.background.paper)
    assert ink_contrast(window, label) >= 4.5

"""Upload areas: a multi-file drop zone, a small box and a round avatar picker."""

from qtpy.QtCore import Qt
from qtpy.QtGui import QIcon, QPixmap
from qtpy.QtWidgets import QFileDialog, QFrame, QLabel, QPushButton, QVBoxLayout

from velkin.i18n import i18n, translate
from velkin.material.focus_ring import paint_focus_ring
from velkin.material.styles import useTheme
from velkin.qss_name import QSS_UPLOAD, QSS_UPLOAD_AVATAR, QSS_UPLOAD_BOX

__all__ = ["Upload", "UploadBox", "UploadAvatar"]


def _dashed(selector, radius):
    # No outline: Qt's own dotted focus rectangle gives way to the package's ring.
    palette = useTheme().palette
    return (f"#{selector} {{ border: 1px dashed {palette.grey._500}; border-radius: {radius}px;"
            f" background: transparent; color: {palette.text.secondary}; outline: none; }}")


class Upload(QFrame):
    """A drop zone for files, with an optional helper text under it."""

    def __init__(self, multiple=False, accept=None, files=None, error=False, helperText=None, parent=None, **kwargs):
        super().__init__(parent)
        self.setObjectName(QSS_UPLOAD)
        self.setMinimumHeight(96)
        layout = QVBoxLayout(self)
        title = QLabel("Drop or select files" if multiple else "Drop or select a file")
        title.setAlignment(Qt.AlignmentFlag.AlignCenter)
        layout.addWidget(title)
        if helperText:
            helper = QLabel(helperText)
            helper.setAlignment(Qt.AlignmentFlag.AlignCenter)
            layout.addWidget(helper)
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def _restyle(self):
        self.setStyleSheet(_dashed(QSS_UPLOAD, 8) + f" #{QSS_UPLOAD} QLabel {{ border: none; }}")


class UploadBox(QFrame):
    """A small square drop box."""

    def __init__(self, files=None, error=False, parent=None, **kwargs):
        super().__init__(parent)
        self.setObjectName(QSS_UPLOAD_BOX)
        self.setFixedSize(64, 64)
        layout = QVBoxLayout(self)
        plus = QLabel("+")
        plus.setAlignment(Qt.AlignmentFlag.AlignCenter)
        layout.addWidget(plus)
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def _restyle(self):
        self.setStyleSheet(_dashed(QSS_UPLOAD_BOX, 8) + f" #{QSS_UPLOAD_BOX} QLabel {{ border: none; font-size: 22px; }}")


def _acts_on_enter(button, event):
    """Enter and Return click ``button`` as Space does; True when the key was one of them."""
    if event.key() in (Qt.Key.Key_Return, Qt.Key.Key_Enter) and not event.modifiers() & ~Qt.KeyboardModifier.KeypadModifier:
        button.click()
        return True
    return False


class UploadAvatar(QPushButton):
    """A round picker showing the chosen image (``value``, a path) or an invitation.

    A click, Space or Enter opens a file dialog; a chosen image is shown and
    handed to ``onChange``. ``_set_value`` shows a value without reporting
    it. Named "Upload photo" (with the same tooltip) in the current language.
    """

    SIZE = 112

    def __init__(self, value=None, onChange=None, file=None, error=False, parent=None, **kwargs):
        super().__init__(parent)
        self.setObjectName(QSS_UPLOAD_AVATAR)
        self.setFixedSize(self.SIZE, self.SIZE)
        self.setCursor(Qt.CursorShape.PointingHandCursor)
        self._onChange = onChange
        self._showing_image = False
        self.clicked.connect(self._pick)
        self._set_value(value)
        i18n.langChanged.connect(self._retranslate)
        self._retranslate()
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def _set_value(self, value):
        pixmap = QPixmap(value) if isinstance(value, str) and value else QPixmap()
        self._showing_image = not pixmap.isNull()
        if self._showing_image:
            self.setText("")
            self.setIcon(QIcon(pixmap))
            self.setIconSize(self.size())
        else:
            self.setIcon(QIcon())
            self.setText(translate("Upload photo"))

    def _retranslate(self):
        name = translate("Upload photo")
        if not self._showing_image:
            self.setText(name)
        self.setAccessibleName(name)
        self.setToolTip(name)

    def _pick(self):
        images = f"{translate('Images')} (*.png *.jpg *.jpeg *.gif *.bmp)"
        path, _ = QFileDialog.getOpenFileName(self, translate("Choose a photo"), "", images)
        if path:
            self._set_value(path)
            if self._onChange:
                self._onChange(path)

    def keyPressEvent(self, event):
        if not _acts_on_enter(self, event):
            super().keyPressEvent(event)

    def paintEvent(self, event):
        super().paintEvent(event)
        paint_focus_ring(self, radius=self.SIZE / 2)

    def _restyle(self):
        self.setStyleSheet(_dashed(QSS_UPLOAD_AVATAR, self.SIZE // 2))

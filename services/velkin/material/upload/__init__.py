"""Upload areas: a multi-file drop zone, a small box and a round avatar picker."""

from collections.abc import Callable
from typing import Any, ClassVar

from qtpy.QtCore import Qt
from qtpy.QtGui import QIcon, QPixmap
from qtpy.QtWidgets import QFileDialog, QFrame, QLabel, QPushButton, QVBoxLayout, QWidget

from velkin.material.styles import useTheme
from velkin.qss_name import QSS_UPLOAD, QSS_UPLOAD_AVATAR, QSS_UPLOAD_BOX

__all__ = ["Upload", "UploadBox", "UploadAvatar"]


def _dashed(selector, radius):
    palette = useTheme().palette
    return (f"#{selector} {{ border: 1px dashed {palette.grey._500}; border-radius: {radius}px;"
            f" background: transparent; color: {palette.text.secondary}; }}")


class Upload(QFrame):
    """A drop zone for files, with an optional helper text under it."""

    def __init__(self, multiple: bool = False, accept: object = None, files: object = None, error: bool = False,
                 helperText: str | None = None, parent: QWidget | None = None, **kwargs: Any) -> None:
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

    def __init__(self, files: object = None, error: bool = False, parent: QWidget | None = None,
                 **kwargs: Any) -> None:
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


class UploadAvatar(QPushButton):
    """A round picker showing the chosen image (``value``, a path) or an invitation.

    A click opens a file dialog; a chosen image is shown and handed to
    ``onChange``. ``_set_value`` shows a value without reporting it.
    """

    SIZE: ClassVar[int] = 112

    def __init__(self, value: str | None = None, onChange: Callable[[str], Any] | None = None, file: object = None,
                 error: bool = False, parent: QWidget | None = None, **kwargs: Any) -> None:
        super().__init__(parent)
        self.setObjectName(QSS_UPLOAD_AVATAR)
        self.setFixedSize(self.SIZE, self.SIZE)
        self.setCursor(Qt.CursorShape.PointingHandCursor)
        self._onChange = onChange
        self.clicked.connect(self._pick)
        self._set_value(value)
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def _set_value(self, value):
        pixmap = QPixmap(value) if isinstance(value, str) and value else QPixmap()
        if pixmap.isNull():
            self.setIcon(QIcon())
            self.setText("Upload photo")
        else:
            self.setText("")
            self.setIcon(QIcon(pixmap))
            self.setIconSize(self.size())

    def _pick(self):
        path, _ = QFileDialog.getOpenFileName(self, "Choose a photo", "", "Images (*.png *.jpg *.jpeg *.gif *.bmp)")
        if path:
            self._set_value(path)
            if self._onChange:
                self._onChange(path)

    def _restyle(self):
        self.setStyleSheet(_dashed(QSS_UPLOAD_AVATAR, self.SIZE // 2))

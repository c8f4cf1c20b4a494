"""Upload areas: a multi-file drop zone, a small box and a round avatar picker.

Each is a push button: a click, Space or Enter opens a file dialog. The drop
zone and the box also take files dropped on them, and report how many files
they hold after each choice that changes them through ``filesChanged``.
"""

import mimetypes
import os
from collections.abc import Callable, Mapping, Sequence
from typing import Any, ClassVar

from qtpy.QtCore import QSize, Qt, Signal
from qtpy.QtGui import QDragEnterEvent, QDropEvent, QIcon, QKeyEvent, QPaintEvent, QPixmap
from qtpy.QtWidgets import QFileDialog, QLabel, QPushButton, QSizePolicy, QVBoxLayout, QWidget

from velkin.i18n import i18n, translate
from velkin.material._form_props import invalid_type, invalid_value, require_callback, require_flag, require_type
from velkin.material.described import describe
from velkin.material.focus_ring import paint_focus_ring
from velkin.material.styles import useTheme
from velkin.material.styles.style_text import set_style_text
from velkin.qss_name import QSS_UPLOAD, QSS_UPLOAD_AVATAR, QSS_UPLOAD_BOX

__all__ = ["Upload", "UploadBox", "UploadAvatar"]

_MODULE = "velkin.material.upload"


def _dashed(selector: str, radius: int) -> str:
    # No outline: Qt's own dotted focus rectangle gives way to the package's ring.
    palette = useTheme().palette
    return (f"#{selector} {{ border: 1px dashed {palette.grey._500}; border-radius: {radius}px;"
            f" background: transparent; color: {palette.text.secondary}; outline: none; }}"
            f" #{selector}:hover {{ border-color: {palette.primary.main}; }}")


def _set_style_or_repaint(widget: QWidget, text: str) -> None:
    """Sets the style text where it changed, else repaints: the focus ring takes the theme's colours."""
    if not set_style_text(widget, text):
        widget.update()


def _extensions(accept: Mapping[str, Sequence[str]] | None) -> frozenset[str] | None:
    """The file name endings ``accept`` admits (".png", ...), or None for any file.

    ``accept`` maps a media type ("image/png", or "image/*" for a whole kind)
    to the endings it stands for; an empty list stands for the endings the
    system knows for that type.
    """
    require_type(_MODULE, "accept", accept, Mapping, "dict | None")
    if not accept:
        return None
    endings = set()
    for kind, listed in accept.items():
        if not isinstance(kind, str) or not isinstance(listed, (list, tuple)) or \
                not all(isinstance(ending, str) for ending in listed):
            invalid_type(_MODULE, "accept", "dict of media type (str) to file endings (list of str)", accept)
        if listed:
            found = {"." + ending.lstrip(".").lower() for ending in listed}
        elif kind.endswith("/*"):
            prefix = kind[:-1]
            found = {e for e, t in mimetypes.types_map.items() if t.startswith(prefix)}
        else:
            found = set(mimetypes.guess_all_extensions(kind))
        if not found:
            invalid_value(_MODULE, "accept", "media types the system knows, or their file endings listed", kind)
        endings.update(found)
    return frozenset(endings)


def _check_area_props(multiple: object, files: object, error: object, parent: object) -> None:
    require_flag(_MODULE, "multiple", multiple)
    require_flag(_MODULE, "error", error)
    if files is not None and not (isinstance(files, (list, tuple)) and all(isinstance(f, str) for f in files)):
        invalid_type(_MODULE, "files", "list of paths (str) | None", files)
    require_type(_MODULE, "parent", parent, QWidget, "QWidget | None")


def _acts_on_enter(button: QPushButton, event: QKeyEvent) -> bool:
    """Enter and Return click ``button`` as Space does; True when the key was one of them."""
    if event.key() in (Qt.Key.Key_Return, Qt.Key.Key_Enter) and not event.modifiers() & ~Qt.KeyboardModifier.KeypadModifier:
        button.click()
        return True
    return False


class _FileArea(QPushButton):
    """A push button that takes files: asked for in a file dialog, or dropped on it."""

    filesChanged: ClassVar[Signal] = Signal(int)
    RADIUS: ClassVar[int] = 8

    def __init__(self, multiple: bool, accept: Mapping[str, Sequence[str]] | None, files: Sequence[str] | None,
                 error: bool, parent: QWidget | None) -> None:
        _check_area_props(multiple, files, error, parent)
        endings = _extensions(accept)
        super().__init__(parent)
        self._multiple = bool(multiple)
        self._endings = endings
        self._files = list(files or [])
        self.setCursor(Qt.CursorShape.PointingHandCursor)
        self.setAcceptDrops(True)
        self.clicked.connect(self._ask)

    def files(self) -> list[str]:
        """The paths of the files it holds, in the order they came."""
        return list(self._files)

    def _title(self) -> str:
        return translate("Drop or select files" if self._multiple else "Drop or select a file")

    def _retranslate(self) -> None:
        self.setAccessibleName(self._title())
        self.setToolTip(self._title())

    def _ask(self) -> None:
        title = translate("Choose files" if self._multiple else "Choose a file")
        endings = "" if self._endings is None else " ".join("*" + e for e in sorted(self._endings))
        name_filter = f"{translate('Accepted files')} ({endings})" if endings else ""
        if self._multiple:
            paths, _ = QFileDialog.getOpenFileNames(self, title, "", name_filter)
        else:
            path, _ = QFileDialog.getOpenFileName(self, title, "", name_filter)
            paths = [path] if path else []
        self._take(list(paths))

    def _takes(self, path: str) -> bool:
        return os.path.isfile(path) and (
            self._endings is None or os.path.splitext(path)[1].lower() in self._endings)

    def _offered(self, event: QDropEvent):
        """The local paths a drag carries, one at a time, those it takes only."""
        mime = event.mimeData()
        if not mime.hasUrls():
            return iter(())
        return (path for path in (url.toLocalFile() for url in mime.urls() if url.isLocalFile())
                if self._takes(path))

    def _dropped(self, event: QDropEvent) -> list[str]:
        return list(self._offered(event))

    def dragEnterEvent(self, event: QDragEnterEvent) -> None:
        # One file it takes is enough to accept the drag; the drop looks at them all.
        if next(self._offered(event), None) is not None:
            event.acceptProposedAction()
        else:
            event.ignore()

    def dropEvent(self, event: QDropEvent) -> None:
        paths = self._dropped(event)
        if not paths:
            event.ignore()
            return
        event.acceptProposedAction()
        self._take(paths)

    def _take(self, paths: list[str]) -> None:
        """Adds the paths not held yet (with ``multiple``) or holds the first one, and reports only a change."""
        if self._multiple:
            held = set(self._files)
            added = [path for path in dict.fromkeys(paths) if path not in held]
            if not added:
                return
            self._files.extend(added)
        else:
            if not paths or self._files == paths[:1]:
                return
            self._files = paths[:1]
        self._show_files()
        self._describe()
        self.filesChanged.emit(len(self._files))

    def _show_files(self) -> None:
        raise NotImplementedError

    def _describe(self) -> None:
        """A screen reader hears, after the name, what the area shows besides its title."""
        describe(self, "own", ", ".join(os.path.basename(path) for path in self._files))

    def keyPressEvent(self, event: QKeyEvent) -> None:
        if not _acts_on_enter(self, event):
            super().keyPressEvent(event)

    def paintEvent(self, event: QPaintEvent) -> None:
        super().paintEvent(event)
        paint_focus_ring(self, radius=self.RADIUS)


class Upload(_FileArea):
    """A drop zone for files, with an optional helper text under it.

    A click, Space or Enter opens a file dialog (for several files when
    ``multiple``); files dropped on it are taken too. ``accept`` maps media
    types ("image/*") to file endings (an empty list: the system's endings
    for the type) and limits what is taken; none takes any file; a type the
    system does not know, with no endings listed, is refused. Chosen
    files are added to those it holds (with ``multiple``; one it holds
    already is not added again) or replace them, their names show under the
    title, and ``filesChanged`` carries how many it holds, whenever that
    changed what it holds. ``files()`` gives their paths. It is named by its
    title, in the current language, and described by its helper text and the
    names.
    """

    def __init__(self, multiple: bool = False, accept: Mapping[str, Sequence[str]] | None = None,
                 files: Sequence[str] | None = None, error: bool = False, helperText: str | None = None,
                 parent: QWidget | None = None, **kwargs: Any) -> None:
        require_type(_MODULE, "helperText", helperText, str, "str | None")
        super().__init__(multiple, accept, files, error, parent)
        self.setObjectName(QSS_UPLOAD)
        self.setSizePolicy(QSizePolicy.Policy.Preferred, QSizePolicy.Policy.Preferred)
        self.setMinimumHeight(96)
        layout = QVBoxLayout(self)
        self._title_label = QLabel()
        self._title_label.setAlignment(Qt.AlignmentFlag.AlignCenter)
        layout.addWidget(self._title_label)
        self._helper_text = helperText
        if helperText:
            helper = QLabel(helperText)
            helper.setAlignment(Qt.AlignmentFlag.AlignCenter)
            layout.addWidget(helper)
        self._names = QLabel()
        self._names.setAlignment(Qt.AlignmentFlag.AlignCenter)
        self._names.setWordWrap(True)
        layout.addWidget(self._names)
        self._show_files()
        self._describe()
        i18n.langChanged.connect(self._retranslate)
        self._retranslate()
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def sizeHint(self) -> QSize:
        return self.layout().sizeHint().expandedTo(self.minimumSize())

    def minimumSizeHint(self) -> QSize:
        return self.layout().minimumSize()

    def _retranslate(self) -> None:
        super()._retranslate()
        self._title_label.setText(self._title())

    def _show_files(self) -> None:
        self._names.setText(", ".join(os.path.basename(path) for path in self._files))
        self._names.setVisible(bool(self._files))

    def _describe(self) -> None:
        describe(self, "own", "\n".join(text for text in (self._helper_text, self._names.text()) if text))

    def _restyle(self) -> None:
        _set_style_or_repaint(self, _dashed(QSS_UPLOAD, self.RADIUS) + f" #{QSS_UPLOAD} QLabel {{ border: none; }}")


class UploadBox(_FileArea):
    """A small square drop box.

    It acts as ``Upload`` does (one file, or several with ``multiple``) and
    shows what it holds: the image it took, a file's name, or how many files.
    Named by the translated "Drop or select a file", which is its tooltip too,
    and described by the names of the files it holds.
    """

    SIZE: ClassVar[int] = 64

    def __init__(self, files: Sequence[str] | None = None, error: bool = False, multiple: bool = False,
                 accept: Mapping[str, Sequence[str]] | None = None, parent: QWidget | None = None,
                 **kwargs: Any) -> None:
        super().__init__(multiple, accept, files, error, parent)
        self.setObjectName(QSS_UPLOAD_BOX)
        self.setFixedSize(self.SIZE, self.SIZE)
        layout = QVBoxLayout(self)
        layout.setContentsMargins(4, 4, 4, 4)
        self._shown = QLabel()
        self._shown.setAlignment(Qt.AlignmentFlag.AlignCenter)
        layout.addWidget(self._shown)
        self._show_files()
        self._describe()
        i18n.langChanged.connect(self._retranslate)
        self._retranslate()
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def _show_files(self) -> None:
        shown = self._shown
        shown.setProperty("holds", "files" if self._files else "nothing")
        shown.style().unpolish(shown)  # the font size follows what it holds
        shown.style().polish(shown)
        inner = self.SIZE - 10
        image = QPixmap(self._files[0]) if len(self._files) == 1 else QPixmap()
        if not image.isNull():
            shown.setPixmap(image.scaled(QSize(inner, inner), Qt.AspectRatioMode.KeepAspectRatio,
                                         Qt.TransformationMode.SmoothTransformation))
        elif len(self._files) == 1:
            name = os.path.basename(self._files[0])
            shown.setText(shown.fontMetrics().elidedText(name, Qt.TextElideMode.ElideMiddle, inner))
        else:
            shown.setText(str(len(self._files)) if self._files else "+")

    def _restyle(self) -> None:
        _set_style_or_repaint(self, _dashed(QSS_UPLOAD_BOX, self.RADIUS)
                              + f" #{QSS_UPLOAD_BOX} QLabel {{ border: none; font-size: 11px; }}"
                              + f" #{QSS_UPLOAD_BOX} QLabel[holds=\"nothing\"] {{ font-size: 22px; }}")


class UploadAvatar(QPushButton):
    """A round picker showing the chosen image (``value``, a path) or an invitation.

    A click, Space or Enter opens a file dialog; a chosen image is shown and
    handed to ``onChange``. ``_set_value`` shows a value without reporting
    it. Named "Upload photo" (with the same tooltip) in the current language.
    """

    SIZE: ClassVar[int] = 112

    def __init__(self, value: str | None = None, onChange: Callable[[str], Any] | None = None, file: object = None,
                 error: bool = False, parent: QWidget | None = None, **kwargs: Any) -> None:
        require_callback(_MODULE, "onChange", onChange)
        require_flag(_MODULE, "error", error)
        require_type(_MODULE, "parent", parent, QWidget, "QWidget | None")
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

    def _set_value(self, value: object) -> None:
        pixmap = QPixmap(value) if isinstance(value, str) and value else QPixmap()
        self._showing_image = not pixmap.isNull()
        if self._showing_image:
            self.setText("")
            self.setIcon(QIcon(pixmap))
            self.setIconSize(self.size())
        else:
            self.setIcon(QIcon())
            self.setText(translate("Upload photo"))

    def _retranslate(self) -> None:
        name = translate("Upload photo")
        if not self._showing_image:
            self.setText(name)
        self.setAccessibleName(name)
        self.setToolTip(name)

    def _pick(self) -> None:
        images = f"{translate('Images')} (*.png *.jpg *.jpeg *.gif *.bmp)"
        path, _ = QFileDialog.getOpenFileName(self, translate("Choose a photo"), "", images)
        if path:
            self._set_value(path)
            if self._onChange is not None:
                self._onChange(path)

    def keyPressEvent(self, event: QKeyEvent) -> None:
        if not _acts_on_enter(self, event):
            super().keyPressEvent(event)

    def paintEvent(self, event: QPaintEvent) -> None:
        super().paintEvent(event)
        paint_focus_ring(self, radius=self.SIZE / 2)

    def _restyle(self) -> None:
        _set_style_or_repaint(self, _dashed(QSS_UPLOAD_AVATAR, self.SIZE // 2))

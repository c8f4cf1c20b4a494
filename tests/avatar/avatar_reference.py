"""The avatar's painting written out plainly in Python, to compare pixels with."""
from qtpy.QtCore import QRect, Qt
from qtpy.QtGui import QBrush, QColor, QPainter, QPen, QPixmap
from qtpy.QtWidgets import QPushButton

BADGE_COLORS = ("primary", "secondary", "info", "success", "warning", "error")


class ReferenceAvatar(QPushButton):
    """A push button set up like `avatar` (name, shape, style, text, icon,
    size) that paints its disc and badge step by step as the avatar must."""

    def __init__(self, avatar, src=None, text=None, border=0, badge=None, medium=False, size=40):
        super().__init__()
        self.setObjectName(avatar.objectName())
        self.setProperty("variant", avatar.property("variant"))
        self.setIcon(avatar.icon())
        self.setIconSize(avatar.iconSize())
        self.setStyleSheet(avatar.styleSheet())
        self.setText(avatar.text())
        self.setFixedSize(avatar.size())
        self.src, self.text_prop, self.border, self.badge, self.medium, self.s = src, text, border, badge, medium, size
        self.disc = avatar._text_avatar_color
        self.theme = avatar.theme

    def paintEvent(self, event):
        s = self.s
        if self.src:
            pixmap = QPixmap(self.src)
            if not pixmap.isNull():
                pixmap = pixmap.scaled(self.size(), Qt.KeepAspectRatioByExpanding, Qt.SmoothTransformation)
            painter = QPainter(self)
            painter.setRenderHint(QPainter.Antialiasing)
            painter.setPen(QPen(Qt.white, self.border) if self.border else Qt.NoPen)
            brush = QBrush()
            if not pixmap.isNull():
                brush.setTexture(pixmap)
            painter.setBrush(brush)
            painter.drawRoundedRect(self.rect(), s, s)
            painter.end()
        elif self.text_prop:
            painter = QPainter(self)
            painter.setRenderHint(QPainter.Antialiasing)
            painter.setPen(Qt.NoPen)
            painter.setBrush(QBrush(QColor(self.disc)))
            painter.drawRoundedRect(self.rect(), s, s)
            width = painter.boundingRect(self.rect(), Qt.AlignVCenter, self.text()).width()
            x = int(self.rect().left() + (self.rect().width() - width) / 2)
            painter.setBrush(Qt.NoBrush)
            painter.setPen(QPen(Qt.white, 1))
            painter.drawText(QRect(x, 0, width, self.height()), Qt.AlignVCenter, self.text())
            painter.end()
        QPushButton.paintEvent(self, event)
        if not self.badge:
            return
        painter = QPainter(self)
        painter.setRenderHint(QPainter.Antialiasing)
        if self.badge in BADGE_COLORS:
            painter.setBrush(QBrush(QColor(getattr(self.theme.palette, self.badge).main)))
            painter.drawRoundedRect(int(s * 3 / 4), int(s * 3 / 4), int(s / 4), int(s / 4), s / 8, s / 8)
        else:
            side = s / 2 if self.medium else s / 4
            pixmap = QPixmap(self.badge)
            brush = QBrush()
            if not pixmap.isNull():
                brush.setTexture(pixmap.scaled(int(side), int(side), Qt.KeepAspectRatioByExpanding,
                                               Qt.SmoothTransformation))
            painter.setBrush(brush)
            if self.medium:
                painter.drawRoundedRect(int(s * 2 / 4), int(s * 2 / 4), int(s / 2), int(s / 2), s / 4, s / 4)
            else:
                painter.drawRoundedRect(int(s * 3 / 4), int(s * 3 / 4), int(s / 4), int(s / 4), s / 8, s / 8)
        painter.end()

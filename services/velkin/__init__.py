"""Velkin: styled Qt widgets for Python desktop apps."""

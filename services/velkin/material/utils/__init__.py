"""Helpers shared by the widgets."""

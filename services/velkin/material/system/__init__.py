"""Colour helpers."""

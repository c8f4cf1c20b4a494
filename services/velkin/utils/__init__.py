"""Small helpers shared by the widgets."""

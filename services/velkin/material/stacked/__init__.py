"""stacked widgets (compiled extension modules live in this folder)."""

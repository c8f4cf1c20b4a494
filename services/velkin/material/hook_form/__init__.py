"""hook_form widgets (compiled extension modules live in this folder)."""

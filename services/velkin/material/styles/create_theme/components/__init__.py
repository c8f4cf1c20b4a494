"""Per-component style maps and their conversion to Qt style sheets."""

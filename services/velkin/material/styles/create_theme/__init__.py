"""Building blocks of the theme: palettes and per-component styles."""

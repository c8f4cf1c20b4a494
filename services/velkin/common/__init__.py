"""Helpers shared across the package: theme colours for painted widgets and method overloading."""

"""The Skeleton placeholder."""
from velkin.material.skeleton import Skeleton
from velkin.material.styles import useTheme


def test_skeleton_takes_its_size_and_follows_the_theme(qtbot):
    block = Skeleton(width=120, height=16)
    qtbot.addWidget(block)
    assert (block.width(), block.height()) == (120, 16)
    assert useTheme().palette.divider in block.styleSheet()
    useTheme().set_mode("dark")
    assert useTheme().palette.divider in block.styleSheet()

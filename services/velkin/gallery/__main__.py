"""``python -m velkin.gallery``: opens the gallery window (``--help`` lists the options)."""

import sys

from . import main

sys.exit(main())

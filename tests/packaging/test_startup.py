"""What `import velkin` loads: the binding and the package's Qt resources, and nothing it can leave for later."""
import subprocess
import sys

PROBE = """
import sys
import velkin
from PySide6.QtCore import QFile
loaded = [name for name in ("importlib.metadata", "qtpy.QtCore") if name in sys.modules]
print(loaded, QFile.exists(":/round/resource_velkin/round/close.svg"), velkin.__version__ == velkin.__version__)
"""


def test_import_registers_the_resources_and_reads_the_version_only_when_asked():
    done = subprocess.run([sys.executable, "-c", PROBE], capture_output=True, text=True, check=True)
    assert done.stdout.split("\n")[0] == "[] True True"

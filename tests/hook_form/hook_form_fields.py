"""The six field classes, each with what it needs to be built."""
from velkin.material.hook_form.calvet import Calvet, CalvetAvatar, CalvetBox
from velkin.material.hook_form.pemrick import Pemrick, RHFMultiCheckbox
from velkin.material.hook_form.sorvik import Sorvik

FIELD_CLASSES = [Sorvik, Pemrick, RHFMultiCheckbox, CalvetAvatar, CalvetBox, Calvet]

"""A sign-up form with every form-bound field."""

from qtpy.QtWidgets import QFrame, QGridLayout, QHBoxLayout, QLabel, QVBoxLayout

from velkin.material.button import Button
from velkin.material.form_provider import FormProvider
from velkin.material.hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik

TITLE = "Form fields"

TOPICS = [{"label": "Qt", "value": "qt"}, {"label": "C++", "value": "cpp"}, {"label": "Python", "value": "py"}]


class Section(QFrame):
    """A sign-up form: text, number and multi-line fields, a checkbox, a checkbox group and uploads."""

    def __init__(self):
        super().__init__()
        self.form = FormProvider(self)
        self.name = Sorvik("name", label="Name", placeholder="Ada Lovelace")
        self.age = Sorvik("age", label="Age", type="int", placeholder="years")
        self.bio = Sorvik("bio", label="About you", multiline=True)
        self.bio.setFixedHeight(96)
        self.terms = Pemrick("terms", label="I accept the terms")
        self.topics = RHFMultiCheckbox("topics", label="Topics", options=TOPICS, row=True,
                                       helperText="Pick any number")
        self.photo = CalvetAvatar("photo", helperText="PNG or JPEG")
        self.cover = CalvetBox("cover")
        self.files = Calvet("files", helperText="Images only")
        self.form.register(self.name, self.age, self.bio, self.terms, self.topics, self.photo, self.cover, self.files)

        grid = QGridLayout()
        grid.setHorizontalSpacing(16)
        grid.addWidget(self.name, 0, 0)
        grid.addWidget(self.age, 0, 1)
        grid.addWidget(self.bio, 1, 0, 1, 2)
        grid.addWidget(self.topics, 2, 0, 1, 2)
        grid.addWidget(self.terms, 3, 0, 1, 2)
        uploads = QHBoxLayout()
        uploads.addWidget(self.photo)
        uploads.addWidget(self.cover)
        uploads.addWidget(self.files, 1)

        check = Button(text="Check", variant="contained", color="primary")
        check.clicked.connect(self.check)
        self.values = QLabel()
        self.values.setWordWrap(True)
        bottom = QHBoxLayout()
        bottom.addWidget(check)
        bottom.addWidget(self.values, 1)

        layout = QVBoxLayout(self)
        layout.addLayout(grid)
        layout.addLayout(uploads)
        layout.addLayout(bottom)
        self.age.valueChanged.connect(self.show_values)
        for field in (self.name, self.bio, self.terms, self.topics, self.photo, self.cover, self.files):
            field.valueChanged.connect(self.show_values)
        self.age.set_value("36")
        self.topics.set_value(["qt", "py"])
        self.check()

    def check(self):
        """Sends the form's verdict for each field that has a rule."""
        values = self.form.values
        if values.get("name"):
            self.form.clear_error("name")
        else:
            self.form.set_error("name", ["Name is required"])
        age = values.get("age")
        if age is None or age < 18:
            self.form.set_error("age", ["You must be 18 or older"])
        else:
            self.form.clear_error("age")
        if values.get("terms"):
            self.form.clear_error("terms")
        else:
            self.form.set_error("terms", ["Please accept the terms"])
        self.show_values()

    def show_values(self, *_):
        shown = ", ".join(f"{key}={value!r}" for key, value in sorted(self.form.values.items()))
        self.values.setText(f"Values: {shown}")

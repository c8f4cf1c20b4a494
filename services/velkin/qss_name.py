"""Object names the form widgets go by in style sheets."""

__all__ = ["QSS_CONTROLLER", "QSS_TEXT_FIELD", "QSS_CHECKBOX", "QSS_FORM_CONTROL_LABEL", "QSS_FORM_HELPER_TEXT",
           "QSS_UPLOAD", "QSS_UPLOAD_BOX", "QSS_UPLOAD_AVATAR"]

QSS_CONTROLLER = "PyController"
QSS_TEXT_FIELD = "PyTextField"
QSS_CHECKBOX = "PyCheckbox"
QSS_FORM_CONTROL_LABEL = "PyFormControlLabel"
QSS_FORM_HELPER_TEXT = "PyFormHelperText"
QSS_UPLOAD = "PyUpload"
QSS_UPLOAD_BOX = "PyUploadBox"
QSS_UPLOAD_AVATAR = "PyUploadAvatar"

/*
 * Converts between Python str and UTF-8 std::string in both directions, using surrogatepass so
 * lone surrogates pass through either way instead of failing.
 */
#include "velkin/text.h"

namespace vk {

std::string utf8(py::handle str) {
    // Only str and its subclasses are accepted; any other object is refused with its type's name.
    if (!PyUnicode_Check(str.ptr())) throw py::type_error("expected str, got " + std::string(Py_TYPE(str.ptr())->tp_name));
    py::object bytes = py::reinterpret_steal<py::object>(PyUnicode_AsEncodedString(str.ptr(), "utf-8", "surrogatepass"));
    if (!bytes) throw py::error_already_set();
    return std::string(PyBytes_AS_STRING(bytes.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(bytes.ptr())));
}

py::str text(const std::string& bytes) {
    PyObject* out = PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "surrogatepass");
    if (!out) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(out);
}

}  // namespace vk

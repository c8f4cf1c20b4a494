// Python text as UTF-8 bytes and back, for text work done in C++.
//
// `vk::utf8(str)` encodes every code point a `str` can hold, lone surrogates
// included (as the three bytes that stand for them), and `vk::text(bytes)`
// reads such bytes back to the same `str`. Text that went through C++ thus
// reaches Qt as the caller gave it, and Qt decides what to make of it,
// rather than the conversion failing on the way.
//
// These are the only two conversions: every `std::string` that pybind11
// turns into a `str` (an argument, a return value, `py::cast`) goes through
// `vk::text`, and every `str` it turns into a `std::string` (`.cast<>`, a
// parameter) through `vk::utf8`, because this header replaces pybind11's own
// strict conversion for `std::string`; CMake includes it first in every
// source of the layer and of the modules, so no unit sees the strict one.
// What stays strict is pybind11's `py::str` built from, or read as, a C++
// string: write `vk::text(s)` and `vk::utf8(x)` instead (a layer test looks
// for those spellings in the sources).
#pragma once

#include <string>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

std::string utf8(py::handle str);

py::str text(const std::string& bytes);

}  // namespace vk

namespace pybind11 {
namespace detail {

template <>
class type_caster<std::string> {
public:
    bool load(handle src, bool) {
        if (!src) return false;
        if (PyUnicode_Check(src.ptr())) {
            try {
                value = vk::utf8(src);
            } catch (error_already_set&) {
                return false;  // out of memory: pybind11 reports the failed conversion
            }
            return true;
        }
        if (PyBytes_Check(src.ptr())) {
            value.assign(PyBytes_AS_STRING(src.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(src.ptr())));
            return true;
        }
        if (PyByteArray_Check(src.ptr())) {
            value.assign(PyByteArray_AS_STRING(src.ptr()), static_cast<std::size_t>(PyByteArray_GET_SIZE(src.ptr())));
            return true;
        }
        return false;
    }

    static handle cast(const std::string& src, return_value_policy, handle) { return vk::text(src).release(); }

    PYBIND11_TYPE_CASTER(std::string, const_name("str"));
};

}  // namespace detail
}  // namespace pybind11

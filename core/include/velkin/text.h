// Python text as UTF-8 bytes and back, for text work done in C++.
//
// `vk::utf8(str)` encodes every code point a `str` can hold, lone surrogates
// included (as the three bytes that stand for them), and `vk::text(bytes)`
// reads such bytes back to the same `str`. Text that went through C++ thus
// reaches Qt as the caller gave it, and Qt decides what to make of it,
// rather than the conversion failing on the way.
#pragma once

#include <string>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

std::string utf8(py::handle str);

py::str text(const std::string& bytes);

}  // namespace vk

// Interned Python names for C++ strings.
//
// Module code names attributes and keywords with C++ literals; turning each
// into a fresh Python string on every use costs a decode and a hash. `name`
// keeps one interned string per text for the life of the process, so an
// attribute access through it costs a dictionary look-up and no more. The
// cache is keyed by the text's address and checked against its contents, so
// any NUL-terminated text gives the right name, and a name handed out stays
// valid for the life of the process even when its buffer is reused; texts
// that live as long as the process (literals, static tables) keep the
// cache small.
// `"text"_n` is the short form for a literal: each literal keeps its name in
// a static of its own, which a hot path (a model's `data`, asked thousands
// of times a second) reads in a load and a test.
#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

// A borrowed reference to the interned string for `text`.
py::handle name(const char* text);
// The interned string for `prefix`, `text` and `suffix` joined
// ("_get_" + "count", "_on_" + "count" + "_changed"). Texts that live as long
// as the process (literals, static tables) keep the cache small.
py::handle name(const char* prefix, const char* text, const char* suffix = "");

namespace detail {

// One literal's text, with its terminating NUL, as a static of its own.
template <class C, C... chars>
struct literal_text {
    static constexpr char value[] = {chars..., '\0'};
};

// Makes the name of a literal on its first use and keeps it in `*cache`.
PyObject* remember_literal(PyObject** cache, const char* text);

}  // namespace detail

namespace literals {
// Each literal keeps its name in a static of its own, so every use after the
// first is a load and a test: a constructor names dozens of members this way.
template <class C, C... chars>
inline py::handle operator""_n() {
    static_assert(std::is_same_v<C, char>, "names are written as plain string literals");
    static PyObject* cache = nullptr;
    if (__builtin_expect(cache != nullptr, 1)) return cache;
    return detail::remember_literal(&cache, detail::literal_text<C, chars...>::value);
}
}  // namespace literals

// `fn(**{name: value, ...})` in one vectorcall, the keywords in the order given.
py::object call_kw(py::handle fn, std::initializer_list<std::pair<py::handle, py::object>> keywords);

// `fn(**keywords)` with the map itself as the keyword arguments.
py::object call_with(py::handle fn, py::handle keywords);

}  // namespace vk

#include "velkin/names.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vk {
namespace {

PyObject* intern(const std::string& text) {
    PyObject* s = PyUnicode_InternFromString(text.c_str());
    if (!s) throw py::error_already_set();
    return s;
}

// Whether `prefix`, `text` and `suffix`, one after the other, spell `joined`:
// one pass over the characters, no lengths taken first.
bool spells(const std::string& joined, const char* prefix, const char* text, const char* suffix) {
    const char* j = joined.c_str();
    for (const char* part : {prefix, text, suffix}) {
        for (; *part; ++part, ++j) {
            if (*j != *part) return false;
        }
    }
    return *j == '\0';
}

}  // namespace

py::handle name(const char* prefix, const char* text, const char* suffix) {
    // The last texts seen at each set of addresses, direct-mapped: a look-up
    // is a few instructions and a check of the characters. A slot taken by
    // other addresses, or whose addresses now hold other texts, is refilled
    // from `owned`.
    struct Slot {
        const char *prefix = nullptr, *text = nullptr, *suffix = nullptr;
        std::string joined;
        PyObject* name = nullptr;  // owned by `owned` below
    };
    static Slot slots[1024];
    // Every name ever handed out, by its text; never dropped, so a borrowed
    // name stays valid when its address comes back with another text.
    static std::unordered_map<std::string, PyObject*> owned;
    const std::uint64_t mixed = reinterpret_cast<std::uintptr_t>(text) * 0x9E3779B97F4A7C15ull ^
                                reinterpret_cast<std::uintptr_t>(prefix) * 0xC2B2AE3D27D4EB4Full ^
                                reinterpret_cast<std::uintptr_t>(suffix);
    Slot& slot = slots[(mixed >> 32) & 1023];
    if (slot.name && slot.prefix == prefix && slot.text == text && slot.suffix == suffix &&
        spells(slot.joined, prefix, text, suffix)) {
        return slot.name;
    }
    std::string joined = std::string(prefix) + text + suffix;
    PyObject*& name = owned[joined];
    if (!name) name = intern(joined);
    slot.prefix = prefix;
    slot.text = text;
    slot.suffix = suffix;
    slot.joined = std::move(joined);
    slot.name = name;
    return name;
}

py::handle name(const char* text) {
    // The one-text names a constructor asks for by the dozen (module globals,
    // method names) get a table of their own, checked against the name's own
    // characters; a name that is not plain ASCII always takes the long way.
    struct Slot {
        const char* text;
        PyObject* name;  // owned by `name(prefix, text, suffix)`'s table
    };
    static Slot slots[512];
    static const char* const nothing = "";
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(text) * 0x9E3779B97F4A7C15ull) >> 55];
    if (slot.text == text && std::strcmp(text, static_cast<const char*>(PyUnicode_DATA(slot.name))) == 0) {
        return slot.name;
    }
    py::handle found = name(nothing, text, nothing);
    if (PyUnicode_IS_COMPACT_ASCII(found.ptr())) slot = Slot{text, found.ptr()};
    return found;
}

namespace detail {

PyObject* remember_literal(PyObject** cache, const char* text) {
    *cache = name(text).ptr();
    return *cache;
}

}  // namespace detail

py::object call_kw(py::handle fn, std::initializer_list<std::pair<py::handle, py::object>> keywords) {
    std::vector<PyObject*> args;
    args.reserve(keywords.size() + 1);
    args.push_back(nullptr);  // room for a bound method's self
    py::tuple kwnames(keywords.size());
    std::size_t i = 0;
    for (const auto& kw : keywords) {
        kwnames[i++] = kw.first;
        args.push_back(kw.second.ptr());
    }
    PyObject* result =
        PyObject_Vectorcall(fn.ptr(), args.data() + 1, PY_VECTORCALL_ARGUMENTS_OFFSET, kwnames.ptr());
    if (!result) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(result);
}

py::object call_with(py::handle fn, py::handle keywords) {
    static PyObject* no_args = PyTuple_New(0);
    if (!no_args && !(no_args = PyTuple_New(0))) throw py::error_already_set();
    PyObject* result = PyObject_Call(fn.ptr(), no_args, keywords.ptr());
    if (!result) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(result);
}

}  // namespace vk

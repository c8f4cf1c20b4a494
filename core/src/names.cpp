#include "velkin/names.h"

#include <cstdint>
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
    static const char* const nothing = "";
    return name(nothing, text, nothing);
}

py::handle literal_name(const char* literal) {
    // Direct-mapped by a hash of the whole address; a slot taken by another
    // literal is refilled from `name`, which keeps every text for good. The
    // linker lays literals side by side and makes one the tail of another
    // ("key" inside "_key"), so neighbouring addresses must not share a
    // slot: a constructor that names both would refill it on every use.
    struct Slot {
        const char* literal;
        PyObject* name;
    };
    static Slot slots[1024];
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(literal) * 0x9E3779B97F4A7C15ull) >> 54];
    if (slot.literal != literal) slot = Slot{literal, name(literal).ptr()};
    return slot.name;
}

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

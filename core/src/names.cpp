#include "velkin/names.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vk {
namespace {

struct TripleHash {
    std::size_t operator()(const std::tuple<const char*, const char*, const char*>& t) const {
        std::hash<const void*> h;
        return (h(std::get<0>(t)) * 31 + h(std::get<1>(t))) * 31 + h(std::get<2>(t));
    }
};

PyObject* intern(const std::string& text) {
    PyObject* s = PyUnicode_InternFromString(text.c_str());
    if (!s) throw py::error_already_set();
    return s;
}

}  // namespace

py::handle name(const char* prefix, const char* text, const char* suffix) {
    struct Seen {
        std::string prefix, text, suffix;
        PyObject* name;  // owned by `owned` below
    };
    // The last texts seen at each address, for a look-up without building the joined text.
    static std::unordered_map<std::tuple<const char*, const char*, const char*>, Seen, TripleHash> by_address;
    // Every name ever handed out, by its text; never dropped, so a borrowed
    // name stays valid when its address comes back with another text.
    static std::unordered_map<std::string, PyObject*> owned;
    const auto key = std::make_tuple(prefix, text, suffix);
    auto it = by_address.find(key);
    if (it != by_address.end() && it->second.prefix == prefix && it->second.text == text &&
        it->second.suffix == suffix) {
        return it->second.name;
    }
    std::string joined = std::string(prefix) + text + suffix;
    PyObject*& name = owned[joined];
    if (!name) name = intern(joined);
    Seen seen{prefix, text, suffix, name};
    if (it != by_address.end()) it->second = std::move(seen);
    else by_address.emplace(key, std::move(seen));
    return name;
}

py::handle name(const char* text) {
    static const char* const nothing = "";
    return name(nothing, text, nothing);
}

py::handle literal_name(const char* literal) {
    // Direct-mapped by address; a slot taken by another literal is refilled
    // from `name`, which keeps every text for good.
    struct Slot {
        const char* literal;
        PyObject* name;
    };
    static Slot slots[1024];
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(literal) >> 2) & 1023];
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

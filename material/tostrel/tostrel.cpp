// Tostrel: an avatar group. One row shows up to three of the caller's
// avatars, last given leftmost, and a surplus avatar of its own at the right
// end whose text is "+" and the number of entries beyond three. The row is
// built once, from `children` as the constructor gets it.
#include <string>

#include "velkin/core.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::prop;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(A row of up to three avatars and a surplus avatar counting the rest.

Props:
    children (list or tuple of Avatar, or a State holding one, read once when
        the row is built): the avatars; the first three that are Avatars are
        shown, the last of them leftmost, and the surplus avatar "+N"
        (N = entries beyond three) follows at the right end when there are
        three entries or more. Entries that are not Avatars are let through
        on purpose: they are skipped, and counted in N.
    classes, componentsProps (dict or None), component, renderSurplus
        (callable or None), slotProps, slots (dict or None), sx: stored only.
    max (int, default 5), spacing ("small" or "medium", default "medium"),
    variant ("circular", "rounded" or "square", default "circular"): stored only.
    total (int or None): stored; when None, the number of entries in `children`.

Tab visits the avatars that act on click (those given an onClick) left to
right, as the row reads. Any other `children` is refused by name.

Each prop is also a plain attribute of the same name; writing one stores the
value and changes nothing on screen. Further named arguments are passed to
QFrame (`parent=`, Qt properties by name).)";

// ---------------------------------------------------------------- props

constexpr const char* kModule = "velkin.material.tostrel";
const char* const kChildren = "State | list of Avatar | None";

bool is_sequence(py::handle value) { return py::isinstance<py::list>(value) || py::isinstance<py::tuple>(value); }

// The entries of `children`: a list or a tuple (a State's value too), or none.
py::object children_of(py::handle self) {
    py::object children = prop(self, "children");
    if (!children.is_none() && !is_sequence(children)) {
        vk::invalid_type(kModule, "children", kChildren, children,
                         vk::is_instance(self.attr("_children"_n), G("State")));
    }
    return children;
}

py::object stored_children(py::object, py::object value) {
    if (!value.is_none() && !is_sequence(value) && !vk::is_instance(value, G("State"))) {
        vk::invalid_type(kModule, "children", kChildren, value);
    }
    return value;
}

// `total` left empty counts the entries of `children`, a State's value included.
py::object total_or_count(py::object self, py::object value) {
    if (!value.is_none()) return value;
    py::object children = children_of(self);
    return py::int_(truthy(children) ? py::len(children) : 0);
}

const vk::PropTable& props() {
    static const auto* table = new vk::PropTable(
        "velkin.material.tostrel",
        {
            {"children", nullptr, "Optional[Union[State, List[Avatar]]]", {}, {}, nullptr, stored_children},
            {"classes", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}},
            {"component", nullptr, "Optional[Union[State, Any]]", {}, {}},
            {"componentsProps", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}},
            {"max", 5LL, "Union[State, int]", {"State", "int"}, {}},
            {"renderSurplus", nullptr, "Optional[Union[State, Callable[[int], Any]]]",
             {"State", "Callable", "None"}, {}},
            {"slotProps", nullptr, "Optional[Union[State, Dict[str, Union[Callable, Dict]]]]",
             {"State", "Dict", "None"}, {}, nullptr, vk::map_or_new_empty},
            {"slots", nullptr, "Optional[Union[State, Dict[str, Any]]]", {"State", "Dict", "None"}, {}, nullptr,
             vk::map_or_new_empty},
            {"spacing", "medium", "Union[State, str, int]", {"State", "str", "int"}, vk::valid_values("VALID_SPACING")},
            {"sx", nullptr, "Optional[Union[State, Dict, Callable, str]]",
             {"State", "Dict", "Callable", "str", "None"}, {}},
            {"total", nullptr, "Optional[Union[State, int]]", {"State", "int", "None"}, {}, nullptr, total_or_count},
            {"variant", "circular", "Union[State, str]", {"State", "str"}, vk::valid_values("VALID_VARIANTS"), nullptr,
             nullptr, false},
        });
    return *table;
}

// The plain attributes: each reads and writes its prop's member as stored.
// Where a type is given, exactly that type (or None, where allowed) may be
// read or written; a bool is no int here.
struct Attribute {
    const char* name;
    const char* type;  // a builtin's name; null: anything
    bool none_read;    // None may be read back
    bool none_written; // None may be written
};

const Attribute kAttributes[] = {
    {"children", nullptr, true, true},     {"classes", "dict", true, true},
    {"component", nullptr, true, true},    {"componentsProps", "dict", true, true},
    {"max", "int", true, true},            {"renderSurplus", nullptr, true, true},
    {"slotProps", "dict", true, true},     {"slots", "dict", true, true},
    {"spacing", nullptr, true, true},      {"sx", nullptr, true, true},
    {"total", "int", true, true},          {"variant", "str", true, false},
};

py::list list_of(std::initializer_list<const char*> items) {
    py::list out;
    for (const char* s : items) out.append(py::str(s));
    return out;
}

void define_attributes(vk::ClassBuilder& cls) {
    py::object builtins = py::module_::import("builtins");
    for (const Attribute& a : kAttributes) {
        py::object member = py::reinterpret_borrow<py::object>(vk::name("_", a.name));
        py::object type = a.type ? py::object(builtins.attr(a.type)) : py::object(py::none());
        const bool none_read = a.none_read, none_written = a.none_written;
        py::object getter = cls.function(a.name, {arg("self")}, "", [member, type, none_read](py::object self) {
            py::object value = py::getattr(self, member);
            if (!type.is_none()) vk::require_exact_result(value, type, none_read);
            return value;
        });
        py::object setter = cls.function(a.name, {arg("self"), arg("value")}, "",
                                         [member, type, none_written](py::object self, py::object value) {
                                             if (!type.is_none()) vk::require_exact_type(value, "value", type, none_written);
                                             py::setattr(self, member, value);
                                         });
        cls.attr(a.name, builtins.attr("property")(getter, setter));
    }
}

// ---------------------------------------------------------------- construction

void construct(vk::Call& c) {
    py::object self = c[0];
    c.super_call("__init__"_n, {}, c.varkw());
    props().assign(self, c, 1);
    call_method(self, "_init_ui");
}

// ---------------------------------------------------------------- the row

constexpr long long kShown = 3;
constexpr long long kSurplusSizeWithoutAvatars = 40;

// The entries the row shows: the first three that are avatars.
py::tuple shown_entries(py::handle entries, py::handle avatar_class) {
    py::list shown;
    for (auto entry : entries) {
        if (!vk::is_instance(entry, avatar_class)) continue;
        shown.append(entry);
        if (static_cast<long long>(shown.size()) == kShown) break;
    }
    return vk::snapshot(shown);
}

void init_ui(py::object self) {
    py::object avatar_class = G("Avatar");
    py::object children = children_of(self);
    py::tuple entries = truthy(children) ? vk::snapshot(children) : py::tuple();
    const long long count = static_cast<long long>(entries.size());
    // Checked before anything is built, so a refused group has placed none of them.
    const py::tuple shown = shown_entries(entries, avatar_class);
    for (auto entry : shown) vk::refuse_holder(entry, self, "children", "group");

    py::object layout = G("QHBoxLayout")();
    G("QFrame").attr("setLayout"_n)(self, layout);

    // A surplus avatar only where three are shown and more may follow.
    if (count >= kShown) {
        py::object size = shown.empty() ? py::object(py::int_(kSurplusSizeWithoutAvatars)) : shown[0].attr("_size"_n);
        py::object surplus = vk::call_kw(avatar_class, {{"text"_n, py::str("+" + std::to_string(count - kShown))},
                                                        {"customText"_n, py::bool_(true)},
                                                        {"size"_n, size},
                                                        {"color"_n, py::str("primary")},
                                                        {"borderWidth"_n, py::int_(1)}});
        layout.attr("addWidget"_n)(surplus);
    }

    vk::HandBack hand_back(self, shown);
    // Summed as Python sums them: a caller's avatar may report any width.
    const py::object zero = py::int_(0);
    py::object width = zero, first_width = zero;
    // A caller's avatar may run any code in its size hint or as it is
    // placed: each is checked again as one step with its placing.
    for (auto entry : shown) {
        width = width + entry.attr("sizeHint"_n)().attr("width"_n)();
        if (first_width.equal(zero)) first_width = width;
        vk::adopt(entry, self, "children", "group", [&] { return layout.attr("addWidget"_n)(entry); });
    }
    // In the order they became the group's children (surplus first), each
    // goes to the front: the shown avatars end up reversed, the surplus last.
    for (auto avatar : vk::snapshot(G("QFrame").attr("findChildren"_n)(self, avatar_class))) {
        vk::adopt(avatar, self, "children", "group", [&] { return layout.attr("insertWidget"_n)(0, avatar); });
    }
    layout.attr("setContentsMargins"_n)(0, 0, first_width, 0);
    if (count > 1) self.attr("setFixedWidth"_n)(width);
    // The fixed width makes neighbours overlap: each avatar lies over the one
    // to its left, so the surplus avatar at the right end shows its count whole.
    const long long placed = layout.attr("count"_n)().cast<long long>();
    py::list in_row;
    for (long long i = 0; i < placed; ++i) {
        py::object avatar = layout.attr("itemAt"_n)(i).attr("widget"_n)();
        avatar.attr("raise_"_n)();
        in_row.append(avatar);
    }
    // Qt chains the avatars in the order they became the group's children,
    // the reverse of the row: Tab goes left to right as the row reads.
    vk::chain_tab_order(in_row);
    hand_back.keep();
}

// ---------------------------------------------------------------- the class

void define_tostrel(vk::Module& m) {
    vk::ClassBuilder cls(m, "Tostrel", {G("QFrame")}, kClassDoc, __FILE__);
    cls.attr("VALID_VARIANTS", list_of({"circular", "rounded", "square"}));
    cls.attr("VALID_SPACING", list_of({"small", "medium"}));

    std::vector<vk::Param> params = props().params();
    params.push_back(vk::varkw());
    cls.def("__init__", std::move(params), "", construct);
    props().define_accessors(cls);
    cls.def("_init_ui", {}, "Build the row of avatars and the surplus avatar.", init_ui);
    define_attributes(cls);
    cls.finish();
}

}  // namespace

VELKIN_MODULE(tostrel, m) {
    m.import_names("typing", {"Optional", "Any", "Union", "Callable", "List", "Dict"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("qtpy.QtWidgets", {"QFrame", "QHBoxLayout"});
    m.import_names("..avatar", {"Avatar"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.material.styles.create_theme.components.get_qss_styles", {"get_qss_style"});
    m.import_names("..utils.validate_params", {"_validate_param"});
    G.bind(m);
    define_tostrel(m);
}

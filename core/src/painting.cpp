#include "velkin/painting.h"

namespace vk {
namespace {

// Closing runs on the way out of a failed step too, where a second error
// must not replace the first; closing itself only fails on a painter that
// never began, which leaves nothing to close.
void close_quietly(const py::object& painter, const char* method) noexcept {
    try {
        call_method(painter, method);
    } catch (...) {
        PyErr_Clear();
    }
}

}  // namespace

ActivePainter::ActivePainter(py::handle painter_class, py::handle device, py::handle render_hints)
    : painter_(py::reinterpret_borrow<py::object>(painter_class)(device)) {
    if (render_hints) call_method(painter_, "setRenderHints", render_hints);
}

ActivePainter::~ActivePainter() {
    if (!ended_) close_quietly(painter_, "end");
}

void ActivePainter::end() {
    ended_ = true;
    call_method(painter_, "end");
}

SavedPainterState::SavedPainterState(py::handle painter) : painter_(py::reinterpret_borrow<py::object>(painter)) {
    call_method(painter_, "save");
}

SavedPainterState::~SavedPainterState() { close_quietly(painter_, "restore"); }

}  // namespace vk

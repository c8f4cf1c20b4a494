// Painters that stay balanced when a step raises.
//
// Qt warns, and leaves the device or the painter in a wrong state, when a
// painter is not ended or a saved state is not restored. A paint override
// whose step raises leaves through its error path, so these close what they
// opened on the way out, whatever happened in between:
//     vk::ActivePainter painter(G("QPainter"), self);   // begun on `self`, ended at scope exit
//                                                       // (or at `painter.end()`)
//     painter("drawRect", rect);
//     vk::SavedPainterState saved(caller_painter);      // save() now, restore() at scope exit
#pragma once

#include <utility>

#include <pybind11/pybind11.h>

#include "velkin/function.h"

namespace vk {
namespace py = pybind11;

class ActivePainter {
public:
    // `painter_class(device)`, with the given render hints set when true.
    ActivePainter(py::handle painter_class, py::handle device, py::handle render_hints = py::handle());
    ~ActivePainter();
    ActivePainter(const ActivePainter&) = delete;
    ActivePainter& operator=(const ActivePainter&) = delete;

    template <class... A>
    py::object operator()(const char* method, A&&... args) {
        return call_method(painter_, method, std::forward<A>(args)...);
    }
    const py::object& object() const { return painter_; }
    // Ends the painting now, where the scope runs on past it.
    void end();

private:
    py::object painter_;
    bool ended_ = false;
};

class SavedPainterState {
public:
    explicit SavedPainterState(py::handle painter);
    ~SavedPainterState();
    SavedPainterState(const SavedPainterState&) = delete;
    SavedPainterState& operator=(const SavedPainterState&) = delete;

private:
    py::object painter_;
};

}  // namespace vk

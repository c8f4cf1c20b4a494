/*
 * Runs body on a later pass of the Qt event loop through a zero-delay singleShot, with target
 * wrapped by weak_slot and body skipped when is_alive rejects it.
 */
#include "velkin/defer.h"

#include <utility>

#include "velkin/alive.h"
#include "velkin/function.h"
#include "velkin/names.h"

namespace vk {

using namespace literals;

void defer(py::handle timer_class, py::handle target, std::function<void(py::object)> body) {
    py::object callback = weak_slot(target, [body = std::move(body)](py::object alive) {
        if (is_alive(alive)) body(std::move(alive));
    });
    timer_class.attr("singleShot"_n)(0, callback);
}

}  // namespace vk

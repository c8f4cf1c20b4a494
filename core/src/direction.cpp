/*
 * Supports right-to-left layout. is_direction_change tests whether a Qt event is a
 * LayoutDirectionChange, and mirrored_icon builds a left-right flipped copy of an icon. The event
 * type and the QtGui module are looked up once and kept for the process.
 */
#include "velkin/direction.h"

#include "velkin/function.h"
#include "velkin/names.h"

namespace vk {

bool is_direction_change(py::handle event) {
    using namespace literals;
    static const py::handle change = py::object(
        py::module_::import("qtpy.QtCore").attr("QEvent").attr("Type").attr("LayoutDirectionChange")).release();
    return event.attr("type"_n)().equal(change);
}

py::object mirrored_icon(py::handle icon, py::handle size) {
    using namespace literals;
    static const py::handle gui = py::module_::import("qtpy.QtGui").release();
    // Scaling x by -1 flips each pixmap left to right.
    py::object mirror = gui.attr("QTransform"_n)().attr("scale"_n)(-1, 1);
    py::object mirrored = gui.attr("QIcon"_n)();
    // Pixmaps at scale 1 and 2 are both added, so the mirrored icon stays sharp on high-density
    // screens. A size the icon cannot produce gives a null pixmap, which is skipped.
    for (int scale : {1, 2}) {
        py::object pixmap = icon.attr("pixmap"_n)(size.attr("width"_n)() * py::int_(scale),
                                                  size.attr("height"_n)() * py::int_(scale));
        if (truthy(pixmap.attr("isNull"_n)())) continue;
        mirrored.attr("addPixmap"_n)(pixmap.attr("transformed"_n)(mirror));
    }
    return mirrored;
}

}  // namespace vk

/*
 * Provides a native Python coroutine type whose body is a C++ step function, plus helpers that
 * drive coroutines on the asyncio loop. Each send calls the step once with the sent value. A Step
 * with done set ends the coroutine, and its value becomes the return value; otherwise the value is
 * yielded. finish drops the step once the state reaches Done, so the step's captures are freed.
 * make_coroutine builds instances of a type that is created on first use and registered as a
 * collections.abc.Coroutine. resume drives any coroutine one step, and start_task hands a
 * coroutine to the current loop, or closes it and prints a notice.
 */
#include "velkin/coroutine.h"
#include "velkin/text.h"

#include "velkin/function.h"
#include "velkin/names.h"

#include "velkin/depth.h"
#include "velkin/errors.h"

#include <memory>

namespace vk {
namespace {

// Fresh accepts only None as the first sent value. Running refuses re-entrant send, throw and
// close. Done refuses any further send.
enum class State { Fresh, Suspended, Running, Done };

struct CoroutineData {
    py::object name;
    py::object qualname;
    // Called once per send; emptied by finish.
    StepFunction step;
    State state = State::Fresh;
};

struct CoroutineObject {
    PyObject_HEAD
    CoroutineData* data;
    // Weak reference list, located through the __weaklistoffset__ member below.
    PyObject* weakrefs;
};

// Created on first use by get_coroutine_type and kept for the life of the process.
PyTypeObject* coroutine_type = nullptr;

CoroutineData& data_of(PyObject* self) { return *reinterpret_cast<CoroutineObject*>(self)->data; }

// An ended coroutine never runs its body again, so it lets go of the body
// and of everything the body holds.
void finish(CoroutineData& d) {
    d.state = State::Done;
    // Moved into a local so that d.step is already empty when the body is destroyed at the end of
    // this function. Any Python code run by destroying the captures then sees a Done coroutine
    // with no step.
    StepFunction released = std::move(d.step);
    d.step = nullptr;
}

// Backs am_send and is shared by send and iteration. It returns PYGEN_NEXT with the yielded value,
// PYGEN_RETURN with the final value, or PYGEN_ERROR with an error set, as PyIter_Send expects.
PySendResult coroutine_am_send(PyObject* self, PyObject* arg, PyObject** result) {
    CoroutineData& d = data_of(self);
    *result = nullptr;
    if (d.state == State::Done) {
        PyErr_SetString(PyExc_RuntimeError, "cannot reuse already awaited coroutine");
        return PYGEN_ERROR;
    }
    if (d.state == State::Running) {
        PyErr_SetString(PyExc_ValueError, "coroutine already executing");
        return PYGEN_ERROR;
    }
    if (d.state == State::Fresh && arg != Py_None) {
        PyErr_SetString(PyExc_TypeError, "can't send non-None value to a just-started coroutine");
        return PYGEN_ERROR;
    }
    // Marked Running before the step runs, so a send, throw or close coming from inside the body
    // is refused.
    d.state = State::Running;
    Step step{true, py::object()};
    // ok is true only when the lambda ran to its end; guarded is given false as the result of a
    // failed call, and the coroutine is then finished.
    bool ok = guarded<bool>(d.qualname, "<coroutine>", 0, false, [&]() {
        // CallDepth counts the step like a Python call, so a deep chain of awaits raises
        // RecursionError before the C stack runs out.
        const CallDepth depth;
        step = d.step(py::reinterpret_borrow<py::object>(arg));
        return true;
    });
    if (!ok) {
        finish(d);
        return PYGEN_ERROR;
    }
    if (step.done) finish(d);
    else d.state = State::Suspended;
    *result = (step.value ? step.value : py::none()).release().ptr();
    return step.done ? PYGEN_RETURN : PYGEN_NEXT;
}

// Consumes the reference to value. The instance is built first because PyErr_SetObject would
// spread a tuple value over the exception's arguments.
PyObject* stop_iteration(PyObject* value) {
    PyObject* exc = PyObject_CallOneArg(PyExc_StopIteration, value);
    Py_DECREF(value);
    if (!exc) return nullptr;
    PyErr_SetObject(PyExc_StopIteration, exc);
    Py_DECREF(exc);
    return nullptr;
}

PyObject* coroutine_send(PyObject* self, PyObject* arg) {
    PyObject* result = nullptr;
    switch (coroutine_am_send(self, arg, &result)) {
        case PYGEN_NEXT: return result;
        case PYGEN_RETURN: return stop_iteration(result);
        default: return nullptr;
    }
}

// Iteration sends None. A None return ends iteration by returning null with no error set, which
// counts as exhaustion; any other return value is raised inside StopIteration so it is not lost.
PyObject* coroutine_iternext(PyObject* self) {
    PyObject* result = nullptr;
    switch (coroutine_am_send(self, Py_None, &result)) {
        case PYGEN_NEXT: return result;
        case PYGEN_RETURN:
            if (result == Py_None) {
                Py_DECREF(result);
                return nullptr;  // plain exhaustion
            }
            return stop_iteration(result);
        default: return nullptr;
    }
}

// The body has no handler of its own: a thrown exception ends the coroutine.
PyObject* coroutine_throw(PyObject* self, PyObject* const* args, Py_ssize_t nargs) {
    if (nargs < 1 || nargs > 3) {
        PyErr_SetString(PyExc_TypeError, "throw expected at least 1 argument");
        return nullptr;
    }
    CoroutineData& d = data_of(self);
    if (d.state == State::Running) {
        PyErr_SetString(PyExc_ValueError, "coroutine already executing");
        return nullptr;
    }
    // The coroutine is finished before the exception is set, so it ends up Done whatever the
    // arguments are.
    finish(d);
    PyObject* typ = args[0];
    PyObject* val = nargs > 1 ? args[1] : Py_None;
    // An exception instance is raised with its own type; an exception class is raised with val,
    // which Python turns into an instance.
    if (PyExceptionInstance_Check(typ)) {
        PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(typ)), typ);
    } else if (PyExceptionClass_Check(typ)) {
        PyErr_SetObject(typ, val);
    } else {
        PyErr_SetString(PyExc_TypeError, "exceptions must be classes or instances deriving from BaseException");
    }
    return nullptr;
}

// Ends the coroutine by dropping its body without running it; closing a coroutine that is already
// Done changes nothing.
PyObject* coroutine_close(PyObject* self, PyObject*) {
    CoroutineData& d = data_of(self);
    if (d.state == State::Running) {
        PyErr_SetString(PyExc_ValueError, "coroutine already executing");
        return nullptr;
    }
    finish(d);
    Py_RETURN_NONE;
}

// Awaiting yields the object itself, so the awaiting code drives it through am_send directly.
PyObject* coroutine_await(PyObject* self) { return Py_NewRef(self); }

PyObject* coroutine_repr(PyObject* self) {
    return PyUnicode_FromFormat("<coroutine object %U at %p>", data_of(self).qualname.ptr(), self);
}

PyObject* get_name(PyObject* self, void*) { return Py_NewRef(data_of(self).name.ptr()); }
PyObject* get_qualname(PyObject* self, void*) { return Py_NewRef(data_of(self).qualname.ptr()); }
PyObject* get_running(PyObject* self, void*) { return PyBool_FromLong(data_of(self).state == State::Running); }
PyObject* get_none(PyObject*, void*) { Py_RETURN_NONE; }

// Only name and qualname are visible to the collector. The type is visited because each instance
// of a heap type holds a reference to it.
int coroutine_traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(Py_TYPE(self));
    if (auto* d = reinterpret_cast<CoroutineObject*>(self)->data) {
        Py_VISIT(d->name.ptr());
        Py_VISIT(d->qualname.ptr());
    }
    return 0;
}

// The body's own references are out of the collector's sight; dropping the
// body of a coroutine that is not running lets go of them.
int coroutine_clear(PyObject* self) {
    auto* d = reinterpret_cast<CoroutineObject*>(self)->data;
    // A Running coroutine keeps its body, because its step is executing on the stack.
    if (d && d->state != State::Running) finish(*d);
    return 0;
}

void coroutine_dealloc(PyObject* self) {
    auto* c = reinterpret_cast<CoroutineObject*>(self);
    PyTypeObject* type = Py_TYPE(self);
    // Untracked before the data is freed, so the collector cannot reach a half torn-down object.
    PyObject_GC_UnTrack(self);
    if (c->weakrefs) PyObject_ClearWeakRefs(self);
    delete c->data;
    type->tp_free(self);
    // The instance's reference to its heap type is released last, after the memory is freed.
    Py_DECREF(type);
}

PyMethodDef coroutine_methods[] = {
    {"send", coroutine_send, METH_O, "send(arg) -> send 'arg' into coroutine,\nreturn next yielded value or raise StopIteration."},
    {"throw", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(coroutine_throw)), METH_FASTCALL,
     "throw(value)\nthrow(type[,value[,traceback]])\n\nRaise exception in coroutine."},
    {"close", coroutine_close, METH_NOARGS, "close() -> raise GeneratorExit inside coroutine."},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef coroutine_getset[] = {
    {"__name__", get_name, nullptr, nullptr, nullptr},
    {"__qualname__", get_qualname, nullptr, nullptr, nullptr},
    {"cr_running", get_running, nullptr, nullptr, nullptr},
    {"cr_await", get_none, nullptr, nullptr, nullptr},
    {"cr_frame", get_none, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Marks instances as weakly referenceable at the weakrefs offset.
PyMemberDef coroutine_members[] = {
    {"__weaklistoffset__", Py_T_PYSSIZET, offsetof(CoroutineObject, weakrefs), Py_READONLY, nullptr},
    {nullptr, 0, 0, 0, nullptr},
};

PyType_Slot coroutine_slots[] = {
    {Py_tp_dealloc, reinterpret_cast<void*>(coroutine_dealloc)},
    {Py_tp_traverse, reinterpret_cast<void*>(coroutine_traverse)},
    {Py_tp_clear, reinterpret_cast<void*>(coroutine_clear)},
    {Py_tp_repr, reinterpret_cast<void*>(coroutine_repr)},
    {Py_tp_iter, reinterpret_cast<void*>(PyObject_SelfIter)},
    {Py_tp_iternext, reinterpret_cast<void*>(coroutine_iternext)},
    {Py_am_await, reinterpret_cast<void*>(coroutine_await)},
    {Py_am_send, reinterpret_cast<void*>(coroutine_am_send)},
    {Py_tp_methods, coroutine_methods},
    {Py_tp_getset, coroutine_getset},
    {Py_tp_members, coroutine_members},
    {0, nullptr},
};

PyType_Spec coroutine_spec = {
    "velkin.coroutine",
    sizeof(CoroutineObject),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC | Py_TPFLAGS_DISALLOW_INSTANTIATION,
    coroutine_slots,
};

PyTypeObject* get_coroutine_type() {
    if (!coroutine_type) {
        auto* type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&coroutine_spec));
        if (!type) throw py::error_already_set();
        // Registered so that isinstance checks against collections.abc.Coroutine, such as the one
        // made by asyncio.iscoroutine, accept these objects.
        py::module_::import("collections.abc").attr("Coroutine").attr("register")(py::handle(reinterpret_cast<PyObject*>(type)));
        coroutine_type = type;
    }
    return coroutine_type;
}


}  // namespace

// asyncio's own look-up makes a loop nobody runs when none is set, with a
// DeprecationWarning (before 3.14) or a RuntimeError (3.14 on); here both
// mean "none", and no loop is made.
py::object current_loop() {
    using namespace literals;
    // The reference is released into a static handle, so the module is kept for the life of the
    // process.
    static const py::handle asyncio = py::module_::import("asyncio").release();
    // Returns the loop running in this thread, or None; it never warns.
    py::object running = asyncio.attr("_get_running_loop"_n)();
    if (!running.is_none()) return running;

    static const py::handle warnings = py::module_::import("warnings").release();
    // catch_warnings saves the warning filters, and the Exit guard restores them whether this
    // function returns or throws.
    py::object guard = warnings.attr("catch_warnings"_n)();
    guard.attr("__enter__"_n)();
    struct Exit {
        py::handle guard;
        ~Exit() {
            // Restores the warning filters; an error here would hide the one on its way out.
            PyObject* raised = PyErr_GetRaisedException();
            PyObject* done = PyObject_CallMethodObjArgs(guard.ptr(), "__exit__"_n.ptr(), Py_None, Py_None, Py_None,
                                                        nullptr);
            if (done) Py_DECREF(done);
            else PyErr_Clear();
            PyErr_SetRaisedException(raised);
        }
    } exit{guard};
    // Turns the deprecation warning into an exception, so it is caught below instead of being
    // printed.
    warnings.attr("simplefilter"_n)("error", py::handle(PyExc_DeprecationWarning));
    try {
        py::object loop = asyncio.attr("get_event_loop"_n)();
        return truthy(loop.attr("is_closed"_n)()) ? py::none() : loop;  // a closed loop runs nothing
    } catch (py::error_already_set& e) {
        if (e.matches(PyExc_DeprecationWarning) || e.matches(PyExc_RuntimeError)) return py::none();
        throw;
    }
}

// Returns the scheduled task, or an empty object when there is no loop. Without a loop the
// coroutine is closed, and each weakly referenceable owner is reported only once.
py::object start_task(py::handle owner, py::object coroutine, const char* undone) {
    using namespace literals;
    if (!current_loop().is_none()) {
        static const py::handle asyncio = py::module_::import("asyncio").release();
        return asyncio.attr("ensure_future"_n)(coroutine);
    }
    // Closed so it is not left pending; an object without close is left alone.
    if (py::hasattr(coroutine, "close"_n)) coroutine.attr("close"_n)();

    // Owners already told, held weakly; one that cannot be held so is told every time.
    static const py::handle told = py::module_::import("weakref").attr("WeakSet")().release();
    try {
        // contains and add raise TypeError for an owner that cannot be weakly referenced, and such
        // an owner skips the record.
        if (contains(told, owner)) return py::object();
        told.attr("add"_n)(owner);
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_TypeError)) throw;
    }
    py::object kind = py::type::handle_of(owner).attr("__name__"_n);
    print_line(printable(kind) + ": " + undone +
               " without an asyncio event loop run by Qt; call velkin.host_loop.install(app) once the QApplication "
               "exists");
    return py::object();
}

Step resume(py::handle coroutine, py::handle value) {
    PyObject* out = nullptr;
    switch (PyIter_Send(coroutine.ptr(), value.ptr(), &out)) {
        // finished and suspend take ownership of the new reference that PyIter_Send stored in out.
        case PYGEN_RETURN: return finished(py::reinterpret_steal<py::object>(out));
        case PYGEN_NEXT: return suspend(py::reinterpret_steal<py::object>(out));
        default: throw py::error_already_set();
    }
}

py::object make_coroutine(const std::string& name, const std::string& qualname, StepFunction step) {
    PyTypeObject* type = get_coroutine_type();
    auto data = std::make_unique<CoroutineData>(
        CoroutineData{text(name), text(qualname.empty() ? name : qualname), std::move(step)});
    auto* c = PyObject_GC_New(CoroutineObject, type);
    if (!c) throw py::error_already_set();
    c->weakrefs = nullptr;
    // Ownership passes to the object only after allocation succeeded; if PyObject_GC_New fails,
    // the unique_ptr frees the data.
    c->data = data.release();
    // Tracked only once every field is set, so traversal never reads an uninitialised data
    // pointer.
    PyObject_GC_Track(c);
    return py::reinterpret_steal<py::object>(reinterpret_cast<PyObject*>(c));
}

}  // namespace vk

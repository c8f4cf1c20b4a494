// The shared layer every widget module is written on: functions, classes,
// modules, coroutines, props, style rules and errors.
//
// A widget written here must never do worse than the same widget written in
// Python. The layer keeps four rules for that, each explained where a module
// meets it:
// - every call of a C++-backed function counts toward the recursion limit
//   (depth.h), so a slot that re-enters ends in RecursionError;
// - an override of a Qt virtual is declared with `def_override` (klass.h):
//   its error is reported, never raised into Qt, and its painter is closed
//   on the way out (painting.h);
// - text crosses C++ through one conversion each way (text.h);
// - caller widgets are checked with `vk::refuse_holder` before any is
//   adopted, and checked again as one step with each adoption (`vk::adopt`,
//   no caller code between the check and the Qt call); a constructor that
//   can fail after adopting keeps a `vk::HandBack` (tree.h).
// Every control that takes keyboard focus shows it with the ring of focus.h;
// where Qt's own accessible interface would tell assistive technology
// something false, a module gives its widgets traits (accessible.h).
#pragma once

#include "velkin/accessible.h"
#include "velkin/alive.h"
#include "velkin/colours.h"
#include "velkin/coroutine.h"
#include "velkin/defer.h"
#include "velkin/depth.h"
#include "velkin/direction.h"
#include "velkin/errors.h"
#include "velkin/focus.h"
#include "velkin/function.h"
#include "velkin/klass.h"
#include "velkin/module.h"
#include "velkin/names.h"
#include "velkin/numbers.h"
#include "velkin/painting.h"
#include "velkin/props.h"
#include "velkin/pyops.h"
#include "velkin/style.h"
#include "velkin/text.h"
#include "velkin/tree.h"

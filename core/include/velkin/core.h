// The shared layer every widget module is written on: functions, classes,
// modules, coroutines, props, style rules and errors.
#pragma once

#include "velkin/alive.h"
#include "velkin/coroutine.h"
#include "velkin/errors.h"
#include "velkin/function.h"
#include "velkin/klass.h"
#include "velkin/module.h"
#include "velkin/names.h"
#include "velkin/numbers.h"
#include "velkin/props.h"
#include "velkin/pyops.h"
#include "velkin/style.h"
#include "velkin/text.h"
#include "velkin/tree.h"

#include "velkin/core.h"
VELKIN_MODULE(ostrikel, m) { (void)m; }

#pragma once
// What the program holds, with Qt's own thread pool at rest, for the leak tests of windows.

#include "Zdroje.h"

// Qt's global thread pool starts a thread when its work needs one (painting, image conversion) up
// to one per core, each with an event loop and so an eventfd, and ends it after 30 s without work:
// what the process holds would follow the machine and the moment. This fills the pool once for
// good, with threads that never end, and then counts.
TZdroje UstaleneZdroje();

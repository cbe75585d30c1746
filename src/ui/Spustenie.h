#pragma once
// The program's run: the application's title, the picture store, the windows in their fixed order,
// the event loop and the windows' end.

#include <functional>

// Runs the program and returns its exit status. PredZobrazenim, when given, is called once the
// windows exist and before the main window is shown; the start-up measurements use it to watch for
// the first paint. The program itself passes nothing.
int SpustiProgram(int argc, char** argv, const std::function<void()>& PredZobrazenim = {});

#pragma once
// The program's run: the application's title, the picture store, the windows in their fixed order,
// the event loop and the windows' end.

#include <functional>

// Runs the program and returns its exit status. PredSluckou, when given, is called once the main
// window has been shown and before the event loop starts; the start-up measurements use it to watch
// the first paint. The program itself passes nothing.
int SpustiProgram(int argc, char** argv, const std::function<void()>& PredSluckou = {});

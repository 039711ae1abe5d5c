#pragma once

class QApplication;
struct AppServices;

// Creates the main window and runs the program until it closes; returns the
// exit code. A database that cannot be opened at creation shows the error box
// and ends with 1 before any window is shown or anything is written. When the
// program already runs on the same database, that program's window comes
// forward and this start ends with 0 without touching the database.
int runProgram(QApplication& app, AppServices& services);

#pragma once

// Creates the login window and then the content window, runs the message loop
// and shuts down; the exit code. A failure while a window is created ends the
// program through the fatal start-up report.
int RunProgramBody();

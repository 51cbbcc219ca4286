// SIGTERM and SIGHUP (the session ends, the machine shuts down, the terminal
// goes away), in place of the platform's end-session message: instead of the
// process dying at once, the signal reaches the message loop of the main
// thread, where the program ends as a close that cannot wait. The handler
// only writes the signal's number into a pipe, which is async-signal-safe;
// a socket notifier on the pipe's other end reads it in the message loop.
#pragma once

#include <functional>

// Installs the handlers of SIGTERM and SIGHUP (once per process) and makes
// 'aufruf' the receiver: it runs in the message loop with the signal's
// number, once per signal received. A later call replaces the receiver.
// False when the pipe or the handlers could not be set up (the signals then
// end the process as before).
bool beendensignaleabfangen(std::function<void(int signal)> aufruf);

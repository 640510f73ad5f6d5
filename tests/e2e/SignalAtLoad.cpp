// A library that sends its process SIGTERM as it initializes, for tst_LoginWindowClosing to
// preload into the program: the signal comes while the program's libraries initialize, before
// Qt's do and long before main().
#include <csignal>

namespace {

[[gnu::constructor]] void SignalAtLoad()
{
    std::raise(SIGTERM);
}

} // namespace

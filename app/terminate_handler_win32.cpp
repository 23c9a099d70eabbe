// What runs when an exception leaves a noexcept function or a destructor (std::terminate). The C++
// runtime's own handler writes the exception's type, demangled, to stderr and then aborts; a GUI
// program has no stderr, and its demangler is the largest single piece of the runtime in the
// executable (40 KB). Defined here, this one is linked instead of the runtime's: it only aborts, which
// is what the user saw of the runtime's handler too (exceptions that reach the message loop or main
// are shown in a box by the application before this could run).
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  std::abort();
}

}  // namespace __gnu_cxx

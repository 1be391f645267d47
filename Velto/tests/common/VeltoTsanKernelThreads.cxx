// Linked into every test program of the thread-sanitizer build only.
#include <OSD_Parallel.hxx>

namespace {

// The kernel's parallel loops are TBB templates compiled into the kernel's
// own, uninstrumented libraries: the sanitizer does not see their hand-overs
// between threads and reports the memory they pass on (tasks on the
// caller's stack, reused later) as raced. The kernel's own thread pool
// hands over through mutexes and conditions the sanitizer sees.
[[maybe_unused]] const bool THE_VeltoTsanKernelThreads = (OSD_Parallel::SetUseOcctThreads (Standard_True), true);

} // namespace

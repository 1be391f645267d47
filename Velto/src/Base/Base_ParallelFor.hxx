#ifndef _Base_ParallelFor_HeaderFile
#define _Base_ParallelFor_HeaderFile

#include <Base_Settings.hxx>

#include <tbb/parallel_for.h>

#include <cstddef>

namespace velto {
namespace internal {

//! theBody (i) for every i below theCount: on all threads, or one after the
//! other where the concurrent mode is off. For work whose items are each
//! done on their own, so that what they give does not depend on the threads.
template <typename F>
void Base_ParallelFor (size_t theCount, const F& theBody)
{
    if (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)) {
        tbb::parallel_for (size_t (0), theCount, theBody);
        return;
    }
    for (size_t i = 0; i < theCount; ++i) {
        theBody (i);
    }
}

} // namespace internal
} // namespace velto

#endif

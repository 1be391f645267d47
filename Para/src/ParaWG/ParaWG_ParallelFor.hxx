#ifndef _ParaWG_ParallelFor_HeaderFile
#define _ParaWG_ParallelFor_HeaderFile

#include <Base_LoggerOrder.hxx>
#include <OSD.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

#include <cstddef>

namespace velto {
namespace internal {

//! theFunction (i) for i = 0 .. theCount - 1: one task each when there are
//! two or more and theIsConcurrent, else in order on the calling thread.
//! Workers catch the kernel's signals as the calling thread does, and the
//! elements report in their order, as they do on one thread.
template <typename F>
void ParaWG_ParallelFor (size_t theCount, bool theIsConcurrent, const F& theFunction)
{
    if (theCount < 2 || !theIsConcurrent) {
        for (size_t i = 0; i < theCount; ++i) {
            theFunction (i);
        }
        return;
    }
    Base_LoggerOrder        anOrder (theCount);
    tbb::task_group_context aContext;
    tbb::parallel_for (
        tbb::blocked_range<size_t> (0, theCount, 1),
        [&theFunction, &anOrder] (const tbb::blocked_range<size_t>& theRange) {
            OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                const Base_LoggerOrder::Slot aSlot (anOrder, i);
                theFunction (i);
            }
        },
        tbb::simple_partitioner(), aContext);
}

} // namespace internal
} // namespace velto

#endif

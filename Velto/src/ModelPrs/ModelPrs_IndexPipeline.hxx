#ifndef _ModelPrs_IndexPipeline_HeaderFile
#define _ModelPrs_IndexPipeline_HeaderFile

#include <tbb/parallel_pipeline.h>

#include <cstddef>

namespace velto {
namespace internal {

//! Runs the items 0 .. count-1 through a bounded pipeline: the compute step
//! in parallel, the consume step one item at a time, in completion order.
//! Items carry their index only: TBB frees the buffers of items in flight
//! when a stage throws without destroying what they hold, so whatever an
//! item produces must live in a slot the caller owns (indexed by the item),
//! where it is released as the stack unwinds; the consume step should empty
//! the slot, which keeps memory to the live items.
class ModelPrs_IndexPipeline
{
public:
    template <typename Compute, typename Consume>
    static void Run (size_t theCount, size_t theTokens, Compute&& theCompute, Consume&& theConsume)
    {
        size_t aNext = 0;
        tbb::parallel_pipeline (
            theTokens,
            tbb::make_filter<void, size_t> (tbb::filter_mode::serial_in_order,
                                            [&] (tbb::flow_control& theControl) -> size_t {
                                                if (aNext >= theCount) {
                                                    theControl.stop();
                                                    return 0;
                                                }
                                                return aNext++;
                                            })
                & tbb::make_filter<size_t, size_t> (tbb::filter_mode::parallel,
                                                    [&] (size_t theItem) -> size_t {
                                                        theCompute (theItem);
                                                        return theItem;
                                                    })
                & tbb::make_filter<size_t, void> (tbb::filter_mode::serial_out_of_order,
                                                  [&] (size_t theItem) { theConsume (theItem); }));
    }
};

} // namespace internal
} // namespace velto

#endif

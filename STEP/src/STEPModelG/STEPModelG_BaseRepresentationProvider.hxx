#ifndef _STEPModelG_BaseRepresentationProvider_HeaderFile
#define _STEPModelG_BaseRepresentationProvider_HeaderFile

#include <Base_LoggerOrder.hxx>
#include <STEPModelG_BodiesExtractor.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

#include <memory>

namespace velto {
namespace internal {

class ModelData_ModelImpl;
class STEPModelG_StructuredModel;
class STEP_ReaderParametersImpl;

//! What the lazy B-rep and polygonal providers of a part share: the bodies
//! to convert and where their attributes come from.
class STEPModelG_BaseRepresentationProvider
{
public:
    STEPModelG_BaseRepresentationProvider (ModelData_ModelImpl&                               theModel,
                                           const std::shared_ptr<STEPModelG_StructuredModel>& theStructuredModel,
                                           const std::shared_ptr<STEP_ReaderParametersImpl>&  theParameters)
        : myApplyBodyColors (true), myModel (theModel), myStructuredModel (theStructuredModel), myParameters (theParameters) {}

    //! Runs theConvert on the index of every body: in parallel, one body per
    //! task, when there are several and concurrency is on; the bodies
    //! report in their order, as they do on one thread.
    template <typename F>
    static void ForEachBody (size_t theCount, bool theIsConcurrent, const F& theConvert)
    {
        if (theCount >= 2 && theIsConcurrent) {
            Base_LoggerOrder anOrder (theCount);
            tbb::parallel_for (tbb::blocked_range<size_t> (0, theCount, 1),
                               [&] (const tbb::blocked_range<size_t>& theRange) {
                                   for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                                       const Base_LoggerOrder::Slot aSlot (anOrder, i);
                                       theConvert (i);
                                   }
                               },
                               tbb::simple_partitioner());
        } else {
            for (size_t i = 0; i < theCount; ++i) {
                theConvert (i);
            }
        }
    }

    STEPModelG_BodiesExtractor::BodyList        myBodies;
    bool                                        myApplyBodyColors;
    ModelData_ModelImpl&                        myModel;
    std::shared_ptr<STEPModelG_StructuredModel> myStructuredModel;
    std::shared_ptr<STEP_ReaderParametersImpl>  myParameters;
};

} // namespace internal
} // namespace velto

#endif

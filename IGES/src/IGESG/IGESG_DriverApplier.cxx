/*
 * Runs the conversion driver for one entity through IGESG_DriverDispatcher and limits how deep
 * such calls may nest on a thread. Past the limit it reports a failure, if there is a generator,
 * and returns an empty result.
 */
#include <IGESG_DriverApplier.hxx>

#include <IGESG_DriverDispatcher.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

namespace {

//! Driver calls in progress on this thread: nested conversions run on the
//! stack of the thread that asked for them.
thread_local int IGESG_DriverApplier_Depth = 0;

// Counting in a destructor lowers the depth again even when a driver throws.
struct IGESG_DriverApplier_DepthScope
{
    IGESG_DriverApplier_DepthScope() { ++IGESG_DriverApplier_Depth; }
    ~IGESG_DriverApplier_DepthScope() { --IGESG_DriverApplier_Depth; }
};

} // namespace

void IGESG_DriverApplier::operator() (const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                                      opencascade::handle<Standard_Transient>&        theResult,
                                      Base_GDriverContext&                            theContext)
{
    // The local pointer keeps the entity alive for the whole call, even if the caller's own
    // pointer is reset meanwhile.
    const boost::intrusive_ptr<Base_HandledObject> anEntity (theEntity);
    opencascade::handle<Standard_Transient>        aResult;
    if (IGESG_DriverApplier_Depth >= THE_MAX_DEPTH) {
        if (theContext.Generator()) {
            theContext.Generator()->AddFail (anEntity, "Failed to convert due to too deep nesting");
        }
        theResult.Nullify();
        return;
    }
    {
        const IGESG_DriverApplier_DepthScope aDepth;
        IGESG_DriverDispatcher               aDispatcher (anEntity, aResult, theContext);
        aDispatcher();
    }
    // Assigned even when the driver produced nothing, so a former value of theResult does not
    // survive.
    theResult = aResult;
}

} // namespace internal
} // namespace velto

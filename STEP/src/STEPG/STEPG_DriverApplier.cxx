#include <STEPG_DriverApplier.hxx>

#include <STEPG_DriverDispatcher.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

namespace {

//! Driver calls in progress on this thread: nested conversions run on the
//! stack of the thread that asked for them.
thread_local int STEPG_DriverApplier_Depth = 0;

struct STEPG_DriverApplier_DepthScope
{
    STEPG_DriverApplier_DepthScope() { ++STEPG_DriverApplier_Depth; }
    ~STEPG_DriverApplier_DepthScope() { --STEPG_DriverApplier_Depth; }
};

} // namespace

void STEPG_DriverApplier::operator() (const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                                      opencascade::handle<Standard_Transient>&        theResult,
                                      Base_GDriverContext&                            theContext)
{
    const boost::intrusive_ptr<Base_HandledObject> anEntity (theEntity);
    opencascade::handle<Standard_Transient>        aResult;
    if (STEPG_DriverApplier_Depth >= THE_MAX_DEPTH) {
        if (theContext.Generator()) {
            theContext.Generator()->AddFail (anEntity, "Failed to convert due to too deep nesting");
        }
        theResult.Nullify();
        return;
    }
    {
        const STEPG_DriverApplier_DepthScope aDepth;
        STEPG_DriverDispatcher               aDispatcher (anEntity, aResult, theContext);
        aDispatcher();
    }
    theResult = aResult;
}

} // namespace internal
} // namespace velto

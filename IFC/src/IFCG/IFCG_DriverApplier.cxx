#include <IFCG_DriverApplier.hxx>

#include <IFCG_DriverDispatcher.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

namespace {

//! Driver calls in progress on this thread: nested conversions run on the
//! stack of the thread that asked for them.
thread_local int IFCG_DriverApplier_Depth = 0;

struct IFCG_DriverApplier_DepthScope
{
    IFCG_DriverApplier_DepthScope() { ++IFCG_DriverApplier_Depth; }
    ~IFCG_DriverApplier_DepthScope() { --IFCG_DriverApplier_Depth; }
};

} // namespace

int IFCG_DriverApplier::Depth()
{
    return IFCG_DriverApplier_Depth;
}

void IFCG_DriverApplier::operator() (const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                                     opencascade::handle<Standard_Transient>&        theResult,
                                     Base_GDriverContext&                            theContext)
{
    const boost::intrusive_ptr<Base_HandledObject> anEntity (theEntity);
    opencascade::handle<Standard_Transient>        aResult;
    if (IFCG_DriverApplier_Depth >= THE_MAX_DEPTH) {
        if (theContext.Generator()) {
            theContext.Generator()->AddFail (anEntity, "Failed to convert due to too deep nesting");
        }
        theResult.Nullify();
        return;
    }
    {
        const IFCG_DriverApplier_DepthScope aDepth;
        IFCG_DriverDispatcher               aDispatcher (anEntity, aResult, theContext);
        aDispatcher();
    }
    theResult = aResult;
}

} // namespace internal
} // namespace velto

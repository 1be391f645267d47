/*
 * Holds the per-body state that drivers look up while converting: the tolerance provider, the
 * serial or parallel choice, and the further edges recorded for a kernel edge. The constructors
 * that take a shape or a body run Init, which picks the provider; the default one leaves it null
 * until Init is called. Drivers reach the context from their generator through Of. The twin table
 * can be changed through a const context, so a mutex guards each access to it.
 */
#include <ParaWGTopo_GeneratorContext.hxx>

#include <AlgoTolerance_ActualToleranceProvider.hxx>
#include <AlgoTolerance_StoredToleranceProvider.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Body.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>

#include <algorithm>

namespace velto {
namespace internal {

ParaWGTopo_GeneratorContext::ParaWGTopo_GeneratorContext()
    : mySharedContext (new ParaWGTopo_SharedGeneratorContext())
{}

ParaWGTopo_GeneratorContext::ParaWGTopo_GeneratorContext (const TopoDS_Shape& theShape)
    : mySharedContext (new ParaWGTopo_SharedGeneratorContext())
{
    Init (theShape);
}

ParaWGTopo_GeneratorContext::ParaWGTopo_GeneratorContext (const boost::shared_ptr<ParaWGTopo_SharedGeneratorContext>& theShared,
                                                          const ModelData_BRepRepresentation&                         theRepresentation,
                                                          const ModelData_Body&                                       theBody)
    : myRepresentation (theRepresentation), mySharedContext (theShared)
{
    Init (theBody);
}

ParaWGTopo_GeneratorContext::~ParaWGTopo_GeneratorContext() = default;

void ParaWGTopo_GeneratorContext::Init (const TopoDS_Shape& theShape)
{
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    if (aSettings->IntValue (Base_Settings::Para_WriteToleranceProvider, 1) == 1) {
        // Clamped to 2..1001 samples: a setting of 0 gives 2, 5000 gives 1001, and an unset one
        // gives 51.
        const int aSamples = std::min (1001, std::max (2, aSettings->IntValue (Base_Settings::Para_WriteEdgeNumSamplePoints, 51)));
        myToleranceProvider.reset (new AlgoTolerance_ActualToleranceProvider (theShape, aSamples));
    } else {
        myToleranceProvider.reset (new AlgoTolerance_StoredToleranceProvider());
    }
}

bool ParaWGTopo_GeneratorContext::IsSerial() const
{
    // Without a shared context there is no concurrency setting to read, so the answer is serial.
    return myIsSerial || !mySharedContext || !mySharedContext->Impl().myConcurrency;
}

std::vector<opencascade::handle<EDGE>> ParaWGTopo_GeneratorContext::Twins (const EDGE* theEdge) const
{
    std::lock_guard<std::mutex> aLock (myTwinMutex);
    const auto                  anIt = myTwins.find (theEdge);
    // Returns a copy, so the caller can iterate after the lock is released even if AddTwin then
    // grows the stored list.
    return anIt == myTwins.end() ? std::vector<opencascade::handle<EDGE>>() : anIt->second;
}

void ParaWGTopo_GeneratorContext::AddTwin (const EDGE* theEdge, const opencascade::handle<EDGE>& theTwin) const
{
    std::lock_guard<std::mutex> aLock (myTwinMutex);
    myTwins[theEdge].push_back (theTwin);
}

const ParaWGTopo_GeneratorContext* ParaWGTopo_GeneratorContext::Of (const Base_GeneratorV2* theGenerator)
{
    // Also null when the generator carries no context or one of another type, so callers must test
    // the result.
    return theGenerator ? dynamic_cast<const ParaWGTopo_GeneratorContext*> (theGenerator->Context().get()) : nullptr;
}

} // namespace internal
} // namespace velto

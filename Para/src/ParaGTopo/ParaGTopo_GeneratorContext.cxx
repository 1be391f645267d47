#include <ParaGTopo_GeneratorContext.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaBase_Model.hxx>

#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Standard_ProgramError.hxx>

namespace velto {
namespace internal {

ParaGTopo_GeneratorContext::ParaGTopo_GeneratorContext (const Para_ReaderParameters& theParameters)
    : myBSplineCurveProcessor (new Algo_BSplineCurveProcessor()),
      myBSplineSurfaceProcessor (new Algo_BSplineSurfaceProcessor()),
      mySimplifySurfaceProcessor (new Algo_SimplifySurfaceProcessor (true)),
      myParameters (theParameters)
{
    myBSplineCurveProcessor->Types().Add (STANDARD_TYPE (Geom_Line));
    myBSplineCurveProcessor->Types().Add (STANDARD_TYPE (Geom_Conic));
    myBSplineSurfaceProcessor->Types().Add (STANDARD_TYPE (Geom_OffsetSurface));
}

ParaGTopo_GeneratorContext::~ParaGTopo_GeneratorContext() {}

const ParaGTopo_GeneratorContext& ParaGTopo_GeneratorContext::Of (const Base_GeneratorV2& theGenerator)
{
    const ParaGTopo_GeneratorContext* aContext = dynamic_cast<const ParaGTopo_GeneratorContext*> (theGenerator.Context().get());
    if (!aContext) {
        throw Standard_ProgramError ("ParaGTopo_GeneratorContext: the generator is not an XT reader's");
    }
    return *aContext;
}

} // namespace internal
} // namespace velto

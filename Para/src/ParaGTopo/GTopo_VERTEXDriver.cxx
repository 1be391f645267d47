/*
 * Builds a kernel vertex from an XT vertex: the point node goes through the generator first, and
 * its coordinates are then wrapped in a shape. The base class's Paste runs last in either case,
 * with or without a vertex in theResult.
 */
#include <GTopo_VERTEXDriver.hxx>

#include <ParaSchema_VERTEX.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <Geom_CartesianPoint.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Vertex.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GTopo_VERTEXDriver::GetSourceType()
{
    return STANDARD_TYPE (VERTEX);
}

void GTopo_VERTEXDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                opencascade::handle<Standard_Transient>&       theResult,
                                Base_GeneratorV2*                              theGenerator) const
{
    const VERTEX&                           aVertex = static_cast<const VERTEX&> (*theSource);
    opencascade::handle<Standard_Transient> aConverted;
    GTopo_TopoEntityDriver::PasteNode (aVertex.point.get(), aConverted, theGenerator, true);
    const opencascade::handle<Geom_CartesianPoint> aPoint = opencascade::handle<Geom_CartesianPoint>::DownCast (aConverted);
    // The cast gives null both when the point gave nothing and when it gave something other than a
    // Cartesian point, so one message covers both and no vertex is made.
    if (aPoint.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a point");
    } else {
        TopoDS_Vertex aResult;
        BRep_Builder().MakeVertex (aResult, aPoint->Pnt(), 1e-7);
        theResult = new TopoDS_HShape (aResult);
    }
    GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto

/*
 * Turns an ACIS vertex into a kernel vertex: the generator converts the point record first, then
 * the coordinates go into a new TopoDS_Vertex, which is handed back inside a TopoDS_HShape.
 */
#include <ACISGTopo_VertexDriver.hxx>

#include <ACISGeom_Point.hxx>
#include <ACISTopo_Vertex.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <Geom_CartesianPoint.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Vertex.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_VertexDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Vertex);
}

void ACISGTopo_VertexDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Vertex& aVertex = static_cast<const ACISTopo_Vertex&> (*theSource);
    // A vertex without a point leaves the result as it was, and no failure is recorded here.
    if (aVertex.point.Entity().IsNull()) {
        return;
    }
    opencascade::handle<Standard_Transient> aConverted;
    theGenerator->Paste (aVertex.point.Entity(), aConverted, true);
    // The down-cast gives null both for a missing result and for one of another type, so a single
    // test covers both.
    const opencascade::handle<Geom_CartesianPoint> aPoint = opencascade::handle<Geom_CartesianPoint>::DownCast (aConverted);
    if (aPoint.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate point");
        return;
    }
    TopoDS_Vertex aResult;
    BRep_Builder().MakeVertex (aResult, aPoint->Pnt(), 1e-7);
    theResult = new TopoDS_HShape (aResult);
}

} // namespace internal
} // namespace velto

/*
 * Converts a kernel vertex into an ACIS vertex that refers to a new point entity. The point is
 * bound to the generator here, while the vertex goes back through theResult; a null shape leaves
 * theResult untouched.
 */
#include <ACISWGTopo_VertexDriver.hxx>

#include <ACISGeom_Point.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Base_GeneratorV2.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

namespace velto {
namespace internal {

void ACISWGTopo_VertexDriver::Paste (const TopoDS_Shape&                      theShape,
                                     opencascade::handle<Standard_Transient>& theResult,
                                     Base_GeneratorV2*                        theGenerator) const
{
    if (theShape.IsNull()) {
        return;
    }
    const gp_Pnt                         aPoint = BRep_Tool::Pnt (TopoDS::Vertex (theShape));
    opencascade::handle<ACISGeom_Point>  anAcisPoint = new ACISGeom_Point();
    // Pnt already includes the vertex's location. Dividing by a unit factor of 1000, for example,
    // turns a coordinate of 2500 into 2.5.
    anAcisPoint->position                           = aPoint.XYZ() / theGenerator->UnitCoef();
    theGenerator->Bind (anAcisPoint);
    opencascade::handle<ACISTopo_Vertex> aVertex = new ACISTopo_Vertex();
    aVertex->point.SetEntity (anAcisPoint);
    theResult = aVertex;
    ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto

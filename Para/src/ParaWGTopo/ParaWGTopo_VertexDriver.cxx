/*
 * Turns a kernel vertex into a VERTEX node and a POINT node that refer to each other, then lets
 * the base driver add the attributes. A null vertex or a point that is not finite is reported as a
 * failure and leaves theResult untouched.
 */
#include <ParaWGTopo_VertexDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_POINT.hxx>
#include <ParaSchema_VERTEX.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

namespace velto {
namespace internal {

void ParaWGTopo_VertexDriver::Paste (const TopoDS_Shape&                      theShape,
                                     opencascade::handle<Standard_Transient>& theResult,
                                     Base_GeneratorV2*                        theGenerator) const
{
    typedef ParaWGTopo_ShapeDriverHelper Helper;
    if (theShape.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Null vertex");
        return;
    }
    const TopoDS_Vertex& aVertex = TopoDS::Vertex (theShape);
    const gp_Pnt         aPoint  = BRep_Tool::Pnt (aVertex);
    if (!ParaWGGeom_GeometryDriverHelper::IsFinite (aPoint.XYZ())) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Vertex with a point that is not finite. Skipped");
        return;
    }
    const double                     aCoef   = theGenerator->UnitCoef();
    const opencascade::handle<POINT> aNode   = new POINT();
    aNode->pvec                              = ParaWGGeom_GeometryDriverHelper::ToLength (aPoint.XYZ(), aCoef);
    // The POINT is bound separately because theResult carries only the VERTEX.
    theGenerator->Bind (aNode);
    const opencascade::handle<VERTEX>  aResult  = new VERTEX();
    const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
    // A tolerance provider in the context takes precedence over the kernel's value.
    const double aTolerance = aContext && aContext->myToleranceProvider ? aContext->myToleranceProvider->Tolerance (aVertex) : BRep_Tool::Tolerance (aVertex);
    // With a coefficient of 1000 the limit is 5e-6: a tolerance of 1e-7 is written as null, one of
    // 0.01 as 1e-5.
    aResult->tolerance = Helper::IsAccurate (aTolerance, aCoef) ? ParaBase::THE_NULL_REAL : Helper::XTTolerance (aTolerance, aCoef);
    aResult->point.SetEntity (aNode);
    aNode->owner.SetEntity (aResult);
    // Must precede the base Paste, which attaches the attributes to this node.
    theResult = aResult;
    ParaWGTopo_ShapeDriver::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto

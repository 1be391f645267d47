/*
 * Both call operators lead to ToWire, one after taking the shape out of a conversion result and
 * the other with a shape it is given. Each tests for null first and hands a null shape back,
 * because ToWire asks for the shape type at once and needs a real shape.
 */
#include <IGESGTopo_CurveTargetToWireConverter.hxx>

#include <IGESGTopo_TopoEntityDriverHelper.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

TopoDS_Shape IGESGTopo_CurveTargetToWireConverter::ToWire (const TopoDS_Shape& theShape)
{
    if (theShape.ShapeType() == TopAbs_WIRE) {
        return theShape;
    }
    TopoDS_Wire  aWire;
    BRep_Builder aBuilder;
    // MakeWire comes before Add, which needs an existing wire to fill; without an edge the wire
    // stays empty but is not null.
    aBuilder.MakeWire (aWire);
    if (theShape.ShapeType() == TopAbs_EDGE) {
        aBuilder.Add (aWire, theShape);
    }
    return aWire;
}

TopoDS_Shape IGESGTopo_CurveTargetToWireConverter::operator() (const opencascade::handle<Standard_Transient>& theResult) const
{
    const TopoDS_Shape aShape = IGESGTopo_TopoEntityDriverHelper::WrapWithShape (theResult);
    return aShape.IsNull() ? aShape : ToWire (aShape);
}

TopoDS_Shape IGESGTopo_CurveTargetToWireConverter::operator() (const TopoDS_Shape& theShape, const Base_GeneratorHelper::NextEntityProvider&,
                                                               const opencascade::handle<Standard_Transient>&) const
{
    return theShape.IsNull() ? theShape : ToWire (theShape);
}

} // namespace internal
} // namespace velto

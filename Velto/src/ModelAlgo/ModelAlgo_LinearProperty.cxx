#include <ModelAlgo_LinearProperty.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

double ModelAlgo_LinearProperty::ComputeCurvesLength (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull() || !TopExp_Explorer (theShape, TopAbs_EDGE).More()) {
        return -1.;
    }
    GProp_GProps aProps;
    BRepGProp::LinearProperties (theShape, aProps, false);
    return aProps.Mass();
}

} // namespace internal
} // namespace velto

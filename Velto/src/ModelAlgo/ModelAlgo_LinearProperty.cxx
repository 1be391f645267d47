/*
 * Sums the lengths of a shape's edges through the kernel's linear properties, where the mass of a
 * curve is its length.
 */
#include <ModelAlgo_LinearProperty.hxx>

#include <ModelAlgo_ValidationPropertyHelper.hxx>

#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

double ModelAlgo_LinearProperty::ComputeCurvesLength (const TopoDS_Shape& theShape)
{
    // The test comes first so that -1 marks a shape without edges, not a length of zero.
    if (theShape.IsNull() || !TopExp_Explorer (theShape, TopAbs_EDGE).More()) {
        return -1.;
    }
    GProp_GProps aProps;
    ModelAlgo_ValidationPropertyHelper::ComputeProperties (theShape, ModelAlgo_ValidationPropertyHelper::PropertyKind::Linear, aProps);
    return aProps.Mass();
}

} // namespace internal
} // namespace velto

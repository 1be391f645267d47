/*
 * Restricts picking to owners whose shape has the one stored kind and passes the stored test
 * function; ActsOn and IsOk compare against the same kind.
 */
#include <ModelPrs_OCCShapeKindFilter.hxx>

#include <ModelPrs_BRepSelectionTool.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCShapeKindFilter, SelectMgr_Filter)

ModelPrs_OCCShapeKindFilter::ModelPrs_OCCShapeKindFilter (TopAbs_ShapeEnum theKind, Test theTest)
    : myKind (theKind), myTest (theTest)
{}

Standard_Boolean ModelPrs_OCCShapeKindFilter::IsOk (const Handle (SelectMgr_EntityOwner) & theOwner) const
{
    TopoDS_Shape aShape;
    // The checks run left to right: the shape's type is read only once OwnerShape has succeeded,
    // and a null test rejects every owner.
    return ModelPrs_BRepSelectionTool::OwnerShape (theOwner, aShape) && aShape.ShapeType() == myKind
           && myTest != nullptr && myTest (aShape);
}

Standard_Boolean ModelPrs_OCCShapeKindFilter::ActsOn (const TopAbs_ShapeEnum theType) const
{
    return theType == myKind;
}

} // namespace internal
} // namespace velto

#ifndef _ModelPrs_OCCShapeKindFilter_HeaderFile
#define _ModelPrs_OCCShapeKindFilter_HeaderFile

#include <Base_Macro.hxx>

#include <SelectMgr_Filter.hxx>
#include <TopAbs_ShapeEnum.hxx>

class TopoDS_Shape;

namespace velto {
namespace internal {

//! Lets only owners of one sub-shape kind whose shape passes a geometric test
//! be picked. The measurement filters differ only in that kind and test.
class VELTO_EXPORT ModelPrs_OCCShapeKindFilter : public SelectMgr_Filter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCShapeKindFilter, SelectMgr_Filter)

public:
    //! theTest is called with a shape of kind theKind only.
    typedef bool (*Test) (const TopoDS_Shape& theShape);

    ModelPrs_OCCShapeKindFilter (TopAbs_ShapeEnum theKind, Test theTest);

    Standard_Boolean IsOk (const Handle (SelectMgr_EntityOwner) & theOwner) const override;
    Standard_Boolean ActsOn (const TopAbs_ShapeEnum theType) const override;

private:
    TopAbs_ShapeEnum myKind;
    Test             myTest;
};

} // namespace internal
} // namespace velto

#endif

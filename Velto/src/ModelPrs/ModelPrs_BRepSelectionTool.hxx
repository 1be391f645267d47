#ifndef _ModelPrs_BRepSelectionTool_HeaderFile
#define _ModelPrs_BRepSelectionTool_HeaderFile

#include <Base_Macro.hxx>

#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SelectableObject.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! Fills a kernel selection with the sensitive entities of a shape, like the
//! kernel's own tool, except that every face gets a mixed owner that knows
//! the whole shape (so whole-object and face picking share one entity set).
class VELTO_EXPORT ModelPrs_BRepSelectionTool
{
public:
    //! thePriority -1 takes the standard priority of the type and shape.
    //! Kernel failures while computing the entities pass through.
    static void Load (const Handle (SelectMgr_Selection) & theSelection,
                      const Handle (SelectMgr_SelectableObject) & theSelectable,
                      const TopoDS_Shape& theShape,
                      TopAbs_ShapeEnum    theType,
                      double              theDeflection,
                      double              theDeviationAngle,
                      bool                theAutoTriangulation,
                      int                 thePriority,
                      int                 thePointsPerEdge,
                      double              theMaxParameter);

    //! The located shape of a kernel B-rep owner (its shape placed at the
    //! owner's location); false for other owners and owners without a shape.
    static bool OwnerShape (const Handle (SelectMgr_EntityOwner) & theOwner, TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace velto

#endif

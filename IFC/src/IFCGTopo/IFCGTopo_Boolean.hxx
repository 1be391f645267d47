#ifndef _IFCGTopo_Boolean_HeaderFile
#define _IFCGTopo_Boolean_HeaderFile

#include <Base_Macro.hxx>

#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <optional>

namespace velto {
class Base_ProgressStatus;
namespace internal {

//! The kernel's booleans of IFC shapes, each result checked for what the
//! kernel gets wrong (IFCGTopo_Helper::BooleanCut and the others tell
//! what each does), and the checks they share.
class VELTO_EXPORT IFCGTopo_Boolean
{
public:
    //! Cuts break off, false, once theBreak, where given, was cancelled.
    static bool Cut (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                     const Base_ProgressStatus* theBreak = nullptr);
    static bool Fuse (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                      const Base_ProgressStatus* theBreak = nullptr);
    static bool Common (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                        const Base_ProgressStatus* theBreak = nullptr);
    static double WidestCorner (const TopoDS_Shape& theShape);
    static bool IsJoinedByTheFuzzyValue (const TopoDS_Shape& theResult, double theWidest);
    static TopoDS_Shape CopyTopology (const TopoDS_Shape& theShape);
    //! theA less all of theTools in one operation; where it is refused for
    //! a corner the fuzzy value widened (IsJoinedByTheFuzzyValue) at the
    //! last value tried, theJoinedAt, where given, holds that corner. With
    //! theIsConcurrent, the values are tried side by side, the same one
    //! taken.
    static bool Cut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult,
                     const Base_ProgressStatus* theBreak = nullptr, std::optional<gp_Pnt>* theJoinedAt = nullptr,
                     bool theIsConcurrent = false);

    //! Every sub-shape FORWARD or REVERSED, at every depth.
    static bool HasOnlyOrientedSubShapes (const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace velto

#endif

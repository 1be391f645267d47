#ifndef _ModelCheck_StringMaker_HeaderFile
#define _ModelCheck_StringMaker_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelCheck_Continuity.hxx>
#include <ModelCheck_ErrorLevel.hxx>
#include <ModelCheck_ProblemType.hxx>
#include <ModelCheck_TopologyProblem.hxx>
#include <ModelData_CurveType.hxx>
#include <ModelData_ShapeType.hxx>
#include <ModelData_SurfaceType.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>
#include <TopAbs_ShapeEnum.hxx>

#include <string>

namespace velto {
namespace internal {

//! The words of the validity report for the checks' enumerations: markup
//! style (lower case, hyphens: "edge-tolerance") or display style
//! ("Edge Tolerance"). A value without a text of its own is "Undefined".
class VELTO_EXPORT ModelCheck_StringMaker
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char>> StringType;

    static StringType ProblemLevel (ModelCheck_ErrorLevel theLevel, bool theMarkup);
    static StringType ProblemType (ModelCheck_ProblemType theType, bool theMarkup);
    static StringType TopoReason (ModelCheck_TopologyProblem::ReasonEnum theReason, bool theMarkup);
    static StringType Continuity (ModelCheck_Continuity theContinuity);
    static StringType ShapeType (ModelData_ShapeType theType, bool theMarkup);
    static StringType ShapeType (TopAbs_ShapeEnum theType, bool theMarkup);
    static StringType SurfaceType (ModelData_SurfaceType theType, bool theMarkup);
    static StringType CurveType (ModelData_CurveType theType, bool theMarkup);
    //! "surface", "curve" or "pcurve" by the object's kind.
    static StringType Geometry (const opencascade::handle<Standard_Transient>& theObject, bool theMarkup);
};

} // namespace internal
} // namespace velto

#endif

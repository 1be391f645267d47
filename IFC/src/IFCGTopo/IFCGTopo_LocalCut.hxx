#ifndef _IFCGTopo_LocalCut_HeaderFile
#define _IFCGTopo_LocalCut_HeaderFile

#include <Base_Macro.hxx>

#include <Message_ProgressRange.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The kernel's cut of a body by a few tools, made on the part of the body
//! the tools reach: a slab of dozens of openings cut before keeps their
//! holes in its two large faces, and the kernel walks each such face's
//! edges for each face it meets. Of a slab's five tilted openings, the
//! kernel's cut of the whole body spent 0.3 s, a third of it in the holes
//! the openings do not come near.
class VELTO_EXPORT IFCGTopo_LocalCut
{
public:
    //! theBody (a solid of one closed shell, its faces each forward or
    //! reversed) without what theTools (solids whose boxes lie apart) hold,
    //! as the kernel's cut of the whole body at theFuzzyValue gives it:
    //! the kernel splits the faces the tools come near, each without the
    //! holes no tool comes near, against the tools; the body keeps its other
    //! faces, and each hole goes back to the piece of its face that holds
    //! it. A compound of the one solid, or null where that does not apply:
    //! several solids, a tool inside or outside the body, tools that meet,
    //! a face no hole of which is clear of the tools (nothing to gain), a
    //! tool's face on the body's, or an error of the kernel. theHasWarnings
    //! tells whether the kernel warned.
    static TopoDS_Shape Perform (const TopoDS_Shape&          theBody,
                                 const TopTools_ListOfShape&  theTools,
                                 double                       theFuzzyValue,
                                 const Message_ProgressRange& theRange,
                                 bool&                        theHasWarnings);
};

} // namespace internal
} // namespace velto

#endif

#ifndef _IFCGTopo_PrismCut_HeaderFile
#define _IFCGTopo_PrismCut_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The cut of a right prism by a right prism along the same direction whose
//! depth spans the body's: the body's end face less the tool's section,
//! swept along the body's depth. A slab less the extrusion of a profile
//! across it (a recess Tekla writes as a boolean) is the same solid as the
//! kernel's solid cut, which costs several times the face cut and sweep.
class VELTO_EXPORT IFCGTopo_PrismCut
{
public:
    //! theBody less theTool, where both are one solid each of planar end
    //! faces square to one direction and sides of planes and cylinders along
    //! it, the tool reaching at least to both end faces of the body; the
    //! face cut is the kernel's, with the fuzzy value of the solid cuts.
    //! False, theResult untouched, where the operands are not such prisms
    //! or the face cut does not give a sound section: the solid cut is
    //! then made as before.
    static bool Cut (const TopoDS_Shape& theBody, const TopoDS_Shape& theTool, TopoDS_Shape& theResult);
};

} // namespace internal
} // namespace velto

#endif

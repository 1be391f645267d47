#ifndef _IFCGTopo_ConvexUnion_HeaderFile
#define _IFCGTopo_ConvexUnion_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_PlanarClip.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Convex polyhedra whose union is convex, as that one polyhedron: doors
//! of one height side by side, each overlapping the next, are one opening
//! through the wall. Cut one after another, each would meet the faces the
//! one before left exactly along its own, which the planar cut declines
//! and the kernel cuts at a cost that grows with the square of their
//! number; their union is one convex cut.
class VELTO_EXPORT IFCGTopo_ConvexUnion
{
public:
    //! The union of theA and theB in theResult where it is convex: bounded
    //! by those of their sides that leave the other wholly behind, with no
    //! corner but theirs, and of their volumes together less what they
    //! share. False, theResult untouched, else.
    static bool Unite (const IFCGTopo_PlanarClip::Convex& theA, const IFCGTopo_PlanarClip::Convex& theB,
                       IFCGTopo_PlanarClip::Convex& theResult);

    //! theTools as groups, each the union of those of theTools whose
    //! boxes meet and whose union stays convex, each tool tried with the
    //! group of the tools before it that it meets last; theGroupOf tells
    //! by tool the index of its group in theResult.
    static void Group (const std::vector<IFCGTopo_PlanarClip::Convex>& theTools, std::vector<IFCGTopo_PlanarClip::Convex>& theResult,
                       std::vector<size_t>& theGroupOf);
};

} // namespace internal
} // namespace velto

#endif

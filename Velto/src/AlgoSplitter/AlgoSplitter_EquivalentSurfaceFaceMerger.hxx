#ifndef _AlgoSplitter_EquivalentSurfaceFaceMerger_HeaderFile
#define _AlgoSplitter_EquivalentSurfaceFaceMerger_HeaderFile

#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>
#include <Base_Macro.hxx>

#include <TopoDS_Shell.hxx>

namespace velto {
namespace internal {

//! Joins adjacent faces of a shell that lie on coinciding planes or on one
//! surface object, until no pair qualifies. The shell is edited in place
//! (the result shares its underlying shape); no geometry is recomputed.
class VELTO_EXPORT AlgoSplitter_EquivalentSurfaceFaceMerger
{
public:
    static TopoDS_Shell Perform (const TopoDS_Shell& theShell);

    //! Whether the first two faces of the edge may be merged.
    static bool AreEquivalent (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond);

    //! The face of the two across the edge; null when a face has no wire
    //! holding the edge.
    static TopoDS_Face Merge (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond, const TopoDS_Edge& theEdge);
};

} // namespace internal
} // namespace velto

#endif

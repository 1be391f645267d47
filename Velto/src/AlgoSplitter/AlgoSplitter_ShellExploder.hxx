#ifndef _AlgoSplitter_ShellExploder_HeaderFile
#define _AlgoSplitter_ShellExploder_HeaderFile

#include <AlgoSplitter_Helper.hxx>

#include <TopoDS_Shell.hxx>

#include <vector>

namespace velto {
namespace internal {

typedef std::vector<TopoDS_Shell, Base_Allocator<TopoDS_Shell>> AlgoSplitter_ShellVector;

//! Breaks a shell into open shells along its cut edges. A single planar face
//! left alone by the cuts goes back into a neighbouring piece that encloses
//! it; the ones that stay are recorded as bad cuts (collecting pass) or
//! dropped (final pass, where the bad cuts are not cut).
class VELTO_EXPORT AlgoSplitter_ShellExploder
{
public:
    static AlgoSplitter_ShellVector Explode (const TopoDS_Shell& theShell, bool theIsCollecting, AlgoSplitter_EdgeSet& theBadCuts);

    //! One face, on a plane.
    static bool IsSinglePlaneShell (const TopoDS_Shell& theShell);
};

} // namespace internal
} // namespace velto

#endif

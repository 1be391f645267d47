#ifndef _AlgoSplitter_BoxLikeShellHoleSewer_HeaderFile
#define _AlgoSplitter_BoxLikeShellHoleSewer_HeaderFile

#include <AlgoSplitter_Hole.hxx>

#include <gp_Ax2.hxx>

namespace velto {
namespace internal {

//! Rebuilds a box or a right-angled wedge with one face missing as a closed
//! primitive shell, measured in the frame of the face opposite the hole. A
//! degenerate primitive (a size of at most 1e-7) is not built: the open
//! shell comes back unchanged.
class VELTO_EXPORT AlgoSplitter_BoxLikeShellHoleSewer
{
public:
    //! The base face's frame and the sizes of the open shell in it.
    struct BoxFrame
    {
        bool   IsReversed = false;
        double FirstLength = 0.;
        double Height = 0.;
        double SecondLength = 0.;
        gp_Ax2 Frame;
    };

    static TopoDS_Shell Sew (const AlgoSplitter_BoxHole& theHole);
    static TopoDS_Shell Sew (const AlgoSplitter_WedgeHole& theHole);

    //! False when the shell has no base face (one without an edge on the wire).
    static bool ComputeFrame (const TopoDS_Shell& theShell, const TopoDS_Wire& theWire, BoxFrame& theFrame);
};

} // namespace internal
} // namespace velto

#endif

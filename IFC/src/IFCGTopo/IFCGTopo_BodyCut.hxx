#ifndef _IFCGTopo_BodyCut_HeaderFile
#define _IFCGTopo_BodyCut_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_PlanarClip.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The convex cut of IFCGTopo_PlanarClip::Cut on a body as
//! IFCGTopo_ClipBody reads it, its result left in the clip's own form: the
//! faces of what is left on their points, neither built nor tested, so
//! that one cut's result is the body of the next.
class VELTO_EXPORT IFCGTopo_BodyCut
{
public:
    //! What the cut makes of a body and a tool.
    enum class Outcome
    {
        Declined, //!< the boolean decides
        Missed,   //!< the body stays as it is
        Cut       //!< the faces of what is left
    };

    //! The body of theBodyPoints and theFaces less theTool, as
    //! IFCGTopo_PlanarClip::Cut decides it, in the clip's own form: with Outcome::Cut,
    //! thePieces receive the faces of what is left and thePoints the points
    //! they use (the body's first, as many as theBodyPoints holds corners).
    //! Nothing of the result is built or checked for soundness here.
    static Outcome Cut (const IFCGTopo_ClipBody::Points&            theBodyPoints,
                        const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                        const IFCGTopo_PlanarClip::Convex&          theTool,
                        IFCGTopo_ClipBody::Points&                  thePoints,
                        std::vector<IFCGTopo_ClipBody::Piece>&      thePieces);
};

} // namespace internal
} // namespace velto

#endif

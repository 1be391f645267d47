#ifndef _IFCGTopo_AcrossCut_HeaderFile
#define _IFCGTopo_AcrossCut_HeaderFile

#include <IFCGTopo_BodyCut.hxx>
#include <IFCGTopo_ReadBody.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The cut across of IFCGTopo_PlanarClip::CutAcross: a body that is a
//! prism along one direction less a convex tool whose sides lie along it,
//! as the body's cross-section less the tool's drawn between the body's
//! caps.
class VELTO_EXPORT IFCGTopo_AcrossCut
{
public:
    //! IFCGTopo_PlanarClip::CutAcross of a read body.
    static IFCGTopo_ReadBody::CutFunction Cut;

    //! The same cut in the clip's own form, as IFCGTopo_BodyCut::Cut gives
    //! it, so that one cut's result is the body of the next: with
    //! Outcome::Cut, thePieces receive the faces of what is left and
    //! thePoints the points they use; Outcome::Missed where the tool takes
    //! nothing. Nothing of the result is built or checked for soundness here.
    static IFCGTopo_ReadBody::PiecesFunction Cut;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _IFCGTopo_TouchingCut_HeaderFile
#define _IFCGTopo_TouchingCut_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_BodyCut.hxx>
#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_PlanarClip.hxx>
#include <IFCGTopo_ReadBody.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The touching cut of IFCGTopo_PlanarClip::CutTouching: a body less a
//! convex tool where the two meet exactly, built face by face from each
//! face's cut by the tool's section in its plane and the tool's sides
//! inside the body.
class VELTO_EXPORT IFCGTopo_TouchingCut
{
public:
    //! IFCGTopo_PlanarClip::CutTouching of a read body.
    static IFCGTopo_ReadBody::CutFunction Cut;

    //! The same cut in the clip's own form, as IFCGTopo_BodyCut::Cut gives
    //! it, so that one cut's result is the body of the next: with
    //! Outcome::Cut, thePieces receive the faces of what is left and
    //! thePoints the points they use; Outcome::Missed where the tool takes
    //! nothing and lies on no face. Nothing of the result is built or
    //! checked for soundness here.
    static IFCGTopo_ReadBody::PiecesFunction Cut;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _IFCGTopo_StepsCut_HeaderFile
#define _IFCGTopo_StepsCut_HeaderFile

#include <IFCGTopo_BodyCut.hxx>
#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_PlanarClip.hxx>
#include <IFCGTopo_ReadBody.hxx>

#include <TopoDS_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The two forms of a cut of a read body that is made of its own steps,
//! theCut::Steps (an IFCGTopo_ReadBody::CutSteps), in the frame every such
//! cut shares: a cut class derives from IFCGTopo_StepsCut of itself and
//! gives only its steps.
template <class theCut>
class IFCGTopo_StepsCut
{
public:
    //! The cut in the clip's own form, as IFCGTopo_BodyCut::Cut gives it,
    //! so that one cut's result is the body of the next: with Outcome::Cut,
    //! thePieces receive the faces of what is left and thePoints the points
    //! they use; Outcome::Missed where the tool takes nothing. Nothing of
    //! the result is built or checked for soundness here.
    static IFCGTopo_BodyCut::Outcome Cut (const IFCGTopo_ClipBody::Points&            theBodyPoints,
                                          const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                          double                                      theTolerance,
                                          const IFCGTopo_PlanarClip::Convex&          theTool,
                                          IFCGTopo_ClipBody::Points&                  thePoints,
                                          std::vector<IFCGTopo_ClipBody::Piece>&      thePieces)
    {
        return IFCGTopo_ReadBody::Pieces (theCut::Steps, theBodyPoints, theFaces, theTolerance, theTool, thePoints, thePieces);
    }

    //! The same cut built, as an IFCGTopo_ReadBody::CutFunction.
    static bool Cut (const TopoDS_Shape&                         theBody,
                     const IFCGTopo_ClipBody::Points&            theBodyPoints,
                     const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                     double                                      theTolerance,
                     const IFCGTopo_PlanarClip::Convex&          theTool,
                     TopoDS_Shape&                               theResult)
    {
        return IFCGTopo_ReadBody::Built (Cut, theBody, theBodyPoints, theFaces, theTolerance, theTool, theResult);
    }
};

} // namespace internal
} // namespace velto

#endif

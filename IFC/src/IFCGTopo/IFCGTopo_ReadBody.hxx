#ifndef _IFCGTopo_ReadBody_HeaderFile
#define _IFCGTopo_ReadBody_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_BodyCut.hxx>
#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_PlanarClip.hxx>

#include <Precision.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A body read once by IFCGTopo_ClipBody for the cuts tried on it one
//! after another, none of which changes what was read: its corners, its
//! faces and its widest tolerance.
class VELTO_EXPORT IFCGTopo_ReadBody
{
public:
    //! A cut tried on a read body: theBody less theTool, of theBody as
    //! IFCGTopo_ClipBody reads it (thePoints, theFaces, theTolerance);
    //! what was read is left as it was, for the next cut tried on the
    //! body. False where the cut declines.
    using CutFunction = bool (const TopoDS_Shape&                         theBody,
                              const IFCGTopo_ClipBody::Points&            thePoints,
                              const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                              double                                      theTolerance,
                              const IFCGTopo_PlanarClip::Convex&          theTool,
                              TopoDS_Shape&                               theResult);

    //! The same cut in the clip's own form, as IFCGTopo_BodyCut::Cut gives
    //! it: with Outcome::Cut, thePieces receive the faces of what is left
    //! and thePoints the points they use, neither built nor tested.
    using PiecesFunction = IFCGTopo_BodyCut::Outcome (const IFCGTopo_ClipBody::Points&            theBodyPoints,
                                                      const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                                      double                                      theTolerance,
                                                      const IFCGTopo_PlanarClip::Convex&          theTool,
                                                      IFCGTopo_ClipBody::Points&                  thePoints,
                                                      std::vector<IFCGTopo_ClipBody::Piece>&      thePieces);

    //! A CutFunction of theCut, a PiecesFunction: theResult is theBody
    //! where theCut misses, the pieces it gives built and tested as a
    //! result where it cuts; false where it declines or its result is
    //! refused.
    static bool Built (PiecesFunction&                             theCut,
                       const TopoDS_Shape&                         theBody,
                       const IFCGTopo_ClipBody::Points&            theBodyPoints,
                       const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                       double                                      theTolerance,
                       const IFCGTopo_PlanarClip::Convex&          theTool,
                       TopoDS_Shape&                               theResult);

    //! What a cut in the clip's own form does of its own: with theFaces
    //! of the body and theTool, thePoints (the body's points, to which it
    //! adds its own) and thePieces (empty) as a PiecesFunction gives them.
    using CutSteps = IFCGTopo_BodyCut::Outcome (const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                                const IFCGTopo_PlanarClip::Convex&          theTool,
                                                IFCGTopo_ClipBody::Points&                  thePoints,
                                                std::vector<IFCGTopo_ClipBody::Piece>&      thePieces);

    //! A PiecesFunction of theSteps, the frame every such cut shares:
    //! declined where theTool is not tight to theTolerance; theSteps then
    //! work on a copy of theBodyPoints, so that what was read serves the
    //! next cut; a cut of theirs with a new edge too short to build is
    //! declined; thePoints and thePieces receive their result only with
    //! Outcome::Cut.
    static IFCGTopo_BodyCut::Outcome Pieces (CutSteps&                                   theSteps,
                                             const IFCGTopo_ClipBody::Points&            theBodyPoints,
                                             const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                             double                                      theTolerance,
                                             const IFCGTopo_PlanarClip::Convex&          theTool,
                                             IFCGTopo_ClipBody::Points&                  thePoints,
                                             std::vector<IFCGTopo_ClipBody::Piece>&      thePieces);

    //! theBody read, what was read before dropped; false where
    //! IFCGTopo_ClipBody::Read declines it.
    bool Read (const TopoDS_Shape& theBody);

    IFCGTopo_ClipBody::Points            Points;
    std::vector<IFCGTopo_ClipBody::Face> Faces;
    double                               Tolerance = Precision::Confusion();
};

} // namespace internal
} // namespace velto

#endif

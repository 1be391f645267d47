/*
 * Cuts a body held as points and faces by a convex tool and turns the outcome into a shape. Read
 * fills the points, faces and tolerance from a shape, Pieces runs the caller's cutting steps on
 * them, and Built calls a cut function and builds a shape from its pieces. Both take the body's
 * points and faces as const, so one reading can serve several tools.
 */
#include <IFCGTopo_ReadBody.hxx>

#include <IFCGTopo_ClipGeometry.hxx>
#include <IFCGTopo_ClipResult.hxx>

#include <utility>

namespace velto {
namespace internal {

// thePoints and thePieces are written only on Cut; on any other outcome they keep what the caller
// had in them.
IFCGTopo_BodyCut::Outcome IFCGTopo_ReadBody::Pieces (CutSteps&                                   theSteps,
                                                     const IFCGTopo_ClipBody::Points&            theBodyPoints,
                                                     const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                                     double                                      theTolerance,
                                                     const IFCGTopo_PlanarClip::Convex&          theTool,
                                                     IFCGTopo_ClipBody::Points&                  thePoints,
                                                     std::vector<IFCGTopo_ClipBody::Piece>&      thePieces)
{
    if (!IFCGTopo_ClipGeometry::IsTight (theTool, theTolerance)) {
        return IFCGTopo_BodyCut::Outcome::Declined;
    }
    // The steps work on a copy, so whatever they change in the points is dropped when the cut is
    // not kept.
    IFCGTopo_ClipBody::Points             aPoints = theBodyPoints;
    std::vector<IFCGTopo_ClipBody::Piece> aPieces;
    const IFCGTopo_BodyCut::Outcome       anOutcome = theSteps (theFaces, theTool, aPoints, aPieces);
    if (anOutcome != IFCGTopo_BodyCut::Outcome::Cut) {
        return anOutcome;
    }
    // A cut the steps completed can still be declined here, as its new edges exist only once the
    // pieces do.
    if (IFCGTopo_ClipResult::HasShortNewEdge (aPieces, aPoints)) {
        return IFCGTopo_BodyCut::Outcome::Declined;
    }
    thePoints = std::move (aPoints);
    thePieces = std::move (aPieces);
    return IFCGTopo_BodyCut::Outcome::Cut;
}

bool IFCGTopo_ReadBody::Built (PiecesFunction&                             theCut,
                               const TopoDS_Shape&                         theBody,
                               const IFCGTopo_ClipBody::Points&            theBodyPoints,
                               const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                               double                                      theTolerance,
                               const IFCGTopo_PlanarClip::Convex&          theTool,
                               TopoDS_Shape&                               theResult)
{
    IFCGTopo_ClipBody::Points             aPoints;
    std::vector<IFCGTopo_ClipBody::Piece> aPieces;
    switch (theCut (theBodyPoints, theFaces, theTolerance, theTool, aPoints, aPieces)) {
    // The result shares theBody's topology rather than copying it.
    case IFCGTopo_BodyCut::Outcome::Missed:
        theResult = theBody;
        return true;
    case IFCGTopo_BodyCut::Outcome::Cut:
        return IFCGTopo_ClipResult::Build (aPieces, aPoints, theTolerance, 0., theResult);
    // Declined ends here, with theResult not assigned.
    default:
        return false;
    }
}

bool IFCGTopo_ReadBody::Read (const TopoDS_Shape& theBody)
{
    Points = IFCGTopo_ClipBody::Points();
    Faces.clear();
    // Set back on each call, so that a tolerance left by an earlier body is not carried over.
    Tolerance = Precision::Confusion();
    return IFCGTopo_ClipBody::Read (theBody, Points, Faces, Tolerance);
}

} // namespace internal
} // namespace velto

#include <IFCGTopo_ReadBody.hxx>

#include <IFCGTopo_ClipGeometry.hxx>
#include <IFCGTopo_ClipResult.hxx>

namespace velto {
namespace internal {

bool IFCGTopo_ReadBody::StartCut (const IFCGTopo_ClipBody::Points&   theBodyPoints,
                                  double                             theTolerance,
                                  const IFCGTopo_PlanarClip::Convex& theTool,
                                  IFCGTopo_ClipBody::Points&         thePoints)
{
    if (!IFCGTopo_ClipGeometry::IsTight (theTool, theTolerance)) {
        return false;
    }
    thePoints = theBodyPoints;
    return true;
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
    case IFCGTopo_BodyCut::Outcome::Missed:
        theResult = theBody;
        return true;
    case IFCGTopo_BodyCut::Outcome::Cut:
        return IFCGTopo_ClipResult::Build (aPieces, aPoints, theTolerance, 0., theResult);
    default:
        return false;
    }
}

bool IFCGTopo_ReadBody::Read (const TopoDS_Shape& theBody)
{
    Points = IFCGTopo_ClipBody::Points();
    Faces.clear();
    Tolerance = Precision::Confusion();
    return IFCGTopo_ClipBody::Read (theBody, Points, Faces, Tolerance);
}

} // namespace internal
} // namespace velto

#include <IFCGTopo_ReadBody.hxx>

#include <IFCGTopo_ClipGeometry.hxx>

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

bool IFCGTopo_ReadBody::Read (const TopoDS_Shape& theBody)
{
    Points = IFCGTopo_ClipBody::Points();
    Faces.clear();
    Tolerance = Precision::Confusion();
    return IFCGTopo_ClipBody::Read (theBody, Points, Faces, Tolerance);
}

} // namespace internal
} // namespace velto

/*
 * Answers the geometry modifier with duplicates: a point by value, a curve or surface through its
 * Copy. The methods are independent and keep no state. Location and tolerance are read from the
 * input and handed on beside the copy, so the duplicate stays in the frame of the stored geometry
 * and the location places it.
 */
#include <AlgoTopo_CopyModification.hxx>

#include <BRep_Tool.hxx>

namespace velto {
namespace internal {

bool AlgoTopo_CopyModification::NewPoint (const TopoDS_Vertex& theVertex, gp_Pnt& thePoint, double& theTolerance)
{
    thePoint = BRep_Tool::Pnt (theVertex);
    theTolerance = BRep_Tool::Tolerance (theVertex);
    return true;
}

bool AlgoTopo_CopyModification::NewCurve (const TopoDS_Edge&                theEdge,
                                          boost::intrusive_ptr<Geom_Curve>& theCurve,
                                          std::array<double, 2>&            theRange,
                                          TopLoc_Location&                  theLocation,
                                          double&                           theTolerance)
{
    // Writes the range and location even when there is no curve, so they count only on true.
    const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (theEdge, theLocation, theRange[0], theRange[1]);
    if (aCurve.IsNull()) {
        return false;
    }
    // The temporary handle lives to the end of the statement, so the intrusive pointer takes its
    // reference before the handle drops its own.
    theCurve = opencascade::handle<Geom_Curve>::DownCast (aCurve->Copy()).get();
    theTolerance = BRep_Tool::Tolerance (theEdge);
    return true;
}

bool AlgoTopo_CopyModification::NewSurface (const TopoDS_Face&                  theFace,
                                            boost::intrusive_ptr<Geom_Surface>& theSurface,
                                            TopLoc_Location&                    theLocation,
                                            double&                             theTolerance)
{
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, theLocation);
    if (aSurface.IsNull()) {
        return false;
    }
    theSurface = opencascade::handle<Geom_Surface>::DownCast (aSurface->Copy()).get();
    theTolerance = BRep_Tool::Tolerance (theFace);
    return true;
}

} // namespace internal
} // namespace velto

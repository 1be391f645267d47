/*
 * Passes an edge's curve or a face's surface, with the parameter range in use, to a recogniser and
 * hands the result to the geometry modifier. Without a result an edge is answered false, while a
 * face falls back to a copy of its surface. No state is kept between calls.
 */
#include <AlgoTopo_ElemGeomRecognition.hxx>

#include <AlgoRecognition_Curve3d.hxx>
#include <AlgoRecognition_Surface.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>

namespace velto {
namespace internal {

bool AlgoTopo_ElemGeomRecognition::NewPoint (const TopoDS_Vertex&, gp_Pnt&, double&)
{
    return false;
}

bool AlgoTopo_ElemGeomRecognition::NewCurve (const TopoDS_Edge&                theEdge,
                                             boost::intrusive_ptr<Geom_Curve>& theCurve,
                                             std::array<double, 2>&            theRange,
                                             TopLoc_Location&                  theLocation,
                                             double&                           theTolerance)
{
    const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (theEdge, theLocation, theRange[0], theRange[1]);
    if (aCurve.IsNull()) {
        return false;
    }
    theTolerance = BRep_Tool::Tolerance (theEdge);
    AlgoRecognition_Curve3d aRecogniser (boost::intrusive_ptr<Geom_Curve> (aCurve.get()), theRange);
    if (!aRecogniser.Perform() || !aRecogniser.Result()) {
        return false;
    }
    theCurve = aRecogniser.Result();
    // The modifier sets this range on the new edge together with the new curve, so the old curve's
    // parameters must not remain in it.
    aRecogniser.ResultRange (theRange);
    return true;
}

bool AlgoTopo_ElemGeomRecognition::NewSurface (const TopoDS_Face&                  theFace,
                                               boost::intrusive_ptr<Geom_Surface>& theSurface,
                                               TopLoc_Location&                    theLocation,
                                               double&                             theTolerance)
{
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, theLocation);
    if (aSurface.IsNull()) {
        return false;
    }
    AlgoRecognition_Surface::Bounds aBounds;
    // Bounds of the trimmed face, U first: U from 0 to 2 and V from 1 to 5 give {0, 2}, {1, 5}.
    BRepTools::UVBounds (theFace, aBounds[0][0], aBounds[0][1], aBounds[1][0], aBounds[1][1]);
    theTolerance = BRep_Tool::Tolerance (theFace);
    AlgoRecognition_Surface aRecogniser (boost::intrusive_ptr<Geom_Surface> (aSurface.get()), aBounds);
    if (aRecogniser.Perform() && aRecogniser.Result()) {
        theSurface = aRecogniser.Result();
    } else {
        theSurface = opencascade::handle<Geom_Surface>::DownCast (aSurface->Copy()).get();
    }
    // True for the copy too, so the modifier also rebuilds the face's edges, even those whose
    // curve was not recognised.
    return true;
}

} // namespace internal
} // namespace velto

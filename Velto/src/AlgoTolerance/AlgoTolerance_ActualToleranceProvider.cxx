#include <AlgoTolerance_ActualToleranceProvider.hxx>

#include <AlgoTolerance_ToleranceProviderHelper.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

AlgoTolerance_ActualToleranceProvider::AlgoTolerance_ActualToleranceProvider (const TopoDS_Shape& theShape, int theNbControl)
: myShape (theShape),
  myAllocator (new NCollection_IncAllocator (24600)),
  myVertexEdges (0, VeltoHash<TopoDS_Shape>(), VeltoEqual<TopoDS_Shape>(),
                 NCollection_StdAllocator<std::pair<const TopoDS_Shape, ShapeList>> (myAllocator)),
  myEdgeFaces (0, VeltoHash<TopoDS_Shape>(), VeltoEqual<TopoDS_Shape>(),
               NCollection_StdAllocator<std::pair<const TopoDS_Shape, ShapeList>> (myAllocator)),
  myNbControl (theNbControl)
{
    FillAncestors (myShape, TopAbs_VERTEX, TopAbs_EDGE, myVertexEdges);
    FillAncestors (myShape, TopAbs_EDGE, TopAbs_FACE, myEdgeFaces);
}

void AlgoTolerance_ActualToleranceProvider::FillAncestors (const TopoDS_Shape& theShape,
                                                           TopAbs_ShapeEnum    theSubType,
                                                           TopAbs_ShapeEnum    theAncestor,
                                                           AncestorMap&        theMap)
{
    if (theShape.IsNull()) {
        return;
    }
    const NCollection_StdAllocator<TopoDS_Shape> aListAllocator (theMap.get_allocator());
    for (TopExp_Explorer anAncestorExp (theShape, theAncestor); anAncestorExp.More(); anAncestorExp.Next()) {
        for (TopExp_Explorer aSubExp (anAncestorExp.Current(), theSubType); aSubExp.More(); aSubExp.Next()) {
            AncestorMap::iterator anIt = theMap.find (aSubExp.Current());
            if (anIt == theMap.end()) {
                anIt = theMap.emplace (aSubExp.Current(), ShapeList (aListAllocator)).first;
            }
            anIt->second.push_back (anAncestorExp.Current());
        }
    }
}

tbb::spin_mutex& AlgoTolerance_ActualToleranceProvider::Lock (const TopoDS_Shape& theShape)
{
    const size_t aStripe = Base_MixedHash<VeltoHash<const TopoDS_TShape*>>() (theShape.TShape().get()) % THE_NB_STRIPES;
    return (theShape.ShapeType() == TopAbs_VERTEX ? myVertexLocks : myEdgeLocks)[aStripe];
}

double& AlgoTolerance_ActualToleranceProvider::Cached (const TopoDS_Shape& theShape)
{
    // emplace makes its node before it looks: most calls find the entry.
    const auto anIt = myCache.find (theShape);
    return anIt != myCache.end() ? anIt->second : myCache.emplace (theShape, 0.).first->second;
}

opencascade::handle<Geom2d_Curve> AlgoTolerance_ActualToleranceProvider::CurveOnSurface (const TopoDS_Edge& theEdge,
                                                                                        const TopoDS_Face& theFace,
                                                                                        double&            theFirst,
                                                                                        double&            theLast)
{
    const std::pair<TopoDS_Shape, TopoDS_Shape> aKey (theEdge, theFace);
    auto anIt = myCurvesOnFaces.find (aKey);
    if (anIt == myCurvesOnFaces.end()) {
        // Two threads may make the same curve: the one kept is alike.
        CurveOnFace aMade;
        aMade.myCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aMade.myFirst, aMade.myLast);
        anIt          = myCurvesOnFaces.emplace (aKey, aMade).first;
    }
    theFirst = anIt->second.myFirst;
    theLast  = anIt->second.myLast;
    return anIt->second.myCurve;
}

double AlgoTolerance_ActualToleranceProvider::FaceDeviation (const TopoDS_Edge&                    theEdge,
                                                             const TopoDS_Face&                    theFace,
                                                             opencascade::handle<Adaptor3d_Curve>& theReference)
{
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aPCurve = CurveOnSurface (theEdge, theFace, aFirst, aLast);
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aPCurve.IsNull() || aSurface.IsNull()) {
        return 0.;
    }
    double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    aSurface->Bounds (u1, u2, v1, v2);
    const opencascade::handle<GeomAdaptor_Surface> aSurfaceAdaptor = new GeomAdaptor_Surface (aSurface, u1, u2, v1, v2, 0., 0.);
    const opencascade::handle<Geom2dAdaptor_Curve> aCurveAdaptor = new Geom2dAdaptor_Curve (aPCurve, aFirst, aLast);
    const opencascade::handle<Adaptor3d_CurveOnSurface> anOnSurface = new Adaptor3d_CurveOnSurface (aCurveAdaptor, aSurfaceAdaptor);
    if (theReference.IsNull()) {
        theReference = anOnSurface; // no 3D curve: the first pcurve measures the others
        return 0.;
    }
    const double aDeviation = AlgoTolerance_ToleranceProviderHelper::ComputeDeviation (
      *theReference, *anOnSurface, BRep_Tool::SameParameter (theEdge), myNbControl);
    return aDeviation * aDeviation;
}

double AlgoTolerance_ActualToleranceProvider::Tolerance (const TopoDS_Edge& theEdge)
{
    tbb::spin_mutex::scoped_lock aLock (Lock (theEdge));
    double& aCached = Cached (theEdge);
    if (aCached > 0.) {
        return aCached;
    }
    opencascade::handle<Adaptor3d_Curve> aReference;
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    if (!aCurve.IsNull()) {
        aReference = new GeomAdaptor_Curve (aCurve, aFirst, aLast);
    }
    double aMax = 0.;
    const AncestorMap::const_iterator aFaces = myEdgeFaces.find (theEdge);
    if (aFaces != myEdgeFaces.end()) {
        for (const TopoDS_Shape& aShape : aFaces->second) {
            const TopoDS_Face& aFace = TopoDS::Face (aShape);
            if (BRep_Tool::Surface (aFace).IsNull()) {
                continue;
            }
            aMax = std::max (aMax, FaceDeviation (theEdge, aFace, aReference));
            if (BRep_Tool::IsClosed (theEdge, aFace)) { // a seam: its other pcurve too
                aMax = std::max (aMax, FaceDeviation (TopoDS::Edge (theEdge.Reversed()), aFace, aReference));
            }
        }
    }
    aCached = std::max (std::sqrt (aMax), Precision::Confusion());
    return aCached;
}

double AlgoTolerance_ActualToleranceProvider::Tolerance (const TopoDS_Vertex& theVertex)
{
    tbb::spin_mutex::scoped_lock aLock (Lock (theVertex));
    const gp_Pnt aPoint = BRep_Tool::Pnt (theVertex);
    double& aCached = Cached (theVertex);
    if (aCached > 0.) {
        return aCached;
    }
    const AncestorMap::const_iterator anEdges = myVertexEdges.find (theVertex);
    if (anEdges == myVertexEdges.end()) {
        aCached = Precision::Confusion();
        return aCached;
    }
    double aMax = 0.;
    for (const TopoDS_Shape& aShape : anEdges->second) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (aShape);
        TopoDS_Vertex aVertices[2];
        TopExp::Vertices (anEdge, aVertices[0], aVertices[1]);
        const bool isEnd[2] = { aVertices[0].IsSame (theVertex), aVertices[1].IsSame (theVertex) };
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        for (int i = 0; i < 2 && !aCurve.IsNull(); ++i) {
            if (isEnd[i]) {
                aMax = std::max (aMax, aPoint.SquareDistance (aCurve->Value (i == 0 ? aFirst : aLast)));
            }
        }
        const AncestorMap::const_iterator aFaces = myEdgeFaces.find (anEdge);
        if (aFaces != myEdgeFaces.end()) {
            for (const TopoDS_Shape& aFaceShape : aFaces->second) {
                const TopoDS_Face& aFace = TopoDS::Face (aFaceShape);
                const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
                if (aSurface.IsNull()) {
                    continue;
                }
                const opencascade::handle<Geom2d_Curve> aPCurve = CurveOnSurface (anEdge, aFace, aFirst, aLast);
                for (int i = 0; i < 2 && !aPCurve.IsNull(); ++i) {
                    if (isEnd[i]) {
                        const gp_Pnt2d aUV = aPCurve->Value (i == 0 ? aFirst : aLast);
                        aMax = std::max (aMax, aPoint.SquareDistance (aSurface->Value (aUV.X(), aUV.Y())));
                    }
                }
            }
        }
        // Never below the tolerance of an edge through it.
        const double anEdgeTolerance = Tolerance (anEdge);
        aMax = std::max (aMax, anEdgeTolerance * anEdgeTolerance);
    }
    aCached = std::max (std::sqrt (aMax), Precision::Confusion());
    return aCached;
}

double AlgoTolerance_ActualToleranceProvider::Tolerance (const TopoDS_Face&)
{
    return Precision::Confusion();
}

} // namespace internal
} // namespace velto

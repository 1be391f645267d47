#include <Algo_Edge.hxx>

#include <BaseGTopo_CurveOnClosedSurface.hxx>
#include <BaseGTopo_CurveOnSurface.hxx>

#include <BRep_Builder.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

//! The parametric confusion, computed so: the double just below 1e-9.
const double THE_ALGO_EDGE_PTOL = Precision::Confusion() / 100.;

//! The key of one of the kit's own pcurve representations; false for the
//! kernel's own ones, which carry none.
bool Algo_EdgeRepresentationKey (const opencascade::handle<BRep_CurveRepresentation>& theRep, int64_t& theKey)
{
    if (theRep->IsKind (STANDARD_TYPE (BaseGTopo_CurveOnClosedSurface))) {
        theKey = static_cast<const BaseGTopo_CurveOnClosedSurface*> (theRep.get())->Tag();
        return true;
    }
    if (theRep->IsKind (STANDARD_TYPE (BaseGTopo_CurveOnSurface))) {
        theKey = static_cast<const BaseGTopo_CurveOnSurface*> (theRep.get())->Tag();
        return true;
    }
    return false;
}

//! The first stored pcurve of the edge on the surface and location,
//! optionally only among the own representations with the key.
bool Algo_EdgeFindPCurve (const TopoDS_Edge&                       theEdge,
                          const opencascade::handle<Geom_Surface>& theSurface,
                          const TopLoc_Location&                   theLocation,
                          const int64_t*                           theKey,
                          opencascade::handle<Geom2d_Curve>&       thePCurve,
                          double&                                  theFirst,
                          double&                                  theLast)
{
    if (theEdge.IsNull()) {
        return false;
    }
    const TopLoc_Location aLoc = theLocation.Predivided (theEdge.Location());
    const bool isReversed = theEdge.Orientation() == TopAbs_REVERSED;
    const BRep_TEdge* aTEdge = static_cast<const BRep_TEdge*> (theEdge.TShape().get());
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        const opencascade::handle<BRep_CurveRepresentation>& aRep = anIt.Value();
        if (!aRep->IsCurveOnSurface (theSurface, aLoc)) {
            continue;
        }
        int64_t aKey = 0;
        if (theKey && (!Algo_EdgeRepresentationKey (aRep, aKey) || aKey != *theKey)) {
            continue;
        }
        const BRep_GCurve* aGCurve = static_cast<const BRep_GCurve*> (aRep.get());
        aGCurve->Range (theFirst, theLast);
        thePCurve = (isReversed && aRep->IsCurveOnClosedSurface()) ? aRep->PCurve2() : aRep->PCurve();
        return true;
    }
    return false;
}

} // namespace

bool HasCurve (const TopoDS_Edge& theEdge, opencascade::handle<Geom_Curve>& theCurve)
{
    double aFirst = 0., aLast = 0.;
    theCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    return !theCurve.IsNull();
}

bool HasCurve (const TopoDS_Edge& theEdge)
{
    opencascade::handle<Geom_Curve> aCurve;
    return HasCurve (theEdge, aCurve);
}

bool HasPCurve (const TopoDS_Edge& theEdge, double& theFirst, double& theLast)
{
    opencascade::handle<Geom2d_Curve> aPCurve;
    opencascade::handle<Geom_Surface> aSurface;
    TopLoc_Location aLoc;
    BRep_Tool::CurveOnSurface (theEdge, aPCurve, aSurface, aLoc, theFirst, theLast);
    return !aPCurve.IsNull();
}

bool HasPCurve (const TopoDS_Edge& theEdge)
{
    double aFirst = 0., aLast = 0.;
    return HasPCurve (theEdge, aFirst, aLast);
}

bool HasPCurve (const TopoDS_Edge&                       theEdge,
                const opencascade::handle<Geom_Surface>& theSurface,
                const TopLoc_Location&                   theLocation,
                opencascade::handle<Geom2d_Curve>&       thePCurve,
                double&                                  theFirst,
                double&                                  theLast)
{
    return Algo_EdgeFindPCurve (theEdge, theSurface, theLocation, nullptr, thePCurve, theFirst, theLast);
}

bool HasPCurve (const TopoDS_Edge&                 theEdge,
                const TopoDS_Face&                 theFace,
                opencascade::handle<Geom2d_Curve>& thePCurve,
                double&                            theFirst,
                double&                            theLast)
{
    TopLoc_Location aLoc;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aLoc);
    TopoDS_Edge anEdge = theEdge;
    if (theFace.Orientation() == TopAbs_REVERSED) {
        anEdge.Reverse();
    }
    return Algo_EdgeFindPCurve (anEdge, aSurface, aLoc, nullptr, thePCurve, theFirst, theLast);
}

bool HasPCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, opencascade::handle<Geom2d_Curve>& thePCurve)
{
    double aFirst = 0., aLast = 0.;
    return HasPCurve (theEdge, theFace, thePCurve, aFirst, aLast);
}

bool HasPCurve (const TopoDS_Edge&                       theEdge,
                const opencascade::handle<Geom_Surface>& theSurface,
                const TopLoc_Location&                   theLocation,
                int64_t                                  theKey,
                opencascade::handle<Geom2d_Curve>&       thePCurve,
                double&                                  theFirst,
                double&                                  theLast)
{
    return Algo_EdgeFindPCurve (theEdge, theSurface, theLocation, &theKey, thePCurve, theFirst, theLast);
}

TopoDS_Edge Algo_Edge::MakeDegenerated (const TopoDS_Vertex& theVertex)
{
    BRep_Builder aBuilder;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge (anEdge);
    aBuilder.UpdateEdge (anEdge, Precision::Confusion());
    aBuilder.Add (anEdge, theVertex.Oriented (TopAbs_FORWARD));
    aBuilder.Add (anEdge, theVertex.Oriented (TopAbs_REVERSED));
    aBuilder.Degenerated (anEdge, Standard_True);
    return anEdge;
}

void Algo_Edge::EnsureSameRange (const TopoDS_Edge& theEdge)
{
    if (theEdge.IsNull() || !BRep_Tool::SameRange (theEdge)) {
        return;
    }
    BRep_TEdge* aTEdge = static_cast<BRep_TEdge*> (theEdge.TShape().get());
    double aMinFirst = RealLast(), aMaxFirst = RealFirst(), aMinLast = RealLast(), aMaxLast = RealFirst();
    int aCount = 0;
    auto isRanged = [] (const opencascade::handle<BRep_CurveRepresentation>& theRep) {
        if (!theRep->IsKind (STANDARD_TYPE (BRep_GCurve))) {
            return false;
        }
        return !theRep->IsCurve3D() || !theRep->Curve3D().IsNull();
    };
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        if (!isRanged (anIt.Value())) {
            continue;
        }
        double aFirst = 0., aLast = 0.;
        static_cast<const BRep_GCurve*> (anIt.Value().get())->Range (aFirst, aLast);
        aMinFirst = std::min (aMinFirst, aFirst);
        aMaxFirst = std::max (aMaxFirst, aFirst);
        aMinLast = std::min (aMinLast, aLast);
        aMaxLast = std::max (aMaxLast, aLast);
        ++aCount;
    }
    if (aCount == 0 || aMaxFirst - aMinFirst >= THE_ALGO_EDGE_PTOL || aMaxLast - aMinLast >= THE_ALGO_EDGE_PTOL
        || (aMaxFirst == aMinFirst && aMaxLast == aMinLast)) {
        return;
    }
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->ChangeCurves()); anIt.More(); anIt.Next()) {
        if (!isRanged (anIt.Value())) {
            continue;
        }
        BRep_GCurve* aGCurve = static_cast<BRep_GCurve*> (anIt.Value().get());
        aGCurve->SetRange (aMaxFirst, aMinLast);
        aGCurve->Update();
    }
    aTEdge->Modified (Standard_True);
}

} // namespace internal
} // namespace velto

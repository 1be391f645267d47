#include <ParaModelXDEG_PCurveBuilder.hxx>


#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! One use of an edge in a loop, with its p-curve as projected and the
//! periods it is shifted by to follow on from the use before.
struct ParaModelXDEG_Fin
{
    TopoDS_Edge                       Edge;
    opencascade::handle<Geom2d_Curve> Curve;
    double                            First = 0., Last = 0.;
    int                               UShift = 0, VShift = 0;
    bool                              IsGiven = false; //!< the file's own p-curve, kept as it is
    gp_Pnt2d                          Start, End;
    gp_Pnt2d                          RawStart, RawEnd; //!< as projected, before any shift

    //! Takes theCurve on [theFirst, theLast] as the fin's, its ends in the fin's sense.
    void SetCurve (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast)
    {
        Curve = theCurve;
        First = theFirst;
        Last  = theLast;
        const bool isReversed = Edge.Orientation() == TopAbs_REVERSED;
        RawStart = Start = theCurve->Value (isReversed ? theLast : theFirst);
        RawEnd = End = theCurve->Value (isReversed ? theFirst : theLast);
    }
};

} // namespace

bool ParaModelXDEG_PCurveBuilder::Build (const TopoDS_Face& theFace, double thePrecision)
{
    TopLoc_Location                         aLocation;
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull() || !(aSurface->IsUPeriodic() || aSurface->IsVPeriodic())) {
        return false;
    }
    const double aPeriod[2] = { aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0., aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0. };
    GeomAdaptor_Surface anAdaptor (aSurface);
    const TopoDS_Face   aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    ShapeConstruct_ProjectCurveOnSurface aProjector;
    aProjector.Init (aSurface, thePrecision);
    std::vector<std::vector<ParaModelXDEG_Fin>> aLoops;
    NCollection_DataMap<TopoDS_Shape, opencascade::handle<Geom2d_Curve>, TopTools_ShapeMapHasher> aProjected;
    for (TopoDS_Iterator aWireIt (aForward); aWireIt.More(); aWireIt.Next()) {
        if (aWireIt.Value().ShapeType() != TopAbs_WIRE) {
            return false;
        }
        std::vector<ParaModelXDEG_Fin> aLoop;
        for (TopoDS_Iterator anEdgeIt (aWireIt.Value()); anEdgeIt.More(); anEdgeIt.Next()) {
            if (anEdgeIt.Value().ShapeType() != TopAbs_EDGE) {
                return false;
            }
            ParaModelXDEG_Fin aFin;
            aFin.Edge = TopoDS::Edge (anEdgeIt.Value());
            double aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom2d_Curve> aGiven = BRep_Tool::CurveOnSurface (aFin.Edge, aForward, aFirst, aLast);
            if (!aGiven.IsNull()) {
                if (!std::isfinite (aFirst) || !std::isfinite (aLast)) {
                    return false;
                }
                aFin.IsGiven = true;
                aFin.SetCurve (aGiven, aFirst, aLast);
                aLoop.push_back (aFin);
                continue;
            }
            if (BRep_Tool::Degenerated (aFin.Edge)) {
                return false;
            }
            TopLoc_Location                         anEdgeLocation;
            const opencascade::handle<Geom_Curve>   aCurve = BRep_Tool::Curve (aFin.Edge, anEdgeLocation, aFirst, aLast);
            if (aCurve.IsNull() || !std::isfinite (aFirst) || !std::isfinite (aLast) || !(aLast > aFirst)) {
                return false;
            }
            opencascade::handle<Geom2d_Curve> aPCurve;
            if (!aProjected.Find (aFin.Edge, aPCurve)) {
                // The curve in the surface's own placement.
                const TopLoc_Location aRelative = aLocation.Inverted() * anEdgeLocation;
                opencascade::handle<Geom_Curve> aPlaced = aCurve;
                if (!aRelative.IsIdentity()) {
                    aPlaced = opencascade::handle<Geom_Curve>::DownCast (aCurve->Transformed (aRelative.Transformation()));
                }
                if (aPlaced.IsNull() || !aProjector.Perform (aPlaced, aFirst, aLast, aPCurve) || aPCurve.IsNull()) {
                    return false;
                }
                aProjected.Bind (aFin.Edge, aPCurve);
            }
            aFin.SetCurve (aPCurve, aFirst, aLast);
            // The fin's ends and its vertices' must agree.
            const TopoDS_Vertex aVertex = TopExp::FirstVertex (aFin.Edge, true);
            const double        aVertexTol = aVertex.IsNull() ? thePrecision : std::max (thePrecision, BRep_Tool::Tolerance (aVertex));
            if (aVertex.IsNull()
                || aSurface->Value (aFin.Start.X(), aFin.Start.Y()).Transformed (aLocation.Transformation()).Distance (BRep_Tool::Pnt (aVertex))
                       > 2. * aVertexTol) {
                return false;
            }
            aLoop.push_back (aFin);
        }
        if (aLoop.empty()) {
            return false;
        }
        aLoops.push_back (aLoop);
    }
    if (aLoops.empty()) {
        return false;
    }
    // A parameter step counts as a gap beyond the vertex tolerance.
    const auto aGap = [&] (const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo, const TopoDS_Edge& theEdge) {
        const TopoDS_Vertex aVertex = TopExp::FirstVertex (theEdge, true);
        const double        aTol    = 4. * std::max (thePrecision, aVertex.IsNull() ? 0. : BRep_Tool::Tolerance (aVertex));
        const double        aDU = std::abs (theTo.X() - theFrom.X()), aDV = std::abs (theTo.Y() - theFrom.Y());
        return aDU > anAdaptor.UResolution (aTol) || aDV > anAdaptor.VResolution (aTol);
    };
    const auto aShiftOf = [&] (double theFrom, double theTo, int theIndex) {
        return aPeriod[theIndex] > 0. ? static_cast<int> (std::lround ((theFrom - theTo) / aPeriod[theIndex])) : 0;
    };
    // Where the surface shrinks to a point (a sphere's pole), a loop may go
    // on at any parameter: the kernel's degenerated edge runs along it. The
    // loop may then go on a period either side, which decides whether the
    // face is the loop's inside or the rest of the surface.
    const auto isPole = [&] (const gp_Pnt2d& thePoint) {
        const gp_Pnt aHere = aSurface->Value (thePoint.X(), thePoint.Y());
        return aPeriod[0] > 0. && aHere.Distance (aSurface->Value (thePoint.X() + 0.5 * aPeriod[0], thePoint.Y())) < thePrecision
               && aHere.Distance (aSurface->Value (thePoint.X() + 0.25 * aPeriod[0], thePoint.Y())) < thePrecision;
    };
    double aDomain[4] = { 0., 0., 0., 0. };
    aSurface->Bounds (aDomain[0], aDomain[1], aDomain[2], aDomain[3]);
    const double aFullArea = (aPeriod[0] > 0. ? aPeriod[0] : aDomain[1] - aDomain[0]) * (aPeriod[1] > 0. ? aPeriod[1] : aDomain[3] - aDomain[2]);
    // Chains theLoop with theExtra periods taken at each pole; false where
    // the fins do not meet or a fin of the file's would move.
    const auto aChain = [&] (std::vector<ParaModelXDEG_Fin>& theLoop, const std::vector<int>& theExtra) {
        theLoop.front().Start = theLoop.front().RawStart;
        theLoop.front().End   = theLoop.front().RawEnd;
        for (size_t i = 1; i < theLoop.size(); ++i) {
            const gp_Pnt2d     anEnd = theLoop[i - 1].End;
            ParaModelXDEG_Fin& aFin  = theLoop[i];
            const bool         atPole = isPole (anEnd);
            aFin.UShift = aShiftOf (anEnd.X(), aFin.RawStart.X(), 0) + theExtra[i];
            aFin.VShift = aShiftOf (anEnd.Y(), aFin.RawStart.Y(), 1);
            const gp_Vec2d aMove (aFin.UShift * aPeriod[0], aFin.VShift * aPeriod[1]);
            aFin.Start = aFin.RawStart.Translated (aMove);
            aFin.End   = aFin.RawEnd.Translated (aMove);
            if ((aFin.IsGiven && (aFin.UShift != 0 || aFin.VShift != 0))
                || (atPole ? aGap (gp_Pnt2d (aFin.Start.X(), anEnd.Y()), aFin.Start, aFin.Edge) : aGap (anEnd, aFin.Start, aFin.Edge))) {
                return false;
            }
        }
        // A loop that ends a period off where it began goes round the
        // surface: healing adds the seam it needs.
        const gp_Pnt2d anEnd = theLoop.back().End, aStart = theLoop.front().Start;
        return isPole (anEnd) ? !aGap (gp_Pnt2d (aStart.X(), anEnd.Y()), aStart, theLoop.front().Edge) : !aGap (anEnd, aStart, theLoop.front().Edge);
    };
    // The loop's winding in the parameters, from its fins' points.
    const auto anAreaOf = [&] (const std::vector<ParaModelXDEG_Fin>& theLoop, Bnd_Box2d& theBox) {
        double   anArea    = 0.;
        gp_Pnt2d aPrevious = theLoop.front().Start;
        for (const ParaModelXDEG_Fin& aFin : theLoop) {
            const gp_Vec2d aMove (aFin.UShift * aPeriod[0], aFin.VShift * aPeriod[1]);
            const bool     isReversed     = aFin.Edge.Orientation() == TopAbs_REVERSED;
            const int      THE_NB_SAMPLES = 24;
            for (int k = 1; k <= THE_NB_SAMPLES; ++k) {
                const double   aT     = aFin.First + (aFin.Last - aFin.First) * (isReversed ? THE_NB_SAMPLES - k : k) / THE_NB_SAMPLES;
                const gp_Pnt2d aPoint = aFin.Curve->Value (aT).Translated (aMove);
                anArea += aPrevious.X() * aPoint.Y() - aPoint.X() * aPrevious.Y();
                theBox.Add (aPoint);
                aPrevious = aPoint;
            }
        }
        return 0.5 * anArea;
    };
    // The uses of an edge twice in a loop (a seam) lie a period apart.
    const auto isSeamsApart = [&] (const std::vector<ParaModelXDEG_Fin>& theLoop) {
        for (size_t i = 0; i < theLoop.size(); ++i) {
            for (size_t j = i + 1; j < theLoop.size(); ++j) {
                if (!theLoop[i].IsGiven && theLoop[i].Edge.IsSame (theLoop[j].Edge)
                    && std::abs (theLoop[i].UShift - theLoop[j].UShift) + std::abs (theLoop[i].VShift - theLoop[j].VShift) != 1) {
                    return false;
                }
            }
        }
        return true;
    };
    std::vector<double>    anAreas;
    std::vector<Bnd_Box2d> aBoxes;
    for (std::vector<ParaModelXDEG_Fin>& aLoop : aLoops) {
        // The chain starts at a p-curve of the file's, which stays where it is.
        const auto aGivenIt = std::find_if (aLoop.begin(), aLoop.end(), [] (const ParaModelXDEG_Fin& theFin) { return theFin.IsGiven; });
        if (aGivenIt != aLoop.end()) {
            std::rotate (aLoop.begin(), aGivenIt, aLoop.end());
        }
        std::vector<int> anExtra (aLoop.size(), 0);
        if (!aChain (aLoop, anExtra)) {
            return false;
        }
        std::vector<size_t> aPoles;
        for (size_t i = 1; i < aLoop.size(); ++i) {
            if (isPole (aLoop[i - 1].End)) {
                aPoles.push_back (i);
            }
        }
        if (aPoles.size() > 6) {
            return false;
        }
        // Each way round the poles; the one that closes, keeps seams a period
        // apart and bounds a face less than the whole surface is taken, if
        // only one does (a lone loop only: with more, the first way is kept).
        std::vector<int> aChosen;
        int              aNbFit      = 0;
        int aNbAll = 1;
        for (size_t p = 0; p < aPoles.size() && aLoops.size() == 1; ++p) {
            aNbAll *= 3;
        }
        for (int aWay = 0; aWay < aNbAll; ++aWay) {
            int aCode = aWay;
            for (size_t p = 0; p < aPoles.size(); ++p, aCode /= 3) {
                anExtra[aPoles[p]] = aNbAll == 1 ? 0 : aCode % 3 - 1;
            }
            Bnd_Box2d aBox;
            if (!aChain (aLoop, anExtra) || !isSeamsApart (aLoop)) {
                continue;
            }
            const double anArea = anAreaOf (aLoop, aBox);
            if (aLoops.size() > 1 || (anArea > 0. && anArea < aFullArea * (1. - 1e-6))) {
                ++aNbFit;
                aChosen     = anExtra;
            }
        }
        if (aNbFit != 1 || !aChain (aLoop, aChosen)) {
            return false;
        }
        Bnd_Box2d aBox;
        anAreas.push_back (anAreaOf (aLoop, aBox));
        aBoxes.push_back (aBox);
    }
    // One outer loop anticlockwise, the others clockwise inside it.
    size_t anOuter = aLoops.size();
    for (size_t i = 0; i < aLoops.size(); ++i) {
        if (anAreas[i] > 0.) {
            if (anOuter != aLoops.size()) {
                return false;
            }
            anOuter = i;
        }
    }
    if (anOuter == aLoops.size()) {
        return false;
    }
    double anOuterBox[4];
    aBoxes[anOuter].Get (anOuterBox[0], anOuterBox[2], anOuterBox[1], anOuterBox[3]);
    for (size_t i = 0; i < aLoops.size(); ++i) {
        if (i == anOuter) {
            continue;
        }
        double aBox[4];
        aBoxes[i].Get (aBox[0], aBox[2], aBox[1], aBox[3]);
        // The inner loop taken into the outer's periods.
        const double aMid[2] = { 0.5 * (aBox[0] + aBox[1]), 0.5 * (aBox[2] + aBox[3]) };
        int aShift[2] = { 0, 0 };
        for (int j = 0; j < 2; ++j) {
            if (aPeriod[j] > 0.) {
                aShift[j] = static_cast<int> (std::floor ((anOuterBox[2 * j] - aMid[j]) / aPeriod[j])) + 1;
                if (aMid[j] + aShift[j] * aPeriod[j] > anOuterBox[2 * j + 1]) {
                    return false;
                }
            }
            if (aBox[2 * j] + aShift[j] * aPeriod[j] < anOuterBox[2 * j] || aBox[2 * j + 1] + aShift[j] * aPeriod[j] > anOuterBox[2 * j + 1]) {
                return false;
            }
        }
        for (ParaModelXDEG_Fin& aFin : aLoops[i]) {
            if (aFin.IsGiven && (aShift[0] != 0 || aShift[1] != 0)) {
                return false;
            }
        }
        for (ParaModelXDEG_Fin& aFin : aLoops[i]) {
            aFin.UShift += aShift[0];
            aFin.VShift += aShift[1];
        }
    }
    // A seam used twice lies a period apart on its two sides; an edge used
    // twice at the same place (a slit) is left to healing.
    NCollection_DataMap<TopoDS_Shape, std::vector<const ParaModelXDEG_Fin*>, TopTools_ShapeMapHasher> aUses;
    for (const std::vector<ParaModelXDEG_Fin>& aLoop : aLoops) {
        for (const ParaModelXDEG_Fin& aFin : aLoop) {
            if (aFin.IsGiven) {
                continue;
            }
            if (!aUses.IsBound (aFin.Edge)) {
                aUses.Bind (aFin.Edge, std::vector<const ParaModelXDEG_Fin*>());
            }
            aUses.ChangeFind (aFin.Edge).push_back (&aFin);
        }
    }
    for (NCollection_DataMap<TopoDS_Shape, std::vector<const ParaModelXDEG_Fin*>, TopTools_ShapeMapHasher>::Iterator anIt (aUses); anIt.More();
         anIt.Next()) {
        const std::vector<const ParaModelXDEG_Fin*>& aFins = anIt.Value();
        if (aFins.size() > 2
            || (aFins.size() == 2
                && (aFins[0]->Edge.Orientation() == aFins[1]->Edge.Orientation()
                    || std::abs (aFins[0]->UShift - aFins[1]->UShift) + std::abs (aFins[0]->VShift - aFins[1]->VShift) != 1))) {
            return false;
        }
    }
    BRep_Builder aBuilder;
    for (NCollection_DataMap<TopoDS_Shape, std::vector<const ParaModelXDEG_Fin*>, TopTools_ShapeMapHasher>::Iterator anIt (aUses); anIt.More();
         anIt.Next()) {
        const std::vector<const ParaModelXDEG_Fin*>& aFins = anIt.Value();
        const auto aShifted = [&] (const ParaModelXDEG_Fin& theFin) {
            opencascade::handle<Geom2d_Curve> aCurve = opencascade::handle<Geom2d_Curve>::DownCast (theFin.Curve->Copy());
            aCurve->Translate (gp_Vec2d (theFin.UShift * aPeriod[0], theFin.VShift * aPeriod[1]));
            return aCurve;
        };
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Key());
        const double       aTol   = BRep_Tool::Tolerance (anEdge);
        if (aFins.size() == 1) {
            aBuilder.UpdateEdge (anEdge, aShifted (*aFins[0]), aForward, aTol);
        } else {
            const ParaModelXDEG_Fin& aFore = aFins[0]->Edge.Orientation() == TopAbs_FORWARD ? *aFins[0] : *aFins[1];
            const ParaModelXDEG_Fin& anAft = &aFore == aFins[0] ? *aFins[1] : *aFins[0];
            aBuilder.UpdateEdge (anEdge, aShifted (aFore), aShifted (anAft), aForward, aTol);
        }
        aBuilder.Range (anEdge, aForward, aFins[0]->First, aFins[0]->Last);
    }
    return true;
}

} // namespace internal
} // namespace velto

/*
 * Gathers the edges to break a shell along, one face at a time. Find gives each wire a rule: inner
 * wires yield all their edges, a planar outer wire its concave corners with other planes, and a
 * curved elementary one goes through a candidate pass followed by a cap pass. Two sets grow during
 * the walk, the cuts and the edges to keep whole, and the second is subtracted after the last
 * face. The concavity and angle tests step from the edge into a face in its parameter plane, so
 * they depend on the edge's pcurve and on its orientation in that face.
 */
#include <AlgoSplitter_CutFinder.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

namespace {

typedef boost::intrusive_ptr<Geom_Surface> AlgoSplitter_CutSurface;

// A null surface counts as not a plane, so callers can pass the result of an extraction without
// testing it first.
bool AlgoSplitter_CutIsPlane (const AlgoSplitter_CutSurface& theSurface)
{
    return theSurface && theSurface->IsKind (STANDARD_TYPE (Geom_Plane));
}

//! The orientation of the edge in the face's own parametrisation (the face
//! lies on its left in the parameter plane): as explored in the face, composed
//! once more with the face's orientation.
TopAbs_Orientation AlgoSplitter_CutEdgeOrientation (const TopoDS_Face& theFace, const TopoDS_Edge& theEdge)
{
    // The explorer returns the edge with the face's orientation already composed in. Composing it
    // again cancels that: in a REVERSED face, an edge stored FORWARD is explored as REVERSED and
    // comes out FORWARD. The first occurrence decides when the face holds the edge twice.
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (anExp.Current().IsSame (theEdge)) {
            return TopAbs::Compose (anExp.Current().Orientation(), theFace.Orientation());
        }
    }
    // Reached when the edge is not in the face: the orientation the caller's edge carries is used
    // instead.
    return TopAbs::Compose (theEdge.Orientation(), theFace.Orientation());
}

//! One parameter unit into the face from the edge's start, and the face's
//! outward normal.
bool AlgoSplitter_CutStepInside (const TopoDS_Face& theFace, const TopoDS_Edge& theEdge, gp_Pnt& thePoint, gp_Dir& theNormal)
{
    double f = 0., l = 0.;
    const boost::intrusive_ptr<Geom2d_Curve> aPCurve = AlgoSplitter_Helper::ExtractPCurve (theEdge, theFace, f, l);
    const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoSplitter_Helper::ExtractSurface (theFace);
    const Geom_ElementarySurface* anElementary = dynamic_cast<const Geom_ElementarySurface*> (aSurface.get());
    if (!aPCurve || !anElementary) {
        return false;
    }
    const gp_Pnt2d aP0 = aPCurve->Value (f), aP1 = aPCurve->Value (l);
    const gp_Vec2d aChord (aP0, aP1);
    // A pcurve that ends where it starts has no chord and hence no direction to step from, so the
    // step fails.
    if (aChord.Magnitude() <= gp::Resolution()) {
        return false;
    }
    gp_Dir2d aD (aChord);
    if (AlgoSplitter_CutEdgeOrientation (theFace, theEdge) == TopAbs_REVERSED) {
        aD.Reverse();
    }
    // The step is the unit chord turned a quarter turn to the left. A chord along (1, 0) gives the
    // start plus (0, 1); for a reversed edge it becomes (-1, 0) and the step is (0, -1).
    const gp_Pnt2d aQ (aP0.X() - aD.Y(), aP0.Y() + aD.X());
    thePoint = aSurface->Value (aQ.X(), aQ.Y());
    // The axis direction serves as the normal, which suits planes. Both callers of IsConcave in
    // this file check that the two faces are planar before calling it.
    theNormal = anElementary->Axis().Direction();
    if (theFace.Orientation() == TopAbs_REVERSED) {
        theNormal.Reverse();
    }
    return true;
}

//! The face's normal one percent of its spans inside, from the edge's point
//! at theT.
gp_Dir AlgoSplitter_CutInnerNormal (const TopoDS_Face& theFace, const TopoDS_Edge& theEdge, double theT, bool theReverse)
{
    double f = 0., l = 0.;
    const boost::intrusive_ptr<Geom2d_Curve> aPCurve = AlgoSplitter_Helper::ExtractPCurve (theEdge, theFace, f, l);
    const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoSplitter_Helper::ExtractSurface (theFace);
    double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    aSurface->Bounds (u1, u2, v1, v2);
    gp_Pnt2d aP;
    gp_Vec2d aV;
    aPCurve->D1 (theT, aP, aV);
    if (theReverse) {
        aV.Reverse();
    }
    // Normalising leaves just the direction of the pcurve, so the length of the step depends on
    // the surface's bounds and not on how fast the curve is parametrised.
    aV.Normalize();
    const gp_Pnt2d aQ (aP.X() - 0.01 * (u2 - u1) * aV.Y(), aP.Y() + 0.01 * (v2 - v1) * aV.X());
    gp_Pnt aPoint;
    gp_Vec aDU, aDV;
    aSurface->D1 (aQ.X(), aQ.Y(), aPoint, aDU, aDV);
    // The cross product of the two derivatives follows the surface's own parametrisation, so a
    // REVERSED face needs the flip below to give its outward side.
    gp_Dir aNormal (aDU.Crossed (aDV));
    if (theFace.Orientation() == TopAbs_REVERSED) {
        aNormal.Reverse();
    }
    return aNormal;
}

} // namespace

// Takes one point inside each face and asks whether each lies on the outward side of the other
// face. For a floor with normal (0, 0, 1) and point (1, 0, 0), and a wall with normal (1, 0, 0)
// and point (0, 0, 1), the direction between the points is (-0.71, 0, 0.71), so l = 0.71 and m =
// -0.71: concave. A step that fails, or points that coincide, give false, which callers read as
// not concave.
bool AlgoSplitter_CutFinder::IsConcave (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond, const TopoDS_Edge& theEdge)
{
    gp_Pnt aC[2];
    gp_Dir anA[2];
    if (!AlgoSplitter_CutStepInside (theFirst, theEdge, aC[0], anA[0]) || !AlgoSplitter_CutStepInside (theSecond, theEdge, aC[1], anA[1])) {
        return false;
    }
    const gp_Vec aDelta (aC[0], aC[1]);
    if (aDelta.Magnitude() <= gp::Resolution()) {
        return false;
    }
    const gp_Dir aD (aDelta);
    const double l = anA[0].Dot (aD), m = anA[1].Dot (aD);
    // Swapping the faces negates the direction and exchanges the two products, so the answer stays
    // the same. Both products are zero for coplanar faces, and the last term keeps those from
    // counting as a corner.
    return l >= 0. && m <= 0. && !(l == 0. && m == 0.);
}

// The sign depends on the orientation of the edge passed in, since the tangent is the reference
// direction. Normals (0, 0, 1) and (1, 0, 0) give +pi/2 about a tangent (0, 1, 0) and -pi/2 when
// the edge is reversed. The curve, both pcurves and both surfaces are used without a null check,
// so the caller must know that they exist.
std::array<double, 3> AlgoSplitter_CutFinder::DihedralAngles (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond,
                                                              const TopoDS_Edge& theEdge)
{
    double f = 0., l = 0.;
    const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (theEdge, f, l);
    const bool isReversed = AlgoSplitter_CutEdgeOrientation (theFirst, theEdge) == TopAbs_REVERSED;
    std::array<double, 3> anAngles = { 0., 0., 0. };
    const double aParameters[3] = { f, f + (l - f) / 2., l };
    for (int i = 0; i < 3; ++i) {
        const gp_Dir anA0 = AlgoSplitter_CutInnerNormal (theFirst, theEdge, aParameters[i], isReversed);
        const gp_Dir anA1 = AlgoSplitter_CutInnerNormal (theSecond, theEdge, aParameters[i], !isReversed);
        gp_Pnt aPoint;
        gp_Vec aTangent;
        aCurve->D1 (aParameters[i], aPoint, aTangent);
        if (theEdge.Orientation() == TopAbs_REVERSED) {
            aTangent.Reverse();
        }
        anAngles[i] = anA0.AngleWithRef (anA1, gp_Dir (aTangent));
    }
    return anAngles;
}

// Works in two passes so that the result is all or nothing. The first pass gathers the face behind
// each edge of the wire and returns, with theNoCut untouched, at the first free edge, curved
// neighbour or concave meeting. The second runs once every wall has qualified and records the
// edges where two walls touch.
void DoNotCutPlanesInInnerWireHole (const TopoDS_Wire&                   theWire,
                                    const TopoDS_Face&                   theFace,
                                    AlgoSplitter_EdgeSet&                theNoCut,
                                    const AlgoTopo_EdgeFaceIncidenceMap& theMap)
{
    if (!AlgoSplitter_CutIsPlane (AlgoSplitter_Helper::ExtractSurface (theFace))) {
        return;
    }
    std::vector<TopoDS_Face> aWalls;
    for (TopExp_Explorer anExp (theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        const TopoDS_Face aWall = theMap.FindSecondIncidentFace (anEdge, theFace);
        if (aWall.IsNull() || !AlgoSplitter_CutIsPlane (AlgoSplitter_Helper::ExtractSurface (aWall))
            || AlgoSplitter_CutFinder::IsConcave (theFace, aWall, anEdge)) {
            return;
        }
        aWalls.push_back (aWall);
    }
    for (size_t j = 0; j < aWalls.size(); ++j) {
        for (TopExp_Explorer anExp (aWalls[j], TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            const TopoDS_Face aNeighbour = theMap.FindSecondIncidentFace (anEdge, aWalls[j]);
            // Comparing with earlier walls alone finds each touching pair once. In a square pocket
            // with walls 0 to 3, wall 1 meets 0, wall 2 meets 1, and wall 3 meets both 0 and 2,
            // which gives the four corner edges.
            for (size_t i = 0; i < j; ++i) {
                if (aNeighbour.IsSame (aWalls[i])) {
                    theNoCut.insert (anEdge);
                    break;
                }
            }
        }
    }
}

namespace {

bool AlgoSplitter_CutIsSeam (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    return BRepTools::IsReallyClosed (theEdge, theFace);
}

//! The candidate edges of the outer wire of a face on a curved elementary
//! surface.
void AlgoSplitter_CutElementaryWire (const TopoDS_Face&                   theFace,
                                     const TopoDS_Wire&                   theWire,
                                     const AlgoSplitter_CutSurface&       theSurface,
                                     const AlgoTopo_EdgeFaceIncidenceMap& theMap,
                                     AlgoSplitter_EdgeSet&                theCuts)
{
    const bool isCylinder = theSurface->IsKind (STANDARD_TYPE (Geom_CylindricalSurface));
    const bool isTorus = theSurface->IsKind (STANDARD_TYPE (Geom_ToroidalSurface));
    // Candidates in wire order: the neighbour is classified with the first
    // candidate that borders it.
    std::vector<TopoDS_Edge> aCandidates;
    // Rejects an edge met twice in the wire, while the vector beside it keeps the order in which
    // edges were accepted.
    AlgoSplitter_EdgeSet aCandidateSet;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        if (AlgoSplitter_CutIsSeam (anEdge, theFace) || BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        const TopoDS_Face aNeighbour = theMap.FindSecondIncidentFace (anEdge, theFace);
        if (aNeighbour.IsNull()) {
            continue; // a free edge: nothing on the other side to cut from
        }
        const AlgoSplitter_CutSurface aNeighbourSurface = AlgoSplitter_Helper::ExtractSurface (aNeighbour);
        const bool isSmooth = AlgoSplitter_Helper::IsFaceConnectionSmooth (theFace, aNeighbour, anEdge);
        if (isSmooth) {
            // A torus running smoothly into a cylinder skips the fillet search below, so that edge
            // stays a candidate even when the far side of the torus is smooth too.
            const bool isTorusToCylinder = isTorus && aNeighbourSurface && aNeighbourSurface->IsKind (STANDARD_TYPE (Geom_CylindricalSurface));
            bool isFillet = false;
            for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More() && !isFillet && !isTorusToCylinder; anExp.Next()) {
                const TopoDS_Edge& anOther = TopoDS::Edge (anExp.Current());
                TopoDS_Vertex aCommon;
                // An edge sharing a vertex with this one is a neighbour along the wire, not the
                // opposite side of a strip, so it can't prove a fillet. One smooth edge without a
                // common vertex is enough.
                if (AlgoSplitter_CutIsSeam (anOther, theFace) || BRep_Tool::Degenerated (anOther)
                    || TopExp::CommonVertex (anEdge, anOther, aCommon)) {
                    continue;
                }
                const TopoDS_Face anOtherNeighbour = theMap.FindSecondIncidentFace (anOther, theFace);
                isFillet = !anOtherNeighbour.IsNull() && AlgoSplitter_Helper::IsFaceConnectionSmooth (theFace, anOtherNeighbour, anOther);
            }
            if (isFillet) {
                continue;
            }
        }
        bool isCandidate = true;
        // Cylinders alone get this further test; on other curved surfaces an edge that passed the
        // smoothness check is a candidate as it stands.
        if (isCylinder) {
            double f = 0., l = 0.;
            const boost::intrusive_ptr<Geom2d_Curve> aPCurve = AlgoSplitter_Helper::ExtractPCurve (anEdge, theFace, f, l);
            if (!aPCurve) {
                isCandidate = false;
            } else if (theFace.Orientation() == TopAbs_REVERSED) {
                // A hole's wall: an edge along the axis keeps U.
                const double u0 = aPCurve->Value (f).X();
                isCandidate = false;
                // U is compared at a quarter, half, three quarters and the end, not at the end
                // alone, so an edge that leaves its starting U and comes back to it is still seen
                // to move.
                for (int k = 1; k <= 4 && !isCandidate; ++k) {
                    isCandidate = std::abs (aPCurve->Value (f + (l - f) * k * 0.25).X() - u0) > 1e-9;
                }
            } else if (std::abs (aPCurve->Value (f).X() - aPCurve->Value (l).X()) > 0.1) {
                // A rim: spared where the outward normal turns by a right
                // angle or more.
                const std::array<double, 3> anAngles = AlgoSplitter_CutFinder::DihedralAngles (theFace, aNeighbour, anEdge);
                // The limit is 0.0001 below pi/2, so a right angle that comes out slightly small
                // still spares the edge. One of the three angles reaching it is enough, while
                // negative angles pass.
                for (double anAngle : anAngles) {
                    isCandidate = isCandidate && anAngle < 1.5706963267948966;
                }
            }
        }
        if (isCandidate && aCandidateSet.insert (anEdge).second) {
            aCandidates.push_back (anEdge);
        }
    }

    // Planar caps within the radius go with this face: their other edges
    // are cut instead.
    std::unordered_map<TopoDS_Face, bool, VeltoHash<TopoDS_Face>, VeltoEqual<TopoDS_Face>> aClassified;
    // aCapSides holds the candidates that border a cap, aCapEdges every edge of the caps. Their
    // difference is what gets cut in place of the sides.
    AlgoSplitter_EdgeSet aCapSides, aCapEdges;
    const Geom_ElementarySurface& anElementary = static_cast<const Geom_ElementarySurface&> (*theSurface);
    for (const TopoDS_Edge& anEdge : aCandidates) {
        const TopoDS_Face aNeighbour = theMap.FindSecondIncidentFace (anEdge, theFace);
        const auto aKnown = aClassified.find (aNeighbour);
        if (aKnown != aClassified.end()) {
            // The verdict on a neighbour is reached once, with its first candidate; later
            // candidates on the same face just join the sides if it was a cap.
            if (aKnown->second) {
                aCapSides.insert (anEdge);
            }
            continue;
        }
        bool isCap = AlgoSplitter_CutIsPlane (AlgoSplitter_Helper::ExtractSurface (aNeighbour))
                  && AlgoSplitter_Helper::IsShapeInside (theFace, aNeighbour, anElementary.Position());
        double f = 0., l = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = isCap ? BRep_Tool::CurveOnSurface (anEdge, theFace, f, l)
                                                                : opencascade::handle<Geom2d_Curve>();
        // Without a pcurve there is no V at which to read the radius, so the neighbour is not
        // treated as a cap.
        isCap = isCap && !aPCurve.IsNull();
        if (isCap) {
            Bnd_Box2d aBox;
            BndLib_Add2dCurve::Add (aPCurve, f, l, 1e-9, aBox);
            double u1 = 0., v1 = 0., u2 = 0., v2 = 0.;
            aBox.Get (u1, v1, u2, v2);
            const opencascade::handle<Geom_Curve> anIso = theSurface->VIso (v1);
            const Geom_Circle* aCircle = dynamic_cast<const Geom_Circle*> (anIso.get());
            // The radius is read from the surface's circle at the lowest V of the shared edge, so
            // it follows the taper of a cone or the curve of a sphere. If the iso-line is no
            // circle the radius is 0, and then other edges pass only if they lie on the axis
            // within their tolerance.
            const double aRadius = aCircle ? aCircle->Radius() : 0.;
            const gp_Ax1 anAxis = anElementary.Axis();
            for (TopExp_Explorer anExp (aNeighbour, TopAbs_EDGE); anExp.More() && isCap; anExp.Next()) {
                const TopoDS_Edge& anOther = TopoDS::Edge (anExp.Current());
                if (anOther.IsSame (anEdge)) {
                    continue;
                }
                double f3 = 0., l3 = 0.;
                const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (anOther, f3, l3);
                // An edge without a 3D curve can't be measured and doesn't disqualify the cap.
                if (!aCurve) {
                    continue;
                }
                const double aLimit = aRadius + BRep_Tool::Tolerance (anOther);
                for (int k = 0; k <= 4 && isCap; ++k) {
                    const gp_Vec aDelta (anAxis.Location(), aCurve->Value (f3 + (l3 - f3) * k * 0.25));
                    // The axis direction has unit length, so the cross product's magnitude is the
                    // distance from the axis: with Z as the axis, the point (3, 4, 9) gives 5.
                    // Five samples per edge, both ends included, must stay within the limit.
                    isCap = aDelta.Crossed (gp_Vec (anAxis.Direction())).Magnitude() <= aLimit;
                }
            }
        }
        if (isCap) {
            aCapSides.insert (anEdge);
            for (TopExp_Explorer anExp (aNeighbour, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                aCapEdges.insert (TopoDS::Edge (anExp.Current()));
            }
        }
        aClassified.emplace (aNeighbour, isCap);
    }
    // For a D-shaped cap the arc on the curved face is dropped and the straight chord is cut,
    // which keeps cap and wall in one piece. A full disk has the shared circle as its one edge, so
    // that circle is dropped and nothing replaces it. The inserted edges don't pass through the
    // candidate checks above.
    if (!aCapEdges.empty()) {
        for (const TopoDS_Edge& anEdge : aCapSides) {
            aCandidateSet.erase (anEdge);
        }
        for (const TopoDS_Edge& anEdge : aCapEdges) {
            if (aCapSides.count (anEdge) == 0) {
                aCandidateSet.insert (anEdge);
            }
        }
    }
    theCuts.insert (aCandidateSet.begin(), aCandidateSet.end());
}

} // namespace

// The faces' contributions add up in one set, so an edge is cut if either of its faces asks for
// it, unless it was marked to stay whole. Outer wires on surfaces that are not elementary add
// nothing, though a neighbouring face may still name their edges.
AlgoSplitter_EdgeSet AlgoSplitter_CutFinder::Find (const TopoDS_Shell& theShell, const AlgoTopo_EdgeFaceIncidenceMap& theMap)
{
    AlgoSplitter_EdgeSet aCuts, aNoCut;
    for (TopExp_Explorer aFaceExp (theShell, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        const AlgoSplitter_CutSurface aSurface = AlgoSplitter_Helper::ExtractSurface (aFace);
        const bool isPlane = AlgoSplitter_CutIsPlane (aSurface);
        const bool isElementary = aSurface && aSurface->IsKind (STANDARD_TYPE (Geom_ElementarySurface));
        const TopoDS_Wire anOuter = BRepTools::OuterWire (aFace);
        for (TopoDS_Iterator aWireIt (aFace); aWireIt.More(); aWireIt.Next()) {
            // A face can have children other than wires, such as internal vertices, and the cast
            // to a wire below would fail on them.
            if (aWireIt.Value().ShapeType() != TopAbs_WIRE) {
                continue;
            }
            const TopoDS_Wire& aWire = TopoDS::Wire (aWireIt.Value());
            if (!aWire.IsSame (anOuter)) {
                DoNotCutPlanesInInnerWireHole (aWire, aFace, aNoCut, theMap);
                for (TopExp_Explorer anExp (aWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                    aCuts.insert (TopoDS::Edge (anExp.Current()));
                }
            } else if (isPlane) {
                for (TopoDS_Iterator anIt (aWire); anIt.More(); anIt.Next()) {
                    const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
                    const TopoDS_Face aNeighbour = theMap.FindSecondIncidentFace (anEdge, aFace);
                    if (!aNeighbour.IsNull() && AlgoSplitter_CutIsPlane (AlgoSplitter_Helper::ExtractSurface (aNeighbour))
                        && IsConcave (aFace, aNeighbour, anEdge)) {
                        aCuts.insert (anEdge);
                    }
                }
            } else if (isElementary) {
                AlgoSplitter_CutElementaryWire (aFace, aWire, aSurface, theMap, aCuts);
            }
        }
    }
    // Must wait until all faces are done. The walls of a pocket meet each other concavely, so the
    // planar branch names their corner edges when it reaches the walls, which can be before or
    // after the face with the hole.
    for (const TopoDS_Edge& anEdge : aNoCut) {
        aCuts.erase (anEdge);
    }
    return aCuts;
}

} // namespace internal
} // namespace velto

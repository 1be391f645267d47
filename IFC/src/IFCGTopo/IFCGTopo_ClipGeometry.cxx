#include <IFCGTopo_ClipGeometry.hxx>

#include <IFCGTopo_ToolCorners.hxx>

#include <Precision.hxx>
#include <gp_Ax3.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace velto {
namespace internal {

double IFCGTopo_ClipGeometry::Area (const Ring& theRing, const Points& thePoints, const gp_Dir& theNormal)
                       {
    gp_XYZ       aSum (0., 0., 0.);
    const gp_XYZ anOrigin = thePoints.Positions[theRing.front()].XYZ();
    for (size_t i = 1; i + 1 < theRing.size(); ++i) {
        aSum += (thePoints.Positions[theRing[i]].XYZ() - anOrigin).Crossed (thePoints.Positions[theRing[i + 1]].XYZ() - anOrigin);
    }
    return aSum.Dot (theNormal.XYZ());
}

namespace IFCGTopo_ClipGeometryLocal {

//! Whether thePoint lies inside theRing, both seen in the plane of
//! theX and theY.
bool IsInside (const IFCGTopo_ClipBody::Ring& theRing, const IFCGTopo_ClipBody::Points& thePoints, const gp_XYZ& theX, const gp_XYZ& theY,
               const gp_Pnt& thePoint)
{
    bool isInside = false;
    for (size_t i = 0; i < theRing.size(); ++i) {
        const gp_XYZ a = thePoints.Positions[theRing[i]].XYZ() - thePoint.XYZ();
        const gp_XYZ b = thePoints.Positions[theRing[(i + 1) % theRing.size()]].XYZ() - thePoint.XYZ();
        const double ay = a.Dot (theY), by = b.Dot (theY);
        if ((ay > 0.) != (by > 0.)) {
            const double ax = a.Dot (theX), bx = b.Dot (theX);
            if (ax + (bx - ax) * (-ay) / (by - ay) > 0.) {
                isInside = !isInside;
            }
        }
    }
    return isInside;
}

//! The index of thePoint among the steps theSteps (sorted by the point
//! they leave, one from each), theSteps.size() for none.
size_t StepFrom (const std::vector<std::pair<int, int>>& theSteps, int thePoint)
{
    const auto aFound = std::lower_bound (theSteps.begin(), theSteps.end(), thePoint,
                                          [] (const std::pair<int, int>& theStep, int theKey) { return theStep.first < theKey; });
    return aFound != theSteps.end() && aFound->first == thePoint ? static_cast<size_t> (aFound - theSteps.begin()) : theSteps.size();
}

} // namespace IFCGTopo_ClipGeometryLocal

bool IFCGTopo_ClipGeometry::IsInside (const Ring& theRing, const Points& thePoints, const gp_Dir& theNormal, const gp_Pnt& thePoint)
                       {
    const gp_Ax3 aFrame (thePoint, theNormal);
    return IFCGTopo_ClipGeometryLocal::IsInside (theRing, thePoints, aFrame.XDirection().XYZ(), aFrame.YDirection().XYZ(), thePoint);
}

bool IFCGTopo_ClipGeometry::MakeCaps (const std::map<int, int>& theCapNext, const Points& thePoints, const opencascade::handle<Geom_Plane>& thePlane,
                                      const gp_Dir& theOutward, std::vector<Piece>& thePieces)
                       {
    return MakeCaps (std::vector<std::pair<int, int>> (theCapNext.begin(), theCapNext.end()), thePoints, thePlane, theOutward, thePieces);
}

bool IFCGTopo_ClipGeometry::MakeCaps (const std::vector<std::pair<int, int>>& theCapNext, const Points& thePoints,
                                      const opencascade::handle<Geom_Plane>& thePlane, const gp_Dir& theOutward, std::vector<Piece>& thePieces)
                       {
    namespace L = IFCGTopo_ClipGeometryLocal;
    // Where the body touches the plane along an edge from the kept side,
    // both its faces bound the cap there, each way: no cap there.
    std::vector<std::pair<int, int>> aCapNext;
    aCapNext.reserve (theCapNext.size());
    for (const auto& aStep : theCapNext) {
        const size_t aBack = L::StepFrom (theCapNext, aStep.second);
        if (aBack == theCapNext.size() || theCapNext[aBack].second != aStep.first) {
            aCapNext.push_back (aStep);
        }
    }
    if (aCapNext.empty()) {
        return false;
    }
    const size_t        aNbSteps = aCapNext.size();
    std::vector<char>   isUsed (aNbSteps, 0);
    std::vector<Ring>   anOuters, aHoles;
    std::vector<double> anAreas;
    for (size_t aStart = 0; aStart < aNbSteps; ++aStart) {
        if (isUsed[aStart]) {
            continue;
        }
        // From each point of the loop to the next: a point no step leaves
        // ends the loop there.
        Ring   aLoop;
        size_t aCurrent = aStart;
        while (!isUsed[aCurrent]) {
            isUsed[aCurrent] = 1;
            aLoop.push_back (aCapNext[aCurrent].first);
            const size_t aNext = L::StepFrom (aCapNext, aCapNext[aCurrent].second);
            if (aNext == aNbSteps || aLoop.size() > aNbSteps) {
                return false;
            }
            aCurrent = aNext;
        }
        if (aCurrent != aStart || aLoop.size() < 3) {
            return false;
        }
        const double anArea = Area (aLoop, thePoints, theOutward);
        if (anArea > 0.) {
            anOuters.push_back (std::move (aLoop));
            anAreas.push_back (anArea);
        } else if (anArea < 0.) {
            aHoles.push_back (std::move (aLoop));
        } else {
            return false;
        }
    }
    const size_t aFirst = thePieces.size();
    for (Ring& anOuter : anOuters) {
        thePieces.push_back (Piece { thePlane, theOutward, { std::move (anOuter) } });
    }
    for (Ring& aHole : aHoles) {
        // The smallest outer loop around it holds it.
        size_t aHost = anOuters.size();
        for (size_t o = 0; o < anOuters.size(); ++o) {
            if ((aHost == anOuters.size() || anAreas[o] < anAreas[aHost])
                && IsInside (thePieces[aFirst + o].Rings.front(), thePoints, theOutward, thePoints.Positions[aHole.front()])) {
                aHost = o;
            }
        }
        if (aHost == anOuters.size()) {
            return false;
        }
        thePieces[aFirst + aHost].Rings.push_back (std::move (aHole));
    }
    return true;
}

bool IFCGTopo_ClipGeometry::IsInside (const std::vector<gp_XY>& thePolygon, const gp_XY& thePoint)
                       {
    bool         isIn = false;
    const size_t n = thePolygon.size();
    for (size_t i = 0; i < n; ++i) {
        const gp_XY& p = thePolygon[i];
        const gp_XY& q = thePolygon[(i + 1) % n];
        if ((p.Y() > thePoint.Y()) != (q.Y() > thePoint.Y())
            && thePoint.X() < p.X() + (q.X() - p.X()) * (thePoint.Y() - p.Y()) / (q.Y() - p.Y())) {
            isIn = !isIn;
        }
    }
    return isIn;
}

double IFCGTopo_ClipGeometry::SegmentDistance (const gp_XYZ& a0, const gp_XYZ& a1, const gp_XYZ& b0, const gp_XYZ& b1)
                       {
    const gp_XYZ u = a1 - a0, v = b1 - b0, w = a0 - b0;
    const double a = u.Dot (u), b = u.Dot (v), c = v.Dot (v), d = u.Dot (w), e = v.Dot (w);
    const double aDenominator = a * c - b * b;
    double       s = 0., t = 0.;
    if (aDenominator > 1e-12 * a * c) {
        s = std::max (0., std::min (1., (b * e - c * d) / aDenominator));
    }
    t = c > 0. ? (b * s + e) / c : 0.;
    if (t < 0. || t > 1.) {
        t = std::max (0., std::min (1., t));
        s = a > 0. ? std::max (0., std::min (1., (b * t - d) / a)) : 0.;
    }
    return (w + u * s - v * t).Modulus();
}

bool IFCGTopo_ClipGeometry::IsInFace (const Face& theFace, const Points& thePoints, const gp_Pnt& thePoint)
                       {
    // One frame for all its rings: the same point seen along the same normal.
    const gp_Ax3 aFrame (thePoint, theFace.Outward);
    const gp_XYZ anX = aFrame.XDirection().XYZ(), anY = aFrame.YDirection().XYZ();
    bool         isIn = false;
    for (const Ring& aRing : theFace.Rings) {
        if (IFCGTopo_ClipGeometryLocal::IsInside (aRing, thePoints, anX, anY, thePoint)) {
            isIn = !isIn;
        }
    }
    return isIn;
}

double IFCGTopo_ClipGeometry::FaceDistance (const Face& theFace, const Points& thePoints, const gp_Pnt& thePoint)
                       {
    const gp_Pnt anOrigin = thePoints.Positions[theFace.Rings.front().front()];
    const double aHeight = gp_Vec (anOrigin, thePoint).Dot (gp_Vec (theFace.Outward));
    if (IsInFace (theFace, thePoints, thePoint.Translated (gp_Vec (theFace.Outward) * -aHeight))) {
        return std::abs (aHeight);
    }
    double aDistance = Precision::Infinite();
    for (const Ring& aRing : theFace.Rings) {
        for (size_t k = 0; k < aRing.size(); ++k) {
            aDistance = std::min (aDistance, IFCGTopo_ToolCorners::PointToSegment (thePoint.XYZ(), thePoints.Positions[aRing[k]].XYZ(),
                                                             thePoints.Positions[aRing[(k + 1) % aRing.size()]].XYZ()));
        }
    }
    return aDistance;
}

bool IFCGTopo_ClipGeometry::IsInSolid (const std::vector<Face>& theFaces, const Points& thePoints, const gp_Pnt& thePoint, bool& theIsKnown)
                       {
    const gp_XYZ aRays[] = { gp_XYZ (0.5773, 0.5812, 0.5735), gp_XYZ (-0.3091, 0.8123, 0.4946), gp_XYZ (0.7071, -0.1234, -0.6962) };
    for (const gp_XYZ& aRay : aRays) {
        const gp_Dir R (aRay);
        bool         isClear = true, isIn = false;
        for (const Face& aFace : theFaces) {
            const double aSlope = aFace.Outward.Dot (R);
            const double aHeight = gp_Vec (thePoints.Positions[aFace.Rings.front().front()], thePoint).Dot (gp_Vec (aFace.Outward));
            if (std::abs (aSlope) < 1e-6 || -aHeight / aSlope <= 0.) {
                continue;
            }
            const gp_Pnt aHit = thePoint.Translated (gp_Vec (R) * (-aHeight / aSlope));
            double       aToEdge = Precision::Infinite();
            for (const Ring& aRing : aFace.Rings) {
                for (size_t k = 0; k < aRing.size(); ++k) {
                    aToEdge = std::min (aToEdge, IFCGTopo_ToolCorners::PointToSegment (aHit.XYZ(), thePoints.Positions[aRing[k]].XYZ(),
                                                                 thePoints.Positions[aRing[(k + 1) % aRing.size()]].XYZ()));
                }
            }
            if (aToEdge < 1e-6) {
                isClear = false;
                break;
            }
            if (IsInFace (aFace, thePoints, aHit)) {
                isIn = !isIn;
            }
        }
        if (isClear) {
            theIsKnown = true;
            return isIn;
        }
    }
    theIsKnown = false;
    return false;
}

bool IFCGTopo_ClipGeometry::IsConvex (const IFCGTopo_PlanarClip::Convex& theConvex)
                       {
    const double aGap = Precision::Confusion();
    if (theConvex.Sides.size() < 4 || theConvex.Corners.size() < 4) {
        return false;
    }
    for (const IFCGTopo_PlanarClip::Convex::Side& aSide : theConvex.Sides) {
        if (aSide.Ring.size() < 3) {
            return false;
        }
        gp_XYZ aNormal (0., 0., 0.);
        for (size_t k = 0; k < aSide.Ring.size(); ++k) {
            const int a = aSide.Ring[k], b = aSide.Ring[(k + 1) % aSide.Ring.size()];
            if (a < 0 || b < 0 || a >= static_cast<int> (theConvex.Corners.size()) || b >= static_cast<int> (theConvex.Corners.size())) {
                return false;
            }
            const gp_XYZ anOrigin = theConvex.Corners[aSide.Ring.front()].XYZ();
            aNormal += (theConvex.Corners[a].XYZ() - anOrigin).Crossed (theConvex.Corners[b].XYZ() - anOrigin);
        }
        if (aNormal.Dot (aSide.Plane.Axis().Direction().XYZ()) <= 0.) {
            return false;
        }
        for (size_t c = 0; c < theConvex.Corners.size(); ++c) {
            const double aDistance = IFCGTopo_ToolCorners::Height (aSide.Plane, theConvex.Corners[c]);
            const bool   isOnSide = std::find (aSide.Ring.begin(), aSide.Ring.end(), static_cast<int> (c)) != aSide.Ring.end();
            if (isOnSide ? std::abs (aDistance) > aGap : aDistance > -aGap) {
                return false;
            }
        }
    }
    return true;
}

bool IFCGTopo_ClipGeometry::IsTight (const IFCGTopo_PlanarClip::Convex& theTool, double theTolerance)
                       {
    return IsConvex (theTool) && theTolerance <= 10. * IFCGTopo_PlanarClip::OnGap();
}

double IFCGTopo_ClipGeometry::Area (const std::vector<gp_XY>& thePolygon)
                       {
    double anArea = 0.;
    for (size_t i = 0; i < thePolygon.size(); ++i) {
        anArea += thePolygon[i].Crossed (thePolygon[(i + 1) % thePolygon.size()]);
    }
    return anArea;
}

} // namespace internal
} // namespace velto

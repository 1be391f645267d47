#include <IFCGTopo_FlushSides.hxx>

#include <IFCGTopo_ClipGeometry.hxx>
#include <IFCGTopo_ToolCorners.hxx>

#include <Precision.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGTopo_FlushSidesLocal {

//! Whether some point of the polygon thePolygon lies within the convex
//! region of the points behind every one of thePlanes (normal, offset: the
//! points x with normal . x <= offset).
bool IsTouchingRegion (std::vector<gp_XYZ> thePolygon, const std::vector<std::pair<gp_XYZ, double>>& thePlanes)
{
    for (const std::pair<gp_XYZ, double>& aPlane : thePlanes) {
        std::vector<gp_XYZ> aKept;
        const size_t        n = thePolygon.size();
        for (size_t k = 0; k < n; ++k) {
            const gp_XYZ& a = thePolygon[k];
            const gp_XYZ& b = thePolygon[(k + 1) % n];
            const double  ha = a.Dot (aPlane.first) - aPlane.second, hb = b.Dot (aPlane.first) - aPlane.second;
            if (ha <= 0.) {
                aKept.push_back (a);
            }
            if ((ha <= 0.) != (hb <= 0.)) {
                aKept.push_back (a + (b - a) * (ha / (ha - hb)));
            }
        }
        thePolygon = std::move (aKept);
        if (thePolygon.empty()) {
            return false;
        }
    }
    return true;
}

//! The thickest skin a tool may leave under a face and have it taken for
//! none: the boolean's fuzzy value (half NearGap) to a rounding. The
//! boolean leaves no thinner skin (it parts the face there, moving its
//! corners onto the tool), and keeps a thicker one as it is.
const double THE_SKIN_GAP = 0.5 * IFCGTopo_PlanarClip::NearGap() + IFCGTopo_PlanarClip::OnGap();

//! Whether theSide of a tool lies on theFace of the body facing the same
//! way, or parallel to it and near it, over the face: past it by no more
//! than NearGap outside the body (an opening a little deeper than the wall
//! is thick), or short of it by no more than THE_SKIN_GAP (a little less
//! deep). The boolean takes the two for one plane within its fuzzy value
//! and moves the face's corners by up to that value onto the side; the
//! side short of the face goes through it as well. theSkin receives how
//! far the face lies ahead of the side, 0 where it does not.
bool IsOnOrNearFace (const IFCGTopo_PlanarClip::Convex& theTool, const IFCGTopo_PlanarClip::Convex::Side& theSide,
                     const IFCGTopo_ClipBody::Face& theFace, const IFCGTopo_ClipBody::Points& thePoints, double& theSkin)
{
    const double anOn = IFCGTopo_PlanarClip::OnGap(), aGap = IFCGTopo_PlanarClip::NearGap();
    theSkin = 0.;
    if (theFace.Outward.Dot (theSide.Plane.Axis().Direction()) <= 0.) {
        return false;
    }
    // A corner farther than the gap on either side leaves the face neither
    // on the side nor near it: most faces of a wall of many openings are
    // told so by their first corner.
    double aLowest = Precision::Infinite(), aHighest = -Precision::Infinite();
    for (const IFCGTopo_ClipBody::Ring& aRing : theFace.Rings) {
        for (const int c : aRing) {
            const double aHeight = IFCGTopo_ToolCorners::Height (theSide.Plane, thePoints.Positions[c]);
            if (aHeight < -aGap || aHeight > THE_SKIN_GAP) {
                return false;
            }
            aLowest = std::min (aLowest, aHeight);
            aHighest = std::max (aHighest, aHeight);
        }
    }
    if (aLowest >= -anOn && aHighest <= anOn) {
        return true;
    }
    // Near it: the face parallel to the side to a rounding, wholly past it
    // or wholly ahead of it, and the side over the face, some corner of it
    // that near the face.
    const bool isPast = aHighest < -anOn && aLowest >= -aGap, isShort = aLowest > anOn && aHighest <= THE_SKIN_GAP;
    if ((!isPast && !isShort) || aHighest - aLowest > anOn) {
        return false;
    }
    for (const int c : theSide.Ring) {
        if (IFCGTopo_ClipGeometry::FaceDistance (theFace, thePoints, theTool.Corners[c]) <= aGap) {
            theSkin = isShort ? aHighest : 0.;
            return true;
        }
    }
    return false;
}

} // namespace IFCGTopo_FlushSidesLocal

int IFCGTopo_FlushSides::Extend (const std::vector<IFCGTopo_ClipBody::Face>& theFaces, const IFCGTopo_ClipBody::Points& thePoints,
                                 const IFCGTopo_PlanarClip::Convex& theTool, double theShift, IFCGTopo_PlanarClip::Convex& theResult)
{
    const double      anOn = IFCGTopo_PlanarClip::OnGap(), aGap = IFCGTopo_PlanarClip::NearGap();
    const size_t      aNbSides = theTool.Sides.size();
    std::vector<bool>   isMoved (aNbSides, false);
    std::vector<double> aSkins (aNbSides, 0.);
    bool                hasMoved = false;
    for (size_t j = 0; j < aNbSides; ++j) {
        for (const IFCGTopo_ClipBody::Face& aFace : theFaces) {
            if (IFCGTopo_FlushSidesLocal::IsOnOrNearFace (theTool, theTool.Sides[j], aFace, thePoints, aSkins[j])) {
                isMoved[j] = hasMoved = true;
                break;
            }
        }
    }
    if (!hasMoved) {
        return 0;
    }
    // A corner of the body near the tool's boundary but not on it, which
    // the moved tool could leave inside it: the boolean would move it by
    // its fuzzy value.
    for (int i = 0; i < thePoints.Corners; ++i) {
        double aMax = -Precision::Infinite();
        for (const IFCGTopo_PlanarClip::Convex::Side& aSide : theTool.Sides) {
            aMax = std::max (aMax, IFCGTopo_ToolCorners::Height (aSide.Plane, thePoints.Positions[i]));
        }
        if (std::abs (aMax) > anOn && std::abs (aMax) <= aGap) {
            return -1;
        }
    }
    // Nor an edge of the body near a side that moves but off its plane: an
    // end over the side, or the edge near one of the side's edges.
    for (size_t j = 0; j < aNbSides; ++j) {
        if (!isMoved[j]) {
            continue;
        }
        const IFCGTopo_PlanarClip::Convex::Side& aSide = theTool.Sides[j];
        const gp_XYZ                             N = aSide.Plane.Axis().Direction().XYZ();
        auto isOver = [&] (const gp_XYZ& thePoint, double theHeight) {
            const gp_Pnt aFoot (thePoint - N * theHeight);
            bool         isIn = true;
            for (size_t k = 0; k < aNbSides && isIn; ++k) {
                isIn = k == j || IFCGTopo_ToolCorners::Height (theTool.Sides[k].Plane, aFoot) <= 0.;
            }
            return isIn;
        };
        for (const IFCGTopo_ClipBody::Face& aFace : theFaces) {
            for (const IFCGTopo_ClipBody::Ring& aRing : aFace.Rings) {
                for (size_t k = 0; k < aRing.size(); ++k) {
                    const gp_XYZ a = thePoints.Positions[aRing[k]].XYZ(), b = thePoints.Positions[aRing[(k + 1) % aRing.size()]].XYZ();
                    const double ha = IFCGTopo_ToolCorners::Height (aSide.Plane, gp_Pnt (a)), hb = IFCGTopo_ToolCorners::Height (aSide.Plane, gp_Pnt (b));
                    if (std::abs (ha) <= anOn && std::abs (hb) <= anOn) {
                        continue;
                    }
                    double aDistance = Precision::Infinite();
                    if (isOver (a, ha)) {
                        aDistance = std::abs (ha);
                    }
                    if (isOver (b, hb)) {
                        aDistance = std::min (aDistance, std::abs (hb));
                    }
                    for (size_t m = 0; m < aSide.Ring.size(); ++m) {
                        aDistance = std::min (aDistance, IFCGTopo_ClipGeometry::SegmentDistance (a, b, theTool.Corners[aSide.Ring[m]].XYZ(),
                                                                          theTool.Corners[aSide.Ring[(m + 1) % aSide.Ring.size()]].XYZ()));
                    }
                    if (aDistance > anOn && aDistance <= aGap) {
                        return -1;
                    }
                }
            }
        }
    }
    IFCGTopo_PlanarClip::Convex aTool = theTool;
    for (size_t j = 0; j < aNbSides; ++j) {
        if (isMoved[j]) {
            aTool.Sides[j].Plane.Translate (gp_Vec (aTool.Sides[j].Plane.Axis().Direction()) * theShift);
        }
    }
    // A corner on a moved side goes to where its three sides meet again.
    if (!IFCGTopo_ToolCorners::Place (theTool, isMoved, 1e-6, Precision::Infinite(), aTool) || !IFCGTopo_ClipGeometry::IsConvex (aTool)) {
        return -1;
    }
    // What each move adds: the moved tool beyond the side's old plane, or
    // beyond the face a side short of it lies under, and that skin. No face
    // of the body passes through either (those touching them aside: the
    // cut below declines where they come within the fuzzy value of the
    // moved tool), so what the move adds lies wholly inside the body or
    // wholly outside; a point of it tells which.
    auto isTouchingFaces = [&] (const std::vector<std::pair<gp_XYZ, double>>& theRegion) {
        for (const IFCGTopo_ClipBody::Face& aFace : theFaces) {
            std::vector<gp_XYZ> aPolygon;
            for (const int c : aFace.Rings.front()) {
                aPolygon.push_back (thePoints.Positions[c].XYZ());
            }
            if (IFCGTopo_FlushSidesLocal::IsTouchingRegion (std::move (aPolygon), theRegion)) {
                return true;
            }
        }
        return false;
    };
    for (size_t j = 0; j < aNbSides; ++j) {
        if (!isMoved[j]) {
            continue;
        }
        std::vector<std::pair<gp_XYZ, double>> aRegion;
        for (const IFCGTopo_PlanarClip::Convex::Side& aSide : aTool.Sides) {
            const gp_XYZ N = aSide.Plane.Axis().Direction().XYZ();
            aRegion.emplace_back (N, N.Dot (aSide.Plane.Location().XYZ()) - anOn);
        }
        const gp_XYZ N = theTool.Sides[j].Plane.Axis().Direction().XYZ();
        const double anOld = N.Dot (theTool.Sides[j].Plane.Location().XYZ()), aFace = anOld + aSkins[j];
        if (aSkins[j] > 0.) {
            // The skin: the tool's sides widened by the rounding, from the
            // side's old plane to the face's, both less the rounding (the
            // face's corners lie within one rounding under its highest).
            std::vector<std::pair<gp_XYZ, double>> aSkin;
            for (size_t k = 0; k < aNbSides; ++k) {
                if (k != j) {
                    const gp_XYZ M = theTool.Sides[k].Plane.Axis().Direction().XYZ();
                    aSkin.emplace_back (M, M.Dot (theTool.Sides[k].Plane.Location().XYZ()) + anOn);
                }
            }
            aSkin.emplace_back (N, aFace - 2. * anOn);
            aSkin.emplace_back (N.Reversed(), -anOld - anOn);
            if (isTouchingFaces (aSkin)) {
                return -1;
            }
        }
        aRegion.emplace_back (N.Reversed(), -aFace - anOn);
        if (isTouchingFaces (aRegion)) {
            return -1;
        }
        gp_XYZ aMiddle (0., 0., 0.);
        for (const int c : aTool.Sides[j].Ring) {
            aMiddle += theTool.Corners[c].XYZ() + aTool.Corners[c].XYZ();
        }
        aMiddle += N * aSkins[j] * static_cast<double> (aTool.Sides[j].Ring.size());
        bool isKnown = false;
        if (IFCGTopo_ClipGeometry::IsInSolid (theFaces, thePoints, gp_Pnt (aMiddle / (2. * aTool.Sides[j].Ring.size())), isKnown) || !isKnown) {
            return -1;
        }
    }
    theResult = std::move (aTool);
    return 1;
}

} // namespace internal
} // namespace velto

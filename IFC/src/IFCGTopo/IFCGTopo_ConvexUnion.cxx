#include <IFCGTopo_ClipGeometry.hxx>
#include <IFCGTopo_ConvexUnion.hxx>
#include <IFCGTopo_ToolCorners.hxx>

#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <gp_XYZ.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace IFCGTopo_ConvexUnionLocal {

using Convex = IFCGTopo_PlanarClip::Convex;

//! A face of a polyhedron being clipped: its corners in turn about its
//! outward normal and the plane it lies on (an index into the planes that
//! clipped it; -1 for the box it was clipped from).
struct Face
{
    std::vector<gp_XYZ> Corners;
    int                 Plane = -1;
};

double Height (const gp_Pln& thePlane, const gp_XYZ& thePoint)
{
    return (thePoint - thePlane.Location().XYZ()).Dot (thePlane.Axis().Direction().XYZ());
}

//! theFaces less what lies in front of thePlane, the cut closed by a face
//! on it, tagged thePlaneIndex.
void Clip (std::vector<Face>& theFaces, const gp_Pln& thePlane, int thePlaneIndex)
{
    const double anOn = 1e-3 * Precision::Confusion();
    // A plane on a face or clear of the polyhedron takes nothing: the
    // face's corners would close the cut again, over the face.
    const bool isCrossing = std::any_of (theFaces.begin(), theFaces.end(), [&] (const Face& aFace) {
        return std::any_of (aFace.Corners.begin(), aFace.Corners.end(), [&] (const gp_XYZ& p) { return Height (thePlane, p) > anOn; });
    });
    if (!isCrossing) {
        return;
    }
    std::vector<Face>   aKept;
    std::vector<gp_XYZ> aCap;
    for (const Face& aFace : theFaces) {
        Face         aPart;
        const size_t n = aFace.Corners.size();
        aPart.Plane    = aFace.Plane;
        for (size_t i = 0; i < n; ++i) {
            const gp_XYZ& p = aFace.Corners[i];
            const gp_XYZ& q = aFace.Corners[(i + 1) % n];
            const double  hp = Height (thePlane, p), hq = Height (thePlane, q);
            if (hp <= anOn) {
                aPart.Corners.push_back (p);
                if (hp >= -anOn) {
                    aCap.push_back (p);
                }
            }
            if ((hp < -anOn && hq > anOn) || (hp > anOn && hq < -anOn)) {
                const gp_XYZ x = p + (q - p) * (hp / (hp - hq));
                aPart.Corners.push_back (x);
                aCap.push_back (x);
            }
        }
        if (aPart.Corners.size() >= 3) {
            aKept.push_back (std::move (aPart));
        }
    }
    // A corner on the plane, or an edge crossing it, comes once from each
    // face that holds it.
    std::vector<gp_XYZ> aUnique;
    for (const gp_XYZ& p : aCap) {
        if (std::none_of (aUnique.begin(), aUnique.end(), [&] (const gp_XYZ& q) { return (p - q).Modulus() <= anOn; })) {
            aUnique.push_back (p);
        }
    }
    aCap = std::move (aUnique);
    if (aCap.size() >= 3) {
        gp_XYZ aCentre (0., 0., 0.);
        for (const gp_XYZ& p : aCap) {
            aCentre += p;
        }
        aCentre /= static_cast<double> (aCap.size());
        const gp_XYZ N = thePlane.Axis().Direction().XYZ();
        const gp_XYZ X = thePlane.Position().XDirection().XYZ();
        const gp_XYZ Y = N.Crossed (X);
        // Counterclockwise about the plane's normal, which points out of
        // what is kept.
        std::sort (aCap.begin(), aCap.end(), [&] (const gp_XYZ& a, const gp_XYZ& b) {
            return std::atan2 ((a - aCentre).Dot (Y), (a - aCentre).Dot (X)) < std::atan2 ((b - aCentre).Dot (Y), (b - aCentre).Dot (X));
        });
        Face aFace;
        aFace.Corners = std::move (aCap);
        aFace.Plane   = thePlaneIndex;
        aKept.push_back (std::move (aFace));
    }
    theFaces = std::move (aKept);
}

double Volume (const std::vector<Face>& theFaces)
{
    double aVolume = 0.;
    for (const Face& aFace : theFaces) {
        for (size_t i = 1; i + 1 < aFace.Corners.size(); ++i) {
            aVolume += aFace.Corners[0].Dot (aFace.Corners[i].Crossed (aFace.Corners[i + 1]));
        }
    }
    return aVolume / 6.;
}

std::vector<Face> Faces (const Convex& theConvex)
{
    std::vector<Face> aFaces;
    for (const Convex::Side& aSide : theConvex.Sides) {
        Face aFace;
        for (const int i : aSide.Ring) {
            aFace.Corners.push_back (theConvex.Corners[i].XYZ());
        }
        aFaces.push_back (std::move (aFace));
    }
    return aFaces;
}

//! Whether every corner of theConvex lies behind thePlane or on it.
bool IsBehind (const gp_Pln& thePlane, const Convex& theConvex)
{
    return std::all_of (theConvex.Corners.begin(), theConvex.Corners.end(),
                        [&] (const gp_Pnt& p) { return Height (thePlane, p.XYZ()) <= Precision::Confusion(); });
}

Bnd_Box Box (const Convex& theConvex)
{
    Bnd_Box aBox;
    for (const gp_Pnt& p : theConvex.Corners) {
        aBox.Add (p);
    }
    aBox.Enlarge (Precision::Confusion());
    return aBox;
}

} // namespace IFCGTopo_ConvexUnionLocal

bool IFCGTopo_ConvexUnion::Unite (const IFCGTopo_PlanarClip::Convex& theA, const IFCGTopo_PlanarClip::Convex& theB,
                                  IFCGTopo_PlanarClip::Convex& theResult)
{
    namespace L = IFCGTopo_ConvexUnionLocal;
    using Convex = IFCGTopo_PlanarClip::Convex;
    const double aGap = Precision::Confusion();
    // The union's sides are those of each that leave the other behind, a
    // side of both taken once.
    std::vector<gp_Pln> aPlanes;
    const auto          aTake = [&] (const Convex& theOne, const Convex& theOther) {
        for (const Convex::Side& aSide : theOne.Sides) {
            if (!L::IsBehind (aSide.Plane, theOther)) {
                continue;
            }
            const gp_Dir N      = aSide.Plane.Axis().Direction();
            const bool   isSame = std::any_of (aPlanes.begin(), aPlanes.end(), [&] (const gp_Pln& aPlane) {
                return aPlane.Axis().Direction().Dot (N) > 1. - 1e-12
                    && std::abs (L::Height (aPlane, aSide.Plane.Location().XYZ())) <= aGap;
            });
            if (!isSame) {
                aPlanes.push_back (aSide.Plane);
            }
        }
    };
    aTake (theA, theB);
    aTake (theB, theA);
    if (aPlanes.size() < 4) {
        return false;
    }
    // Clipped from a box around both, well clear of them: a face of the box
    // left means the sides bound no polyhedron there, so no convex union.
    Bnd_Box aBox = L::Box (theA);
    aBox.Add (L::Box (theB));
    double x0, y0, z0, x1, y1, z1;
    aBox.Get (x0, y0, z0, x1, y1, z1);
    const double aMargin = 1. + (gp_XYZ (x1, y1, z1) - gp_XYZ (x0, y0, z0)).Modulus();
    x0 -= aMargin, y0 -= aMargin, z0 -= aMargin, x1 += aMargin, y1 += aMargin, z1 += aMargin;
    const gp_XYZ      c[8] = { { x0, y0, z0 }, { x1, y0, z0 }, { x1, y1, z0 }, { x0, y1, z0 },
                               { x0, y0, z1 }, { x1, y0, z1 }, { x1, y1, z1 }, { x0, y1, z1 } };
    const int         aRings[6][4] = { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } };
    std::vector<L::Face> aUnion;
    for (const auto& aRing : aRings) {
        L::Face aFace;
        for (const int i : aRing) {
            aFace.Corners.push_back (c[i]);
        }
        aUnion.push_back (std::move (aFace));
    }
    for (size_t k = 0; k < aPlanes.size(); ++k) {
        L::Clip (aUnion, aPlanes[k], static_cast<int> (k));
    }
    if (aUnion.size() < 4 || std::any_of (aUnion.begin(), aUnion.end(), [] (const L::Face& f) { return f.Plane < 0; })) {
        return false;
    }
    // The union itself only where nothing lies between the two: its
    // volume theirs less what they share.
    std::vector<L::Face> aCommon = L::Faces (theA);
    for (const Convex::Side& aSide : theB.Sides) {
        L::Clip (aCommon, aSide.Plane, 0);
    }
    const double aVolumeA = L::Volume (L::Faces (theA)), aVolumeB = L::Volume (L::Faces (theB));
    const double aVolume  = L::Volume (aUnion);
    const double aShared  = L::Volume (aCommon);
    // Of two that only touch, the planar cut takes the second where the
    // first left its face (as the kernel cuts them, the faces parted
    // there): only those overlapping, which it declines, are united.
    if (!(aVolumeA > 0.) || !(aVolumeB > 0.) || !(aShared > 1e-6 * std::min (aVolumeA, aVolumeB))
        || std::abs (aVolume - (aVolumeA + aVolumeB - aShared)) > 1e-9 * aVolume) {
        return false;
    }
    // Each corner of the union is one of theirs, taken as it is given.
    std::vector<gp_Pnt> aGiven = theA.Corners;
    aGiven.insert (aGiven.end(), theB.Corners.begin(), theB.Corners.end());
    Convex              aConvex;
    std::vector<int>    aUsed (aGiven.size(), -1);
    for (const L::Face& aFace : aUnion) {
        std::vector<int> aRing;
        for (const gp_XYZ& p : aFace.Corners) {
            int aFound = -1;
            for (size_t i = 0; i < aGiven.size() && aFound < 0; ++i) {
                if ((aGiven[i].XYZ() - p).Modulus() <= 10. * aGap) {
                    aFound = static_cast<int> (i);
                }
            }
            if (aFound < 0) {
                return false;
            }
            // Corners of both at one point are one corner.
            for (size_t i = 0; i < aGiven.size(); ++i) {
                if (aUsed[i] >= 0 && aGiven[i].Distance (aGiven[aFound]) <= 10. * aGap) {
                    aFound = static_cast<int> (i);
                    break;
                }
            }
            if (aUsed[aFound] < 0) {
                aUsed[aFound] = static_cast<int> (aConvex.Corners.size());
                aConvex.Corners.push_back (aGiven[aFound]);
            }
            if (aRing.empty() || aRing.back() != aUsed[aFound]) {
                aRing.push_back (aUsed[aFound]);
            }
        }
        while (aRing.size() > 1 && aRing.front() == aRing.back()) {
            aRing.pop_back();
        }
        // A corner where the ring runs straight on is no corner of the face.
        for (size_t k = 0; k < aRing.size() && aRing.size() >= 3;) {
            const gp_XYZ& p = aConvex.Corners[aRing[(k + aRing.size() - 1) % aRing.size()]].XYZ();
            const gp_XYZ& q = aConvex.Corners[aRing[k]].XYZ();
            const gp_XYZ& r = aConvex.Corners[aRing[(k + 1) % aRing.size()]].XYZ();
            if ((q - p).Crossed (r - q).Modulus() <= aGap * ((q - p).Modulus() + (r - q).Modulus())) {
                aRing.erase (aRing.begin() + static_cast<std::ptrdiff_t> (k));
            } else {
                ++k;
            }
        }
        if (aRing.size() >= 3) {
            aConvex.Sides.push_back (Convex::Side { aPlanes[aFace.Plane], aRing });
        }
    }
    // Corners dropped from every ring are none of the union's.
    std::vector<int> aNew (aConvex.Corners.size(), -1);
    Convex           aResult;
    for (Convex::Side& aSide : aConvex.Sides) {
        for (int& i : aSide.Ring) {
            if (aNew[i] < 0) {
                aNew[i] = static_cast<int> (aResult.Corners.size());
                aResult.Corners.push_back (aConvex.Corners[i]);
            }
            i = aNew[i];
        }
    }
    aResult.Sides = std::move (aConvex.Sides);
    if (!IFCGTopo_ClipGeometry::IsConvex (aResult)) {
        return false;
    }
    theResult = std::move (aResult);
    return true;
}

void IFCGTopo_ConvexUnion::Group (const std::vector<IFCGTopo_PlanarClip::Convex>& theTools, std::vector<IFCGTopo_PlanarClip::Convex>& theResult,
                                  std::vector<size_t>& theGroupOf)
{
    namespace L = IFCGTopo_ConvexUnionLocal;
    using Convex = IFCGTopo_PlanarClip::Convex;
    theResult.clear();
    theGroupOf.assign (theTools.size(), 0);
    std::vector<Bnd_Box> aBoxes;
    for (size_t i = 0; i < theTools.size(); ++i) {
        const Bnd_Box aBox = L::Box (theTools[i]);
        bool          isUnited = false;
        for (size_t g = theResult.size(); g-- > 0 && !isUnited;) {
            if (aBoxes[g].IsOut (aBox)) {
                continue;
            }
            Convex aUnion;
            if (Unite (theResult[g], theTools[i], aUnion)) {
                theResult[g] = std::move (aUnion);
                aBoxes[g].Add (aBox);
                theGroupOf[i] = g;
                isUnited      = true;
            }
            // Only the last group it meets: one it cannot join is passed
            // over by no later tool's search either, so that the search
            // stays short.
            break;
        }
        if (!isUnited) {
            theGroupOf[i] = theResult.size();
            theResult.push_back (theTools[i]);
            aBoxes.push_back (aBox);
        }
    }
}

} // namespace internal
} // namespace velto

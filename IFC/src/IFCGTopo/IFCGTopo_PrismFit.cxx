#include <IFCGTopo_PrismFit.hxx>

#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_ClipGeometry.hxx>

#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_XYZ.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGTopo_PrismFitLocal {


//! The convex hull of thePoints, counterclockwise, by the monotone chain;
//! corners on a side between two others are left out.
std::vector<gp_XY> ConvexHull (std::vector<gp_XY> thePoints)
{
    std::sort (thePoints.begin(), thePoints.end(), [] (const gp_XY& a, const gp_XY& b) {
        return a.X() < b.X() || (a.X() == b.X() && a.Y() < b.Y());
    });
    std::vector<gp_XY> aHull;
    if (thePoints.size() < 3) {
        return aHull;
    }
    for (int aPass = 0; aPass < 2; ++aPass) {
        const size_t aStart = aHull.size();
        for (const gp_XY& p : thePoints) {
            while (aHull.size() >= aStart + 2 && (aHull.back() - aHull[aHull.size() - 2]).Crossed (p - aHull[aHull.size() - 2]) <= 0.) {
                aHull.pop_back();
            }
            aHull.push_back (p);
        }
        aHull.pop_back();
        std::reverse (thePoints.begin(), thePoints.end());
    }
    return aHull;
}

//! thePolygon cut to the side left of the line from a to b, moved out to
//! the right by theOffset (where a polygon that is not convex has parts on
//! that side apart, the cut joins them by a side run there and back).
void ClipByLine (std::vector<gp_XY>& thePolygon, const gp_XY& a, const gp_XY& b, double theOffset)
{
    const double aLength = (b - a).Modulus();
    auto         aDepth = [&] (const gp_XY& p) { return (b - a).Crossed (p - a) / aLength + theOffset; };
    std::vector<gp_XY> aKept;
    for (size_t k = 0; k < thePolygon.size(); ++k) {
        const gp_XY& p = thePolygon[k];
        const gp_XY& q = thePolygon[(k + 1) % thePolygon.size()];
        const double dp = aDepth (p), dq = aDepth (q);
        if (dp >= 0.) {
            aKept.push_back (p);
        }
        if ((dp >= 0.) != (dq >= 0.)) {
            aKept.push_back (p + (q - p) * (dp / (dp - dq)));
        }
    }
    thePolygon = std::move (aKept);
}

//! Distance from thePoint to the line through a and b.
double LineDistance (const gp_XY& thePoint, const gp_XY& a, const gp_XY& b)
{
    return std::abs ((b - a).Crossed (thePoint - a)) / (b - a).Modulus();
}

//! theRing without corners that add nothing to its area: one on another,
//! on the line of its neighbours (straight on, or the tip of a spike run
//! out and back), to a rounding.
void TidyRing (std::vector<gp_XY>& theRing)
{
    const double aGap = IFCGTopo_PlanarClip::OnGap();
    for (size_t i = 0; theRing.size() >= 3 && i < theRing.size();) {
        const size_t n = theRing.size();
        const gp_XY& p = theRing[(i + n - 1) % n];
        const gp_XY& c = theRing[i];
        const gp_XY& e = theRing[(i + 1) % n];
        if ((e - c).Modulus() <= aGap || (e - p).Modulus() <= aGap || LineDistance (c, p, e) <= aGap) {
            theRing.erase (theRing.begin() + static_cast<std::ptrdiff_t> (i));
            // The corner before may now be the one to go.
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
    if (theRing.size() < 3) {
        theRing.clear();
    }
}

//! Where theRing meets itself: two corners on one spot, or two sides run
//! along one line the opposite ways over a common stretch (as clipping a
//! polygon that is not convex leaves it between its parts). theFirst and
//! theSecond then give the two rings it parts into; false where it meets
//! itself nowhere.
bool PartRing (const std::vector<gp_XY>& theRing, std::vector<gp_XY>& theFirst, std::vector<gp_XY>& theSecond)
{
    const double aGap = IFCGTopo_PlanarClip::OnGap();
    const size_t n = theRing.size();
    // The corners from index a to index b, both taken, around the ring.
    auto aRun = [&] (size_t a, size_t b) {
        std::vector<gp_XY> aPart;
        for (size_t k = a;; k = (k + 1) % n) {
            aPart.push_back (theRing[k]);
            if (k == b) {
                break;
            }
        }
        return aPart;
    };
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;
            }
            if ((theRing[i] - theRing[j]).Modulus() <= aGap) {
                theFirst = aRun (i, j - 1);
                theSecond = aRun (j, (i + n - 1) % n);
                return true;
            }
            const gp_XY& p = theRing[i];
            const gp_XY& q = theRing[(i + 1) % n];
            const gp_XY& r = theRing[j];
            const gp_XY& s = theRing[(j + 1) % n];
            const gp_XY  u = q - p;
            if (u.Dot (s - r) >= 0. || LineDistance (r, p, q) > aGap || LineDistance (s, p, q) > aGap) {
                continue;
            }
            const double aLength = u.Modulus();
            const double tr = u.Dot (r - p) / aLength, ts = u.Dot (s - p) / aLength;
            if (std::min (aLength, tr) - std::max (0., ts) > aGap) {
                // Sides p-q and r-s cancel where they overlap: q runs on to
                // r, and s to p.
                theFirst = aRun ((i + 1) % n, j);
                theSecond = aRun ((j + 1) % n, i);
                return true;
            }
        }
    }
    return false;
}

//! True where thePolygon comes within theGap of theConvex (counterclockwise):
//! the polygon clipped by each side of the convex one, moved out by the gap,
//! keeps a point.
bool IsNearConvex (std::vector<gp_XY> thePolygon, const std::vector<gp_XY>& theConvex, double theGap)
{
    for (size_t i = 0; i < theConvex.size() && !thePolygon.empty(); ++i) {
        ClipByLine (thePolygon, theConvex[i], theConvex[(i + 1) % theConvex.size()], theGap);
    }
    return !thePolygon.empty();
}

//! theRing (counterclockwise) parted at its corner theCorner, where it
//! turns clockwise: along the side coming into that corner, carried on
//! until it meets the ring again. False where it meets none.
bool SplitAtCorner (const std::vector<gp_XY>& theRing, size_t theCorner, std::vector<gp_XY>& theFirst, std::vector<gp_XY>& theSecond)
{
    const size_t n = theRing.size();
    const gp_XY  c = theRing[theCorner];
    const gp_XY  d = c - theRing[(theCorner + n - 1) % n];
    double       aBest = Precision::Infinite();
    size_t       aSide = n;
    gp_XY        aHit;
    for (size_t k = 0; k < n; ++k) {
        const size_t l = (k + 1) % n;
        if (k == theCorner || l == theCorner) {
            continue;
        }
        const gp_XY  a = theRing[k], b = theRing[l];
        const double aDenominator = d.Crossed (b - a);
        if (std::abs (aDenominator) < 1e-12 * d.Modulus() * (b - a).Modulus()) {
            continue;
        }
        // c + t d = a + u (b - a)
        const double t = (a - c).Crossed (b - a) / aDenominator;
        const double u = (a - c).Crossed (d) / aDenominator;
        if (t > 0. && u >= 0. && u <= 1. && t < aBest) {
            aBest = t;
            aSide = k;
            aHit = a + (b - a) * u;
        }
    }
    if (aSide == n) {
        return false;
    }
    theFirst.clear();
    theSecond.clear();
    for (size_t k = theCorner;; k = (k + 1) % n) {
        theFirst.push_back (theRing[k]);
        if (k == aSide) {
            break;
        }
    }
    theFirst.push_back (aHit);
    theSecond.push_back (aHit);
    for (size_t k = (aSide + 1) % n;; k = (k + 1) % n) {
        theSecond.push_back (theRing[k]);
        if (k == theCorner) {
            break;
        }
    }
    return true;
}

} // namespace IFCGTopo_PrismFitLocal

bool IFCGTopo_PrismFit::Fit (const TopoDS_Shape& theBody, IFCGTopo_PlanarClip::Prism& thePrism, std::vector<gp_XY>* theSeenHull)
{
    // The tolerance of a body built exactly: its edges run through its
    // corners to a rounding.
    const double THE_EXACT = 10. * Precision::Confusion();
    const gp_XYZ anOrigin = thePrism.Frame.Location().XYZ();
    const gp_XYZ anX = thePrism.Frame.XDirection().XYZ(), anY = thePrism.Frame.YDirection().XYZ();
    // Its corners bound a body of straight edges only. Where tolerances
    // were widened (by an earlier boolean, or faces settled onto their
    // planes), the edges no longer run through the corners, from which the
    // cut rebuilds every face: it would move faces the prism does not reach
    // by up to that width, where the boolean keeps them. The convex prisms
    // answered before this fitting take such bodies as they always did.
    for (TopExp_Explorer anEdge (theBody, TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
        const TopoDS_Edge&                    anE = TopoDS::Edge (anEdge.Current());
        TopLoc_Location                       aLocation;
        double                                aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anE, aLocation, aFirst, aLast);
        const TopoDS_Vertex                   aStart = TopExp::FirstVertex (anE), anEnd = TopExp::LastVertex (anE);
        if (aCurve.IsNull() || !aCurve->IsKind (STANDARD_TYPE (Geom_Line)) || aStart.IsNull() || anEnd.IsNull()
            || BRep_Tool::Tolerance (anE) > THE_EXACT || BRep_Tool::Tolerance (aStart) > THE_EXACT
            || BRep_Tool::Tolerance (anEnd) > THE_EXACT) {
            return false;
        }
    }
    std::vector<gp_XY>         aSeen;
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes (theBody, TopAbs_VERTEX, aVertices);
    for (int i = 1; i <= aVertices.Extent(); ++i) {
        const gp_XYZ aPoint = BRep_Tool::Pnt (TopoDS::Vertex (aVertices (i))).XYZ() - anOrigin;
        aSeen.emplace_back (aPoint.Dot (anX), aPoint.Dot (anY));
    }
    if (aSeen.size() < 3) {
        return false;
    }
    const std::vector<gp_XY> aBodyCorners = aSeen;
    const std::vector<gp_XY> anExact = IFCGTopo_PrismFitLocal::ConvexHull (std::move (aSeen));
    // Runs of corners that all lie within NearGap of the side joining the
    // run's ends become that side: two sides nearly along one line would
    // leave a corner on it that is not convex to a rounding. The body then
    // lies at most NearGap out of the hull, well inside the margin.
    std::vector<gp_XY> aHull;
    const size_t       aNbExact = anExact.size();
    for (size_t i = 0; i < aNbExact;) {
        aHull.push_back (anExact[i]);
        size_t j = i + 1;
        for (; j < aNbExact && (j + 1) % aNbExact != i; ++j) {
            const gp_XY& a = anExact[i];
            const gp_XY& b = anExact[(j + 1) % aNbExact];
            const double aLength = (b - a).Modulus();
            bool         isNear = true;
            for (size_t k = i + 1; isNear && k <= j; ++k) {
                isNear = std::abs ((b - a).Crossed (anExact[k] - a)) <= IFCGTopo_PlanarClip::NearGap() * aLength;
            }
            if (!isNear) {
                break;
            }
        }
        i = j;
    }
    if (aHull.size() < 3) {
        return false;
    }
    // The polygon clipped by each side of the hull moved out by the margin.
    const double       aMargin = 10. * IFCGTopo_PlanarClip::NearGap();
    std::vector<gp_XY> aPolygon = thePrism.Polygon;
    for (size_t i = 0; i < aHull.size() && !aPolygon.empty(); ++i) {
        const gp_XY  a = aHull[i], b = aHull[(i + 1) % aHull.size()];
        const double aLength = (b - a).Modulus();
        for (const gp_XY& p : aBodyCorners) {
            if ((b - a).Crossed (p - a) / aLength + aMargin < aMargin / 2.) {
                return false;
            }
        }
        IFCGTopo_PrismFitLocal::ClipByLine (aPolygon, a, b, aMargin);
    }
    // Corners the cut made on one spot.
    std::vector<gp_XY> aCorners;
    for (const gp_XY& p : aPolygon) {
        if (aCorners.empty() || (p - aCorners.back()).Modulus() > IFCGTopo_PlanarClip::OnGap()) {
            aCorners.push_back (p);
        }
    }
    while (aCorners.size() > 1 && (aCorners.front() - aCorners.back()).Modulus() <= IFCGTopo_PlanarClip::OnGap()) {
        aCorners.pop_back();
    }
    if (aCorners.size() < 3) {
        return false;
    }
    thePrism.Polygon = std::move (aCorners);
    if (theSeenHull) {
        *theSeenHull = anExact;
    }
    return true;
}

bool IFCGTopo_PrismFit::Split (const IFCGTopo_PlanarClip::Prism& thePrism, const std::vector<gp_XY>& theSeenHull,
                               std::vector<IFCGTopo_PlanarClip::Prism>& theParts)
{
    namespace L = IFCGTopo_PrismFitLocal;
    theParts.clear();
    std::vector<gp_XY> aWhole = thePrism.Polygon;
    if (IFCGTopo_ClipGeometry::Area (aWhole) < 0.) {
        std::reverse (aWhole.begin(), aWhole.end());
    }
    std::vector<std::vector<gp_XY>> aToPart { aWhole };
    // Each parting leaves two rings of fewer corners, save the one spot or
    // stretch they shared: the rings to part stay few.
    for (size_t aStep = 0; !aToPart.empty(); ++aStep) {
        if (aStep > 4 * aWhole.size() + 8) {
            return false;
        }
        std::vector<gp_XY> aRing = std::move (aToPart.back());
        aToPart.pop_back();
        L::TidyRing (aRing);
        if (aRing.empty()) {
            continue;
        }
        std::vector<gp_XY> aFirst, aSecond;
        if (L::PartRing (aRing, aFirst, aSecond)) {
            aToPart.push_back (std::move (aFirst));
            aToPart.push_back (std::move (aSecond));
            continue;
        }
        // A part turning the other way would be a hole in the prism.
        if (!(IFCGTopo_ClipGeometry::Area (aRing) > 0.)) {
            return false;
        }
        const std::vector<gp_XY> aHull = L::ConvexHull (aRing);
        if (aHull.size() < 3) {
            return false;
        }
        // The dents between the hull's corners, each closed by the hull's
        // side across it: filled where the body is not near them, else
        // parted off.
        const size_t n = aRing.size();
        std::vector<size_t> anOnHull;
        for (size_t k = 0; k < n; ++k) {
            const gp_XY& p = aRing[k];
            if (std::any_of (aHull.begin(), aHull.end(), [&p] (const gp_XY& h) { return h.X() == p.X() && h.Y() == p.Y(); })) {
                anOnHull.push_back (k);
            }
        }
        if (anOnHull.size() != aHull.size()) {
            return false;
        }
        size_t aNear = n;
        for (size_t h = 0; h < anOnHull.size(); ++h) {
            const size_t a = anOnHull[h], b = anOnHull[(h + 1) % anOnHull.size()];
            if ((a + 1) % n == b) {
                continue;
            }
            std::vector<gp_XY> aDent;
            for (size_t k = a;; k = (k + 1) % n) {
                aDent.push_back (aRing[k]);
                if (k == b) {
                    break;
                }
            }
            if (!L::IsNearConvex (aDent, theSeenHull, IFCGTopo_PlanarClip::NearGap())) {
                continue;
            }
            // A dent at the body: the ring parted at the dent's first
            // corner that turns clockwise, along the side coming into it.
            for (size_t k = (a + 1) % n; k != b && aNear == n; k = (k + 1) % n) {
                const gp_XY u = aRing[k] - aRing[(k + n - 1) % n], v = aRing[(k + 1) % n] - aRing[k];
                if (u.Crossed (v) < 0.) {
                    aNear = k;
                }
            }
            if (aNear == n) {
                return false;
            }
            break;
        }
        if (aNear < n) {
            std::vector<gp_XY> aFirst, aSecond;
            if (!L::SplitAtCorner (aRing, aNear, aFirst, aSecond)) {
                return false;
            }
            aToPart.push_back (std::move (aFirst));
            aToPart.push_back (std::move (aSecond));
            continue;
        }
        theParts.push_back (IFCGTopo_PlanarClip::Prism { thePrism.Frame, aHull });
    }
    return !theParts.empty();
}

} // namespace internal
} // namespace velto

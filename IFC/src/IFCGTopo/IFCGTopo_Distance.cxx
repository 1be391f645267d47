/*
 * Plane distances built on one clamped projection: the segment test answers 0 for a crossing and
 * otherwise falls back on end-to-segment distances.
 */
#include <IFCGTopo_Distance.hxx>

#include <algorithm>

namespace velto {
namespace internal {

double IFCGTopo_Distance::PointToSegment (const gp_XY& thePoint, const gp_XY& a, const gp_XY& b)
{
    const gp_XY  ab = b - a;
    const double aLength = ab.SquareModulus();
    // Clamping keeps the foot on the segment: from (6, 0) to (0, 0)-(4, 0), 24 / 16 becomes 1,
    // distance 2. A zero-length segment measures to a.
    const double t = aLength > 0. ? std::max (0., std::min (1., (thePoint - a).Dot (ab) / aLength)) : 0.;
    return (thePoint - (a + ab * t)).Modulus();
}

double IFCGTopo_Distance::SegmentDistance (const gp_XY& a0, const gp_XY& a1, const gp_XY& b0, const gp_XY& b1)
{
    const double c1 = (a1 - a0).Crossed (b0 - a0), c2 = (a1 - a0).Crossed (b1 - a0);
    const double c3 = (b1 - b0).Crossed (a0 - b0), c4 = (b1 - b0).Crossed (a1 - b0);
    // Ends on either side of each other's line, or one on it: crossing.
    if ((c1 > 0.) != (c2 > 0.) && (c3 > 0.) != (c4 > 0.)) {
        return 0.;
    }
    // Without a crossing, some end is nearest; collinear overlaps, whose products are all 0, get
    // their 0 here.
    return std::min (std::min (PointToSegment (a0, b0, b1), PointToSegment (a1, b0, b1)),
                     std::min (PointToSegment (b0, a0, a1), PointToSegment (b1, a0, a1)));
}

} // namespace internal
} // namespace velto

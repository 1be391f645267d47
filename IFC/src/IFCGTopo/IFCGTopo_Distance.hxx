#ifndef _IFCGTopo_Distance_HeaderFile
#define _IFCGTopo_Distance_HeaderFile

#include <Base_Macro.hxx>

#include <gp_XY.hxx>

namespace velto {
namespace internal {

//! Distances of points and segments in a plane
//! (IFCGTopo_Helper::PointToSegment, SegmentDistance).
class VELTO_EXPORT IFCGTopo_Distance
{
public:
    static double PointToSegment (const gp_XY& thePoint, const gp_XY& a, const gp_XY& b);
    static double SegmentDistance (const gp_XY& a0, const gp_XY& a1, const gp_XY& b0, const gp_XY& b1);
};

} // namespace internal
} // namespace velto

#endif

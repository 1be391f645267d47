#ifndef _Algo_Polygon_HeaderFile
#define _Algo_Polygon_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Pnt.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Planar polygon tests.
class VELTO_EXPORT Algo_Polygon
{
public:
    //! Whether the closed planar polygon (the point after the last is the
    //! first) turns the same way at every point. Points on a straight line
    //! through their neighbours turn neither way and are skipped; three
    //! points or fewer, and points all on one line, are convex.
    static bool IsConvex (const gp_Pnt* thePoints, size_t theCount);
};

} // namespace internal
} // namespace velto

#endif

#ifndef _X3DGeometry3D_PolygonTriangulator_HeaderFile
#define _X3DGeometry3D_PolygonTriangulator_HeaderFile

#include <ModelData_Point.hxx>

#include <array>
#include <vector>

namespace velto {
namespace internal {

//! Splits a polygon into triangles: a fan from its first corner where the
//! polygon is convex in its plane, so that convex polygons keep the split
//! they always had; ear clipping in the polygon's plane otherwise, since a
//! fan over a concave polygon makes triangles outside it. The plane is the
//! one Newell's normal gives, which also serves a polygon whose corners are
//! not quite on one plane: it is split as its shadow on that plane is, the
//! same way every time. A polygon warped further (its corners more than
//! THE_WARP of its size off that plane, a quad twisted about a diagonal)
//! has no outline a split could follow: it keeps its fan, as it always had.
//!
//! One object keeps its work arrays from polygon to polygon.
class VELTO_EXPORT X3DGeometry3D_PolygonTriangulator
{
public:
    //! Concave polygons of more corners than this are fanned: clipping
    //! them could take long, and files of such polygons are made to hang
    //! readers.
    static constexpr int THE_MAX_CLIPPED_CORNERS = 100000;

    //! How far off their plane, as a share of their size, the corners of a
    //! polygon split by its shadow may stand.
    static constexpr double THE_WARP = 0.01;

    enum Split
    {
        Fan,          //!< convex in its plane, fewer than four corners, or warped
        Clipped,      //!< concave, ear clipped
        FannedConcave //!< concave, but of more than THE_MAX_CLIPPED_CORNERS corners
    };

    //! Appends the triangles of the polygon of theCount corners
    //! thePoints[theCorners[0]], ..., thePoints[theCorners[theCount - 1]] to
    //! theTriangles, as corner positions 0 to theCount - 1, three per
    //! triangle, each turning the way the polygon does. Nothing for fewer
    //! than three corners.
    Split Triangulate (const ModelData_Point* thePoints, const int* theCorners, int theCount,
                       std::vector<std::array<int, 3>>& theTriangles);

private:
    //! Whether the polygon's corners stand off the plane of theNormal (its
    //! Newell normal) by more than THE_WARP of the polygon's size.
    static bool IsWarped (const ModelData_Point* thePoints, const int* theCorners, int theCount, const double theNormal[3]);

    void Clip (std::vector<std::array<int, 3>>& theTriangles);

private:
    std::vector<std::array<double, 2>> myFlat; //!< the corners in the polygon's plane, turning counter-clockwise
    std::vector<int>                   myPrev;
    std::vector<int>                   myNext;
    std::vector<char>                  myIsReflex;
    std::vector<char>                  myIsInGrid;
    std::vector<char>                  myIsGone;
    std::vector<std::vector<int>>      myGrid;
};

} // namespace internal
} // namespace velto

#endif

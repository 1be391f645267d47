#ifndef _AlgoBlend_Intersection_HeaderFile
#define _AlgoBlend_Intersection_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom2d_Geometry.hxx>
#include <Geom2d_Point.hxx>

namespace velto {
namespace internal {

//! One piece of a plane section: a 2D curve (kind 0), a 2D point (kind 1)
//! or nothing (kind 2).
class VELTO_EXPORT AlgoBlend_Intersection
{
public:
    enum { CurveKind = 0, PointKind = 1, NoneKind = 2 };

    AlgoBlend_Intersection() : myKind (NoneKind) {}
    AlgoBlend_Intersection (const opencascade::handle<Geom2d_Geometry>& theGeometry, int theKind)
        : myGeometry (theGeometry), myKind (theKind)
    {}

    const opencascade::handle<Geom2d_Geometry>& Geometry() const { return myGeometry; }
    int Kind() const { return myKind; }

    //! Null when the piece is of another kind.
    opencascade::handle<Geom2d_Curve> Curve() const { return opencascade::handle<Geom2d_Curve>::DownCast (myGeometry); }
    opencascade::handle<Geom2d_Point> Point() const { return opencascade::handle<Geom2d_Point>::DownCast (myGeometry); }

private:
    opencascade::handle<Geom2d_Geometry> myGeometry;
    int                                  myKind;
};

} // namespace internal
} // namespace velto

#endif

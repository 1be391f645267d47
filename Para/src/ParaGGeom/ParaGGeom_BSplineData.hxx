#ifndef _ParaGGeom_BSplineData_HeaderFile
#define _ParaGGeom_BSplineData_HeaderFile

#include <Base_Macro.hxx>
#include <ParaBase_Entity.hxx>

#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

namespace velto {
namespace internal {

//! The checked reading of XT B-spline data: the knots of one direction
//! accepted against the expected number of flat knots, and the vertex
//! values bounded by what the file holds.
class VELTO_EXPORT ParaGGeom_BSplineData
{
public:
    //! The knots and multiplicities the kernel gets for theDegree and
    //! theNbVertices: the multiplicities are summed until they reach
    //! degree + 1 + vertices; accepted when that happens at the last one or
    //! the sum is exact. False for refused data, missing nodes, knots fewer
    //! than the multiplicities used, non-finite knots or multiplicities
    //! below 1.
    static bool Knots (const ParaBase_EntityRef&                  theKnotSet,
                       const ParaBase_EntityRef&                  theKnotMult,
                       int                                        theDegree,
                       int                                        theNbVertices,
                       opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                       opencascade::handle<TColStd_HArray1OfInteger>& theMults);

    //! The vertex values of a BSPLINE_VERTICES node when it holds at least
    //! theCount of them, all finite; null otherwise.
    static const double* Vertices (const ParaBase_EntityRef& theVertices, size_t theCount);

    //! Parasolid keeps its geometry inside a box of 1000 m a side around the
    //! origin (the file's unit is the metre). A control point 100 times
    //! farther than that is no geometry anybody meant (it would make shape
    //! healing run without end): the index of the first such vertex of
    //! theCount vertices of theDim values (the last one the weight when
    //! theIsRational), or -1 when all lie within reach.
    static long long FarVertex (const double* theValues, size_t theCount, int theDim, bool theIsRational);

    //! The reach of FarVertex, in metres from the origin.
    static double Reach() { return 5e4; }

    //! The degrees the kernel takes.
    static bool IsDegree (int theDegree) { return theDegree >= 1 && theDegree <= 25; }
};

} // namespace internal
} // namespace velto

#endif

#ifndef _AlgoGeom_SurfaceSplitHelper_HeaderFile
#define _AlgoGeom_SurfaceSplitHelper_HeaderFile

#include <AlgoGeom_CurveSplitHelper.hxx>

#include <array>

class Geom_Surface;

namespace velto {
namespace internal {

class VELTO_EXPORT AlgoGeom_SurfaceSplitHelper
{
public:
    //! A two-dimensional dichotomy of theDomain ((umin, umax), (vmin, vmax)):
    //! cells are taken depth-first, U-major, low parameters first, and cut at
    //! their middle in each direction AlgoGeom_SurfaceSplitVisitor asks for
    //! (a direction whose middle is already in its list is cut without a
    //! test). The start of every cell in a direction it does not cut, and at
    //! the end umax and vmax, are inserted into the sorted lists.
    static void SplitByDichotomy (const Geom_Surface& theSurface, const std::array<std::array<double, 2>, 2>& theDomain,
                                  double theChordal, double theAngular, AlgoGeom_CurveSplitHelper::ParameterList& theU,
                                  AlgoGeom_CurveSplitHelper::ParameterList& theV);
};

} // namespace internal
} // namespace velto

#endif

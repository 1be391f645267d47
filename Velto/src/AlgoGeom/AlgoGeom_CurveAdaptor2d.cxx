/*
 * Derives new adaptors from a 2D curve adaptor: a shallow copy keeps the curve object and its
 * range, while trimming depends on whose curve it is.
 */
#include <AlgoGeom_CurveAdaptor2d.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_CurveAdaptor2d, AlgoGeom_CurveAdaptor2d::base_adaptor)

opencascade::handle<Adaptor2d_Curve2d> AlgoGeom_CurveAdaptor2d::ShallowCopy() const
{
    return new AlgoGeom_CurveAdaptor2d (myCurve, myFirst, myLast);
}

opencascade::handle<Adaptor2d_Curve2d> AlgoGeom_CurveAdaptor2d::Trim (const Standard_Real theFirst, const Standard_Real theLast,
                                                                   const Standard_Real theTol) const
{
    // The result here has whatever type the kernel returns, so callers should not cast it to this
    // class.
    if (!myIsOwn) {
        return myKernel->Trim (theFirst, theLast, theTol);
    }
    return new AlgoGeom_CurveAdaptor2d (myCurve, theFirst, theLast);
}

} // namespace internal
} // namespace velto

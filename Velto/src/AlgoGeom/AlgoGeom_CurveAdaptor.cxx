/*
 * Derives new adaptors from a 3D curve adaptor: a shallow copy keeps the curve object and its
 * range, while trimming depends on whose curve it is.
 */
#include <AlgoGeom_CurveAdaptor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_CurveAdaptor, AlgoGeom_CurveAdaptor::base_adaptor)

opencascade::handle<Adaptor3d_Curve> AlgoGeom_CurveAdaptor::ShallowCopy() const
{
    return new AlgoGeom_CurveAdaptor (myCurve, myFirst, myLast);
}

opencascade::handle<Adaptor3d_Curve> AlgoGeom_CurveAdaptor::Trim (const Standard_Real theFirst, const Standard_Real theLast,
                                                                   const Standard_Real theTol) const
{
    // The result here has whatever type the kernel returns, so callers should not cast it to this
    // class.
    if (!myIsOwn) {
        return myKernel->Trim (theFirst, theLast, theTol);
    }
    return new AlgoGeom_CurveAdaptor (myCurve, theFirst, theLast);
}

} // namespace internal
} // namespace velto

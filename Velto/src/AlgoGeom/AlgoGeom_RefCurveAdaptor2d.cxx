/*
 * Copies a 2D curve adaptor together with the adaptor it refers to.
 */
#include <AlgoGeom_RefCurveAdaptor2d.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_RefCurveAdaptor2d, AlgoGeom_RefCurveAdaptor2d::base_adaptor)

opencascade::handle<Adaptor2d_Curve2d> AlgoGeom_RefCurveAdaptor2d::ShallowCopy() const
{
    // A null reference gives a copy without one; the range is set afterwards, as the constructor
    // receives only the reference.
    AlgoGeom_RefCurveAdaptor2d* aCopy = new AlgoGeom_RefCurveAdaptor2d (myRef.IsNull() ? myRef : myRef->ShallowCopy());
    const opencascade::handle<Adaptor2d_Curve2d> aResult (aCopy);
    aCopy->myFirst = myFirst;
    aCopy->myLast = myLast;
    return aResult;
}

} // namespace internal
} // namespace velto

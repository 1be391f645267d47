/*
 * Copies a curve adaptor together with the adaptor it refers to.
 */
#include <AlgoGeom_RefCurveAdaptor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_RefCurveAdaptor, AlgoGeom_RefCurveAdaptor::base_adaptor)

opencascade::handle<Adaptor3d_Curve> AlgoGeom_RefCurveAdaptor::ShallowCopy() const
{
    // A null reference stays null in the copy; the range is copied separately because the
    // constructor receives only the reference.
    AlgoGeom_RefCurveAdaptor* aCopy = new AlgoGeom_RefCurveAdaptor (myRef.IsNull() ? myRef : myRef->ShallowCopy());
    const opencascade::handle<Adaptor3d_Curve> aResult (aCopy);
    aCopy->myFirst = myFirst;
    aCopy->myLast = myLast;
    return aResult;
}

} // namespace internal
} // namespace velto

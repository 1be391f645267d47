#ifndef _AlgoGeom_RefCurveAdaptor2d_HeaderFile
#define _AlgoGeom_RefCurveAdaptor2d_HeaderFile

#include <AlgoGeom_TRefCurveAdaptor.hxx>

namespace velto {
namespace internal {

//! The 2D curve adaptor that forwards to a referenced kernel adaptor; see
//! AlgoGeom_TRefCurveAdaptor.
class VELTO_EXPORT AlgoGeom_RefCurveAdaptor2d : public AlgoGeom_TRefCurveAdaptor<AlgoGeom_CurveTypes2d>
{
public:
    typedef AlgoGeom_TRefCurveAdaptor<AlgoGeom_CurveTypes2d> base_adaptor;

    AlgoGeom_RefCurveAdaptor2d() {}

    explicit AlgoGeom_RefCurveAdaptor2d (const opencascade::handle<Adaptor2d_Curve2d>& theRef)
        : base_adaptor (theRef) {}

    opencascade::handle<Adaptor2d_Curve2d> ShallowCopy() const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_RefCurveAdaptor2d, base_adaptor)
};

} // namespace internal
} // namespace velto

#endif

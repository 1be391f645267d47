#ifndef _AlgoGeom_RefCurveAdaptor_HeaderFile
#define _AlgoGeom_RefCurveAdaptor_HeaderFile

#include <AlgoGeom_TRefCurveAdaptor.hxx>

namespace velto {
namespace internal {

//! The 3D curve adaptor that forwards to a referenced kernel adaptor; see
//! AlgoGeom_TRefCurveAdaptor.
class VELTO_EXPORT AlgoGeom_RefCurveAdaptor : public AlgoGeom_TRefCurveAdaptor<AlgoGeom_CurveTypes3d>
{
public:
    typedef AlgoGeom_TRefCurveAdaptor<AlgoGeom_CurveTypes3d> base_adaptor;

    AlgoGeom_RefCurveAdaptor() {}

    explicit AlgoGeom_RefCurveAdaptor (const opencascade::handle<Adaptor3d_Curve>& theRef)
        : base_adaptor (theRef) {}

    opencascade::handle<Adaptor3d_Curve> ShallowCopy() const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_RefCurveAdaptor, base_adaptor)
};

} // namespace internal
} // namespace velto

#endif

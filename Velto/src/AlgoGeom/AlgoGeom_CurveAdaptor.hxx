#ifndef _AlgoGeom_CurveAdaptor_HeaderFile
#define _AlgoGeom_CurveAdaptor_HeaderFile

#include <AlgoGeom_RefCurveAdaptor.hxx>
#include <AlgoGeom_TCurveAdaptor.hxx>

namespace velto {
namespace internal {

//! The kernel's 3D curve adaptor interface over any 3D curve, the kit's own
//! included; see AlgoGeom_TCurveAdaptor.
class VELTO_EXPORT AlgoGeom_CurveAdaptor : public AlgoGeom_TCurveAdaptor<AlgoGeom_CurveTypes3d, AlgoGeom_RefCurveAdaptor>
{
public:
    typedef AlgoGeom_TCurveAdaptor<AlgoGeom_CurveTypes3d, AlgoGeom_RefCurveAdaptor> base_adaptor;

    explicit AlgoGeom_CurveAdaptor (const boost::intrusive_ptr<Geom_Curve>& theCurve) : base_adaptor (theCurve) {}

    AlgoGeom_CurveAdaptor (const boost::intrusive_ptr<Geom_Curve>& theCurve, double theFirst, double theLast)
        : base_adaptor (theCurve, theFirst, theLast) {}

    opencascade::handle<Adaptor3d_Curve> ShallowCopy() const override;

    //! A kernel curve: the kernel adaptor's Trim. An own curve: a new adaptor
    //! over the same curve object and [theFirst, theLast], unchecked; the
    //! tolerance is not used.
    opencascade::handle<Adaptor3d_Curve> Trim (const Standard_Real theFirst, const Standard_Real theLast,
                                               const Standard_Real theTol) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_CurveAdaptor, base_adaptor)
};

} // namespace internal
} // namespace velto

#endif

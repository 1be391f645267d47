#ifndef _AlgoGeom_CurveAdaptor2d_HeaderFile
#define _AlgoGeom_CurveAdaptor2d_HeaderFile

#include <AlgoGeom_RefCurveAdaptor2d.hxx>
#include <AlgoGeom_TCurveAdaptor.hxx>

namespace velto {
namespace internal {

//! The kernel's 2D curve adaptor interface over any 2D curve, the kit's own
//! included; see AlgoGeom_TCurveAdaptor.
class VELTO_EXPORT AlgoGeom_CurveAdaptor2d : public AlgoGeom_TCurveAdaptor<AlgoGeom_CurveTypes2d, AlgoGeom_RefCurveAdaptor2d>
{
public:
    typedef AlgoGeom_TCurveAdaptor<AlgoGeom_CurveTypes2d, AlgoGeom_RefCurveAdaptor2d> base_adaptor;

    explicit AlgoGeom_CurveAdaptor2d (const boost::intrusive_ptr<Geom2d_Curve>& theCurve) : base_adaptor (theCurve) {}

    AlgoGeom_CurveAdaptor2d (const boost::intrusive_ptr<Geom2d_Curve>& theCurve, double theFirst, double theLast)
        : base_adaptor (theCurve, theFirst, theLast) {}

    opencascade::handle<Adaptor2d_Curve2d> ShallowCopy() const override;

    //! A kernel curve: the kernel adaptor's Trim. An own curve: a new adaptor
    //! over the same curve object and [theFirst, theLast], unchecked; the
    //! tolerance is not used.
    opencascade::handle<Adaptor2d_Curve2d> Trim (const Standard_Real theFirst, const Standard_Real theLast,
                                               const Standard_Real theTol) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_CurveAdaptor2d, base_adaptor)
};

} // namespace internal
} // namespace velto

#endif

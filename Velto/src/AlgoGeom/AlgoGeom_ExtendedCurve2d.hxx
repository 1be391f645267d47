#ifndef _AlgoGeom_ExtendedCurve2d_HeaderFile
#define _AlgoGeom_ExtendedCurve2d_HeaderFile

#include <AlgoGeom_CurveAdaptor2d.hxx>
#include <AlgoGeom_TExtendedCurve.hxx>

namespace velto {
namespace internal {

//! A curve of the parameter plane continued past its ends along its end
//! tangents; see AlgoGeom_TExtendedCurve. Unlike the 3D curve, continuity and
//! intervals are the basis's unchanged (the intervals cover only the basis
//! domain).
class VELTO_EXPORT AlgoGeom_ExtendedCurve2d : public AlgoGeom_TExtendedCurve<AlgoGeom_CurveTypes2d, AlgoGeom_CurveAdaptor2d>
{
public:
    typedef AlgoGeom_TExtendedCurve<AlgoGeom_CurveTypes2d, AlgoGeom_CurveAdaptor2d> base_curve;

    AlgoGeom_ExtendedCurve2d (const boost::intrusive_ptr<Geom2d_Curve>& theCurve, double theFactor) : base_curve (theCurve, theFactor) {}

    //! A new extended curve over the basis's copy, with the same factor.
    opencascade::handle<Geom2d_Geometry> Copy() const override;

    GeomAbs_Shape Continuity() const override;
    int NbIntervals (GeomAbs_Shape theContinuity) const override;
    void Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_ExtendedCurve2d, base_curve)
};

} // namespace internal
} // namespace velto

#endif

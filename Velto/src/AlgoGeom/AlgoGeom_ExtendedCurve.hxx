#ifndef _AlgoGeom_ExtendedCurve_HeaderFile
#define _AlgoGeom_ExtendedCurve_HeaderFile

#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_TExtendedCurve.hxx>

namespace velto {
namespace internal {

//! A 3D curve continued past its ends along its end tangents; see
//! AlgoGeom_TExtendedCurve. The junctions are only C1, so the continuity is
//! capped at C1 and the continuations count as intervals of their own for
//! every order above C1.
class VELTO_EXPORT AlgoGeom_ExtendedCurve : public AlgoGeom_TExtendedCurve<AlgoGeom_CurveTypes3d, AlgoGeom_CurveAdaptor>
{
public:
    typedef AlgoGeom_TExtendedCurve<AlgoGeom_CurveTypes3d, AlgoGeom_CurveAdaptor> base_curve;

    AlgoGeom_ExtendedCurve (const boost::intrusive_ptr<Geom_Curve>& theCurve, double theFactor) : base_curve (theCurve, theFactor) {}

    //! theU within the basis domain widened by 1e-9, or a periodic basis.
    bool IsInsideBasisDomain (double theU) const;

    //! A new extended curve over the basis's copy, with the same factor.
    opencascade::handle<Geom_Geometry> Copy() const override;

    GeomAbs_Shape Continuity() const override;

    //! C0: one interval over the whole extended range. C1 and G1 (the
    //! junctions are C1): the basis's intervals with the two ends moved to the
    //! extended ends. Above C1 on an extensible curve: the basis's intervals
    //! with an interval of its own for each continuation.
    int NbIntervals (GeomAbs_Shape theContinuity) const override;
    void Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_ExtendedCurve, base_curve)
};

} // namespace internal
} // namespace velto

#endif

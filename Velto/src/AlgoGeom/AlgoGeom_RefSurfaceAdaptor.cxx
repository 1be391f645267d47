/*
 * Answers the surface adaptor interface by passing each query, with its arguments unchanged, to
 * the referenced adaptor. The forwarding methods reach it through ref(), which turns a missing
 * reference into an exception before anything is dereferenced. No result is cached or altered
 * here, so an answer reflects the reference at the time of the call.
 */
#include <AlgoGeom_RefSurfaceAdaptor.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Standard_NoSuchObject.hxx>
#include <gp_Ax1.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_RefSurfaceAdaptor, Adaptor3d_Surface)

const Adaptor3d_Surface& AlgoGeom_RefSurfaceAdaptor::ref() const
{
    // This is the single null test for the forwarding methods below; a new one that used myRef
    // directly would dereference a null handle instead of raising.
    if (myRef.IsNull()) {
        throw Standard_NoSuchObject ("surface adaptor: the query needs a kernel surface");
    }
    // The result refers to the object held by myRef, so it must not outlive that handle's hold on
    // it.
    return *myRef;
}

// The bounds are the reference's own. A subclass that covers a smaller range has to override them,
// and the interval queries with them.
Standard_Real AlgoGeom_RefSurfaceAdaptor::FirstUParameter() const { return ref().FirstUParameter(); }
Standard_Real AlgoGeom_RefSurfaceAdaptor::LastUParameter() const { return ref().LastUParameter(); }
Standard_Real AlgoGeom_RefSurfaceAdaptor::FirstVParameter() const { return ref().FirstVParameter(); }
Standard_Real AlgoGeom_RefSurfaceAdaptor::LastVParameter() const { return ref().LastVParameter(); }
GeomAbs_Shape AlgoGeom_RefSurfaceAdaptor::UContinuity() const { return ref().UContinuity(); }
GeomAbs_Shape AlgoGeom_RefSurfaceAdaptor::VContinuity() const { return ref().VContinuity(); }
Standard_Integer AlgoGeom_RefSurfaceAdaptor::NbUIntervals (const GeomAbs_Shape theS) const { return ref().NbUIntervals (theS); }
Standard_Integer AlgoGeom_RefSurfaceAdaptor::NbVIntervals (const GeomAbs_Shape theS) const { return ref().NbVIntervals (theS); }

// The caller sizes the array: n intervals have n + 1 bounds, so 3 intervals from NbUIntervals()
// with the same continuity need room for 4 values.
void AlgoGeom_RefSurfaceAdaptor::UIntervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    ref().UIntervals (theT, theS);
}

void AlgoGeom_RefSurfaceAdaptor::VIntervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    ref().VIntervals (theT, theS);
}

// The trimmed adaptor is the one the reference builds. It is not wrapped again, so behaviour added
// by a subclass of this class does not carry over to it.
opencascade::handle<Adaptor3d_Surface> AlgoGeom_RefSurfaceAdaptor::UTrim (const Standard_Real theFirst, const Standard_Real theLast,
                                                                          const Standard_Real theTol) const
{
    return ref().UTrim (theFirst, theLast, theTol);
}

opencascade::handle<Adaptor3d_Surface> AlgoGeom_RefSurfaceAdaptor::VTrim (const Standard_Real theFirst, const Standard_Real theLast,
                                                                          const Standard_Real theTol) const
{
    return ref().VTrim (theFirst, theLast, theTol);
}

// Closed and periodic are separate questions. The period is meant to be asked for only after the
// matching periodic query has returned true.
Standard_Boolean AlgoGeom_RefSurfaceAdaptor::IsUClosed() const { return ref().IsUClosed(); }
Standard_Boolean AlgoGeom_RefSurfaceAdaptor::IsVClosed() const { return ref().IsVClosed(); }
Standard_Boolean AlgoGeom_RefSurfaceAdaptor::IsUPeriodic() const { return ref().IsUPeriodic(); }
Standard_Real AlgoGeom_RefSurfaceAdaptor::UPeriod() const { return ref().UPeriod(); }
Standard_Boolean AlgoGeom_RefSurfaceAdaptor::IsVPeriodic() const { return ref().IsVPeriodic(); }
Standard_Real AlgoGeom_RefSurfaceAdaptor::VPeriod() const { return ref().VPeriod(); }
// Value goes to the reference's Value and not to D0 of this object, so a subclass that changes
// evaluation must override both to keep them consistent.
gp_Pnt AlgoGeom_RefSurfaceAdaptor::Value (const Standard_Real theU, const Standard_Real theV) const { return ref().Value (theU, theV); }

void AlgoGeom_RefSurfaceAdaptor::D0 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
    ref().D0 (theU, theV, theP);
}

void AlgoGeom_RefSurfaceAdaptor::D1 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                     gp_Vec& theD1V) const
{
    ref().D1 (theU, theV, theP, theD1U, theD1V);
}

// The outputs are positional and share one type: both pure second derivatives come before the
// mixed one, and a swap would compile unnoticed.
void AlgoGeom_RefSurfaceAdaptor::D2 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                     gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
    ref().D2 (theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

// After the second order come the pure third derivatives in U and V, then the mixed ones, UUV
// before UVV.
void AlgoGeom_RefSurfaceAdaptor::D3 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                     gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                     gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
    ref().D3 (theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

// theNu and theNv are the derivation orders in U and V; 1 and 2 ask for the third derivative UVV.
gp_Vec AlgoGeom_RefSurfaceAdaptor::DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                       const Standard_Integer theNv) const
{
    return ref().DN (theU, theV, theNu, theNv);
}

// Converts a 3D tolerance to a step in the parameter, by the reference's own measure.
Standard_Real AlgoGeom_RefSurfaceAdaptor::UResolution (const Standard_Real theR3d) const { return ref().UResolution (theR3d); }
Standard_Real AlgoGeom_RefSurfaceAdaptor::VResolution (const Standard_Real theR3d) const { return ref().VResolution (theR3d); }
// The type tells which of the following accessors apply: Cylinder(), for instance, belongs to
// GeomAbs_Cylinder. The pairing holds because the type and the geometry come from the same
// reference, so a subclass that overrides one must keep the other in step.
GeomAbs_SurfaceType AlgoGeom_RefSurfaceAdaptor::GetType() const { return ref().GetType(); }
gp_Pln AlgoGeom_RefSurfaceAdaptor::Plane() const { return ref().Plane(); }
gp_Cylinder AlgoGeom_RefSurfaceAdaptor::Cylinder() const { return ref().Cylinder(); }
gp_Cone AlgoGeom_RefSurfaceAdaptor::Cone() const { return ref().Cone(); }
gp_Sphere AlgoGeom_RefSurfaceAdaptor::Sphere() const { return ref().Sphere(); }
gp_Torus AlgoGeom_RefSurfaceAdaptor::Torus() const { return ref().Torus(); }
// Degrees, poles and knots describe Bezier and B-spline surfaces, and knots only the latter; the
// type is not tested here.
Standard_Integer AlgoGeom_RefSurfaceAdaptor::UDegree() const { return ref().UDegree(); }
Standard_Integer AlgoGeom_RefSurfaceAdaptor::NbUPoles() const { return ref().NbUPoles(); }
Standard_Integer AlgoGeom_RefSurfaceAdaptor::VDegree() const { return ref().VDegree(); }
Standard_Integer AlgoGeom_RefSurfaceAdaptor::NbVPoles() const { return ref().NbVPoles(); }
Standard_Integer AlgoGeom_RefSurfaceAdaptor::NbUKnots() const { return ref().NbUKnots(); }
Standard_Integer AlgoGeom_RefSurfaceAdaptor::NbVKnots() const { return ref().NbVKnots(); }
Standard_Boolean AlgoGeom_RefSurfaceAdaptor::IsURational() const { return ref().IsURational(); }
Standard_Boolean AlgoGeom_RefSurfaceAdaptor::IsVRational() const { return ref().IsVRational(); }
opencascade::handle<Geom_BezierSurface> AlgoGeom_RefSurfaceAdaptor::Bezier() const { return ref().Bezier(); }
opencascade::handle<Geom_BSplineSurface> AlgoGeom_RefSurfaceAdaptor::BSpline() const { return ref().BSpline(); }
// The remaining queries serve swept and offset surfaces, and again the reference decides how to
// answer for another type.
gp_Ax1 AlgoGeom_RefSurfaceAdaptor::AxeOfRevolution() const { return ref().AxeOfRevolution(); }
gp_Dir AlgoGeom_RefSurfaceAdaptor::Direction() const { return ref().Direction(); }
opencascade::handle<Adaptor3d_Curve> AlgoGeom_RefSurfaceAdaptor::BasisCurve() const { return ref().BasisCurve(); }
opencascade::handle<Adaptor3d_Surface> AlgoGeom_RefSurfaceAdaptor::BasisSurface() const { return ref().BasisSurface(); }
Standard_Real AlgoGeom_RefSurfaceAdaptor::OffsetValue() const { return ref().OffsetValue(); }

} // namespace internal
} // namespace velto

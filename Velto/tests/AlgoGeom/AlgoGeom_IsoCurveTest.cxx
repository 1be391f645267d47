#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_SurfaceAdaptor.hxx>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax3.hxx>

using velto::internal::AlgoGeom_IsoCurve;

namespace {

boost::intrusive_ptr<Geom_Surface> AlgoGeom_IsoCurveTest_Cylinder()
{
    // Periodic in U, V trimmed to [0, 10].
    return boost::intrusive_ptr<Geom_Surface> (
        new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3(), 2.), 0., 10., Standard_False));
}

} // namespace

TEST (AlgoGeom_IsoCurveTest, RangeAndPeriodicityOfTheRunningDirection)
{
    const boost::intrusive_ptr<Geom_Surface> aCyl = AlgoGeom_IsoCurveTest_Cylinder();
    const Handle (AlgoGeom_IsoCurve) aU = new AlgoGeom_IsoCurve (aCyl, GeomAbs_IsoU, 0.5);
    EXPECT_FALSE (aU->IsPeriodic());
    EXPECT_FALSE (aU->IsClosed());
    EXPECT_EQ (aU->FirstParameter(), 0.);
    EXPECT_EQ (aU->LastParameter(), 10.);

    const Handle (AlgoGeom_IsoCurve) aV = new AlgoGeom_IsoCurve (aCyl, GeomAbs_IsoV, 3.);
    EXPECT_TRUE (aV->IsPeriodic());
    EXPECT_TRUE (aV->IsClosed());
    EXPECT_DOUBLE_EQ (aV->Period(), 2. * M_PI);
    EXPECT_DOUBLE_EQ (aV->LastParameter(), 2. * M_PI);
    EXPECT_NEAR (aV->Value (M_PI / 2.).Y(), 2., 1e-15);
    EXPECT_EQ (aV->Value (M_PI / 2.).Z(), 3.);

    EXPECT_THROW (AlgoGeom_IsoCurve (boost::intrusive_ptr<Geom_Surface>(), GeomAbs_IsoU, 0.), Standard_NullObject);
}

TEST (AlgoGeom_IsoCurveTest, DerivativesAreTheSurfaceDerivativesInTheRunningDirection)
{
    const boost::intrusive_ptr<Geom_Surface> aBSpline (AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 2, 3).get());
    for (GeomAbs_IsoType aType : { GeomAbs_IsoU, GeomAbs_IsoV }) {
        const Handle (AlgoGeom_IsoCurve) anIso = new AlgoGeom_IsoCurve (aBSpline, aType, 0.3);
        for (double t : { 0.15, 0.4, 0.9 }) {
            AlgoGeom_TestTools::CheckCurveDerivatives (*anIso, t, 1e-5);
        }
        const gp_Pnt aP = anIso->Value (0.7);
        const gp_Pnt aS = aType == GeomAbs_IsoU ? aBSpline->Value (0.3, 0.7) : aBSpline->Value (0.7, 0.3);
        EXPECT_TRUE (aP.IsEqual (aS, 0.));

        // Continuity, intervals and resolution of the running direction.
        const velto::internal::AlgoGeom_SurfaceAdaptor anAdaptor (aBSpline);
        const bool isU = aType == GeomAbs_IsoU;
        EXPECT_EQ (anIso->NbIntervals (GeomAbs_C2), isU ? anAdaptor.NbVIntervals (GeomAbs_C2) : anAdaptor.NbUIntervals (GeomAbs_C2));
        EXPECT_EQ (anIso->Continuity(), isU ? anAdaptor.VContinuity() : anAdaptor.UContinuity());
        EXPECT_EQ (anIso->Resolution (0.1), isU ? anAdaptor.VResolution (0.1) : anAdaptor.UResolution (0.1));
        TColStd_Array1OfReal aT (1, anIso->NbIntervals (GeomAbs_C2) + 1);
        anIso->Intervals (aT, GeomAbs_C2);
        EXPECT_EQ (aT (aT.Upper()), isU ? 2. : 1.);
        std::array<double, 2> anExt { 1., 1. };
        anIso->DomainExtension (anExt);
        EXPECT_EQ (anExt[0] + anExt[1], 0.);
    }

    // Own surfaces are evaluated through their own evaluators.
    const boost::intrusive_ptr<Geom_Surface> aPoly (new AlgoGeom_TestTools::PolySurface());
    AlgoGeom_TestTools::CheckCurveDerivatives (*Handle (AlgoGeom_IsoCurve) (new AlgoGeom_IsoCurve (aPoly, GeomAbs_IsoU, 0.4)), 1.1, 1e-5);
    AlgoGeom_TestTools::CheckCurveDerivatives (*Handle (AlgoGeom_IsoCurve) (new AlgoGeom_IsoCurve (aPoly, GeomAbs_IsoV, 1.4)), 0.2, 1e-5);

    // Order 4: nothing evaluated, still true.
    const Handle (AlgoGeom_IsoCurve) anIso = new AlgoGeom_IsoCurve (aBSpline, GeomAbs_IsoU, 0.3);
    gp_Pnt aP (9., 9., 9.);
    gp_Vec aV[4];
    EXPECT_TRUE (anIso->DN (0.5, 4, aP, aV));
    EXPECT_EQ (aP.X(), 9.);
}

TEST (AlgoGeom_IsoCurveTest, ReverseOnlyChangesTheReversedParameter)
{
    const boost::intrusive_ptr<Geom_Surface> aCyl = AlgoGeom_IsoCurveTest_Cylinder();
    const Handle (AlgoGeom_IsoCurve) anIso = new AlgoGeom_IsoCurve (aCyl, GeomAbs_IsoU, 1.);
    const gp_Pnt aBefore = anIso->Value (3.);
    EXPECT_EQ (anIso->ReversedParameter (3.), 3.);
    anIso->Reverse();
    EXPECT_EQ (anIso->ReversedParameter (3.), 7.);
    EXPECT_EQ (anIso->ReversedParameter (12.), 0.);    // clamped
    EXPECT_EQ (anIso->ReversedParameter (-4.), 10.);
    EXPECT_TRUE (anIso->Value (3.).IsEqual (aBefore, 0.));

    const Handle (AlgoGeom_IsoCurve) aCopy = Handle (AlgoGeom_IsoCurve)::DownCast (anIso->Copy());
    ASSERT_FALSE (aCopy.IsNull());
    EXPECT_EQ (aCopy->ReversedParameter (3.), 3.);       // a copy is not reversed
    EXPECT_NE (aCopy->Surface(), anIso->Surface());      // and has its own surface
    EXPECT_EQ (aCopy->IsoType(), GeomAbs_IsoU);
    EXPECT_EQ (aCopy->IsoValue(), 1.);
    EXPECT_TRUE (aCopy->Value (3.).IsEqual (aBefore, 0.));

    anIso->Transform (gp_Trsf());
    EXPECT_EQ (anIso->TransformedParameter (4., gp_Trsf()), 4.);
    EXPECT_EQ (anIso->ParametricTransformation (gp_Trsf()), 1.);
}

/*
 * Tests a 3D curve defined by a 2D curve laid on a surface, using one cubic pcurve and one
 * B-spline patch from a shared fixture. Its values and derivatives are held against the kernel's
 * adaptor, a hand-written chain rule and finite differences. Reversal, copying and transformation
 * are then checked against points sampled beforehand. The last test evaluates one shared object
 * from eight threads and compares the results with values computed earlier on a single thread.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_CurveOnSurface.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Standard_NullObject.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <thread>
#include <vector>

using velto::internal::AlgoGeom_CurveOnSurface;

namespace {

// A C2 pcurve wandering inside [0, 1] x [0, 2].
Handle (Geom2d_BSplineCurve) AlgoGeom_CurveOnSurfaceTest_PCurve()
{
    // OCCT arrays keep the bounds they are given, here 1 to 5, hence the shift by one when reading
    // the C array.
    TColgp_Array1OfPnt2d aPoles (1, 5);
    const double aUV[5][2] = { { 0.1, 0.2 }, { 0.3, 1.1 }, { 0.5, 0.4 }, { 0.8, 1.6 }, { 0.9, 1.9 } };
    for (int i = 1; i <= 5; ++i) {
        aPoles (i) = gp_Pnt2d (aUV[i - 1][0], aUV[i - 1][1]);
    }
    TColStd_Array1OfReal aKnots (1, 3);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aKnots (3) = 2.;
    // The multiplicities must add up to poles + degree + 1: 4 + 1 + 4 = 9 = 5 + 3 + 1. The single
    // inner knot at 1 leaves a cubic C2 there, which the continuity check relies on; a
    // multiplicity of 2 would make it C1.
    TColStd_Array1OfInteger aMults (1, 3);
    aMults (1) = 4;
    aMults (2) = 1;
    aMults (3) = 4;
    return new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 3);
}

struct AlgoGeom_CurveOnSurfaceTest_Data
{
    Handle (Geom2d_Curve) myPCurve = AlgoGeom_CurveOnSurfaceTest_PCurve();
    Handle (Geom_Surface) mySurface = AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 2, 2);

    Handle (AlgoGeom_CurveOnSurface) Make() const
    {
        // The curve gets the fixture's own objects, not copies, so tests can compare it with
        // myPCurve and mySurface directly.
        return new AlgoGeom_CurveOnSurface (boost::intrusive_ptr<Geom2d_Curve> (myPCurve.get()),
                                            boost::intrusive_ptr<Geom_Surface> (mySurface.get()));
    }
};

// The curve against the kernel's curve-on-surface adaptor over the same
// pcurve and surface, to order 2: the kernel's third derivative is wrong
// (the finite-difference checks hold the curve's).
void AlgoGeom_CurveOnSurfaceTest_CompareWithKernel (const Geom_Curve& theCurve, const Handle (Geom2d_Curve)& thePCurve,
                                                    const Handle (Geom_Surface)& theSurface, const std::string& theWhat)
{
    const Adaptor3d_CurveOnSurface aKernel (new Geom2dAdaptor_Curve (thePCurve), new GeomAdaptor_Surface (theSurface));
    // A step of 0.25 is exact in binary, so on the range 0 to 2 the loop reaches the last
    // parameter and checks nine points, both ends included.
    for (double t = thePCurve->FirstParameter(); t <= thePCurve->LastParameter(); t += 0.25) {
        gp_Pnt aP, aQ;
        gp_Vec aV[3], aW[3];
        theCurve.D3 (t, aP, aV[0], aV[1], aV[2]);
        aKernel.D3 (t, aQ, aW[0], aW[1], aW[2]);
        AlgoGeom_TestTools::ExpectNear (aP, aQ, 1e-12, theWhat + " point");
        for (int k = 0; k < 2; ++k) {
            // The tolerance grows with the vector: a derivative of length 9 may differ by 1e-8,
            // one near zero by 1e-9.
            AlgoGeom_TestTools::ExpectNear (aV[k], aW[k], 1e-9 * (1. + aW[k].Magnitude()), theWhat + " D" + std::to_string (k + 1));
        }
    }
}

} // namespace

TEST (AlgoGeom_CurveOnSurfaceTest, EvaluatesThePCurveThroughTheSurface)
{
    const AlgoGeom_CurveOnSurfaceTest_Data aData;
    const Handle (AlgoGeom_CurveOnSurface) aC = aData.Make();
    EXPECT_EQ (aC->FirstParameter(), 0.);

    // A straight pcurve on a patch quadratic along it: the third derivative
    // is null.
    const Handle (AlgoGeom_CurveOnSurface) aQuadratic = new AlgoGeom_CurveOnSurface (
        boost::intrusive_ptr<Geom2d_Curve> (new Geom2d_Line (gp_Pnt2d (0.1, 0.2), gp_Dir2d (0.6, 0.8))),
        boost::intrusive_ptr<Geom_Surface> (AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 1.).get()));
    // At 0.3 the line is at (0.28, 0.44), well inside the unit patch.
    EXPECT_LT (aQuadratic->DN (0.3, 3).Magnitude(), 1e-12);
    AlgoGeom_TestTools::CheckCurveDerivatives (*aQuadratic, 0.3, 1e-4);
    EXPECT_EQ (aC->LastParameter(), 2.);
    AlgoGeom_CurveOnSurfaceTest_CompareWithKernel (*aC, aData.myPCurve, aData.mySurface, "plain");
    // The parameters lie on both sides of the pcurve's inner knot at 1 but not on it, because a
    // cubic's third derivative may jump there.
    for (double t : { 0.3, 0.9, 1.6 }) {
        AlgoGeom_TestTools::CheckCurveDerivatives (*aC, t, 1e-4);
        gp_Pnt2d aUV;
        gp_Vec2d aW;
        aData.myPCurve->D1 (t, aUV, aW);
        gp_Pnt aS;
        gp_Vec aSu, aSv;
        aData.mySurface->D1 (aUV.X(), aUV.Y(), aS, aSu, aSv);
        gp_Pnt aP;
        gp_Vec aV;
        aC->D1 (t, aP, aV);
        AlgoGeom_TestTools::ExpectNear (aP, aS, 1e-12, "point");
        // The tangent must be Su * u' + Sv * v', with u' and v' taken from the pcurve and Su and
        // Sv from the surface at the pcurve's point.
        AlgoGeom_TestTools::ExpectNear (aV, aSu * aW.X() + aSv * aW.Y(), 1e-12, "chain rule");
    }
    // Marker values that no evaluation here would produce, so that a write to the outputs shows
    // up.
    gp_Pnt aP (7., 7., 7.);
    gp_Vec aV[4];
    aV[0].SetCoord (8., 8., 8.);
    // Order 4 is answered with true, yet the point and the first vector keep their markers.
    // Callers can't take true as proof that the outputs were filled at this order.
    EXPECT_TRUE (aC->DN (0.5, 4, aP, aV));
    EXPECT_EQ (aP.X(), 7.);
    EXPECT_EQ (aV[0].X(), 8.);
    // Starting from ones, a call that wrote nothing would leave a sum of 2 and fail.
    std::array<double, 2> anExt { 1., 1. };
    aC->DomainExtension (anExt);
    EXPECT_EQ (anExt[0] + anExt[1], 0.);
    EXPECT_FALSE (aC->IsPeriodic());
    EXPECT_FALSE (aC->IsClosed());

    // A C2 pcurve on a C1 surface is C1.
    const Handle (AlgoGeom_CurveOnSurface) aC1 = new AlgoGeom_CurveOnSurface (
        boost::intrusive_ptr<Geom2d_Curve> (aData.myPCurve.get()),
        boost::intrusive_ptr<Geom_Surface> (new AlgoGeom_TestTools::PolySurface (3, GeomAbs_C1, GeomAbs_CN)));
    EXPECT_EQ (aC1->Continuity(), GeomAbs_C1);
    EXPECT_EQ (aC->Continuity(), GeomAbs_C2);

    // A null pcurve is refused in the constructor itself, even when the surface is valid.
    EXPECT_THROW (AlgoGeom_CurveOnSurface (boost::intrusive_ptr<Geom2d_Curve>(), boost::intrusive_ptr<Geom_Surface> (aData.mySurface.get())),
                  Standard_NullObject);
}

TEST (AlgoGeom_CurveOnSurfaceTest, ReverseTransformAndCopy)
{
    const AlgoGeom_CurveOnSurfaceTest_Data aData;
    const Handle (AlgoGeom_CurveOnSurface) aC = aData.Make();
    const Handle (AlgoGeom_CurveOnSurface) aCopy = Handle (AlgoGeom_CurveOnSurface)::DownCast (aC->Copy());
    ASSERT_FALSE (aCopy.IsNull());
    // The copy must own a separate pcurve and surface. If it shared them, transforming the copy
    // below would move the original as well.
    EXPECT_NE (aCopy->PCurve(), aC->PCurve());
    EXPECT_NE (aCopy->Surface(), aC->Surface());

    // The reference samples have to be taken before Reverse, which changes aC in place. They sit
    // at 0, 0.5, 1, 1.5 and 2, so index i stands for parameter 0.5 * i in the loops below.
    std::vector<gp_Pnt> aBefore;
    std::vector<gp_Vec> aTangents;
    for (double t = 0.; t <= 2.; t += 0.5) {
        gp_Pnt aP;
        gp_Vec aV;
        aC->D1 (t, aP, aV);
        aBefore.push_back (aP);
        aTangents.push_back (aV);
    }
    aC->Reverse();
    for (size_t i = 0; i < aBefore.size(); ++i) {
        const double t = 0.5 * i;
        gp_Pnt aP;
        gp_Vec aV;
        aC->D1 (aC->ReversedParameter (t), aP, aV);
        AlgoGeom_TestTools::ExpectNear (aP, aBefore[i], 1e-12, "reversed point");
        // The same point is passed in the opposite direction, so the tangent keeps its length and
        // changes sign.
        AlgoGeom_TestTools::ExpectNear (aV, -aTangents[i], 1e-9, "reversed tangent");
    }
    // The pcurve is read back from aC because the reversed curve no longer follows the one in the
    // fixture.
    AlgoGeom_CurveOnSurfaceTest_CompareWithKernel (*aC, Handle (Geom2d_Curve) (aC->PCurve().get()), aData.mySurface, "reversed");

    gp_Trsf aTrsf;
    aTrsf.SetRotation (gp_Ax1 (gp_Pnt (1., 2., 3.), gp_Dir (1., 1., 0.)), 0.7);
    aCopy->Transform (aTrsf);
    for (size_t i = 0; i < aBefore.size(); ++i) {
        AlgoGeom_TestTools::ExpectNear (aCopy->Value (0.5 * i), aBefore[i].Transformed (aTrsf), 1e-12, "transformed");
    }
    // A transformation moves the surface and leaves the pcurve in parameter space as it was, so
    // the copy is compared over the fixture's pcurve and its own moved surface. This also needs
    // the earlier Reverse of aC to have left the fixture's pcurve in its forward direction.
    AlgoGeom_CurveOnSurfaceTest_CompareWithKernel (*aCopy, aData.myPCurve, Handle (Geom_Surface) (aCopy->Surface().get()), "transformed");
    // The copied object is unchanged.
    AlgoGeom_TestTools::ExpectNear (aC->Value (aC->ReversedParameter (0.)), aBefore[0], 1e-12, "original after the copy moved");
    // Under a rotation the parametrisation stays put: 0.4 maps to 0.4 and the scale factor is 1.
    EXPECT_NEAR (aC->TransformedParameter (0.4, aTrsf), 0.4, 1e-15);
    EXPECT_NEAR (aC->ParametricTransformation (aTrsf), 1., 1e-15);
}

TEST (AlgoGeom_CurveOnSurfaceTest, ManyThreadsOneObject)
{
    const AlgoGeom_CurveOnSurfaceTest_Data aData;
    const Handle (AlgoGeom_CurveOnSurface) aC = aData.Make();
    const int aNbParams = 400;
    std::vector<gp_Pnt> anExpected (aNbParams);
    std::vector<gp_Vec> anExpectedD2 (aNbParams);
    for (int i = 0; i < aNbParams; ++i) {
        gp_Vec aV1;
        // Dividing by aNbParams - 1 makes the last index land on the end of the range: 2 * 399 /
        // 399 = 2.
        aC->D2 (2. * i / (aNbParams - 1), anExpected[i], aV1, anExpectedD2[i]);
    }
    // One counter per thread, allocated before any thread starts. Each thread writes its own
    // element, so no lock is needed, and the main thread reads them after the joins.
    std::vector<int> aMismatches (8, 0);
    std::vector<std::thread> aThreads;
    for (int k = 0; k < 8; ++k) {
        // k is captured by value because the loop changes it while the threads run; the objects
        // captured by reference outlive the joins.
        aThreads.emplace_back ([&, k]() {
            for (int r = 0; r < 5; ++r) {
                for (int j = 0; j < aNbParams; ++j) {
                    // Since 7 and 400 share no factor, a round visits each index exactly once. The
                    // offset by k * 53 starts the threads at different places: thread 0 begins at
                    // 0, 7, 14 and thread 1 at 53, 60, 67, so at any moment they tend to evaluate
                    // different spots.
                    const int i = (j * 7 + k * 53 + r) % aNbParams;
                    gp_Pnt aP;
                    gp_Vec aV1, aV2;
                    aC->D2 (2. * i / (aNbParams - 1), aP, aV1, aV2);
                    const gp_Vec aD3 = aC->DN (2. * i / (aNbParams - 1), 1);
                    // Point and second derivative must match the single-threaded run with no
                    // tolerance, as the same call with the same input has to repeat its result.
                    // The vector aD3 holds the first derivative from DN, a different call from D2,
                    // hence the 1e-12.
                    if (!aP.IsEqual (anExpected[i], 0.) || (aV2 - anExpectedD2[i]).Magnitude() != 0. || (aD3 - aV1).Magnitude() > 1e-12) {
                        ++aMismatches[k];
                    }
                }
                // n intervals have n + 1 bounds. These calls, and Resolution after them, have no
                // checked result; they run so that they overlap with evaluations in other threads.
                TColStd_Array1OfReal aT (1, aC->NbIntervals (GeomAbs_C2) + 1);
                aC->Intervals (aT, GeomAbs_C2);
                aC->Resolution (1e-3);
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ (aMismatches[k], 0) << "thread " << k;
    }
}

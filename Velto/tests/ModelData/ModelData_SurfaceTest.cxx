/*
 * Checks the surface classes against the kernel's Geom_Surface objects that they wrap. A surface
 * is built from plain values or from a kernel handle, converted back to that handle, and its
 * points, derivatives and curvatures are compared with what the kernel computes. Copies share one
 * kernel surface, so an in-place change shows through each copy, while Transformed gives an
 * independent result. The B-spline cases also cover the count rules tested before the kernel is
 * reached, and the layout of pole and weight arrays.
 */
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_BSplineSurface.hxx>
#include <ModelData_BezierSurface.hxx>
#include <ModelData_Circle.hxx>
#include <ModelData_ConicalSurface.hxx>
#include <ModelData_CylindricalSurface.hxx>
#include <ModelData_Factory.hxx>
#include <ModelData_Line.hxx>
#include <ModelData_OffsetSurface.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_RectangularTrimmedSurface.hxx>
#include <ModelData_SphericalSurface.hxx>
#include <ModelData_SurfaceOfLinearExtrusion.hxx>
#include <ModelData_SurfaceOfRevolution.hxx>
#include <ModelData_ToroidalSurface.hxx>
#include <ModelData_Transformation.hxx>

#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using namespace velto;

namespace {

// Runs theF and returns the text of a std::invalid_argument, or an empty string if nothing was
// thrown. Other exception types, such as the kernel's failures, pass through, so a wrong kind of
// error cannot be taken for the expected message.
std::string ModelData_SurfaceTest_Message (const std::function<void()>& theF)
{
    try {
        theF();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

} // namespace

// A null surface answers queries with neutral values instead of failing: undefined type,
// continuity 0, false, or another null surface.
TEST (ModelData_SurfaceTest, NullSurface)
{
    ModelData_Surface aS;
    EXPECT_TRUE (aS.IsNull());
    EXPECT_EQ (aS.Type(), ModelData_SrfT_Undefined);
    EXPECT_EQ (aS.Continuity(), 0);
    ModelData_Point aP;
    // Order 0 asks for the point alone, so no array is needed for derivatives.
    EXPECT_FALSE (aS.DN (0, 0, 0, aP, nullptr));
    EXPECT_TRUE (aS.Transformed (ModelData_Transformation()).IsNull());
    ModelData_Vector aMax (1, 1, 1), aMin;
    aS.Curvature (0., 0., aMax, aMin);  // zero vectors from untouched zero outputs
    EXPECT_EQ (aMax.X(), 0.);
}

// Wrapping a surface's kernel handle again must give the same type and an equal surface, for each
// of the eleven kinds.
TEST (ModelData_SurfaceTest, FactoryRoundTrip)
{
    const ModelData_Axis3Placement anAx;
    // A 2 x 2 net whose last point is lifted to z = 1, so the patch is not flat.
    const ModelData_Point aNet[4] = { ModelData_Point (0, 0, 0), ModelData_Point (0, 1, 0),
                                      ModelData_Point (1, 0, 0), ModelData_Point (1, 1, 1) };
    const double aKnots[2] = { 0., 1. };
    // For degree 1 the multiplicities sum to 4, which matches 2 poles + degree 1 + 1.
    const int aMults[2] = { 2, 2 };
    const ModelData_Plane aPlane (anAx);
    // The circle stands in the XZ plane with radius 1 and its centre 5 from the Z axis, so
    // revolving it about Z gives a ring that does not touch the axis.
    const ModelData_Circle aCircle (ModelData_Axis2Placement (ModelData_Point (5, 0, 0), ModelData_Direction (0, 1, 0), ModelData_Direction (1, 0, 0)), 1.);
    // The position in this array is the expected value of ModelData_SurfaceType, from 0 to 10, and
    // the loop below relies on it. The entries are stored as the base class, so the type has to
    // come from the wrapped surface and not from the C++ class.
    const ModelData_Surface aSurfaces[] = {
        aPlane,
        ModelData_CylindricalSurface (anAx, 2.),
        ModelData_ConicalSurface (anAx, 0.3, 2.),
        ModelData_SphericalSurface (anAx, 2.),
        ModelData_ToroidalSurface (anAx, 5., 1.),
        ModelData_SurfaceOfLinearExtrusion (aCircle, ModelData_Direction (0, 0, 1)),
        ModelData_SurfaceOfRevolution (aCircle, ModelData_Point(), ModelData_Direction (0, 0, 1)),
        ModelData_BezierSurface (aNet, 2, 2),
        ModelData_BSplineSurface (aNet, 2, 2, aKnots, aKnots, 2, 2, aMults, aMults, 1, 1, false, false),
        ModelData_OffsetSurface (ModelData_SphericalSurface (anAx, 2.), 0.5),
        ModelData_RectangularTrimmedSurface (aPlane, 0., 1., 0., 2.),
    };
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ (aSurfaces[i].Type(), ModelData_SurfaceType (i)) << i;
        const opencascade::handle<Geom_Surface>& aK = aSurfaces[i];
        const ModelData_Surface aBack = internal::ModelData_Factory::Create (aK);
        EXPECT_EQ (aBack.Type(), ModelData_SurfaceType (i)) << i;
        EXPECT_TRUE (aBack == aSurfaces[i]) << i;
        // Tolerance 0 demands the kernel's own coordinates, with no rounding added by the wrapper.
        EXPECT_TRUE (aSurfaces[i].Value (0.3, 0.4).IsEqual (ModelData_Point (aK->Value (0.3, 0.4)), 0.)) << i;
    }
}

// A trimmed surface that comes from the kernel must be recognised along with the basis surface
// inside it.
TEST (ModelData_SurfaceTest, TrimmedOverPlane)
{
    Handle (Geom_RectangularTrimmedSurface) aK = new Geom_RectangularTrimmedSurface (new Geom_Plane (gp::XOY()), 0., 1., 0., 1.);
    const ModelData_Surface aS = internal::ModelData_Factory::Create (Handle (Geom_Surface) (aK));
    EXPECT_EQ (aS.Type(), ModelData_SrfT_Trimmed);
    const ModelData_RectangularTrimmedSurface& aT = static_cast<const ModelData_RectangularTrimmedSurface&> (aS);
    EXPECT_EQ (aT.BasisSurface().Type(), ModelData_SrfT_Plane);

    // The final flag picks the trimmed direction: true limits U to 2..3 and leaves V alone, which
    // on a plane is practically unbounded.
    const ModelData_RectangularTrimmedSurface aUOnly (ModelData_Plane (ModelData_Axis3Placement()), 2., 3., true);
    EXPECT_DOUBLE_EQ (aUOnly.UMin(), 2.);
    EXPECT_LT (aUOnly.VMin(), -1e99); // V keeps the basis range
    // A U range from 1 to 1 is empty, so the kernel refuses it and its failure reaches the caller.
    EXPECT_THROW (ModelData_RectangularTrimmedSurface (ModelData_Plane (ModelData_Axis3Placement()), 1., 1., 0., 1.), Standard_Failure);
}

TEST (ModelData_SurfaceTest, DNCounts)
{
    const ModelData_SphericalSurface aS (ModelData_Axis3Placement(), 2.);
    ModelData_Point aP;
    ModelData_Vector aD[10];
    for (ModelData_Vector& v : aD) {
        // 42 marks slots that DN has not written, which shows exactly how far it goes into the
        // array.
        v.SetCoord (42, 42, 42);
    }
    // Order 2 writes 2 first and 3 second derivatives, thus indices 0 to 4.
    ASSERT_TRUE (aS.DN (0.2, 0.3, 2, aP, aD));
    EXPECT_NE (aD[4].X(), 42.);
    EXPECT_EQ (aD[5].X(), 42.); // exactly five vectors
    gp_Pnt aKP; gp_Vec aKU, aKV, aKUU, aKVV, aKUV;
    static_cast<const opencascade::handle<Geom_Surface>&> (aS)->D2 (0.2, 0.3, aKP, aKU, aKV, aKUU, aKVV, aKUV);
    // The second derivatives are stored as UU, VV, UV, in the kernel's order: index 3 is VV and
    // the mixed one comes last at 4.
    EXPECT_DOUBLE_EQ (aD[3].Z(), aKVV.Z());
    EXPECT_DOUBLE_EQ (aD[4].Y(), aKUV.Y());
    // Orders above 3 are refused.
    EXPECT_FALSE (aS.DN (0.2, 0.3, 4, aP, aD));
    EXPECT_TRUE (aS.DN (0.2, 0.3, 3, aP, aD));
    // Order 3 adds four vectors: 2 + 3 + 4 = 9 fill indices 0 to 8, so index 9 still holds the
    // mark.
    EXPECT_NE (aD[8].X(), 42.);
    EXPECT_EQ (aD[9].X(), 42.);
}

TEST (ModelData_SurfaceTest, CurvatureAndNormal)
{
    // Braces are used because with parentheses this would be read as a function declaration.
    const ModelData_Plane aPlane { ModelData_Axis3Placement() };
    // Non-zero start values prove that the zero curvature of the plane is really written to the
    // outputs.
    ModelData_Vector aMax (1, 1, 1), aMin (1, 1, 1);
    aPlane.Curvature (0.5, 0.5, aMax, aMin);
    EXPECT_EQ (aMax.Modulus(), 0.);
    EXPECT_EQ (aMin.Modulus(), 0.);
    ModelData_Direction aN;
    aPlane.Normal (1., 2., aN);
    EXPECT_DOUBLE_EQ (aN.Z(), 1.);

    const ModelData_SphericalSurface aSphere (ModelData_Axis3Placement(), 2.);
    double aMaxC = 0., aMinC = 0.;
    ModelData_Direction aD1, aD2;
    // This overload gives directions and values separately, whereas the one above combines them
    // into vectors.
    aSphere.Curvature (0.3, 0.2, aD1, aD2, aMaxC, aMinC);
    GeomLProp_SLProps aProps (static_cast<const opencascade::handle<Geom_Surface>&> (aSphere), 0.3, 0.2, 2, 1e-7);
    EXPECT_DOUBLE_EQ (aMaxC, aProps.MaxCurvature());
    // A sphere of radius 2 has curvature 1/2. Its sign depends on which way the normal points,
    // hence the absolute value.
    EXPECT_NEAR (std::abs (aMinC), 0.5, 1e-12);

    // At the pole the curvature is undefined: the outputs stay untouched.
    double aKeep = 42.;
    // The components are kept as given, not normalised, so 9 can serve as a mark here.
    ModelData_Direction aKeepD (9, 9, 9);
    aSphere.Curvature (0., M_PI / 2, aKeepD, aD2, aKeep, aMinC);
    GeomLProp_SLProps aPole (static_cast<const opencascade::handle<Geom_Surface>&> (aSphere), 0., M_PI / 2, 2, 1e-7);
    // The kernel decides whether the curvature exists at the pole, and the checks apply only if it
    // says no.
    if (!aPole.IsCurvatureDefined()) {
        EXPECT_EQ (aKeep, 42.);
        EXPECT_EQ (aKeepD.X(), 9.);
        // The vector overload differs from the one above: where the curvature is undefined it
        // gives a zero vector.
        aSphere.Curvature (0., M_PI / 2, aMax, aMin);
        EXPECT_EQ (aMax.Modulus(), 0.);
    }
}

TEST (ModelData_SurfaceTest, ElementaryParametersAndPlanes)
{
    const ModelData_Plane aPlane { ModelData_Axis3Placement() };
    // The height 7 above the plane is dropped: the parameters are those of the point's projection.
    const ModelData_Point2d aUV = aPlane.Parameter (ModelData_Point (2, 3, 7));
    EXPECT_DOUBLE_EQ (aUV.X(), 2.);
    EXPECT_DOUBLE_EQ (aUV.Y(), 3.);

    // The coefficients are those of 0x + 0y + 1z - 5 = 0, which is the plane z = 5.
    const ModelData_Plane aZ5 (0, 0, 1, -5);
    EXPECT_DOUBLE_EQ (aZ5.Value (0.3, 0.7).Z(), 5.);
    EXPECT_DOUBLE_EQ (std::abs (aZ5.Direction().Z()), 1.);

    const ModelData_CylindricalSurface aCyl (ModelData_Axis3Placement(), 2.);
    // (0, 2, 5) lies a quarter turn from the X axis and 5 up, so U is pi/2 and V is 5.
    const ModelData_Point2d aCUV = aCyl.Parameter (ModelData_Point (0, 2, 5));
    EXPECT_DOUBLE_EQ (aCUV.X(), M_PI / 2);
    EXPECT_DOUBLE_EQ (aCUV.Y(), 5.);
    EXPECT_DOUBLE_EQ (aCyl.Radius(), 2.);

    const ModelData_ConicalSurface aCone (ModelData_Axis3Placement(), 0.3, 2.);
    EXPECT_DOUBLE_EQ (aCone.Angle(), 0.3);
    EXPECT_DOUBLE_EQ (aCone.Radius(), 2.);
    const ModelData_Point aOnCone = aCone.Value (1., 2.);
    // Evaluating a point and asking for its parameters must return to (1, 2); the tolerance covers
    // the trigonometric rounding.
    const ModelData_Point2d aConeUV = aCone.Parameter (aOnCone);
    EXPECT_NEAR (aConeUV.X(), 1., 1e-12);
    EXPECT_NEAR (aConeUV.Y(), 2., 1e-12);

    const ModelData_ToroidalSurface aTorus (ModelData_Axis3Placement(), 5., 1.);
    const ModelData_Point2d aTUV = aTorus.Parameter (aTorus.Value (0.5, 1.5));
    EXPECT_NEAR (aTUV.X(), 0.5, 1e-12);
    EXPECT_NEAR (aTUV.Y(), 1.5, 1e-12);
    EXPECT_DOUBLE_EQ (aTorus.MinorRadius(), 1.);

    // A kernel-rejected radius propagates.
    EXPECT_THROW (ModelData_SphericalSurface (ModelData_Axis3Placement(), -1.), Standard_Failure);
}

TEST (ModelData_SurfaceTest, SweptAndOffset)
{
    // The line runs parallel to the Z axis at distance 3.
    const ModelData_Line aLine (ModelData_Point (3, 0, 0), ModelData_Direction (0, 0, 1));
    const ModelData_SurfaceOfRevolution aRev (aLine, ModelData_Point (0, 0, 0), ModelData_Direction (0, 0, 1));
    EXPECT_EQ (aRev.BasisCurve().Type(), ModelData_CT_Line);
    EXPECT_DOUBLE_EQ (aRev.Direction().Z(), 1.);
    EXPECT_DOUBLE_EQ (aRev.Location().X(), 0.);
    const ModelData_SurfaceOfLinearExtrusion anExt (ModelData_Circle (ModelData_Axis2Placement(), 1.), ModelData_Direction (0, 0, 2));
    EXPECT_DOUBLE_EQ (anExt.Direction().Z(), 1.); // normalised
    const ModelData_OffsetSurface anOff (ModelData_Plane (ModelData_Axis3Placement()), 2.);
    EXPECT_EQ (anOff.BasisSurface().Type(), ModelData_SrfT_Plane);
    // The basis plane is z = 0, so an offset of 2 along its normal puts the points at z = 2.
    EXPECT_DOUBLE_EQ (anOff.Value (1, 1).Z(), 2.);

    // Copying does not duplicate the kernel surface, and the two calls below differ in how they
    // treat that sharing.
    ModelData_Surface aCopy = anOff;
    // Transformed works on a new surface: the result is at 2 + 1 = 3 while anOff stays at 2.
    const ModelData_Surface aMoved = aCopy.Transformed (ModelData_Transformation (ModelData_Vector (0, 0, 1)));
    EXPECT_DOUBLE_EQ (aMoved.Value (1, 1).Z(), 3.);
    EXPECT_DOUBLE_EQ (anOff.Value (1, 1).Z(), 2.);
    // Translate changes the shared surface in place, so even the const anOff moves from 2 to 3.
    aCopy.Translate (ModelData_Vector (0, 0, 1));
    EXPECT_DOUBLE_EQ (anOff.Value (1, 1).Z(), 3.); // shared
}

TEST (ModelData_SurfaceTest, BSplineCountRules)
{
    const ModelData_Point aNet[20];
    const double aK01[2] = { 0., 1. };
    const double aK0123[4] = { 0., 1., 2., 3. };
    const int aM44[2] = { 4, 4 };
    const int aM1111[4] = { 1, 1, 1, 1 };
    const int aM22[2] = { 2, 2 };
    const std::string aCount = "Mismatched number of poles and multiplicities";
    EXPECT_EQ (ModelData_SurfaceTest_Message ([&] {
        // Multiplicities 4 + 4 with degree 3 call for 8 - 3 - 1 = 4 poles. U has 4, but V is given
        // 5 and is refused by the count rule.
        ModelData_BSplineSurface (aNet, 4, 5, aK01, aK01, 2, 2, aM44, aM44, 3, 3, false, false); }), aCount);
    // The 4 x 4 patch passes our rules and reaches the kernel (flat net: fine).
    ModelData_Point aGrid[16];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            aGrid[i * 4 + j].SetCoord (i, j, 0.);
        }
    }
    EXPECT_NO_THROW (ModelData_BSplineSurface (aGrid, 4, 4, aK01, aK01, 2, 2, aM44, aM44, 3, 3, false, false));
    // U periodic degree 2 with four unit multiplicities, V linear.
    ModelData_Point aRing[6];
    for (int i = 0; i < 3; ++i) {
        // Three directions 2.1 radians apart, close to a third of a turn, each with one pole at z
        // = 0 and one at z = 1.
        aRing[i * 2].SetCoord (std::cos (i * 2.1), std::sin (i * 2.1), 0.);
        aRing[i * 2 + 1].SetCoord (std::cos (i * 2.1), std::sin (i * 2.1), 1.);
    }
    // In a periodic direction the last multiplicity repeats the first and is left out: 1 + 1 + 1 +
    // 1 - 1 = 3 poles in U. V is not periodic and needs 4 - 1 - 1 = 2.
    EXPECT_NO_THROW (ModelData_BSplineSurface (aRing, 3, 2, aK0123, aK01, 4, 2, aM1111, aM22, 2, 1, true, false));
    EXPECT_EQ (ModelData_SurfaceTest_Message ([&] {
        // The same knots with 4 poles in U break the periodic rule, which allows 3.
        ModelData_BSplineSurface (aNet, 4, 2, aK0123, aK01, 4, 2, aM1111, aM22, 2, 1, true, false); }), aCount);
    const int aM11[2] = { 1, 1 };
    EXPECT_EQ (ModelData_SurfaceTest_Message ([&] {
        // V passes the pole count, since 1 + 1 - 1 - 1 = 0 poles are given, so a separate rule on
        // multiplicities and degree has to refuse it.
        ModelData_BSplineSurface (aNet, 2, 0, aK01, aK01, 2, 2, aM22, aM11, 1, 1, false, false); }),
        "Mismatched multiplicities and degree");
}

TEST (ModelData_SurfaceTest, BSplineNetIsUMajor)
{
    ModelData_Point aNet[6];
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            // V runs fastest in the array, and z spells out the position: 10 times the U index
            // plus the V index.
            aNet[i * 3 + j].SetCoord (i, j, i * 10 + j);
        }
    }
    const double aUK[2] = { 0., 1. };
    const double aVK[2] = { 0., 1. };
    const int aUM[2] = { 2, 2 };
    const int aVM[2] = { 3, 3 };
    // The weights 2 and 3 sit at indices 1 and 4, so mixing up U and V would be noticed.
    const double aW[6] = { 1, 2, 1, 1, 3, 1 };
    const ModelData_BSplineSurface aS (aNet, aW, 2, 3, aUK, aVK, 2, 2, aUM, aVM, 1, 2, false, false);
    EXPECT_EQ (aS.UDegree(), 1);
    EXPECT_EQ (aS.VDegree(), 2);
    EXPECT_EQ (aS.NumberOfVPoles(), 3);
    // Pole indices start at 1, so (2, 1) is i = 1, j = 0 with z = 10.
    EXPECT_DOUBLE_EQ (aS.Pole (2, 1).Z(), 10.);
    // Pole (2, 2) is array element 1 * 3 + 1 = 4, whose weight is 3.
    EXPECT_DOUBLE_EQ (aS.Weight (2, 2), 3.);
    ModelData_Point anOut[6];
    EXPECT_EQ (aS.Poles (anOut), 6);
    EXPECT_DOUBLE_EQ (anOut[3].Z(), 10.); // pole (2, 1) is the fourth element
    double aWOut[6];
    EXPECT_EQ (aS.Weights (aWOut), 6);
    EXPECT_EQ (aWOut[4], 3.);
    // With no array to fill, the call copies nothing and returns 0.
    EXPECT_EQ (aS.UKnots (nullptr), 0);
    double aKOut[2]; int aMOut[2];
    EXPECT_EQ (aS.VKnots (aKOut), 2);
    EXPECT_EQ (aS.VMultiplicities (aMOut), 2);
    EXPECT_EQ (aMOut[1], 3);

    // A Bezier patch needs no knots: its degrees are the pole counts less one, here 1 and 2.
    const ModelData_BezierSurface aB (aNet, 2, 3);
    EXPECT_EQ (aB.UDegree(), 1);
    EXPECT_EQ (aB.VDegree(), 2);
    ModelData_Point aBOut[6];
    EXPECT_EQ (aB.Poles (aBOut), 6);
    // The last element is i = 1, j = 2, hence 10 + 2 = 12.
    EXPECT_DOUBLE_EQ (aBOut[5].Z(), 12.);
    // Without weights the surface is not rational, and each pole counts as 1.
    EXPECT_DOUBLE_EQ (aB.Weight (1, 1), 1.);
}

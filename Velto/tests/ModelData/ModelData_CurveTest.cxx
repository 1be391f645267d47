/*
 * Checks the curve handles in 3D and 2D against the kernel's Geom and Geom2d curves they wrap. A
 * handle pairs a shared kernel object with a curve type, so copies see each other's changes, while
 * Transformed and Reversed yield a curve of their own. The tests cover null handles, the factory
 * that rebuilds a handle from a kernel curve, evaluation, normals and parameters, then trimmed,
 * offset, B-spline and Bezier curves. Two kinds of errors are told apart: std::invalid_argument
 * from the count checks made before construction, and Standard_Failure from the kernel itself.
 */
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_BSplineCurve.hxx>
#include <ModelData_BSplineCurve2d.hxx>
#include <ModelData_BezierCurve.hxx>
#include <ModelData_BezierCurve2d.hxx>
#include <ModelData_Circle.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_Ellipse.hxx>
#include <ModelData_Ellipse2d.hxx>
#include <ModelData_Factory.hxx>
#include <ModelData_GeomHelper.hxx>
#include <ModelData_Hyperbola.hxx>
#include <ModelData_Hyperbola2d.hxx>
#include <ModelData_Line.hxx>
#include <ModelData_Line2d.hxx>
#include <ModelData_OffsetCurve.hxx>
#include <ModelData_OffsetCurve2d.hxx>
#include <ModelData_Parabola.hxx>
#include <ModelData_Parabola2d.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_TrimmedCurve.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <ModelData_Vector.hxx>

#include <GC_MakeSegment.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GeomLProp_CLProps.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>

using namespace velto;

namespace {

// Runs the callable and returns the text of a std::invalid_argument, or an empty string when
// nothing is thrown. Other exceptions, such as the kernel's Standard_Failure, are not caught and
// leave the helper, so an empty result really means that the call finished.
template <typename F>
std::string ModelData_CurveTest_Message (F theF)
{
    try {
        theF();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST (ModelData_CurveTest, NullCurve)
{
    ModelData_Curve aC;
    EXPECT_TRUE (aC.IsNull());
    EXPECT_EQ (aC.Type(), ModelData_CT_Undefined);
    EXPECT_EQ (aC.Continuity(), 0);
    EXPECT_EQ (aC.Curvature (0.5), 0.);
    // Starts from a recognisable value, so that the later check can tell an untouched output from
    // one reset to the origin.
    ModelData_Point aP (7, 7, 7);
    EXPECT_FALSE (aC.DN (0., 0, aP, nullptr));
    aC.D0 (0., aP);
    EXPECT_EQ (aP.X(), 7.); // untouched
    // Operations that build a new curve answer a null handle for a null source and do not throw.
    EXPECT_TRUE (aC.Transformed (ModelData_Transformation()).IsNull());
    EXPECT_TRUE (aC.Reversed().IsNull());
    ModelData_Direction aN (1, 2, 3);
    aC.Normal (0., aN);
    // The direction still holds the component it was given, so Normal wrote nothing.
    EXPECT_EQ (aN.Y(), 2.);
    EXPECT_TRUE (ModelData_Curve2d().IsNull());
    EXPECT_EQ (ModelData_Curve2d().Type(), ModelData_CT_Undefined);
}

// Every kind round-trips through its handle and the factory: the factory
// shares the kernel object and picks the class of the kind.
TEST (ModelData_CurveTest, FactoryRoundTrip3d)
{
    const ModelData_Axis2Placement anAx;
    const ModelData_Line aLine (ModelData_Point (0, 0, 0), ModelData_Direction (1, 0, 0));
    const ModelData_Point aPoles[4] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 0),
                                        ModelData_Point (2, -1, 0), ModelData_Point (3, 0, 1) };
    const double aKnots[2] = { 0., 1. };
    // For a non-periodic curve the multiplicities must add up to poles + degree + 1, here 4 + 4 =
    // 4 + 3 + 1.
    const int aMults[2] = { 4, 4 };
    // The elements are stored by value as ModelData_Curve, which slices off the derived class. The
    // kind therefore has to survive in the base part, and that is what the Type() checks in the
    // loop rely on.
    const ModelData_Curve aCurves[] = {
        aLine,
        ModelData_Circle (anAx, 2.),
        ModelData_Ellipse (anAx, 3., 1.),
        ModelData_Hyperbola (anAx, 3., 1.),
        ModelData_Parabola (anAx, 0.5),
        ModelData_BezierCurve (aPoles, 4),
        ModelData_BSplineCurve (aPoles, 4, aKnots, 2, aMults, 3, false),
        ModelData_OffsetCurve (ModelData_Circle (anAx, 2.), 0.5, ModelData_Direction (0, 0, 1)),
        ModelData_TrimmedCurve (aLine, 0., 5.),
    };
    // Must stay in step with aCurves, as the loop pairs the two by index and takes its length from
    // this table.
    const ModelData_CurveType aTypes[] = { ModelData_CT_Line, ModelData_CT_Circle, ModelData_CT_Ellipse,
                                           ModelData_CT_Hyperbola, ModelData_CT_Parabola, ModelData_CT_Bezier,
                                           ModelData_CT_BSpline, ModelData_CT_Offset, ModelData_CT_Trimmed };
    for (size_t i = 0; i < sizeof (aTypes) / sizeof (aTypes[0]); ++i) {
        EXPECT_EQ (aCurves[i].Type(), aTypes[i]);
        const opencascade::handle<Geom_Curve>& aK = aCurves[i];
        const ModelData_Curve aBack = internal::ModelData_Factory::Create (aK);
        EXPECT_EQ (aBack.Type(), aTypes[i]) << i;
        // Handles are equal only when they share the kernel object, so this fails if the factory
        // copies the curve.
        EXPECT_TRUE (aBack == aCurves[i]) << i;
        EXPECT_EQ (internal::ModelData_CurveFactory::Create (aK).Type(), aTypes[i]) << i;
        // Value and evaluation are the kernel's.
        const double u = 0.3; // inside every domain of the table
        // A tolerance of zero is fair here, because both sides evaluate the same kernel object at
        // the same parameter.
        EXPECT_TRUE (aCurves[i].Value (u).IsEqual (ModelData_Point (aK->Value (u)), 0.)) << i;
    }
    EXPECT_TRUE (internal::ModelData_Factory::Create (opencascade::handle<Geom_Curve>()).IsNull());
}

TEST (ModelData_CurveTest, FactoryRoundTrip2d)
{
    const ModelData_Axis2Placement2d anAx;
    const ModelData_Line2d aLine (ModelData_Point2d (0, 0), ModelData_Direction2d (1, 0));
    const ModelData_Point2d aPoles[3] = { ModelData_Point2d (0, 0), ModelData_Point2d (1, 1), ModelData_Point2d (2, 0) };
    const double aKnots[2] = { 0., 1. };
    // Same count rule as in 3D, with degree 2: 3 + 3 = 3 + 2 + 1.
    const int aMults[2] = { 3, 3 };
    const ModelData_Curve2d aCurves[] = {
        aLine,
        ModelData_Circle2d (anAx, 2.),
        ModelData_Ellipse2d (anAx, 3., 1.),
        ModelData_Hyperbola2d (anAx, 3., 1.),
        ModelData_Parabola2d (anAx, 0.5),
        ModelData_BezierCurve2d (aPoles, 3),
        ModelData_BSplineCurve2d (aPoles, 3, aKnots, 2, aMults, 2, false),
        ModelData_OffsetCurve2d (ModelData_Circle2d (anAx, 2.), 0.5),
        ModelData_TrimmedCurve2d (aLine, 0., 5.),
    };
    for (int i = 0; i < 9; ++i) {
        // The cast works only while the first five enumerators run from 0 in the order of the
        // table: line, circle, ellipse, hyperbola, parabola. The later kinds are named one by one
        // and do not depend on their values.
        const ModelData_CurveType anExpected = i < 5 ? ModelData_CurveType (i)
                                             : (i == 5 ? ModelData_CT_Bezier : i == 6 ? ModelData_CT_BSpline
                                                : i == 7 ? ModelData_CT_Offset : ModelData_CT_Trimmed);
        EXPECT_EQ (aCurves[i].Type(), anExpected) << i;
        // The explicit cast selects the conversion to the 2D kernel handle and with it the
        // matching overload of Create.
        const ModelData_Curve2d aBack = internal::ModelData_Factory::Create (static_cast<const opencascade::handle<Geom2d_Curve>&> (aCurves[i]));
        EXPECT_EQ (aBack.Type(), anExpected) << i;
        EXPECT_TRUE (aBack == aCurves[i]);
    }
}

TEST (ModelData_CurveTest, SharingAndCopies)
{
    ModelData_Circle aC (ModelData_Axis2Placement(), 1.);
    ModelData_Curve aCopy = aC;
    EXPECT_TRUE (aCopy == aC);
    // Translate changes the kernel object in place, so the original circle moves along with the
    // copy.
    aCopy.Translate (ModelData_Vector (0, 0, 5));
    EXPECT_DOUBLE_EQ (aC.Value (0.).Z(), 5.); // shared kernel object

    // Transformed works on a copy of the kernel object: the point at parameter 0 moves from X = 1
    // to 2 in the result only.
    const ModelData_Curve aMoved = aC.Transformed (ModelData_Transformation (ModelData_Vector (1, 0, 0)));
    EXPECT_DOUBLE_EQ (aMoved.Value (0.).X(), 2.);
    EXPECT_DOUBLE_EQ (aC.Value (0.).X(), 1.); // source unchanged
    EXPECT_EQ (aMoved.Type(), ModelData_CT_Circle);

    // Equal but distinct kernel objects are different handles.
    EXPECT_FALSE (ModelData_Circle (ModelData_Axis2Placement(), 1.) == ModelData_Circle (ModelData_Axis2Placement(), 1.));

    // Move assignment exchanges.
    ModelData_Curve a = ModelData_Line (ModelData_Point(), ModelData_Direction (0, 1, 0));
    ModelData_Curve b = aC;
    // The two handles swap contents, so b is not null afterwards but holds the line that a had
    // before.
    a = std::move (b);
    EXPECT_EQ (a.Type(), ModelData_CT_Circle);
    EXPECT_EQ (b.Type(), ModelData_CT_Line);

    // The reversed circle is still a circle but has its own kernel object, hence the inequality.
    const ModelData_Curve aRev = aC.Reversed();
    EXPECT_EQ (aRev.Type(), ModelData_CT_Circle);
    EXPECT_FALSE (aRev == aC);
}

TEST (ModelData_CurveTest, DNAndContinuity)
{
    const ModelData_Circle aC (ModelData_Axis2Placement(), 2.);
    ModelData_Point aP;
    ModelData_Vector aD[3];
    // Derivatives go up to order 3, so 4 is refused. An order above 0 also needs an array to write
    // to, while order 0 yields the point alone and accepts a null pointer.
    EXPECT_FALSE (aC.DN (0.1, 4, aP, aD));
    EXPECT_FALSE (aC.DN (0.1, 1, aP, nullptr));
    EXPECT_TRUE (aC.DN (0.1, 0, aP, nullptr));
    EXPECT_DOUBLE_EQ (aP.X(), 2. * std::cos (0.1));
    // Asserted because the derivatives are read next. The array starts with the first derivative,
    // so aD[2] is the third and is compared with the kernel's aK3.
    ASSERT_TRUE (aC.DN (0.1, 3, aP, aD));
    gp_Pnt aKP; gp_Vec aK1, aK2, aK3;
    static_cast<const opencascade::handle<Geom_Curve>&> (aC)->D3 (0.1, aKP, aK1, aK2, aK3);
    EXPECT_DOUBLE_EQ (aD[2].Y(), aK3.Y());
    // A circle is smooth to any order, which is reported as 3, the highest value in use.
    EXPECT_EQ (aC.Continuity(), 3);

    // Geometric and parametric continuity of the same order share a number, and CN is capped at 3.
    const struct { GeomAbs_Shape myIn; int myOut; } aCases[] = {
        { GeomAbs_C0, 0 }, { GeomAbs_G1, 1 }, { GeomAbs_C1, 1 }, { GeomAbs_G2, 2 },
        { GeomAbs_C2, 2 }, { GeomAbs_C3, 3 }, { GeomAbs_CN, 3 } };
    for (const auto& c : aCases) {
        EXPECT_EQ (internal::ModelData_GeomHelper::ConvertContinuity (c.myIn), c.myOut);
    }
    // The curvature of a circle is the reciprocal of its radius, 1 / 2, at any parameter.
    EXPECT_DOUBLE_EQ (aC.Curvature (0.3), 0.5);
}

TEST (ModelData_CurveTest, LineNormals)
{
    // The expected normals follow p x (p x Z), normalised. For p = (a, 0, b) that is (ab, 0,
    // -a*a): (1, 0, 0) gives (0, 0, -1), and the diagonal gives equal parts of X and -Z. Along +Z
    // the product vanishes as well, and X is expected there too.
    const struct { ModelData_Direction myDir; ModelData_Direction myNormal; } aCases[] = {
        { ModelData_Direction (0, 0, 1), ModelData_Direction (1, 0, 0) },
        { ModelData_Direction (1, 0, 0), ModelData_Direction (0, 0, -1) },
        { ModelData_Direction (1, 0, 1), ModelData_Direction (M_SQRT1_2, 0, -M_SQRT1_2) },
        // Along -Z the construction p x (p x Z) vanishes: the normal is X
        // rather than a normalised zero vector.
        { ModelData_Direction (0, 0, -1), ModelData_Direction (1, 0, 0) },
    };
    for (const auto& c : aCases) {
        const ModelData_Line aLine (ModelData_Point(), c.myDir);
        ModelData_Direction aN;
        // Normalising a zero vector would throw, so the two directions along Z depend on the zero
        // case being caught first.
        ASSERT_NO_THROW (aLine.Normal (0., aN));
        EXPECT_NEAR (aN.X(), c.myNormal.X(), 1e-15);
        EXPECT_NEAR (aN.Y(), c.myNormal.Y(), 1e-15);
        EXPECT_NEAR (aN.Z(), c.myNormal.Z(), 1e-15);
    }
    ModelData_Direction2d aN2;
    // In 2D the normal is the direction turned a quarter to the left: (x, y) becomes (-y, x), so
    // (1, 0) gives (-0, 1). The comparison treats -0 and 0 as equal.
    ModelData_Line2d (ModelData_Point2d(), ModelData_Direction2d (1, 0)).Normal (0., aN2);
    EXPECT_EQ (aN2.X(), -0.);
    EXPECT_EQ (aN2.Y(), 1.);

    // Other curves take the kernel's normal.
    const ModelData_Circle aC (ModelData_Axis2Placement(), 2.);
    ModelData_Direction aCN;
    aC.Normal (0., aCN);
    // At parameter 0 the point is (2, 0, 0) and the normal points to the centre, along -X.
    EXPECT_NEAR (aCN.X(), -1., 1e-15);
}

TEST (ModelData_CurveTest, Parameters)
{
    const ModelData_Circle aC (ModelData_Axis2Placement(), 1.);
    EXPECT_DOUBLE_EQ (aC.Parameter (ModelData_Point (0, 1, 0)), M_PI / 2);
    const ModelData_Line aL (ModelData_Point (1, 0, 0), ModelData_Direction (0, 1, 0));
    // The point need not lie on the line; its offset from the location is projected on the
    // direction: (4, 3, 0) . (0, 1, 0) = 3.
    EXPECT_DOUBLE_EQ (aL.Parameter (ModelData_Point (5, 3, 0)), 3.);
    EXPECT_DOUBLE_EQ (aL.Location().X(), 1.);
    EXPECT_DOUBLE_EQ (aL.Direction().Y(), 1.);
    const ModelData_Ellipse anE (ModelData_Axis2Placement(), 2., 1.);
    // The point is the end of the minor axis, a quarter of the way round; the tolerance allows for
    // rounding.
    EXPECT_NEAR (anE.Parameter (ModelData_Point (0, 1, 0)), M_PI / 2, 1e-12);
    EXPECT_DOUBLE_EQ (anE.MajorRadius(), 2.);
    // A conic handle over a non-conic kind answers the largest double.
    const ModelData_Conic aWrongKind (Handle (Geom_Circle) (new Geom_Circle (gp::XOY(), 1.)), ModelData_CT_Line);
    EXPECT_EQ (aWrongKind.Parameter (ModelData_Point()), DBL_MAX);
    const ModelData_Circle2d aC2 (ModelData_Axis2Placement2d(), 1.);
    EXPECT_DOUBLE_EQ (aC2.Parameter (ModelData_Point2d (0, 1)), M_PI / 2);
}

TEST (ModelData_CurveTest, TrimmedAndOffsetBasis)
{
    const ModelData_Line aLine (ModelData_Point(), ModelData_Direction (1, 0, 0));
    const ModelData_TrimmedCurve aT (aLine, 1., 3.);
    // The basis curve comes back with its own kind, not as the trimmed kind of the curve that
    // wraps it.
    EXPECT_EQ (aT.BasisCurve().Type(), ModelData_CT_Line);
    EXPECT_DOUBLE_EQ (aT.UMin(), 1.);
    EXPECT_DOUBLE_EQ (aT.UMax(), 3.);

    // A kernel trimmed curve is a trimmed curve even over a line.
    Handle (Geom_TrimmedCurve) aSeg = GC_MakeSegment (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Value();
    EXPECT_EQ (internal::ModelData_Factory::Create (Handle (Geom_Curve) (aSeg)).Type(), ModelData_CT_Trimmed);

    // Periodic trims are adjusted into the period.
    const ModelData_TrimmedCurve aArc (ModelData_Circle (ModelData_Axis2Placement(), 1.), 7., 8.);
    // The circle's period is 2 pi, so a trim that starts at 7 is shifted back by one turn to about
    // 0.717.
    EXPECT_NEAR (aArc.UMin(), 7. - 2. * M_PI, 1e-12);

    const ModelData_OffsetCurve anO (ModelData_Circle (ModelData_Axis2Placement(), 2.), 0.5, ModelData_Direction (0, 0, 1));
    EXPECT_EQ (anO.BasisCurve().Type(), ModelData_CT_Circle);
    EXPECT_DOUBLE_EQ (anO.Offset(), 0.5);
    EXPECT_DOUBLE_EQ (anO.Direction().Z(), 1.);

    // Kernel construction errors pass through.
    EXPECT_THROW (ModelData_TrimmedCurve (aLine, 1., 1.), Standard_Failure);
    // The wrapper has no radius check of its own to get past: the kernel refuses the negative
    // radius, and its exception reaches the caller as it is.
    EXPECT_THROW (ModelData_Circle (ModelData_Axis2Placement(), -1.), Standard_Failure);
}

TEST (ModelData_CurveTest, BSplineCountRules)
{
    const ModelData_Point aPoles[5] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 0), ModelData_Point (2, 1, 0),
                                        ModelData_Point (3, 0, 0), ModelData_Point (4, 0, 0) };
    const double aKnots[4] = { 0., 1., 2., 3. };
    const int aMults44[2] = { 4, 4 };
    const int aMults22[2] = { 2, 2 };
    const int aMults11[2] = { 1, 1 };
    const int aMults1111[4] = { 1, 1, 1, 1 };
    const std::string aCount = "Mismatched number of poles and multiplicities";
    const std::string aDegree = "Mismatched multiplicities and degree";
    // Non-periodic curves need poles = sum of multiplicities - degree - 1: {4, 4} at degree 3
    // gives 4, so 5 poles fail. Periodic curves leave one end multiplicity out of the sum and do
    // not subtract the degree: {1, 1, 1, 1} gives 3. The case of 0 poles with {1, 1} at degree 1
    // satisfies the count, 2 - 1 - 1 = 0, and so gets as far as the degree message.
    const struct { int myNbPoles; const int* myMults; int myNbKnots; int myDegree; bool myPeriodic; std::string myError; } aCases[] = {
        { 4, aMults44, 2, 3, false, "" },
        { 5, aMults44, 2, 3, false, aCount },
        { 2, aMults22, 2, 1, false, "" },
        { 1, aMults11, 2, 1, false, aCount },
        { 0, aMults11, 2, 1, false, aDegree },
        { 3, aMults1111, 4, 2, true, "" },
        { 4, aMults1111, 4, 2, true, aCount },
        { 0, aMults11, 0, 1, true, "" },  // no knots: periodic count rule reads no multiplicity
    };
    for (const auto& c : aCases) {
        const std::string aMsg = ModelData_CurveTest_Message ([&] {
            internal::ModelData_GeomHelper::CheckBSplineCounts (c.myNbPoles, c.myMults, c.myNbKnots, c.myDegree, c.myPeriodic);
        });
        EXPECT_EQ (aMsg, c.myError) << c.myNbPoles << " poles, degree " << c.myDegree;
    }
    // Through the constructors: the checks come first, the kernel's after.
    EXPECT_EQ (ModelData_CurveTest_Message ([&] { ModelData_BSplineCurve (aPoles, 5, aKnots, 2, aMults44, 3, false); }), aCount);
    // The null pole array does no harm because the counts are rejected before any pole is read.
    EXPECT_EQ (ModelData_CurveTest_Message ([&] { ModelData_BSplineCurve2d (nullptr, 0, aKnots, 2, aMults11, 1, false); }), aDegree);
    EXPECT_NO_THROW (ModelData_BSplineCurve (aPoles, 3, aKnots, 4, aMults1111, 2, true));
    // Zero poles and zero knots satisfy the periodic count rule, so the checks let this through
    // and the kernel is the one to refuse it.
    EXPECT_THROW (ModelData_BSplineCurve (aPoles, 0, aKnots, 0, aMults11, 1, true), Standard_Failure);
}

TEST (ModelData_CurveTest, BSplineArraysRoundTrip)
{
    const ModelData_Point aPoles[4] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 2, 0),
                                        ModelData_Point (2, -1, 1), ModelData_Point (3, 0, 0) };
    const double aWeights[4] = { 1., 2., 0.5, 1. };
    const double aKnots[2] = { 0., 1. };
    const int aMults[2] = { 4, 4 };
    const ModelData_BSplineCurve aC (aPoles, aWeights, 4, aKnots, 2, aMults, 3, false);
    EXPECT_EQ (aC.Degree(), 3);
    EXPECT_EQ (aC.NumberOfKnots(), 2);
    EXPECT_EQ (aC.NumberOfPoles(), 4);
    // Single items are addressed from 1, as in the kernel, while the arrays start at 0: Weight (2)
    // is aWeights[1] and Pole (3) is aPoles[2].
    EXPECT_EQ (aC.Multiplicity (2), 4);
    EXPECT_DOUBLE_EQ (aC.Weight (2), 2.);
    EXPECT_TRUE (aC.Pole (3).IsEqual (aPoles[2], 0.));

    // Without an array to fill, the getters return 0 and not the number of items. The sizes have
    // to come from NumberOfKnots and NumberOfPoles.
    EXPECT_EQ (aC.Knots (nullptr), 0);
    // The caller provides arrays large enough for all items, since the getters take a pointer
    // without a length and return how many items they wrote.
    double aK[2]; int aM[2]; ModelData_Point aP[4]; double aW[4];
    EXPECT_EQ (aC.Knots (aK), 2);
    EXPECT_EQ (aC.Multiplicities (aM), 2);
    EXPECT_EQ (aC.Poles (aP), 4);
    EXPECT_EQ (aC.Weights (aW), 4);
    EXPECT_EQ (aK[1], 1.);
    EXPECT_EQ (aM[0], 4);
    EXPECT_TRUE (aP[1].IsEqual (aPoles[1], 0.));
    EXPECT_EQ (aW[2], 0.5);

    // Equal weights are stored as non-rational by the kernel's rationality check.
    const double aOnes[4] = { 2., 2., 2., 2. };
    const ModelData_BSplineCurve aNonRat (aPoles, aOnes, 4, aKnots, 2, aMults, 3, false);
    EXPECT_FALSE (static_cast<const opencascade::handle<Geom_BSplineCurve>&> (aNonRat)->IsRational());

    // Out-of-range indices are the kernel's range error.
    EXPECT_THROW (aC.Pole (5), Standard_Failure);
}

TEST (ModelData_CurveTest, Bezier)
{
    const ModelData_Point aPoles[3] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 0), ModelData_Point (2, 0, 0) };
    const ModelData_BezierCurve aC (aPoles, 3);
    // The degree of a Bezier curve is one less than its number of poles.
    EXPECT_EQ (aC.Degree(), 2);
    double aW[3];
    // The curve was built without weights, yet the array is filled, with 1 for each pole.
    EXPECT_EQ (aC.Weights (aW), 3);
    EXPECT_EQ (aW[0], 1.);
    EXPECT_EQ (aW[2], 1.);
    EXPECT_EQ (aC.Poles (nullptr), 0);
    const ModelData_Point2d aP2[2] = { ModelData_Point2d (0, 0), ModelData_Point2d (1, 1) };
    const double aW2[2] = { 1., 3. };
    // Two poles make a weighted curve of degree 1, and Weight counts from 1 here too, so index 2
    // reads the value 3.
    const ModelData_BezierCurve2d aC2 (aP2, aW2, 2);
    EXPECT_EQ (aC2.Degree(), 1);
    EXPECT_DOUBLE_EQ (aC2.Weight (2), 3.);
    EXPECT_THROW (ModelData_BezierCurve (aPoles, 1), Standard_Failure); // the kernel wants two poles
}

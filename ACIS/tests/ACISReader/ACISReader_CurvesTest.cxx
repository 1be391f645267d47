// The analytic curve drivers through a generator made for ACIS: circles,
// ellipses, ellipses stored by their minor axis, lines, with the messages
// of the data they refuse.

#include <ACISTest.hxx>
#include <ACISTestGenerator.hxx>

#include <ACISGTopo_GeneratorHelper.hxx>
#include <ACISBase_Helper.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISGeom_ExpParCur.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_SplineDef.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_SubSplSur.hxx>
#include <ACIS_ReaderParameters.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>

#include <cmath>

namespace {

namespace vi = velto::internal;

// The length of theMajor is the major radius, and the ratio times that length gives the other
// radius. Nothing is normalised or checked here, so a test can pass a zero normal or a NaN ratio
// straight on to the driver.
opencascade::handle<vi::ACISGeom_EllipseDef> ACISReaderCurves_Ellipse (const gp_XYZ& theNormal, const gp_XYZ& theMajor, double theRatio)
{
    opencascade::handle<vi::ACISGeom_EllipseDef> anEllipse = new vi::ACISGeom_EllipseDef();
    anEllipse->centre      = gp_XYZ (1, 2, 3);
    anEllipse->normal      = theNormal;
    anEllipse->majorAxis   = theMajor;
    anEllipse->radiusRatio = theRatio;
    return anEllipse;
}

} // namespace

// The ratio and the two axes decide between a circle, an ellipse, a B-spline and no curve at all.
// In the table a failure text goes with a missing curve, and a warning with a curve that is still
// delivered.
TEST (ACISReader_Curves, EllipsesByTheirRatio)
{
    struct Case
    {
        const char*           Name;
        gp_XYZ                Normal, Major;
        double                Ratio;
        const opencascade::handle<Standard_Type> Type; // null: no curve
        const char*           Fail;
        const char*           Warning;
    };
    // A ratio of 1 + 5e-10 still counts as a circle, although it is above 1. A ratio of 2 on a
    // major radius of 1 gives a minor radius of 2, which Geom_Ellipse does not accept, hence the
    // B-spline. A major axis along the normal still leaves a circle its centre, plane and radius
    // and loses only the start of its parameter, while an ellipse also loses its orientation.
    const std::vector<Case> aCases = {
        {"ratio 1", gp_XYZ (0, 0, 1), gp_XYZ (2, 0, 0), 1.0 + 5e-10, STANDARD_TYPE (Geom_Circle), "", ""},
        {"ratio 0.5", gp_XYZ (0, 0, 1), gp_XYZ (2, 0, 0), 0.5, STANDARD_TYPE (Geom_Ellipse), "", ""},
        {"ratio 0", gp_XYZ (0, 0, 1), gp_XYZ (2, 0, 0), 0.0, nullptr, "Invalid radius ratio value", ""},
        {"ratio 2", gp_XYZ (0, 0, 1), gp_XYZ (1, 0, 0), 2.0, STANDARD_TYPE (Geom_BSplineCurve), "",
         "Major radius is less than minor. Converted to B-Spline"},
        {"colinear circle", gp_XYZ (0, 0, 1), gp_XYZ (0, 0, 3), 1.0, STANDARD_TYPE (Geom_Circle), "",
         "Colinear normal and major radius axes. Parametrization cannot be used"},
        {"colinear ellipse", gp_XYZ (0, 0, 1), gp_XYZ (0, 0, 3), 0.5, nullptr, "Colinear normal and major radius axes", ""},
        {"zero normal", gp_XYZ (0, 0, 0), gp_XYZ (2, 0, 0), 1.0, nullptr, "Invalid ellipse data", ""},
        {"NaN ratio", gp_XYZ (0, 0, 1), gp_XYZ (2, 0, 0), std::nan (""), nullptr, "Invalid ellipse data", ""},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1000.0);
        const opencascade::handle<vi::ACISGeom_EllipseDef> anEllipse = ACISReaderCurves_Ellipse (aCase.Normal, aCase.Major, aCase.Ratio);
        opencascade::handle<Standard_Transient> aResult;
        aGenerator->Paste (anEllipse, aResult, true);
        if (aCase.Type.IsNull()) {
            EXPECT_TRUE (aResult.IsNull());
        } else {
            ASSERT_FALSE (aResult.IsNull());
            // The dynamic type is compared exactly, so a derived or related curve class would not
            // pass.
            EXPECT_EQ (aResult->DynamicType(), aCase.Type);
        }
        // Both texts are compared in full for each case, so an empty expectation proves that
        // nothing was reported.
        EXPECT_EQ (ACISTest::Messages (*aGenerator, anEllipse, Message_Fail), aCase.Fail);
        EXPECT_EQ (ACISTest::Messages (*aGenerator, anEllipse, Message_Warning), aCase.Warning);
    }
}

TEST (ACISReader_Curves, MinorAxisEllipseKeepsTheFilesParametrisation)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
    // The stored major radius is 1 and the other radius is 2, along normal x major, which is the y
    // axis.
    const opencascade::handle<vi::ACISGeom_EllipseDef> anEllipse = ACISReaderCurves_Ellipse (gp_XYZ (0, 0, 1), gp_XYZ (1, 0, 0), 2.0);
    opencascade::handle<Standard_Transient> aResult;
    aGenerator->Paste (anEllipse, aResult, true);
    const opencascade::handle<Geom_BSplineCurve> aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (aResult);
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_TRUE (aCurve->IsPeriodic());
    // The longer half axis is reached at t = pi/2, at the point (1, 4, 3). The period starts there
    // instead of at 0, and the parameters still mean what they mean in the record.
    EXPECT_NEAR (aCurve->FirstParameter(), M_PI / 2.0, 1e-12);
    EXPECT_NEAR (aCurve->LastParameter(), 5.0 * M_PI / 2.0, 1e-12);
    for (double t = M_PI / 2.0; t < 5.0 * M_PI / 2.0; t += 0.1) {
        // centre + cos t * major + 2 sin t * (normal x major)
        const gp_Pnt anExpected (1.0 + std::cos (t), 2.0 + 2.0 * std::sin (t), 3.0);
        // A rational spline cannot follow cosine and sine of its parameter exactly, so the
        // tolerance here is far wider than the one used for the bounds.
        EXPECT_LT (aCurve->Value (t).Distance (anExpected), 1e-5) << t;
    }
}

TEST (ACISReader_Curves, StraightScalesItsRootNotItsDirection)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (10.0);
    opencascade::handle<vi::ACISGeom_StraightDef> aStraight = new vi::ACISGeom_StraightDef();
    aStraight->rootPoint = gp_XYZ (1, 0, 0);
    // The length 2 is deliberate. Geom_Line keeps only a unit direction, so the length has to
    // return through the parameter conversion: 3 x 2 x 10 = 60.
    aStraight->direction = gp_XYZ (0, 0, 2);
    opencascade::handle<Standard_Transient> aResult;
    aGenerator->Paste (aStraight, aResult, true);
    const opencascade::handle<Geom_Line> aLine = opencascade::handle<Geom_Line>::DownCast (aResult);
    ASSERT_FALSE (aLine.IsNull());
    EXPECT_LT (aLine->Position().Location().Distance (gp_Pnt (10, 0, 0)), 1e-12);
    EXPECT_TRUE (aLine->Position().Direction().IsEqual (gp_Dir (0, 0, 1), 1e-12));
    // ACIS parameters scale with the stored direction's length: 0..3 is 0..60.
    EXPECT_DOUBLE_EQ (aStraight->ConvertedParameter (3.0, 10.0), 60.0);
}

TEST (ACISReader_Surfaces, SubSurfaceThatIsItsOwnBasisEndsWithAFail)
{
    // A "ref" inside a record to the record itself: the sub-surface's basis
    // is the sub-surface.
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
    opencascade::handle<vi::ACISGeom_SubSplSur>   aSub       = new vi::ACISGeom_SubSplSur();
    opencascade::handle<vi::ACISGeom_SplineDef>   aDef       = new vi::ACISGeom_SplineDef();
    // The two records now hold each other: the definition points to the sub-surface, whose parent
    // is the definition. Converting one therefore asks for the other while the first is still
    // under way.
    aDef->splSur                                             = aSub;
    aSub->parent                                             = aDef;
    opencascade::handle<Standard_Transient> aResult;
    // The call has to return with a null result instead of recursing without end.
    aGenerator->Paste (aDef, aResult, true);
    EXPECT_TRUE (aResult.IsNull());
    // The generator's cycle message, then the driver's own.
    const std::string aFails = ACISTest::Messages (*aGenerator, aSub, Message_Fail);
    EXPECT_NE (aFails.find ("cyclic"), std::string::npos) << aFails;
    EXPECT_NE (aFails.find ("Failed to translate basis surface"), std::string::npos) << aFails;
    // The failure climbs outwards: the sub-surface reports its missing basis, and the definition
    // then reports the sub-surface.
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aDef, Message_Fail), "Failed to translate associated definition");
    // Break the cycle so that the records are freed.
    aSub->parent.Nullify();
}

// Several p-curve records refer to one explicit curve. Records that change nothing share a single
// result, while an offset or a reversal has to work on a copy, or the shared curve would move for
// its other users.
TEST (ACISReader_PCurves, SharedExplicitCurveReversedAndOffsetOnCopies)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1000.0);
    opencascade::handle<vi::ACISGeom_Bs2CurveDef> aBs = new vi::ACISGeom_Bs2CurveDef();
    aBs->kind           = vi::ACISGeom::Spline_Nubs;
    aBs->degree         = 1;
    aBs->closure        = vi::ACISGeom::Closure_Open;
    aBs->knots          = new TColStd_HArray1OfReal (1, 2);
    aBs->knots->SetValue (1, 0.0);
    aBs->knots->SetValue (2, 1.0);
    // A Geom2d B-spline needs the multiplicities to add up to poles + degree + 1, which is 4 here,
    // but the record gives 2. The driver therefore has to raise each end by one to get a curve
    // through both poles.
    aBs->multiplicities = new TColStd_HArray1OfInteger (1, 2, 1);
    aBs->controlPoints  = new TColgp_HArray1OfPnt2d (1, 2);
    aBs->controlPoints->SetValue (1, gp_Pnt2d (0, 0));
    // With poles (0, 0) and (1, 2) the curve is simply (t, 2t), which makes the points expected
    // below easy to work out.
    aBs->controlPoints->SetValue (2, gp_Pnt2d (1, 2));
    opencascade::handle<vi::ACISGeom_ExpParCur> aParCur = new vi::ACISGeom_ExpParCur();
    aParCur->curve                                      = aBs;
    // Each call makes a new p-curve record around the same aParCur, so a shared result can come
    // only from the common curve, not from a common record.
    auto aDef = [&aParCur] (bool theReversed, double theDu, double theDv) {
        opencascade::handle<vi::ACISGeom_PCurveDef> aNew = new vi::ACISGeom_PCurveDef();
        aNew->parCur                                    = aParCur;
        aNew->reversed                                  = theReversed;
        aNew->real1                                     = theDu;
        aNew->real2                                     = theDv;
        return aNew;
    };
    auto aPaste = [&aGenerator] (const opencascade::handle<Standard_Transient>& theSource) {
        opencascade::handle<Standard_Transient> aResult;
        aGenerator->Paste (theSource, aResult, true);
        return opencascade::handle<velto::internal::BaseGGeom_PCurve>::DownCast (aResult);
    };
    const auto aPlain  = aPaste (aDef (false, 0.0, 0.0));
    const auto aPlain2 = aPaste (aDef (false, 1e-10, 0.0));
    ASSERT_FALSE (aPlain.IsNull());
    // Comparing handles tests identity, not equal geometry. The shift of 1e-10 counts as no shift,
    // so both records must yield the very same object.
    EXPECT_EQ (aPlain, aPlain2);
    // 2D poles are parameters: the unit does not scale them.
    EXPECT_LT (aPlain->Curve()->Value (1.0).Distance (gp_Pnt2d (1, 2)), 1e-12);

    const auto anOffset = aPaste (aDef (false, 0.5, 0.0));
    ASSERT_FALSE (anOffset.IsNull());
    EXPECT_NE (anOffset, aPlain);
    EXPECT_LT (anOffset->Curve()->Value (0.0).Distance (gp_Pnt2d (0.5, 0)), 1e-12);
    // The plain curve is read again after the offset one was made. A shift done in place would
    // have moved its start to (0.5, 0).
    EXPECT_LT (aPlain->Curve()->Value (0.0).Distance (gp_Pnt2d (0, 0)), 1e-12);

    const auto aReversed = aPaste (aDef (true, 0.5, 0.0));
    ASSERT_FALSE (aReversed.IsNull());
    // Reversing turns the parameter range [0, 1] into [-1, 0]. Parameter -0.25 then stands for t =
    // 0.25, the point (0.25, 0.5), which the shift of 0.5 in u moves to (0.75, 0.5).
    EXPECT_DOUBLE_EQ (aReversed->Curve()->FirstParameter(), -1.0);
    EXPECT_DOUBLE_EQ (aReversed->Curve()->LastParameter(), 0.0);
    // Reversed first, then translated: -t is the point of t, moved by 0.5.
    EXPECT_LT (aReversed->Curve()->Value (-0.25).Distance (gp_Pnt2d (0.75, 0.5)), 1e-12);
}

// Blend geometry rebuilt from its definition: radius laws, blend supports,
// rolling-ball and variable-radius blends, vertex blends and their
// boundaries, with the messages of what they leave out.

#include <ACISTest.hxx>
#include <ACISTestDefs.hxx>
#include <ACISTestGenerator.hxx>

#include <ACISGeom_BdyGeomCircle.hxx>
#include <ACISGeom_BdyGeomDeg.hxx>
#include <ACISGeom_BdyGeomPlane.hxx>
#include <ACISGeom_BlendSupCur.hxx>
#include <ACISGeom_BlendSupPnt.hxx>
#include <ACISGeom_BlendSupSur.hxx>
#include <ACISGeom_BlendSupZro.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_RbBlendSplSur.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_VarBlendSplSur.hxx>
#include <ACISGeom_VarCrossSection.hxx>
#include <ACISGeom_VarRadConst.hxx>
#include <ACISGeom_VarRadFixedWidth.hxx>
#include <ACISGeom_VarRadRotEllipse.hxx>
#include <ACISGeom_VarRadTwoEnds.hxx>
#include <ACISGeom_VblSurf.hxx>

#include <BaseGGeom_Surface.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <gp_Lin.hxx>

#include <cmath>

namespace {

namespace vi = velto::internal;

// Source records and results both travel as handles to this common base, so the tests downcast a
// result to the class they expect. A null after the downcast means that nothing was produced or
// that the result is of another class.
typedef opencascade::handle<Standard_Transient> Transient;

// The result handle starts null and is returned as Paste leaves it, so a refused record shows up
// here as a null return. Messages are looked up afterwards by generator and source record, so a
// caller that wants to check them has to keep both at hand.
Transient ACISReaderBlends_Paste (vi::Base_GeneratorV2& theGenerator, const Transient& theSource)
{
    Transient aResult;
    theGenerator.Paste (theSource, aResult, true);
    return aResult;
}

//! A ball of the given offsets rolling between the planes z = 0 and x = 0
//! along the line through (5, 0, 5) parallel to y, defined on [0, 10].
opencascade::handle<vi::ACISGeom_RbBlendSplSur> ACISReaderBlends_Rolling (double theLeft, double theRight)
{
    opencascade::handle<vi::ACISGeom_RbBlendSplSur> aBlend = new vi::ACISGeom_RbBlendSplSur();
    aBlend->leftSupport  = ACISTest::PlaneSupport (gp_XYZ (0, 0, 1), gp_XYZ (1, 0, 0));
    aBlend->rightSupport = ACISTest::PlaneSupport (gp_XYZ (1, 0, 0), gp_XYZ (0, 1, 0));
    // The line is 5 away from z = 0 and 5 away from x = 0, so a ball of radius 5 touches both
    // planes all along it. Offsets of another size would no longer fit these supports.
    aBlend->defCurve     = ACISTest::Line (gp_XYZ (5, 0, 5), gp_XYZ (0, 1, 0), 0.0, 10.0);
    aBlend->leftOffset   = theLeft;
    aBlend->rightOffset  = theRight;
    aBlend->radiusKind   = vi::ACISGeom::BlendRadiusType_OneRadius;
    aBlend->range1Start  = 0.0;
    aBlend->range1End    = 1.0;
    // This v range equals the parameter range of the definition curve, so nothing has to be
    // trimmed. A test that wants a mismatch overwrites these two fields after the call.
    aBlend->range3Start  = 0.0;
    aBlend->range3End    = 10.0;
    aBlend->vClosure     = vi::ACISGeom::Closure_Open;
    return aBlend;
}

// Gives the distance from the point to its nearest projection on the surface.
double ACISReaderBlends_Distance (const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt& thePoint)
{
    GeomAPI_ProjectPointOnSurf aProjector (thePoint, theSurface);
    // LowerDistance raises an exception when there is no projection. The huge value makes a "less
    // than tolerance" check fail in the normal way instead.
    return aProjector.NbPoints() > 0 ? aProjector.LowerDistance() : 1e100;
}

} // namespace

// A radius record is converted on its own, without a blend around it. The law comes back as a 2D
// curve of degree 1 whose X is the first radius and whose Y is the second, running over the
// parameters 0 to 1.
TEST (ACISReader_Blends, RadiusLawsByKind)
{
    struct Case
    {
        const char* Name;
        Transient   Radius;
        // Expected law values at parameters 0 and 1. Y stays 0 for the laws that have a single
        // radius.
        gp_Pnt2d    Start, End;
        // The exact failure text. An empty string means that a law is expected and that no failure
        // may be reported.
        const char* Fail;
    };
    opencascade::handle<vi::ACISGeom_VarRadConst> aConst = new vi::ACISGeom_VarRadConst();
    // The sign is dropped in the law: -4 is expected as (4, 0) at both ends.
    aConst->radius                                       = -4.0;
    opencascade::handle<vi::ACISGeom_VarRadTwoEnds> aTwoEnds = new vi::ACISGeom_VarRadTwoEnds();
    aTwoEnds->startRadius                                    = 2.0;
    // With opposite signs at the two ends the law still runs from 2 to 6. Had the sign been kept,
    // it would pass through zero on the way to -6.
    aTwoEnds->endRadius                                      = -6.0;
    opencascade::handle<vi::ACISGeom_VarRadRotEllipse> anEllipse = new vi::ACISGeom_VarRadRotEllipse();
    anEllipse->firstRadiusStart                                  = 1.0;
    anEllipse->firstRadiusEnd                                    = 2.0;
    anEllipse->secondRadiusStart                                 = 3.0;
    anEllipse->secondRadiusEnd                                   = 4.0;
    // The two extra values take no part in the expected law: the start pairs 1 with 3 and the end
    // pairs 2 with 4, so 5 and 6 appear in neither point.
    anEllipse->extraReal1                                        = 5.0;
    anEllipse->extraReal2                                        = 6.0;
    const std::vector<Case> aCases = {
        {"const", aConst, gp_Pnt2d (4, 0), gp_Pnt2d (4, 0), ""},
        {"two_ends", aTwoEnds, gp_Pnt2d (2, 0), gp_Pnt2d (6, 0), ""},
        {"elliptical", anEllipse, gp_Pnt2d (1, 3), gp_Pnt2d (2, 4), ""},
        {"fixed_distance", new vi::ACISGeom_VarRadFixedWidth(), gp_Pnt2d(), gp_Pnt2d(), "Unsupported variable radius type"},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        // Laws stay in file units: the blend scales them.
        const boost::shared_ptr<vi::Base_GeneratorV2>  aGenerator = ACISTest::MakeGenerator (25.4);
        // The unit of 25.4 makes a wrongly scaled law visible: the constant radius 4 would come
        // out as 101.6.
        const opencascade::handle<Geom2d_BSplineCurve> aLaw =
            opencascade::handle<Geom2d_BSplineCurve>::DownCast (ACISReaderBlends_Paste (*aGenerator, aCase.Radius));
        EXPECT_EQ (ACISTest::Messages (*aGenerator, aCase.Radius, Message_Fail), aCase.Fail);
        // A non-empty expected text means the record is refused. The loop then moves on, because
        // there is no curve for the checks below to dereference.
        if (*aCase.Fail != 0) {
            EXPECT_TRUE (aLaw.IsNull());
            continue;
        }
        // ASSERT leaves the whole test function, so the null handle is never dereferenced below,
        // and the remaining cases do not run either.
        ASSERT_FALSE (aLaw.IsNull());
        EXPECT_EQ (aLaw->Degree(), 1);
        EXPECT_LT (aLaw->Value (0.0).Distance (aCase.Start), 1e-12);
        EXPECT_LT (aLaw->Value (1.0).Distance (aCase.End), 1e-12);
    }
}

// One generator converts four kinds of support, and the class of the result depends on the kind: a
// point and a curve give curves, a surface gives the surface wrapper, and the zero support gives
// nothing.
TEST (ACISReader_Blends, SupportsBecomeSurfacesOrCurves)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (10.0);

    opencascade::handle<vi::ACISGeom_BlendSupPnt> aPoint = new vi::ACISGeom_BlendSupPnt();
    // The point is scaled by the unit: (1, 2, 3) times 10 is (10, 20, 30).
    aPoint->supportPoint                                 = gp_XYZ (1, 2, 3);
    const opencascade::handle<Geom_BSplineCurve> aDegenerate =
        opencascade::handle<Geom_BSplineCurve>::DownCast (ACISReaderBlends_Paste (*aGenerator, aPoint));
    ASSERT_FALSE (aDegenerate.IsNull());
    EXPECT_DOUBLE_EQ (aDegenerate->FirstParameter(), 0.0);
    EXPECT_DOUBLE_EQ (aDegenerate->LastParameter(), 1.0);
    // The curve stays on one point over its whole range, so 0.3 is just a parameter inside [0, 1],
    // and another one would serve as well.
    EXPECT_LT (aDegenerate->Value (0.3).Distance (gp_Pnt (10, 20, 30)), 1e-12);

    opencascade::handle<vi::ACISGeom_BlendSupCur> aCurve = new vi::ACISGeom_BlendSupCur();
    aCurve->supportCurve = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), 0.0, 1.0);
    // The downcast goes to the base class Geom_Curve, so the check does not depend on which curve
    // class the line becomes.
    EXPECT_FALSE (opencascade::handle<Geom_Curve>::DownCast (ACISReaderBlends_Paste (*aGenerator, aCurve)).IsNull());

    const Transient aSurface = ACISReaderBlends_Paste (*aGenerator, ACISTest::PlaneSupport (gp_XYZ (0, 0, 1), gp_XYZ (1, 0, 0)));
    EXPECT_FALSE (opencascade::handle<vi::BaseGGeom_Surface>::DownCast (aSurface).IsNull());

    // The zero support yields null. The blend tests below rely on this to make one side of a blend
    // fail.
    EXPECT_TRUE (ACISReaderBlends_Paste (*aGenerator, new vi::ACISGeom_BlendSupZro()).IsNull());
}

// The cases start from the same rolling ball and change its offsets, its v range or its left
// support. Whether the result is a real blend or the fallback tube, a surface has to come back,
// and it has to keep the ball's radius.
TEST (ACISReader_Blends, RollingBallRangesOffsetsAndFallBack)
{
    // The numbers are printed with six decimals and come from the -1 and 11 of the case that uses
    // this text and from the curve's 0 to 10. Changing one of them means changing the text as
    // well.
    const char* aClipped = "Surface range [-1.000000, 11.000000] range exceeds definition curve range [0.000000, 10.000000]. Trimmed with "
                           "the most inner range";
    struct Case
    {
        const char* Name;
        double      Left, Right, VStart, VEnd;
        int         VClosure;
        bool        LeftFails;
        const char* Warning; // expected among the warnings; "" for none of these
    };
    // Offsets are compared by size, not by sign: -5 and 5 give no warning, while 5 and 5.000001
    // differ by 1e-6 and do.
    const std::vector<Case> aCases = {
        {"opposite offsets", -5.0, 5.0, 0.0, 10.0, vi::ACISGeom::Closure_Open, false, ""},
        {"different offsets", 5.0, 5.000001, 0.0, 10.0, vi::ACISGeom::Closure_Open, false,
         "rb_blend_spl_sur uses different offsets. Left offset is used."},
        {"range beyond the curve", 5.0, 5.0, -1.0, 11.0, vi::ACISGeom::Closure_Open, false, aClipped},
        {"left support fails", 5.0, 5.0, 0.0, 10.0, vi::ACISGeom::Closure_Open, true, "Spring curves are ignored. Created a full tube surface"},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        // With a unit of 1 the radius 5 and the ranges keep their numbers, so the expected values
        // can be read straight from the table.
        const boost::shared_ptr<vi::Base_GeneratorV2>   aGenerator = ACISTest::MakeGenerator (1.0);
        opencascade::handle<vi::ACISGeom_RbBlendSplSur> aBlend     = ACISReaderBlends_Rolling (aCase.Left, aCase.Right);
        aBlend->range3Start                                        = aCase.VStart;
        aBlend->range3End                                          = aCase.VEnd;
        aBlend->vClosure                                           = aCase.VClosure;
        if (aCase.LeftFails) {
            // The support is swapped after the blend is filled in, so the spine and the offsets
            // stay valid. They are enough to build a tube when the contact with the left plane is
            // unknown.
            aBlend->leftSupport = new vi::ACISGeom_BlendSupZro();
        }
        const opencascade::handle<vi::BaseGGeom_Surface> aWrapper =
            opencascade::handle<vi::BaseGGeom_Surface>::DownCast (ACISReaderBlends_Paste (*aGenerator, aBlend));
        ASSERT_FALSE (aWrapper.IsNull());
        const std::string aWarnings = ACISTest::Messages (*aGenerator, aBlend, Message_Warning);
        // The fallback is recognised by its warning, and the wrapper's flag must agree with it in
        // both directions. Cases with good supports may take either way here; the failed support
        // is the one that must end as a tube.
        const bool        isTube    = aWarnings.find ("Created a full tube surface") != std::string::npos;
        EXPECT_EQ (aWrapper->IsPCurvesUnusable(), isTube);
        if (*aCase.Warning != 0) {
            // The text is searched for rather than compared, because a blend can carry more than
            // one warning, for instance a trimmed range together with the tube.
            EXPECT_NE (aWarnings.find (aCase.Warning), std::string::npos) << aWarnings;
        } else {
            // With no expected text, a tube warning is still tolerated, but the offset and range
            // warnings must both be absent.
            EXPECT_EQ (aWarnings.find ("offsets"), std::string::npos) << aWarnings;
            EXPECT_EQ (aWarnings.find ("range exceeds"), std::string::npos) << aWarnings;
        }
        if (aCase.LeftFails) {
            EXPECT_TRUE (isTube);
            // The failure is recorded on the support record, while the blend itself carries the
            // warning about the tube.
            EXPECT_EQ (ACISTest::Messages (*aGenerator, aBlend->leftSupport, Message_Fail), "Failed to translate blend support");
        }
        // Blend or tube, the surface keeps the ball's radius 5 from the spine.
        const gp_Lin aSpine (gp_Pnt (5, 0, 5), gp_Dir (0, 1, 0));
        // The point in the middle of the parameter bounds serves as the sample. Its distance is
        // measured to an infinite line, so trimming the surface in v does not change the expected
        // 5.
        double aU1, aU2, aV1, aV2;
        aWrapper->Surface()->Bounds (aU1, aU2, aV1, aV2);
        EXPECT_NEAR (aSpine.Distance (aWrapper->Surface()->Value ((aU1 + aU2) / 2.0, (aV1 + aV2) / 2.0)), 5.0, 1e-3);
    }

    // A periodic v closure keeps the stored range without a warning.
    const boost::shared_ptr<vi::Base_GeneratorV2>   aGenerator = ACISTest::MakeGenerator (1.0);
    // The range is the same -1 to 11 that gives a warning with an open closure, so the closure is
    // the only difference that can silence it.
    opencascade::handle<vi::ACISGeom_RbBlendSplSur> aPeriodic  = ACISReaderBlends_Rolling (5.0, 5.0);
    aPeriodic->range3Start                                     = -1.0;
    aPeriodic->range3End                                       = 11.0;
    aPeriodic->vClosure                                        = vi::ACISGeom::Closure_Periodic;
    ACISReaderBlends_Paste (*aGenerator, aPeriodic);
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aPeriodic, Message_Warning).find ("range exceeds"), std::string::npos);
}

// Three variants of one blend are converted, then a blend whose support fails. The variants show
// which record carries the message: the radius law reports its own refusal, and the blend reports
// that no surface could be made.
TEST (ACISReader_Blends, VariableRadiusBlendAndItsRefusals)
{
    // 0: a circular section of constant radius, 1: a radius no law describes,
    // 2: a section form the sweep has no section for.
    for (const int aMode : {0, 1, 2}) {
        SCOPED_TRACE (aMode);
        // Only mode 1 uses the unsupported law. Mode 2 keeps a good radius, so its failure can
        // come from the section form alone.
        const bool isFixed = aMode == 1;
        const boost::shared_ptr<vi::Base_GeneratorV2>    aGenerator = ACISTest::MakeGenerator (1.0);
        opencascade::handle<vi::ACISGeom_VarBlendSplSur> aBlend     = new vi::ACISGeom_VarBlendSplSur();
        // The rolling blend only lends its supports and its curve. The handles are shared, not
        // copied, and the rolling blend itself is not converted.
        const opencascade::handle<vi::ACISGeom_RbBlendSplSur> aRolling = ACISReaderBlends_Rolling (5.0, 5.0);
        aBlend->leftSupport                                          = aRolling->leftSupport;
        aBlend->rightSupport                                         = aRolling->rightSupport;
        aBlend->defCurve                                             = aRolling->defCurve;
        // One radius means that leftRadius alone is filled in below.
        aBlend->radiusKind                                           = vi::ACISGeom::BlendRadiusType_OneRadius;
        opencascade::handle<vi::ACISGeom_VarRadConst> aConst          = new vi::ACISGeom_VarRadConst();
        // The radius equals the distance from the spine to each plane, so the circular section can
        // touch both supports.
        aConst->radius                                                = 5.0;
        // Both branches are turned into handles of the base class, because the conditional
        // operator needs one common type.
        aBlend->leftRadius = isFixed ? opencascade::handle<vi::ACISGeom_VarRadius> (new vi::ACISGeom_VarRadFixedWidth())
                                     : opencascade::handle<vi::ACISGeom_VarRadius> (aConst);
        aBlend->crossSection       = new vi::ACISGeom_VarCrossSection();
        aBlend->crossSection->form = aMode == 2 ? vi::ACISGeom::CrossSectionFormType_Thumbweights : vi::ACISGeom::CrossSectionFormType_Circular;
        aBlend->convex             = true;
        aBlend->range1Start        = 0.0;
        aBlend->range1End          = 1.0;
        // The v range matches the curve's own 0 to 10, which keeps range trimming out of this
        // test.
        aBlend->range3Start        = 0.0;
        aBlend->range3End          = 10.0;
        const Transient aResult = ACISReaderBlends_Paste (*aGenerator, aBlend);
        if (aMode != 0) {
            EXPECT_TRUE (aResult.IsNull());
            // In mode 1 both the law and the blend report a failure. In mode 2 the law stays
            // silent and the blend alone reports.
            EXPECT_EQ (ACISTest::Messages (*aGenerator, aBlend->leftRadius, Message_Fail), isFixed ? "Unsupported variable radius type" : "");
            EXPECT_EQ (ACISTest::Messages (*aGenerator, aBlend, Message_Fail), "Failed to approximate a surface");
        } else {
            EXPECT_EQ (ACISTest::Messages (*aGenerator, aBlend, Message_Fail), "");
            const opencascade::handle<vi::BaseGGeom_Surface> aWrapper = opencascade::handle<vi::BaseGGeom_Surface>::DownCast (aResult);
            ASSERT_FALSE (aWrapper.IsNull());
            // This is a true blend between its supports, so its p-curves stay usable, unlike those
            // of the full tube above.
            EXPECT_FALSE (aWrapper->IsPCurvesUnusable());
        }
    }
    // A support that gives nothing stops the blend without a message.
    const boost::shared_ptr<vi::Base_GeneratorV2>    aGenerator = ACISTest::MakeGenerator (1.0);
    opencascade::handle<vi::ACISGeom_VarBlendSplSur> aBlend     = new vi::ACISGeom_VarBlendSplSur();
    // The other fields keep their defaults: the missing left side is enough to end the conversion.
    // The failure text is empty here, whereas the refusals above end with a message from the
    // blend.
    aBlend->leftSupport                                         = new vi::ACISGeom_BlendSupZro();
    EXPECT_TRUE (ACISReaderBlends_Paste (*aGenerator, aBlend).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aBlend, Message_Fail), "");
}

// Four boundaries go into one vertex blend: two parallel lines, one record that cannot be
// converted and one point. The bad one is to be skipped with a warning, and the surface is built
// from the rest.
TEST (ACISReader_Blends, VertexBlendSkipsTheBoundariesItCannotUse)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
    opencascade::handle<vi::ACISGeom_BdyGeomPlane> aFirst    = new vi::ACISGeom_BdyGeomPlane();
    aFirst->curve      = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), 0.0, 10.0);
    // The zero normal is deliberate: it selects the form of the boundary that has no plane.
    aFirst->normal     = gp_XYZ (0, 0, 0);
    aFirst->rangeStart = 0.0;
    aFirst->rangeEnd   = 10.0;
    opencascade::handle<vi::ACISGeom_BdyGeomPlane> aSecond = new vi::ACISGeom_BdyGeomPlane();
    aSecond->curve      = ACISTest::Line (gp_XYZ (0, 10, 0), gp_XYZ (1, 0, 0), 0.0, 10.0);
    aSecond->normal     = gp_XYZ (0, 0, 1);
    aSecond->rangeStart = 0.0;
    aSecond->rangeEnd   = 10.0;
    // A line where a circle is expected.
    opencascade::handle<vi::ACISGeom_BdyGeomCircle> aNotCircle = new vi::ACISGeom_BdyGeomCircle();
    // The line record is shared with the first boundary. The same curve is accepted there and
    // refused here, because this kind of boundary needs a circle.
    aNotCircle->curve                                          = aFirst->curve;
    opencascade::handle<vi::ACISGeom_BdyGeomDeg> aPoint = new vi::ACISGeom_BdyGeomDeg();
    // The point lies midway between the lines y = 0 and y = 10 and in their plane z = 0, so one
    // flat surface can meet all three usable boundaries.
    aPoint->point                                      = gp_XYZ (5, 5, 0);

    // A zero normal gives a plain curve, a normal a curve on a plane.
    EXPECT_FALSE (opencascade::handle<GeomAdaptor_Curve>::DownCast (ACISReaderBlends_Paste (*aGenerator, aFirst)).IsNull());
    EXPECT_FALSE (opencascade::handle<Adaptor3d_CurveOnSurface>::DownCast (ACISReaderBlends_Paste (*aGenerator, aSecond)).IsNull());
    // Below the threshold a normal counts as none; a fresh generator converts the record anew.
    aSecond->normal = gp_XYZ (0, 0, 1e-8);
    const boost::shared_ptr<vi::Base_GeneratorV2> aVblGenerator = ACISTest::MakeGenerator (1.0);

    opencascade::handle<vi::ACISGeom_VblSurf> aVbl = new vi::ACISGeom_VblSurf();
    // The array counts from 1, and the warning expected below names a boundary by this index.
    aVbl->boundaries                               = new TColStd_HArray1OfTransient (1, 4);
    aVbl->boundaries->SetValue (1, aFirst);
    aVbl->boundaries->SetValue (2, aSecond);
    aVbl->boundaries->SetValue (3, aNotCircle);
    aVbl->boundaries->SetValue (4, aPoint);
    // A zero tolerance must still lead to a surface.
    aVbl->tolerance = 0.0;
    const opencascade::handle<vi::BaseGGeom_Surface> aWrapper =
        opencascade::handle<vi::BaseGGeom_Surface>::DownCast (ACISReaderBlends_Paste (*aVblGenerator, aVbl));
    ASSERT_FALSE (aWrapper.IsNull()) << ACISTest::Messages (*aVblGenerator, aVbl, Message_Fail);
    // The surface filled from boundaries carries the same flag as the full tube of a rolling ball.
    EXPECT_TRUE (aWrapper->IsPCurvesUnusable());
    // The comparison is exact, so it also shows that boundaries 1, 2 and 4 gave no warning.
    EXPECT_EQ (ACISTest::Messages (*aVblGenerator, aVbl, Message_Warning), "Failed to translate boundary 3. Skipped");
    // The reason is kept on the boundary record itself, while the vertex blend records only which
    // index was skipped.
    EXPECT_EQ (ACISTest::Messages (*aVblGenerator, aNotCircle, Message_Fail), "Curve not translated into a circle. Skipped");
    // The surface has to pass the point boundary within 1e-3, which shows that this boundary was
    // not lost together with the third.
    EXPECT_LT (ACISReaderBlends_Distance (aWrapper->Surface(), gp_Pnt (5, 5, 0)), 1e-3);

    // A record whose boundary array was never set has to be refused with a message. The generator
    // can be reused, as messages are looked up by record.
    opencascade::handle<vi::ACISGeom_VblSurf> anEmpty = new vi::ACISGeom_VblSurf();
    EXPECT_TRUE (ACISReaderBlends_Paste (*aVblGenerator, anEmpty).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aVblGenerator, anEmpty, Message_Fail), "No boundaries are specified. Failed to construct a surface");
}

// Four kinds of circle boundary and one point boundary are converted with a unit other than 1.
// Lengths must be scaled by it, while angles and the parameter range stay as stored.
TEST (ACISReader_Blends, BoundaryPointsFollowTheUnit)
{
    struct Case
    {
        const char* Name;
        int         Kind;
        // True when the boundary is expected as a curve lying on a surface, false when a plain
        // curve adaptor is enough.
        bool        OnSurface;
    };
    const std::vector<Case> aCases = {
        {"cylinder", vi::ACISGeom::SurfaceType_Cylinder, true},
        {"torus", vi::ACISGeom::SurfaceType_Torus, true},
        {"given_twist", vi::ACISGeom::SurfaceType_GivenTwist, false},
        {"pipe", vi::ACISGeom::SurfaceType_Pipe, false},
    };
    const double k = 25.4;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const boost::shared_ptr<vi::Base_GeneratorV2>  aGenerator = ACISTest::MakeGenerator (k);
        opencascade::handle<vi::ACISGeom_EllipseDef>    aCircle    = new vi::ACISGeom_EllipseDef();
        aCircle->centre                                            = gp_XYZ (10, 0, 5);
        aCircle->normal                                            = gp_XYZ (0, 1, 0);
        // The length of this vector is the circle's radius, so the radius is 1 in file units and
        // 25.4 after scaling.
        aCircle->majorAxis                                         = gp_XYZ (1, 0, 0);
        aCircle->radiusRatio                                       = 1.0;
        opencascade::handle<vi::ACISGeom_BdyGeomCircle> aBoundary = new vi::ACISGeom_BdyGeomCircle();
        aBoundary->curve                                          = aCircle;
        aBoundary->surfaceKind                                    = aCase.Kind;
        // This centre lies 10 away from the circle's own centre and in the circle's plane y = 0,
        // so the circle can be a section of a torus about this point.
        aBoundary->centre                                         = gp_XYZ (0, 0, 5);
        aBoundary->startParameter                                 = 0.0;
        // A quarter turn. It is an angle, so the unit must not touch it, as the check of the last
        // parameter shows.
        aBoundary->endParameter                                   = M_PI / 2.0;
        const Transient aResult = ACISReaderBlends_Paste (*aGenerator, aBoundary);
        ASSERT_FALSE (aResult.IsNull());
        // Curves on surfaces and plain curve adaptors share this base class, so the same checks
        // serve all four kinds.
        const opencascade::handle<Adaptor3d_Curve> aCurve = opencascade::handle<Adaptor3d_Curve>::DownCast (aResult);
        ASSERT_FALSE (aCurve.IsNull());
        EXPECT_EQ (!opencascade::handle<Adaptor3d_CurveOnSurface>::DownCast (aResult).IsNull(), aCase.OnSurface);
        EXPECT_NEAR (aCurve->FirstParameter(), 0.0, 1e-12);
        EXPECT_NEAR (aCurve->LastParameter(), M_PI / 2.0, 1e-12);
        // Every form runs along the circle of radius k about (10, 0, 5) k.
        for (const double t : {0.0, 0.5, 1.0, M_PI / 2.0}) {
            // In scaled numbers the centre is (254, 0, 127) and the radius 25.4. The separate
            // check of Y keeps the points in the circle's plane, which the distance alone would
            // not do.
            const gp_Pnt aPoint = aCurve->Value (t);
            EXPECT_NEAR (aPoint.Distance (gp_Pnt (10.0 * k, 0.0, 5.0 * k)), k, 1e-9) << t;
            EXPECT_NEAR (aPoint.Y(), 0.0, 1e-9) << t;
        }
    }

    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (k);
    opencascade::handle<vi::ACISGeom_BdyGeomDeg>  aPoint     = new vi::ACISGeom_BdyGeomDeg();
    aPoint->point                                            = gp_XYZ (1, 2, 3);
    const opencascade::handle<GeomAdaptor_Curve> aDegenerate =
        opencascade::handle<GeomAdaptor_Curve>::DownCast (ACISReaderBlends_Paste (*aGenerator, aPoint));
    ASSERT_FALSE (aDegenerate.IsNull());
    EXPECT_DOUBLE_EQ (aDegenerate->FirstParameter(), 0.0);
    EXPECT_DOUBLE_EQ (aDegenerate->LastParameter(), 1.0);
    // The expected point is (25.4, 50.8, 76.2), and it is the same at all parameters of the
    // degenerate curve.
    EXPECT_LT (aDegenerate->Value (0.7).Distance (gp_Pnt (k, 2.0 * k, 3.0 * k)), 1e-12);
}

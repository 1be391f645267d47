// Procedural curves and spline surfaces rebuilt from their definitions:
// helices, extrusions, revolutions, offsets, tubes, pipes, sweeps, nets,
// skins and sums, with the re-parametrisation their wrappers carry and the
// messages of the data they refuse.

#include <ACISTest.hxx>
#include <ACISTestDefs.hxx>
#include <ACISTestGenerator.hxx>

#include <ACISGGeom_Pipe.hxx>
#include <ACISGeom_BdyGeomPlane.hxx>
#include <ACISGeom_BlendSupSur.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_CylSplSur.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISGeom_ExactSplSur.hxx>
#include <ACISGeom_HelixDef.hxx>
#include <ACISGeom_HelixIntCur.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISGTopo_GeneratorHelper.hxx>
#include <ACISGeom_NetSplSur.hxx>
#include <ACISGeom_OffSplSur.hxx>
#include <ACISGeom_OffsetIntCur.hxx>
#include <ACISGeom_ParIntCur.hxx>
#include <ACISGeom_PipeSplSur.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_ProjIntCur.hxx>
#include <ACISGeom_RbBlendSplSur.hxx>
#include <ACISGeom_RotSplSur.hxx>
#include <ACISGeom_SkinSplSur.hxx>
#include <ACISGeom_SkinSplSur_Curve.hxx>
#include <ACISGeom_SplineDef.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_SumSplSur.hxx>
#include <ACISGeom_SweepSplSur.hxx>
#include <ACISGeom_TubeSplSur.hxx>
#include <ACISGeom_VarBlendSplSur.hxx>
#include <ACISGeom_VarCrossSection.hxx>
#include <ACISGeom_VarRadConst.hxx>
#include <ACISGeom_VblSurf.hxx>

#include <Base_Settings.hxx>
#include <BaseGGeom_Surface.hxx>

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomConvert.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <gp_Lin.hxx>

#include <cmath>
#include <functional>
#include <vector>

namespace {

namespace vi = velto::internal;

// Builds ACIS curve and surface records in memory, without any file text, and pastes them through
// a generator to get kernel geometry. The helpers make the records, run the paste and measure
// distances; the tests compare the result with a closed formula, a known point or a kernel surface
// made on the spot. Failures are read back as messages under the same record handle, so a test
// keeps the record and its generator together. Tests that depend on the stored approximation
// setting fix it with a scoped object before they make their generator. File lengths are
// multiplied by the generator's unit, which is why many expected values carry that factor.
typedef opencascade::handle<Standard_Transient> Transient;

// The result stays null when the generator produces nothing, and the tests take that as the
// refusal of the record. The source handle is also the key under which the messages are looked up
// afterwards, so callers pass the same handle to both.
Transient ACISReaderProcedural_Paste (vi::Base_GeneratorV2& theGenerator, const Transient& theSource)
{
    Transient aResult;
    theGenerator.Paste (theSource, aResult, true);
    return aResult;
}

// The ratio of 1 makes the ellipse a circle whose radius is the length of theMajor: (2, 0, 0)
// gives radius 2. Nothing is checked here, and several tests rely on that: they pass a zero normal
// to get a curve record that cannot be translated.
opencascade::handle<vi::ACISGeom_EllipseDef> ACISReaderProcedural_Circle (const gp_XYZ& theCentre, const gp_XYZ& theNormal,
                                                                            const gp_XYZ& theMajor)
{
    opencascade::handle<vi::ACISGeom_EllipseDef> aCircle = new vi::ACISGeom_EllipseDef();
    aCircle->centre                                      = theCentre;
    aCircle->normal                                      = theNormal;
    aCircle->majorAxis                                   = theMajor;
    aCircle->radiusRatio                                 = 1.0;
    return aCircle;
}

// Two turns about a vertical axis through (1, 2, 3), starting at radius 5. The axis direction has
// length 2 on purpose of no effect on the height: the expected rise per turn is the pitch alone.
// With pitch 10 and taper 2 the end at 4 pi lies at radius 5 + 2 * 2 = 9 and height 3 + 2 * 10 =
// 23.
opencascade::handle<vi::ACISGeom_HelixDef> ACISReaderProcedural_Helix (double thePitch, double theTaper, bool theRightHanded)
{
    opencascade::handle<vi::ACISGeom_HelixDef> aHelix = new vi::ACISGeom_HelixDef();
    aHelix->axisRoot                                  = gp_XYZ (1, 2, 3);
    aHelix->axisDirection                             = gp_XYZ (0, 0, 2);
    aHelix->startDisplacement                         = gp_XYZ (5, 0, 0);
    aHelix->pitch                                     = thePitch;
    aHelix->parameterScale                            = 1.0;
    aHelix->taper                                     = theTaper;
    aHelix->helixRangeStart                           = 0.0;
    aHelix->helixRangeEnd                             = 4.0 * M_PI;
    aHelix->rightHanded                               = theRightHanded;
    return aHelix;
}

//! A bilinear patch over [0, 1] x [0, 1] at the height z, stored in the
//! file's knot convention.
opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> ACISReaderProcedural_Patch (double theZ)
{
    opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> aDef = new vi::ACISGeom_Bs3SurfaceDef();
    aDef->kind                                         = vi::ACISGeom::Spline_Nubs;
    aDef->uDegree                                      = 1;
    aDef->vDegree                                      = 1;
    aDef->uClosure                                     = vi::ACISGeom::Closure_Open;
    aDef->vClosure                                     = vi::ACISGeom::Closure_Open;
    aDef->uKnots                                       = new TColStd_HArray1OfReal (1, 2);
    aDef->uKnots->SetValue (1, 0.0);
    aDef->uKnots->SetValue (2, 1.0);
    // Both directions share one knot array and, below, one multiplicity array. A caller that wants
    // other knots in one direction must assign a new array, as the offset test does; writing into
    // the shared one would change both directions.
    aDef->vKnots          = aDef->uKnots;
    // A clamped curve of degree 1 has end multiplicity 2 in the kernel. The file's convention
    // stores one less, hence 1 at both ends.
    aDef->uMultiplicities = new TColStd_HArray1OfInteger (1, 2, 1);
    aDef->vMultiplicities = aDef->uMultiplicities;
    aDef->controlPoints   = new TColgp_HArray2OfPnt (1, 2, 1, 2);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            // The poles sit at the corners of the unit square, so the parameters are the
            // coordinates: (0.25, 0.5) gives the point (0.25, 0.5, theZ).
            aDef->controlPoints->SetValue (i, j, gp_Pnt (i - 1, j - 1, theZ));
        }
    }
    return aDef;
}

// Wraps a procedural definition in the spline surface record, which is the form a field for a
// general surface takes. The offset test needs it to use a stored patch as the surface it offsets.
template <typename T>
opencascade::handle<vi::ACISGeom_SplineDef> ACISReaderProcedural_Spline (const opencascade::handle<T>& theSplSur)
{
    opencascade::handle<vi::ACISGeom_SplineDef> aDef = new vi::ACISGeom_SplineDef();
    aDef->splSur                                     = theSplSur;
    return aDef;
}

// Null has two causes here: the paste gave nothing, or it gave an object that is not a surface
// wrapper. The wrapper carries more than the kernel surface, namely the pcurve flag, the normal
// flag and the parameter scales, so tests keep it and not just its surface.
opencascade::handle<vi::BaseGGeom_Surface> ACISReaderProcedural_Surface (vi::Base_GeneratorV2& theGenerator, const Transient& theSource)
{
    return opencascade::handle<vi::BaseGGeom_Surface>::DownCast (ACISReaderProcedural_Paste (theGenerator, theSource));
}

// A point without a foot on the surface counts as 1e100 away. That makes the caller's upper limit
// fail plainly, while asking the projector for its lowest distance without a solution would throw.
double ACISReaderProcedural_Distance (const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt& thePoint)
{
    GeomAPI_ProjectPointOnSurf aProjector (thePoint, theSurface);
    return aProjector.NbPoints() > 0 ? aProjector.LowerDistance() : 1e100;
}

//! The kernel surface over a parameter rectangle as a stored block, in the
//! file's knot convention (end multiplicities one less).
opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> ACISReaderProcedural_Block (const opencascade::handle<Geom_Surface>& theSurface,
                                                                            double theU0, double theU1, double theV0, double theV1)
{
    // The patch is trimmed first because planes and cylinders are unbounded and the conversion to
    // a B-spline needs a finite parameter range.
    const opencascade::handle<Geom_BSplineSurface> aSource =
        GeomConvert::SurfaceToBSplineSurface (new Geom_RectangularTrimmedSurface (theSurface, theU0, theU1, theV0, theV1));
    opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> aDef = new vi::ACISGeom_Bs3SurfaceDef();
    // A cylinder converts to a rational surface and is stored with weights; a plane converts to a
    // polynomial one and gets none. The weights handle then stays null, and the deviation helper
    // below picks its constructor by that.
    aDef->kind                                         = aSource->IsURational() || aSource->IsVRational() ? vi::ACISGeom::Spline_Nurbs
                                                                                                           : vi::ACISGeom::Spline_Nubs;
    aDef->rationalType    = vi::ACISGeom::SplineRationalType_Both;
    aDef->uDegree         = aSource->UDegree();
    aDef->vDegree         = aSource->VDegree();
    aDef->uClosure        = vi::ACISGeom::Closure_Open;
    aDef->vClosure        = vi::ACISGeom::Closure_Open;
    aDef->uKnots          = new TColStd_HArray1OfReal (aSource->UKnots());
    aDef->vKnots          = new TColStd_HArray1OfReal (aSource->VKnots());
    aDef->uMultiplicities = new TColStd_HArray1OfInteger (aSource->UMultiplicities());
    aDef->vMultiplicities = new TColStd_HArray1OfInteger (aSource->VMultiplicities());
    // The loop copies the handles, not the arrays, so the block's own values change. A quadratic
    // direction with end multiplicities 3 and 3 is stored as 2 and 2, while inner knots keep
    // theirs. The two arrays must be separate objects, or the ends would be lowered twice.
    for (const auto& aMults : {aDef->uMultiplicities, aDef->vMultiplicities}) {
        aMults->ChangeValue (aMults->Lower()) -= 1;
        aMults->ChangeValue (aMults->Upper()) -= 1;
    }
    aDef->controlPoints = new TColgp_HArray2OfPnt (aSource->Poles());
    if (aDef->kind == vi::ACISGeom::Spline_Nurbs) {
        // The weight array has to match the poles in size and in its lower bound of 1, because the
        // kernel fills it index by index.
        aDef->weights = new TColStd_HArray2OfReal (1, aSource->NbUPoles(), 1, aSource->NbVPoles());
        aSource->Weights (aDef->weights->ChangeArray2());
    }
    return aDef;
}

//! The largest distance from a grid of the stored block to the surface.
double ACISReaderProcedural_Deviation (const opencascade::handle<vi::ACISGeom_Bs3SurfaceDef>& theBlock,
                                       const opencascade::handle<Geom_Surface>&                theSurface)
{
    // The first and last knot are the ends of the block's domain, since the end knots are clamped
    // once their multiplicities are restored.
    const double u0 = theBlock->uKnots->First(), u1 = theBlock->uKnots->Last();
    const double v0 = theBlock->vKnots->First(), v1 = theBlock->vKnots->Last();
    // These are copies with the end multiplicities raised again to the kernel's convention. The
    // block itself must stay as it is: the same one is stored in two records and measured twice.
    TColStd_Array1OfInteger aUMults (theBlock->uMultiplicities->Array1()), aVMults (theBlock->vMultiplicities->Array1());
    aUMults (aUMults.Lower()) += 1, aUMults (aUMults.Upper()) += 1;
    aVMults (aVMults.Lower()) += 1, aVMults (aVMults.Upper()) += 1;
    const opencascade::handle<Geom_BSplineSurface> aBlock =
        theBlock->weights.IsNull()
            ? new Geom_BSplineSurface (theBlock->controlPoints->Array2(), theBlock->uKnots->Array1(), theBlock->vKnots->Array1(), aUMults,
                                       aVMults, theBlock->uDegree, theBlock->vDegree)
            : new Geom_BSplineSurface (theBlock->controlPoints->Array2(), theBlock->weights->Array2(), theBlock->uKnots->Array1(),
                                       theBlock->vKnots->Array1(), aUMults, aVMults, theBlock->uDegree, theBlock->vDegree);
    // Unbounded surfaces are searched near the block only: the projection
    // over an infinite domain takes very long.
    double aBounds[4];
    // The order is U first and U last, then V first and V last, which is also the order the
    // projector takes below. An angular range such as 0 to 2 pi passes the clamp unchanged, while
    // a plane is cut to -100 to 100.
    theSurface->Bounds (aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    for (double& aBound : aBounds) {
        aBound = std::max (-100.0, std::min (100.0, aBound));
    }
    double aWorst = 0.0;
    // Nine steps in each direction give 81 points with the borders and corners included, so an
    // error at the edge of the block is seen too.
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const gp_Pnt               aPoint = aBlock->Value (u0 + (u1 - u0) * i / 8.0, v0 + (v1 - v0) * j / 8.0);
            GeomAPI_ProjectPointOnSurf aProjector (aPoint, theSurface, aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
            // A sample without a foot yields 1e100 and dominates the maximum, so a surface that
            // misses part of the block cannot pass.
            aWorst = std::max (aWorst, aProjector.NbPoints() > 0 ? aProjector.LowerDistance() : 1e100);
        }
    }
    return aWorst;
}

// Packs the handles into the array type the net, skin and vertex blend records use. Indices start
// at 1 and follow the order of the list; messages such as "curve 2" count the same way.
opencascade::handle<TColStd_HArray1OfTransient> ACISReaderProcedural_Items (std::initializer_list<Transient> theItems)
{
    opencascade::handle<TColStd_HArray1OfTransient> anItems = new TColStd_HArray1OfTransient (1, static_cast<int> (theItems.size()));
    int                                             i       = 1;
    for (const Transient& anItem : theItems) {
        anItems->SetValue (i++, anItem);
    }
    return anItems;
}

// A section of a skin holds its curve by a typed handle. The cast gives null for a null argument
// or for an object that is not a curve, and the section is made all the same.
opencascade::handle<vi::ACISGeom_SkinSplSur_Curve> ACISReaderProcedural_Section (const Transient& theCurve)
{
    opencascade::handle<vi::ACISGeom_SkinSplSur_Curve> aNew = new vi::ACISGeom_SkinSplSur_Curve();
    aNew->curve                                             = opencascade::handle<vi::ACISGeom_CurveDef>::DownCast (theCurve);
    return aNew;
}

//! Restores setting 5087 when a test ends, whatever it set.
class ACISReaderProcedural_Preference
{
public:
    // Changes the default settings object and not a private copy, so the value applies to whatever
    // runs until this object goes out of scope. The tests therefore declare it ahead of the
    // generator.
    explicit ACISReaderProcedural_Preference (bool theValue)
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::ACIS_PreferStoredApproximations, theValue);
    }
    // Writes true, not a remembered value. Two of these objects must not be nested, because the
    // end of the inner one would also switch the setting for the rest of the outer scope. Running
    // in the destructor, it also takes effect when a failed ASSERT leaves the test early.
    ~ACISReaderProcedural_Preference()
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::ACIS_PreferStoredApproximations, true);
    }
};

} // namespace

TEST (ACISReader_Procedural, HelixFollowsItsClosedForm)
{
    // Unit is the factor from file lengths to kernel lengths. Pitch is the rise in one turn and
    // Taper the growth of the radius in one turn, both in file units.
    struct Case
    {
        const char* Name;
        double      Pitch, Taper;
        bool        RightHanded;
        double      Unit;
    };
    const std::vector<Case> aCases = {
        {"cylindrical", 10.0, 0.0, true, 1.0},
        {"left-handed", 10.0, 0.0, false, 1.0},
        {"tapered", 10.0, 2.0, true, 1.0},
        {"taper below 1e-7", 10.0, 5e-8, true, 1.0},
        {"in inches", 10.0, 2.0, true, 25.4},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (aCase.Unit);
        const opencascade::handle<vi::ACISGeom_HelixDef> aHelix  = ACISReaderProcedural_Helix (aCase.Pitch, aCase.Taper, aCase.RightHanded);
        const opencascade::handle<Geom_BSplineCurve>     aCurve =
            opencascade::handle<Geom_BSplineCurve>::DownCast (ACISReaderProcedural_Paste (*aGenerator, aHelix));
        ASSERT_FALSE (aCurve.IsNull());
        // The parameter is the angle, so the range stays 0 to 4 pi in inches as well. Only the
        // points scale with the unit.
        EXPECT_NEAR (aCurve->FirstParameter(), 0.0, 1e-12);
        EXPECT_NEAR (aCurve->LastParameter(), 4.0 * M_PI, 1e-12);
        const double k      = aCase.Unit;
        // A taper under 1e-7 is expected to count as none. For 5e-8 the difference is just
        // visible: it would add 5e-8 * 2 = 1e-7 to the radius after two turns, which is the whole
        // tolerance of this case.
        const double aTaper = std::fabs (aCase.Taper) < 1e-7 ? 0.0 : aCase.Taper;
        // A left-handed helix runs the other way round the axis but still climbs, so the sign
        // applies to the sine term alone.
        const double aSide  = aCase.RightHanded ? 1.0 : -1.0;
        double       aWorst = 0.0;
        for (int i = 0; i <= 1000; ++i) {
            const double t = 4.0 * M_PI * i / 1000.0;
            // In inches with taper 2, one full turn (t = 2 pi) gives r = 25.4 * (5 + 2) = 177.8,
            // and the height below becomes 25.4 * (3 + 10) = 330.2.
            const double r = k * (5.0 + aTaper * t / (2.0 * M_PI));
            const gp_Pnt anExpected (k * 1.0 + r * std::cos (t), k * 2.0 + aSide * r * std::sin (t), k * (3.0 + aCase.Pitch * t / (2.0 * M_PI)));
            aWorst = std::max (aWorst, aCurve->Value (t).Distance (anExpected));
        }
        // The limit grows with the unit, to 2.54e-6 in inches, and does not go below 1e-7 for
        // small units.
        EXPECT_LT (aWorst, 1e-7 * std::max (1.0, k));
    }
}

// A helix without an axis and one with a pitch that is not a number must give no curve and the
// same message. NaN is worth its own case because comparisons with it are false, so a check of the
// form "smaller than a tolerance" alone would let it through.
TEST (ACISReader_Procedural, HelixFailsOnDataThatDescribesNone)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
    opencascade::handle<vi::ACISGeom_HelixDef>    aZeroAxis  = ACISReaderProcedural_Helix (10.0, 0.0, true);
    aZeroAxis->axisDirection                                 = gp_XYZ (0, 0, 0);
    EXPECT_TRUE (ACISReaderProcedural_Paste (*aGenerator, aZeroAxis).IsNull());
    // The messages are filtered by record and by gravity, and an exact match also shows that no
    // second failure was reported for this record.
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aZeroAxis, Message_Fail), "Invalid helix data");
    opencascade::handle<vi::ACISGeom_HelixDef> aNaN = ACISReaderProcedural_Helix (std::nan (""), 0.0, true);
    EXPECT_TRUE (ACISReaderProcedural_Paste (*aGenerator, aNaN).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aNaN, Message_Fail), "Invalid helix data");
}

// A helix the approximation cannot follow within its tolerance (too many
// turns for the poles a curve may have) is refused, not kept as a curve
// far from it.
TEST (ACISReader_Procedural, HelixBeyondTheApproximationIsRefused)
{
    // Turns sets the length of the range. IsMade separates helices that can be followed from the
    // one that has to be refused.
    struct Case
    {
        double Turns;
        bool   IsMade;
    };
    for (const Case& aCase : { Case { 2.0, true }, Case { 200.0, true }, Case { 2400.0, true }, Case { 1.6e8, false } }) {
        SCOPED_TRACE (aCase.Turns);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
        opencascade::handle<vi::ACISGeom_HelixDef>    aHelix     = ACISReaderProcedural_Helix (10.0, 0.0, true);
        // Two turns need an end at 4 pi, and 2400 turns one at about 15080. The pitch stays 10, so
        // the longest accepted helix rises 24000.
        aHelix->helixRangeEnd                                    = 2.0 * M_PI * aCase.Turns;
        const opencascade::handle<Geom_BSplineCurve> aCurve =
            opencascade::handle<Geom_BSplineCurve>::DownCast (ACISReaderProcedural_Paste (*aGenerator, aHelix));
        EXPECT_EQ (aCase.IsMade, !aCurve.IsNull());
        if (aCurve.IsNull()) {
            // Only the word "turns" is looked for, so the rest of the sentence may change. The
            // whole text is printed when the word is missing.
            EXPECT_NE (ACISTest::Messages (*aGenerator, aHelix, Message_Fail).find ("turns"), std::string::npos)
                << ACISTest::Messages (*aGenerator, aHelix, Message_Fail);
            // There is no curve to measure after a refusal, and the sampling below would use a
            // null handle.
            continue;
        }
        double aWorst = 0.0;
        for (int i = 0; i <= 2000; ++i) {
            // The 2001 samples spread over the whole range, so they also test different angles of
            // a long helix. For 2400 turns a step is 1.2 turns, and the samples fall on five
            // directions a fifth of a turn apart. For 200 turns a step is 0.1 turn, which gives
            // ten.
            const double t = aHelix->helixRangeEnd * i / 2000.0;
            const gp_Pnt anExpected (1.0 + 5.0 * std::cos (t), 2.0 + 5.0 * std::sin (t), 3.0 + 10.0 * t / (2.0 * M_PI));
            aWorst = std::max (aWorst, aCurve->Value (t).Distance (anExpected));
        }
        // The limit is the same for 2 turns and for 2400: a long helix gets no extra allowance.
        EXPECT_LT (aWorst, 1e-6);
    }
}

// A one-turn helix of radius 2 and pitch 4 about z whose stored
// approximation is the straight segment from (2, 0, 0) to (2, 0, theEndZ).
//! A helix whose stored curve is straight, of degree 1, through (2, 0, z)
//! for each of theZ, its knots evenly over the helix's turn.
static opencascade::handle<vi::ACISGeom_HelixIntCur> ACISReaderProcedural_HelixWithStraightStore (const std::vector<double>& theZ,
                                                                                                   double theRadiusFactor)
{
    // The axis vector's length is the rise of one turn, here 4. The start and side vectors, both
    // of length 2, are the directions at angle 0 and at a quarter turn, so they also fix the
    // radius and the sense of rotation.
    opencascade::handle<vi::ACISGeom_HelixIntCur> aHelix = new vi::ACISGeom_HelixIntCur();
    aHelix->rootPoint                                    = gp_XYZ (0, 0, 0);
    aHelix->axisVector                                   = gp_XYZ (0, 0, 4);
    aHelix->startVector                                  = gp_XYZ (2, 0, 0);
    aHelix->sideVector                                   = gp_XYZ (0, 2, 0);
    aHelix->radiusFactor                                 = theRadiusFactor;
    aHelix->rangeStart                                   = 0.0;
    aHelix->rangeEnd                                     = 2.0 * M_PI;
    opencascade::handle<vi::ACISGeom_Bs3CurveDef> aStored = new vi::ACISGeom_Bs3CurveDef();
    aStored->kind                                         = vi::ACISGeom::Spline_Nubs;
    aStored->degree                                       = 1;
    aStored->closure                                      = vi::ACISGeom::Closure_Open;
    // At least two heights are required, because the knots below are divided by aNb - 1.
    const int aNb                                         = static_cast<int> (theZ.size());
    aStored->knots                                        = new TColStd_HArray1OfReal (1, aNb);
    aStored->multiplicities                               = new TColStd_HArray1OfInteger (1, aNb, 1);
    aStored->controlPoints                                = new TColgp_HArray1OfPnt (1, aNb);
    for (int i = 1; i <= aNb; ++i) {
        // The knots cover the same range as the helix, so stored and exact curve can be compared
        // at equal parameters. Three heights put them at 0, pi and 2 pi.
        aStored->knots->SetValue (i, 2.0 * M_PI * (i - 1) / (aNb - 1));
        aStored->controlPoints->SetValue (i, gp_Pnt (2, 0, theZ[i - 1]));
    }
    // The full level has to be set along with the curve. A record whose level is none is built
    // from its definition even if it holds stored data, as the setting test for the revolution
    // shows.
    aHelix->approxLevel = vi::ACISGeom::ApproxLevel_Full;
    aHelix->approxCurve = aStored;
    return aHelix;
}

//! A helix whose stored curve is the straight segment from (2, 0, 0) to
//! (2, 0, theEndZ).
static opencascade::handle<vi::ACISGeom_HelixIntCur> ACISReaderProcedural_HelixWithStraightStore (double theEndZ,
                                                                                                   double theRadiusFactor)
{
    // With two heights the knots are 0 and 2 pi, so the height grows evenly with the angle: for
    // theEndZ = 4 it is 1 after a quarter turn.
    return ACISReaderProcedural_HelixWithStraightStore (std::vector<double> { 0.0, theEndZ }, theRadiusFactor);
}

// The same record is pasted under both values of the setting. The end height of 4 equals the rise
// of the helix in one turn, so stored and exact curve have equal heights throughout and differ
// only in x and y.
TEST (ACISReader_Procedural, HelixIntCurTakesItsStoredCurveUnlessExactIsPreferred)
{
    const opencascade::handle<vi::ACISGeom_HelixIntCur> aHelix = ACISReaderProcedural_HelixWithStraightStore (4.0, 0.0);
    for (const bool isPrefered : {true, false}) {
        SCOPED_TRACE (isPrefered);
        ACISReaderProcedural_Preference              aPreference (isPrefered);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
        const opencascade::handle<Geom_BSplineCurve>  aCurve =
            opencascade::handle<Geom_BSplineCurve>::DownCast (ACISReaderProcedural_Paste (*aGenerator, aHelix));
        ASSERT_FALSE (aCurve.IsNull());
        // The stored segment is straight; the helix passes through (0, 2, 1) a quarter turn on.
        const gp_Pnt aQuarter = aCurve->Value (M_PI / 2.0);
        // At pi / 2 the stored segment is at (2, 0, 1), which is 2.83 from (0, 2, 1), and the
        // exact helix is on that point. Comparing the two truth values checks both directions:
        // near when exact is preferred, far when it is not.
        EXPECT_EQ (aQuarter.Distance (gp_Pnt (0, 2, 1)) < 1e-6, !isPrefered) << aQuarter.X() << " " << aQuarter.Y();
    }
}

// The stored curve of an intcurve with a pole far beyond what the file's
// vertices span (one number changed) is refused with a WARNING; a file
// without vertices bounds nothing, and a stored curve whose poles within
// the vertices' reach span as far as its farther ones (a short edge on a
// long curve) is kept.
TEST (ACISReader_Procedural, IntCurPoleFarBeyondTheVerticesIsRefused)
{
    // Z holds the heights of the stored poles. HasVertices decides whether the model gives any
    // measure of its size, and IsMade whether the stored curve is expected to survive.
    struct Case
    {
        const char*         Name;
        std::vector<double> Z;
        bool                HasVertices;
        bool                IsMade;
    };
    // In the last case the poles at -3000 and 3000 are within the reach of 4004 and already span
    // 6000. The pole at 9000 is beyond it, but no more than another 6000 away, so the curve is
    // kept.
    const Case aCases[] = { {"at 1e10", {0.0, 1e10}, true, false},
                            {"no vertices", {0.0, 1e10}, false, true},
                            {"a long curve about the vertices", {-3000.0, 3000.0, 9000.0}, true, true} };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        // The stored poles all have x = 2 and y = 0, the line on which the two vertices lie, so
        // the height alone decides a case.
        const opencascade::handle<vi::ACISGeom_HelixIntCur> aHelix = ACISReaderProcedural_HelixWithStraightStore (aCase.Z, 1.0);
        // The file: two vertices at (2, 0, 0) and (2, 0, 4).
        const ACISTest::ModelPtr aModel = std::make_shared<ACISTest::Model> (new vi::ACISBase_FileHeader());
        if (aCase.HasVertices) {
            for (const double aZ : {0.0, 4.0}) {
                opencascade::handle<vi::ACISTopo_Vertex> aVertex = new vi::ACISTopo_Vertex();
                opencascade::handle<vi::ACISGeom_Point>  aPoint  = new vi::ACISGeom_Point();
                aPoint->position                                 = gp_XYZ (2, 0, aZ);
                aVertex->point.SetEntity (aPoint);
                // The current length serves as the index of the new entity, so each vertex goes in
                // after those already bound.
                aModel->Bind (aModel->Entities().Length(), aVertex);
            }
        }
        ACISReaderProcedural_Preference       aPreference (true);
        // The capture must exist before the paste, since the warning checked below is looked for
        // in the log and not among the generator's messages.
        VeltoTest::LogCapture                 aLog;
        velto::ACIS_ReaderParameters          aParameters;
        // The generator is made directly and not through the fixture's short form, because it has
        // to receive the model that holds the vertices.
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator =
            vi::ACISGTopo_GeneratorHelper::CreateGenerator (TCollection_ExtendedString ("drivers"), aModel, aParameters, nullptr);
        const opencascade::handle<Geom_BSplineCurve> aCurve =
            opencascade::handle<Geom_BSplineCurve>::DownCast (ACISReaderProcedural_Paste (*aGenerator, aHelix));
        // Refused, no curve reaches the far pole.
        double aFarthest = 0.0;
        // The null test comes first in the condition. Without a curve the loop does not run, the
        // farthest distance stays 0 and the case counts as refused.
        for (int i = 1; !aCurve.IsNull() && i <= aCurve->NbPoles(); ++i) {
            aFarthest = std::max (aFarthest, aCurve->Pole (i).Distance (gp::Origin()));
        }
        // A refusal may end in no curve or in some other curve, so the test looks at how far the
        // poles reach. For the kept curve with its last pole at 9000 the bar is 8910; for 1e10 it
        // is 9.9e9.
        EXPECT_EQ (aCase.IsMade, aFarthest > 0.99 * aCase.Z.back()) << aFarthest;
        if (aCase.IsMade) {
            // Only the start of the message is searched here, so a warning about any pole of this
            // curve would be noticed.
            EXPECT_EQ (aLog.Count ("The ACIS helix_int_cur has its control point"), 0u) << aLog.All();
        } else {
            // Pole 2 is the second height counted from 1. The count must be exactly one: a warning
            // repeated for the same record fails as well.
            EXPECT_EQ (aLog.Count ("The ACIS helix_int_cur has its control point 2 at (2, 0, 1e+10), beyond 4004 where the file's "
                                   "vertices would let it lie"),
                       1u)
                << aLog.All();
        }
    }
}

// An extrusion is built even when its root point lies off the plane of the profile, but the file's
// pcurves can then no longer be used. The cases sit on both sides of the tolerance for that and
// for a direction of no length.
TEST (ACISReader_Procedural, ExtrusionKeepsPcurvesOnlyWhenTheProfileStartsInTheRootPlane)
{
    // Built says whether a surface is expected, and Unusable whether its pcurves must be given up.
    // An empty Fail means that no failure may be reported.
    struct Case
    {
        const char* Name;
        gp_XYZ      Direction, Root;
        double      Unit;
        bool        Built, Unusable;
        const char* Fail;
    };
    // The root (5, 5, 0) is far from the circle but in its plane, and only the offset out of the
    // plane matters. In inches 1e-8 becomes 2.54e-7, which is still accepted, while 1e-6 is not. A
    // direction of length 9e-10 counts as zero, and NaN is told apart from it by its own message.
    const std::vector<Case> aCases = {
        {"in the plane", gp_XYZ (0, 0, 1), gp_XYZ (5, 5, 0), 1.0, true, false, ""},
        {"1e-6 off the plane", gp_XYZ (0, 0, 1), gp_XYZ (0, 0, 1e-6), 1.0, true, true, ""},
        {"1e-8 off, in inches", gp_XYZ (0, 0, 1), gp_XYZ (0, 0, 1e-8), 25.4, true, false, ""},
        {"zero direction", gp_XYZ (0, 0, 9e-10), gp_XYZ (0, 0, 0), 1.0, false, false, "Zero length direction"},
        {"NaN direction", gp_XYZ (0, std::nan (""), 1), gp_XYZ (0, 0, 0), 1.0, false, false, "Invalid surface data"},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (aCase.Unit);
        opencascade::handle<vi::ACISGeom_CylSplSur>   aCyl       = new vi::ACISGeom_CylSplSur();
        // The profile is a circle of radius 2 in the plane z = 0, so the z of the root point is
        // its distance from the profile's plane.
        aCyl->baseCurve = ACISReaderProcedural_Circle (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), gp_XYZ (2, 0, 0));
        aCyl->direction = aCase.Direction;
        aCyl->point     = aCase.Root;
        const opencascade::handle<vi::BaseGGeom_Surface> aWrapper = ACISReaderProcedural_Surface (*aGenerator, aCyl);
        // This has to be an ASSERT, because the wrapper is used below whenever the case expects
        // one.
        ASSERT_EQ (!aWrapper.IsNull(), aCase.Built);
        EXPECT_EQ (ACISTest::Messages (*aGenerator, aCyl, Message_Fail), aCase.Fail);
        if (aCase.Built) {
            EXPECT_FALSE (opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (aWrapper->Surface()).IsNull());
            EXPECT_EQ (aWrapper->IsPCurvesUnusable(), aCase.Unusable);
        }
    }
}

TEST (ACISReader_Procedural, RevolutionSwapsUAndV)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (10.0);
    opencascade::handle<vi::ACISGeom_RotSplSur>   aRot       = new vi::ACISGeom_RotSplSur();
    // In units of 10 the straight at x = 3 turns into a cylinder of radius 30. The axis direction
    // has length 5, which must not influence the result.
    aRot->profile       = ACISTest::Line (gp_XYZ (3, 0, 0), gp_XYZ (0, 0, 1));
    aRot->axisPoint     = gp_XYZ (0, 0, 0);
    aRot->axisDirection = gp_XYZ (0, 0, 5);
    const opencascade::handle<vi::BaseGGeom_Surface> aWrapper = ACISReaderProcedural_Surface (*aGenerator, aRot);
    ASSERT_FALSE (aWrapper.IsNull());
    ASSERT_FALSE (opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aWrapper->Surface()).IsNull());
    // The file has the profile parameter first and the angle second, while the kernel's revolution
    // has them the other way round. Exchanging the two parameters turns the surface normal, which
    // the wrapper has to record.
    EXPECT_TRUE (aWrapper->IsNormalReversed());
    EXPECT_FALSE (aWrapper->IsPCurvesUnusable());
    gp_Pnt2d aPoint (1.0, 2.0);
    // Transform changes the point in place, and the checks below read the changed value.
    ASSERT_TRUE (aWrapper->Transform (aPoint));
    // Swapped, and the profile's file parameter scaled to the kernel's (in
    // units of 10 the straight's parameter 1 is 10 along it).
    EXPECT_LT (aPoint.Distance (gp_Pnt2d (2.0, 10.0)), 1e-12);
    // The file's (u, v) = (z, angle) lands on the radius 30 cylinder.
    EXPECT_LT (aWrapper->Surface()->Value (aPoint.X(), aPoint.Y()).Distance (gp_Pnt (30.0 * std::cos (2.0), 30.0 * std::sin (2.0), 10.0)),
               1e-9);

    aRot->axisDirection = gp_XYZ (0, 0, 0);
    // The record is reused with its axis taken away. A second generator ensures that nothing kept
    // from the first paste of the same handle can answer for it.
    const boost::shared_ptr<vi::Base_GeneratorV2> aSecond = ACISTest::MakeGenerator (1.0);
    EXPECT_TRUE (ACISReaderProcedural_Surface (*aSecond, aRot).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aSecond, aRot, Message_Fail), "Zero length direction");
}

TEST (ACISReader_Procedural, StoredApproximationOrExactDefinitionBySetting)
{
    // ProfileMissing makes the exact construction impossible while the stored patch stays valid.
    // This tests that the stored data serves as a fallback even when the exact definition is
    // preferred.
    struct Case
    {
        const char* Name;
        bool        Prefered;
        int         Level;
        bool        ProfileMissing;
        bool        Stored; // the result is the stored patch
    };
    const std::vector<Case> aCases = {
        {"default, full", true, vi::ACISGeom::ApproxLevel_Full, false, true},
        {"exact preferred", false, vi::ACISGeom::ApproxLevel_Full, false, false},
        {"exact preferred, exact fails", false, vi::ACISGeom::ApproxLevel_Full, true, true},
        {"default, level none", true, vi::ACISGeom::ApproxLevel_None, false, false},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        ACISReaderProcedural_Preference              aPreference (aCase.Prefered);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
        opencascade::handle<vi::ACISGeom_RotSplSur>   aRot       = new vi::ACISGeom_RotSplSur();
        // Without a profile the handle stays null, which is the one difference between the second
        // and the third case.
        if (!aCase.ProfileMissing) {
            aRot->profile = ACISTest::Line (gp_XYZ (3, 0, 0), gp_XYZ (0, 0, 1));
        }
        aRot->axisPoint     = gp_XYZ (0, 0, 0);
        aRot->axisDirection = gp_XYZ (0, 0, 1);
        aRot->approxLevel   = aCase.Level;
        // The patch lies at z = 100, far from anything the definition describes, and it is present
        // in all cases. With level none it must be ignored although it is there.
        aRot->approxSurface = ACISReaderProcedural_Patch (100.0);
        const opencascade::handle<vi::BaseGGeom_Surface> aWrapper = ACISReaderProcedural_Surface (*aGenerator, aRot);
        ASSERT_FALSE (aWrapper.IsNull());
        // The kind of surface tells the source: a stored patch arrives as a B-spline, the exact
        // definition as a revolution.
        EXPECT_EQ (!opencascade::handle<Geom_BSplineSurface>::DownCast (aWrapper->Surface()).IsNull(), aCase.Stored);
        // The reversed normal comes from the exchange of parameters in an exact revolution. A
        // stored patch is already in the file's parameters and must not carry it.
        EXPECT_EQ (aWrapper->IsNormalReversed(), !aCase.Stored);
    }
}

TEST (ACISReader_Procedural, OffsetOfAPlaneAndOfAC0Basis)
{
    // A negative Kink selects a plane as the basis. Zero or more selects a degree 1 patch with a
    // crease of that height, so one table covers both kinds of basis.
    struct Case
    {
        const char* Name;
        double      Distance, Kink, Unit;
        bool        Reversed;
        bool        Built, Unusable;
        const char* Warning;
        const char* Fail;
    };
    const char* aRaised = "Basis C0-continuous surface has been converted into C1 by increasing tolerance";
    // The shallow crease of 1e-3 is smoothed at the price of a larger tolerance, which costs the
    // pcurves and gives a warning. The crease of height 1 cannot be smoothed, and the offset is
    // refused even though its distance is 0.
    const std::vector<Case> aCases = {
        {"plane", 2.0, -1.0, 10.0, false, true, false, "", ""},
        {"plane, reversed", 2.0, -1.0, 10.0, true, true, false, "", ""},
        {"C0 basis, distance 5", 5.0, 1e-3, 1.0, false, true, true, aRaised, ""},
        {"C0 basis, distance 0", 0.0, 1.0, 1.0, false, false, false, "",
         "Basis surface is C0 and could not be converted into C1-continous"},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (aCase.Unit);
        opencascade::handle<vi::ACISGeom_OffSplSur>   anOff      = new vi::ACISGeom_OffSplSur();
        if (aCase.Kink < 0.0) {
            opencascade::handle<vi::ACISGeom_PlaneDef> aPlane = new vi::ACISGeom_PlaneDef();
            aPlane->rootPoint                                 = gp_XYZ (0, 0, 0);
            aPlane->normal                                    = gp_XYZ (0, 0, 1);
            aPlane->uDirection                                = gp_XYZ (1, 0, 0);
            anOff->progenitor                                 = aPlane;
        } else {
            // Degree 1 across three columns: a crease of the given height.
            opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> aPatch = ACISReaderProcedural_Patch (0.0);
            // A new array is assigned, so the V direction keeps the two knots it shared with U
            // until now.
            aPatch->uKnots                                         = new TColStd_HArray1OfReal (1, 3);
            aPatch->uKnots->SetValue (1, 0.0);
            aPatch->uKnots->SetValue (2, 1.0);
            aPatch->uKnots->SetValue (3, 2.0);
            // An inner knot of multiplicity 1 in degree 1 leaves the surface continuous but not
            // its tangent, which is the C0 line the test needs at u = 1.
            aPatch->uMultiplicities = new TColStd_HArray1OfInteger (1, 3, 1);
            aPatch->controlPoints   = new TColgp_HArray2OfPnt (1, 3, 1, 2);
            for (int j = 1; j <= 2; ++j) {
                aPatch->controlPoints->SetValue (1, j, gp_Pnt (0, j - 1, 0));
                // The middle column is raised by the kink, so the slope changes from +Kink to
                // -Kink at x = 1. With 1e-3 that is a turn of about 0.002 radians.
                aPatch->controlPoints->SetValue (2, j, gp_Pnt (1, j - 1, aCase.Kink));
                aPatch->controlPoints->SetValue (3, j, gp_Pnt (2, j - 1, 0));
            }
            // This record has no definition besides its stored block, so the basis that reaches
            // the offset is exactly the creased patch.
            opencascade::handle<vi::ACISGeom_ExactSplSur> anExact = new vi::ACISGeom_ExactSplSur();
            anExact->approxLevel                                  = vi::ACISGeom::ApproxLevel_Full;
            anExact->approxSurface                                = aPatch;
            anOff->progenitor                                     = ACISReaderProcedural_Spline (anExact);
        }
        anOff->offsetDistance = aCase.Distance;
        anOff->reversed       = aCase.Reversed;
        const opencascade::handle<vi::BaseGGeom_Surface> aWrapper = ACISReaderProcedural_Surface (*aGenerator, anOff);
        EXPECT_EQ (ACISTest::Messages (*aGenerator, anOff, Message_Warning), aCase.Warning);
        EXPECT_EQ (ACISTest::Messages (*aGenerator, anOff, Message_Fail), aCase.Fail);
        // The messages are compared first, so a case with an unexpected outcome still shows them
        // before the ASSERT ends the test.
        ASSERT_EQ (!aWrapper.IsNull(), aCase.Built);
        if (!aCase.Built) {
            continue;
        }
        ASSERT_FALSE (opencascade::handle<Geom_OffsetSurface>::DownCast (aWrapper->Surface()).IsNull());
        EXPECT_EQ (aWrapper->IsPCurvesUnusable(), aCase.Unusable);
        if (aCase.Kink < 0.0) {
            // The distance 2 in units of 10 gives a height of 20. The reversed flag puts the
            // offset on the other side of the plane, at -20.
            const double aSide = aCase.Reversed ? -1.0 : 1.0;
            EXPECT_NEAR (aWrapper->Surface()->Value (0.0, 0.0).Z(), aSide * 20.0, 1e-12);
        }
    }
}

// The three surfaces that follow a path are pasted in units of 2 and then once more with a path
// that cannot be translated. The order matters, since the second part overwrites the paths of the
// same records.
TEST (ACISReader_Procedural, TubePipeAndSweepCarryTheirScales)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (2.0);

    opencascade::handle<vi::ACISGeom_TubeSplSur> aTube = new vi::ACISGeom_TubeSplSur();
    aTube->spine                                       = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), 0.0, 10.0);
    // The radius scales with the unit: 1.5 becomes 3, so the point (3, 0, 5) checked below lies on
    // the tube, which runs from height 0 to 20.
    aTube->radius                                      = 1.5;
    const opencascade::handle<vi::BaseGGeom_Surface> aTubeSurface = ACISReaderProcedural_Surface (*aGenerator, aTube);
    ASSERT_FALSE (aTubeSurface.IsNull());
    EXPECT_TRUE (aTubeSurface->IsPCurvesUnusable());
    // The spine's direction has length 1, so one step of the file's parameter is 2 long in the
    // kernel, and that is the scale.
    EXPECT_DOUBLE_EQ (aTubeSurface->myVScale, 2.0);
    EXPECT_LT (ACISReaderProcedural_Distance (aTubeSurface->Surface(), gp_Pnt (3.0, 0.0, 5.0)), 1e-6);

    opencascade::handle<vi::ACISGeom_PipeSplSur> aPipe = new vi::ACISGeom_PipeSplSur();
    // The spine's direction (0, 3, 4) has length 5. The scale expected for the pipe below is that
    // length.
    aPipe->spine       = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (0, 3, 4), 0.0, 2.0);
    aPipe->radius      = 1.0;
    // The second curve starts at x = 1, at the pipe's radius from the spine and parallel to it. It
    // gives the direction in which the section begins.
    aPipe->secondCurve = ACISTest::Line (gp_XYZ (1, 0, 0), gp_XYZ (0, 3, 4), 0.0, 1.0);
    aPipe->pipeStart   = 0.0;
    aPipe->pipeEnd     = M_PI;
    const opencascade::handle<vi::BaseGGeom_Surface> aPipeSurface = ACISReaderProcedural_Surface (*aGenerator, aPipe);
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aPipe, Message_Fail), "");
    ASSERT_FALSE (aPipeSurface.IsNull());
    EXPECT_FALSE (aPipeSurface->IsPCurvesUnusable());
    EXPECT_DOUBLE_EQ (aPipeSurface->myVScale, 5.0);
    double aU1, aU2, aV1, aV2;
    aPipeSurface->Surface()->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_NEAR (aU1, 0.0, 1e-9);
    EXPECT_NEAR (aU2, M_PI, 1e-9);
    // A half pipe of radius 2 around the path, starting towards the guide.
    const gp_Lin aPath (gp_Pnt (0, 0, 0), gp_Dir (0, 3, 4));
    // The point is taken at the start of the section and in the middle of the path, away from the
    // ends. Its distance 2 from the axis is the radius 1 in units of 2.
    const gp_Pnt aStart = aPipeSurface->Surface()->Value (aU1, (aV1 + aV2) / 2.0);
    EXPECT_NEAR (aPath.Distance (aStart), 2.0, 1e-4);

    opencascade::handle<vi::ACISGeom_SweepSplSur> aSweep = new vi::ACISGeom_SweepSplSur();
    // A straight profile of length 1 starts on the path and points away from its centre. Moved
    // along the half circle of radius 10 it covers half a ring.
    aSweep->curve1      = ACISTest::Line (gp_XYZ (10, 0, 0), gp_XYZ (1, 0, 0));
    aSweep->curve2      = ACISReaderProcedural_Circle (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), gp_XYZ (10, 0, 0));
    aSweep->ownUStart   = 0.0;
    aSweep->ownUEnd     = 1.0;
    aSweep->curve2Start = 0.0;
    aSweep->curve2End   = M_PI;
    const opencascade::handle<vi::BaseGGeom_Surface> aSweepSurface = ACISReaderProcedural_Surface (*aGenerator, aSweep);
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aSweep, Message_Fail), "");
    ASSERT_FALSE (aSweepSurface.IsNull());
    EXPECT_FALSE (aSweepSurface->IsPCurvesUnusable());
    // The expected scales are asked from the profile and the path themselves, U from the profile
    // and V from the path, so the test checks that the two are not exchanged.
    EXPECT_DOUBLE_EQ (aSweepSurface->myUScale, aSweep->curve1->ParamScale (2.0));
    EXPECT_DOUBLE_EQ (aSweepSurface->myVScale, aSweep->curve2->ParamScale (2.0));

    // Each refuses a path it cannot convert.
    aTube->spine  = ACISReaderProcedural_Circle (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0));
    aPipe->spine  = aTube->spine;
    aSweep->curve2 = aTube->spine;
    // A new generator separates the failures from the surfaces already made for the same records.
    const boost::shared_ptr<vi::Base_GeneratorV2> aFailing = ACISTest::MakeGenerator (1.0);
    EXPECT_TRUE (ACISReaderProcedural_Surface (*aFailing, aTube).IsNull());
    EXPECT_TRUE (ACISReaderProcedural_Surface (*aFailing, aPipe).IsNull());
    EXPECT_TRUE (ACISReaderProcedural_Surface (*aFailing, aSweep).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aFailing, aTube, Message_Fail), "Failed to translate a path curve");
    EXPECT_EQ (ACISTest::Messages (*aFailing, aPipe, Message_Fail), "Failed to translate a path curve");
    // The sweep words its message without the article, unlike the tube and the pipe, and the text
    // is compared exactly.
    EXPECT_EQ (ACISTest::Messages (*aFailing, aSweep, Message_Fail), "Failed to translate path curve");
}

// A sum surface adds the points of two curves and subtracts a fixed point. Units of 1 and of 10
// are both run, because an error in scaling the fixed point does not show at 1.
TEST (ACISReader_Procedural, SumOfTwoStraightsPassesThroughItsPoint)
{
    for (const double k : {1.0, 10.0}) {
        SCOPED_TRACE (k);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (k);
        opencascade::handle<vi::ACISGeom_SumSplSur>   aSum       = new vi::ACISGeom_SumSplSur();
        aSum->curve1    = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (2, 0, 0));
        aSum->curve2    = ACISTest::Line (gp_XYZ (0, 0, 1), gp_XYZ (0, 3, 0));
        // The fixed point must scale with the unit just as the curves do. It lies on neither
        // curve, so leaving it out would move the whole surface.
        aSum->sumPoint  = gp_XYZ (1, 1, 1);
        aSum->ownUStart = 0.0;
        aSum->ownUEnd   = 1.0;
        aSum->ownVStart = 0.0;
        aSum->ownVEnd   = 1.0;
        const opencascade::handle<vi::BaseGGeom_Surface> aWrapper = ACISReaderProcedural_Surface (*aGenerator, aSum);
        ASSERT_FALSE (aWrapper.IsNull());
        EXPECT_FALSE (aWrapper->IsPCurvesUnusable());
        EXPECT_DOUBLE_EQ (aWrapper->myUScale, 2.0);
        // The kernel surface may be an extrusion or another kind, and the V scale differs with it.
        // For k = 10 the scale is 30 for an extrusion, whose V is a length, and 3 otherwise; for k
        // = 1 both are 3.
        const bool isExtrusion = aWrapper->Surface()->IsKind (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion));
        EXPECT_DOUBLE_EQ (aWrapper->myVScale, isExtrusion ? 3.0 * k : 3.0);
        // C1(0.5) + C2(0.5) - k P0 with the kernel lines parametrised by length.
        const gp_Pnt anExpected (0.5 - k, 0.5 - k, k - k);
        // For k = 10 the first line gives (0.5, 0, 0), the second (0, 0.5, 10) and the fixed point
        // takes away (10, 10, 10), which leaves (-9.5, -9.5, 0).
        EXPECT_LT (aWrapper->Surface()->Value (0.5, 0.5).Distance (anExpected), 1e-6);
    }
}

// Both surfaces are fitted through their curves, so their parameters are not the file's and the
// pcurves have to be dropped. The test also checks that one bad curve cancels the whole surface
// and that the message gives its number.
TEST (ACISReader_Procedural, NetAndSkinRebuildTheirOwnParametrisation)
{
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
    auto anArray = [] (std::initializer_list<Transient> theItems) {
        opencascade::handle<TColStd_HArray1OfTransient> anItems = new TColStd_HArray1OfTransient (1, static_cast<int> (theItems.size()));
        int i = 1;
        for (const Transient& anItem : theItems) {
            anItems->SetValue (i++, anItem);
        }
        return anItems;
    };
    // The four lines are the sides of the unit square in z = 0, two in each direction, and they
    // meet at the corners.
    opencascade::handle<vi::ACISGeom_NetSplSur> aNet = new vi::ACISGeom_NetSplSur();
    aNet->uCurves = anArray ({ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0)),
                              ACISTest::Line (gp_XYZ (0, 1, 0), gp_XYZ (1, 0, 0))});
    aNet->vCurves = anArray ({ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (0, 1, 0)),
                              ACISTest::Line (gp_XYZ (1, 0, 0), gp_XYZ (0, 1, 0))});
    aNet->fitTolerance = 0.0;
    const opencascade::handle<vi::BaseGGeom_Surface> aPlate = ACISReaderProcedural_Surface (*aGenerator, aNet);
    ASSERT_FALSE (aPlate.IsNull());
    EXPECT_TRUE (aPlate->IsPCurvesUnusable());
    // The centre of the square lies on none of the four curves, so this checks the surface filled
    // in between them.
    EXPECT_LT (ACISReaderProcedural_Distance (aPlate->Surface(), gp_Pnt (0.5, 0.5, 0.0)), 1e-4);
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aNet, Message_Warning), "");

    // Two good curves come before the bad one, so the number 3 in the message shows that counting
    // starts at 1 and that the good ones were passed.
    opencascade::handle<vi::ACISGeom_NetSplSur> aBroken = new vi::ACISGeom_NetSplSur();
    aBroken->uCurves = anArray ({aNet->uCurves->Value (1), aNet->uCurves->Value (2),
                                 ACISReaderProcedural_Circle (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0))});
    aBroken->vCurves = aNet->vCurves;
    EXPECT_TRUE (ACISReaderProcedural_Surface (*aGenerator, aBroken).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aBroken, Message_Fail), "Failed to translate u-curve 3. Net surface conversion canceled");

    auto aSection = [] (const Transient& theCurve) {
        opencascade::handle<vi::ACISGeom_SkinSplSur_Curve> aNew = new vi::ACISGeom_SkinSplSur_Curve();
        aNew->curve = opencascade::handle<vi::ACISGeom_CurveDef>::DownCast (theCurve);
        return aNew;
    };
    // The sections differ in height and length: 1 long at z = 0 and 2 long at z = 5. The surface
    // is a trapezoid, and its far corner shows whether the second section was cut at the right
    // place.
    opencascade::handle<vi::ACISGeom_SkinSplSur> aSkin = new vi::ACISGeom_SkinSplSur();
    aSkin->sections = anArray ({aSection (ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0))),
                                aSection (ACISTest::Line (gp_XYZ (0, 0, 5), gp_XYZ (2, 0, 0)))});
    const opencascade::handle<vi::BaseGGeom_Surface> aSkinned = ACISReaderProcedural_Surface (*aGenerator, aSkin);
    ASSERT_FALSE (aSkinned.IsNull());
    EXPECT_TRUE (aSkinned->IsPCurvesUnusable());
    // The second section is bounded to [0, 1] of the file, 2 long.
    EXPECT_LT (ACISReaderProcedural_Distance (aSkinned->Surface(), gp_Pnt (2.0, 0.0, 5.0)), 1e-6);

    opencascade::handle<vi::ACISGeom_SkinSplSur> aNullSection = new vi::ACISGeom_SkinSplSur();
    // The cast of an empty handle leaves the section without a curve. This has its own message,
    // different from that for a curve that is present but cannot be translated.
    aNullSection->sections = anArray ({aSkin->sections->Value (1), aSection (Transient())});
    EXPECT_TRUE (ACISReaderProcedural_Surface (*aGenerator, aNullSection).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aNullSection, Message_Fail), "Null curve 2");
}

// Exercises the pipe builder directly, without a generator or a record. The calls have an order:
// the path goes to the constructor, SetEvol gives the radii, and only then can Perform make a
// surface.
TEST (ACISReader_Procedural, VariableRadiusPipe)
{
    const opencascade::handle<Geom_Line> aLine = new Geom_Line (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1));
    // The adaptor of a whole line has no ends, and the constructor refuses such a path by
    // throwing.
    EXPECT_THROW (vi::ACISGGeom_Pipe (new GeomAdaptor_Curve (aLine)), Standard_DomainError);

    vi::ACISGGeom_Pipe aPipe (new GeomAdaptor_Curve (aLine, 5.0, 7.0));
    aPipe.Perform (1e-4, false, GeomAbs_C1, 10, 100);
    // Performing without radii does not throw. It leaves the surface null and the error at -1,
    // which is how a caller can tell that nothing was built.
    EXPECT_TRUE (aPipe.Surface().IsNull());
    EXPECT_EQ (aPipe.ErrorOnSurface(), -1.0);

    // The start radius is negative and is taken by its size: the checks below expect 2 at the
    // start of the path and 3 at its end.
    aPipe.SetEvol (-2.0, 3.0);
    aPipe.Perform (1e-4, false, GeomAbs_C1, 10, 100);
    ASSERT_FALSE (aPipe.Surface().IsNull());
    EXPECT_GE (aPipe.ErrorOnSurface(), 0.0);
    double aU1, aU2, aV1, aV2;
    aPipe.Surface()->Bounds (aU1, aU2, aV1, aV2);
    const gp_Lin anAxis (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1));
    // All points of a section have the same distance from the axis, so one point away from the
    // seam is enough at each end. V runs along the path, hence its first value for radius 2 and
    // its last for radius 3.
    EXPECT_NEAR (anAxis.Distance (aPipe.Surface()->Value ((aU1 + aU2) / 3.0, aV1)), 2.0, 1e-4);
    EXPECT_NEAR (anAxis.Distance (aPipe.Surface()->Value ((aU1 + aU2) / 3.0, aV2)), 3.0, 1e-4);
}

TEST (ACISReader_Procedural, IntersectionCurvesFromTheirPcurvesOrByProjection)
{
    // The planes differ only in their height, so the z of a resulting curve tells which plane it
    // was made on.
    auto aPlane = [] (double theZ) {
        opencascade::handle<vi::ACISGeom_PlaneDef> aNew = new vi::ACISGeom_PlaneDef();
        aNew->rootPoint                                 = gp_XYZ (0, 0, theZ);
        aNew->normal                                    = gp_XYZ (0, 0, 1);
        aNew->uDirection                                = gp_XYZ (1, 0, 0);
        return aNew;
    };
    // A pcurve from (0, 0) to (1, 1) in the parameters of its surface. The end multiplicities of 1
    // follow the file's convention for degree 1.
    auto aSegment = [] () {
        opencascade::handle<vi::ACISGeom_Bs2CurveDef> aBs = new vi::ACISGeom_Bs2CurveDef();
        aBs->kind                                         = vi::ACISGeom::Spline_Nubs;
        aBs->degree                                       = 1;
        aBs->closure                                      = vi::ACISGeom::Closure_Open;
        aBs->knots                                        = new TColStd_HArray1OfReal (1, 2);
        aBs->knots->SetValue (1, 0.0);
        aBs->knots->SetValue (2, 1.0);
        aBs->multiplicities = new TColStd_HArray1OfInteger (1, 2, 1);
        aBs->controlPoints  = new TColgp_HArray1OfPnt2d (1, 2);
        aBs->controlPoints->SetValue (1, gp_Pnt2d (0, 0));
        aBs->controlPoints->SetValue (2, gp_Pnt2d (1, 1));
        return aBs;
    };
    // A stored "nullbs" curve leaves the pcurves; the selector picks the side.
    for (const bool isSurf1 : {true, false}) {
        SCOPED_TRACE (isSurf1);
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
        opencascade::handle<vi::ACISGeom_ParIntCur>   aParInt    = new vi::ACISGeom_ParIntCur();
        // The level says that a curve is stored, yet the curve is of the empty kind. Both have to
        // be examined: trusting the level alone would leave the record without a curve.
        aParInt->approxLevel                                     = vi::ACISGeom::ApproxLevel_Full;
        aParInt->approxCurve                                     = new vi::ACISGeom_Bs3CurveDef();
        aParInt->approxCurve->kind                               = vi::ACISGeom::Spline_Nullbs;
        aParInt->surface1                                        = aPlane (0.0);
        aParInt->surface2                                        = aPlane (5.0);
        aParInt->pcurve1                                         = aSegment();
        aParInt->pcurve2                                         = aSegment();
        aParInt->surfaceSelector                                 = isSurf1;
        const opencascade::handle<Geom_Curve> aCurve =
            opencascade::handle<Geom_Curve>::DownCast (ACISReaderProcedural_Paste (*aGenerator, aParInt));
        ASSERT_FALSE (aCurve.IsNull());
        // Both sides have the same pcurve, so the height is the one thing that can differ: 0 for
        // the first surface and 5 for the second.
        EXPECT_NEAR (aCurve->Value (aCurve->FirstParameter()).Z(), isSurf1 ? 0.0 : 5.0, 1e-9);
    }

    // An offset curve without stored data gives nothing, silently.
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
    opencascade::handle<vi::ACISGeom_OffsetIntCur> anOffset  = new vi::ACISGeom_OffsetIntCur();
    // The record has neither a stored curve nor any other data set, and the empty message is part
    // of the expected behaviour.
    anOffset->approxLevel                                    = vi::ACISGeom::ApproxLevel_None;
    EXPECT_TRUE (ACISReaderProcedural_Paste (*aGenerator, anOffset).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aGenerator, anOffset, Message_Fail), "");

    // A projection without stored data is projected again.
    opencascade::handle<vi::ACISGeom_ProjIntCur> aProj = new vi::ACISGeom_ProjIntCur();
    aProj->approxLevel                                 = vi::ACISGeom::ApproxLevel_None;
    // A line at height 3 along x, bounded to 0 and 2, falls on the plane z = 0 as the segment from
    // (0, 0, 0) to (2, 0, 0).
    aProj->projectedCurve  = ACISTest::Line (gp_XYZ (0, 0, 3), gp_XYZ (1, 0, 0), 0.0, 2.0);
    aProj->projStart       = 0.0;
    aProj->projEnd         = 2.0;
    aProj->surface1        = aPlane (0.0);
    aProj->surfaceSelector = true;
    const opencascade::handle<Geom_Curve> aProjected =
        opencascade::handle<Geom_Curve>::DownCast (ACISReaderProcedural_Paste (*aGenerator, aProj));
    ASSERT_FALSE (aProjected.IsNull()) << ACISTest::Messages (*aGenerator, aProj, Message_Fail);
    // The last parameter is asked from the curve, because the projection may be parametrised
    // differently from the line.
    EXPECT_LT (aProjected->Value (aProjected->LastParameter()).Distance (gp_Pnt (2, 0, 0)), 1e-6);
    // Only the surface is taken away, so the failure concerns the surface and not the curve to be
    // projected. The new generator cannot fall back on the curve made above.
    aProj->surface1 = nullptr;
    const boost::shared_ptr<vi::Base_GeneratorV2> aSecond = ACISTest::MakeGenerator (1.0);
    EXPECT_TRUE (ACISReaderProcedural_Paste (*aSecond, aProj).IsNull());
    EXPECT_EQ (ACISTest::Messages (*aSecond, aProj, Message_Fail), "Failed to translate a surface for projection. Skipped");
}

TEST (ACISReader_Procedural, StoredApproximationAndExactConstructionAgree)
{
    // Each record holds a block of the exact surface the kernel makes for
    // it here; whichever the setting takes, the face lies on that surface.
    struct Case
    {
        const char*                                           Name;
        std::function<opencascade::handle<vi::ACISGeom_SplSur>()> Make;
        opencascade::handle<Geom_Surface>                     Exact;
        double                                                U0, U1, V0, V1;
        double                                                Fit = 1e-6; // of the construction, not of the block
    };
    const gp_Ax3                  anAxis (gp::Origin(), gp::DZ(), gp::DX());
    // The fillet of radius 5 between z = 0 and x = 0 along y: the quarter of
    // the cylinder about (5, y, 5) from the foot (5, y, 0) to (0, y, 5).
    const gp_Ax3 aFilletAxis (gp_Pnt (5, 0, 5), gp::DY(), -gp::DZ());
    // The angles of the cylinders stop at 1.5 pi or less, so these blocks have real ends that
    // agree with the open closure written into them.
    const std::vector<Case> aCases = {
        {"rotsur: a line about z", [] {
             opencascade::handle<vi::ACISGeom_RotSplSur> aRot = new vi::ACISGeom_RotSplSur();
             aRot->profile       = ACISTest::Line (gp_XYZ (3, 0, 0), gp_XYZ (0, 0, 1));
             aRot->axisPoint     = gp_XYZ (0, 0, 0);
             aRot->axisDirection = gp_XYZ (0, 0, 1);
             return opencascade::handle<vi::ACISGeom_SplSur> (aRot);
         },
         new Geom_CylindricalSurface (anAxis, 3.0), 0.0, 1.5 * M_PI, 0.0, 1.0},
        {"cyl_spl_sur: a circle along z", [] {
             opencascade::handle<vi::ACISGeom_CylSplSur> aCyl = new vi::ACISGeom_CylSplSur();
             aCyl->baseCurve = ACISReaderProcedural_Circle (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), gp_XYZ (2, 0, 0));
             aCyl->direction = gp_XYZ (0, 0, 1);
             aCyl->point     = gp_XYZ (0, 0, 0);
             return opencascade::handle<vi::ACISGeom_SplSur> (aCyl);
         },
         new Geom_CylindricalSurface (anAxis, 2.0), 0.0, 1.5 * M_PI, 0.0, 4.0},
        {"offsur: a plane raised by 2", [] {
             opencascade::handle<vi::ACISGeom_PlaneDef> aPlane = new vi::ACISGeom_PlaneDef();
             aPlane->rootPoint                                 = gp_XYZ (0, 0, 0);
             aPlane->normal                                    = gp_XYZ (0, 0, 1);
             aPlane->uDirection                                = gp_XYZ (1, 0, 0);
             // The offset goes along the normal (0, 0, 1), so the plane ends up at z = 2.
             opencascade::handle<vi::ACISGeom_OffSplSur> anOff = new vi::ACISGeom_OffSplSur();
             anOff->progenitor                                 = aPlane;
             anOff->offsetDistance                             = 2.0;
             return opencascade::handle<vi::ACISGeom_SplSur> (anOff);
         },
         new Geom_Plane (gp_Pnt (0, 0, 2), gp::DZ()), -1.0, 1.0, -1.0, 1.0},
        {"tubesur: radius 1.5 about z", [] {
             opencascade::handle<vi::ACISGeom_TubeSplSur> aTube = new vi::ACISGeom_TubeSplSur();
             aTube->spine                                       = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), 0.0, 10.0);
             aTube->radius                                      = 1.5;
             return opencascade::handle<vi::ACISGeom_SplSur> (aTube);
         },
         new Geom_CylindricalSurface (anAxis, 1.5), 0.0, 1.5 * M_PI, 0.0, 10.0},
        {"sum: two lines", [] {
             // Both lines start at the origin and the fixed point is the origin too, so the
             // surface at (u, v) is simply (u, v, 0).
             opencascade::handle<vi::ACISGeom_SumSplSur> aSum = new vi::ACISGeom_SumSplSur();
             aSum->curve1    = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0));
             aSum->curve2    = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (0, 1, 0));
             aSum->sumPoint  = gp_XYZ (0, 0, 0);
             aSum->ownUStart = 0.0;
             aSum->ownUEnd   = 1.0;
             aSum->ownVStart = 0.0;
             aSum->ownVEnd   = 1.0;
             return opencascade::handle<vi::ACISGeom_SplSur> (aSum);
         },
         new Geom_Plane (gp_Pnt (0, 0, 0), gp::DZ()), 0.0, 1.0, 0.0, 1.0},
        {"pipesur: radius 1.5 about z, guided along x", [] {
             opencascade::handle<vi::ACISGeom_PipeSplSur> aPipe = new vi::ACISGeom_PipeSplSur();
             aPipe->spine       = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), 0.0, 10.0);
             aPipe->radius      = 1.5;
             // The guide runs parallel to the spine at x = 1, not at the radius 1.5. It gives the
             // direction of the section's start, while the radius field gives the size.
             aPipe->secondCurve = ACISTest::Line (gp_XYZ (1, 0, 0), gp_XYZ (0, 0, 1), 0.0, 10.0);
             aPipe->pipeStart   = 0.0;
             aPipe->pipeEnd     = 2.0 * M_PI;
             return opencascade::handle<vi::ACISGeom_SplSur> (aPipe);
         },
         new Geom_CylindricalSurface (anAxis, 1.5), 0.0, 1.5 * M_PI, 0.0, 10.0},
        {"sweepsur: a circle along a circle", [] {
             // The small circle of radius 1 stands upright at (10, 0, 0), square to the large
             // circle of radius 10, and sweeping it gives a torus. The path covers half a turn,
             // which is why U of the block ends at pi while V covers the whole small circle.
             opencascade::handle<vi::ACISGeom_SweepSplSur> aSweep = new vi::ACISGeom_SweepSplSur();
             aSweep->curve1      = ACISReaderProcedural_Circle (gp_XYZ (10, 0, 0), gp_XYZ (0, 1, 0), gp_XYZ (1, 0, 0));
             aSweep->curve2      = ACISReaderProcedural_Circle (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), gp_XYZ (10, 0, 0));
             aSweep->ownUStart   = 0.0;
             aSweep->ownUEnd     = 2.0 * M_PI;
             aSweep->curve2Start = 0.0;
             aSweep->curve2End   = M_PI;
             return opencascade::handle<vi::ACISGeom_SplSur> (aSweep);
         },
         new Geom_ToroidalSurface (anAxis, 10.0, 1.0), 0.0, M_PI, 0.0, 2.0 * M_PI},
        {"net: a square of lines", [] {
             opencascade::handle<vi::ACISGeom_NetSplSur> aNet = new vi::ACISGeom_NetSplSur();
             // Items keeps the order of the curves. The two lists describe the same unit square as
             // in the net test above.
             aNet->uCurves = ACISReaderProcedural_Items ({ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0)),
                                                          ACISTest::Line (gp_XYZ (0, 1, 0), gp_XYZ (1, 0, 0))});
             aNet->vCurves = ACISReaderProcedural_Items ({ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (0, 1, 0)),
                                                          ACISTest::Line (gp_XYZ (1, 0, 0), gp_XYZ (0, 1, 0))});
             return opencascade::handle<vi::ACISGeom_SplSur> (aNet);
         },
         new Geom_Plane (gp_Pnt (0, 0, 0), gp::DZ()), 0.0, 1.0, 0.0, 1.0},
        {"skin: two circles of radius 2", [] {
             // Two equal circles one above the other, 5 apart. Only a straight connection between
             // them lies on the cylinder, so a twist or a bulge would show as a deviation.
             opencascade::handle<vi::ACISGeom_SkinSplSur> aSkin = new vi::ACISGeom_SkinSplSur();
             aSkin->sections = ACISReaderProcedural_Items (
                 {ACISReaderProcedural_Section (ACISReaderProcedural_Circle (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), gp_XYZ (2, 0, 0))),
                  ACISReaderProcedural_Section (ACISReaderProcedural_Circle (gp_XYZ (0, 0, 5), gp_XYZ (0, 0, 1), gp_XYZ (2, 0, 0)))});
             return opencascade::handle<vi::ACISGeom_SplSur> (aSkin);
         },
         new Geom_CylindricalSurface (anAxis, 2.0), 0.0, 1.5 * M_PI, 0.0, 5.0},
        {"rbblnsur: a ball of radius 5 between two planes", [] {
             // The definition curve is the path of the ball's centre, (5, y, 5), which is 5 away
             // from both planes. The offsets of 5 on both sides state the same radius, and the
             // third range repeats the curve's bounds of 0 and 10.
             opencascade::handle<vi::ACISGeom_RbBlendSplSur> aBlend = new vi::ACISGeom_RbBlendSplSur();
             aBlend->leftSupport  = ACISTest::PlaneSupport (gp_XYZ (0, 0, 1), gp_XYZ (1, 0, 0));
             aBlend->rightSupport = ACISTest::PlaneSupport (gp_XYZ (1, 0, 0), gp_XYZ (0, 1, 0));
             aBlend->defCurve     = ACISTest::Line (gp_XYZ (5, 0, 5), gp_XYZ (0, 1, 0), 0.0, 10.0);
             aBlend->leftOffset   = 5.0;
             aBlend->rightOffset  = 5.0;
             aBlend->radiusKind   = vi::ACISGeom::BlendRadiusType_OneRadius;
             aBlend->range1Start  = 0.0;
             aBlend->range1End    = 1.0;
             aBlend->range3Start  = 0.0;
             aBlend->range3End    = 10.0;
             aBlend->vClosure     = vi::ACISGeom::Closure_Open;
             return opencascade::handle<vi::ACISGeom_SplSur> (aBlend);
         },
         new Geom_CylindricalSurface (aFilletAxis, 5.0), 0.0, 0.5 * M_PI, 0.0, 10.0},
        {"varblendsplsur: a constant radius 5 between two planes", [] {
             // The same fillet as in the case before, with the radius given by a separate record
             // instead of offsets. The radius kind says that there is one radius, so the right one
             // is not set.
             opencascade::handle<vi::ACISGeom_VarBlendSplSur> aBlend = new vi::ACISGeom_VarBlendSplSur();
             aBlend->leftSupport  = ACISTest::PlaneSupport (gp_XYZ (0, 0, 1), gp_XYZ (1, 0, 0));
             aBlend->rightSupport = ACISTest::PlaneSupport (gp_XYZ (1, 0, 0), gp_XYZ (0, 1, 0));
             aBlend->defCurve     = ACISTest::Line (gp_XYZ (5, 0, 5), gp_XYZ (0, 1, 0), 0.0, 10.0);
             aBlend->radiusKind   = vi::ACISGeom::BlendRadiusType_OneRadius;
             opencascade::handle<vi::ACISGeom_VarRadConst> aRadius = new vi::ACISGeom_VarRadConst();
             aRadius->radius                                       = 5.0;
             aBlend->leftRadius         = aRadius;
             aBlend->crossSection       = new vi::ACISGeom_VarCrossSection();
             aBlend->crossSection->form = vi::ACISGeom::CrossSectionFormType_Circular;
             // The planes' normals point away from the ball: a concave edge.
             aBlend->convex             = false;
             aBlend->range1Start        = 0.0;
             aBlend->range1End          = 1.0;
             aBlend->range3Start        = 0.0;
             aBlend->range3End          = 10.0;
             return opencascade::handle<vi::ACISGeom_SplSur> (aBlend);
         },
         new Geom_CylindricalSurface (aFilletAxis, 5.0), 0.0, 0.5 * M_PI, 0.0, 10.0},
        {"vertexblendsur: four sides of a square on z = 0", [] {
             opencascade::handle<vi::ACISGeom_VblSurf> aVbl = new vi::ACISGeom_VblSurf();
             const gp_XYZ aCorners[] = {gp_XYZ (0, 0, 0), gp_XYZ (10, 0, 0), gp_XYZ (10, 10, 0), gp_XYZ (0, 10, 0)};
             aVbl->boundaries = new TColStd_HArray1OfTransient (1, 4);
             // Side i runs from corner i to the next, and the remainder closes the loop: the last
             // side starts at (0, 10, 0) and goes by (0, -10, 0) back to the first corner. The
             // direction holds the full length, so the range 0 to 1 covers the side.
             for (int i = 0; i < 4; ++i) {
                 opencascade::handle<vi::ACISGeom_BdyGeomPlane> aSide = new vi::ACISGeom_BdyGeomPlane();
                 aSide->curve      = ACISTest::Line (aCorners[i], aCorners[(i + 1) % 4] - aCorners[i], 0.0, 1.0);
                 aSide->normal     = gp_XYZ (0, 0, 1);
                 aSide->rangeStart = 0.0;
                 aSide->rangeEnd   = 1.0;
                 aVbl->boundaries->SetValue (i + 1, aSide);
             }
             return opencascade::handle<vi::ACISGeom_SplSur> (aVbl);
         },
         new Geom_Plane (gp_Pnt (0, 0, 0), gp::DZ()), 0.0, 10.0, 0.0, 10.0},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        // The block is made once for the two runs of a case and serves as stored data and as the
        // set of sample points. The comparison depends on its staying unchanged.
        const opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> aBlock =
            ACISReaderProcedural_Block (aCase.Exact, aCase.U0, aCase.U1, aCase.V0, aCase.V1);
        opencascade::handle<Geom_Surface> aSurfaces[2];
        // The stored run comes first, but the order does not matter, since each run has its own
        // setting, generator and record.
        for (const bool isStoredPrefered : {true, false}) {
            ACISReaderProcedural_Preference               aPreference (isStoredPrefered);
            const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
            opencascade::handle<vi::ACISGeom_SplSur>      aRecord    = aCase.Make();
            aRecord->approxLevel                                     = vi::ACISGeom::ApproxLevel_Full;
            aRecord->approxSurface                                   = aBlock;
            aRecord->fitTolerance                                    = aCase.Fit;
            const opencascade::handle<vi::BaseGGeom_Surface> aWrapper = ACISReaderProcedural_Surface (*aGenerator, aRecord);
            // A null wrapper ends the test here, before its surface is asked for. The setting and
            // the failure message are printed with it.
            ASSERT_FALSE (aWrapper.IsNull()) << isStoredPrefered << ACISTest::Messages (*aGenerator, aRecord, Message_Fail);
            EXPECT_EQ (ACISTest::Messages (*aGenerator, aRecord, Message_Fail), "") << isStoredPrefered;
            aSurfaces[isStoredPrefered ? 0 : 1] = aWrapper->Surface();
        }
        // The stored block by default, the construction otherwise: both on
        // the kernel's surface and on each other within the fit tolerance.
        EXPECT_FALSE (opencascade::handle<Geom_BSplineSurface>::DownCast (aSurfaces[0]).IsNull());
        // Different handles show that the setting had an effect. Without this check, two runs that
        // both took the stored block would pass the distance checks.
        EXPECT_NE (aSurfaces[0], aSurfaces[1]);
        // The stored block is compared with itself after the paste, so the limit is far tighter
        // than for the construction. It catches knots or weights changed on the way.
        EXPECT_LT (ACISReaderProcedural_Deviation (aBlock, aSurfaces[0]), 1e-9);
        const double aConstructed = ACISReaderProcedural_Deviation (aBlock, aSurfaces[1]);
        EXPECT_LT (aConstructed, aCase.Fit);
    }
}

// Each record has one part that cannot be translated and is otherwise filled as far as the
// construction needs to reach that part. The message must then name the part, whichever value the
// setting has.
TEST (ACISReader_Procedural, ConstructionsNameThePartTheyCouldNotTranslate)
{
    // No stored block to fall back on: the construction's own message.
    const Transient aBad = ACISReaderProcedural_Circle (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0));
    const opencascade::handle<vi::ACISGeom_CurveDef> aBadCurve = opencascade::handle<vi::ACISGeom_CurveDef>::DownCast (aBad);
    // A valid curve for the remaining places of a record, so that a failure can come only from the
    // bad one.
    const opencascade::handle<vi::ACISGeom_CurveDef> aLine     = ACISTest::Line (gp_XYZ (0, 0, 0), gp_XYZ (0, 0, 1), 0.0, 10.0);
    opencascade::handle<vi::ACISGeom_RotSplSur> aRot = new vi::ACISGeom_RotSplSur();
    aRot->profile       = aBadCurve;
    aRot->axisDirection = gp_XYZ (0, 0, 1);
    opencascade::handle<vi::ACISGeom_CylSplSur> aCyl = new vi::ACISGeom_CylSplSur();
    aCyl->baseCurve = aBadCurve;
    aCyl->direction = gp_XYZ (0, 0, 1);
    // The bad curve is the first of the two and the second is valid. The message for a sum speaks
    // of its curves together and does not say which one failed.
    opencascade::handle<vi::ACISGeom_SumSplSur> aSum = new vi::ACISGeom_SumSplSur();
    aSum->curve1 = aBadCurve;
    aSum->curve2 = aLine;
    opencascade::handle<vi::ACISGeom_SweepSplSur> aSweep = new vi::ACISGeom_SweepSplSur();
    aSweep->curve1 = aBadCurve;
    aSweep->curve2 = aLine;
    // The path is valid and the guide is not, so the message is about the guide, called the U0
    // curve. The tube and pipe test covers the opposite case, a bad path.
    opencascade::handle<vi::ACISGeom_PipeSplSur> aPipe = new vi::ACISGeom_PipeSplSur();
    aPipe->spine       = aLine;
    aPipe->radius      = 1.0;
    aPipe->secondCurve = aBadCurve;
    aPipe->pipeEnd     = M_PI;
    opencascade::handle<vi::ACISGeom_SkinSplSur> aSkin = new vi::ACISGeom_SkinSplSur();
    // The bad section comes second, which is the number the message must give.
    aSkin->sections = ACISReaderProcedural_Items ({ACISReaderProcedural_Section (aLine), ACISReaderProcedural_Section (aBad)});
    opencascade::handle<vi::ACISGeom_RbBlendSplSur> aBlend = new vi::ACISGeom_RbBlendSplSur();
    aBlend->defCurve = aBadCurve;
    // The side is a complete boundary record except for its curve. Being the only boundary, its
    // loss leaves nothing from which a plate could be made, hence the failure of the whole
    // surface.
    opencascade::handle<vi::ACISGeom_BdyGeomPlane> aSide = new vi::ACISGeom_BdyGeomPlane();
    aSide->curve = aBadCurve;
    opencascade::handle<vi::ACISGeom_VblSurf> aVbl = new vi::ACISGeom_VblSurf();
    aVbl->boundaries = ACISReaderProcedural_Items ({aSide});
    const struct
    {
        opencascade::handle<vi::ACISGeom_SplSur> Record;
        const char*                              Fail;
    } aCases[] = {
        {aRot, "Failed to translate a curve"},
        {aCyl, "Failed to translate profile curve"},
        {aSum, "Failed to translate curves"},
        {aSweep, "Failed to translate profile curve"},
        {aPipe, "Failed to translate a U0 curve"},
        {aSkin, "Failed to translate curve 2"},
        {aBlend, "Failed to translate definition curve"},
        {aVbl, "Failed to construct a plate surface"},
    };
    for (const auto& aCase : aCases) {
        // The name of the record's type marks a failure, since the messages alone are too alike to
        // tell the cases apart.
        SCOPED_TRACE (aCase.Record->DynamicType()->Name());
        for (const bool isStoredPrefered : {true, false}) {
            ACISReaderProcedural_Preference               aPreference (isStoredPrefered);
            const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
            // With level none there is nothing stored to return to, so both values of the setting
            // must end in the same failure.
            aCase.Record->approxLevel                                = vi::ACISGeom::ApproxLevel_None;
            EXPECT_TRUE (ACISReaderProcedural_Surface (*aGenerator, aCase.Record).IsNull());
            EXPECT_EQ (ACISTest::Messages (*aGenerator, aCase.Record, Message_Fail), aCase.Fail);
        }
    }
    // The vertex blend says which boundary it had to leave out.
    const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = ACISTest::MakeGenerator (1.0);
    // The surface is not looked at here; the paste is run for its warning. The skipped boundary is
    // a warning on the blend, while the missing plate is its failure, so the two are read at
    // different gravities.
    ACISReaderProcedural_Surface (*aGenerator, aVbl);
    EXPECT_EQ (ACISTest::Messages (*aGenerator, aVbl, Message_Warning), "Failed to translate boundary 1. Skipped");
}

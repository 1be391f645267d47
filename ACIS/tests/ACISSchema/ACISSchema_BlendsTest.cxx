// Blends: supports, radius functions and cross sections, rolling-ball and
// variable-radius blend surfaces by version, vertex blends with their
// boundaries, and taper surfaces.

#include <ACISTestFixtures.hxx>

#include <ACISGeom_BdyGeomCircle.hxx>
#include <ACISGeom_BdyGeomDeg.hxx>
#include <ACISGeom_BdyGeomPCurve.hxx>
#include <ACISGeom_BdyGeomPlane.hxx>
#include <ACISGeom_BlendSupCos.hxx>
#include <ACISGeom_BlendSupCur.hxx>
#include <ACISGeom_BlendSupPnt.hxx>
#include <ACISGeom_BlendSupSur.hxx>
#include <ACISGeom_BlendSupZro.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_CrvCrvVBlSplSur.hxx>
#include <ACISGeom_CrvSrfVBlSplSur.hxx>
#include <ACISGeom_EdgeTprSplSur.hxx>
#include <ACISGeom_OrthoSplSur.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_RbBlendSplSur.hxx>
#include <ACISGeom_RuledTprSplSur.hxx>
#include <ACISGeom_ShadowTprSplSur.hxx>
#include <ACISGeom_SrfSrfVBlSplSur.hxx>
#include <ACISGeom_SweptTprSplSur.hxx>
#include <ACISGeom_TaperSplSur.hxx>
#include <ACISGeom_VarBlendSplSur.hxx>
#include <ACISGeom_VarCrossSection.hxx>
#include <ACISGeom_VarRadConst.hxx>
#include <ACISGeom_VarRadFixedWidth.hxx>
#include <ACISGeom_VarRadFunctional.hxx>
#include <ACISGeom_VarRadRotEllipse.hxx>
#include <ACISGeom_VarRadTwoEnds.hxx>
#include <ACISGeom_VblSurf.hxx>

namespace ACISSchema_BlendsTestTools {

namespace vi = velto::internal;
using ACISTest::SplineRecord;
using ACISTest::SplSurOf;

const std::string THE_LINE  = "straight 0 0 0 1 0 0 I I";
const std::string THE_PLANE = "plane 0 0 0 0 0 1 1 0 0 forward_v I I I I";
const std::string THE_LINE_105  = "straight 0 0 0 1 0 0";
const std::string THE_PLANE_105 = "plane 0 0 0 0 0 1 1 0 0 forward_v";

//! The spl_sur base at level "none": ranges 0 to 1 and 2 to 3 (from 500),
//! the discontinuities (from 300), a logical from original 21500.
std::string Common (int theVersion, int theOriginal = -1)
{
    // A negative original version means the same as the version. The two gates differ: the version
    // decides on the six zeros and the original version on the closing flag. So Common (700) ends
    // with the zeros, while Common (700, 21500) adds one F after them.
    const int   anOriginal = theOriginal < 0 ? theVersion : theOriginal;
    std::string aText      = "none F 0 F 1 F 2 F 3 open open none none ";
    if (theVersion >= 300) {
        aText += "0 0 0 0 0 0 ";
    }
    // Both results end with a space, because callers append a kind's own fields directly, as in
    // aTaper (700) + "0 0 1".
    return aText + (anOriginal >= 21500 ? "F " : "");
}

//! An object read by the sub-type drivers from its type name and fields.
opencascade::handle<vi::ACISBase_ACISObject> ReadNested (int theVersion, const std::string& theText, int theOriginal = -1)
{
    // The parser lives only for this call. The object that was read is counted by its handle and
    // outlives it.
    std::unique_ptr<vi::ACISBase_Parser>     aParser = ACISTest::ParserAt (theVersion, theOriginal);
    opencascade::handle<vi::ACISBase_ACISObject> anObject;
    // The added # is a stop mark. A driver that reads too few fields leaves some of them in front
    // of it, and one that reads too many swallows it, so the check on the rest of the stream
    // catches both.
    std::istringstream                       aStream (theText + " #");
    aParser->Paste (aStream, anObject);
    // A value is returned here, so this has to be an EXPECT: the ASSERT macros return without a
    // value and compile only in void functions. Callers check the handle for null themselves.
    EXPECT_EQ (ACISTest::Rest (aStream), "#") << theText;
    return anObject;
}

//! A support: its kind as a string, a surface, a curve, a 2D B-spline and
//! a point; from original 21200 two more B-splines with an integer between.
std::string Support (int theVersion, const std::string& theKind, int theOriginal = -1)
{
    // Only the original version decides on the extra B-splines, so a record at version 700 can
    // have either layout. The text ends without a space and the caller adds one.
    const int anOriginal = theOriginal < 0 ? theVersion : theOriginal;
    return ACISTest::SatString (theVersion, theKind) + " " + THE_PLANE + " null_curve nullbs 1 2 3"
         + (anOriginal >= 21200 ? " nullbs 4 nullbs" : "");
}

// Three families of nested objects are read on their own, without a surface around them. Supports
// and radius functions go through the parser, which picks the class from the leading type name.
// Cross sections are read by calling Read on an object made beforehand.
TEST (ACISSchema_Blends, SupportsRadiiAndSections)
{
    // One row for each accepted spelling. The long and the short name of a kind must give the same
    // class, so nine names lead to five types.
    struct SupportCase
    {
        const char*                Name;
        // Compared with the exact dynamic type, as a successful cast to the base would not tell
        // the kinds apart.
        opencascade::handle<Standard_Type> Type;
    };
    for (const SupportCase& aCase : { SupportCase { "blendsupsur", STANDARD_TYPE (vi::ACISGeom_BlendSupSur) },
                                      SupportCase { "blend_support_surface", STANDARD_TYPE (vi::ACISGeom_BlendSupSur) },
                                      SupportCase { "blendsupcur", STANDARD_TYPE (vi::ACISGeom_BlendSupCur) },
                                      SupportCase { "blend_support_curve", STANDARD_TYPE (vi::ACISGeom_BlendSupCur) },
                                      SupportCase { "blendsuppnt", STANDARD_TYPE (vi::ACISGeom_BlendSupPnt) },
                                      SupportCase { "blend_support_point", STANDARD_TYPE (vi::ACISGeom_BlendSupPnt) },
                                      SupportCase { "blendsupcos", STANDARD_TYPE (vi::ACISGeom_BlendSupCos) },
                                      SupportCase { "blend_support_curve_on_surface", STANDARD_TYPE (vi::ACISGeom_BlendSupCos) },
                                      SupportCase { "blendsupzro", STANDARD_TYPE (vi::ACISGeom_BlendSupZro) } }) {
        // The two sides of the gate for the trailing B-splines. The version stays 700 in both
        // rounds, so only the original version can cause the difference.
        for (const int anOriginal : { 21199, 21200 }) {
            // The B-spline text reads: degree 1, open, 2 knots, knot 0 with multiplicity 1, knot 1
            // with multiplicity 1, then the points (0, 0) and (1, 1). The number of points is not
            // written but follows from the knots, so a wrong count would shift the 1 2 3 of the
            // support point.
            const std::string aText = std::string (aCase.Name) + " " + THE_PLANE + " null_curve nubs 1 open 2 0 1 1 1 0 0 1 1 1 2 3"
                                    + (anOriginal >= 21200 ? " nullbs 4 nullbs" : "");
            auto aSupport = opencascade::handle<vi::ACISGeom_BlendSupport>::DownCast (ReadNested (700, aText, anOriginal));
            ASSERT_FALSE (aSupport.IsNull()) << aCase.Name;
            EXPECT_EQ (aSupport->DynamicType(), aCase.Type) << aCase.Name;
            EXPECT_FALSE (opencascade::handle<vi::ACISGeom_PlaneDef>::DownCast (aSupport->supportSurface).IsNull());
            // The text says null_curve, yet the handle is filled. A null test on the handle
            // therefore does not tell whether a support has a real curve.
            EXPECT_FALSE (aSupport->supportCurve.IsNull());
            EXPECT_EQ (aSupport->supportPcurve->controlPoints->Length(), 2);
            // The third number of 1 2 3. It comes out right only if the B-spline before it took
            // exactly its own numbers.
            EXPECT_EQ (aSupport->supportPoint.Z(), 3.0);
        }
    }

    // Radius functions: the calibration and a range, then the kind's fields.
    auto aTwoEnds = opencascade::handle<vi::ACISGeom_VarRadTwoEnds>::DownCast (ReadNested (700, "two_ends calibrated 0 1 2 3"));
    ASSERT_FALSE (aTwoEnds.IsNull());
    EXPECT_TRUE (aTwoEnds->calibrated);
    // In 0 1 2 3 the first pair is the range and the second the radii at its ends. The range
    // bounds of a radius function are bare numbers, without the F that stands before the bounds of
    // a surface range.
    EXPECT_EQ (aTwoEnds->rangeEnd, 1.0);
    EXPECT_EQ (aTwoEnds->endRadius, 3.0);
    auto aFunctional = opencascade::handle<vi::ACISGeom_VarRadFunctional>::DownCast (
        ReadNested (700, "functional uncalibrated 0 1 nubs 1 open 2 0 1 1 1 0 2 1 3"));
    ASSERT_FALSE (aFunctional.IsNull());
    EXPECT_FALSE (aFunctional->calibrated);
    // The control points are (0, 2) and (1, 3) and the array counts from 1, so Value (2) is the
    // second point and its Y is 3.
    EXPECT_EQ (aFunctional->radiusCurve->controlPoints->Value (2).Y(), 3.0);
    auto anElliptical = opencascade::handle<vi::ACISGeom_VarRadRotEllipse>::DownCast (
        ReadNested (700, "elliptical calibrated 0 1 1 2 3 4 5 6 left"));
    ASSERT_FALSE (anElliptical.IsNull());
    // After the range 0 1 come six reals, 1 to 6, and then the side. The fourth is the end of the
    // second radius and the sixth the second extra real, so the distinct values show any shift.
    EXPECT_EQ (anElliptical->secondRadiusEnd, 4.0);
    EXPECT_EQ (anElliptical->extraReal2, 6.0);
    EXPECT_TRUE (anElliptical->leftSide);
    EXPECT_EQ (opencascade::handle<vi::ACISGeom_VarRadFixedWidth>::DownCast (
                   ReadNested (700, "fixed_distance calibrated 0 1 0.25"))->width, 0.25);
    EXPECT_EQ (opencascade::handle<vi::ACISGeom_VarRadConst>::DownCast (ReadNested (700, "const calibrated 0 1 0.5"))->radius, 0.5);
    // Radii not in the input keep -1.
    std::unique_ptr<vi::ACISBase_Parser> aParser = ACISTest::ParserAt (700);
    opencascade::handle<vi::ACISBase_ACISObject> aShort;
    // ReadNested cannot be used here, since it adds a # that would stand where the radii are
    // expected. The stream has to run dry right after the range.
    std::istringstream aShortStream ("two_ends uncalibrated 0 1");
    aParser->Paste (aShortStream, aShort);
    EXPECT_EQ (opencascade::handle<vi::ACISGeom_VarRadTwoEnds>::DownCast (aShort)->startRadius, -1.0);

    // Cross sections: the form, then its own fields.
    struct SectionCase
    {
        const char* Text;
        bool        IsRead;
        // The expected number of the form: 1 for thumbweights, 2 for rot_ellipse, 3 for
        // rounded_chamfer and 5 for chamfer. The plain numbers hold the enumeration to these
        // values, which a renumbering would break.
        int         Form;
        double      Thumb2;
        // A rounded chamfer says radius or no_radius after its keyword. With radius, a complete
        // radius function follows, with its own type name, calibration and range.
        bool        HasRadius;
    };
    for (const SectionCase& aCase : { SectionCase { "rot_ellipse", true, 2, -1.0, false },
                                      SectionCase { "thumbweights 0.3 0.7", true, 1, 0.7, false },
                                      SectionCase { "rounded_chamfer no_radius", true, 3, -1.0, false },
                                      SectionCase { "rounded_chamfer radius const calibrated 0 1 0.5", true, 3, -1.0, true },
                                      SectionCase { "chamfer", true, 5, -1.0, false },
                                      // An unknown keyword ends the section at once, form 0.
                                      SectionCase { "mystery", false, 0, -1.0, false } }) {
        std::unique_ptr<vi::ACISBase_Parser>            aSectionParser = ACISTest::ParserAt (700);
        // Each case gets a new section, because fields that the text does not set are checked for
        // their defaults, such as the -1 of the second thumb weight.
        opencascade::handle<vi::ACISGeom_VarCrossSection> aSection     = new vi::ACISGeom_VarCrossSection();
        std::istringstream                              aStream (std::string (aCase.Text) + " #");
        // The first argument is the type name of the surface the section belongs to. For the
        // unknown keyword Read returns false, but the stream stands at the # afterwards, so the
        // keyword itself has been used up.
        EXPECT_EQ (aSection->Read ("rbblnsur", aStream, aSectionParser.get()), aCase.IsRead) << aCase.Text;
        EXPECT_EQ (ACISTest::Rest (aStream), "#") << aCase.Text;
        EXPECT_EQ (aSection->form, aCase.Form) << aCase.Text;
        EXPECT_EQ (aSection->thumbWeight2, aCase.Thumb2) << aCase.Text;
        EXPECT_EQ (!aSection->radius.IsNull(), aCase.HasRadius) << aCase.Text;
    }
    // A section that was never read has form -1, which keeps it apart from the 0 left by an
    // unknown keyword.
    EXPECT_EQ (vi::ACISGeom_VarCrossSection().form, -1);
}

// Every record here comes from one builder that adds or drops fields by version. A row gives a
// name, a version, an original version or -1, the records, and a check that runs on the parsed
// model. Nearly all values differ from their neighbours, so a field read at the wrong place shows
// up as a wrong number.
TEST (ACISSchema_Blends, BlendSurfacesByVersion)
{
    // A rolling-ball blend: two supports, [an integer and a real from 1200],
    // a definition curve, [four objects from 1200], two offsets, the radius
    // kind, its radius functions and cross section, the ranges (first and
    // third and two integers below 500), then from 201 a range, an integer,
    // two reals, [a flag from 1400] and an integer, then from 500 the common
    // fields, then from original 21200 three integers.
    auto aBlend = [] (int theVersion, const std::string& theRadii, int theOriginal = -1) {
        const int   anOriginal = theOriginal < 0 ? theVersion : theOriginal;
        // The left support is a surface and the right one a curve. With two kinds, the casts in
        // the checks would notice swapped sides.
        std::string aText = Support (theVersion, "blendsupsur", theOriginal) + " " + Support (theVersion, "blendsupcur", theOriginal) + " ";
        // The 1200 gate opens twice, once before and once after the definition curve. Since fields
        // are found only by their order, the curve has to stay between the two groups.
        if (theVersion >= 1200) {
            aText += "5 0.5 ";
        }
        aText += THE_LINE + " ";
        if (theVersion >= 1200) {
            aText += "null_curve null_curve null_curve null_curve ";
        }
        aText += "0.5 0.6 " + theRadii + " ";
        // Below 500 this gives range 1 as 0 to 1, range 2 as 1 to 2, range 3 as 2 to 3 and the old
        // integers 5 and 6. From 500 on only range 2 is written here, and the other two come from
        // the common fields.
        aText += theVersion < 500 ? "F 0 F 1 F 1 F 2 F 2 F 3 5 6 " : "F 1 F 2 ";
        // The limit is above 200, not from 200: a record of version 200 already ends before this
        // group.
        if (theVersion > 200) {
            aText += "F 3 F 4 7 0.1 0.2 " + std::string (theVersion >= 1400 ? "T " : "") + "9 ";
        }
        if (theVersion >= 500) {
            aText += Common (theVersion, theOriginal);
        }
        // The same limit as the 21200 in Support, written the other way round. Both test the
        // original version, so the two additions appear together.
        if (anOriginal > 21199) {
            aText += "1 2 3 ";
        }
        return aText;
    };
    // One radius function, then the cross section. The second text has two functions of different
    // kinds, so their order can be checked by type, and a section with weights of its own.
    const std::string anOne = "one_radius const uncalibrated 0 1 0.5 circular";
    const std::string aTwo  = "two_radii const uncalibrated 0 1 0.5 two_ends calibrated 0 1 2 3 thumbweights 0.3 0.7";
    ACISTest::RunFixtures (
        "blends",
        { { "rbblnsur_700", 700, -1, { SplineRecord (700, "rbblnsur", aBlend (700, anOne)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_RbBlendSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_BlendSupSur>::DownCast (aSurface->leftSupport).IsNull());
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_BlendSupCur>::DownCast (aSurface->rightSupport).IsNull());
                EXPECT_FALSE (aSurface->defCurve.IsNull());
                EXPECT_EQ (aSurface->rightOffset, 0.6);
                EXPECT_EQ (aSurface->radiusKind, vi::ACISGeom::BlendRadiusType_OneRadius);
                EXPECT_FALSE (aSurface->leftRadius.IsNull());
                // With one_radius a single function is in the record and goes to the left side.
                // The right handle stays empty, so code that uses it has to look at the radius
                // kind or test for null.
                EXPECT_TRUE (aSurface->rightRadius.IsNull());
                EXPECT_EQ (aSurface->crossSection->form, vi::ACISGeom::CrossSectionFormType_Circular);
                EXPECT_EQ (aSurface->range2End, 2.0);
                EXPECT_EQ (aSurface->range4End, 4.0);
                EXPECT_EQ (aSurface->integer3, 7);
                EXPECT_EQ (aSurface->extraReal2, 0.2);
                // The flag is not written below 1400 and keeps its default. The 9 checked next
                // would be wrong if the reader expected a flag at 700.
                EXPECT_FALSE (aSurface->extraFlag);
                EXPECT_EQ (aSurface->lastInteger, 9);
                // The first and third ranges are the common u and v ranges.
                EXPECT_EQ (aSurface->range1End, 1.0);
                // Comes from the v range 2 to 3 of the common fields, as range 1 comes from their
                // u range 0 to 1. The record itself has no separate text for either.
                EXPECT_EQ (aSurface->range3Start, 2.0);
                // The old integers are not written from 500 on, so -1 marks them as not read.
                EXPECT_EQ (aSurface->oldInteger1, -1);
            } },
          { "rbblnsur_1400", 1400, -1, { SplineRecord (1400, "rbblnsur", aBlend (1400, aTwo)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_RbBlendSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_EQ (aSurface->radiusKind, vi::ACISGeom::BlendRadiusType_TwoRadii);
                // The left function is const and the right one two_ends, so this cast fails if the
                // sides are exchanged.
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_VarRadTwoEnds>::DownCast (aSurface->rightRadius).IsNull());
                EXPECT_EQ (aSurface->crossSection->thumbWeight2, 0.7);
                EXPECT_TRUE (aSurface->extraFlag);
                // The T stands between the two reals and this 9. A reader that missed the flag
                // would meet T here.
                EXPECT_EQ (aSurface->lastInteger, 9);
            } },
          // 400: all four ranges and the two old integers, no common fields.
          { "rbblnsur_400", 400, -1, { SplineRecord (400, "rbblnsur", aBlend (400, "no_radius")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_RbBlendSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // no_radius is followed by neither a radius function nor a cross section. Both
                // handles are empty, and the section must be tested for null before its form is
                // used.
                EXPECT_TRUE (aSurface->leftRadius.IsNull() && aSurface->crossSection.IsNull());
                EXPECT_EQ (aSurface->range1End, 1.0);
                EXPECT_EQ (aSurface->range3End, 3.0);
                EXPECT_EQ (aSurface->oldInteger2, 6);
                EXPECT_EQ (aSurface->range4End, 4.0);
                // The ranges of an old record stay in the blend's own fields. Range 1 ends at 1,
                // yet the u range of the base still has its unset value 2e100 and the level its
                // default 2.
                EXPECT_EQ (aSurface->uRangeEnd, 2e100);
                EXPECT_EQ (aSurface->approxLevel, 2);
            } },
          // 200: the record ends after the two old integers.
          { "rbblnsur_200", 200, -1, { SplineRecord (200, "rbblnsur", aBlend (200, "no_radius")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_RbBlendSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_EQ (aSurface->oldInteger1, 5);
                // Range 4 and the last integer belong to the group from 201 on. Here they show
                // their defaults, 2e100 and 1, and this 1 cannot be told from a 1 that was read.
                EXPECT_EQ (aSurface->range4End, 2e100);
                EXPECT_EQ (aSurface->lastInteger, 1);
            } },
          // Under "rb_blend_spl_sur" from original 20000 a version number.
          { "rb_blend_spl_sur_20800", 700, 20800, { SplineRecord (700, "rb_blend_spl_sur", "8 " + aBlend (700, anOne, 20800)) },
            [] (const ACISTest::ModelPtr& theModel) {
                // The leading 8 must be taken off before the blend is read, otherwise every later
                // field moves by one. Original 20800 lies below 21200, so neither the extra
                // B-splines of the supports nor the three closing integers are written.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_RbBlendSplSur> (theModel, 0)->lastInteger, 9);
            } },
          // A variable-radius blend: the blend, a second curve, the convexity,
          // the envelope (from 400), and from the high versions an interval
          // and two 2D B-splines.
          { "varblendsplsur_300", 300, -1,
            { SplineRecord (300, "varblendsplsur", aBlend (300, "no_radius") + THE_LINE + " concave") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_VarBlendSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_FALSE (aSurface->convex);
                // At 300 the record ends with concave and has no word for the envelope. The
                // default is true, so an old blend counts as an envelope.
                EXPECT_TRUE (aSurface->envelope);
                EXPECT_FALSE (aSurface->defCurve2.IsNull());
            } },
          { "varblendsplsur_21500", 700, 21500,
            { SplineRecord (700, "varblendsplsur", aBlend (700, anOne, 21500) + THE_LINE + " convex rb_snapshot F 0 F 1 nullbs nullbs") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_VarBlendSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_TRUE (aSurface->convex);
                // rb_snapshot turns the envelope off. The interval and the two B-splines behind it
                // are there because of the original version 21500, while the version stays 700.
                EXPECT_FALSE (aSurface->envelope);
                EXPECT_EQ (aSurface->lastInteger, 9);
            } },
          { "crvcrvblndsur", 700, -1, { SplineRecord (700, "crvcrvblndsur", aBlend (700, anOne) + THE_LINE + " convex rb_envelope") },
            [] (const ACISTest::ModelPtr& theModel) {
                // This kind and the next two use the text of a variable-radius blend at 700
                // unchanged. Only the type name selects the class, so the class is all that is
                // checked.
                EXPECT_FALSE (SplSurOf<vi::ACISGeom_CrvCrvVBlSplSur> (theModel, 0).IsNull());
            } },
          { "srf_srf_v_bl_spl_sur", 700, -1,
            { SplineRecord (700, "srf_srf_v_bl_spl_sur", aBlend (700, anOne) + THE_LINE + " convex rb_envelope") },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_FALSE (SplSurOf<vi::ACISGeom_SrfSrfVBlSplSur> (theModel, 0).IsNull());
            } },
          { "crvsrfblndsur", 700, -1, { SplineRecord (700, "crvsrfblndsur", aBlend (700, anOne) + THE_LINE + " convex rb_envelope") },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_FALSE (SplSurOf<vi::ACISGeom_CrvSrfVBlSplSur> (theModel, 0).IsNull());
            } } });
}

// The text of a vertex blend is a count, the boundaries, an integer and a tolerance. Each boundary
// is its kind, the common base and then fields of its own, whose number depends on the kind and
// the version. No lengths are written, so one field too many in a boundary spoils all that follows
// it.
TEST (ACISSchema_Blends, VertexBlends)
{
    // A boundary's base: "cross", a vector, two smooth flags and a real
    // (version 105: the real alone, not 0 making both flags smooth).
    const std::string aBase = "cross 0 0 1 smooth non_smooth 0.5";
    ACISTest::RunFixtures (
        "vertex_blends",
        { // A circle of kind "torus" (a centre), a degenerate boundary (a point
          // and two vectors), a plane (a normal, a range, a curve), then the
          // integer and the tolerance.
          { "vertexblendsur", 700, -1,
            { SplineRecord (700, "vertexblendsur", "4 circle " + aBase + " " + THE_LINE + " torus 1 2 3 0 1 reversed deg " + aBase
                                                       + " 0 0 0 1 0 0 0 1 0 plane " + aBase + " 0 0 1 0 1 " + THE_LINE
                                                       + " pcurve " + aBase + " " + THE_PLANE
                                                       + " nubs 1 open 2 0 1 1 1 0 0 1 1 forward 0.75 5 0.001") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_VblSurf> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                ASSERT_EQ (aSurface->boundaries->Length(), 4);
                // Boundaries are stored in the order of the text and counted from 1.
                auto aCircle = opencascade::handle<vi::ACISGeom_BdyGeomCircle>::DownCast (aSurface->boundaries->Value (1));
                ASSERT_FALSE (aCircle.IsNull());
                EXPECT_TRUE (aCircle->cross);
                EXPECT_TRUE (aCircle->smooth1);
                // The base has smooth and then non_smooth, so the two flags differ and an exchange
                // would be noticed.
                EXPECT_FALSE (aCircle->smooth2);
                EXPECT_EQ (aCircle->parameter, 0.5);
                EXPECT_EQ (aCircle->surfaceKind, vi::ACISGeom::SurfaceType_Torus);
                // The centre 1 2 3 is present because the circle's kind is torus. The parameters 0
                // 1 and the sense follow it.
                EXPECT_EQ (aCircle->centre.Z(), 3.0);
                EXPECT_EQ (aCircle->endParameter, 1.0);
                // reversed is read as true.
                EXPECT_TRUE (aCircle->sense);
                auto aDeg = opencascade::handle<vi::ACISGeom_BdyGeomDeg>::DownCast (aSurface->boundaries->Value (2));
                ASSERT_FALSE (aDeg.IsNull());
                // The nine numbers are the point (0, 0, 0) and the vectors (1, 0, 0) and (0, 1,
                // 0). Only the second vector has a Y of 1.
                EXPECT_EQ (aDeg->vector2.Y(), 1.0);
                auto aPlane = opencascade::handle<vi::ACISGeom_BdyGeomPlane>::DownCast (aSurface->boundaries->Value (3));
                ASSERT_FALSE (aPlane.IsNull());
                EXPECT_EQ (aPlane->rangeEnd, 1.0);
                EXPECT_FALSE (aPlane->curve.IsNull());
                auto aPCurve = opencascade::handle<vi::ACISGeom_BdyGeomPCurve>::DownCast (aSurface->boundaries->Value (4));
                ASSERT_FALSE (aPCurve.IsNull());
                EXPECT_EQ (aPCurve->pcurve->controlPoints->Length(), 2);
                // A pcurve boundary is a surface, a 2D B-spline, a sense and a real. The 0.75 is
                // that real, and the 5 and 0.001 after it already belong to the surface.
                EXPECT_EQ (aPCurve->real1, 0.75);
                EXPECT_EQ (aSurface->integer, 5);
                EXPECT_EQ (aSurface->tolerance, 0.001);
                // No common fields: the base keeps its defaults.
                EXPECT_EQ (aSurface->approxLevel, 2);
                EXPECT_TRUE (aSurface->approxSurface.IsNull());
            } },
          // The digits select the kinds as the names do: 2 circle (kind
          // "pipe": a 2D B-spline, a sense, a real), 1 plane, 0 pcurve, 3 deg;
          // a circle of kind "given_twist" two vectors, of "cylinder" nothing.
          { "vertexblendsur_digits", 700, -1,
            { SplineRecord (700, "VBL_SURF", "5 2 " + aBase + " " + THE_LINE + " pipe nullbs forward 0.5 0 1 forward 1 " + aBase
                                                  + " 0 0 1 0 1 " + THE_LINE + " 0 " + aBase + " " + THE_PLANE
                                                  + " nullbs reversed 0 3 " + aBase + " 0 0 0 1 0 0 0 1 0 circle " + aBase + " "
                                                  + THE_LINE + " given_twist 1 0 0 0 1 0 0 1 forward 0 0") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_VblSurf> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The list mixes digits and a word: 2, 1, 0, 3 and circle. The form of the kind is
                // chosen for each boundary, not for the whole record.
                ASSERT_EQ (aSurface->boundaries->Length(), 5);
                auto aPipe = opencascade::handle<vi::ACISGeom_BdyGeomCircle>::DownCast (aSurface->boundaries->Value (1));
                ASSERT_FALSE (aPipe.IsNull());
                EXPECT_EQ (aPipe->surfaceKind, vi::ACISGeom::SurfaceType_Pipe);
                // For a pipe the text goes nullbs, forward, 0.5 and then 0 1 forward. The first
                // sense and the 0.5 belong to the 2D B-spline, the second sense to the circle.
                EXPECT_EQ (aPipe->pcurveReal, 0.5);
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_BdyGeomPlane>::DownCast (aSurface->boundaries->Value (2)).IsNull());
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_BdyGeomPCurve>::DownCast (aSurface->boundaries->Value (3)).IsNull());
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_BdyGeomDeg>::DownCast (aSurface->boundaries->Value (4)).IsNull());
                auto aTwist = opencascade::handle<vi::ACISGeom_BdyGeomCircle>::DownCast (aSurface->boundaries->Value (5));
                ASSERT_FALSE (aTwist.IsNull());
                // given_twist is followed by (1, 0, 0) and (0, 1, 0), then the parameters 0 1 and
                // the sense. The last two zeros are the integer and the tolerance of the surface.
                EXPECT_EQ (aTwist->twist2.Y(), 1.0);
            } },
          // Version 105: the base is one real; a circle of kind "pipe" has no
          // 2D B-spline, a pcurve boundary an integer first.
          { "vertexblendsur_105", 105, -1,
            // Definitions of version 105 carry no ranges.
            { SplineRecord (105, "vertexblendsur", "3 circle 1 " + THE_LINE_105 + " pipe 0 1 forward circle 0 " + THE_LINE_105
                                                        + " torus 1 2 3 0 1 forward pcurve 0 7 " + THE_PLANE_105
                                                        + " nullbs forward 0 2 1e-6") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_VblSurf> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                auto aPipe = opencascade::handle<vi::ACISGeom_BdyGeomCircle>::DownCast (aSurface->boundaries->Value (1));
                ASSERT_FALSE (aPipe.IsNull());
                // The base is the single real 1. It is not 0, so both flags are set, while the
                // torus below has 0 and gets neither.
                EXPECT_TRUE (aPipe->smooth1 && aPipe->smooth2);
                EXPECT_TRUE (aPipe->pcurve.IsNull());
                auto aTorus = opencascade::handle<vi::ACISGeom_BdyGeomCircle>::DownCast (aSurface->boundaries->Value (2));
                ASSERT_FALSE (aTorus.IsNull());
                EXPECT_FALSE (aTorus->smooth1);
                EXPECT_EQ (aTorus->centre.Y(), 2.0);
                auto aPCurve = opencascade::handle<vi::ACISGeom_BdyGeomPCurve>::DownCast (aSurface->boundaries->Value (3));
                ASSERT_FALSE (aPCurve.IsNull());
                // In pcurve 0 7 the 0 is the whole base and the 7 this integer, which is read only
                // in the old layout.
                EXPECT_EQ (aPCurve->oldInteger, 7);
                // After nullbs forward the 0 is the real of the pcurve boundary, so the surface's
                // integer is the 2 and its tolerance 1e-6.
                EXPECT_EQ (aSurface->integer, 2);
            } },
          { "vertexblendsur_empty", 700, -1, { SplineRecord (700, "vertexblendsur", "0 1 0.5") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_VblSurf> (theModel, 0);
                // A count of 0 leaves the array handle null instead of making an empty array. Code
                // that walks the boundaries has to test the handle before asking for a length.
                EXPECT_TRUE (aSurface->boundaries.IsNull());
                EXPECT_EQ (aSurface->tolerance, 0.5);
            } },
          // Under "VBL_SURF" from original 20000 a version number.
          { "VBL_SURF_20800", 700, 20800, { SplineRecord (700, "VBL_SURF", "8 0 1 0.5") },
            [] (const ACISTest::ModelPtr& theModel) {
                // In 8 0 1 0.5 the 8 is the version number, 0 the count, 1 the integer and 0.5 the
                // tolerance. The digits record above uses the same type name without such a
                // number, because its original version is 700.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_VblSurf> (theModel, 0)->integer, 1);
            } } });

    // A kind of another case is unknown: its place stays empty and nothing
    // of it is read.
    ACISTest::ModelPtr aModel = ACISTest::Parse (ACISTest::SatText (700, -1, { SplineRecord (700, "vertexblendsur", "1 Circle 1 0.5") }));
    auto               aSurface = SplSurOf<vi::ACISGeom_VblSurf> (aModel, 0);
    ASSERT_FALSE (aSurface.IsNull());
    // The array has the length the text gave, 1, with a null entry. Walking the boundaries
    // therefore needs a null test for each entry as well as for the array.
    EXPECT_TRUE (aSurface->boundaries->Value (1).IsNull());
    // The 1 after the unknown word is read as the surface's integer, so reading goes on directly
    // behind the word.
    EXPECT_EQ (aSurface->integer, 1);
}

// The derived tapers append their few fields to one shared base text, so the checks for them look
// only at those fields. The plain taper is read at 700, 400 and 200 to cover the three layouts of
// the base.
TEST (ACISSchema_Blends, Tapers)
{
    // A taper: a surface and a curve, then from 500 a 2D B-spline, a real
    // and the common fields; below 500 two ranges and a closure into the
    // base and (from 300) the discontinuities. The kinds' fields follow.
    auto aTaper = [] (int theVersion) {
        // The 1.5 after the B-spline is the taper's own real. The text ends with a space, as the
        // derived kinds add their fields straight behind it.
        if (theVersion >= 500) {
            return THE_PLANE + " " + THE_LINE + " nubs 1 open 2 0 1 1 1 0 0 1 1 1.5 " + Common (theVersion);
        }
        // Two ranges but a single closure, and no B-spline or real. At 200 the text stops at
        // closed, at 400 the six zeros follow.
        return THE_PLANE + " " + THE_LINE + " F 0 F 1 F 2 F 3 closed " + (theVersion >= 300 ? "0 0 0 0 0 0 " : "");
    };
    ACISTest::RunFixtures (
        "tapers",
        { { "tapersur_700", 700, -1, { SplineRecord (700, "tapersur", aTaper (700)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_TaperSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_FALSE (aSurface->supportSurface.IsNull());
                EXPECT_FALSE (aSurface->edgeCurve.IsNull());
                EXPECT_EQ (aSurface->edgePcurve->controlPoints->Length(), 2);
                EXPECT_EQ (aSurface->taperReal, 1.5);
                EXPECT_EQ (aSurface->vRangeEnd, 3.0);
            } },
          { "tapersur_400", 400, -1, { SplineRecord (400, "tapersur", aTaper (400)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_TaperSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // Unlike the old ranges of a rolling-ball blend, these go straight into the u and
                // v ranges of the base, so old and new tapers can be used alike.
                EXPECT_EQ (aSurface->uRangeEnd, 1.0);
                EXPECT_EQ (aSurface->vRangeEnd, 3.0);
                EXPECT_EQ (aSurface->uClosure, vi::ACISGeom::Closure_Closed);
                // The one closure in the record is the u closure. The v closure stays Unset, which
                // code handling old tapers has to expect.
                EXPECT_EQ (aSurface->vClosure, vi::ACISGeom::Closure_Unset);
                EXPECT_TRUE (aSurface->edgePcurve.IsNull());
                // No real is written below 500, and the default is 1 here, not the 2e100 of other
                // unread reals.
                EXPECT_EQ (aSurface->taperReal, 1.0);
            } },
          { "tapersur_200", 200, -1, { SplineRecord (200, "tapersur", aTaper (200)) } ,
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_EQ (SplSurOf<vi::ACISGeom_TaperSplSur> (theModel, 0)->uClosure, vi::ACISGeom::Closure_Closed);
            } },
          { "edgetapersur", 700, -1, { SplineRecord (700, "edgetapersur", aTaper (700) + "0 0 1") },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_EQ (SplSurOf<vi::ACISGeom_EdgeTprSplSur> (theModel, 0)->direction.Z(), 1.0);
            } },
          { "ruledtapersur", 700, -1, { SplineRecord (700, "ruledtapersur", aTaper (700) + "0 0 1 0.5 0.6") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_RuledTprSplSur> (theModel, 0);
                EXPECT_EQ (aSurface->direction.Z(), 1.0);
                // The appended text 0 0 1 0.5 0.6 is a direction and two reals. The last one is
                // checked because it is right only if the four before it were read.
                EXPECT_EQ (aSurface->real2, 0.6);
            } },
          { "swepttapersur", 400, -1, { SplineRecord (400, "swepttapersur", aTaper (400) + "0 0 1 0.5 0.6") },
            [] (const ACISTest::ModelPtr& theModel) {
                // A derived kind below 500: its direction and reals come after the discontinuities
                // of the old base layout.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_SweptTprSplSur> (theModel, 0)->real1, 0.5);
            } },
          { "shadowtapersur", 700, -1, { SplineRecord (700, "shadowtapersur", aTaper (700) + "0 1 0 0.5 0.6") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_ShadowTprSplSur> (theModel, 0);
                EXPECT_EQ (aSurface->direction.Y(), 1.0);
                EXPECT_EQ (aSurface->real2, 0.6);
            } },
          { "orthosur", 700, -1, { SplineRecord (700, "orthosur", aTaper (700) + "T") },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_TRUE (SplSurOf<vi::ACISGeom_OrthoSplSur> (theModel, 0)->flag);
            } } });
    // Reals not in the record keep the positive 2e100.
    EXPECT_EQ (vi::ACISGeom_RuledTprSplSur().real1, 2e100);
    // This is the value that unread range ends have too, so it can serve as the sign of a field
    // that was not in the record.
    EXPECT_EQ (vi::ACISGeom_ShadowTprSplSur().real2, 2e100);
}

} // namespace ACISSchema_BlendsTestTools

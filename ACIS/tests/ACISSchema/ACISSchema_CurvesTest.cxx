// Procedural curves: the int_cur base by approximation level and version,
// every member of the family, the helix's description, and the
// parameter-space curves that refer to them.

#include <ACISTestFixtures.hxx>

#include <ACISGeom_BlendIntCur.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_ExactIntCur.hxx>
#include <ACISGeom_ExpParCur.hxx>
#include <ACISGeom_HelixData.hxx>
#include <ACISGeom_HelixIntCur.hxx>
#include <ACISGeom_ImpParCur.hxx>
#include <ACISGeom_IntIntCur.hxx>
#include <ACISGeom_LawIntCur.hxx>
#include <ACISGeom_NullPCurve.hxx>
#include <ACISGeom_OffIntCur.hxx>
#include <ACISGeom_OffSurfIntCur.hxx>
#include <ACISGeom_OffsetIntCur.hxx>
#include <ACISGeom_ParIntCur.hxx>
#include <ACISGeom_ParaSilhIntCur.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_PerspSilhIntCur.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_ProjIntCur.hxx>
#include <ACISGeom_SpringIntCur.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_SubsetIntCur.hxx>
#include <ACISGeom_SummaryBs3CurveDef.hxx>
#include <ACISGeom_SurfIntCur.hxx>
#include <ACISLaw_Law.hxx>
#include <ACISLaw_NullLaw.hxx>

namespace ACISSchema_CurvesTestTools {

namespace vi = velto::internal;
using ACISTest::IntCurOf;
using ACISTest::IntCurveRecord;

//! The fields every int_cur reads first, at the version: the level (from
//! 500), the level's own layout ("full": the four-point B-spline of the
//! worked example and a fit tolerance; "summary": three knot values, a fit
//! tolerance and "closed"; "none": the range 0 to 2 and "periodic"), two
//! null surfaces, two empty pcurves, two reals (from 1100), an unbounded
//! interval (from 107), three empty discontinuity lists (from 300), a real
//! and the second approximation (from 1200: a block up to 1599, then "none"
//! and "F"), and an integer from original version 21200.
std::string Common (int theVersion, const std::string& theLevel = "full", int theOriginal = -1)
{
    // A negative original version means the file was first written at theVersion itself. Only the
    // integer at the end looks at it, so Common (700, "full", 21500) keeps the 700 layout and
    // still gains that integer.
    const int   anOriginal = theOriginal < 0 ? theVersion : theOriginal;
    // Below 500 the level word is left out of the text, but theLevel still picks the layout below.
    // The fixtures older than 500 all rely on the default "full". Each piece ends in a space, so
    // callers can append a member's own fields directly.
    std::string aText      = theVersion >= 500 ? theLevel + " " : "";
    if (theLevel == "full") {
        aText += ACISTest::NubsCurve() + " 1e-06 ";
    } else if (theLevel == "summary") {
        // The summary text is a knot count of 3, the knots 0, 0.5 and 2, the tolerance and the
        // closure. From 1600 an integer precedes the count. The std::string wrapper is needed
        // because two character literals cannot be joined with "+".
        aText += std::string (theVersion >= 1600 ? "-1 " : "") + "3 0 0.5 2 1e-05 closed ";
    } else {
        // "F" announces a finite bound whose value follows, while "I" is a bound without a value.
        // Any level word other than "full" and "summary" ends up in this branch.
        aText += "F 0 F 2 periodic ";
    }
    aText += "null_surface null_surface nullbs nullbs ";
    // The version tests run in file order, since the fields are read by position: a piece added at
    // the wrong place shifts whatever comes after it.
    if (theVersion >= 1100) {
        aText += "-1 -1 ";
    }
    if (theVersion >= 107) {
        aText += "I I ";
    }
    if (theVersion >= 300) {
        aText += "0 0 0 ";
    }
    // The 1600 test has to come before the 1200 test, because a version of 1600 or more satisfies
    // both and must get only the newer layout.
    if (theVersion >= 1600) {
        // The intcur_1600 fixture cuts exactly this text off the end by its length and puts a
        // summary there. If this piece changes, the copy in that fixture has to change with it.
        aText += "-1 none F ";
    } else if (theVersion >= 1200) {
        aText += "-1 nullbs ";
    }
    // This field depends on the original version, not on the save version: a file saved at 700 has
    // it when its original version is 21500.
    if (anOriginal >= 21200) {
        aText += "0 ";
    }
    return aText;
}

//! A law: its expression (a string, with "@" from 700) and data count 0.
std::string Law (int theVersion, const std::string& theText)
{
    // The number before the text is its character count. Law (700, "x") gives "@1 x 0" and Law
    // (202, "null_law") gives "8 null_law".
    const std::string aString = (theVersion >= 700 ? "@" : "") + std::to_string (theText.size()) + " " + theText;
    // A null law carries no data count, so a 0 after it would be taken for the next field. The
    // result has no trailing space, and callers add the separator themselves.
    return theText == "null_law" ? aString : aString + " 0";
}

// A line through the origin along X with no bounds, used wherever a member embeds a base curve. It
// has no space at either end.
const char THE_LINE[] = "straight 0 0 0 1 0 0 I I";

TEST (ACISSchema_Curves, IntCurByLevelAndVersion)
{
    // Each entry holds a fixture name, the save version, the original version (-1 for none of its
    // own), the record texts and a check that runs on the parsed model.
    ACISTest::RunFixtures (
        "intcur_levels",
        { // Before 500 no level: "full", the closure and the range from the
          // approximation (knots 0 and 1, both used at degree 3). No exact
          // range before 201.
          { "exactcur_200", 200, -1, { IntCurveRecord (200, "exactcur", Common (200)) },
            [] (const ACISTest::ModelPtr& theModel) {
                // The second argument is the zero-based record index. The ASSERT below returns
                // from this lambda when the cast gives null, so the lines after it never
                // dereference an empty handle.
                auto aCurve = IntCurOf<vi::ACISGeom_ExactIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // Level 0 is "full" and level 2 is "none", as intcur_none shows. Here no level
                // word stands in the text, so 0 has to come from the version.
                EXPECT_EQ (aCurve->approxLevel, 0);
                EXPECT_EQ (aCurve->closure, vi::ACISGeom::Closure_Open);
                EXPECT_EQ (aCurve->rangeStart, 0.0);
                EXPECT_EQ (aCurve->rangeEnd, 1.0);
                EXPECT_EQ (aCurve->fitTolerance, 1e-6);
                // A 200 record has no text for the exact range, and both bounds then hold 2e100
                // rather than the spline's 0 and 1.
                EXPECT_EQ (aCurve->exactStart, 2e100);
                EXPECT_EQ (aCurve->exactEnd, 2e100);
                // The discontinuity lists are written from 300 on. At 200 the holder object still
                // exists and can be dereferenced, but its list handle is null.
                EXPECT_TRUE (aCurve->discontinuities->firstList.IsNull());
            } },
          { "exactcur_201", 201, -1, { IntCurveRecord (201, "exactcur", Common (201) + "F 0.25 F 0.75") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_ExactIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The values 0.25 and 0.75 differ from the spline's knots 0 and 1, so they can
                // only come from the member's own interval.
                EXPECT_EQ (aCurve->exactStart, 0.25);
                EXPECT_EQ (aCurve->exactEnd, 0.75);
            } },
          // "none": the range and the closure from the file.
          { "intcur_none", 700, -1, { IntCurveRecord (700, "int_cur", Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_IntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                EXPECT_EQ (aCurve->approxLevel, 2);
                // With level "none" there is neither a B-spline nor a summary, so code that uses
                // either handle must test it first.
                EXPECT_TRUE (aCurve->approxCurve.IsNull() && aCurve->approxSummary.IsNull());
                EXPECT_EQ (aCurve->rangeEnd, 2.0);
                EXPECT_TRUE (aCurve->IsPeriodic());
            } },
          // "summary": the range from the first and last summary knots.
          { "intcur_summary", 700, -1, { IntCurveRecord (700, "int_cur", Common (700, "summary")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_IntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The leading 3 is the count. The range end of 2 below is the last of the knots 0,
                // 0.5 and 2.
                EXPECT_EQ (aCurve->approxSummary->knots->Length(), 3);
                EXPECT_EQ (aCurve->rangeEnd, 2.0);
                // The summary's tolerance is 1e-05 where the "full" layout has 1e-06, which shows
                // which layout was read.
                EXPECT_EQ (aCurve->fitTolerance, 1e-5);
                EXPECT_EQ (aCurve->closure, vi::ACISGeom::Closure_Closed);
            } },
          // From 1200 a real and a second approximation follow: a block up to
          // 1599; from 1600 the level first, then "F", then (level
          // "summary") a summary.
          { "intcur_1200", 1200, -1, { IntCurveRecord (1200, "int_cur", Common (1200)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_IntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // A "nullbs" block still creates a curve object, whose kind is Spline_Nullbs. The
                // handle itself is null only where no block was read, as in the 1600 fixture
                // below.
                ASSERT_FALSE (aCurve->secondApproxCurve.IsNull());
                EXPECT_EQ (aCurve->secondApproxCurve->kind, vi::ACISGeom::Spline_Nullbs);
                EXPECT_EQ (aCurve->extraReal1, -1.0);
            } },
          { "intcur_1600", 1600, -1,
            { IntCurveRecord (1600, "int_cur",
                              Common (1600).substr (0, Common (1600).size() - std::string ("-1 none F ").size())
                                  + "-1 summary F 7 2 0 1") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_IntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The replaced tail is "-1 summary F 7 2 0 1": the real -1, the level, "F", the
                // integer 7, the knot count 2 and the knots 0 and 1. Unlike the first
                // approximation's summary, no tolerance or closure follows.
                EXPECT_TRUE (aCurve->secondApproxCurve.IsNull());
                ASSERT_FALSE (aCurve->secondApproxSummary.IsNull());
                EXPECT_EQ (aCurve->secondApproxSummary->integer1600, 7);
                EXPECT_EQ (aCurve->secondApproxSummary->knots->Length(), 2);
            } },
          // A second intcurve refers to the first one's int_cur; a reversed
          // definition over the range 0 to 2 runs from -2 to 0.
          { "intcur_shared", 700, -1,
            { IntCurveRecord (700, "int_cur", Common (700, "none")),
              ACISTest::GeomHead ("intcurve-curve", 700) + " reversed { ref 0 } I I" },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aFirst  = ACISTest::Record<vi::ACISGeom_IntCurve> (theModel, 0);
                auto aSecond = ACISTest::Record<vi::ACISGeom_IntCurve> (theModel, 1);
                ASSERT_FALSE (aFirst.IsNull() || aSecond.IsNull());
                // The record holds its definition through a more general handle, so it is cast
                // down before the int_cur can be reached.
                auto aDef1 = opencascade::handle<vi::ACISGeom_IntCurveDef>::DownCast (aFirst->definition);
                auto aDef2 = opencascade::handle<vi::ACISGeom_IntCurveDef>::DownCast (aSecond->definition);
                // Comparing handles compares object identity, so this proves that both definitions
                // share one int_cur and not two equal copies.
                EXPECT_EQ (aDef1->intCur, aDef2->intCur);
                EXPECT_TRUE (aDef2->reversed);
                // Reversal negates the bounds and swaps them: 0 to 2 becomes -2 to 0. A negative
                // zero would pass the next check as well, since it compares equal to 0.
                EXPECT_EQ (aDef2->DefUMin(), -2.0);
                EXPECT_EQ (aDef2->DefUMax(), 0.0);
                // The sense belongs to the definition and not to the shared int_cur, so the first
                // curve keeps its own range of 0 to 2.
                EXPECT_EQ (aDef1->DefUMax(), 2.0);
            } },
          // Original 21500: a name with "_" carries a version number first,
          // one without does not; both end with two enumeration items, after
          // the integer of 21200.
          { "exactcur_21500", 700, 21500, { IntCurveRecord (700, "exactcur", Common (700, "full", 21500) + "F 0 F 1 0 0") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_ExactIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The degree sits near the front of the record and the exact end near its back, so
                // the two checks together show that the fields in between stayed in step.
                EXPECT_EQ (aCurve->approxCurve->degree, 3);
                EXPECT_EQ (aCurve->exactEnd, 1.0);
            } },
          { "exact_int_cur_21500", 700, 21500,
            { IntCurveRecord (700, "exact_int_cur", "21500 " + Common (700, "full", 21500) + "F 0 F 1 0 0") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_ExactIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // If the leading 21500 were not consumed first, it would be taken for the level
                // and the B-spline would not be found.
                EXPECT_EQ (aCurve->approxCurve->degree, 3);
                EXPECT_EQ (aCurve->exactEnd, 1.0);
            } } });
}

TEST (ACISSchema_Curves, IntCurMembers)
{
    const std::string aLine = THE_LINE;
    // Most fixtures here append a member's own fields to the text from Common and check values
    // from that tail. A wrong field count in the common part therefore shows up as a wrong or
    // missing value.
    ACISTest::RunFixtures (
        "intcur_members",
        { { "surfintcur", 700, -1, { IntCurveRecord (700, "surfintcur", Common (700)) },
            [] (const ACISTest::ModelPtr& theModel) {
                // The keyword "surfintcur" gives an ACISGeom_IntIntCur, whereas
                // ACISGeom_SurfIntCur belongs to "surfcur" and "surf_int_cur". This member adds no
                // fields to the common ones.
                EXPECT_FALSE (IntCurOf<vi::ACISGeom_IntIntCur> (theModel, 0).IsNull());
            } },
          // "surfcur": the selector, and from 1400 a logical dropped.
          { "surfcur_1300", 1300, -1, { IntCurveRecord (1300, "surfcur", Common (1300) + "surf2") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_SurfIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The selector is true for "surf1" and false for "surf2", here and in the other
                // members that have one.
                EXPECT_FALSE (aCurve->surfaceSelector);
            } },
          { "surfcur_1400", 1400, -1, { IntCurveRecord (1400, "surf_int_cur", Common (1400) + "surf1 T") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_SurfIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The long name "surf_int_cur" leads to the same class as "surfcur". The "T" has
                // to be consumed although it is not kept.
                EXPECT_TRUE (aCurve->surfaceSelector);
            } },
          // "parcur": a logical more from original 21800 only.
          { "parcur_1400", 1400, -1, { IntCurveRecord (1400, "parcur", Common (1400) + "surf2") },
            [] (const ACISTest::ModelPtr& theModel) {
                // At 1400 "surfcur" has a logical after its selector but "parcur" does not, so the
                // two cannot share one version rule.
                EXPECT_FALSE (IntCurOf<vi::ACISGeom_ParIntCur> (theModel, 0)->surfaceSelector);
            } },
          { "parcur_21800", 700, 21800, { IntCurveRecord (700, "parcur", Common (700, "full", 21800) + "surf2 F") },
            [] (const ACISTest::ModelPtr& theModel) {
                // The save version stays at 700, so the extra "F" is expected because of the
                // original version alone.
                EXPECT_FALSE (IntCurOf<vi::ACISGeom_ParIntCur> (theModel, 0)->surfaceSelector);
            } },
          { "bldcur", 700, -1, { IntCurveRecord (700, "bldcur", Common (700) + "surf2") },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_FALSE (IntCurOf<vi::ACISGeom_BlendIntCur> (theModel, 0)->surfaceSelector);
            } },
          { "offintcur", 700, -1, { IntCurveRecord (700, "offintcur", Common (700) + "0.5 -0.5") },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_EQ (IntCurOf<vi::ACISGeom_OffIntCur> (theModel, 0)->offReal2, -0.5);
            } },
          // Two intervals, a curve, an interval and three reals.
          { "offsurfintcur", 700, -1,
            { IntCurveRecord (700, "offsurfintcur", Common (700) + "F 0 F 1 F 2 F 3 " + aLine + " F 4 F 5 7 8 9") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_OffSurfIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The numbers rise through the record: 0 to 1 is the first interval, 2 to 3 the
                // second, 4 to 5 the third, then the reals 7, 8 and 9. A slip by one field would
                // give a different value.
                EXPECT_EQ (aCurve->interval2End, 3.0);
                // The embedded curve starts with its own type word, "straight", and that word
                // decides the class of definition created.
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_StraightDef>::DownCast (aCurve->baseCurve).IsNull());
                EXPECT_EQ (aCurve->interval3Start, 4.0);
                EXPECT_EQ (aCurve->offReal3, 9.0);
            } },
          // A curve, two reals and a vector; then two reals before 202, two
          // laws from 202, two identifiers before the laws from 1700.
          { "offsetintcur_201", 201, -1, { IntCurveRecord (201, "offsetintcur", Common (201) + aLine + " 1 2 0 0 1 3 4") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_OffsetIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // After the line, "1 2 0 0 1 3 4" splits into the reals 1 and 2, the vector (0, 0,
                // 1) and the reals 3 and 4.
                EXPECT_EQ (aCurve->offset.Z(), 1.0);
                EXPECT_EQ (aCurve->offReal4, 4.0);
                // A null handle means that the version has no laws. A law written as "null_law"
                // gives an object instead, as the next fixture shows.
                EXPECT_TRUE (aCurve->law1.IsNull());
            } },
          { "offsetintcur_202", 202, -1,
            { IntCurveRecord (202, "offset_int_cur", Common (202) + aLine + " 1 2 0 0 1 " + Law (202, "null_law") + " "
                                                          + Law (202, "x")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_OffsetIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                EXPECT_FALSE (opencascade::handle<vi::ACISLaw_NullLaw>::DownCast (aCurve->law1).IsNull());
                ASSERT_FALSE (aCurve->law2.IsNull());
                // A data count of 0 leaves the data handle null instead of giving an empty array.
                EXPECT_TRUE (aCurve->law2->data.IsNull());
                // From 202 the two laws take the place of the third and fourth reals, which then
                // stay at 0.
                EXPECT_EQ (aCurve->offReal3, 0.0);
            } },
          { "offsetintcur_1700", 1700, -1,
            { IntCurveRecord (1700, "offsetintcur", Common (1700) + aLine + " 1 2 0 0 1 one two " + Law (1700, "x") + " "
                                                        + Law (1700, "y")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_OffsetIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The second law comes last, after the identifiers "one" and "two", so it is found
                // only if both were consumed first.
                EXPECT_FALSE (aCurve->law2.IsNull());
            } },
          // "projcur": its own interval, or from the high versions the
          // int_cur's range.
          { "projcur", 700, -1, { IntCurveRecord (700, "projcur", Common (700, "none") + aLine + " F 0.5 F 1.5 surf2") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_ProjIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The interval 0.5 to 1.5 lies inside the int_cur's range of 0 to 2, so the value
                // shows which of the two was used.
                EXPECT_EQ (aCurve->projEnd, 1.5);
                EXPECT_FALSE (aCurve->surfaceSelector);
            } },
          { "projcur_21500", 700, 21500,
            { IntCurveRecord (700, "proj_int_cur", "7 " + Common (700, "none", 21500) + aLine + " surf1") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_ProjIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The 7 at the front is the number that a name with "_" carries from original
                // 21500. The text has no interval between the line and "surf1", so 0 and 2 come
                // from the "none" range.
                EXPECT_EQ (aCurve->projStart, 0.0);
                EXPECT_EQ (aCurve->projEnd, 2.0);
                EXPECT_TRUE (aCurve->surfaceSelector);
            } },
          { "blndsprngcur", 700, -1, { IntCurveRecord (700, "blndsprngcur", Common (700) + "right") },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_FALSE (IntCurOf<vi::ACISGeom_SpringIntCur> (theModel, 0)->leftSide);
            } },
          { "subsetintcur", 700, -1, { IntCurveRecord (700, "subsetintcur", Common (700) + "tangent " + aLine) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_SubsetIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                EXPECT_EQ (aCurve->extensionType, vi::ACISGeom::ExtensionType_Tangent);
                EXPECT_FALSE (aCurve->baseCurve.IsNull());
            } },
          // "lawintcur": an interval before 500; a law and two sub-laws; from
          // 500 the law range is the int_cur's.
          { "lawintcur_400", 400, -1,
            { IntCurveRecord (400, "lawintcur", Common (400) + "F 3 F 4 " + Law (400, "x") + " 2 " + Law (400, "y") + " "
                                                    + Law (400, "null_law")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_LawIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The int_cur's range is 0 to 1 from its knots, so the end of 4 proves that the
                // law's own interval was read.
                EXPECT_EQ (aCurve->lawEnd, 4.0);
                ASSERT_FALSE (aCurve->subLaws.IsNull());
                // The count of 2 includes the null law, which fills a slot as an ACISLaw_NullLaw
                // object. The array is indexed from 1, so Value (2) is the last entry.
                EXPECT_EQ (aCurve->subLaws->Length(), 2);
                EXPECT_TRUE (aCurve->subLaws->Value (2)->IsKind (STANDARD_TYPE (vi::ACISLaw_NullLaw)));
            } },
          { "lawintcur_700", 700, -1, { IntCurveRecord (700, "lawintcur", Common (700, "none") + Law (700, "x") + " 0") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_LawIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // A sub-law count of 0 leaves the handle null, so callers must test it before
                // asking for a length.
                EXPECT_TRUE (aCurve->subLaws.IsNull());
                EXPECT_EQ (aCurve->lawEnd, 2.0);
                EXPECT_FALSE (aCurve->law.IsNull());
            } },
          { "parasil", 700, -1, { IntCurveRecord (700, "parasil", Common (700) + "0 0 1 0.5") },
            [] (const ACISTest::ModelPtr& theModel) {
                // The first three numbers form a vector (0, 0, 1), and the 0.5 after it is the
                // real checked here.
                EXPECT_EQ (IntCurOf<vi::ACISGeom_ParaSilhIntCur> (theModel, 0)->silhReal, 0.5);
            } },
          { "perspsil", 700, -1, { IntCurveRecord (700, "perspsil", Common (700) + "1 2 3") },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_EQ (IntCurOf<vi::ACISGeom_PerspSilhIntCur> (theModel, 0)->silhPoint.Z(), 3.0);
            } },
          // A helix: no common fields; its range, the root, the start, side
          // and axis vectors, the radius factor, a last vector, two surfaces
          // and two pcurves.
          { "helix_int_cur", 700, -1,
            { IntCurveRecord (700, "helix_int_cur",
                              "F 0 F 12.5 1 2 3 3 0 1 0 -1 0 0 0 2 0.5 9 9 9 null_surface null_surface nullbs nullbs") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = IntCurOf<vi::ACISGeom_HelixIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                // The text has no level word, yet the helix reports level 2, the same as "none",
                // because it carries no approximation.
                EXPECT_EQ (aCurve->approxLevel, 2);
                EXPECT_EQ (aCurve->rangeEnd, 12.5);
                // In order, the text gives the range 0 to 12.5, the root (1, 2, 3), the start (3,
                // 0, 1), the side (0, -1, 0), the axis (0, 0, 2), the factor 0.5 and the last
                // vector (9, 9, 9).
                EXPECT_EQ (aCurve->radiusFactor, 0.5);
                EXPECT_EQ (aCurve->lastVector.X(), 9.0);
            } } });
}

TEST (ACISSchema_Curves, HelixData)
{
    // Axis (0, 0, 2), start vector (3, 0, 1), side vector (0, -1, 0),
    // radius factor 0.5, length scale 1, then 10.
    vi::ACISGeom_HelixIntCur aHelix;
    aHelix.rootPoint    = gp_XYZ (1, 2, 3);
    aHelix.axisVector   = gp_XYZ (0, 0, 2);
    // The start vector is deliberately not perpendicular to the axis: its Z part of 1 lies along
    // the axis and must be dropped. That leaves (3, 0, 0), so the major radius is 3 and not the
    // full length of about 3.16.
    aHelix.startVector  = gp_XYZ (3, 0, 1);
    aHelix.sideVector   = gp_XYZ (0, -1, 0);
    aHelix.radiusFactor = 0.5;
    aHelix.rangeStart   = 0.0;
    aHelix.rangeEnd     = 4.0;
    // Two scales separate lengths from the rest: root, radii, pitch and radius change grow with
    // the scale, while directions and parameters must not.
    for (const double aScale : { 1.0, 10.0 }) {
        const vi::ACISGeom_HelixData aData = aHelix.ToHelixData (aScale);
        // The rows are the axis, start and second directions. Axis x start is (0, 1, 0), and the
        // side vector (0, -1, 0) opposes it, so the second direction has to keep the side vector's
        // sign.
        const double                 THE_EXPECTED[][3] = { { 0, 0, 1 }, { 1, 0, 0 }, { 0, -1, 0 } };
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR (aData.axisDirection[k], THE_EXPECTED[0][k], 1e-15);
            EXPECT_NEAR (aData.startDirection[k], THE_EXPECTED[1][k], 1e-15);
            // The side vector points away from axis x start: turned round.
            EXPECT_NEAR (aData.secondDirection[k], THE_EXPECTED[2][k], 1e-15);
        }
        EXPECT_EQ (aData.axisRoot[2], 3.0 * aScale);
        EXPECT_NEAR (aData.majorRadius, 3.0 * aScale, 1e-12);
        EXPECT_NEAR (aData.minorRadius, 1.0 * aScale, 1e-12);
        // The pitch is the length of the axis vector, 2, which the unit axis direction no longer
        // carries.
        EXPECT_NEAR (aData.pitch, 2.0 * aScale, 1e-12);
        // The radius change is the major radius times the radius factor: 3 * 0.5 = 1.5 before
        // scaling.
        EXPECT_NEAR (aData.radiusChange, 1.5 * aScale, 1e-12);
        EXPECT_EQ (aData.endParameter, 4.0);
        EXPECT_EQ (aData.parameterScale, 1.0);
    }
    // A side vector along axis x start keeps the second direction.
    aHelix.sideVector = gp_XYZ (0, 2, 0);
    // The side vector now has length 2, yet the direction must still be a unit vector. The length
    // moves into the minor radius, which is independent of the major radius of 3.
    EXPECT_NEAR (aHelix.ToHelixData (1.0).secondDirection[1], 1.0, 1e-15);
    EXPECT_NEAR (aHelix.ToHelixData (1.0).minorRadius, 2.0, 1e-12);
}

TEST (ACISSchema_Curves, ParameterSpaceCurves)
{
    // This record goes first in its fixture so that the pcurve's pointer $0 refers to it.
    const std::string anExact = IntCurveRecord (700, "exactcur", Common (700) + "F 0 F 1");
    const std::string aPlane  = "plane 0 0 0 0 0 1 1 0 0 forward_v I I I I";
    // A 2D B-spline of degree 1 with 2 knots, 0 and 1, each of multiplicity 1, and the poles (0,
    // 0) and (1, 1). The word "periodic" is what the periodicity check further down depends on.
    const std::string aFlat   = "nubs 1 periodic 2 0 1 1 1 0 0 1 1";
    ACISTest::RunFixtures (
        "pcurves",
        { // Kind -2: kind 2, reversed, no sense keyword, a pointer to the
          // intcurve, then the two reals.
          { "pcurve_kind2", 700, -1, { anExact, ACISTest::GeomHead ("pcurve", 700) + " -2 $0 0.5 0.25" },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aPCurve = ACISTest::Record<vi::ACISGeom_PCurve> (theModel, 1);
                ASSERT_FALSE (aPCurve.IsNull());
                const vi::ACISGeom_PCurveDef& aDef = *aPCurve->definition;
                // The sign of the number carries the sense, so -2 has to be split into kind 2 and
                // a reversed flag.
                EXPECT_EQ (aDef.kind, 2);
                EXPECT_TRUE (aDef.reversed);
                // The pointer is already resolved after parsing, to the same object that the model
                // returns for record 0. The pending index keeps its value afterwards.
                EXPECT_EQ (aDef.intCurve, theModel->Find (0));
                EXPECT_EQ (aDef.pendingIndex, 0);
                EXPECT_EQ (aDef.real2, 0.25);
                // For a kind that points to an intcurve, periodicity comes from that curve, and
                // the spline here is open.
                EXPECT_FALSE (aDef.IsPeriodic());
            } },
          // Kind 0, "reversed", an exppc: a 2D B-spline, its fit tolerance,
          // (from 1100) a second real, a surface with its type name.
          { "pcurve_exppc_700", 700, -1,
            { ACISTest::GeomHead ("pcurve", 700) + " 0 reversed { exppc " + aFlat + " 1e-06 " + aPlane + " } 0 0" },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aPCurve = ACISTest::Record<vi::ACISGeom_PCurve> (theModel, 0);
                ASSERT_FALSE (aPCurve.IsNull());
                const vi::ACISGeom_PCurveDef& aDef = *aPCurve->definition;
                EXPECT_EQ (aDef.kind, 0);
                // Kind 0 has no sign that could carry the sense, so the keyword "reversed" sets
                // the flag.
                EXPECT_TRUE (aDef.reversed);
                auto anExp = opencascade::handle<vi::ACISGeom_ExpParCur>::DownCast (aDef.parCur);
                ASSERT_FALSE (anExp.IsNull());
                EXPECT_EQ (anExp->fitTolerance, 1e-6);
                // Before 1100 the second real is the fit tolerance.
                EXPECT_EQ (anExp->secondReal, 1e-6);
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_PlaneDef>::DownCast (anExp->surface).IsNull());
                EXPECT_TRUE (aDef.IsPeriodic());
            } },
          { "pcurve_exppc_1100", 1100, -1,
            { ACISTest::GeomHead ("pcurve", 1100) + " 0 forward { exp_par_cur " + aFlat + " 1e-06 0.5 " + aPlane + " } 0 0" },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aPCurve = ACISTest::Record<vi::ACISGeom_PCurve> (theModel, 0);
                ASSERT_FALSE (aPCurve.IsNull());
                auto anExp = opencascade::handle<vi::ACISGeom_ExpParCur>::DownCast (aPCurve->definition->parCur);
                ASSERT_FALSE (anExp.IsNull());
                // The value 0.5 differs from the tolerance of 1e-06, so it must come from the
                // record and not from the older rule that copies the tolerance.
                EXPECT_EQ (anExp->secondReal, 0.5);
            } },
          // An imppc: an intcurve definition's fields and the selector.
          { "pcurve_imppc", 700, -1,
            { ACISTest::GeomHead ("pcurve", 700) + " 0 forward { imppc forward { exactcur " + Common (700, "none")
                  + "F 0 F 1 } I I surf2 } 0 0" },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aPCurve = ACISTest::Record<vi::ACISGeom_PCurve> (theModel, 0);
                ASSERT_FALSE (aPCurve.IsNull());
                auto anImp = opencascade::handle<vi::ACISGeom_ImpParCur>::DownCast (aPCurve->definition->parCur);
                ASSERT_FALSE (anImp.IsNull());
                EXPECT_FALSE (anImp->surfaceSelector);
                // The sense is passed through several layers: the pcurve holds an imppc, that
                // holds an intcurve definition, and its int_cur is written with level "none" and
                // "periodic".
                EXPECT_TRUE (aPCurve->definition->IsPeriodic());
            } },
          // A null pcurve: its definition reads nothing, and visitors do not
          // see it.
          { "null_pcurve", 700, -1, { ACISTest::GeomHead ("null_pcurve-pcurve", 700) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aNull = ACISTest::Record<vi::ACISGeom_NullPCurve> (theModel, 0);
                ASSERT_FALSE (aNull.IsNull());
                // The definition is an object and not a null handle. Building a std::string makes
                // the comparison one of text instead of character pointers.
                EXPECT_EQ (aNull->definition->DynamicType()->Name(), std::string ("ACISGeom_NullPCurveDef"));
            } } });

    // A pointer to a record that is no intcurve: no intcurve, resolution
    // fails, and the definition is not periodic.
    ACISTest::ModelPtr aModel = ACISTest::Parse (
        ACISTest::SatText (700, -1, { std::string ("straight-curve $-1 -1 $-1 0 0 0 1 0 0 I I"),
                                      ACISTest::GeomHead ("pcurve", 700) + " 1 $0 0 0" }));
    // The pcurve is record 1 and points to record 0, a straight curve. The wrong target type does
    // not stop the pcurve record itself from being created.
    auto aPCurve = ACISTest::Record<vi::ACISGeom_PCurve> (aModel, 1);
    ASSERT_FALSE (aPCurve.IsNull());
    EXPECT_TRUE (aPCurve->definition->intCurve.IsNull());
    // The index survives the failed lookup, so the reference can still be resolved or reported
    // later.
    EXPECT_EQ (aPCurve->definition->pendingIndex, 0);
    // With no intcurve behind it, the periodicity query has to answer false without dereferencing
    // the null handle.
    EXPECT_FALSE (aPCurve->definition->IsPeriodic());
    // Index 1 is the pcurve's own record, again not an intcurve, so an index that exists in the
    // model is not enough for resolution to succeed.
    aPCurve->definition->pendingIndex = 1;
    EXPECT_FALSE (aPCurve->ResolveReferences (*aModel));
    EXPECT_TRUE (aPCurve->definition->intCurve.IsNull());
    // Clearing drops the definition.
    aPCurve->ClearReferences();
    // This check has to stay last, since the definition used by the lines above is gone after
    // clearing.
    EXPECT_TRUE (aPCurve->definition.IsNull());
}

} // namespace ACISSchema_CurvesTestTools

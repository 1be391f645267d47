// Spline surfaces: the spl_sur base by approximation level and version, and
// the exact, offset, subset, sum, rotated, swept, helical, skinned, lofted,
// net, ruled, law, tube, pipe and cylindrical members.

#include <ACISTestFixtures.hxx>

#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_CylSplSur.hxx>
#include <ACISGeom_ExactSplSur.hxx>
#include <ACISGeom_HelixSplLine.hxx>
#include <ACISGeom_HelixSplSur.hxx>
#include <ACISGeom_LawSplSur.hxx>
#include <ACISGeom_LoftSplSur.hxx>
#include <ACISGeom_NetSplSur.hxx>
#include <ACISGeom_OffSplSur.hxx>
#include <ACISGeom_PipeSplSur.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_RotSplSur.hxx>
#include <ACISGeom_RuleSplSur.hxx>
#include <ACISGeom_SkinSplSur.hxx>
#include <ACISGeom_SkinSplSur_Curve.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_SubSplSur.hxx>
#include <ACISGeom_SumSplSur.hxx>
#include <ACISGeom_SummaryBs3SurfaceDef.hxx>
#include <ACISGeom_SweepSplSur.hxx>
#include <ACISGeom_SweepSur.hxx>
#include <ACISGeom_TubeSplSur.hxx>
#include <ACISLaw_NullLaw.hxx>

namespace ACISSchema_SurfacesTestTools {

namespace vi = velto::internal;
using ACISTest::SplineRecord;
using ACISTest::SplSurOf;

//! u degree 1 with knots 0 and 1, v degree 1 with knots 2, 3 and 5: a grid
//! of 2 by 3 points; "open" and "closed", singularities "none" and "high".
const char THE_SURFACE[] = "nubs 1 1 open closed none high 2 3 0 1 1 1 2 1 3 1 5 1 "
                           "1 1 0 2 1 0 1 2 0 2 2 0 1 3 0 2 3 0";

//! The fields of the spl_sur base at the version: the level (from 500);
//! "full": the surface above and a fit tolerance; "summary": the knots 0,
//! 1 and 2, 3, 5, a fit tolerance, two closures and two singularities;
//! "none": the ranges 0 to 1 and 2 to 3, "periodic", "open", "low",
//! "unknown"; three empty discontinuity lists each way (from 300); a logical
//! from original 21500. Before 500 the level is always "full".
std::string Common (int theVersion, const std::string& theLevel = "full", int theOriginal = -1)
{
    // -1 stands for "no separate original", so the file version decides the later fields too.
    // Common (700, "none", 21500) keeps the layout of 700 and adds what depends on the original
    // alone.
    const int   anOriginal = theOriginal < 0 ? theVersion : theOriginal;
    // Each piece appended here ends in a blank, so callers can put the next field straight after
    // the result without a separator.
    std::string aText      = theVersion >= 500 ? theLevel + " " : "";
    // Below 500 theLevel is ignored: Common (201, "none") still writes the whole surface. A check
    // at such a version therefore sees the v range 2 to 5, not the 2 to 3 of "none".
    if (theLevel == "full" || theVersion < 500) {
        // THE_SURFACE has no blank at its end, so the one before 0.001 keeps the last coordinate
        // and the fit tolerance apart.
        aText += std::string (THE_SURFACE) + " 0.001 ";
    } else if (theLevel == "summary") {
        // Each knot list is led by its count: "2 0 1" for u, "3 2 3 5" for v. Then come the
        // tolerance 0.01, the closures and the singularities.
        aText += "2 0 1 3 2 3 5 0.01 open open none none ";
    } else {
        // Any word other than "full" and "summary" lands here. The v range ends at 3 where the
        // other two levels give 5, so a check of vRangeEnd tells which form the reader took.
        aText += "F 0 F 1 F 2 F 3 periodic open low unknown ";
    }
    // Six counts of zero, one for each list. A list with an entry has its count first: "1 7 0 0 0
    // 0 0" puts 7 in the first u list and leaves the other five empty.
    if (theVersion >= 300) {
        aText += "0 0 0 0 0 0 ";
    }
    // Tested against the original, not the file version, so a 700 text can carry this logical
    // while the rest of its layout stays that of 700.
    if (anOriginal >= 21500) {
        aText += "F ";
    }
    return aText;
}

//! A law text without data, with "@" from 700.
std::string Law (int theVersion, const std::string& theText)
{
    // The length is taken from the text itself, so prefix and string cannot disagree. Law (700,
    // "x") gives "@1 x 0" and Law (400, "x") gives "1 x 0".
    const std::string aString = (theVersion >= 700 ? "@" : "") + std::to_string (theText.size()) + " " + theText;
    // A null law ends after its name: Law (700, "null_law") is "@8 null_law". The closing 0 that
    // other laws get would be taken for the next field of the record.
    return theText == "null_law" ? aString : aString + " 0";
}

// A std::string rather than a literal, so that the fixtures can join it to literals with +.
// Neither this nor THE_PLANE ends in a blank; whoever appends a field must add one.
const std::string THE_LINE  = "straight 0 0 0 1 0 0 I I";
// Serves both as a valid surface and, in the net fixtures, as something that is not a curve where
// a curve is expected.
const std::string THE_PLANE = "plane 0 0 0 0 0 1 1 0 0 forward_v I I I I";

// A fixture lists its name, the file version, the original version (-1 for none of its own), the
// records and a check of the parsed model. The same spl_sur is read in each form of its common
// fields, and the checks look at values that differ between the forms.
TEST (ACISSchema_Surfaces, SplSurByLevelAndVersion)
{
    ACISTest::RunFixtures (
        "splsur_levels",
        { // Level "full": closures and singularities from the approximation,
          // the ranges from the first and last knots of each direction.
          { "splsur_full", 700, -1, { SplineRecord (700, "spl_sur", Common (700)) },
            [] (const ACISTest::ModelPtr& theModel) {
                // The index is that of the record in the model, from 0. An ASSERT in a check
                // returns from this lambda alone; it is there so that a null handle is not
                // dereferenced below.
                auto aSurface = SplSurOf<vi::ACISGeom_SplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // Level 0 is what "full" gives. The value 2 turns up for "none", and also for
                // surfaces whose record has no common fields.
                EXPECT_EQ (aSurface->approxLevel, 0);
                // EXPECT_EQ compares doubles exactly, so the reader must turn the text 0.001 into
                // the same double as the literal.
                EXPECT_EQ (aSurface->fitTolerance, 0.001);
                EXPECT_EQ (aSurface->uRangeStart, 0.0);
                EXPECT_EQ (aSurface->uRangeEnd, 1.0);
                // The v knots are 2, 3 and 5, each with multiplicity 1: the range takes the outer
                // two, and the inner 3 plays no part.
                EXPECT_EQ (aSurface->vRangeStart, 2.0);
                EXPECT_EQ (aSurface->vRangeEnd, 5.0);
                // The surface text says "open closed none high": first the two closures, u before
                // v, then the two singularities in the same order.
                EXPECT_EQ (aSurface->uClosure, vi::ACISGeom::Closure_Open);
                EXPECT_EQ (aSurface->vClosure, vi::ACISGeom::Closure_Closed);
                EXPECT_EQ (aSurface->uSingularity, vi::ACISGeom::Singularity_None);
                EXPECT_EQ (aSurface->vSingularity, vi::ACISGeom::Singularity_High);
            } },
          // Before 500 no level keyword: "full".
          { "splsur_400", 400, -1, { SplineRecord (400, "spl_sur", Common (400)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_EQ (aSurface->approxLevel, 0);
                // 5 is the last v knot of the surface, so the reader went on to the approximation
                // although no level word stood before it.
                EXPECT_EQ (aSurface->vRangeEnd, 5.0);
            } },
          { "splsur_none", 700, -1, { SplineRecord (700, "spl_sur", Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // With "none" there is neither a surface nor a knot summary to take ranges from,
                // so the ranges, closures and singularities stand in the record itself.
                EXPECT_TRUE (aSurface->approxSurface.IsNull() && aSurface->approxSummary.IsNull());
                EXPECT_EQ (aSurface->vRangeEnd, 3.0);
                // The four words "periodic open low unknown" are u closure, v closure, u
                // singularity and v singularity. They differ from those of the full surface, so a
                // value cannot come from the wrong form unnoticed.
                EXPECT_EQ (aSurface->uClosure, vi::ACISGeom::Closure_Periodic);
                EXPECT_EQ (aSurface->uSingularity, vi::ACISGeom::Singularity_Low);
                EXPECT_EQ (aSurface->vSingularity, vi::ACISGeom::Singularity_Unknown);
            } },
          { "splsur_summary", 700, -1, { SplineRecord (700, "spl_sur", Common (700, "summary")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // Three v knots, 2, 3 and 5, follow their count in the summary. As with the full
                // surface, the ranges below come from the first and last knot of each list.
                EXPECT_EQ (aSurface->approxSummary->vKnots->Length(), 3);
                EXPECT_EQ (aSurface->uRangeEnd, 1.0);
                EXPECT_EQ (aSurface->vRangeStart, 2.0);
                EXPECT_EQ (aSurface->vRangeEnd, 5.0);
                EXPECT_EQ (aSurface->uSingularity, vi::ACISGeom::Singularity_None);
            } },
          // Original 21500: a logical after the discontinuities.
          { "splsur_21500", 700, 21500, { SplineRecord (700, "spl_sur", Common (700, "none", 21500)) },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_EQ (SplSurOf<vi::ACISGeom_SplSur> (theModel, 0)->vRangeEnd, 3.0);
            } },
          // A second spline shares the first one's spl_sur.
          { "splsur_shared", 700, -1,
            { SplineRecord (700, "spl_sur", Common (700, "none")),
              ACISTest::GeomHead ("spline-surface", 700) + " reversed { ref 0 } I I I I" },
            [] (const ACISTest::ModelPtr& theModel) {
                // Comparing handles compares the objects they point to, so "ref 0" must yield the
                // very object of the first record; a second object with equal fields would fail.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_SplSur> (theModel, 0), SplSurOf<vi::ACISGeom_SplSur> (theModel, 1));
            } } });
}

// Four kinds of spl_sur that differ in where their own ranges come from: fields of their own, a
// copy of the common ranges, or defaults when the version has neither. Numbers such as 2e100 in
// the checks are those defaults.
TEST (ACISSchema_Surfaces, ExactOffsetSubsetSum)
{
    ACISTest::RunFixtures (
        "exact_offset_subset_sum",
        { // "exactsur": its two ranges from 201; an enumeration item from
          // original 21200; "exact_spl_sur" a version number from 20000.
          { "exactsur_200", 200, -1, { SplineRecord (200, "exactsur", Common (200)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_ExactSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // At 200 the record has no ranges of its own, so the exact range keeps its default
                // end of 2e100, while the inherited v range below is still filled from the knots.
                EXPECT_EQ (aSurface->exactUEnd, 2e100);
                EXPECT_EQ (aSurface->vRangeEnd, 5.0);
            } },
          { "exactsur_201", 201, -1, { SplineRecord (201, "exactsur", Common (201) + "F 0 F 1 F 2 F 5") },
            [] (const ACISTest::ModelPtr& theModel) {
                // The own ranges come after the common fields as u start, u end, v start and v
                // end; the closing "F 5" is the one checked.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_ExactSplSur> (theModel, 0)->exactVEnd, 5.0);
            } },
          { "exact_spl_sur_21200", 700, 21200,
            { SplineRecord (700, "exact_spl_sur", "21200 " + Common (700, "full", 21200) + "F 0 F 1 F 2 F 5 0") },
            [] (const ACISTest::ModelPtr& theModel) {
                // The leading 21200 goes with the name that has an underscore, and the final 0 is
                // the enumeration item. The original is below 21500, so Common adds no logical in
                // between.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_ExactSplSur> (theModel, 0)->exactUEnd, 1.0);
            } },
          // "offsur" below 500: the progenitor, the distance, four range
          // reals, the sense, the second sense (from 202); no common fields.
          { "offsur_400", 400, -1, { SplineRecord (400, "offsur", THE_PLANE + " 0.5 0 1 2 3 reversed forward") },
            [] (const ACISTest::ModelPtr& theModel) {
                // The numbers after the plane are the distance 0.5 and then 0, 1, 2, 3 as bare
                // reals, without the "F" that other ranges have before each bound.
                auto aSurface = SplSurOf<vi::ACISGeom_OffSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // DownCast gives a null handle for an object of another class, so this checks the
                // kind of the progenitor as well as its presence.
                EXPECT_FALSE (opencascade::handle<vi::ACISGeom_PlaneDef>::DownCast (aSurface->progenitor).IsNull());
                EXPECT_EQ (aSurface->offsetDistance, 0.5);
                EXPECT_EQ (aSurface->ownVEnd, 3.0);
                // Below 500 an offset surface has no common fields, so the inherited range stays
                // at its default even though the surface's own range was read.
                EXPECT_EQ (aSurface->uRangeStart, -2e100);
                EXPECT_TRUE (aSurface->reversed);
            } },
          { "offsur_201", 201, -1, { SplineRecord (201, "offsur", THE_PLANE + " 0.5 0 1 2 3 forward") },
            [] (const ACISTest::ModelPtr& theModel) {
                // At 201 the record has one sense word, and the second sense stays false. Reading
                // a second word here would run past the end of the object.
                EXPECT_FALSE (SplSurOf<vi::ACISGeom_OffSplSur> (theModel, 0)->secondSense);
            } },
          // From 500 the common fields after the flags; the own ranges are the
          // common ones; from 1300 "FALSE" or "TRUE" last.
          { "offsur_700", 700, -1, { SplineRecord (700, "offsur", THE_PLANE + " 0.5 forward reversed " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_OffSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The flags are "forward reversed", so true here means the second word was used
                // and not the first.
                EXPECT_TRUE (aSurface->secondSense);
                // No own range is written at this version: the 3 is the v end of the common fields
                // "F 2 F 3", copied after they are read.
                EXPECT_EQ (aSurface->ownVEnd, 3.0);
            } },
          { "offsur_1300", 1300, -1,
            { SplineRecord (1300, "offsur", THE_PLANE + " 0.5 forward forward " + Common (1300, "none") + "TRUE") }, nullptr },
          // Original 21800: "off_spl_sur" a version number first; both names
          // two logicals after the flags.
          { "off_spl_sur_21800", 700, 21800,
            { SplineRecord (700, "off_spl_sur", "3 " + THE_PLANE + " 0.5 forward forward F T " + Common (700, "none", 21800)) },
            [] (const ACISTest::ModelPtr& theModel) {
                // Three kinds of extra field meet here: the number 3 before the plane, "F T" after
                // the two senses, and the logical that Common adds at its end from original 21500.
                // The range lies behind the first two, so 3.0 needs both read past.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_OffSplSur> (theModel, 0)->ownVEnd, 3.0);
            } },
          { "offsur_21800", 700, 21800,
            { SplineRecord (700, "offsur", THE_PLANE + " 0.5 forward forward F T " + Common (700, "none", 21800)) }, nullptr },
          // "subsur": two ranges into the inherited ones and a parent spline
          // definition; no common fields.
          { "subsur", 700, -1,
            { SplineRecord (700, "subsur", "F 0 F 0.5 F 2 F 2.5 spline forward { spl_sur " + Common (700, "none") + "} I I I I") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SubSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The outer record says 0 to 0.5, the spl_sur nested in the parent 0 to 1. The
                // value 0.5 shows that the parent's fields did not overwrite the outer ones.
                EXPECT_EQ (aSurface->uRangeEnd, 0.5);
                ASSERT_FALSE (aSurface->parent.IsNull());
                // No common fields are read for the subset itself, so its level is the default 2.
                // That is the value "none" gives as well.
                EXPECT_EQ (aSurface->approxLevel, 2);
            } },
          { "subsur_not_spline", 700, -1, { SplineRecord (700, "subsur", "F 0 F 0.5 F 2 F 2.5 " + THE_LINE) },
            [] (const ACISTest::ModelPtr& theModel) {
                // A straight curve in the parent's place is read as an object but not kept as the
                // parent. The surface itself remains, with a null parent.
                EXPECT_TRUE (SplSurOf<vi::ACISGeom_SubSplSur> (theModel, 0)->parent.IsNull());
            } },
          // "sumsur": two curves and a point; before 500 its own ranges and,
          // from 300, the discontinuities.
          { "sumsur_299", 299, -1, { SplineRecord (299, "sumsur", THE_LINE + " " + THE_LINE + " 1 2 3 F 0 F 1 F 2 F 3") },
            [] (const ACISTest::ModelPtr& theModel) {
                // The lowest of the three layouts: two curves, the point and four own bounds, with
                // no discontinuity lists since 299 is below 300.
                auto aSurface = SplSurOf<vi::ACISGeom_SumSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_EQ (aSurface->sumPoint.Z(), 3.0);
                EXPECT_EQ (aSurface->ownVEnd, 3.0);
                EXPECT_FALSE (aSurface->curve2.IsNull());
            } },
          { "sumsur_300", 300, -1,
            { SplineRecord (300, "sum_spl_sur", THE_LINE + " " + THE_LINE + " 1 2 3 F 0 F 1 F 2 F 3 1 7 0 0 0 0 0") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SumSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The tail "1 7 0 0 0 0 0" is one list with the entry 7 and five empty ones. Value
                // counts from 1, so the entry is at index 1.
                EXPECT_EQ (aSurface->uDiscontinuities->firstList->Value (1), 7.0);
            } },
          { "sumsur_700", 700, -1, { SplineRecord (700, "sumsur", THE_LINE + " " + THE_LINE + " 1 2 3 " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                // From 500 the own ranges are no longer in the text; the u end of 1 is taken over
                // from the common fields.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_SumSplSur> (theModel, 0)->ownUEnd, 1.0);
            } } });
}

// Long records are checked by fields near their end: a field too many or too few earlier on would
// shift those that follow, so the expected value depends on all that stands before it being read
// in step.
TEST (ACISSchema_Surfaces, SweptRotatedHelical)
{
    // "sweepsur": [release] [number] orientation, two curves, orientation, a
    // vector, [rigid from 1700] [axis sweep from 1900] [a vector: high and
    // "_spl_sur"], a point, three vectors, [own u range before 500], the
    // second curve's range, two reals, [three laws from 202], common fields.
    auto aSweep = [] (int theVersion, int theOriginal, const std::string& theHead, const std::string& theFlags) {
        // theHead and theFlags are either empty or end in a blank, since nothing separates them
        // from the next field. Below 500 "0 1 " is the own u range in bare reals; "0.5 1.5" is the
        // second curve's range and "-1 -2" the two reals. The version picks the fields here, and
        // theOriginal goes on to Common.
        return theHead + "normal " + THE_LINE + " " + THE_LINE + " angled 0 0 1 " + theFlags + "1 2 3 1 0 0 0 1 0 0 0 1 "
             + (theVersion < 500 ? "0 1 " : "") + "0.5 1.5 -1 -2 "
             + (theVersion >= 202 ? Law (theVersion, "x") + " " + Law (theVersion, "y") + " " + Law (theVersion, "null_law") + " "
                                  : std::string())
             + Common (theVersion, "none", theOriginal);
    };
    ACISTest::RunFixtures (
        "swept",
        { { "sweepsur_1100", 1100, -1, { SplineRecord (1100, "sweepsur", aSweep (1100, -1, "", "")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SweepSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // No release word is written at 1100, and the flag is then true. The next fixture
                // writes "R12", which makes it false.
                EXPECT_TRUE (aSurface->release);
                // The second orientation word is "angled", which gives false; the first, at the
                // start of the record, is "normal".
                EXPECT_FALSE (aSurface->orientation2);
                EXPECT_EQ (aSurface->point.Z(), 3.0);
                // The three vectors after the point are 1 0 0, 0 1 0 and 0 0 1, and vector4 is the
                // last of them.
                EXPECT_EQ (aSurface->vector4.Z(), 1.0);
                EXPECT_EQ (aSurface->curve2End, 1.5);
                EXPECT_EQ (aSurface->real2, -2.0);
                // A law written as "null_law" becomes an object of its own class. It differs from
                // a null handle, which is what the laws are when the version has none, as at 201.
                EXPECT_FALSE (opencascade::handle<vi::ACISLaw_NullLaw>::DownCast (aSurface->law3).IsNull());
                // From 500 the own u range is the common one.
                EXPECT_EQ (aSurface->ownUEnd, 1.0);
            } },
          { "sweepsur_1200", 1200, -1, { SplineRecord (1200, "sweepsur", aSweep (1200, -1, "R12 ", "")) },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_FALSE (SplSurOf<vi::ACISGeom_SweepSplSur> (theModel, 0)->release);
            } },
          { "sweepsur_1700", 1700, -1, { SplineRecord (1700, "sweepsur", aSweep (1700, -1, "R11 ", "rigid ")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SweepSplSur> (theModel, 0);
                // At 1700 the word "rigid" is in the record but the axis sweep word is not, as
                // that begins at 1900; the second flag stays false.
                EXPECT_TRUE (aSurface->rigid);
                EXPECT_FALSE (aSurface->axisSweep);
            } },
          { "sweepsur_1900", 1900, -1, { SplineRecord (1900, "sweepsur", aSweep (1900, -1, "R11 ", "non_rigid axis_sweep ")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SweepSplSur> (theModel, 0);
                EXPECT_FALSE (aSurface->rigid);
                EXPECT_TRUE (aSurface->axisSweep);
            } },
          // Below 202 no laws; below 500 the own u range in the record.
          { "sweepsur_201", 201, -1, { SplineRecord (201, "sweepsur", aSweep (201, -1, "", "")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SweepSplSur> (theModel, 0);
                // Reading laws at 201 would take the common fields for law texts, so the handles
                // stay null and the reader goes straight on.
                EXPECT_TRUE (aSurface->law1.IsNull());
                EXPECT_EQ (aSurface->ownUEnd, 1.0);
            } },
          // Original 21500: "sweep_spl_sur" a number, the extra vector; no
          // release flag (the file version is 700).
          { "sweep_spl_sur_21500", 700, 21500, { SplineRecord (700, "sweep_spl_sur", aSweep (700, 21500, "4 ", "9 9 9 ")) },
            [] (const ACISTest::ModelPtr& theModel) {
                // "4 " is the number and "9 9 9 " the extra vector that stands just before the
                // point 1 2 3. A reader that missed the vector would find 9 as the point's Z.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_SweepSplSur> (theModel, 0)->point.Z(), 3.0);
            } },
          { "sweepsur_21500", 700, 21500, { SplineRecord (700, "sweepsur", aSweep (700, 21500, "", "")) }, nullptr },
          // "rotsur": a profile, the axis; below 500 the own ranges and (from
          // 300) the discontinuities, from 500 the common fields.
          { "rotsur_400", 400, -1, { SplineRecord (400, "rotsur", THE_LINE + " 0 0 0 0 0 1 F 0 F 1 F 0 F 6 0 0 0 0 0 0") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_RotSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The six reals after the profile are a position and then a direction, 0 0 1. The
                // own ranges follow, with 6 as the v end.
                EXPECT_EQ (aSurface->axisDirection.Z(), 1.0);
                EXPECT_EQ (aSurface->ownVEnd, 6.0);
                // The 6 was read into the surface's own range; the inherited one has no source
                // below 500 and keeps its default.
                EXPECT_EQ (aSurface->vRangeEnd, 2e100);
            } },
          { "rotsur_700", 700, -1, { SplineRecord (700, "rot_spl_sur", THE_LINE + " 0 0 0 0 0 1 " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                EXPECT_EQ (SplSurOf<vi::ACISGeom_RotSplSur> (theModel, 0)->ownVEnd, 3.0);
            } },
          // "sweep_sur" keeps nothing of its own: the long form after the
          // name "no_rail", the short one after any other.
          { "sweep_sur", 700, -1,
            { SplineRecord (700, "sweep_sur", "not_on 0 " + THE_LINE + " F 0 F 1 is_planar 0 0 0 0 0 1 0 has_z " + THE_LINE
                                                  + " F 0 F 1 1.5 no_scale rail 3 " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                // The class keeps none of its fields, so the common range at the very end is what
                // can be checked. It is right if "rail 3" was read as the short form and nothing
                // after it was taken.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_SweepSur> (theModel, 0)->vRangeEnd, 3.0);
            } },
          { "sweep_sur_no_rail", 700, -1,
            { SplineRecord (700, "sweep_sur", "not_on 0 " + THE_LINE + " F 0 F 1 not_planar 0 has_z " + THE_LINE
                                                  + " F 0 F 1 1.5 no_scale no_rail " + THE_LINE
                                                  + " F 0 F 1 1 2 3 4 5 6 7 8 one two " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                // After "no_rail" come a curve with its range, eight reals and two words. Taking
                // the short form here would leave the reader in the middle of them when it looks
                // for the level word.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_SweepSur> (theModel, 0)->vRangeEnd, 3.0);
            } },
          { "helixsplline", 700, -1,
            { SplineRecord (700, "helixsplline", "angled " + THE_LINE + " " + THE_LINE + " normal 0 0 1 0 0 0 1 0 0 0 1 0 0 0 1 "
                                                      "0.5 1.5 1 2 " + Law (700, "x") + " @1 a 1 @1 b 2 " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                // The range comes from the common fields, after the law and the two pairs "@1 a 1"
                // and "@1 b 2", so all of these must be read past first.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_HelixSplSur> (theModel, 0)->vRangeEnd, 3.0);
            } },
          // "helix_spl_line" keeps nothing at all and has no common fields.
          { "helix_spl_line", 700, -1,
            { SplineRecord (700, "helix_spl_line", "F 0 F 1 F 0 F 1 F 0 F 1 0 0 0 0 0 1 1 0 0 0 1 0 2.5 0 0 0 " + THE_LINE
                                                        + " " + THE_LINE + " nullbs nullbs 0 0 1") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_HelixSplLine> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // With no common fields the level stays at 2 and the surface handle null. The
                // checks therefore show the defaults, not values from the text.
                EXPECT_EQ (aSurface->approxLevel, 2);
                EXPECT_TRUE (aSurface->approxSurface.IsNull());
            } } });
}

// Surfaces built from counted lists. The checks cover the order in which lists and grids are
// filled, lists of no entries, and entries that are read but not kept.
TEST (ACISSchema_Surfaces, NetSkinLoftRuleLaw)
{
    // "netsur": nv 2 (parameter, curve), nu 3, then nu x nv pairs of reals,
    // row by row over u; from 2600 an integer; from 700 four laws.
    auto aNet = [] (int theVersion) {
        // The v list has the parameters 0 and 1, the u list 0, 0.5 and 1. The middle u entry holds
        // a plane in place of a curve, for the check that such an entry leaves a gap and not a
        // shift.
        std::string aText = "2 0 " + THE_LINE + " 1 " + THE_LINE + " 3 0 " + THE_LINE + " 0.5 " + THE_PLANE + " 1 " + THE_LINE + " ";
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 2; ++j) {
                // Each cell gets a pair that spells out its indices: row 3, column 2 is "32 -32".
                // A value found in the wrong cell thus shows where it came from.
                aText += std::to_string (10 * i + j) + " -" + std::to_string (10 * i + j) + " ";
            }
        }
        // The integer stands before the laws. Written after them, it would be taken for the level
        // word of the common fields.
        if (theVersion >= 2600) {
            aText += "9 ";
        }
        if (theVersion >= 700) {
            for (int i = 0; i < 4; ++i) {
                aText += Law (theVersion, "x") + " ";
            }
        }
        return aText + Common (theVersion, "none");
    };
    auto aNetCheck = [] (bool theHasLaws, int theInteger) {
        // Captured by value because the check runs after aNetCheck has returned, when its
        // parameters no longer exist.
        return [=] (const ACISTest::ModelPtr& theModel) {
            auto aSurface = SplSurOf<vi::ACISGeom_NetSplSur> (theModel, 0);
            ASSERT_FALSE (aSurface.IsNull());
            EXPECT_EQ (aSurface->vCurves->Length(), 2);
            EXPECT_EQ (aSurface->uCurves->Length(), 3);
            // The parameter of the dropped u curve is kept, so parameters and curves still match
            // by index.
            EXPECT_EQ (aSurface->uParameters->Value (2), 0.5);
            // A u curve that is no curve is not kept.
            EXPECT_TRUE (aSurface->uCurves->Value (2).IsNull());
            // The entry after the plane is in its place: the plane was read to its end and the
            // list went on.
            EXPECT_FALSE (aSurface->uCurves->Value (3).IsNull());
            // Cell (3, 2) holds the last pair read.
            EXPECT_EQ (aSurface->grid1->Value (3, 2), 32.0);
            // The first number of each pair goes to grid1 and the second to grid2.
            EXPECT_EQ (aSurface->grid2->Value (3, 2), -32.0);
            // This cell tells the filling order, which (3, 2) cannot, being last either way. The
            // pairs arrive as 11, 12, 21, 22, 31, 32; filled column by column, cell (1, 2) would
            // hold 22.
            EXPECT_EQ (aSurface->grid1->Value (1, 2), 12.0);
            // Four laws are written from 700, so at 600 the handle to the whole set is null rather
            // than a set of null laws.
            EXPECT_EQ (aSurface->laws.IsNull(), !theHasLaws);
            EXPECT_EQ (aSurface->integer, theInteger);
            EXPECT_EQ (aSurface->vRangeEnd, 3.0);
        };
    };
    // "skinsur": three flags from 202, the sections (four reals, a real, a
    // curve, a vector, a surface, a real, a law from 400, a pcurve from 600),
    // then from 400 a count of objects and the objects.
    auto aSection = [] (int theVersion) {
        // The version decides the tail: a section at 201 ends with the real 6, one at 400 adds a
        // law, one at 600 also a pcurve. Each part ends in a blank, so that sections can be
        // written one after another.
        return "-1 -2 -3 -4 5 " + THE_LINE + " 0 0 1 " + THE_PLANE + " 6 "
             + (theVersion >= 400 ? Law (theVersion, "x") + " " : std::string())
             + (theVersion >= 600 ? std::string ("null_pcurve ") : std::string());
    };
    ACISTest::RunFixtures (
        "net_skin_loft",
        { { "netsur_600", 600, -1, { SplineRecord (600, "netsur", aNet (600)) }, aNetCheck (false, 0) },
          { "netsur_700", 700, -1, { SplineRecord (700, "netsur", aNet (700)) }, aNetCheck (true, 0) },
          { "netsur_2600", 2600, -1, { SplineRecord (2600, "netsur", aNet (2600)) }, aNetCheck (true, 9) },
          { "netsur_empty", 700, -1, { SplineRecord (700, "netsur", "0 0 " + Law (700, "x") + " " + Law (700, "x") + " "
                                                                       + Law (700, "x") + " " + Law (700, "x") + " "
                                                                       + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_NetSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // With counts of zero the curve and parameter arrays exist and have length 0, so
                // Length can be called on them. The grids, which would have no cells, are null
                // handles instead.
                EXPECT_EQ (aSurface->vCurves->Length(), 0);
                EXPECT_EQ (aSurface->uParameters->Length(), 0);
                EXPECT_TRUE (aSurface->grid1.IsNull());
            } },
          { "skinsur_201", 201, -1, { SplineRecord (201, "skinsur", "1 " + aSection (201) + Common (201, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SkinSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The three flag words begin at 202; without them all three flags are true.
                EXPECT_TRUE (aSurface->arcLength && aSurface->parametrisation && aSurface->perpendicular);
                ASSERT_EQ (aSurface->sections->Length(), 1);
                // The sections are held under a more general type, so the class must be asked for
                // before its fields can be reached. Value counts from 1.
                auto aCurve = opencascade::handle<vi::ACISGeom_SkinSplSur_Curve>::DownCast (aSurface->sections->Value (1));
                // The section starts "-1 -2 -3 -4 5", so the fourth real is -4. The 6 checked next
                // stands behind the curve, the vector and the surface.
                EXPECT_EQ (aCurve->real4, -4.0);
                EXPECT_EQ (aCurve->real6, 6.0);
                EXPECT_TRUE (aCurve->law.IsNull());
                EXPECT_FALSE (aCurve->surface.IsNull());
            } },
          { "skinsur_399", 399, -1, { SplineRecord (399, "skinsur", "FALSE ISO SKIN 1 " + aSection (399) + Common (399, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SkinSplSur> (theModel, 0);
                // "FALSE ISO SKIN" turns all three flags off, the opposite of the state at 201
                // where no words are written.
                EXPECT_FALSE (aSurface->arcLength || aSurface->parametrisation || aSurface->perpendicular);
                // The count of extra objects begins at 400, so one version below it there is no
                // list at all.
                EXPECT_TRUE (aSurface->extraObjects.IsNull());
            } },
          { "skinsur_600", 600, -1,
            { SplineRecord (600, "skinsur", "TRUE ARC PERPENDICULAR 2 " + aSection (600) + aSection (600) + "1 " + THE_LINE + " "
                                                  + Common (600, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_SkinSplSur> (theModel, 0);
                ASSERT_EQ (aSurface->sections->Length(), 2);
                // The second section is looked at since it is right only if the first, with its
                // law and pcurve, was read to its end.
                auto aCurve = opencascade::handle<vi::ACISGeom_SkinSplSur_Curve>::DownCast (aSurface->sections->Value (2));
                EXPECT_FALSE (aCurve->law.IsNull());
                EXPECT_FALSE (aCurve->pcurve.IsNull());
                EXPECT_EQ (aSurface->extraObjects->Length(), 1);
            } },
          { "skinsur_none", 700, -1, { SplineRecord (700, "skinsur", "TRUE ARC SKIN 0 0 " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                // Unlike the curve arrays of an empty net, the sections of an empty skin are a
                // null handle, so code that uses them must test the handle before asking for a
                // length.
                EXPECT_TRUE (SplSurOf<vi::ACISGeom_SkinSplSur> (theModel, 0)->sections.IsNull());
            } },
          // "loft_spl_sur": two passes of sections read past; an entry whose
          // pair is (3, 2) carries twenty-four reals; then the own ranges,
          // four logicals, an integer and the common fields.
          { "loft_spl_sur", 700, -1,
            { SplineRecord (700, "loft_spl_sur",
                            "1 0.5 1 7 " + THE_LINE + " " + THE_LINE + " nullbs T 0 3 2 " + [] {
                                // Gives "0 1 2 " and so on up to "23 ", the twenty-four reals that
                                // the pair "3 2" calls for. The blank after the last one separates
                                // it from the logical that follows.
                                std::string aReals;
                                for (int i = 0; i < 24; ++i) {
                                    aReals += std::to_string (i) + " ";
                                }
                                return aReals;
                            }() + "F " + THE_LINE + " 1 " + ACISTest::NubsCurve() + " 4 0 F 0 F 1 F 2 F 3 F T F T 5 "
                                + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_LoftSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The own ranges lie behind both passes of sections. One real too few or too many
                // after the pair would put the reader out of step before it gets here.
                EXPECT_EQ (aSurface->ownUEnd, 1.0);
                EXPECT_EQ (aSurface->ownVEnd, 3.0);
                EXPECT_EQ (aSurface->approxLevel, 2);
                EXPECT_EQ (aSurface->vRangeEnd, 3.0);
            } },
          { "rulesur_400", 400, -1, { SplineRecord (400, "rulesur", THE_LINE + " " + THE_LINE + " " + Common (400)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_RuleSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_FALSE (aSurface->curve2.IsNull());
                // At 400 the common fields hold the full surface whatever level is asked for, so
                // the v range ends at the last knot, 5.
                EXPECT_EQ (aSurface->vRangeEnd, 5.0);
            } },
          // "lawsur": own ranges before 500, a law, sub-laws by count.
          { "lawsur_400", 400, -1,
            { SplineRecord (400, "lawsur", "F 0 F 1 F 2 F 3 " + Law (400, "x") + " 2 " + Law (400, "y") + " " + Law (400, "z") + " "
                                                 + Common (400)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_LawSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The own range ends at 3 and the common one at 5, so the two checks cannot be met
                // by a single range copied to both places.
                EXPECT_EQ (aSurface->ownVEnd, 3.0);
                EXPECT_EQ (aSurface->subLaws->Length(), 2);
                EXPECT_EQ (aSurface->vRangeEnd, 5.0);
            } },
          { "lawsur_none", 700, -1, { SplineRecord (700, "lawsur", Law (700, "x") + " -1 " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_LawSplSur> (theModel, 0);
                // A count of -1 gives no array, and reading goes on with the common fields. From
                // there comes the own v end of 3 checked next, as no own range is written from
                // 500.
                EXPECT_TRUE (aSurface->subLaws.IsNull());
                EXPECT_EQ (aSurface->ownVEnd, 3.0);
            } } });

    // An entry of another pair, (2, 1): reading ends there; the record's
    // rest is skipped, the ranges keep their defaults.
    ACISTest::ModelPtr aModel = ACISTest::Parse (ACISTest::SatText (
        700, -1,
        { SplineRecord (700, "loft_spl_sur", "1 0.5 1 7 " + THE_LINE + " " + THE_LINE + " nullbs T 0 2 1 1 2 3 F 0 F 1 "
                                                 + Common (700, "none")),
          "point $-1 -1 $-1 1 2 3" }));
    auto aLoft = SplSurOf<vi::ACISGeom_LoftSplSur> (aModel, 0);
    ASSERT_FALSE (aLoft.IsNull());
    // The text does hold "F 0 F 1" after the entry, but reading stopped before it; a 0 here would
    // mean that the reader had gone on.
    EXPECT_EQ (aLoft->ownUStart, -2e100);
    EXPECT_EQ (aLoft->ownVEnd, 2e100);
    EXPECT_EQ (aLoft->vRangeEnd, 2e100);
    // The point is the second record. Finding it shows that the skip stopped at the end of the
    // first record.
    EXPECT_FALSE (ACISTest::Record<vi::ACISGeom_Point> (aModel, 1).IsNull());
}

// Three kinds with a spine or similar curve, which differ in whether their own fields come before
// or after the common ones.
TEST (ACISSchema_Surfaces, TubePipeCylinder)
{
    ACISTest::RunFixtures (
        "tube_pipe_cyl",
        { // A tube: common fields first, then the radius and the spine.
          { "tubesur", 700, -1, { SplineRecord (700, "tubesur", Common (700, "none") + "2.5 " + THE_LINE) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_TubeSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // The radius comes after the common fields in a tube and before them in a pipe, so
                // the two readers cannot share one order.
                EXPECT_EQ (aSurface->radius, 2.5);
                EXPECT_FALSE (aSurface->spine.IsNull());
                EXPECT_EQ (aSurface->vRangeEnd, 3.0);
            } },
          // A pipe: the radius and the spine first, a second curve, a range,
          // then the common fields (from 500) or the discontinuities (300 to
          // 499).
          { "pipesur_700", 700, -1,
            { SplineRecord (700, "pipesur", "2.5 " + THE_LINE + " " + THE_LINE + " F 0 F 4 " + Common (700, "none")) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_PipeSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                EXPECT_EQ (aSurface->radius, 2.5);
                // The pipe's own range ends at 4 and the common v range at 3, which keeps the two
                // apart in the checks.
                EXPECT_EQ (aSurface->pipeEnd, 4.0);
                EXPECT_EQ (aSurface->vRangeEnd, 3.0);
            } },
          { "pipesur_400", 400, -1,
            { SplineRecord (400, "pipesur", "2.5 " + THE_LINE + " " + THE_LINE + " F 0 F 4 1 8 0 0 0 0 0") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_PipeSplSur> (theModel, 0);
                // Between 300 and 499 the lists stand alone, without the other common fields: "1
                // 8" is the first u list, and five empty ones follow.
                EXPECT_EQ (aSurface->uDiscontinuities->firstList->Value (1), 8.0);
                // No level is read at 400, so this is the default, though the discontinuities were
                // filled.
                EXPECT_EQ (aSurface->approxLevel, 2);
            } },
          { "pipesur_299", 299, -1, { SplineRecord (299, "pipesur", "2.5 " + THE_LINE + " " + THE_LINE + " F 0 F 4") }, nullptr },
          // From original 20000 a name with "_" carries a version number.
          { "pipe_spl_sur_20800", 700, 20800,
            { SplineRecord (700, "pipe_spl_sur", "1 2.5 " + THE_LINE + " " + THE_LINE + " F 0 F 4 " + Common (700, "none", 20800)) },
            [] (const ACISTest::ModelPtr& theModel) {
                // The record begins "1 2.5": the 1 is the version number. A reader that did not
                // expect it would take 1 as the radius.
                EXPECT_EQ (SplSurOf<vi::ACISGeom_PipeSplSur> (theModel, 0)->radius, 2.5);
            } },
          { "cyl_spl_sur_20800", 700, 20800,
            { SplineRecord (700, "cyl_spl_sur", "1 " + THE_LINE + " 0 0 1 5 6 7 " + Common (700, "none", 20800)) },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSurface = SplSurOf<vi::ACISGeom_CylSplSur> (theModel, 0);
                ASSERT_FALSE (aSurface.IsNull());
                // "0 0 1" is the direction and "5 6 7" the point, in that order after the curve;
                // the two Z values, 1 and 7, tell them apart.
                EXPECT_EQ (aSurface->direction.Z(), 1.0);
                EXPECT_EQ (aSurface->point.Z(), 7.0);
            } },
          { "cyl_spl_sur_700", 700, -1, { SplineRecord (700, "cyl_spl_sur", THE_LINE + " 0 0 1 5 6 7 " + Common (700, "none")) },
            nullptr } });
}

} // namespace ACISSchema_SurfacesTestTools

#include <gtest/gtest-spi.h>

namespace ACISSchema_SurfacesTestTools {

// EXPECT_NONFATAL_FAILURE passes when its statement causes exactly one non-fatal failure whose
// message contains the given text. The two texts differ, so each surplus field must be caught by
// its own check.
TEST (ACISSchema_Surfaces, FixtureWithAFieldTooManyFails)
{
    // The checks of the fixtures catch an inline object that holds a field
    // more than its driver reads, and a record that does.
    ACISTest::Fixture anInline { "inline", 201, -1,
                                 { SplineRecord (201, "rulesur", THE_LINE + " " + THE_LINE + " " + Common (201) + "7") }, nullptr };
    // The extra 7 stands inside the braces, after the last common field, which makes the inline
    // object longer than what its driver reads.
    EXPECT_NONFATAL_FAILURE (ACISTest::ExpectExactRecords (anInline), "NbSubTypesReadShort");
    // Here the 7 is added after SplineRecord has closed the inline object, so it is the record
    // that has something left over.
    ACISTest::Fixture aRecord { "record", 201, -1, { SplineRecord (201, "rulesur", THE_LINE + " " + THE_LINE + " " + Common (201)) + " 7" },
                                nullptr };
    EXPECT_NONFATAL_FAILURE (ACISTest::ExpectExactRecords (aRecord), "Rest (aStream)");
}

TEST (ACISSchema_Surfaces, CountsTheInputCannotHold)
{
    // A count beyond what the rest of the input can hold, or below zero, is
    // refused with one warning before anything is allocated; the record
    // ends there and the next one is read. Products of counts are bounded
    // the same way.
    std::string aNet300;
    // The entries are really there, so both lists of 300 pass their own check. Only the product,
    // 300 x 300 = 90000 cells, is too large for the "1 2 3" that is left.
    for (int i = 0; i < 300; ++i) {
        aNet300 += "0.5 null_curve ";
    }
    // Warning is a part of the expected message: the refused count and what it counts. This ties
    // the warning to the right list when a record has more than one.
    struct Case
    {
        const char* Name;
        std::string SplSur;
        std::string Fields;
        const char* Warning;
    };
    // 2000000000 still fits a signed 32-bit integer, whose largest value is 2147483647, so the
    // count is read as written and refused for its size.
    const Case THE_CASES[] = {
        { "skin sections", "skinsur", "TRUE ARC SKIN 2000000000 0", "2000000000 skin sections" },
        { "net v curves", "netsur", "2000000000 0", "2000000000 net v curves" },
        { "net u curves below zero", "netsur", "1 0.5 null_curve -3", "-3 net u curves" },
        { "net grid cells", "netsur", "300 " + aNet300 + "300 " + aNet300 + "1 2 3", "90000 net grid cells" },
        { "loft sections", "loft_spl_sur", "2000000000 1", "2000000000 loft sections" },
        { "vertex blend boundaries", "vertexblendsur", "2000000000 circle", "2000000000 vertex blend boundaries" },
    };
    for (const Case& aCase : THE_CASES) {
        // Made before the text is parsed, since the warnings come during parsing, and anew for
        // each case, so that the count of one does not include another's.
        VeltoTest::LogCapture    aLog;
        const ACISTest::ModelPtr aModel = ACISTest::Parse (
            ACISTest::SatText (700, -1, { SplineRecord (700, aCase.SplSur, aCase.Fields), "point $-1 -1 $-1 1 2 3" }));
        // Exactly one: none would mean the count was accepted, more than one that the reader went
        // on with the list after refusing it.
        EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aCase.Name << ": " << aLog.All();
        // Refusing the count does not remove the record: its object stays in the model, and the
        // point after it keeps index 1.
        EXPECT_FALSE (aModel->Find (0).IsNull()) << aCase.Name;
        EXPECT_FALSE (aModel->Find (1).IsNull()) << aCase.Name;
    }
}

} // namespace ACISSchema_SurfacesTestTools

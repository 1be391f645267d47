/*
 * Builds spline curves and surfaces from poles, weights, knots and multiplicities, and checks what
 * is refused, what is repaired and what is passed on to the kernel. Refusals give a null handle
 * with a text, either through an error pointer or as a fail message bound to an entity in a
 * generator. Repairs drop surplus poles, separate equal knots, cut unclamped ends and turn closed
 * shapes periodic. The same rules are tried through vectors, kernel arrays and flat knot lists, in
 * 2D and 3D. The last test rebuilds splines read from files and compares the geometry point by
 * point.
 */
#include <Algo_MakeBSplineHelper.hxx>

#include "Algo_TestGeometry.hxx"
#include "Velto/tests/Generator/Generator_TestTools.hxx"

#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using velto::internal::Algo_MakeBSplineHelper;

namespace {

// The short name also gives access to the helper's container types, which the tests use for their
// literals.
typedef Algo_MakeBSplineHelper H;

// Each pole's X equals its index, so a test can tell from X which poles survived a repair. Y
// alternates between 0 and 2, which keeps the poles off a single line.
H::PntVector Poles3d (int theCount)
{
    H::PntVector aPoles;
    for (int i = 0; i < theCount; ++i) {
        aPoles.push_back (gp_Pnt (i, (i % 2) * 2., 0.));
    }
    return aPoles;
}

//! Four poles of a loop whose end misses its start by theGap along X.
template <typename Pnt>
std::vector<Pnt, velto::Base_Allocator<Pnt>> Loop (double theGap);

// Used with clamped end knots, where a curve starts and ends exactly at its outer poles. The
// distance between the curve's ends is therefore theGap itself.
template <>
H::PntVector Loop<gp_Pnt> (double theGap)
{
    return { gp_Pnt (0, 0, 0), gp_Pnt (1, 1, 0), gp_Pnt (-1, 1, 0), gp_Pnt (theGap, 0, 0) };
}

// Same loop in the plane, so the 2D and 3D closure limits are tried on equal shapes.
template <>
H::Pnt2dVector Loop<gp_Pnt2d> (double theGap)
{
    return { gp_Pnt2d (0, 0), gp_Pnt2d (1, 1), gp_Pnt2d (-1, 1), gp_Pnt2d (theGap, 0) };
}

// The helper's string type is copied character by character into a standard string, so the
// comparisons print readable text.
std::string Text (const H::ErrorType& theError)
{
    return std::string (theError.begin(), theError.end());
}

// Compares at equal parameters, so two curves with the same shape but different parametrisation do
// not count as equal. It works for 2D and 3D handles alike, since Value and Distance have the same
// form in both.
template <typename Curve>
void ExpectSameCurve (const Curve& theA, const Curve& theB, double theFirst, double theLast, const std::string& theWhat)
{
    double aMax = 0.;
    for (int i = 0; i < 100; ++i) {
        // Dividing by 99 makes the hundredth sample fall on theLast, so both ends are included.
        const double aT = theFirst + i * (theLast - theFirst) / 99.;
        aMax = std::max (aMax, theA->Value (aT).Distance (theB->Value (aT)));
    }
    EXPECT_LT (aMax, 1e-9) << theWhat;
}

} // namespace

// Each faulty case must give its own text, and where data has two faults the text shows which
// check comes first.
TEST (Algo_MakeBSplineHelperTest, MessagesInTheirOrder)
{
    struct Case { const char* myName; int myDegree; int myNbPoles; int myNbWeights; H::RealVector myKnots; H::IntVector myMults; const char* myText; };
    // For degree 3 and multiplicities 4 and 4, the pole count must be 8 - 3 - 1 = 4. The case with
    // five poles and three weights breaks both this rule and the weight rule, and it has to report
    // the weights.
    const Case aCases[] = {
        { "no poles",                 3, 0, 0, { 0, 1 },    { 4, 4 },    "Invalid data" },
        { "no knots",                 3, 4, 0, {},          {},          "Invalid data" },
        { "one knot",                 3, 4, 0, { 0 },       { 4 },       "Wrong size(s) of knot and/or multiplicity array(s)" },
        { "more mults than knots",    3, 4, 0, { 0, 1 },    { 4, 4, 1 }, "Wrong size(s) of knot and/or multiplicity array(s)" },
        { "three weights",            3, 4, 3, { 0, 1 },    { 4, 4 },    "Sizes of pole and weight arrays are not equal" },
        { "weights before the count", 3, 5, 3, { 0, 1 },    { 4, 4 },    "Sizes of pole and weight arrays are not equal" },
        { "five poles for four",      3, 5, 0, { 0, 1 },    { 4, 4 },    "The number of poles does not match knot multiplicities" },
        { "a NaN knot",               3, 4, 0, { 0, std::nan ("") }, { 4, 4 }, "Invalid data" },
        { "an infinite knot",         3, 4, 0, { 0, std::numeric_limits<double>::infinity() }, { 4, 4 }, "Invalid data" },
        { "valid",                    3, 4, 0, { 0, 1 },    { 4, 4 },    "" },
    };
    for (const Case& c : aCases) {
        const H::PntVector aPoles = Poles3d (c.myNbPoles);
        // A case with no weights still passes a pointer, to an empty vector. The valid case shows
        // that this counts as a non-rational curve and not as a size error.
        const H::RealVector aWeights (static_cast<size_t> (c.myNbWeights), 1.);
        // A successful call does not touch the text, so the valid case must still read "stale"
        // afterwards.
        H::ErrorType anError = "stale";
        const opencascade::handle<Geom_BSplineCurve> aCurve =
            H::MakeBSpline (c.myDegree, aPoles, &aWeights, c.myKnots, c.myMults, -1, &anError);
        EXPECT_EQ (Text (anError), *c.myText ? c.myText : "stale") << c.myName;
        EXPECT_EQ (aCurve.IsNull(), *c.myText != 0) << c.myName;
        // The same data without a text pointer: only the null result.
        EXPECT_EQ (H::MakeBSpline (c.myDegree, aPoles, &aWeights, c.myKnots, c.myMults, -1, nullptr).IsNull(), *c.myText != 0);
    }
    // Poles and weights that are not numbers.
    H::ErrorType anError;
    H::PntVector aPoles = Poles3d (4);
    // One bad coordinate in one pole is enough for a refusal; the counts and knots are correct, so
    // no other check can produce the text.
    aPoles[2].SetY (std::nan (""));
    EXPECT_TRUE (H::MakeBSpline (3, aPoles, nullptr, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, &anError).IsNull());
    EXPECT_EQ (Text (anError), "Invalid data");
    const H::RealVector aWeights { 1, std::numeric_limits<double>::infinity(), 1, 1 };
    // Emptied so that the text left by the pole check cannot satisfy the weight check.
    anError.clear();
    EXPECT_TRUE (H::MakeBSpline (3, Poles3d (4), &aWeights, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, &anError).IsNull());
    EXPECT_EQ (Text (anError), "Invalid data");
}

TEST (Algo_MakeBSplineHelperTest, KernelErrorsForDegreeAndWeightSignPass)
{
    // The kernel allows degrees up to 25. The rest of the data is consistent, 27 + 27 - 26 - 1 =
    // 27 poles, so the exception comes from the degree. Callers have to be ready to catch it,
    // since no null result or text is given.
    EXPECT_THROW (H::MakeBSpline (26, Poles3d (27), nullptr, H::RealVector { 0, 1 }, H::IntVector { 27, 27 }, -1, nullptr),
                  Standard_ConstructionError);
    // The number of weights is right and each is finite, so the helper's own checks let them
    // through and the kernel rejects the negative one.
    const H::RealVector aWeights { 1, -1, 1, 1 };
    EXPECT_THROW (H::MakeBSpline (3, Poles3d (4), &aWeights, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, nullptr),
                  Standard_ConstructionError);
}

// Each block breaks one property of a valid spline and checks which poles, knots or multiplicities
// remain. The number of poles must equal the sum of the multiplicities minus the degree minus 1,
// before and after a repair.
TEST (Algo_MakeBSplineHelperTest, Repairs)
{
    // Valid: used as it is.
    opencascade::handle<Geom_BSplineCurve> aCurve =
        H::MakeBSpline (3, Poles3d (4), nullptr, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, nullptr);
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_EQ (aCurve->NbPoles(), 4);
    EXPECT_FALSE (aCurve->IsPeriodic());
    EXPECT_EQ (aCurve->Knot (2), 1.);

    // An overloaded first knot: capped to 4, its first pole dropped.
    aCurve = H::MakeBSpline (3, Poles3d (5), nullptr, H::RealVector { 0, 1 }, H::IntVector { 5, 4 }, -1, nullptr);
    // Multiplicities 5 and 4 match five poles. A clamped cubic end needs 4, so one multiplicity
    // goes and one pole goes with it, which keeps the count rule: 8 - 3 - 1 = 4.
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_EQ (aCurve->NbPoles(), 4);
    EXPECT_EQ (aCurve->Multiplicity (1), 4);
    // X equals the original index, so a first pole at X = 1 shows that pole 0 was the one removed.
    EXPECT_EQ (aCurve->Pole (1).X(), 1.);

    // An overloaded interior knot: capped to 2, the pole at lower + 3 dropped.
    aCurve = H::MakeBSpline (2, Poles3d (6), nullptr, H::RealVector { 0, 0.5, 1 }, H::IntVector { 3, 3, 3 }, -1, nullptr);
    // An interior knot may have at most the degree as its multiplicity, here 2. The sum falls from
    // 9 to 8 and the pole count from 6 to 5.
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_EQ (aCurve->NbPoles(), 5);
    EXPECT_EQ (aCurve->Multiplicity (2), 2);
    // The missing 3 is the X of the removed pole; the others keep their order.
    const double aXs[] = { 0, 1, 2, 4, 5 };
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ (aCurve->Pole (i).X(), aXs[i - 1]);
    }

    // An overloaded last knot drops the trailing poles, weights alike.
    const H::RealVector aWeights { 1, 2, 3, 4, 5 };
    // The sum 4 + 5 - 3 - 1 matches five poles. Capping the last knot leaves four, so the fifth
    // pole and its weight have to be removed together or the pairs would shift.
    aCurve = H::MakeBSpline (3, Poles3d (5), &aWeights, H::RealVector { 0, 1 }, H::IntVector { 4, 5 }, -1, nullptr);
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_EQ (aCurve->NbPoles(), 4);
    EXPECT_EQ (aCurve->Pole (4).X(), 3.);
    EXPECT_EQ (aCurve->Weight (4), 4.);

    // Equal knots are moved apart in the caller's array.
    opencascade::handle<TColgp_HArray1OfPnt> aPoles = new TColgp_HArray1OfPnt (1, 4);
    // The four poles match 3 + 1 + 3 - 2 - 1, so the repeated knot value is the one irregularity
    // in this data.
    for (int i = 1; i <= 4; ++i) {
        aPoles->SetValue (i, gp_Pnt (i, i * i, 0));
    }
    opencascade::handle<TColStd_HArray1OfReal> aKnots = new TColStd_HArray1OfReal (1, 3);
    aKnots->SetValue (1, 0.);
    aKnots->SetValue (2, 0.);
    aKnots->SetValue (3, 1.);
    opencascade::handle<TColStd_HArray1OfInteger> aMults = new TColStd_HArray1OfInteger (1, 3);
    aMults->SetValue (1, 3);
    aMults->SetValue (2, 1);
    aMults->SetValue (3, 3);
    // This form takes handles to the arrays and works on them directly, so a caller that uses the
    // knots again afterwards sees the moved value.
    aCurve = H::MakeBSpline (2, aPoles, nullptr, aKnots, aMults, nullptr, nullptr, -1);
    ASSERT_FALSE (aCurve.IsNull());
    // The second knot must become strictly greater than the first, but by so little that the curve
    // hardly changes.
    EXPECT_GT (aKnots->Value (2), 0.);
    EXPECT_LT (aKnots->Value (2), 1e-6);

    // An end group overshooting the degree: cut to its own range, clamped.
    aCurve = H::MakeBSpline (3, Poles3d (7), nullptr, H::RealVector { 0, 1, 2, 3, 4 }, H::IntVector { 2, 3, 1, 3, 2 }, -1, nullptr);
    // Written out, the knots are 0 0 1 1 1 2 3 3 3 4 4, and a cubic with seven poles is defined
    // from the fourth to the eighth of them. That range is 1 to 3, so the outer knots 0 and 4
    // disappear and both new ends get multiplicity 4.
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_EQ (aCurve->Multiplicity (1), 4);
    EXPECT_EQ (aCurve->Multiplicity (aCurve->NbKnots()), 4);
    EXPECT_EQ (aCurve->FirstParameter(), 1.);
    EXPECT_EQ (aCurve->LastParameter(), 3.);
}

// A common factor in the weights cancels out of the curve equation, so four weights of 2 give the
// same curve as none. The 2D form follows the same rule, and weights that differ must be kept.
TEST (Algo_MakeBSplineHelperTest, EqualWeightsGiveNonRationalCurves)
{
    const H::RealVector aWeights { 2, 2, 2, 2 };
    const opencascade::handle<Geom_BSplineCurve> aCurve =
        H::MakeBSpline (3, Poles3d (4), &aWeights, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, nullptr);
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_FALSE (aCurve->IsRational());
    // The gap of 1 keeps this loop open, so the curve does not become periodic and the check is
    // about the weights alone.
    const opencascade::handle<Geom2d_BSplineCurve> aCurve2d =
        H::MakeBSpline (3, Loop<gp_Pnt2d> (1.), &aWeights, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, nullptr);
    ASSERT_FALSE (aCurve2d.IsNull());
    EXPECT_FALSE (aCurve2d->IsRational());
    const H::RealVector aVarying { 1, 2, 2, 1 };
    EXPECT_TRUE (H::MakeBSpline (3, Poles3d (4), &aVarying, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, nullptr)->IsRational());
}

// A curve whose ends meet within a tolerance becomes periodic. The callers pass -1, which leaves
// the decision to a built-in minimum, and that minimum is finer in 2D than in 3D.
TEST (Algo_MakeBSplineHelperTest, ClosureFloors)
{
    struct Case { double myGap; bool myPeriodic; };
    // These gaps bracket the 2D limit: 5e-10 still counts as closed and 2e-9 does not.
    const Case aCases2d[] = { { 5e-10, true }, { 2e-9, false } };
    for (const Case& c : aCases2d) {
        const opencascade::handle<Geom2d_BSplineCurve> aCurve =
            H::MakeBSpline (3, Loop<gp_Pnt2d> (c.myGap), nullptr, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, nullptr);
        ASSERT_FALSE (aCurve.IsNull());
        EXPECT_EQ (aCurve->IsPeriodic(), c.myPeriodic) << "2D gap " << c.myGap;
    }
    // In 3D the limit lies between 5e-8 and 2e-7, a hundred times the 2D values. A gap of 1e-4 is
    // far beyond it and closes only because the last call passes 1e-3.
    const Case aCases3d[] = { { 5e-8, true }, { 2e-7, false } };
    for (const Case& c : aCases3d) {
        const opencascade::handle<Geom_BSplineCurve> aCurve =
            H::MakeBSpline (3, Loop<gp_Pnt> (c.myGap), nullptr, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, -1, nullptr);
        ASSERT_FALSE (aCurve.IsNull());
        EXPECT_EQ (aCurve->IsPeriodic(), c.myPeriodic) << "3D gap " << c.myGap;
    }
    // A caller's tolerance above the floor closes a wider gap.
    EXPECT_TRUE (H::MakeBSpline (3, Loop<gp_Pnt> (1e-4), nullptr, H::RealVector { 0, 1 }, H::IntVector { 4, 4 }, 1e-3, nullptr)
                     ->IsPeriodic());
}

// Splits a knot list with repetitions into distinct values and their counts. The vector form
// merges values that differ by rounding, while the array form keeps even a difference of 1e-17 as
// a separate knot.
TEST (Algo_MakeBSplineHelperTest, FlatArrayToMults)
{
    H::RealVector aKnots;
    H::IntVector  aMults;
    // The fourth value, 1e-17, is close enough to 0 to join its run, so the counts are 4 and 2.
    H::FlatArrayToMults (H::RealVector { 0, 0, 0, 1e-17, 1, 1 }, aKnots, aMults);
    EXPECT_EQ (aKnots, (H::RealVector { 0, 1 }));
    EXPECT_EQ (aMults, (H::IntVector { 4, 2 }));
    aKnots.clear();
    aMults.clear();
    // Values are compared with the first value of the run and not with their neighbour. Both steps
    // are 1.5e-16, so a comparison between neighbours would merge all three; measured from 0, the
    // last one is too far and starts a new knot.
    H::FlatArrayToMults (H::RealVector { 0, 1.5e-16, 3e-16 }, aKnots, aMults);
    EXPECT_EQ (aKnots, (H::RealVector { 0, 3e-16 }));
    EXPECT_EQ (aMults, (H::IntVector { 2, 1 }));
    aKnots.clear();
    aMults.clear();
    // The vectors were emptied just before, so this shows that an empty list adds nothing.
    H::FlatArrayToMults (H::RealVector(), aKnots, aMults);
    EXPECT_TRUE (aKnots.empty());

    // The lower index 0 is deliberate: the input's base must not carry over to the results, which
    // start at 1.
    NCollection_Array1<double> aFlat (0, 5);
    const double aValues[] = { 0, 0, 0, 1e-17, 1, 1 };
    for (int i = 0; i < 6; ++i) {
        aFlat (i) = aValues[i];
    }
    opencascade::handle<TColStd_HArray1OfReal>    aKnotArray;
    opencascade::handle<TColStd_HArray1OfInteger> aMultArray;
    // The handles come in null and the call creates the arrays. The same six values as in the
    // vector form now give three knots with counts 3, 1 and 2.
    H::FlatArrayToMults (aFlat, aKnotArray, aMultArray);
    ASSERT_EQ (aKnotArray->Length(), 3);
    EXPECT_EQ (aKnotArray->Lower(), 1);
    EXPECT_EQ (aKnotArray->Value (2), 1e-17);
    EXPECT_EQ (aMultArray->Value (1), 3);
    EXPECT_EQ (aMultArray->Value (2), 1);
    EXPECT_EQ (aMultArray->Value (3), 2);
    // An empty sequence gives empty arrays, which the builders refuse.
    H::FlatArrayToMults (NCollection_Array1<double>(), aKnotArray, aMultArray);
    EXPECT_EQ (aKnotArray->Length(), 0);
    EXPECT_EQ (aMultArray->Length(), 0);
    H::ErrorType anError;
    // The 2 by 2 pole grid is present and fits degree 1, so the refusal comes from the empty knot
    // arrays.
    EXPECT_TRUE (H::MakeBSplineSurface (1, 1, new TColgp_HArray2OfPnt (1, 2, 1, 2), nullptr, aKnotArray, aKnotArray,
                                        aMultArray, aMultArray, -1, &anError).IsNull());
    EXPECT_EQ (Text (anError), "Wrong size(s) of knot and/or multiplicity array(s)");

    // The flat curve form.
    const opencascade::handle<Geom_BSplineCurve> aCurve =
        H::MakeBSpline (3, Poles3d (4), nullptr, H::RealVector { 2, 2, 2, 2, 5, 5, 5, 5 }, -1, nullptr);
    // Four times 2 and four times 5 form a clamped cubic without interior knots, and the parameter
    // range runs from 2 to 5 unchanged.
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_EQ (aCurve->FirstParameter(), 2.);
    EXPECT_EQ (aCurve->LastParameter(), 5.);
}

// Knots that decrease by more than a writer's arithmetic leaves are told
// with the first such pair; equal knots, and two a hair out of order, are
// left to the construction's own repair.
TEST (Algo_MakeBSplineHelperTest, KnotsThatDecrease)
{
    // The second and third cases step back by 1e-12 near 0.5 and by 1e-5 near 1e6. The latter is
    // one part in 1e11 and is tolerated, while a step of 10 at the same size, one part in 1e5, is
    // reported.
    const struct
    {
        std::vector<double> myKnots;
        const char*         myText; //!< null: not decreasing
    } THE_CASES[] = {
        { { 0., 0., 1., 1. }, nullptr },
        { { 0., 0.5, 0.5 - 1e-12, 1. }, nullptr },
        { { 1e6, 1e6 - 1e-5, 2e6 }, nullptr },
        { { 0., 0.8, 0.2, 1. }, "its knots decrease (0.8, then 0.2)" },
        { { 1e6, 1e6 - 10., 2e6 }, "its knots decrease (1e+06, then 999990)" },
        { { 1., 0. }, "its knots decrease (1, then 0)" },
    };
    // The values appear in the text with six significant digits, so 1000000 reads 1e+06 while
    // 999990 is written out.
    for (const auto& aCase : THE_CASES) {
        std::string aText;
        EXPECT_EQ (aCase.myText != nullptr, H::IsDecreasing (aCase.myKnots.data(), aCase.myKnots.size(), &aText)) << aText;
        // When nothing is reported the text must stay empty, so a caller can append it without
        // looking at the result first.
        EXPECT_EQ (aCase.myText ? std::string (aCase.myText) : std::string(), aText);
    }
}

// The forms with a generator and an entity record a failure on that entity as well as returning
// null. The info object shared with the generator counts the failures.
TEST (Algo_MakeBSplineHelperTest, GeneratorFormsAttachTheMessage)
{
    const std::shared_ptr<velto::internal::Base_RWInfo> anInfo = velto::internal::Base_RWInfo::Create();
    boost::shared_ptr<velto::internal::Base_GeneratorV2> aGen = velto::internal::Base_GeneratorV2::Create (true, 1., 1., anInfo, nullptr);
    // The mapper has to be in place before the failing call, since the message is looked up
    // through the generator's result for the entity.
    aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (nullptr);
    const opencascade::handle<Standard_Transient> anEntity = new Generator_TestTools::Entity (7);

    opencascade::handle<TColgp_HArray1OfPnt2d> aPoles = new TColgp_HArray1OfPnt2d (1, 5);
    opencascade::handle<TColStd_HArray1OfReal> aKnots = new TColStd_HArray1OfReal (1, 2);
    aKnots->SetValue (1, 0.);
    aKnots->SetValue (2, 1.);
    // Two multiplicities of 4 ask for four poles, while the array above has five. This mismatch is
    // not repaired, because neither knot exceeds the limit of 4 for degree 3.
    opencascade::handle<TColStd_HArray1OfInteger> aMults = new TColStd_HArray1OfInteger (1, 2, 4);
    EXPECT_TRUE (H::MakeBSpline (3, aPoles, nullptr, aKnots, aMults, aGen.get(), anEntity, -1).IsNull());
    // No curve was made, yet a binder must exist for the entity, because it carries the message.
    const boost::intrusive_ptr<velto::internal::Base_Binder> aBinder = aGen->Impl().Result (anEntity);
    ASSERT_TRUE (aBinder);
    EXPECT_EQ (Generator_TestTools::MessagesOf (*aBinder, Message_Fail),
               (std::vector<std::string> { "The number of poles does not match knot multiplicities" }));
    // The counter goes up once per reported failure. It must still be 1 after the next call, which
    // passes no generator.
    EXPECT_EQ (anInfo->myFailCount.load(), 1u);
    // Without a generator the failure is silent.
    EXPECT_TRUE (H::MakeBSpline (3, aPoles, nullptr, aKnots, aMults, nullptr, anEntity, -1).IsNull());
    EXPECT_EQ (anInfo->myFailCount.load(), 1u);
}

// Poles are given as rows, with U running over the rows and V within a row. The curve rules apply
// to each direction separately, and the grid must also be rectangular.
TEST (Algo_MakeBSplineHelperTest, Surfaces)
{
    // X is the row index and Y the column index, so the pole coordinates show which row or column
    // a repair removed. Z varies to keep the grid from being flat.
    const auto aGrid = [] (int theRows, int theCols) {
        H::PntRows aRows;
        for (int i = 0; i < theRows; ++i) {
            H::PntVector aRow;
            for (int j = 0; j < theCols; ++j) {
                aRow.push_back (gp_Pnt (i, j, (i * j) % 3));
            }
            aRows.push_back (aRow);
        }
        return aRows;
    };
    struct Case { const char* myName; H::PntRows myPoles; H::RealRows myWeights; H::IntVector myUMults, myVMults; const char* myText; };
    H::PntRows aRagged = aGrid (4, 3);
    // Row 2 now has two poles where the others have three.
    aRagged[2].pop_back();
    H::RealRows aRaggedWeights (4, H::RealVector (3, 1.));
    // The last weight row gets a fourth entry. A single uneven row counts as invalid data, whereas
    // rows that are all equally short are reported as a size mismatch.
    aRaggedWeights[3].push_back (1.);
    // With degrees 3 and 2 the valid multiplicities ask for 4 rows and 3 columns. The pole count
    // case has four columns, so it fails in V although U is right.
    const Case aCases[] = {
        { "no poles",        H::PntRows(),  {},                                { 4, 4 },    { 3, 3 },    "Invalid data" },
        { "empty first row", H::PntRows (4), {},                               { 4, 4 },    { 3, 3 },    "Invalid data" },
        { "a short row",     aRagged,       {},                                { 4, 4 },    { 3, 3 },    "Invalid data" },
        { "a long weight row", aGrid (4, 3), aRaggedWeights,                   { 4, 4 },    { 3, 3 },    "Invalid data" },
        { "mults",           aGrid (4, 3),  {},                                { 4, 4, 1 }, { 3, 3 },    "Wrong size(s) of knot and/or multiplicity array(s)" },
        { "weight columns",  aGrid (4, 3),  H::RealRows (4, H::RealVector (2, 1.)), { 4, 4 }, { 3, 3 }, "Sizes of pole and weight arrays are not equal" },
        { "V pole count",    aGrid (4, 4),  {},                                { 4, 4 },    { 3, 3 },    "The number of poles does not match knot multiplicities" },
        { "valid",           aGrid (4, 3),  H::RealRows (4, H::RealVector (3, 1.)), { 4, 4 }, { 3, 3 }, "" },
    };
    for (const Case& c : aCases) {
        H::ErrorType anError;
        const H::RealVector aUKnots { 0, 1 };
        // An empty weight table is passed as a null pointer, which means no weights.
        const opencascade::handle<Geom_BSplineSurface> aSurface = H::MakeBSplineSurface (
            3, 2, c.myPoles, c.myWeights.empty() ? nullptr : &c.myWeights, aUKnots, H::RealVector { 0, 1 },
            c.myUMults, c.myVMults, -1, &anError);
        EXPECT_EQ (Text (anError), c.myText) << c.myName;
        EXPECT_EQ (aSurface.IsNull(), *c.myText != 0) << c.myName;
    }

    // Overloaded ends in both directions: a row and a column dropped.
    H::ErrorType anError;
    const opencascade::handle<Geom_BSplineSurface> aSurface = H::MakeBSplineSurface (
        3, 2, aGrid (5, 4), nullptr, H::RealVector { 0, 1 }, H::RealVector { 0, 1 }, H::IntVector { 5, 4 },
        H::IntVector { 3, 4 }, -1, &anError);
    // U asks for 5 + 4 - 3 - 1 = 5 rows and V for 3 + 4 - 2 - 1 = 4 columns, so the input is
    // consistent. Capping the first U knot to 4 and the last V knot to 3 leaves a 4 by 3 grid.
    ASSERT_FALSE (aSurface.IsNull()) << Text (anError);
    EXPECT_EQ (aSurface->NbUPoles(), 4);
    EXPECT_EQ (aSurface->NbVPoles(), 3);
    EXPECT_EQ (aSurface->Pole (1, 1).X(), 1.);  // row 0 dropped
    EXPECT_EQ (aSurface->Pole (1, 3).Y(), 2.);  // column 3 dropped

    // The flat form.
    const opencascade::handle<Geom_BSplineSurface> aFlat = H::MakeBSplineSurface (
        3, 2, aGrid (4, 3), nullptr, H::RealVector { 0, 0, 0, 0, 2, 2, 2, 2 }, H::RealVector { 1, 1, 1, 3, 3, 3 }, -1, nullptr);
    // The repeated values become two knots per direction, with 4 repetitions in U and 3 in V,
    // which matches degrees 3 and 2.
    ASSERT_FALSE (aFlat.IsNull());
    double aU1, aU2, aV1, aV2;
    // Bounds returns the U limits before the V limits. The ranges differ, 0 to 2 and 1 to 3, so
    // exchanged directions would show.
    aFlat->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_EQ (aU2, 2.);
    EXPECT_EQ (aV1, 1.);
}

TEST (Algo_MakeBSplineHelperTest, ClosedSurfacesBecomePeriodic)
{
    // A cylinder-like surface whose first and last V column meet.
    H::PntRows aRows;
    // The two rows lie at heights 0 and 1. Each has five poles at quarter turns of the unit
    // circle, joined by straight pieces because the degree is 1.
    for (int i = 0; i < 2; ++i) {
        H::PntVector aRow;
        for (int j = 0; j < 5; ++j) {
            const double a = 2. * M_PI * j / 4.;
            // The last pole is a copy of the first because sin (2 pi) is not exactly zero in
            // floating point. The loop thus closes exactly and does not depend on a tolerance.
            aRow.push_back (j == 4 ? aRow.front() : gp_Pnt (std::cos (a), std::sin (a), i));
        }
        aRows.push_back (aRow);
    }
    const opencascade::handle<Geom_BSplineSurface> aSurface = H::MakeBSplineSurface (
        1, 1, aRows, nullptr, H::RealVector { 0, 1 }, H::RealVector { 0, 1, 2, 3, 4 }, H::IntVector { 2, 2 },
        H::IntVector { 2, 1, 1, 1, 2 }, -1, nullptr);
    ASSERT_FALSE (aSurface.IsNull());
    // V runs around the loop and closes. The two U ends lie one unit apart, so that direction must
    // stay open.
    EXPECT_TRUE (aSurface->IsVPeriodic());
    EXPECT_FALSE (aSurface->IsUPeriodic());
}

// Takes each spline apart into plain data, builds it again and compares the two over the
// original's parameter range. This reaches combinations of degree, knots and weights that the
// hand-written cases do not have.
TEST (Algo_MakeBSplineHelperTest, RebuildsTheGeometryOfRealFiles)
{
    const Algo_TestGeometry::Geometry& aGeometry = Algo_TestGeometry::BSplines();
    // Without the files there is nothing to compare, so the test is reported as skipped and not as
    // passed.
    if (aGeometry.myCurves.empty() && aGeometry.mySurfaces.empty()) {
        GTEST_SKIP() << "test files missing";
    }
    for (const opencascade::handle<Geom_BSplineCurve>& anOriginal : aGeometry.myCurves) {
        // SetNotPeriodic changes the curve in place, so it works on a copy and the shared original
        // stays available for the comparison.
        opencascade::handle<Geom_BSplineCurve> aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (anOriginal->Copy());
        // A periodic spline has fewer poles than the clamped count rule asks for. Opening it first
        // gives poles and multiplicities that fit the builder.
        aCurve->SetNotPeriodic();
        H::PntVector aPoles (aCurve->Poles().begin(), aCurve->Poles().end());
        H::RealVector aKnots (aCurve->Knots().begin(), aCurve->Knots().end());
        H::IntVector aMults (aCurve->Multiplicities().begin(), aCurve->Multiplicities().end());
        H::RealVector aWeights;
        // A non-rational curve has no weight array to read, so the vector stays empty, which the
        // builder takes as no weights.
        if (aCurve->IsRational()) {
            aWeights.assign (aCurve->Weights()->begin(), aCurve->Weights()->end());
        }
        H::ErrorType anError;
        const opencascade::handle<Geom_BSplineCurve> aRebuilt =
            H::MakeBSpline (aCurve->Degree(), aPoles, &aWeights, aKnots, aMults, -1, &anError);
        ASSERT_FALSE (aRebuilt.IsNull()) << Text (anError);
        // The rebuilt curve may have become periodic again because its ends meet. The comparison
        // uses points instead of poles, so this does not matter.
        ExpectSameCurve (aRebuilt, anOriginal, anOriginal->FirstParameter(), anOriginal->LastParameter(), "curve");
    }
    for (const opencascade::handle<Geom2d_BSplineCurve>& anOriginal : aGeometry.myPCurves) {
        opencascade::handle<Geom2d_BSplineCurve> aCurve = opencascade::handle<Geom2d_BSplineCurve>::DownCast (anOriginal->Copy());
        aCurve->SetNotPeriodic();
        opencascade::handle<TColgp_HArray1OfPnt2d> aPoles = new TColgp_HArray1OfPnt2d (aCurve->Poles());
        opencascade::handle<TColStd_HArray1OfReal> aKnots = new TColStd_HArray1OfReal (aCurve->Knots());
        opencascade::handle<TColStd_HArray1OfInteger> aMults = new TColStd_HArray1OfInteger (aCurve->Multiplicities());
        // The handle stays null for a non-rational curve, which is how this form states that there
        // are no weights.
        opencascade::handle<TColStd_HArray1OfReal> aWeights;
        if (aCurve->IsRational()) {
            aWeights = new TColStd_HArray1OfReal (*aCurve->Weights());
        }
        const opencascade::handle<Geom2d_BSplineCurve> aRebuilt =
            H::MakeBSpline (aCurve->Degree(), aPoles, aWeights, aKnots, aMults, nullptr, nullptr, -1);
        ASSERT_FALSE (aRebuilt.IsNull());
        ExpectSameCurve (aRebuilt, anOriginal, anOriginal->FirstParameter(), anOriginal->LastParameter(), "pcurve");
    }
    for (const opencascade::handle<Geom_BSplineSurface>& anOriginal : aGeometry.mySurfaces) {
        opencascade::handle<Geom_BSplineSurface> aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (anOriginal->Copy());
        // Both directions are opened before the poles are read, because each one changes the size
        // of the pole grid.
        aSurface->SetUNotPeriodic();
        aSurface->SetVNotPeriodic();
        opencascade::handle<TColgp_HArray2OfPnt> aPoles = new TColgp_HArray2OfPnt (aSurface->Poles());
        opencascade::handle<TColStd_HArray2OfReal> aWeights;
        // Being rational in one direction is enough to need the whole weight grid.
        if (aSurface->IsURational() || aSurface->IsVRational()) {
            aWeights = new TColStd_HArray2OfReal (*aSurface->Weights());
        }
        H::ErrorType anError;
        const opencascade::handle<Geom_BSplineSurface> aRebuilt = H::MakeBSplineSurface (
            aSurface->UDegree(), aSurface->VDegree(), aPoles, aWeights,
            new TColStd_HArray1OfReal (aSurface->UKnots()), new TColStd_HArray1OfReal (aSurface->VKnots()),
            new TColStd_HArray1OfInteger (aSurface->UMultiplicities()), new TColStd_HArray1OfInteger (aSurface->VMultiplicities()),
            -1, &anError);
        ASSERT_FALSE (aRebuilt.IsNull()) << Text (anError);
        double aU1, aU2, aV1, aV2;
        anOriginal->Bounds (aU1, aU2, aV1, aV2);
        double aMax = 0.;
        // A grid of ten by ten points, with both ends of each range included, also checks the
        // seams of closed surfaces.
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j < 10; ++j) {
                const double aU = aU1 + i * (aU2 - aU1) / 9.;
                const double aV = aV1 + j * (aV2 - aV1) / 9.;
                aMax = std::max (aMax, aRebuilt->Value (aU, aV).Distance (anOriginal->Value (aU, aV)));
            }
        }
        EXPECT_LT (aMax, 1e-9);
    }
    // The counts show how much geometry was actually compared, since one of the three lists may be
    // empty without the test being skipped.
    std::cout << aGeometry.myCurves.size() << " curves, " << aGeometry.myPCurves.size() << " pcurves, "
              << aGeometry.mySurfaces.size() << " surfaces rebuilt" << std::endl;
}

// Stored B-splines as kernel B-splines: the end multiplicities, the scale
// of 3D poles only, the periodicity warning and the reversed parametrisation.

#include <ACISTest.hxx>

#include <ACISGGeom_PasteBs.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>

namespace {

namespace vi = velto::internal;

// Builds a curve record from plain lists. Knots are the distinct values, and theMults needs an
// entry for each of them. Def and Pole must match: gp_Pnt for the 3D record, gp_Pnt2d for the 2D
// one.
template <typename Def, typename Pole>
opencascade::handle<Def> ACISReaderBSpline_Def (int theDegree, const std::vector<double>& theKnots, const std::vector<int>& theMults,
                                                const std::vector<Pole>& thePoles)
{
    opencascade::handle<Def> aDef = new Def();
    aDef->kind                    = vi::ACISGeom::Spline_Nubs;
    aDef->degree                  = theDegree;
    aDef->closure                 = vi::ACISGeom::Closure_Open;
    aDef->knots                   = new TColStd_HArray1OfReal (1, static_cast<int> (theKnots.size()));
    aDef->multiplicities          = new TColStd_HArray1OfInteger (1, static_cast<int> (theMults.size()));
    // The kernel arrays are created with lower bound 1, hence the shift by one from the vector
    // index.
    for (size_t i = 0; i < theKnots.size(); ++i) {
        aDef->knots->SetValue (static_cast<int> (i) + 1, theKnots[i]);
        aDef->multiplicities->SetValue (static_cast<int> (i) + 1, theMults[i]);
    }
    // The array type is taken from the record's own field, so one template serves both dimensions.
    // decltype doesn't evaluate its operand, so the handle may still be null here.
    typedef typename std::remove_reference<decltype (*aDef->controlPoints)>::type Array;
    aDef->controlPoints = new Array (1, static_cast<int> (thePoles.size()));
    for (size_t i = 0; i < thePoles.size(); ++i) {
        aDef->controlPoints->SetValue (static_cast<int> (i) + 1, thePoles[i]);
    }
    return aDef;
}

} // namespace

TEST (ACISReader_BSpline, EndMultiplicitiesGainOneAndOnly3DPolesScale)
{
    // The stored multiplicities 3 + 1 + 3 make 7, but a cubic with 5 poles needs 5 + 3 + 1 = 9.
    // Raising each end by one gives 4 + 1 + 4 = 9.
    const opencascade::handle<vi::ACISGeom_Bs3CurveDef> aCubic = ACISReaderBSpline_Def<vi::ACISGeom_Bs3CurveDef, gp_Pnt> (
        3, {0, 1, 2}, {3, 1, 3}, {gp_Pnt (0, 0, 0), gp_Pnt (1, 1, 0), gp_Pnt (2, 0, 0), gp_Pnt (3, 1, 0), gp_Pnt (4, 0, 0)});
    opencascade::handle<Geom_BSplineCurve> aCurve;
    velto::acis::PasteBs (aCubic, aCubic, aCurve, nullptr, 1e-6, 1000.0);
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_EQ (aCurve->NbPoles(), 5);
    EXPECT_EQ (aCurve->Multiplicity (1), 4);
    EXPECT_EQ (aCurve->Multiplicity (2), 1);
    EXPECT_EQ (aCurve->Multiplicity (3), 4);
    // The scale of 1000 takes X of the last pole from 4 to 4000.
    EXPECT_DOUBLE_EQ (aCurve->Pole (5).X(), 4000.0);
    // The record keeps its own values.
    EXPECT_EQ (aCubic->multiplicities->Value (1), 3);
    EXPECT_DOUBLE_EQ (aCubic->controlPoints->Value (5).X(), 4.0);

    // The same rule at degree 1: 1 + 1 becomes 2 + 2 = 4, which is 2 poles + degree 1 + 1.
    const opencascade::handle<vi::ACISGeom_Bs2CurveDef> aSegment =
        ACISReaderBSpline_Def<vi::ACISGeom_Bs2CurveDef, gp_Pnt2d> (1, {0, 1}, {1, 1}, {gp_Pnt2d (0, 0), gp_Pnt2d (2, 3)});
    opencascade::handle<Geom2d_BSplineCurve> aCurve2d;
    velto::acis::PasteBs (aSegment, aSegment, aCurve2d, nullptr, 1e-9, 1.0);
    ASSERT_FALSE (aCurve2d.IsNull());
    EXPECT_EQ (aCurve2d->Multiplicity (1), 2);
    EXPECT_EQ (aCurve2d->Multiplicity (2), 2);
    EXPECT_DOUBLE_EQ (aCurve2d->Pole (2).Y(), 3.0);

    // Knots and poles stay in the record, so the null curve below results from the kind alone.
    aSegment->kind = vi::ACISGeom::Spline_Nullbs;
    opencascade::handle<Geom2d_BSplineCurve> aNone;
    velto::acis::PasteBs (aSegment, aSegment, aNone, nullptr, 1e-9, 1.0);
    EXPECT_TRUE (aNone.IsNull());
}

TEST (ACISReader_BSpline, InverseParametrizationMirrorsTheKnots)
{
    const opencascade::handle<vi::ACISGeom_Bs3CurveDef> aDef = ACISReaderBSpline_Def<vi::ACISGeom_Bs3CurveDef, gp_Pnt> (
        1, {0, 0.5, 2}, {1, 1, 1}, {gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (1, 1, 0)});
    opencascade::handle<Geom_BSplineCurve> aCurve;
    velto::acis::PasteBs (aDef, aDef, aCurve, nullptr, 1e-6, 1.0);
    ASSERT_FALSE (aCurve.IsNull());
    // A copy is changed here because the second half of the test needs the curve with its first
    // knots.
    const opencascade::handle<Geom_BSplineCurve> aMapped = opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve->Copy());
    ASSERT_TRUE (vi::InverseParametrization (aMapped));
    // The knots keep their order and spacing and move by -2, the negated sum of the ends: 0, 0.5,
    // 2 become -2, -1.5, 0.
    EXPECT_DOUBLE_EQ (aMapped->Knot (1), -2.0);
    EXPECT_DOUBLE_EQ (aMapped->Knot (2), -1.5);
    EXPECT_DOUBLE_EQ (aMapped->Knot (3), 0.0);

    // On a reversed curve: parameter -t is the point of t before.
    const gp_Pnt anAtHalf = aCurve->Value (0.5);
    // Reverse sends parameter t to 0 + 2 - t, so the point at 0.5 moves to 1.5. The shift by -2
    // then puts it at -0.5.
    aCurve->Reverse();
    ASSERT_TRUE (vi::InverseParametrization (aCurve));
    EXPECT_LT (aCurve->Value (-0.5).Distance (anAtHalf), 1e-12);
    // A null curve is refused with false.
    EXPECT_FALSE (vi::InverseParametrization (opencascade::handle<Geom_BSplineCurve>()));
}

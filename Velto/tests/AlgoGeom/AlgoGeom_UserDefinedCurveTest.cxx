/*
 * Checks how an own 3D curve answers the kernel's calls when its class supplies the array
 * evaluator and a few plain facts about itself. The fixed-order calls and the single-order DN end
 * in that evaluator, so its refusal of an order decides what the caller gets. The other tests
 * cover IsCN, which follows from Continuity(), and the type lookup and factory of the model layer.
 */
#include <AlgoGeom_UserDefinedCurve.hxx>
#include <AlgoGeom_UserDefinedCurve2d.hxx>
#include <ModelData_CurveTraits.hxx>
#include <ModelData_Factory.hxx>

#include <gtest/gtest.h>

namespace {

// A parabola-like own curve P(u) = (u, u^2, 0) that supports orders up to
// myMaxOrder, so that a refused order can be observed.
class AlgoGeom_TestCurve : public velto::internal::AlgoGeom_UserDefinedCurve
{
public:
    AlgoGeom_TestCurve (int theMaxOrder, GeomAbs_Shape theCont) : myMaxOrder (theMaxOrder), myCont (theCont) {}

    // The point is set before the order is judged, so a refused order still yields a point while
    // theV stays as the caller left it.
    bool DN (double theU, int theN, gp_Pnt& theP, gp_Vec* theV) const override
    {
        theP.SetCoord (theU, theU * theU, 0.);
        if (theN > myMaxOrder) {
            return false;
        }
        if (theN >= 1) theV[0].SetCoord (1., 2. * theU, 0.);
        if (theN >= 2) theV[1].SetCoord (0., 2., 0.);
        if (theN >= 3) theV[2].SetCoord (0., 0., 0.);
        return true;
    }
    using velto::internal::AlgoGeom_UserDefinedCurve::DN;

    int NbIntervals (GeomAbs_Shape) const override { return 1; }
    void Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape) const override
    {
        // One interval has two bounds, so the array needs at least two entries.
        theParams.SetValue (theParams.Lower(), 0.);
        theParams.SetValue (theParams.Lower() + 1, 1.);
    }
    double Resolution (double theTol) const override { return theTol; }
    void DomainExtension (std::array<double, 2>& theExt) const override { theExt = { 0., 0. }; }

    void Transform (const gp_Trsf&) override {}
    Handle (Geom_Geometry) Copy() const override { return new AlgoGeom_TestCurve (myMaxOrder, myCont); }
    void Reverse() override {}
    Standard_Real ReversedParameter (const Standard_Real theU) const override { return -theU; }
    Standard_Real FirstParameter() const override { return 0.; }
    Standard_Real LastParameter() const override { return 1.; }
    Standard_Boolean IsClosed() const override { return false; }
    Standard_Boolean IsPeriodic() const override { return false; }
    GeomAbs_Shape Continuity() const override { return myCont; }

private:
    int myMaxOrder;
    GeomAbs_Shape myCont;
};

} // namespace

TEST (AlgoGeom_UserDefinedCurveTest, FixedOrderEvaluatorsGoThroughArrayEntry)
{
    const Handle (AlgoGeom_TestCurve) aC = new AlgoGeom_TestCurve (3, GeomAbs_CN);
    gp_Pnt aP;
    gp_Vec a1, a2, a3;
    // At u = 2 both u^2 and its slope 2u are 4. Such small whole numbers are exact in doubles, so
    // the test can ask for plain equality.
    aC->D3 (2., aP, a1, a2, a3);
    EXPECT_EQ (aP.Y(), 4.);
    EXPECT_EQ (a1.Y(), 4.);
    EXPECT_EQ (a2.Y(), 2.);
    const gp_Vec aD0 = aC->DN (2., 0);
    EXPECT_EQ (aD0.Y(), 4.);   // the point's coordinates
    EXPECT_EQ (aC->DN (2., 2).Y(), 2.);
    // The evaluator refuses order 4, and DN then answers with the zero vector.
    EXPECT_EQ (aC->DN (2., 4).Magnitude(), 0.);

    const Handle (AlgoGeom_TestCurve) aLimited = new AlgoGeom_TestCurve (1, GeomAbs_CN);
    gp_Vec b1 (7, 7, 7), b2 (8, 8, 8);
    // D2 asks for order 2, which a limit of 1 refuses; the marks 7 and 8 show whether anything was
    // written.
    aLimited->D2 (1., aP, b1, b2);
    EXPECT_EQ (b1.X(), 7.);  // refused order: outputs untouched
    EXPECT_EQ (b2.X(), 8.);
}

TEST (AlgoGeom_UserDefinedCurveTest, IsCNFromContinuity)
{
    // A geometric continuity does not count as the parametric one of the same order: G1 passes for
    // 0 but not for 1, and G2 fails for 2. C3 fails for 4, while CN passes even for 100.
    const struct { GeomAbs_Shape myCont; int myN; bool myResult; } aCases[] = {
        { GeomAbs_C0, 0, true }, { GeomAbs_G1, 1, false }, { GeomAbs_G1, 0, true },
        { GeomAbs_C1, 1, true }, { GeomAbs_G2, 2, false }, { GeomAbs_C2, 2, true },
        { GeomAbs_C3, 3, true }, { GeomAbs_C3, 4, false }, { GeomAbs_CN, 100, true } };
    for (const auto& c : aCases) {
        EXPECT_EQ (bool (Handle (AlgoGeom_TestCurve) (new AlgoGeom_TestCurve (3, c.myCont))->IsCN (c.myN)), c.myResult)
            << c.myCont << " " << c.myN;
    }
}

// The model's curve traits expose the record so that the toolkit can tell
// the kit's own curves apart; the factory does not wrap them.
TEST (AlgoGeom_UserDefinedCurveTest, TraitsAndFactory)
{
    const Handle (Geom_Curve) aC = new AlgoGeom_TestCurve (3, GeomAbs_CN);
    EXPECT_TRUE (aC->IsKind (velto::internal::ModelData_CurveTraits<3>::UDOCCType()));
    EXPECT_STREQ (velto::internal::ModelData_CurveTraits<3>::UDOCCType()->Name(), "AlgoGeom_UserDefinedCurve");
    EXPECT_STREQ (velto::internal::ModelData_CurveTraits<2>::UDOCCType()->Name(), "AlgoGeom_UserDefinedCurve2d");
    // Create gives a null result for an own curve, yet Type() can still be asked of it and answers
    // undefined.
    EXPECT_TRUE (velto::internal::ModelData_Factory::Create (aC).IsNull());
    EXPECT_TRUE (velto::internal::ModelData_Factory::Create (aC).Type() == velto::ModelData_CT_Undefined);
}

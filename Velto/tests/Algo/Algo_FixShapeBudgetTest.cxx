// The healing budgets: with no time at all, a body whose pcurves were
// stripped keeps its faces as read, with the faces' passes in parallel and
// one after the other, and one WARNING names the budget.

#include <AlgoTest_Shapes.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Algo_FixShape.hxx>
#include <Base_Settings.hxx>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

namespace Algo_FixShapeBudgetTest {

using velto::Base_Settings;

//! The pcurves stored on the faces, over the uses of the edges by them.
int StoredPCurves (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            double aFirst = 0., aLast = 0.;
            Standard_Boolean isStored = Standard_False;
            if (!BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdges.Current()), aFace, aFirst, aLast, &isStored).IsNull()
                && isStored) {
                ++aCount;
            }
        }
    }
    return aCount;
}

//! Whether every face of theResult is one of theInput's, whatever its
//! orientation: no face was rebuilt.
bool KeepsTheFaces (const TopoDS_Shape& theResult, const TopoDS_Shape& theInput)
{
    TopTools_IndexedMapOfShape anInput;
    TopExp::MapShapes (theInput, TopAbs_FACE, anInput);
    for (TopExp_Explorer anExp (theResult, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (!anInput.Contains (anExp.Current())) {
            return false;
        }
    }
    return true;
}

TEST (Algo_FixShapeBudgetTest, NoTimeKeepsTheFacesAsRead)
{
    const TopoDS_Shape aShape = AlgoTest::ReadShape ("brep/bottle.brep");
    if (aShape.IsNull()) {
        GTEST_SKIP() << "missing test data brep/bottle.brep";
    }
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    const bool isConcurrent = aSettings->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    {
        // Healed in full, the stripped pcurves come back: else the cases
        // below would prove nothing.
        const TopoDS_Shape aStripped = AlgoTest::Stripped (aShape);
        const int          aBefore   = StoredPCurves (aStripped);
        VeltoTest::LogCapture aLog;
        const TopoDS_Shape aHealed = velto::internal::FixShape (aStripped, 1e-7);
        ASSERT_GT (StoredPCurves (aHealed), aBefore);
        EXPECT_EQ (aLog.Count ("Shape healing"), 0u) << aLog.All();
    }
    struct Case
    {
        Base_Settings::Id myBudget;
        bool              myIsConcurrent;
        const char*       myWords;
    };
    const Case THE_CASES[] = {
        { Base_Settings::ShapeHealing_FaceBudget, true, "past the budget of 0 s per face (VELTO_SHAPEHEALING_FACEBUDGET)" },
        { Base_Settings::ShapeHealing_FaceBudget, false, "past the budget of 0 s per face (VELTO_SHAPEHEALING_FACEBUDGET)" },
        { Base_Settings::ShapeHealing_BodyBudget, true, "past the budget of 0 s per body (VELTO_SHAPEHEALING_BODYBUDGET)" },
        { Base_Settings::ShapeHealing_BodyBudget, false, "past the budget of 0 s per body (VELTO_SHAPEHEALING_BODYBUDGET)" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.myWords) + (aCase.myIsConcurrent ? ", in parallel" : ", one after the other"));
        const TopoDS_Shape aStripped = AlgoTest::Stripped (aShape);
        const int          aBefore   = StoredPCurves (aStripped);
        aSettings->SetValue (aCase.myBudget, 0.);
        aSettings->SetValue (Base_Settings::Common_ConcurrentMode, aCase.myIsConcurrent);
        VeltoTest::LogCapture aLog;
        const TopoDS_Shape aResult = velto::internal::FixShape (aStripped, 1e-7);
        // A negative budget stands for the default.
        aSettings->SetValue (aCase.myBudget, -1.);
        aSettings->SetValue (Base_Settings::Common_ConcurrentMode, isConcurrent);
        ASSERT_FALSE (aResult.IsNull());
        EXPECT_TRUE (KeepsTheFaces (aResult, aStripped));
        EXPECT_EQ (StoredPCurves (aResult), aBefore);
        EXPECT_EQ (aLog.Count ("Shape healing gave up on"), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count (aCase.myWords), 1u) << aLog.All();
    }
}

} // namespace Algo_FixShapeBudgetTest

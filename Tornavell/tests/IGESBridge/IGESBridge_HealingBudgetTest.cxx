// The healing budget as a user meets it: a budget of nothing, through the
// settings' environment variables, makes tornavellconv keep the IGES
// faces as read with one WARNING, and the conversion still succeeds. The
// written B-rep is read by OCCT and compared with the one written with
// healing switched off, and with the one healed in full.

#include <TornavellTest.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

//! What healing changes in a body, as OCCT reads the written B-rep.
struct IGESBridge_HealingBudgetTest_Measures
{
    // A failed read leaves -1 here, which no real body can give: a shape without faces counts 0.
    // The test's check for more than 0 faces therefore catches both.
    int    myFaces    = -1;
    int    myEdges    = 0;
    int    myPCurves  = 0; //!< stored pcurves, over the uses of the edges by the faces
    double myMaxTolerance = 0.;

    // The tuple holds references to the fields, so it must not outlive the object. A field left
    // out here is ignored by the comparison. The tolerance is compared exactly, with no margin.
    auto Tie() const { return std::tie (myFaces, myEdges, myPCurves, myMaxTolerance); }
    bool operator== (const IGESBridge_HealingBudgetTest_Measures& theOther) const { return Tie() == theOther.Tie(); }
};

// GoogleTest finds this operator by argument lookup and prints the measures with it when a
// comparison fails.
std::ostream& operator<< (std::ostream& theStream, const IGESBridge_HealingBudgetTest_Measures& theMeasures)
{
    return theStream << theMeasures.myFaces << " faces, " << theMeasures.myEdges << " edges, " << theMeasures.myPCurves
                     << " pcurves, tolerance " << theMeasures.myMaxTolerance;
}

// Returns the default measures, with -1 faces, when the file cannot be read or holds a null shape.
IGESBridge_HealingBudgetTest_Measures IGESBridge_HealingBudgetTest_Read (const QString& thePath)
{
    IGESBridge_HealingBudgetTest_Measures aMeasures;
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    if (!BRepTools::Read (aShape, thePath.toLocal8Bit().constData(), aBuilder) || aShape.IsNull()) {
        return aMeasures;
    }
    // The maps keep a shape once however often it is used, whatever its orientation: a box gives
    // 12 edges, though its six faces use 24.
    TopTools_IndexedMapOfShape aFaces, anEdges;
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
    aMeasures.myFaces = aFaces.Extent();
    aMeasures.myEdges = anEdges.Extent();
    // OCCT's indexed maps count from 1 to Extent() inclusive.
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces (i));
        // The explorer visits uses, not distinct edges: a seam edge, which its face uses in both
        // orientations, adds 1 to the edges but 2 to the pcurves.
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            double aFirst = 0., aLast = 0.;
            // For a plane, CurveOnSurface can compute a pcurve that the file does not hold. The
            // flag tells the two apart; without it, computed curves would be counted as stored
            // ones.
            Standard_Boolean isStored = Standard_False;
            if (!BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), aFace, aFirst, aLast, &isStored).IsNull() && isStored) {
                ++aMeasures.myPCurves;
            }
        }
    }
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        aMeasures.myMaxTolerance = std::max (aMeasures.myMaxTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anEdges (i))));
    }
    return aMeasures;
}

// Carries the measures along with the console output, as the written file does not outlive the
// conversion helper.
struct IGESBridge_HealingBudgetTest_Run
{
    TornavellTest::Result                 myResult;
    IGESBridge_HealingBudgetTest_Measures myMeasures;
};

//! Converts the IGES cone to B-rep with the given variable set.
IGESBridge_HealingBudgetTest_Run IGESBridge_HealingBudgetTest_Convert (const QString& theVariable, const QString& theValue)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anOut = aDir.path() + QStringLiteral ("/cone.brep");
    QProcessEnvironment anEnv = aUser.Environment();
    // Values inherited from the caller's environment would change the baselines, so all three are
    // cleared before at most one is set. An empty theVariable leaves them all unset, which is the
    // run healed in full.
    for (const char* aName : { "VELTO_SHAPEHEALING_FACEBUDGET", "VELTO_SHAPEHEALING_BODYBUDGET", "VELTO_APPLY_SHAPE_HEALING" }) {
        anEnv.remove (QString::fromLatin1 (aName));
    }
    if (!theVariable.isEmpty()) {
        anEnv.insert (theVariable, theValue);
    }
    IGESBridge_HealingBudgetTest_Run aRun;
    aRun.myResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                        { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("iges/OCC8842_cone_CATIA.igs")),
                                          QStringLiteral ("-e"), anOut },
                                        anEnv, aDir.path());
    // Must happen before the return, when aDir deletes its directory and the B-rep with it.
    aRun.myMeasures = IGESBridge_HealingBudgetTest_Read (anOut);
    return aRun;
}

} // namespace

TEST (IGESBridge_HealingBudgetTest, NoBudgetKeepsTheFacesAsRead)
{
    const IGESBridge_HealingBudgetTest_Run anUnhealed =
        IGESBridge_HealingBudgetTest_Convert (QStringLiteral ("VELTO_APPLY_SHAPE_HEALING"), QStringLiteral ("0"));
    const IGESBridge_HealingBudgetTest_Run aHealed = IGESBridge_HealingBudgetTest_Convert (QString(), QString());
    ASSERT_EQ (anUnhealed.myResult.myStatus, 0) << anUnhealed.myResult.myOut.toStdString();
    ASSERT_EQ (aHealed.myResult.myStatus, 0) << aHealed.myResult.myOut.toStdString();
    // Also guards the comparison in the loop: two failed reads have equal measures and would pass
    // as a match.
    ASSERT_GT (anUnhealed.myMeasures.myFaces, 0);
    // The cone's healing shows in what OCCT reads: else the cases below
    // would prove nothing.
    ASSERT_FALSE (aHealed.myMeasures == anUnhealed.myMeasures) << aHealed.myMeasures;
    // Healing within its budget must stay silent, so that the words searched for in the loop can
    // come only from the budget.
    EXPECT_FALSE ((aHealed.myResult.myOut + aHealed.myResult.myErr).contains (QStringLiteral ("Shape healing")))
        << aHealed.myResult.myOut.toStdString();

    struct Case
    {
        const char* myVariable;
        const char* myWords; //!< in the WARNING
    };
    const Case THE_CASES[] = {
        { "VELTO_SHAPEHEALING_FACEBUDGET", "past the budget of 0 s per face (VELTO_SHAPEHEALING_FACEBUDGET)" },
        { "VELTO_SHAPEHEALING_BODYBUDGET", "past the budget of 0 s per body (VELTO_SHAPEHEALING_BODYBUDGET)" },
    };
    for (const Case& aCase : THE_CASES) {
        const IGESBridge_HealingBudgetTest_Run aRun =
            IGESBridge_HealingBudgetTest_Convert (QString::fromLatin1 (aCase.myVariable), QStringLiteral ("0"));
        const std::string anOut = aRun.myResult.myOut.toStdString() + aRun.myResult.myErr.toStdString();
        EXPECT_EQ (aRun.myResult.myStatus, 0) << aCase.myVariable << "\n" << anOut;
        EXPECT_TRUE (aRun.myResult.myOut.contains (QStringLiteral ("Importing ")) && aRun.myResult.myOut.contains (QStringLiteral ("...Done.")))
            << anOut;
        const QStringList aLines = (aRun.myResult.myOut + aRun.myResult.myErr).split (QLatin1Char ('\n')).filter (QStringLiteral ("Shape healing"));
        // Has to stop the test, as the checks after it index aLines[0].
        ASSERT_EQ (aLines.size(), 1) << aCase.myVariable << "\n" << anOut;
        EXPECT_TRUE (aLines[0].contains (QStringLiteral ("WARNING: Shape healing gave up on 1 of 1 faces, which are kept as read")))
            << anOut;
        EXPECT_TRUE (aLines[0].contains (QString::fromLatin1 (aCase.myWords))) << anOut;
        // Giving up must leave the same body as healing switched off, down to the largest edge
        // tolerance; a partly healed face would differ.
        EXPECT_EQ (aRun.myMeasures, anUnhealed.myMeasures) << aCase.myVariable << ": healed " << aHealed.myMeasures;
    }
}

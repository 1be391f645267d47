// Visiting: the order of VisitEnter and VisitLeave through supertypes and
// references, the default visitors, entities handled once per walk, the
// root test, and walks and releases that must end on malformed graphs.

#include <IFCTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <IFCBase_UniqueEntityVisitor.hxx>
#include <IFCBase_VoidEntityVisitor.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcClosedShell.hxx>
#include <IFCSchema_IfcCompositeCurve.hxx>
#include <IFCSchema_IfcCompositeCurveSegment.hxx>
#include <IFCSchema_IfcDirection.hxx>
#include <IFCSchema_IfcFace.hxx>
#include <IFCSchema_IfcLengthMeasureEntity.hxx>
#include <IFCSchema_IfcLocalPlacement.hxx>
#include <IFCSchema_IfcMeasureValueEntity.hxx>
#include <IFCSchema_IfcMeasureWithUnit.hxx>
#include <IFCSchema_IfcOpenShell.hxx>
#include <IFCSchema_IfcProject.hxx>
#include <IFCSchema_IfcShellBasedSurfaceModel.hxx>
#include <IFCSchema_IfcSIUnit.hxx>
#include <P21Schema_AttributeVisitor.hxx>
#include <P21Schema_UnnamedNumericEntity.hxx>

namespace IFCSchema_VisitTestLocal {

namespace vi = velto::internal;

#define IFCTEST_LOG(theClass)                                                                      \
    bool VisitEnter (const vi::IFCSchema_##theClass&) override { myLog.push_back ("+" #theClass); \
                                                                 return myStop != #theClass; }      \
    void VisitLeave (const vi::IFCSchema_##theClass&) override { myLog.push_back ("-" #theClass); }

//! Logs the classes of interest; every other class is entered silently.
class LogVisitor : public vi::IFCBase_VoidEntityVisitor<true>
{
public:
    using vi::IFCBase_VoidEntityVisitor<true>::VisitEnter;
    using vi::IFCBase_VoidEntityVisitor<true>::VisitLeave;

    IFCTEST_LOG (IfcAxis2Placement3D)
    IFCTEST_LOG (IfcPlacement)
    IFCTEST_LOG (IfcGeometricRepresentationItem)
    IFCTEST_LOG (IfcRepresentationItem)
    IFCTEST_LOG (IfcCartesianPoint)
    IFCTEST_LOG (IfcPoint)
    IFCTEST_LOG (IfcDirection)
    IFCTEST_LOG (IfcMeasureWithUnit)
    IFCTEST_LOG (IfcMeasureValueEntity)
    IFCTEST_LOG (IfcLengthMeasureEntity)
    IFCTEST_LOG (IfcSIUnit)
    IFCTEST_LOG (IfcNamedUnit)
    IFCTEST_LOG (IfcDimensionalExponents)

    std::vector<std::string> myLog;
    std::string              myStop;
};

//! Logs only the leaving of a few classes and keeps every default answer.
template <bool theAnswer>
class DefaultVisitor : public vi::IFCBase_VoidEntityVisitor<theAnswer>
{
public:
    using vi::IFCBase_VoidEntityVisitor<theAnswer>::VisitLeave;
    void VisitLeave (const vi::IFCSchema_IfcRepresentationItem&) override { myLog.push_back ("-IfcRepresentationItem"); }
    void VisitLeave (const vi::IFCSchema_IfcCartesianPoint&) override { myLog.push_back ("-IfcCartesianPoint"); }
    void VisitLeave (const vi::IFCSchema_IfcDirection&) override { myLog.push_back ("-IfcDirection"); }
    void VisitLeave (const vi::IFCSchema_IfcAxis2Placement3D&) override { myLog.push_back ("-IfcAxis2Placement3D"); }
    std::vector<std::string> myLog;
};

//! Counts the local placements a walk enters.
class CountVisitor : public vi::IFCBase_VoidEntityVisitor<true>
{
public:
    using vi::IFCBase_VoidEntityVisitor<true>::VisitEnter;
    bool VisitEnter (const vi::IFCSchema_IfcLocalPlacement&) override { ++myCount; return true; }
    bool VisitEnter (const vi::IFCSchema_IfcCompositeCurve&) override { ++myCount; return true; }
    size_t myCount = 0;
};

std::vector<std::string> Split (const std::string& theText)
{
    std::vector<std::string> aList;
    std::istringstream aStream (theText);
    std::string aWord;
    while (aStream >> aWord) {
        aList.push_back (aWord);
    }
    return aList;
}

const char* const THE_PLACEMENT =
    "#1=IFCAXIS2PLACEMENT3D(#2,#3,$);#2=IFCCARTESIANPOINT((0.,0.,0.));#3=IFCDIRECTION((0.,0.,1.));";

TEST (IFCSchema_Visit, SupertypesAndReferencesInOrder)
{
    struct Case { const char* Records; const char* Stop; bool Supertypes; const char* Log; };
    const Case THE_CASES[] = {
        // The most derived class outermost; each class's references between
        // its own entry and exit, each referenced entity with its supertypes.
        { THE_PLACEMENT, "", true,
          "+IfcAxis2Placement3D +IfcPlacement +IfcGeometricRepresentationItem +IfcRepresentationItem"
          " -IfcRepresentationItem -IfcGeometricRepresentationItem"
          " +IfcCartesianPoint +IfcPoint +IfcGeometricRepresentationItem +IfcRepresentationItem -IfcRepresentationItem"
          " -IfcGeometricRepresentationItem -IfcPoint -IfcCartesianPoint -IfcPlacement"
          " +IfcDirection +IfcGeometricRepresentationItem +IfcRepresentationItem -IfcRepresentationItem"
          " -IfcGeometricRepresentationItem -IfcDirection -IfcAxis2Placement3D" },
        // Without supertypes only the own attributes' references; those are
        // still visited with theirs.
        { THE_PLACEMENT, "", false,
          "+IfcAxis2Placement3D +IfcDirection +IfcGeometricRepresentationItem +IfcRepresentationItem"
          " -IfcRepresentationItem -IfcGeometricRepresentationItem -IfcDirection -IfcAxis2Placement3D" },
        // A false VisitEnter stops the descent there; VisitLeave still follows.
        { THE_PLACEMENT, "IfcAxis2Placement3D", true, "+IfcAxis2Placement3D -IfcAxis2Placement3D" },
        { THE_PLACEMENT, "IfcPlacement", true,
          "+IfcAxis2Placement3D +IfcPlacement -IfcPlacement +IfcDirection +IfcGeometricRepresentationItem"
          " +IfcRepresentationItem -IfcRepresentationItem -IfcGeometricRepresentationItem -IfcDirection -IfcAxis2Placement3D" },
        // Typed values in selects, nested, and a select's referenced entity.
        { "#1=IFCMEASUREWITHUNIT(IFCMEASUREVALUE(IFCLENGTHMEASURE(2.)),#2);#2=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", "", true,
          "+IfcMeasureWithUnit +IfcMeasureValueEntity +IfcLengthMeasureEntity -IfcLengthMeasureEntity -IfcMeasureValueEntity"
          " +IfcSIUnit +IfcNamedUnit -IfcNamedUnit -IfcSIUnit -IfcMeasureWithUnit" },
        { "#1=IFCMEASUREWITHUNIT(IFCMEASUREVALUE(IFCLENGTHMEASURE(2.)),#2);#2=IFCSIUNIT(#3,.LENGTHUNIT.,$,.METRE.);"
          "#3=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);", "IfcMeasureValueEntity", true,
          "+IfcMeasureWithUnit +IfcMeasureValueEntity -IfcMeasureValueEntity"
          " +IfcSIUnit +IfcNamedUnit +IfcDimensionalExponents -IfcDimensionalExponents -IfcNamedUnit -IfcSIUnit -IfcMeasureWithUnit" },
    };
    for (const Case& aCase : THE_CASES) {
        IFCTest::Model aModel;
        ASSERT_TRUE (aModel.Read (aCase.Records)) << aCase.Records;
        LogVisitor aVisitor;
        aVisitor.myStop = aCase.Stop;
        aModel.Entity (1)->Accept (aVisitor, aCase.Supertypes);
        EXPECT_EQ (aVisitor.myLog, Split (aCase.Log)) << aCase.Records << " stop " << aCase.Stop;
    }
}

// The true default enters every level and every reference; the false one
// stops at once.
TEST (IFCSchema_Visit, DefaultAnswers)
{
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read (THE_PLACEMENT));
    DefaultVisitor<true> anAll;
    aModel.Entity (1)->Accept (anAll, true);
    EXPECT_EQ (anAll.myLog, Split ("-IfcRepresentationItem -IfcRepresentationItem -IfcCartesianPoint"
                                   " -IfcRepresentationItem -IfcDirection -IfcAxis2Placement3D"));
    DefaultVisitor<false> aNone;
    aModel.Entity (1)->Accept (aNone, true);
    EXPECT_EQ (aNone.myLog, Split ("-IfcAxis2Placement3D"));
}

TEST (IFCSchema_Visit, EachEntityRecordedOnce)
{
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=IFCPOLYLINE((#2,#2,#3,#2));#2=IFCCARTESIANPOINT((0.,0.));#3=IFCCARTESIANPOINT((0.,0.));"));
    vi::IFCBase_UniqueEntityVisitor aVisitor;
    const auto aPoint = aModel.Get<vi::IFCSchema_IfcCartesianPoint> (2);
    EXPECT_TRUE (aVisitor.RecordAsVisited (*aPoint));
    EXPECT_FALSE (aVisitor.RecordAsVisited (*aPoint));
    EXPECT_TRUE (aVisitor.RecordAsVisited (*aModel.Get<vi::IFCSchema_IfcCartesianPoint> (3))); // equal values, another entity
    vi::IFCBase_UniqueEntityVisitor aNew;
    EXPECT_TRUE (aNew.RecordAsVisited (*aPoint));

    //! Counts the points a walk meets and those it handles.
    class Points : public vi::IFCBase_VoidEntityVisitor<true>, public vi::IFCBase_UniqueEntityVisitor
    {
    public:
        using vi::IFCBase_VoidEntityVisitor<true>::VisitEnter;
        bool VisitEnter (const vi::IFCSchema_IfcCartesianPoint& thePoint) override
        {
            ++myMet;
            myHandled += RecordAsVisited (thePoint) ? 1 : 0;
            return true;
        }
        int myMet = 0;
        int myHandled = 0;
    } aPoints;
    aModel.Entity (1)->Accept (aPoints, true);
    EXPECT_EQ (aPoints.myMet, 4);
    EXPECT_EQ (aPoints.myHandled, 2);
}

TEST (IFCSchema_Visit, RootsAreConnectedFaceSets)
{
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=IFCCLOSEDSHELL(());#2=IFCOPENSHELL(());#3=IFCCONNECTEDFACESET(());#4=IFCFACE(());"
                              "#5=IFCSHELLBASEDSURFACEMODEL((#2));#6=IFCPROJECT('g',$,$,$,$,$,$,(),$);"));
    const bool THE_ROOTS[] = { true, true, true, false, false, false };
    for (uint64_t i = 1; i <= 6; ++i) {
        ASSERT_TRUE (aModel.Entity (i));
        EXPECT_EQ (aModel.Data().IsRoot (*aModel.Entity (i)), THE_ROOTS[i - 1]) << i;
    }
    EXPECT_FALSE (aModel.Data().IsRoot (*vi::make_intrusive<vi::P21Schema_UnnamedNumericEntity>()));
}

// A segment that names its own composite curve closes a cycle: the read
// cuts it with a warning naming the record, and walks end. Without the cut
// the bounded descent ends the walk all the same.
TEST (IFCSchema_Visit, CyclesAreCut)
{
    const char* const THE_CYCLE = "#1=IFCCOMPOSITECURVE((#2),.F.);#2=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#1);";
    {
        IFCTest::Model aModel;
        ASSERT_TRUE (aModel.Read (THE_CYCLE, false, false));
        VeltoTest::LogCapture aLog;
        CountVisitor aVisitor;
        aModel.Entity (1)->Accept (aVisitor, true);
        EXPECT_GT (aVisitor.myCount, 100u);
        EXPECT_LE (aVisitor.myCount, vi::P21Schema_AttributeVisitor::MaxDepth() + 1);
        EXPECT_EQ (aLog.Count ("levels deep"), 1u) << aLog.All();

        EXPECT_EQ (vi::IFCBase_Helper::CutCycles (aModel.Data()), 1u);
        EXPECT_EQ (aLog.Count ("Entity #2 closes a cycle of references; the reference to #1 is dropped"), 1u) << aLog.All();
        EXPECT_EQ (vi::IFCBase_Helper::CutCycles (aModel.Data()), 0u);
        EXPECT_FALSE (aModel.Get<vi::IFCSchema_IfcCompositeCurveSegment> (2)->ParentCurve);
        ASSERT_EQ (aModel.Get<vi::IFCSchema_IfcCompositeCurve> (1)->Segments.size(), 1u);
        CountVisitor anAfter;
        aModel.Entity (1)->Accept (anAfter, true);
        EXPECT_EQ (anAfter.myCount, 1u);
    }
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read (THE_CYCLE));
    EXPECT_EQ (aModel.Write (2), "IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,*)");
}

// A cycle that runs through an entity the model does not hold (one a client
// added by hand) is cut all the same, and the walk over the rest of the
// file is not lost on it.
TEST (IFCSchema_Visit, CycleThroughAnUnregisteredEntity)
{
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=IFCCOMPOSITECURVE((#2),.F.);#2=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#3);"
                              "#3=IFCCOMPOSITECURVE((),.F.);", false, false));
    const boost::intrusive_ptr<vi::IFCSchema_IfcCompositeCurve> aCurve = aModel.Get<vi::IFCSchema_IfcCompositeCurve> (3);
    ASSERT_TRUE (aCurve);
    const auto aLoose = vi::make_intrusive<vi::IFCSchema_IfcCompositeCurveSegment>();
    aLoose->ParentCurve = aCurve;
    aCurve->Segments.push_back (aLoose);
    VeltoTest::LogCapture aLog;
    EXPECT_EQ (vi::IFCBase_Helper::CutCycles (aModel.Data()), 1u);
    EXPECT_EQ (aLog.Count ("closes a cycle of references"), 1u) << aLog.All();
    EXPECT_FALSE (aLoose->ParentCurve);
    EXPECT_EQ (aModel.Get<vi::IFCSchema_IfcCompositeCurveSegment> (2)->ParentCurve, aCurve);
    EXPECT_EQ (vi::IFCBase_Helper::CutCycles (aModel.Data()), 0u);
}

// A chain a million records deep: the walk stops at its bound, cutting
// cycles finds none without running out of stack, and the release of the
// whole chain, set off by dropping its head, goes without recursion.
TEST (IFCSchema_Visit, MillionDeepChain)
{
    const int aLength = 1000000;
    std::string aRecords;
    aRecords.reserve (static_cast<size_t> (aLength) * 40);
    for (int i = 1; i < aLength; ++i) {
        aRecords += "#" + std::to_string (i) + "=IFCLOCALPLACEMENT(#" + std::to_string (i + 1) + ",$);\n";
    }
    aRecords += "#" + std::to_string (aLength) + "=IFCLOCALPLACEMENT($,$);\n";
    vi::P21Schema_EntityPtr aHead;
    {
        IFCTest::Model aModel;
        ASSERT_TRUE (aModel.Read (aRecords, true));
        ASSERT_EQ (aModel.Data().Size(), static_cast<size_t> (aLength));
        VeltoTest::LogCapture aLog;
        CountVisitor aVisitor;
        aModel.Entity (1)->Accept (aVisitor, true);
        EXPECT_EQ (aVisitor.myCount, vi::P21Schema_AttributeVisitor::MaxDepth() + 1);
        EXPECT_EQ (aLog.Count ("levels deep"), 1u);
        EXPECT_EQ (vi::IFCBase_Helper::CutCycles (aModel.Data()), 0u);
        aHead = aModel.Entity (1);
    }
    // The model is gone; the head alone holds the chain.
    ASSERT_EQ (aHead->RefCount(), 1);
    aHead.reset();
}

} // namespace IFCSchema_VisitTestLocal
#undef IFCTEST_LOG

// Visiting: the order of VisitEnter and VisitLeave through supertypes and
// references, shared ancestors entered once, and walks that must end on
// malformed reference graphs.

#include <STEPTest.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_AnnotationOccurrence.hxx>
#include <STEPSchema_AttributeVisitor.hxx>
#include <STEPSchema_AnnotationPlane.hxx>
#include <STEPSchema_Expression.hxx>
#include <STEPSchema_GenericExpression.hxx>
#include <STEPSchema_GenericLiteral.hxx>
#include <STEPSchema_GeometricRepresentationItem.hxx>
#include <STEPSchema_IntLiteral.hxx>
#include <STEPSchema_LiteralNumber.hxx>
#include <STEPSchema_MeasureRepresentationItem.hxx>
#include <STEPSchema_MeasureWithUnit.hxx>
#include <STEPSchema_NumericExpression.hxx>
#include <STEPSchema_OffsetCurve2d.hxx>
#include <STEPSchema_ReferenceWalker.hxx>
#include <STEPSchema_RepresentationItem.hxx>
#include <STEPSchema_SimpleGenericExpression.hxx>
#include <STEPSchema_SimpleNumericExpression.hxx>
#include <STEPSchema_StyledItem.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>

namespace STEPSchema_VisitTestLocal {

namespace vi = velto::internal;

// Makes the pair of overrides for one class. Entering logs "+Name" and leaving logs "-Name", so
// the log shows nesting as well as order. VisitEnter returns false just for the class named in
// myStop; the entry is logged before that, so a stopped class still appears.
#define STEPTEST_LOG(theClass)                                                                      \
    bool VisitEnter (const vi::STEPSchema_##theClass&) override { myLog.push_back ("+" #theClass); \
                                                                  return myStop != #theClass; }      \
    void VisitLeave (const vi::STEPSchema_##theClass&) override { myLog.push_back ("-" #theClass); }

//! Logs the classes of interest; every other class is entered silently.
class LogVisitor : public vi::STEPBase_VoidEntityVisitor<true>
{
public:
    using vi::STEPBase_VoidEntityVisitor<true>::VisitEnter;
    using vi::STEPBase_VoidEntityVisitor<true>::VisitLeave;

    // Declaring any overload here hides the inherited ones of the same name, which is why the
    // using declarations above bring them back.
    STEPTEST_LOG (IntLiteral)
    STEPTEST_LOG (LiteralNumber)
    STEPTEST_LOG (SimpleNumericExpression)
    STEPTEST_LOG (NumericExpression)
    STEPTEST_LOG (Expression)
    STEPTEST_LOG (GenericExpression)
    STEPTEST_LOG (SimpleGenericExpression)
    STEPTEST_LOG (GenericLiteral)
    STEPTEST_LOG (AnnotationPlane)
    STEPTEST_LOG (AnnotationOccurrence)
    STEPTEST_LOG (StyledItem)
    STEPTEST_LOG (RepresentationItem)
    STEPTEST_LOG (GeometricRepresentationItem)
    STEPTEST_LOG (MeasureRepresentationItem)
    STEPTEST_LOG (MeasureWithUnit)
    STEPTEST_LOG (LengthMeasureEntity)

    std::vector<std::string> myLog;
    // Class name without the STEPSchema_ prefix, as the macro spells it. Empty matches no class,
    // so nothing is stopped.
    std::string              myStop;
};

//! Counts the entities a walk enters.
class CountVisitor : public vi::STEPBase_VoidEntityVisitor<true>
{
public:
    using vi::STEPBase_VoidEntityVisitor<true>::VisitEnter;
    // Has to return true: false would end the descent at the first curve and leave the count at 1.
    bool VisitEnter (const vi::STEPSchema_OffsetCurve2d&) override { ++myCount; return true; }
    size_t myCount = 0;
};

//! Drops every reference.
class CutAll : public vi::STEPSchema_ReferenceWalker
{
public:
    // The result true asks the walker to drop the reference just shown, so myCount is the number
    // of references dropped.
    bool operator() (const vi::P21Schema_BaseEntity&) override { ++myCount; return true; }
    size_t myCount = 0;
};

// Splits at white space, and runs of it give no empty words. The expected logs rely on this: their
// continued pieces start with a blank, which keeps the last word of one piece apart from the first
// of the next.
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


TEST (STEPSchema_Visit, SupertypesAndReferencesInOrder)
{
    // Stop is copied to the visitor's myStop, Supertypes is handed to Accept, and Log is the
    // expected log as one text. The walk starts at record #1 in each case.
    struct Case { const char* Records; const char* Stop; bool Supertypes; const char* Log; };
    // In the first annotation plane case RepresentationItem is logged twice: first as the ancestor
    // reached through StyledItem, then as the referenced entity #2. When StyledItem is stopped
    // both vanish, and GeometricRepresentationItem, though still visited, does not enter the
    // shared ancestor in its place.
    const Case THE_CASES[] = {
        { "#1=INT_LITERAL(42);", "", true,
          "+IntLiteral +LiteralNumber +SimpleNumericExpression +NumericExpression +Expression +GenericExpression"
          " -GenericExpression -Expression -NumericExpression +SimpleGenericExpression -SimpleGenericExpression"
          " -SimpleNumericExpression +GenericLiteral -GenericLiteral -LiteralNumber -IntLiteral" },
        { "#1=INT_LITERAL(42);", "", false, "+IntLiteral -IntLiteral" },
        // The shared representation item is entered once, through the first
        // supertype; the styled item's references follow its own entry.
        { "#1=ANNOTATION_PLANE('',(),#2,$);#2=REPRESENTATION_ITEM('i');", "", true,
          "+AnnotationPlane +AnnotationOccurrence +StyledItem +RepresentationItem -RepresentationItem"
          " +RepresentationItem -RepresentationItem -StyledItem -AnnotationOccurrence"
          " +GeometricRepresentationItem -GeometricRepresentationItem -AnnotationPlane" },
        { "#1=MEASURE_REPRESENTATION_ITEM('d',LENGTH_MEASURE(10.),$);", "", true,
          "+MeasureRepresentationItem +RepresentationItem -RepresentationItem +MeasureWithUnit"
          " +LengthMeasureEntity -LengthMeasureEntity -MeasureWithUnit -MeasureRepresentationItem" },
        // A false VisitEnter stops the descent; VisitLeave still follows.
        { "#1=ANNOTATION_PLANE('',(),#2,$);#2=REPRESENTATION_ITEM('i');", "AnnotationPlane", true,
          "+AnnotationPlane -AnnotationPlane" },
        { "#1=ANNOTATION_PLANE('',(),#2,$);#2=REPRESENTATION_ITEM('i');", "StyledItem", true,
          "+AnnotationPlane +AnnotationOccurrence +StyledItem -StyledItem -AnnotationOccurrence"
          " +GeometricRepresentationItem -GeometricRepresentationItem -AnnotationPlane" },
    };
    for (const Case& aCase : THE_CASES) {
        STEPTest::Model aModel;
        ASSERT_TRUE (aModel.Read (aCase.Records)) << aCase.Records;
        LogVisitor aVisitor;
        aVisitor.myStop = aCase.Stop;
        // With false as second argument the supertypes are left out: INT_LITERAL(42) logs only its
        // own entry and leave.
        aModel.Entity (1)->Accept (aVisitor, aCase.Supertypes);
        EXPECT_EQ (aVisitor.myLog, Split (aCase.Log)) << aCase.Records;
    }
}

// A chain far deeper than any valid file and a reference cycle: the walk
// ends, and the references can be cut so that the model is freed.
TEST (STEPSchema_Visit, DeepChainsAndCyclesEnd)
{
    std::string aRecords;
    const int aLength = 20000;
    for (int i = 1; i < aLength; ++i) {
        // For i = 1 this gives "#1=OFFSET_CURVE_2D('',#2,0.,.F.);". Each curve refers to the next
        // one, which the reader has not met yet.
        aRecords += "#" + std::to_string (i) + "=OFFSET_CURVE_2D(''," + "#" + std::to_string (i + 1) + ",0.,.F.);\n";
    }
    // The last curve, #20000, refers back to #1 and closes the ring, so the text holds as many
    // references as records.
    aRecords += "#" + std::to_string (aLength) + "=OFFSET_CURVE_2D('',#1,0.,.F.);\n";
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read (aRecords));
    CountVisitor aVisitor;
    aModel.Entity (1)->Accept (aVisitor, true);
    // Every curve has one basis curve, so the count is also the depth reached. The lower bound
    // shows that the walk really descends; the upper one ties it to the visitor's depth limit,
    // without which recursion would grow with the input.
    EXPECT_GT (aVisitor.myCount, 100u);
    EXPECT_LE (aVisitor.myCount, vi::STEPSchema_AttributeVisitor::MaxDepth() + 1);

    CutAll aCut;
    for (const vi::P21Base_Model::Entry& anEntry : aModel.Data()) {
        // Goes over the model's entries one by one instead of following the links, so the cutting
        // itself does not depend on the length of the chain. The cast is to a reference and throws
        // if an entity is of another base, rather than skipping it.
        dynamic_cast<vi::STEPSchema_BaseEntity&> (*anEntry.Entity).WalkReferences (aCut);
    }
    // Of the 20000 references written, 19999 are left to drop. A count of 20000 would mean that
    // the ring was still closed after reading.
    EXPECT_EQ (aCut.myCount, static_cast<size_t> (aLength) - 1); // the read cut the cycle already
    // Counting alone would not prove the cut; the member itself has to be null.
    EXPECT_FALSE (aModel.Get<vi::STEPSchema_OffsetCurve2d> (1)->basis_curve);
}

} // namespace STEPSchema_VisitTestLocal
#undef STEPTEST_LOG

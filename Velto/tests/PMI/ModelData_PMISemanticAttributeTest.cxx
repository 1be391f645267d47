/*
 * Checks the thirteen kinds of PMI semantic attribute through their handles: type ids, visitor
 * dispatch, defaults, stored values and sharing. A table of default-constructed attributes, held
 * as the base type, is run through a recording visitor to show that each kind reaches its own
 * operation and no other. Default construction here yields a live object, not a null handle. The
 * compartment tests cover the one kind that holds other attributes: references and modifiers keep
 * their order, are not visited along with their owner, and are reached by a checked index.
 */
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMIAngleUnitAttribute.hxx>
#include <ModelData_PMIDatumRefAttribute.hxx>
#include <ModelData_PMIDatumRefCompartmentAttribute.hxx>
#include <ModelData_PMIDatumTargetAttribute.hxx>
#include <ModelData_PMIDisplacementAttribute.hxx>
#include <ModelData_PMILengthUnitAttribute.hxx>
#include <ModelData_PMILimitsAndFitsAttribute.hxx>
#include <ModelData_PMIMaximumValueAttribute.hxx>
#include <ModelData_PMIModifierAttribute.hxx>
#include <ModelData_PMIModifierWithValueAttribute.hxx>
#include <ModelData_PMIPlusMinusBoundsAttribute.hxx>
#include <ModelData_PMIQualifierAttribute.hxx>
#include <ModelData_PMIRangeAttribute.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace PMIAttributeTest {

using namespace velto;

namespace {

//! Records the operation number (1..13) that each visit reaches.
struct PMIAttributeTest_OpRecorder : public ModelData_PMISemanticAttributeVisitor
{
    // A list and not a single number, so that a second, unwanted call during one visit would also
    // be noticed.
    std::vector<int> myOps;
    void operator() (const ModelData_PMIModifierAttribute&) override            { myOps.push_back (1); }
    void operator() (const ModelData_PMIModifierWithValueAttribute&) override   { myOps.push_back (2); }
    void operator() (const ModelData_PMIQualifierAttribute&) override           { myOps.push_back (3); }
    void operator() (const ModelData_PMIPlusMinusBoundsAttribute&) override     { myOps.push_back (4); }
    void operator() (const ModelData_PMIRangeAttribute&) override               { myOps.push_back (5); }
    void operator() (const ModelData_PMILimitsAndFitsAttribute&) override       { myOps.push_back (6); }
    void operator() (const ModelData_PMIDatumTargetAttribute&) override         { myOps.push_back (7); }
    void operator() (const ModelData_PMIDatumRefAttribute&) override            { myOps.push_back (8); }
    void operator() (const ModelData_PMIDatumRefCompartmentAttribute&) override { myOps.push_back (9); }
    void operator() (const ModelData_PMIMaximumValueAttribute&) override        { myOps.push_back (10); }
    void operator() (const ModelData_PMIDisplacementAttribute&) override        { myOps.push_back (11); }
    void operator() (const ModelData_PMILengthUnitAttribute&) override          { myOps.push_back (12); }
    void operator() (const ModelData_PMIAngleUnitAttribute&) override           { myOps.push_back (13); }
};

// Counts plain modifiers alone. The using-declaration keeps the inherited overloads visible, which
// the single override would otherwise hide.
struct PMIAttributeTest_ModifierOnly : public ModelData_PMISemanticAttributeVoidVisitor
{
    int myCount = 0;
    using ModelData_PMISemanticAttributeVoidVisitor::operator();
    void operator() (const ModelData_PMIModifierAttribute&) override { ++myCount; }
};

} // namespace

// Each kind dispatches to its own operation and reports its own type id.
TEST (ModelData_PMISemanticAttributeTest, KindsDispatchAndTypeIds)
{
    // The attribute is stored as the base handle, so type id and dispatch have to come from the
    // object behind it and not from the static type.
    struct Case { ModelData_PMISemanticAttribute myAttribute; int myOp; int myTypeId; };
    const Case THE_CASES[] = {
        { ModelData_PMIModifierAttribute(),            1,  1171 },
        { ModelData_PMIModifierWithValueAttribute(),   2,  1177 },
        { ModelData_PMIQualifierAttribute(),           3,  1172 },
        { ModelData_PMIPlusMinusBoundsAttribute(),     4,  1173 },
        { ModelData_PMIRangeAttribute(),               5,  1170 },
        { ModelData_PMILimitsAndFitsAttribute(),       6,  1174 },
        { ModelData_PMIDatumTargetAttribute(),         7,  1178 },
        { ModelData_PMIDatumRefAttribute(),            8,  1175 },
        { ModelData_PMIDatumRefCompartmentAttribute(), 9,  1176 },
        { ModelData_PMIMaximumValueAttribute(),        10, 1180 },
        { ModelData_PMIDisplacementAttribute(),        11, 1181 },
        { ModelData_PMILengthUnitAttribute(),          12, 1182 },
        { ModelData_PMIAngleUnitAttribute(),           13, 1179 },
    };
    for (const Case& aCase : THE_CASES) {
        // Guards the calls that follow, and shows that the default constructor of each kind
        // already creates its object.
        ASSERT_FALSE (aCase.myAttribute.IsNull());
        EXPECT_EQ (aCase.myAttribute.TypeId(), aCase.myTypeId);
        // A new recorder for each case keeps operations from earlier cases out of the comparison,
        // which expects a list of exactly one entry.
        PMIAttributeTest_OpRecorder aRecorder;
        aCase.myAttribute.Accept (aRecorder);
        EXPECT_EQ (aRecorder.myOps, std::vector<int> ({ aCase.myOp })) << aCase.myTypeId;
        // Construct() rebuilds a handle over the same object.
        EXPECT_TRUE (aCase.myAttribute.Impl()->Construct() == aCase.myAttribute);
    }
    // The static GetTypeId() must agree with the id an instance reports in the table above.
    EXPECT_EQ (ModelData_PMIModifierWithValueAttribute::GetTypeId(), 1177);
    EXPECT_EQ (ModelData_PMIAngleUnitAttribute::GetTypeId(), 1179);
}

// Covers what a freshly made attribute holds and how constructor arguments map to getters. Numbers
// are compared exactly because they are stored without arithmetic.
TEST (ModelData_PMISemanticAttributeTest, DefaultsAndValueConstructors)
{
    // Index and precedence start at 1, not 0, so a default target or reference already has a valid
    // first position.
    EXPECT_EQ (ModelData_PMIDatumTargetAttribute().Index(), 1u);
    EXPECT_TRUE (ModelData_PMIDatumTargetAttribute().Description().IsEmpty());
    EXPECT_EQ (ModelData_PMIDatumRefAttribute().Precedence(), 1u);
    EXPECT_TRUE (ModelData_PMIDatumRefAttribute().TargetLabel().IsEmpty());
    // The unit defaults are degree and millimeter; code that reads a unit attribute which was
    // never set gets these.
    EXPECT_EQ (ModelData_PMIAngleUnitAttribute().Unit(), Base_AU_Degree);
    EXPECT_EQ (ModelData_PMILengthUnitAttribute().Unit(), Base_LU_Millimeter);
    EXPECT_TRUE (ModelData_PMIModifierWithValueAttribute().Modifier().IsEmpty());
    EXPECT_EQ (ModelData_PMIModifierWithValueAttribute().Value(), 0.0);

    // Lower value first in both two-value constructors.
    const ModelData_PMIPlusMinusBoundsAttribute aBounds (-0.1, 0.2);
    // The values differ in sign and size, so swapped arguments would fail both checks.
    EXPECT_EQ (aBounds.LowerBound(), -0.1);
    EXPECT_EQ (aBounds.UpperBound(), 0.2);
    const ModelData_PMIRangeAttribute aRange (-0.1, 0.2);
    EXPECT_EQ (aRange.LowerLimit(), -0.1);
    EXPECT_EQ (aRange.UpperLimit(), 0.2);

    const ModelData_PMIModifierWithValueAttribute aWithValue ("M", 0.5);
    EXPECT_TRUE (aWithValue.Modifier() == Base_UTF16String ("M"));
    EXPECT_EQ (aWithValue.Value(), 0.5);
    const ModelData_PMILimitsAndFitsAttribute aFit ("H", "7");
    // The first argument is the type and the second the value. Both are texts, so the compiler
    // would not notice if they were exchanged.
    EXPECT_TRUE (aFit.Type() == Base_UTF16String ("H"));
    EXPECT_TRUE (aFit.Value() == Base_UTF16String ("7"));
    const ModelData_PMIDatumTargetAttribute aTarget (3, "circle");
    EXPECT_EQ (aTarget.Index(), 3u);
    EXPECT_EQ (ModelData_PMILengthUnitAttribute (Base_LU_Inch).Unit(), Base_LU_Inch);

    // Texts are copied in: changing the source afterwards changes nothing.
    Base_UTF16String aText ("A");
    ModelData_PMIQualifierAttribute aQualifier (aText);
    aText = "B";
    // aText already reads "B" here. The attribute changes only when SetQualifier() is called with
    // the new text.
    EXPECT_TRUE (aQualifier.Qualifier() == Base_UTF16String ("A"));
    aQualifier.SetQualifier (aText);
    EXPECT_TRUE (aQualifier.Qualifier() == Base_UTF16String ("B"));
}

// A modifier with a value is not treated as a plain modifier when visited, so a visitor that
// handles only ModelData_PMIModifierAttribute misses it. Code that wants both kinds has to
// override both operations.
TEST (ModelData_PMISemanticAttributeTest, ModifierWithValueReachesOnlyItsOwnOperation)
{
    PMIAttributeTest_ModifierOnly aVisitor;
    ModelData_PMIModifierWithValueAttribute().Accept (aVisitor);
    EXPECT_EQ (aVisitor.myCount, 0);
    ModelData_PMIModifierAttribute().Accept (aVisitor);
    EXPECT_EQ (aVisitor.myCount, 1);
}

TEST (ModelData_PMISemanticAttributeTest, SharedObjects)
{
    const ModelData_PMIDisplacementAttribute aFirst (1.0);
    // Copying a handle copies the reference, not the object. The value set through aSecond is
    // therefore read back through aFirst, although aFirst is const.
    ModelData_PMIDisplacementAttribute aSecond = aFirst;
    aSecond.SetDisplacement (2.0);
    EXPECT_EQ (aFirst.Displacement(), 2.0);
}

// A compartment accepts both datum references and other compartments as references. The nested one
// is put between two plain references so that grouping by kind would break the expected order.
TEST (ModelData_PMIDatumRefCompartmentTest, ReferencesInOrderAndVisitedOnce)
{
    ModelData_PMIDatumRefCompartmentAttribute anOuter;
    const ModelData_PMIDatumRefAttribute aRefA (1, "A");
    const ModelData_PMIDatumRefAttribute aRefB (2, "B");
    ModelData_PMIDatumRefCompartmentAttribute anInner;
    anInner.AddReference (ModelData_PMIDatumRefAttribute (1, "C"));
    anOuter.AddReference (aRefA);
    anOuter.AddReference (anInner);
    anOuter.AddReference (aRefB);
    anOuter.AddModifierAttribute (ModelData_PMIModifierWithValueAttribute ("M", 1.0));

    ASSERT_EQ (anOuter.NumberOfReferences(), 3u);
    // Equality here means the same object: Reference() returns a handle to what was added, not a
    // copy.
    EXPECT_TRUE (anOuter.Reference (0) == aRefA);
    EXPECT_TRUE (anOuter.Reference (1) == anInner);
    EXPECT_TRUE (anOuter.Reference (2) == aRefB);
    // The nested compartment keeps its own kind when it is read back through the common reference
    // interface.
    EXPECT_EQ (anOuter.Reference (1).TypeId(), ModelData_PMIDatumRefCompartmentAttribute::GetTypeId());
    EXPECT_EQ (anOuter.NumberOfModifierAttributes(), 1u);
    // Modifiers are counted apart from the references, and one that carries a value keeps its type
    // id 1177.
    EXPECT_EQ (anOuter.ModifierAttribute (0).TypeId(), 1177);

    PMIAttributeTest_OpRecorder aRecorder;
    anOuter.Accept (aRecorder);
    // Only operation 9, the outer compartment itself, is recorded. Neither the references, the
    // inner compartment nor the modifier are visited, so a visitor that needs them has to walk
    // them by index.
    EXPECT_EQ (aRecorder.myOps, std::vector<int> ({ 9 }));
}

// Indices come from file data: past the count they must fail as exceptions.
TEST (ModelData_PMIDatumRefCompartmentTest, IndexPastTheCountFailsCleanly)
{
    ModelData_PMIDatumRefCompartmentAttribute aCompartment;
    // An empty compartment has no valid index, so even 0 throws, for both lists.
    EXPECT_THROW (aCompartment.Reference (0), std::out_of_range);
    EXPECT_THROW (aCompartment.ModifierAttribute (0), std::out_of_range);
    aCompartment.AddReference (ModelData_PMIDatumRefAttribute());
    EXPECT_NO_THROW (aCompartment.Reference (0));
    // With one reference the valid range is 0 to 0, so 1 is the first index past the end.
    EXPECT_THROW (aCompartment.Reference (1), std::out_of_range);
    // The largest 64-bit value guards against checks that add to the index: adding 1 would wrap to
    // 0 and pass a test against the count.
    EXPECT_THROW (aCompartment.Reference (~uint64_t (0)), std::out_of_range);
}

} // namespace PMIAttributeTest

/*
 * Checks semantic elements, the components they hold and the attributes those components carry. An
 * element keeps components in the order they were added, and both Accept() and ComponentIterator
 * follow that order; components do the same with attributes. Duplicates are kept at both levels,
 * null entries are ignored, and a null element is created by the first real component. Attributes
 * are shared by reference, so one object may belong to several components.
 */
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMIDatumComponent.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMIGeometricToleranceComponent.hxx>
#include <ModelData_PMIModifierAttribute.hxx>
#include <ModelData_PMIQualifierAttribute.hxx>
#include <ModelData_PMIRangeAttribute.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMISemanticElementComponentVisitor.hxx>

#include <string>

#include <gtest/gtest.h>

namespace PMISemanticElementTest {

using namespace velto;

namespace {

// Writes one short code per visited component into a string, so that order, kind and value can be
// compared in a single check.
struct Recorder : public ModelData_PMISemanticElementComponentVisitor
{
    std::string myKinds;
    void operator() (const ModelData_PMIDimensionComponent& theC) override
    {
        // The cast drops any fraction, so a nominal value of 5.0 is recorded as "D5".
        myKinds += "D" + std::to_string (static_cast<int> (theC.NominalValue()));
    }
    void operator() (const ModelData_PMIGeometricToleranceComponent&) override { myKinds += "T"; }
    void operator() (const ModelData_PMIDatumComponent& theC) override { myKinds += "L" + std::string (theC.Label().ToUTF8().Data()); }
};

// Handles one kind and leaves the others to the void visitor. The using-declaration keeps the
// inherited overloads from being hidden by the override.
struct DatumOnly : public ModelData_PMISemanticElementComponentVoidVisitor
{
    int myCount = 0;
    using ModelData_PMISemanticElementComponentVoidVisitor::operator();
    void operator() (const ModelData_PMIDatumComponent&) override { ++myCount; }
};

// Counts two attribute kinds separately, so a wrongly dispatched attribute would show up in the
// totals.
struct AttributeCounter : public ModelData_PMISemanticAttributeVoidVisitor
{
    int myModifiers = 0;
    int myRanges    = 0;
    using ModelData_PMISemanticAttributeVoidVisitor::operator();
    void operator() (const ModelData_PMIModifierAttribute&) override { ++myModifiers; }
    void operator() (const ModelData_PMIRangeAttribute&) override { ++myRanges; }
};

} // namespace

TEST (ModelData_PMISemanticElementTest, NullElement)
{
    ModelData_PMISemanticElement anElement;
    EXPECT_TRUE (anElement.IsNull());
    EXPECT_TRUE (anElement.IsEmpty());
    EXPECT_EQ (anElement.NumberOfComponents(), 0u);
    EXPECT_FALSE (ModelData_PMISemanticElement::ComponentIterator (anElement).HasNext());
    Recorder aRecorder;
    // Visiting a null element is allowed and calls nothing.
    anElement.Accept (aRecorder);
    EXPECT_TRUE (aRecorder.myKinds.empty());

    // A null component must not create the element; the dimension component added next does.
    anElement.AddComponent (ModelData_PMISemanticElementComponent (nullptr));
    EXPECT_TRUE (anElement.IsNull());
    anElement.AddComponent (ModelData_PMIDimensionComponent (2.0));
    ASSERT_FALSE (anElement.IsNull());
    EXPECT_EQ (anElement.NumberOfComponents(), 1u);
    EXPECT_EQ (anElement.TypeId(), 1160);
}

TEST (ModelData_PMISemanticElementTest, VisitAndIterateInOrder)
{
    ModelData_PMISemanticElement anElement ((ModelData_BaseObject::initialized()));
    const ModelData_PMIDimensionComponent aDim (5.0);
    anElement.AddComponent (aDim);
    anElement.AddComponent (ModelData_PMIGeometricToleranceComponent (0.1));
    anElement.AddComponent (ModelData_PMIDatumComponent ("A"));
    anElement.AddComponent (aDim); // twice: listed and visited twice

    Recorder aRecorder;
    anElement.Accept (aRecorder);
    // The string reads as D5, T, LA, D5: dimension 5, tolerance, datum with label A, and the first
    // dimension again.
    EXPECT_EQ (aRecorder.myKinds, "D5TLAD5");

    DatumOnly aDatumOnly;
    anElement.Accept (aDatumOnly);
    EXPECT_EQ (aDatumOnly.myCount, 1);

    ModelData_PMISemanticElement::ComponentIterator anIt (anElement);
    std::string aTypeIds;
    while (anIt.HasNext()) {
        aTypeIds += std::to_string (anIt.Next().TypeId()) + " ";
    }
    // The ids are 1161 for the dimension, 1162 for the tolerance and 1163 for the datum. The
    // iterator gives the repeated dimension twice, just as the visitor does.
    EXPECT_EQ (aTypeIds, "1161 1162 1163 1161 ");
}

TEST (ModelData_PMISemanticElementTest, ComponentKindsAndAttributes)
{
    ModelData_PMIDimensionComponent aDim;
    EXPECT_EQ (aDim.NominalValue(), 0.0);
    EXPECT_FALSE (aDim.HasAttributes());
    // A null attribute is ignored, so HasAttributes() stays false.
    aDim.AddAttribute (ModelData_PMISemanticAttribute (nullptr));
    EXPECT_FALSE (aDim.HasAttributes());
    EXPECT_EQ (ModelData_PMIGeometricToleranceComponent().Magnitude(), 0.0);
    EXPECT_TRUE (ModelData_PMIDatumComponent().Label().IsEmpty());

    Base_UTF16String aLabel ("A");
    ModelData_PMIDatumComponent aDatum (aLabel);
    aLabel = "B";
    // The label was copied in when the component was built, so changing aLabel later has no effect
    // on it.
    EXPECT_TRUE (aDatum.Label() == Base_UTF16String ("A"));

    const ModelData_PMIModifierAttribute aModifier ("M");
    aDim.AddAttribute (aModifier);
    aDim.AddAttribute (ModelData_PMIRangeAttribute (1.0, 2.0));
    // The same modifier is added on both sides of the range, which checks order and duplicates
    // together: three attributes, two of them the same object.
    aDim.AddAttribute (aModifier);
    EXPECT_EQ (aDim.NumberOfAttributes(), 3u);
    AttributeCounter aCounter;
    aDim.Accept (aCounter);
    EXPECT_EQ (aCounter.myModifiers, 2);
    EXPECT_EQ (aCounter.myRanges, 1);

    ModelData_PMISemanticElementComponent::AttributeIterator anIt (aDim);
    ASSERT_TRUE (anIt.HasNext());
    EXPECT_TRUE (anIt.Next() == aModifier);
    EXPECT_EQ (anIt.Next().TypeId(), 1170);
    EXPECT_TRUE (anIt.Next() == aModifier);
    EXPECT_FALSE (anIt.HasNext());

    // One attribute object on two components is shared.
    ModelData_PMIGeometricToleranceComponent aTol;
    aTol.AddAttribute (aModifier);
    // aModifier is const, so a temporary non-const handle to the same object is used to change it.
    // The new text is then seen through aTol, which only holds a reference.
    ModelData_PMIModifierAttribute (aModifier).SetModifier ("N");
    ModelData_PMISemanticElementComponent::AttributeIterator aTolIt (aTol);
    const ModelData_PMISemanticAttribute& aShared = aTolIt.Next();
    EXPECT_TRUE (static_cast<const ModelData_PMIModifierAttribute&> (aShared).Modifier() == Base_UTF16String ("N"));
}

} // namespace PMISemanticElementTest

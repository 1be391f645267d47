/*
 * Tests the PMI graphical classes, which act as handles that may be null. A setter or an append
 * with real content turns a null handle into an object, while one given a null argument leaves it
 * null. Elements keep their components, and composite outlines their children, in the order added,
 * which recording visitors turn into short strings for comparison. Elements and planes are linked
 * in both directions, so the tests look at the element's plane and at the plane's own list of
 * elements after each change.
 */
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICurve2dOutline.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPlaneImpl.hxx>
#include <ModelData_PMITextComponent.hxx>

#include <GC_MakeSegment.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pnt.hxx>

#include <string>

#include <gtest/gtest.h>

namespace PMIGraphicalElementTest {

using namespace velto;

namespace {

// Adds one letter for each component, so the order of a visit can be compared as a single string.
// The using declaration keeps the base class's other call operators from being hidden.
struct ComponentRecorder : public ModelData_PMIGraphicalElementComponentVoidVisitor
{
    std::string myKinds;
    using ModelData_PMIGraphicalElementComponentVoidVisitor::operator();
    void operator() (const ModelData_PMIOutlinedComponent&) override { myKinds += "O"; }
    void operator() (const ModelData_PMITextComponent&) override { myKinds += "T"; }
};

// Writes a visit as text: "C" with the number of curves for a curve outline, "c" for a 2d one, and
// brackets around whatever a composite holds.
struct OutlineRecorder : public ModelData_PMIOutlineVoidVisitor
{
    std::string myTrace;
    // The answer given to every composite. False keeps the visitor out of its children, but the
    // closing bracket is still written.
    bool        myEnter = true;
    using ModelData_PMIOutlineVoidVisitor::operator();
    void operator() (const ModelData_PMICurveOutline& theOutline) override
    {
        myTrace += "C" + std::to_string (theOutline.NumberOfCurves());
    }
    void operator() (const ModelData_PMICurve2dOutline&) override { myTrace += "c"; }
    bool VisitEnter (const ModelData_PMICompositeOutline&) override { myTrace += "["; return myEnter; }
    void VisitLeave (const ModelData_PMICompositeOutline&) override { myTrace += "]"; }
};

// Makes a straight segment from the origin along X. The length must not be zero, because
// GC_MakeSegment cannot join two coincident points and Value() would then throw.
ModelData_Curve Segment (double theLength)
{
    const Handle (Geom_Curve) aSeg = Handle (Geom_TrimmedCurve) (GC_MakeSegment (gp_Pnt (0, 0, 0), gp_Pnt (theLength, 0, 0)).Value());
    return ModelData_Curve (aSeg, ModelData_CT_Trimmed);
}

// Reads the plane's side of the link from its implementation, so a stale or doubled entry is seen
// even when the element itself names the right plane. The plane must not be null.
size_t ListSize (const ModelData_PMIPlane& thePlane)
{
    return static_cast<const internal::ModelData_PMIPlaneImpl*> (thePlane.Impl())->GraphicalElements().size();
}

} // namespace

TEST (ModelData_PMIGraphicalElementTest, TextComponentDefaults)
{
    // Getters on a null component return empty or zero values and do not fail.
    ModelData_PMITextComponent aNull;
    EXPECT_TRUE (aNull.Text().IsEmpty());
    EXPECT_EQ (aNull.FontSize(), 0.f);
    EXPECT_EQ (aNull.TextOrigin().X(), 0.0);
    EXPECT_TRUE (aNull.Outline().IsNull());

    ModelData_PMITextComponent aBySize;
    // Setting any one property creates the component; the others then hold their defaults.
    aBySize.SetFontSize (3.5f);
    ASSERT_FALSE (aBySize.IsNull());
    EXPECT_TRUE (aBySize.Text().IsEmpty());
    EXPECT_EQ (aBySize.TextOrigin().Y(), 0.0);
    EXPECT_EQ (aBySize.FontSize(), 3.5f);

    ModelData_PMITextComponent aByText;
    aByText.SetText ("10 H7");
    // An existing component whose size was never set reports 16, whereas a null one reports 0.
    EXPECT_EQ (aByText.FontSize(), 16.f);
    aByText.SetTextOrigin (ModelData_Point2d (1.0, 2.0));
    EXPECT_EQ (aByText.TextOrigin().Y(), 2.0);

    ModelData_PMITextComponent aByNullOutline;
    aByNullOutline.SetOutline (ModelData_PMIOutline());
    EXPECT_TRUE (aByNullOutline.IsNull());
}

TEST (ModelData_PMIGraphicalElementTest, ComponentsInOrderAndCompareType)
{
    ModelData_PMICurveOutline anOutline;
    anOutline.Append (Segment (1.0));
    const ModelData_PMIOutlinedComponent anOutlined (anOutline);
    ModelData_PMITextComponent aText;
    aText.SetText ("A");
    EXPECT_TRUE (ModelData_PMIOutlinedComponent (ModelData_PMIOutline()).IsNull());

    ModelData_PMIGraphicalElement anElement;
    EXPECT_TRUE (anElement.IsEmpty());
    // A null component is ignored and does not even create the element.
    anElement.AddComponent (ModelData_PMIGraphicalElementComponent());
    EXPECT_TRUE (anElement.IsNull());
    anElement.AddComponent (anOutlined);
    anElement.AddComponent (aText);
    // The same component is added a second time and counts again, hence three components and
    // "OTO".
    anElement.AddComponent (anOutlined);
    ASSERT_FALSE (anElement.IsNull());
    EXPECT_EQ (anElement.NumberOfComponents(), 3u);
    EXPECT_EQ (anElement.TypeId(), 1130);

    ComponentRecorder aRecorder;
    anElement.Accept (aRecorder);
    EXPECT_EQ (aRecorder.myKinds, "OTO");

    ModelData_PMIGraphicalElement::ComponentIterator anIt (anElement);
    // Each returned reference is used only before the next call of Next().
    const ModelData_PMIGraphicalElementComponent& aFirst = anIt.Next();
    EXPECT_TRUE (ModelData_PMIOutlinedComponent::CompareType (aFirst));
    EXPECT_FALSE (ModelData_PMITextComponent::CompareType (aFirst));
    const ModelData_PMIGraphicalElementComponent& aSecond = anIt.Next();
    EXPECT_TRUE (ModelData_PMITextComponent::CompareType (aSecond));
    EXPECT_FALSE (ModelData_PMIOutlinedComponent::CompareType (aSecond));
    // The static_cast is justified by the CompareType check just before it.
    EXPECT_TRUE (static_cast<const ModelData_PMITextComponent&> (aSecond).Text() == Base_UTF16String ("A"));
    EXPECT_TRUE (anIt.HasNext());
    anIt.Next();
    EXPECT_FALSE (anIt.HasNext());
    // A null component matches no type, and a null element gives an iterator with nothing to
    // return.
    EXPECT_FALSE (ModelData_PMITextComponent::CompareType (ModelData_PMIGraphicalElementComponent()));
    EXPECT_FALSE (ModelData_PMIGraphicalElement::ComponentIterator (ModelData_PMIGraphicalElement()).HasNext());
}

TEST (ModelData_PMIGraphicalElementTest, PlaneMembershipFollowsSetPlane)
{
    // The doubled parentheses make this a variable; with a single pair the line could be read as
    // the declaration of a function. A plane made this way already has geometry, with its normal
    // along Z, while a null plane has none.
    const ModelData_PMIPlane aXY ((ModelData_BaseObject::initialized()));
    const Handle (Geom_Plane) aGeom = aXY.Plane();
    ASSERT_FALSE (aGeom.IsNull());
    EXPECT_NEAR (aGeom->Axis().Direction().Z(), 1.0, 1e-12);
    EXPECT_EQ (aXY.TypeId(), 1125);
    EXPECT_TRUE (ModelData_PMIPlane().Plane().IsNull());

    ModelData_PMIPlane aA ((ModelData_BaseObject::initialized()));
    ModelData_PMIPlane aB (ModelData_Plane (0.0, 1.0, 0.0, 0.0), "front");
    EXPECT_TRUE (aB.Name() == Base_UTF16String ("front"));

    ModelData_PMIGraphicalElement anElement;
    anElement.SetPlane (ModelData_PMIPlane());
    EXPECT_TRUE (anElement.IsNull());
    // Assigning a real plane creates the element and also enters it in the plane's list.
    anElement.SetPlane (aA);
    ASSERT_FALSE (anElement.IsNull());
    EXPECT_TRUE (anElement.Plane() == aA);
    EXPECT_EQ (ListSize (aA), 1u);

    // Moving to another plane must update both lists, or the element would be counted on two
    // planes.
    anElement.SetPlane (aB);
    EXPECT_EQ (ListSize (aA), 0u);
    EXPECT_EQ (ListSize (aB), 1u);
    // Setting the same plane again must not enter the element twice.
    anElement.SetPlane (aB);
    EXPECT_EQ (ListSize (aB), 1u);
    EXPECT_TRUE (anElement.Plane() == aB);

    // Releasing the last handle of the plane leaves the element planeless.
    aB.Nullify();
    EXPECT_TRUE (anElement.Plane().IsNull());
    anElement.SetPlane (aA);
    EXPECT_TRUE (anElement.Plane() == aA);
}

// The plane may hold the only reference to an element that moves away.
TEST (ModelData_PMIGraphicalElementTest, MovingAnElementOwnedOnlyByItsPlane)
{
    ModelData_PMIPlane aA ((ModelData_BaseObject::initialized()));
    ModelData_PMIPlane aB ((ModelData_BaseObject::initialized()));
    {
        // When this block ends the local handle is gone, and the element lives on only through the
        // list of aA.
        ModelData_PMIGraphicalElement anElement ((ModelData_BaseObject::initialized()));
        anElement.SetPlane (aA);
    }
    const internal::ModelData_PMIPlaneImpl* anA = static_cast<const internal::ModelData_PMIPlaneImpl*> (aA.Impl());
    // Taking the front needs a list that is not empty, which holds only if the plane has kept the
    // element alive.
    ModelData_PMIGraphicalElement anOnlyInA = anA->GraphicalElements().front();
    anOnlyInA.SetPlane (aB);
    EXPECT_EQ (ListSize (aA), 0u);
    EXPECT_EQ (ListSize (aB), 1u);
}

TEST (ModelData_PMIOutlineTest, ListsAndCompositeVisit)
{
    ModelData_PMICurveOutline aCurves;
    EXPECT_TRUE (aCurves.IsEmpty());
    // A null curve is dropped without creating the outline, so only the two segments count below.
    aCurves.Append (ModelData_Curve());
    EXPECT_TRUE (aCurves.IsNull());
    aCurves.Append (Segment (1.0));
    aCurves.Append (Segment (2.0));
    EXPECT_EQ (aCurves.NumberOfCurves(), 2u);
    // Indices start at 0, so this is the second segment.
    EXPECT_FALSE (aCurves.Curve (1).IsNull());

    ModelData_PMICompositeOutline anInner;
    anInner.Append (aCurves);
    ModelData_PMICompositeOutline anOuter;
    anOuter.Append (ModelData_PMIOutline());
    EXPECT_TRUE (anOuter.IsNull());
    anOuter.Append (aCurves);
    // The inner composite is kept as one child and not flattened, so the outer one has two
    // outlines: the curves at 0 and the composite at 1.
    anOuter.Append (anInner);
    EXPECT_EQ (anOuter.NumberOfOutlines(), 2u);
    EXPECT_TRUE (ModelData_PMICompositeOutline::CompareType (anOuter.Outline (1)));
    EXPECT_TRUE (ModelData_PMICurveOutline::CompareType (anOuter.Outline (0)));
    EXPECT_FALSE (ModelData_PMICurve2dOutline::CompareType (anOuter.Outline (0)));
    EXPECT_FALSE (ModelData_PMICurveOutline::CompareType (ModelData_PMIOutline()));

    OutlineRecorder aRecorder;
    anOuter.Accept (aRecorder);
    // The outer composite opens, its two curves follow, then the inner composite with the same two
    // curves, and both close.
    EXPECT_EQ (aRecorder.myTrace, "[C2[C2]]");

    OutlineRecorder aRefusing;
    aRefusing.myEnter = false;
    anOuter.Accept (aRefusing);
    // Entry is refused at the outer composite, so neither the curves nor the inner composite are
    // reached.
    EXPECT_EQ (aRefusing.myTrace, "[]");
}

} // namespace PMIGraphicalElementTest

// Walking IFC4 entities: the order of the calls with and without the
// supertypes, a VisitEnter that refuses, the unique-entity record, and the
// typed accessors of the selects.

#include <IFC4Test.hxx>

#include <IFC4Base_UniqueEntityVisitor.hxx>
#include <IFC4Schema_IfcAdvancedFace.hxx>
#include <IFC4Schema_IfcAreaMeasureEntity.hxx>
#include <IFC4Schema_IfcAxis2Placement.hxx>
#include <IFC4Schema_IfcAxis2Placement2D.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCircle.hxx>
#include <IFC4Schema_IfcColour.hxx>
#include <IFC4Schema_IfcColourRgb.hxx>
#include <IFC4Schema_IfcCurveStyle.hxx>
#include <IFC4Schema_IfcEdgeCurve.hxx>
#include <IFC4Schema_IfcEdgeLoop.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcGeometricSetSelect.hxx>
#include <IFC4Schema_IfcLabelEntity.hxx>
#include <IFC4Schema_IfcLengthMeasureEntity.hxx>
#include <IFC4Schema_IfcMeasureValue.hxx>
#include <IFC4Schema_IfcMeasureValueEntity.hxx>
#include <IFC4Schema_IfcOrientedEdge.hxx>
#include <IFC4Schema_IfcParameterValueEntity.hxx>
#include <IFC4Schema_IfcPlane.hxx>
#include <IFC4Schema_IfcPresentationStyleSelect.hxx>
#include <IFC4Schema_IfcPropertySet.hxx>
#include <IFC4Schema_IfcPropertySetDefinitionSelect.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFC4Schema_IfcSimpleValue.hxx>
#include <IFC4Schema_IfcSurfaceStyleRendering.hxx>
#include <IFC4Schema_IfcSurfaceStyleElementSelect.hxx>
#include <IFC4Schema_IfcTextEntity.hxx>
#include <IFC4Schema_IfcTrimmingSelect.hxx>
#include <IFC4Schema_IfcValue.hxx>
#include <IFC4Schema_IfcVertexPoint.hxx>

#include <gtest/gtest.h>

#include <algorithm>

namespace IFC4Schema_VisitTestLocal {

namespace vi = velto::internal;
using IFC4Test::Select;
using IFC4Test::Value;

// Pins down the calls an entity makes on a visitor and what the selects give back. The walking
// tests build a small graph in memory, pass a recorder to Accept and compare its log, strings such
// as "enter IfcPlane", with an expected list. The second argument of Accept decides whether the
// supertype levels are walked too, and the names in myRefused make the recorder turn a class down.
// Each walk has a recorder of its own, so no log mixes two walks. The last test needs no visitor.
typedef std::vector<std::string> Calls;

// Gives a placement with a location and no axes, so a walk from it reaches exactly one further
// entity, the point.
boost::intrusive_ptr<vi::IFC4Schema_IfcAxis2Placement3D> Placement()
{
    auto aPlacement = vi::make_intrusive<vi::IFC4Schema_IfcAxis2Placement3D>();
    aPlacement->Location = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
    return aPlacement;
}

// The nesting of the supertype levels, and the position visited at its level.
TEST (IFC4Schema_Visit, PlaneWithSupertypes)
{
    auto aPlane = vi::make_intrusive<vi::IFC4Schema_IfcPlane>();
    // The position is a reference of IfcElementarySurface, one level above the plane. That is what
    // makes the place of its calls in the log worth checking.
    aPlane->Position = Placement();
    IFC4Test::Recorder aRecorder;
    aPlane->Accept (aRecorder, true);
    // Each level is entered, then its supertypes are walked to the end, then its own references,
    // and last it is left. The point is a reference of IfcPlacement, so its calls come after the
    // levels above IfcPlacement have closed and before IfcPlacement itself does.
    const Calls aPlacementVisit = {
        "enter IfcAxis2Placement3D", "enter IfcPlacement", "enter IfcGeometricRepresentationItem", "enter IfcRepresentationItem",
        "leave IfcRepresentationItem", "leave IfcGeometricRepresentationItem",
        "enter IfcCartesianPoint", "enter IfcPoint", "enter IfcGeometricRepresentationItem", "enter IfcRepresentationItem",
        "leave IfcRepresentationItem", "leave IfcGeometricRepresentationItem", "leave IfcPoint", "leave IfcCartesianPoint",
        "leave IfcPlacement", "leave IfcAxis2Placement3D" };
    // Stops at the leaving of IfcSurface, because the placement's calls belong between that and
    // the leaving of IfcElementarySurface.
    Calls anExpected = { "enter IfcPlane", "enter IfcElementarySurface", "enter IfcSurface", "enter IfcGeometricRepresentationItem",
                         "enter IfcRepresentationItem", "leave IfcRepresentationItem", "leave IfcGeometricRepresentationItem",
                         "leave IfcSurface" };
    anExpected.insert (anExpected.end(), aPlacementVisit.begin(), aPlacementVisit.end());
    anExpected.insert (anExpected.end(), { "leave IfcElementarySurface", "leave IfcPlane" });
    EXPECT_EQ (aRecorder.myCalls, anExpected);

    // Without the supertypes the position, held at the supertype's level,
    // is not reached.
    IFC4Test::Recorder anOwn;
    aPlane->Accept (anOwn, false);
    EXPECT_EQ (anOwn.myCalls, (Calls { "enter IfcPlane", "leave IfcPlane" }));

    // The generic entry of every entity goes the same way.
    IFC4Test::Recorder aGeneric;
    // The casts pick the overload that takes the base entity and the base visitor, used when the
    // concrete class is not known. It must lead to the same calls as the typed one.
    static_cast<const vi::P21Schema_BaseEntity&> (*aPlane).Accept (static_cast<vi::P21Base_EntityVisitor&> (aGeneric), true);
    EXPECT_EQ (aGeneric.myCalls, anExpected);
}

// A refusing VisitEnter: its level's supertypes and references are skipped,
// its VisitLeave still comes, and the levels below go on with theirs.
TEST (IFC4Schema_Visit, RefusedLevels)
{
    auto aCurve = vi::make_intrusive<vi::IFC4Schema_IfcEdgeCurve>();
    // The start vertex is a reference of IfcEdge and the geometry one of IfcEdgeCurve itself, so
    // the two can be cut off separately. The end vertex stays null.
    aCurve->EdgeStart = vi::make_intrusive<vi::IFC4Schema_IfcVertexPoint>();
    aCurve->EdgeGeometry = vi::make_intrusive<vi::IFC4Schema_IfcCircle>();

    IFC4Test::Recorder aRefuseAll;
    aRefuseAll.myRefused = { "IfcEdgeCurve" };
    aCurve->Accept (aRefuseAll, true);
    EXPECT_EQ (aRefuseAll.myCalls, (Calls { "enter IfcEdgeCurve", "leave IfcEdgeCurve" }));

    IFC4Test::Recorder aRefuseEdge;
    // Refusing IfcEdge already keeps the walk from the vertex. Should it be reached all the same,
    // its calls would appear in the log and fail the comparison. Refusing the circle keeps its
    // supertypes out of the log.
    aRefuseEdge.myRefused = { "IfcEdge", "IfcVertexPoint", "IfcCircle" };
    aCurve->Accept (aRefuseEdge, true);
    EXPECT_EQ (aRefuseEdge.myCalls, (Calls { "enter IfcEdgeCurve", "enter IfcEdge", "leave IfcEdge", "enter IfcCircle",
                                             "leave IfcCircle", "leave IfcEdgeCurve" }));

    // Own references only: the geometry, not the inherited vertices.
    IFC4Test::Recorder anOwn;
    // With the circle refused, its part of the log is just its own two calls. IfcEdge must not
    // show up at all, since the supertype levels are switched off.
    anOwn.myRefused = { "IfcCircle" };
    aCurve->Accept (anOwn, false);
    EXPECT_EQ (anOwn.myCalls, (Calls { "enter IfcEdgeCurve", "enter IfcCircle", "leave IfcCircle", "leave IfcEdgeCurve" }));
}

// Below a face: the bounds with everything under them, then the surface;
// null elements and empty selects are passed over.
TEST (IFC4Schema_Visit, FaceOrderAndNulls)
{
    auto aFace = vi::make_intrusive<vi::IFC4Schema_IfcAdvancedFace>();
    auto aBound = vi::make_intrusive<vi::IFC4Schema_IfcFaceOuterBound>();
    auto aLoop = vi::make_intrusive<vi::IFC4Schema_IfcEdgeLoop>();
    auto anEdge = vi::make_intrusive<vi::IFC4Schema_IfcOrientedEdge>();
    anEdge->EdgeElement = vi::make_intrusive<vi::IFC4Schema_IfcEdgeCurve>();
    // The null stands behind the edge here and in front of the bound below, so both a trailing and
    // a leading null are covered. After the leading one the walk has to go on to the next element.
    aLoop->EdgeList = { anEdge, nullptr };
    aBound->Bound = aLoop;
    aFace->Bounds = { nullptr, aBound };
    aFace->FaceSurface = vi::make_intrusive<vi::IFC4Schema_IfcPlane>();

    // The classes entered, in order.
    struct Firsts : IFC4Test::Recorder
    {
        // Reduces the log to the class names entered: "enter IfcPlane" becomes "IfcPlane", and the
        // "leave" strings are dropped. The length 6 covers the word and its space.
        Calls Entered() const
        {
            Calls anOut;
            for (const std::string& aCall : myCalls) {
                if (aCall.compare (0, 6, "enter ") == 0) {
                    anOut.push_back (aCall.substr (6));
                }
            }
            return anOut;
        }
    } aRecorder;
    // The supertypes have to be included, as in IFC4 the bounds and the surface are attributes of
    // classes above IfcAdvancedFace.
    aFace->Accept (aRecorder, true);
    const Calls anEntered = aRecorder.Entered();
    // Gives the place of the first entry of a class. For a class that was not entered it is the
    // length of the list, one past the last real place.
    auto aPosition = [&anEntered] (const char* theName) {
        return std::find (anEntered.begin(), anEntered.end(), theName) - anEntered.begin();
    };
    EXPECT_LT (aPosition ("IfcFaceOuterBound"), aPosition ("IfcEdgeLoop"));
    EXPECT_LT (aPosition ("IfcEdgeLoop"), aPosition ("IfcOrientedEdge"));
    EXPECT_LT (aPosition ("IfcOrientedEdge"), aPosition ("IfcEdgeCurve"));
    // The edge curve is the deepest class under the bound that is checked, so this comparison puts
    // the whole branch before the surface.
    EXPECT_LT (aPosition ("IfcEdgeCurve"), aPosition ("IfcPlane"));
    // One entry for a list of two elements: the null one causes no call.
    EXPECT_EQ (std::count (anEntered.begin(), anEntered.end(), "IfcOrientedEdge"), 1);

    auto aStyle = vi::make_intrusive<vi::IFC4Schema_IfcCurveStyle>();
    // Present but empty, which differs from an absent colour: the walk gets past the optional and
    // must then find that the select holds nothing. The colour is the style's own attribute, so
    // the supertypes can stay off.
    aStyle->CurveColour.emplace();
    IFC4Test::Recorder aStyleRecorder;
    aStyle->Accept (aStyleRecorder, false);
    EXPECT_EQ (aStyleRecorder.myCalls, (Calls { "enter IfcCurveStyle", "leave IfcCurveStyle" }));
}

// A measure value visits the value it holds between its own calls.
TEST (IFC4Schema_Visit, NestedTypedValue)
{
    auto aValue = Value<vi::IFC4Schema_IfcMeasureValueEntity> (
        Select<vi::IFC4Schema_IfcMeasureValue> (Value<vi::IFC4Schema_IfcLengthMeasureEntity> (2.5)));
    IFC4Test::Recorder aRecorder;
    aValue->Accept (aRecorder, true);
    // The select between the two values makes no calls of its own; the log goes straight from the
    // holder to the held value.
    EXPECT_EQ (aRecorder.myCalls, (Calls { "enter IfcMeasureValueEntity", "enter IfcLengthMeasureEntity",
                                           "leave IfcLengthMeasureEntity", "leave IfcMeasureValueEntity" }));
    IFC4Test::Recorder aRefusing;
    // Refusing the holder also skips the value inside it, by the same rule as for references.
    aRefusing.myRefused = { "IfcMeasureValueEntity" };
    aValue->Accept (aRefusing, true);
    EXPECT_EQ (aRefusing.myCalls, (Calls { "enter IfcMeasureValueEntity", "leave IfcMeasureValueEntity" }));
}

// A visitor that meets a shared entity twice handles it once.
TEST (IFC4Schema_Visit, UniqueEntities)
{
    // Joins the log of the recorder with the record of entities already met. One override links
    // them, and it does so for points alone.
    struct Once : IFC4Test::Recorder, vi::IFC4Base_UniqueEntityVisitor
    {
        using IFC4Test::Recorder::Enter;
        bool VisitEnter (vi::IFC4Schema_IfcCartesianPoint& thePoint) override
        {
            // Counted before the record is asked, so repeated meetings count as well.
            ++myMet;
            // True at the first meeting and false afterwards, which as the answer of VisitEnter
            // makes the walk skip whatever lies below a point already handled.
            return RecordAsVisited (thePoint);
        }
        int myMet = 0;
    } aVisitor;
    auto aPoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
    auto aTwin = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
    auto aShape = vi::make_intrusive<vi::IFC4Schema_IfcShapeRepresentation>();
    // The same point twice and a second object with equal content. The walk does not filter
    // repeats itself, so VisitEnter is called three times and answers true, false, true.
    aShape->Items = { aPoint, aPoint, aTwin };
    aShape->Accept (aVisitor, true);
    EXPECT_EQ (aVisitor.myMet, 3);
    EXPECT_FALSE (aVisitor.RecordAsVisited (*aPoint));
    EXPECT_FALSE (aVisitor.RecordAsVisited (*aTwin));
    // The shape was walked but not recorded, because the walk records nothing by itself; that is
    // left to the visitor. This first call records it, so the next one gives false.
    EXPECT_TRUE (aVisitor.RecordAsVisited (*aShape));
    EXPECT_FALSE (aVisitor.RecordAsVisited (*aShape));
}

// Accessors: the held object as its class (one more reference), null when
// empty or holding another class; subclasses count as their class.
TEST (IFC4Schema_Visit, SelectAccessors)
{
    auto a2D = vi::make_intrusive<vi::IFC4Schema_IfcAxis2Placement2D>();
    const auto aPlacement = Select<vi::IFC4Schema_IfcAxis2Placement> (a2D);
    // Taken after the select was filled, so the base count includes whatever the select holds.
    const int aCount = a2D->RefCount();
    {
        // The accessor hands out an owning pointer: the count rises by one while it lives and must
        // be back at the base once the block ends. A lasting difference would mean a reference
        // kept or dropped once too often.
        const boost::intrusive_ptr<vi::IFC4Schema_IfcAxis2Placement2D> aHeld = aPlacement.IfcAxis2Placement2D();
        EXPECT_EQ (aHeld.get(), a2D.get());
        EXPECT_EQ (a2D->RefCount(), aCount + 1);
    }
    EXPECT_EQ (a2D->RefCount(), aCount);
    EXPECT_FALSE (aPlacement.IfcAxis2Placement3D());
    EXPECT_FALSE (vi::IFC4Schema_IfcAxis2Placement().IfcAxis2Placement2D());

    // Both measures hold a plain number, so the class has to decide and not the kind of value: an
    // area is not handed out as a length.
    const auto aMeasure = Select<vi::IFC4Schema_IfcMeasureValue> (Value<vi::IFC4Schema_IfcAreaMeasureEntity> (1.));
    EXPECT_FALSE (aMeasure.IfcLengthMeasure());
    EXPECT_TRUE (Select<vi::IFC4Schema_IfcMeasureValue> (Value<vi::IFC4Schema_IfcLengthMeasureEntity> (1.)).IfcLengthMeasure());

    // These lines ask for a supertype of the class put in, a circle as a curve for example. Asking
    // for an unrelated class, such as a circle as a surface, must give null.
    EXPECT_TRUE (Select<vi::IFC4Schema_IfcGeometricSetSelect> (vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>()).IfcPoint());
    EXPECT_TRUE (Select<vi::IFC4Schema_IfcGeometricSetSelect> (vi::make_intrusive<vi::IFC4Schema_IfcCircle>()).IfcCurve());
    EXPECT_FALSE (Select<vi::IFC4Schema_IfcGeometricSetSelect> (vi::make_intrusive<vi::IFC4Schema_IfcCircle>()).IfcSurface());
    EXPECT_TRUE (Select<vi::IFC4Schema_IfcColour> (vi::make_intrusive<vi::IFC4Schema_IfcColourRgb>()).IfcColourSpecification());
    EXPECT_TRUE (Select<vi::IFC4Schema_IfcSurfaceStyleElementSelect> (vi::make_intrusive<vi::IFC4Schema_IfcSurfaceStyleRendering>())
                     .IfcSurfaceStyleShading());
    EXPECT_FALSE (Select<vi::IFC4Schema_IfcPresentationStyleSelect> (vi::make_intrusive<vi::IFC4Schema_IfcCurveStyle>()).IfcSurfaceStyle());
    EXPECT_TRUE (Select<vi::IFC4Schema_IfcPropertySetDefinitionSelect> (vi::make_intrusive<vi::IFC4Schema_IfcPropertySet>())
                     .IfcPropertySetDefinition());

    const auto aTrim = Select<vi::IFC4Schema_IfcTrimmingSelect> (Value<vi::IFC4Schema_IfcParameterValueEntity> (0.5));
    EXPECT_FALSE (aTrim.IfcCartesianPoint());
    // ASSERT, because the next line dereferences the pointer and must not run when it is null. The
    // exact comparison there is sound, as 0.5 has an exact binary form.
    ASSERT_TRUE (aTrim.IfcParameterValue());
    EXPECT_EQ (aTrim.IfcParameterValue()->myValue, 0.5);

    // The text sits directly in the value select, so there is no measure value to return.
    const auto aText = Select<vi::IFC4Schema_IfcValue> (Value<vi::IFC4Schema_IfcTextEntity> (vi::IFC4Schema_String ("t")));
    EXPECT_FALSE (aText.IfcMeasureValue());
    // A label and a text both hold a string but are separate classes, so a label is not returned
    // as a text.
    const auto aLabel = Select<vi::IFC4Schema_IfcSimpleValue> (Value<vi::IFC4Schema_IfcLabelEntity> (vi::IFC4Schema_String ("l")));
    EXPECT_TRUE (aLabel.IfcLabel());
    EXPECT_FALSE (aLabel.IfcText());
    EXPECT_FALSE (vi::IFC4Schema_IfcSimpleValue().IfcLabel());
}

} // namespace IFC4Schema_VisitTestLocal

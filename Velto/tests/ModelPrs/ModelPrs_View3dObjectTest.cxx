// The public View3d handles, the primitive objects against the kernel's own
// shapes, and the exploded view's offsets and scales.

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_AISAxis.hxx>
#include <ModelPrs_AssemblyExplodeHelper.hxx>
#include <ModelPrs_AssemblyExplodeNode.hxx>
#include <ModelPrs_View3dAxis.hxx>
#include <ModelPrs_View3dBoxObject.hxx>
#include <ModelPrs_View3dCylinderObject.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <ModelPrs_View3dTubeObject.hxx>

#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <BRep_Tool.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <unordered_map>

using velto::ModelData_Axis1Placement;
using velto::ModelData_Box;
using velto::ModelData_Color;
using velto::ModelData_Direction;
using velto::ModelData_Point;
using velto::ModelPrs_View3dObject;
using velto::internal::ModelPrs_AssemblyExplodeHelper;
using velto::internal::ModelPrs_AssemblyExplodeNode;

namespace {

// Checks the public object handles, the shapes behind the box, cylinder, tube and axis objects,
// and the arithmetic of the exploded view. The helpers go beneath the public interface: they fetch
// the AIS_Shape of a handle, compare shapes by their bounds and read a translation back. The
// explode tests build a tree of boxes, hand its root to the explode helper, whose constructor
// fills in the shift scales, and then apply shifts and read the resulting offsets. One of them
// recomputes every scale by comparing all pairs, as an independent check of the helper.
Handle (AIS_Shape) V3T_ShapeObject (const ModelPrs_View3dObject& theObject)
{
    return Handle (AIS_Shape)::DownCast (theObject.Impl()->Object());
}

// Compares bounds only, so shapes with different topology can match: the tube, a compound of two
// parts, is compared with one solid cylinder.
void V3T_ExpectSameBox (const TopoDS_Shape& theActual, const TopoDS_Shape& theExpected)
{
    Bnd_Box anActual, anExpected;
    BRepBndLib::Add (theActual, anActual);
    BRepBndLib::Add (theExpected, anExpected);
    double a[6], e[6];
    // Get returns the three minima and then the three maxima, so an index of 0 to 2 in a failure
    // message means the lower corner. The values include the gap of each box, which counts on both
    // sides of the comparison.
    anActual.Get (a[0], a[1], a[2], a[3], a[4], a[5]);
    anExpected.Get (e[0], e[1], e[2], e[3], e[4], e[5]);
    for (int anIndex = 0; anIndex < 6; ++anIndex) {
        EXPECT_NEAR (a[anIndex], e[anIndex], 1e-9) << anIndex;
    }
}

gp_XYZ V3T_Translation (const ModelPrs_View3dObject& theObject)
{
    // Kept in a named local, so that the reference taken from it below stays valid until the
    // translation has been copied out.
    const velto::ModelData_Transformation aTransformation = theObject.LocalTransformation();
    const gp_Trsf&                        aTrsf           = aTransformation;
    return aTrsf.TranslationPart();
}

} // namespace

TEST (ModelPrs_View3dObjectTest, HandlesShareAndCompare)
{
    const ModelPrs_View3dObject aNull;
    EXPECT_TRUE (aNull.IsNull());
    EXPECT_EQ (aNull.Impl(), nullptr);
    // A null object is not the same even as itself, so IsSame cannot stand in for a null check.
    EXPECT_FALSE (aNull.IsSame (aNull));
    // Operations on null handles change nothing and read as empty values.
    ModelPrs_View3dObject aCopyOfNull = aNull;
    aCopyOfNull.SetLocalTransformation (velto::ModelData_Transformation (gp_Trsf()));
    EXPECT_EQ (aCopyOfNull.LocalTransformation().operator const gp_Trsf&().Form(), gp_Identity);

    // The second way to be null: there is an implementation, but it holds no kernel object. The
    // extra parentheses are needed, since without them the line would declare a function.
    const ModelPrs_View3dObject aWrappedNull ((Handle (AIS_InteractiveObject)()));
    EXPECT_NE (aWrappedNull.Impl(), nullptr);
    EXPECT_TRUE (aWrappedNull.IsNull());

    Handle (AIS_Shape) aKernel = new AIS_Shape (BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    EXPECT_TRUE (aKernel->LocalTransformationGeom().IsNull());
    const ModelPrs_View3dObject aFirst (aKernel);
    const ModelPrs_View3dObject aSecond (aKernel);
    const ModelPrs_View3dObject aCopy = aFirst;
    // The kernel object had no transformation two checks earlier, so wrapping it has set one.
    EXPECT_FALSE (aKernel->LocalTransformationGeom().IsNull());
    // IsSame looks at the kernel object, which both handles share. Equality is stricter: it holds
    // for a copy, but not for two handles that wrapped the same object separately.
    EXPECT_TRUE (aFirst.IsSame (aSecond));
    EXPECT_FALSE (aFirst == aSecond);
    EXPECT_TRUE (aFirst == aCopy);
    std::unordered_map<ModelPrs_View3dObject, int, velto::ModelPrs_View3dObjectHash> aMap;
    aMap[aFirst]  = 1;
    aMap[aSecond] = 2;
    aMap[aCopy]   = 3;
    // The hash and the equality have to agree. aFirst and aSecond stay separate keys although they
    // show one object, while aCopy finds the entry of aFirst and overwrites its 1 with 3.
    EXPECT_EQ (aMap.size(), 2u);
    EXPECT_EQ (aMap[aFirst], 3);
}

TEST (ModelPrs_View3dObjectTest, TranslationIsAnOffsetFromTheBasePosition)
{
    Handle (AIS_Shape) aKernel = new AIS_Shape (BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    gp_Trsf            aBase;
    aBase.SetTranslation (gp_Vec (5, 0, 0));
    // Has to come before the wrapping, because the handle takes the position it finds then as its
    // base.
    aKernel->SetLocalTransformation (aBase);
    ModelPrs_View3dObject anObject (aKernel);
    // Impl() gives a pointer to const, and SetTranslation changes the object.
    auto*                 anImpl = const_cast<velto::internal::ModelPrs_View3dObjectImpl*> (anObject.Impl());
    gp_Vec                anOffset (1, 0, 0);
    anImpl->SetTranslation (anOffset);
    anImpl->SetTranslation (anOffset);
    // The offset is applied to the base and not to the current position: 5 + 1 = 6 after both
    // calls, where adding up would give 7.
    EXPECT_TRUE (V3T_Translation (anObject).IsEqual (gp_XYZ (6, 0, 0), 1e-12));
    gp_Trsf aMoved;
    aMoved.SetTranslation (gp_Vec (0, 7, 0));
    anObject.SetLocalTransformation (velto::ModelData_Transformation (aMoved));
    // SetLocalTransformation replaces the whole placement; neither the base nor the offset is
    // added to it.
    EXPECT_TRUE (V3T_Translation (anObject).IsEqual (gp_XYZ (0, 7, 0), 1e-12));
    gp_Vec aZero;
    anImpl->SetTranslation (aZero);
    // The base is still the 5 in x found at wrapping. Setting a transformation did not move it, so
    // a zero offset drops the 7 in y and returns there.
    EXPECT_TRUE (V3T_Translation (anObject).IsEqual (gp_XYZ (5, 0, 0), 1e-12));
}

TEST (ModelPrs_View3dObjectTest, PrimitivesMatchTheKernelShapes)
{
    const ModelData_Color          aColor (0.2f, 0.4f, 0.6f, 0.25f);
    const ModelData_Axis1Placement anAxis (ModelData_Point (1, 2, 3), ModelData_Direction (gp_Dir (0, 1, 1)));
    const gp_Ax2                   anAx2 (gp_Pnt (1, 2, 3), gp_Dir (0, 1, 1));

    const velto::ModelPrs_View3dBoxObject aBox (ModelData_Box (ModelData_Point (-1, -2, -3), ModelData_Point (4, 5, 6)), aColor);
    V3T_ExpectSameBox (V3T_ShapeObject (aBox)->Shape(), BRepPrimAPI_MakeBox (gp_Pnt (-1, -2, -3), gp_Pnt (4, 5, 6)).Shape());
    // Alpha is opacity and the kernel stores transparency: 1 - 0.25 = 0.75.
    EXPECT_NEAR (V3T_ShapeObject (aBox)->Transparency(), 0.75, 1e-6);
    EXPECT_TRUE (V3T_ShapeObject (aBox)->HasColor());

    const velto::ModelPrs_View3dCylinderObject aCylinder (anAxis, 2.0, 7.0, aColor);
    V3T_ExpectSameBox (V3T_ShapeObject (aCylinder)->Shape(), BRepPrimAPI_MakeCylinder (anAx2, 2.0, 7.0).Shape());

    const velto::ModelPrs_View3dTubeObject aTube (anAxis, 2.0, 3.0, 7.0, aColor);
    // The handle returned by the helper is a temporary, but aTube keeps the AIS_Shape alive and so
    // the reference to its shape stays valid.
    const TopoDS_Shape&                    aTubeShape = V3T_ShapeObject (aTube)->Shape();
    EXPECT_EQ (aTubeShape.ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ (aTubeShape.NbChildren(), 2);
    // The outer radius of 3 alone decides the bounds; the inner wall lies within them.
    V3T_ExpectSameBox (aTubeShape, BRepPrimAPI_MakeCylinder (anAx2, 3.0, 7.0).Shape());

    // With equal radii the two walls coincide, and the tube must still have both parts.
    const velto::ModelPrs_View3dTubeObject anEqual (anAxis, 2.0, 2.0, 7.0, ModelData_Color (1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ (V3T_ShapeObject (anEqual)->Shape().NbChildren(), 2);
    EXPECT_NEAR (V3T_ShapeObject (anEqual)->Transparency(), 0.0, 1e-9);
}

TEST (ModelPrs_View3dObjectTest, DegenerateBoxes)
{
    ModelData_Box anEmpty;
    anEmpty.Clear();
    struct Case
    {
        const char*      myName;
        ModelData_Box    myBox;
        TopAbs_ShapeEnum myType;
        // Read only for the wire cases; a vertex leaves the loop before the edges are counted.
        int              myEdges;
    };
    const Case THE_CASES[] = {
        {"point", ModelData_Box (ModelData_Point (3, 3, 3), ModelData_Point (3, 3, 3)), TopAbs_VERTEX, 0},
        {"empty", anEmpty, TopAbs_VERTEX, 0},
        {"flat in x", ModelData_Box (ModelData_Point (2, 0, 0), ModelData_Point (2, 1, 1)), TopAbs_WIRE, 3},
        {"flat in y", ModelData_Box (ModelData_Point (0, 2, 0), ModelData_Point (1, 2, 1)), TopAbs_WIRE, 3},
        {"flat in z", ModelData_Box (ModelData_Point (0, 0, 2), ModelData_Point (1, 1, 2)), TopAbs_WIRE, 3},
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const velto::ModelPrs_View3dBoxObject anObject (aCase.myBox, ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f));
        const TopoDS_Shape&                   aShape = V3T_ShapeObject (anObject)->Shape();
        ASSERT_EQ (aShape.ShapeType(), aCase.myType);
        if (aCase.myType == TopAbs_VERTEX) {
            // The vertex lies at the origin, compared with zero tolerance, even for the box at (3,
            // 3, 3). That is why the bounds checks further down are skipped for these cases.
            EXPECT_TRUE (BRep_Tool::Pnt (TopoDS::Vertex (aShape)).IsEqual (gp_Pnt (0, 0, 0), 0.0));
            continue;
        }
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
        // Three edges and not four: the outline of a flat box is an open wire. Three sides of a
        // rectangle still touch all four corners, so the bounds can be compared with the full box.
        EXPECT_EQ (anEdges.Extent(), aCase.myEdges);
        EXPECT_FALSE (aShape.Closed());
        Bnd_Box aBounds;
        BRepBndLib::Add (aShape, aBounds);
        // The corners returned by Bnd_Box are widened by its gap, which comes from the edge
        // tolerance. Without this they would lie outside the corners of the source box.
        aBounds.SetGap (0.0);
        const gp_Pnt& aMin = aCase.myBox.MinCorner();
        const gp_Pnt& aMax = aCase.myBox.MaxCorner();
        EXPECT_TRUE (aBounds.CornerMin().IsEqual (aMin, 1e-6));
        EXPECT_TRUE (aBounds.CornerMax().IsEqual (aMax, 1e-6));
    }
}

TEST (ModelPrs_View3dObjectTest, AxisObjects)
{
    const velto::ModelPrs_View3dAxis anAxis (ModelData_Axis1Placement (ModelData_Point (0, 0, 0), ModelData_Direction (gp::DZ())), 50.0);
    Handle (velto::internal::ModelPrs_AISAxis) anObject = Handle (velto::internal::ModelPrs_AISAxis)::DownCast (anAxis.Impl()->Object());
    ASSERT_FALSE (anObject.IsNull());
    EXPECT_EQ (anObject->Type(), AIS_KOI_Datum);
    // AIS tells kinds of interactive object apart by type and signature together, so both values
    // are fixed here.
    EXPECT_EQ (anObject->Signature(), 2);
    EXPECT_TRUE (anObject->AcceptDisplayMode (0));
    EXPECT_FALSE (anObject->AcceptDisplayMode (1));
}

namespace {

//! A node of a test tree with a kernel object at the box.
ModelPrs_AssemblyExplodeNode* V3T_Node (const gp_Pnt& theMin, const gp_Pnt& theMax, bool theShown = true)
{
    auto* aNode  = new ModelPrs_AssemblyExplodeNode();
    // The box is set for hidden nodes as well; only the presentation depends on theShown.
    aNode->myBox = ModelData_Box (ModelData_Point (theMin.X(), theMin.Y(), theMin.Z()), ModelData_Point (theMax.X(), theMax.Y(), theMax.Z()));
    if (theShown) {
        aNode->myPresentation = ModelPrs_View3dObject (new AIS_Shape (BRepPrimAPI_MakeBox (theMin, theMax).Shape()));
    }
    return aNode;
}

// The test shapes are built in place with no transformation of their own, so the whole translation
// is the explode offset. The node must have a presentation.
gp_XYZ V3T_Offset (const ModelPrs_AssemblyExplodeNode* theNode)
{
    return V3T_Translation (theNode->myPresentation);
}

} // namespace

TEST (ModelPrs_AssemblyExplodeTest, OffsetsFollowTheShift)
{
    auto* aRoot  = V3T_Node (gp_Pnt (-10, -10, -10), gp_Pnt (10, 10, 10));
    auto* aLeft  = aRoot->AddChild (V3T_Node (gp_Pnt (-10, -1, -1), gp_Pnt (-8, 1, 1)));  // centre (-9, 0, 0)
    auto* aRight = aRoot->AddChild (V3T_Node (gp_Pnt (8, -1, -1), gp_Pnt (10, 1, 1)));    // centre (9, 0, 0)
    auto* aHidden = aRoot->AddChild (V3T_Node (gp_Pnt (0, 0, 0), gp_Pnt (1, 1, 1), false));
    // The scales are ready once the constructor returns. A trial shift of 5, half the 10.0 given
    // here, moves the left part by -45 to x from -55 to -53 and the right one to 53 to 55, both
    // outside the root's box of -10 to 10.
    ModelPrs_AssemblyExplodeHelper aHelper (aRoot, 10.0);
    // Far apart: neither overlaps a larger part after the trial explosion.
    EXPECT_EQ (aLeft->myShiftScale, 0.0);
    EXPECT_EQ (aRight->myShiftScale, 0.0);
    const struct
    {
        double myShift;
        double myFactor;
    } THE_SHIFTS[] = {{0.0, 0.0}, {0.5, 0.5}, {25.0, 10.0}, {-2.0, -2.0}};
    // The offset is the centre of the part times the shift, with the shift capped at the 10.0 of
    // the constructor and negative values let through. aLeft goes to -4.5 for 0.5, to -90 for 25
    // and to 18 for -2, so each call sets the offset anew and adds nothing to the last one.
    for (const auto& aShift : THE_SHIFTS) {
        SCOPED_TRACE (aShift.myShift);
        aHelper.TransformWithShiftValue (aShift.myShift);
        EXPECT_TRUE (V3T_Offset (aLeft).IsEqual (gp_XYZ (-9, 0, 0) * aShift.myFactor, 1e-12));
        EXPECT_TRUE (V3T_Offset (aRight).IsEqual (gp_XYZ (9, 0, 0) * aShift.myFactor, 1e-12));
        // The explosion starts from the centre of the root's box, so the root never moves.
        EXPECT_TRUE (V3T_Offset (aRoot).IsEqual (gp_XYZ (0, 0, 0), 1e-12));
    }
    // The qualified call asks the base class and not the object's own IsNull: the shifts must not
    // have given the hidden node an implementation.
    EXPECT_TRUE (aHidden->myPresentation.Base_PublicObject::IsNull());
    EXPECT_EQ (aHelper.Shift(), -2.0);
}

TEST (ModelPrs_AssemblyExplodeTest, NestedPartsGetLargerShares)
{
    // A big part with a small one inside, and a tiny part inside three
    // overlapping larger ones.
    auto* aRoot  = V3T_Node (gp_Pnt (-100, -100, -100), gp_Pnt (100, 100, 100), false);
    // aBig and aSmall share the centre (30, 0, 0), and the four parts below share (-40, 0, 0).
    // Parts with one centre move together, so they still overlap after any trial shift. A shift of
    // 5 moves them by 150 and -200, clear of the root's box.
    auto* aBig   = aRoot->AddChild (V3T_Node (gp_Pnt (10, -10, -10), gp_Pnt (50, 10, 10)));
    auto* aSmall = aRoot->AddChild (V3T_Node (gp_Pnt (28, -1, -1), gp_Pnt (32, 1, 1)));
    auto* aA     = aRoot->AddChild (V3T_Node (gp_Pnt (-60, -10, -10), gp_Pnt (-20, 10, 10)));
    auto* aB     = aRoot->AddChild (V3T_Node (gp_Pnt (-59, -9, -9), gp_Pnt (-21, 9, 9)));
    auto* aC     = aRoot->AddChild (V3T_Node (gp_Pnt (-58, -8, -8), gp_Pnt (-22, 8, 8)));
    auto* aTiny  = aRoot->AddChild (V3T_Node (gp_Pnt (-41, -1, -1), gp_Pnt (-39, 1, 1)));
    ModelPrs_AssemblyExplodeHelper aHelper (aRoot, 10.0);
    // A part counts itself and each larger part it overlaps; from a count of 2 on, the scale is
    // the square root of the count over 9. aSmall has 2, aB 2, aC 3 and aTiny 4, hence 2 / 9. aBig
    // and aA meet nothing larger and stay at 0.
    EXPECT_DOUBLE_EQ (aSmall->myShiftScale, std::sqrt (2.0) / 9.0);
    EXPECT_DOUBLE_EQ (aTiny->myShiftScale, 2.0 / 9.0);
    EXPECT_EQ (aBig->myShiftScale, 0.0);
    EXPECT_EQ (aA->myShiftScale, 0.0);
    EXPECT_DOUBLE_EQ (aB->myShiftScale, std::sqrt (2.0) / 9.0);
    EXPECT_DOUBLE_EQ (aC->myShiftScale, std::sqrt (3.0) / 9.0);
    aHelper.TransformWithShiftValue (1.0);
    EXPECT_GT (V3T_Offset (aSmall).X(), V3T_Offset (aBig).X());
    // Centre times shift times (1 + scale): about 34.71 against 30 for aBig, so the small part
    // leaves the big one although both have the same centre.
    EXPECT_NEAR (V3T_Offset (aSmall).X(), 30.0 * (1.0 + std::sqrt (2.0) / 9.0), 1e-12);

    // A lone root is its own centre of explosion, so its offset is zero at every shift.
    ModelPrs_AssemblyExplodeHelper aSingle (V3T_Node (gp_Pnt (0, 0, 0), gp_Pnt (1, 1, 1)), 10.0);
    aSingle.TransformWithShiftValue (5.0);
    EXPECT_TRUE (V3T_Offset (aSingle.Root()).IsEqual (gp_XYZ (0, 0, 0), 1e-12));
}

TEST (ModelPrs_AssemblyExplodeTest, ScalesEqualThePairwiseRule)
{
    // The fixed seed makes a failure repeatable. No expected value is written down, because the
    // scales are recomputed below from whatever boxes were drawn.
    std::mt19937                           aRandom (7);
    std::uniform_real_distribution<double> aPos (-50.0, 50.0), aSize (0.1, 30.0);
    auto*                                  aRoot = V3T_Node (gp_Pnt (-80, -80, -80), gp_Pnt (80, 80, 80));
    std::vector<ModelPrs_AssemblyExplodeNode*> aNodes {aRoot};
    for (int anIndex = 0; anIndex < 300; ++anIndex) {
        const gp_Pnt aMin (aPos (aRandom), aPos (aRandom), aPos (aRandom));
        // Some boxes repeat a size, so that equal volumes occur.
        const double aDX = anIndex % 10 == 0 ? 4.0 : aSize (aRandom);
        // Every tenth box is a cube of side 4, with a nominal volume of 64. The root stays at
        // index 0 of aNodes, ahead of the 300 children.
        aNodes.push_back (aRoot->AddChild (V3T_Node (aMin, aMin.Translated (gp_Vec (aDX, anIndex % 10 == 0 ? 4.0 : aSize (aRandom), anIndex % 10 == 0 ? 4.0 : aSize (aRandom))))));
    }
    ModelPrs_AssemblyExplodeHelper aHelper (aRoot, 10.0);

    const gp_Pnt        aCentre (0, 0, 0);
    std::vector<Bnd_Box> aBoxes;
    std::vector<double>  aVolumes;
    for (ModelPrs_AssemblyExplodeNode* aNode : aNodes) {
        const gp_Pnt& aMin = aNode->myBox.MinCorner();
        const gp_Pnt& aMax = aNode->myBox.MaxCorner();
        gp_Trsf       aTrial;
        // The same trial explosion as in the helper: each box moves by five times its centre, so
        // one centred at x = 10 moves by 50 to 60.
        aTrial.SetTranslation (gp_Vec (aCentre, gp_Pnt ((aMin.XYZ() + aMax.XYZ()) * 0.5)) * 5.0);
        aBoxes.push_back (Bnd_Box (aNode->myBox).Transformed (aTrial));
        aVolumes.push_back ((aMax.X() - aMin.X()) * (aMax.Y() - aMin.Y()) * (aMax.Z() - aMin.Z()));
    }
    // Counts start at 1 because each part counts itself, so 2 is the first count that gives a
    // scale.
    std::vector<int> aCounts (aNodes.size(), 1);
    for (size_t i = 0; i < aNodes.size(); ++i) {
        for (size_t j = i + 1; j < aNodes.size(); ++j) {
            // Only a pair that both tests call separate is skipped.
            if (aBoxes[i].IsOut (aBoxes[j]) && aBoxes[j].IsOut (aBoxes[i])) {
                continue;
            }
            // The smaller part of an overlapping pair gets the count; at equal volumes it is the
            // later one, j. The helper must break ties in the same way for the results to match.
            ++aCounts[aVolumes[i] >= aVolumes[j] ? j : i];
        }
    }
    int aScaled = 0;
    for (size_t anIndex = 0; anIndex < aNodes.size(); ++anIndex) {
        const double anExpected = aCounts[anIndex] >= 2 ? std::sqrt (double (aCounts[anIndex])) / 9.0 : 0.0;
        // Compared exactly and not within a tolerance, so the helper has to take the square root
        // and divide by 9 just as the line above does.
        EXPECT_EQ (aNodes[anIndex]->myShiftScale, anExpected) << anIndex;
        aScaled += anExpected > 0.0;
    }
    // Guards against a layout in which hardly anything overlaps and the loop compares little but
    // zeros.
    EXPECT_GT (aScaled, 5);
}

TEST (ModelPrs_AssemblyExplodeTest, BoxesOverlapAfterAShift)
{
    // These two queries use only their arguments, so the helper is built without a tree.
    ModelPrs_AssemblyExplodeHelper aHelper (nullptr, 10.0);
    const ModelData_Box            aLeft (ModelData_Point (-2, -1, -1), ModelData_Point (0, 1, 1));
    const ModelData_Box            aRight (ModelData_Point (0, -1, -1), ModelData_Point (2, 1, 1));
    // The boxes share the plane x = 0, and touching counts as overlapping. At a shift of 1 their
    // centres of -1 and 1 move them to -3 to -1 and 1 to 3, which leaves a gap of 2.
    EXPECT_TRUE (aHelper.IsInsideWithShiftValue (aLeft, aRight, 0.0, ModelData_Point (0, 0, 0)));
    EXPECT_FALSE (aHelper.IsInsideWithShiftValue (aLeft, aRight, 1.0, ModelData_Point (0, 0, 0)));
    // Second point minus first, times the shift: (3 - 1) * 2 = 4, (0 - 1) * 2 = -2 and (1 - 1) * 2
    // = 0.
    const ModelData_Point aVector = aHelper.GetTranslationVector (ModelData_Point (1, 1, 1), ModelData_Point (3, 0, 1), 2.0);
    EXPECT_EQ (aVector.X(), 4.0);
    EXPECT_EQ (aVector.Y(), -2.0);
    EXPECT_EQ (aVector.Z(), 0.0);
}

/*
 * Checks the shape wrappers against shapes built directly with the Open CASCADE kernel: traversal,
 * orientation, equality, hashing, sorting of compounds into bodies, appending and access to
 * geometry. The usual path is to build a kernel shape, wrap it or pass it to the factory, and
 * compare the type, count or identity of the result with what the kernel shape holds. The tests
 * share no state and can run in any order. Within a test the order does matter where a body, list
 * or shell grows through successive Append calls, since later checks depend on what was appended
 * before.
 */
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Edge.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Shell.hxx>
#include <ModelData_Solid.hxx>
#include <ModelData_Vertex.hxx>
#include <ModelData_Wire.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_Line.hxx>
#include <ModelData_Parabola.hxx>
#include <ModelData_Plane.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace velto;

namespace {

// Children are added in the given order and repeats are kept, so { aF1, aF1 } gives a compound
// with two children. An empty list gives a compound that has no children but is not null, which is
// a different factory input from a null shape.
TopoDS_Compound ModelData_ShapeTest_Compound (std::initializer_list<TopoDS_Shape> theShapes)
{
    BRep_Builder aB;
    TopoDS_Compound aC;
    aB.MakeCompound (aC);
    for (const TopoDS_Shape& s : theShapes) {
        aB.Add (aC, s);
    }
    return aC;
}

// The index counts from zero in explorer order. The caller must keep it below the number of faces,
// 0 to 5 for a box, because the explorer is not asked whether it has more before Current() is
// read.
TopoDS_Face ModelData_ShapeTest_BoxFace (const TopoDS_Shape& theBox, int theIndex)
{
    TopExp_Explorer anExp (theBox, TopAbs_FACE);
    for (int i = 0; i < theIndex; ++i) {
        anExp.Next();
    }
    return TopoDS::Face (anExp.Current());
}

} // namespace

// A null shape has to answer queries without throwing: orientation changes give null again, and
// two null shapes compare as equal and as same.
TEST (ModelData_ShapeTest, NullShape)
{
    const ModelData_Shape aS;
    EXPECT_TRUE (aS.IsNull());
    EXPECT_EQ (aS.Type(), ModelData_ST_Undefined);
    EXPECT_EQ (aS.Orientation(), ModelData_SO_Undefined);
    EXPECT_TRUE (aS.Reversed().IsNull());
    EXPECT_TRUE (aS.Oriented (ModelData_SO_Forward).IsNull());
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (aS).IsNull());
    EXPECT_TRUE (aS == ModelData_Shape());
    EXPECT_TRUE (aS.IsSame (ModelData_Shape()));
    // The one-argument iterator walks direct children and the two-argument one searches for a
    // type; both must start out exhausted here.
    EXPECT_FALSE (ModelData_Shape::Iterator (aS).HasNext());
    ModelData_Shape::Iterator anExp (aS, ModelData_ST_Face);
    EXPECT_FALSE (anExp.HasNext());
    // Calling Next() past the end gives a null shape, not an exception.
    EXPECT_TRUE (anExp.Next().IsNull());
}

// Compares two counts per sub-shape type with the kernel: occurrences, where a shared sub-shape
// counts once for each time it is reached, and distinct sub-shapes.
TEST (ModelData_ShapeTest, ExplorerCountsMatchKernel)
{
    const TopoDS_Shape aShapes[] = {
        BRepPrimAPI_MakeBox (1, 2, 3).Shape(),
        BRepPrimAPI_MakeCylinder (1, 2).Shape(),
        BRepPrimAPI_MakeSphere (1).Shape(),
    };
    for (const TopoDS_Shape& aK : aShapes) {
        const ModelData_Shape aShape (aK);
        EXPECT_EQ (aShape.Type(), ModelData_ST_Solid);
        // The same integer is cast to both enumerations, so ModelData_ShapeType and
        // TopAbs_ShapeEnum must keep equal numbers from solid to vertex. Renumbering one of them
        // would make the loops count different types.
        for (int aType = ModelData_ST_Solid; aType <= ModelData_ST_Vertex; ++aType) {
            int anOccurrences = 0;
            for (TopExp_Explorer anExp (aK, TopAbs_ShapeEnum (aType)); anExp.More(); anExp.Next()) {
                ++anOccurrences;
            }
            TopTools_IndexedMapOfShape aMap;
            TopExp::MapShapes (aK, TopAbs_ShapeEnum (aType), aMap);

            int aCount = 0;
            // The kernel map treats shapes that differ only in orientation as one, so the set
            // needs the unoriented hash and equality. With the oriented pair, a box edge met
            // forward in one face and reversed in its neighbour would be held twice, giving 24
            // entries against the map's 12.
            std::unordered_set<ModelData_Shape, ModelData_UnorientedShapeHash, ModelData_UnorientedShapeEqual> aUnique;
            // Next() both returns the current shape and advances, so it is called once per pass in
            // the body and the loop has no increment.
            for (ModelData_Shape::Iterator anIt (aShape, ModelData_ShapeType (aType)); anIt.HasNext();) {
                const ModelData_Shape aSub = anIt.Next();
                EXPECT_EQ (aSub.Type(), aType);
                aUnique.insert (aSub);
                ++aCount;
            }
            EXPECT_EQ (aCount, anOccurrences) << aType;
            EXPECT_EQ (int (aUnique.size()), aMap.Extent()) << aType;
        }
    }
    const ModelData_Shape aBox (BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    int anEdges = 0;
    for (ModelData_Shape::Iterator anIt (aBox, ModelData_ST_Edge); anIt.HasNext(); anIt.Next()) {
        ++anEdges;
    }
    // Six faces with four edges each give 6 x 4 = 24 visits, although the box has 12 distinct
    // edges: each one borders two faces.
    EXPECT_EQ (anEdges, 24);
}

// Bodies and body lists have no counterpart among the kernel's shape types, so searching for them
// cannot be compared with TopExp_Explorer and is checked here by identity of the implementation
// object.
TEST (ModelData_ShapeTest, ExplorerOfBodiesAndNothing)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const ModelData_Face aFace (ModelData_ShapeTest_BoxFace (aBox, 0));
    // A face contains no body or list, and the undefined type matches nothing, so all three
    // searches end at once.
    for (ModelData_ShapeType aType : { ModelData_ST_Body, ModelData_ST_BodyList, ModelData_ST_Undefined }) {
        EXPECT_FALSE (ModelData_Shape::Iterator (aFace, aType).HasNext());
    }
    const ModelData_Shape aBody = ModelData_ShapeFactory::CreateRoot (aBox);
    ModelData_Shape::Iterator anIt (aBody, ModelData_ST_Body);
    ASSERT_TRUE (anIt.HasNext());
    EXPECT_EQ (anIt.Next().Impl(), aBody.Impl()); // the body itself, not re-created
    EXPECT_FALSE (anIt.HasNext());

    const TopoDS_Shape aSecond = BRepPrimAPI_MakeBox (gp_Pnt (5, 0, 0), 1, 1, 1).Shape();
    const ModelData_Shape aList = ModelData_ShapeFactory::Create (ModelData_ShapeTest_Compound ({ aBox, aSecond }));
    ASSERT_EQ (aList.Type(), ModelData_ST_BodyList);
    int aBodies = 0;
    // aBodies is both the counter and the index of the expected element. It goes up after the loop
    // body, so the first Next() is compared with Element (0), which also pins the order of the
    // iteration.
    for (ModelData_Shape::Iterator aB (aList, ModelData_ST_Body); aB.HasNext(); ++aBodies) {
        EXPECT_EQ (aB.Next().Impl(), ModelData_BodyList::Cast (aList).Element (aBodies).Impl());
    }
    EXPECT_EQ (aBodies, 2);
    int aFaces = 0;
    for (ModelData_Shape::Iterator aF (aList, ModelData_ST_Face); aF.HasNext(); aF.Next()) {
        ++aFaces;
    }
    EXPECT_EQ (aFaces, 12); // the compound of all bodies is walked
}

// Without a type, the iterator stops one level down: solid under a body, shells under a sheet
// body, faces under a shell. A vertex has no level below it.
TEST (ModelData_ShapeTest, Children)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const ModelData_Vertex aVertex (TopoDS::Vertex (TopExp_Explorer (aBox, TopAbs_VERTEX).Current()));
    EXPECT_FALSE (ModelData_Shape::Iterator (aVertex).HasNext());

    // The only child of this body is the solid itself; its shell and faces must not show up as
    // children.
    const ModelData_Body aSolidBody = ModelData_Body::Create (ModelData_Shape (aBox));
    ModelData_Shape::Iterator aSolidChildren (aSolidBody);
    ASSERT_TRUE (aSolidChildren.HasNext());
    EXPECT_EQ (aSolidChildren.Next().Type(), ModelData_ST_Solid);
    EXPECT_FALSE (aSolidChildren.HasNext());

    // A body over a compound of two shells has the two shells as children.
    TopoDS_Shape aShell1 = TopExp_Explorer (aBox, TopAbs_SHELL).Current();
    TopoDS_Shape aShell2 = TopExp_Explorer (BRepPrimAPI_MakeBox (gp_Pnt (3, 0, 0), 1, 1, 1).Shape(), TopAbs_SHELL).Current();
    const ModelData_Body aSheet (ModelData_ShapeTest_Compound ({ aShell1, aShell2 }), ModelData_BT_Sheet);
    int aShells = 0;
    for (ModelData_Shape::Iterator anIt (aSheet); anIt.HasNext(); ++aShells) {
        EXPECT_EQ (anIt.Next().Type(), ModelData_ST_Shell);
    }
    EXPECT_EQ (aShells, 2);

    int aFaces = 0;
    // Braces are needed around the argument: with parentheses, the line would declare a function
    // with a parameter named aShell1 instead of an iterator.
    for (ModelData_Shape::Iterator anIt { ModelData_Shape (aShell1) }; anIt.HasNext(); anIt.Next()) {
        ++aFaces;
    }
    EXPECT_EQ (aFaces, 6);
}

TEST (ModelData_ShapeTest, OrientationEqualityAndHash)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const TopoDS_Face aK = ModelData_ShapeTest_BoxFace (aBox, 0);
    const ModelData_Face aF (aK);
    // Same underlying face as aF with the opposite orientation. IsSame ignores that difference,
    // while IsEqual and operator== do not.
    const ModelData_Face aR (TopoDS::Face (aK.Reversed()));
    EXPECT_TRUE (aF.IsSame (aR));
    EXPECT_FALSE (aF.IsEqual (aR));
    EXPECT_FALSE (aF == aR);
    // Shapes that count as same must share the unoriented hash, or a hash set would look for them
    // in different buckets and keep both.
    EXPECT_EQ (ModelData_UnorientedShapeHash() (aF), ModelData_UnorientedShapeHash() (aR));
    EXPECT_NE (ModelData_OrientedShapeHash() (aF), ModelData_OrientedShapeHash() (aR));
    EXPECT_FALSE (aF.IsSame (ModelData_Shape()));

    const ModelData_Shape aRev = aF.Reversed();
    // This relies on the values of forward and reversed adding up to 1, so that 1 - value is the
    // opposite orientation.
    EXPECT_EQ (aRev.Orientation(), 1 - aF.Orientation());
    EXPECT_TRUE (aRev.IsEqual (aR) || aRev.IsEqual (aF.Oriented (ModelData_SO_Reversed)));
    // The cast forces a value that Oriented has to reject, which it does by returning a null
    // shape.
    EXPECT_TRUE (aF.Oriented (ModelData_ShapeOrientation (16)).IsNull());

    // Distinct location objects with the same transformation: same, not equal.
    gp_Trsf aT;
    aT.SetTranslation (gp_Vec (1, 0, 0));
    // Each TopLoc_Location built from aT gets its own datum, and the kernel compares locations by
    // datum identity, not by matrix. IsSame therefore has to look at the transformations
    // themselves to match aL1 with aL2, while IsEqual stays strict.
    const ModelData_Face aL1 (TopoDS::Face (aK.Located (TopLoc_Location (aT))));
    const ModelData_Face aL2 (TopoDS::Face (aK.Located (TopLoc_Location (aT))));
    EXPECT_TRUE (aL1.IsSame (aL2));
    EXPECT_FALSE (aL1.IsEqual (aL2));
    // The underlying face is shared, but aL1 is moved by 1 along X, and a different placement is
    // enough to make the shapes not same.
    EXPECT_FALSE (aL1.IsSame (aF));

    // Reversing a body over one solid goes through the factory: a solid.
    const ModelData_Body aBody = ModelData_Body::Create (ModelData_Shape (aBox));
    EXPECT_EQ (aBody.Reversed().Type(), ModelData_ST_Solid);
}

// Covers how the factory picks its result from the content of the input: a lone child is
// unwrapped, free faces are gathered into one sheet body, and mixed content becomes a list with
// separate bodies for the different kinds.
TEST (ModelData_ShapeTest, FactorySortsCompounds)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const TopoDS_Shape aBox2 = BRepPrimAPI_MakeBox (gp_Pnt (3, 0, 0), 1, 1, 1).Shape();
    // The free faces come from boxes of their own at y = 5 and y = 9, so they share no sub-shape
    // with aBox, aBox2 or each other.
    const TopoDS_Face aF1 = ModelData_ShapeTest_BoxFace (BRepPrimAPI_MakeBox (gp_Pnt (0, 5, 0), 1, 1, 1).Shape(), 0);
    const TopoDS_Face aF2 = ModelData_ShapeTest_BoxFace (BRepPrimAPI_MakeBox (gp_Pnt (0, 9, 0), 1, 1, 1).Shape(), 1);
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 9), gp_Pnt (1, 0, 9)).Edge();
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (7, 7, 7)).Vertex();

    EXPECT_TRUE (ModelData_ShapeFactory::Create (TopoDS_Shape()).IsNull());
    // An internal face is turned down with a null result, just like a null input.
    EXPECT_TRUE (ModelData_ShapeFactory::Create (aF1.Oriented (TopAbs_INTERNAL)).IsNull());

    // One child: simplified away.
    EXPECT_EQ (ModelData_ShapeFactory::Create (ModelData_ShapeTest_Compound ({ aBox })).Type(), ModelData_ST_Solid);
    // The same one-solid compound gives a bare solid from Create but a body around that solid from
    // CreateRoot, so callers that need a body must use the latter.
    const ModelData_Shape aRoot = ModelData_ShapeFactory::CreateRoot (ModelData_ShapeTest_Compound ({ aBox }));
    ASSERT_EQ (aRoot.Type(), ModelData_ST_Body);
    EXPECT_EQ (ModelData_Body::Cast (aRoot).BodyType(), ModelData_BT_Solid);

    // Two free faces: one sheet body over the input compound itself.
    const TopoDS_Compound aTwoFaces = ModelData_ShapeTest_Compound ({ aF1, aF2 });
    const ModelData_Shape aSheet = ModelData_ShapeFactory::Create (aTwoFaces);
    ASSERT_EQ (aSheet.Type(), ModelData_ST_Body);
    EXPECT_EQ (ModelData_Body::Cast (aSheet).BodyType(), ModelData_BT_Sheet);
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (aSheet).IsSame (aTwoFaces));

    // Two faces and an edge: sheet body, then wireframe body.
    const ModelData_Shape aMixed = ModelData_ShapeFactory::Create (ModelData_ShapeTest_Compound ({ aF1, anEdge, aF2 }));
    ASSERT_EQ (aMixed.Type(), ModelData_ST_BodyList);
    const ModelData_BodyList& aList = ModelData_BodyList::Cast (aMixed);
    // Three children give two bodies: both faces land in the same sheet body even though the edge
    // stands between them in the input.
    ASSERT_EQ (aList.Size(), 2u);
    EXPECT_EQ (aList.Element (0).BodyType(), ModelData_BT_Sheet);
    EXPECT_EQ (aList.Element (1).BodyType(), ModelData_BT_Wireframe);

    // Two solids in order, no sheet body from their faces.
    const ModelData_Shape aSolidsShape = ModelData_ShapeFactory::Create (ModelData_ShapeTest_Compound ({ aBox, aBox2 }));
    const ModelData_BodyList& aSolids = ModelData_BodyList::Cast (aSolidsShape);
    ASSERT_EQ (aSolids.Size(), 2u);
    EXPECT_EQ (aSolids.Element (0).BodyType(), ModelData_BT_Solid);
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (aSolids.Element (1)).IsSame (aBox2));

    // A solid and a free vertex: solid body, then acorn body.
    const ModelData_Shape aSVShape = ModelData_ShapeFactory::Create (ModelData_ShapeTest_Compound ({ aVertex, aBox }));
    const ModelData_BodyList& aSV = ModelData_BodyList::Cast (aSVShape);
    ASSERT_EQ (aSV.Size(), 2u);
    // The vertex was added first, yet its body comes last, so the list does not simply follow the
    // order of the input.
    EXPECT_EQ (aSV.Element (0).BodyType(), ModelData_BT_Solid);
    EXPECT_EQ (aSV.Element (1).BodyType(), ModelData_BT_Acorn);

    // The same face twice: alone, the input compound is kept; with a solid,
    // the rebuilt sheet holds the face once and is simplified to it.
    const TopoDS_Compound aTwice = ModelData_ShapeTest_Compound ({ aF1, aF1 });
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (ModelData_ShapeFactory::Create (aTwice)).IsSame (aTwice));
    const ModelData_Shape aTwiceSolidShape = ModelData_ShapeFactory::Create (ModelData_ShapeTest_Compound ({ aF1, aF1, aBox }));
    const ModelData_BodyList& aTwiceSolid = ModelData_BodyList::Cast (aTwiceSolidShape);
    ASSERT_EQ (aTwiceSolid.Size(), 2u);
    // Element (0) wraps the bare face and not a compound with one child. In this input the sheet
    // body also precedes the solid one, so the solid is not first in every list.
    EXPECT_EQ (static_cast<const TopoDS_Shape&> (aTwiceSolid.Element (0)).ShapeType(), TopAbs_FACE);

    // Empty compound.
    EXPECT_TRUE (ModelData_ShapeFactory::Create (ModelData_ShapeTest_Compound ({})).IsNull());
    // The list form of the same empty input is a null list that can still be asked for its size.
    const ModelData_BodyList anEmpty = ModelData_ShapeFactory::CreateBodyList (ModelData_ShapeTest_Compound ({}));
    EXPECT_TRUE (anEmpty.IsNull());
    EXPECT_EQ (anEmpty.Size(), 0u);

    // An edge: wireframe body; as a list, a list of that body.
    const ModelData_Shape anEdgeRoot = ModelData_ShapeFactory::CreateRoot (anEdge);
    EXPECT_EQ (ModelData_Body::Cast (anEdgeRoot).BodyType(), ModelData_BT_Wireframe);
    const ModelData_BodyList anEdgeList = ModelData_ShapeFactory::CreateBodyList (anEdge);
    ASSERT_EQ (anEdgeList.Size(), 1u);
    // The body holds the edge itself, with no wire or compound built around it.
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (anEdgeList.First()).IsSame (anEdge));
}

// Follows a body as it grows: the first shape sets the body type, and later shapes are accepted
// only if they fit it. A refusal is reported by returning false, not by throwing.
TEST (ModelData_ShapeTest, BodyAppend)
{
    const TopoDS_Edge e1 = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge();
    const TopoDS_Edge e2 = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 1, 0), gp_Pnt (1, 1, 0)).Edge();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    // Taken from a second box, so when aSolid refuses this face below, the reason cannot be that
    // the solid already contains it.
    const TopoDS_Face aFace = ModelData_ShapeTest_BoxFace (BRepPrimAPI_MakeBox (1, 1, 1).Shape(), 0);

    // Starts empty and without a kind; the first edge makes it a wireframe body whose shape is
    // that edge alone.
    ModelData_Body aWire;
    EXPECT_TRUE (aWire.Append (ModelData_Edge (e1)));
    EXPECT_EQ (aWire.BodyType(), ModelData_BT_Wireframe);
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (aWire).IsSame (e1));
    // One edge needs no container, so the compound first appears with the second edge.
    EXPECT_TRUE (aWire.Append (ModelData_Edge (e2)));
    EXPECT_EQ (static_cast<const TopoDS_Shape&> (aWire).ShapeType(), TopAbs_COMPOUND);
    EXPECT_FALSE (aWire.Append (ModelData_Face (aFace)));
    EXPECT_FALSE (aWire.Append (ModelData_Shape()));

    ModelData_Body anOther;
    anOther.Append (ModelData_Edge (BRepBuilderAPI_MakeEdge (gp_Pnt (0, 2, 0), gp_Pnt (1, 2, 0)).Edge()));
    anOther.Append (ModelData_Edge (BRepBuilderAPI_MakeEdge (gp_Pnt (0, 3, 0), gp_Pnt (1, 3, 0)).Edge()));
    // Appending a body of the same type takes over its edges, two in this case.
    EXPECT_TRUE (aWire.Append (anOther));
    int anEdges = 0;
    for (ModelData_Shape::Iterator anIt (aWire, ModelData_ST_Edge); anIt.HasNext(); anIt.Next()) {
        ++anEdges;
    }
    // 1 + 1 + 2 = 4 edges. Had the refused face slipped in, its four edges would have raised the
    // count to 8.
    EXPECT_EQ (anEdges, 4);

    ModelData_Body aSolid = ModelData_Body::Create (ModelData_Shape (aBox));
    // The kinds must match in both directions: no solid into a wireframe body, and no face into a
    // solid one.
    EXPECT_FALSE (aWire.Append (aSolid));
    EXPECT_FALSE (aSolid.Append (ModelData_Face (aFace)));
    ModelData_Body anAcorn = ModelData_Body::Create (ModelData_Vertex (ModelData_Point (1, 2, 3)));
    EXPECT_EQ (anAcorn.BodyType(), ModelData_BT_Acorn);
    // A matching kind is not enough for an acorn body: it already has its vertex, and a second one
    // at another point is refused.
    EXPECT_FALSE (anAcorn.Append (ModelData_Vertex (ModelData_Point (1, 2, 4))));

    const TopoDS_Shape aShell = TopExp_Explorer (aBox, TopAbs_SHELL).Current();
    EXPECT_EQ (ModelData_Body::Create (ModelData_Shape (aShell)).BodyType(), ModelData_BT_Sheet);
    // An empty list holds nothing to make a body from, so the result is null.
    EXPECT_TRUE (ModelData_Body::Create (ModelData_BodyList()).IsNull());
}

TEST (ModelData_ShapeTest, BodyListFromCompound)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const TopoDS_Face aFace = ModelData_ShapeTest_BoxFace (BRepPrimAPI_MakeBox (gp_Pnt (0, 5, 0), 1, 1, 1).Shape(), 0);
    const TopoDS_Compound aVertices = ModelData_ShapeTest_Compound ({
        BRepBuilderAPI_MakeVertex (gp_Pnt (9, 9, 9)).Vertex(), BRepBuilderAPI_MakeVertex (gp_Pnt (8, 9, 9)).Vertex() });
    // Three children but only two bodies: the nested compound of vertices contributes none. This
    // differs from a free vertex lying directly in a compound given to the factory, which becomes
    // an acorn body.
    const ModelData_BodyList aList (ModelData_ShapeTest_Compound ({ aBox, aFace, aVertices }));
    ASSERT_EQ (aList.Size(), 2u);
    EXPECT_EQ (aList.Element (0).BodyType(), ModelData_BT_Solid);
    EXPECT_EQ (aList.Element (1).BodyType(), ModelData_BT_Sheet);

    ModelData_BodyList aOne;
    aOne.Append (ModelData_Body::Create (ModelData_Shape (aBox)));
    // With a single body the list converts to that body's own shape, without a compound around it.
    EXPECT_EQ (aOne.ToOCC().ShapeType(), TopAbs_SOLID);
    aOne.Append (ModelData_Body::Create (ModelData_Face (aFace)));
    // The shape has to reflect the second Append, so a result kept from the earlier ToOCC() call
    // would fail here.
    EXPECT_EQ (aOne.ToOCC().ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ (static_cast<const TopoDS_Compound&> (aOne).NbChildren(), 2);
}

// Reads geometry back through the typed wrappers and checks parameter ranges, boundaries, edges on
// a sphere and the building of wires and shells.
TEST (ModelData_ShapeTest, Views)
{
    const ModelData_Vertex v1 (ModelData_Point (0, 0, 0));
    const ModelData_Vertex v2 (ModelData_Point (1, 0, 0));
    EXPECT_DOUBLE_EQ (v2.Point().X(), 1.);
    EXPECT_GT (v1.Tolerance(), 0.);
    const ModelData_Edge anEdge (ModelData_Line (ModelData_Point(), ModelData_Direction (1, 0, 0)), v1, v2);
    // Curve() fills these with the edge's first and last parameter. On a line the parameter is the
    // distance from its origin, so v2 at x = 1 gives l = 1.
    double f, l;
    const ModelData_Curve aC = anEdge.Curve (f, l);
    EXPECT_EQ (aC.Type(), ModelData_CT_Line); // untrimmed line
    EXPECT_DOUBLE_EQ (l, 1.);
    EXPECT_TRUE (anEdge.StartVertex().IsSame (v1));
    const ModelData_Edge aReversed = ModelData_Edge::Cast (anEdge.Reversed());
    EXPECT_TRUE (aReversed.StartVertex().IsSame (v1));  // stored forward, whatever the edge's sense

    const ModelData_Edge aParab (ModelData_Parabola (ModelData_Axis2Placement(), 1.),
                                 ModelData_Vertex (ModelData_Point (0, 0, 0)), ModelData_Vertex (ModelData_Point (1, 2, 0)));
    // The kernel keeps the basis of the trimmed curve; the vertices fix the range.
    EXPECT_EQ (aParab.Curve (f, l).Type(), ModelData_CT_Parabola);
    // With focal length 1 the curve is y * y = 4 * x, with y as its parameter. The vertex (0, 0)
    // gives 0 and (1, 2) gives 2, since 2 * 2 = 4 * 1. Both values were filled by the Curve() call
    // just above, which must run first.
    EXPECT_NEAR (f, 0., 1e-9);
    EXPECT_NEAR (l, 2., 1e-9);

    ModelData_Wire aWire (anEdge);
    // A null edge is refused by return value, and the wire keeps its type.
    EXPECT_FALSE (aWire.Append (ModelData_Edge()));
    EXPECT_EQ (aWire.Type(), ModelData_ST_Wire);

    const ModelData_Plane aPlane { ModelData_Axis3Placement() };
    // Built without a boundary, this face has no outer wire and so no children either; the bounded
    // face below gets its wire from the four limits.
    const ModelData_Face anOpen (aPlane, false);
    EXPECT_TRUE (anOpen.OuterWire().IsNull());
    EXPECT_FALSE (ModelData_Shape::Iterator (anOpen).HasNext());
    const ModelData_Face aRect (aPlane, 0., 1., 0., 2.);
    EXPECT_FALSE (aRect.OuterWire().IsNull());
    EXPECT_EQ (aRect.Surface().Type(), ModelData_SrfT_Plane);
    EXPECT_TRUE (ModelData_Face().OuterWire().IsNull());

    const ModelData_Shape aSphere (BRepPrimAPI_MakeSphere (1.).Shape());
    // A kernel sphere has both special cases on one face: edges collapsed to a point at the poles,
    // and a seam where the surface closes on itself. The flags accumulate over the loop because
    // neither property holds for all edges.
    bool aDegenerated = false;
    bool aSeam = false;
    for (ModelData_Shape::Iterator aFaces (aSphere, ModelData_ST_Face); aFaces.HasNext();) {
        const ModelData_Face aF = ModelData_Face::Cast (aFaces.Next());
        for (ModelData_Shape::Iterator anEdges (aF, ModelData_ST_Edge); anEdges.HasNext();) {
            const ModelData_Edge anE = ModelData_Edge::Cast (anEdges.Next());
            aDegenerated = aDegenerated || anE.IsDegenerated();
            // A seam is a property of an edge on a given face, so the face has to be passed along.
            aSeam = aSeam || anE.IsSeam (aF);
            double pf, pl;
            // Checked for degenerated edges too: they have no curve in space, which leaves the
            // curve in the face's parameter plane as their only geometry.
            EXPECT_FALSE (anE.PCurve (aF, pf, pl).IsNull());
        }
    }
    EXPECT_TRUE (aDegenerated);
    EXPECT_TRUE (aSeam);

    // Appending builds in place; a shell appended into a solid is frozen.
    ModelData_Shell aShell;
    for (ModelData_Shape::Iterator aFaces (ModelData_Shape (BRepPrimAPI_MakeBox (1, 1, 1).Shape()), ModelData_ST_Face); aFaces.HasNext();) {
        EXPECT_TRUE (aShell.Append (ModelData_Face::Cast (aFaces.Next())));
    }
    const ModelData_Shell aShared = aShell;
    // The shell must be complete before this point, as putting it into a solid closes it to
    // further faces.
    const ModelData_Solid aSolid (aShell);
    EXPECT_EQ (aSolid.Type(), ModelData_ST_Solid);
    // Unlike the refusals above, which return false, appending to a frozen shell throws.
    EXPECT_THROW (aShell.Append (aRect), Standard_Failure);
}

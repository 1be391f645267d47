// B-rep representations made from polygonal ones: triangle sets to shells
// and solids, polylines to wires, points to vertices.

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Shape.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace ModelData_BRepFromPolyTest {

using velto::ModelData_BaseObject;
using velto::ModelData_IndexedTriangleSet;
using velto::ModelData_Point;
using velto::ModelData_Shape;
using velto::internal::ModelData_BRepFromPolyProvider;

//! The 8 corners of a 2 x 3 x 4 box and its 12 triangles, outward.
std::vector<ModelData_Point> BoxPoints()
{
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < 8; ++i) {
        aPoints.emplace_back ((i & 1) ? 2. : 0., (i & 2) ? 3. : 0., (i & 4) ? 4. : 0.);
    }
    return aPoints;
}

const int THE_BOX_TRIANGLES[] = {
    0, 2, 1, 1, 2, 3, // z = 0, normal -Z
    4, 5, 6, 5, 7, 6, // z = 4, normal +Z
    0, 1, 4, 1, 5, 4, // y = 0, normal -Y
    2, 6, 3, 3, 6, 7, // y = 3, normal +Y
    0, 4, 2, 2, 4, 6, // x = 0, normal -X
    1, 3, 5, 3, 7, 5, // x = 2, normal +X
};

ModelData_IndexedTriangleSet TriangleSet (const std::vector<ModelData_Point>& thePoints, const int* theIndices, size_t theCount)
{
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (thePoints.data(), thePoints.size(), theIndices, theCount);
    return aSet;
}

int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

TEST (ModelData_BRepFromPolyTest, ClosedBoxBecomesAValidSolid)
{
    const ModelData_Shape aShape =
        ModelData_BRepFromPolyProvider::Convert (TriangleSet (BoxPoints(), THE_BOX_TRIANGLES, 36));
    ASSERT_FALSE (aShape.IsNull());
    const TopoDS_Shape& aKernel = aShape;
    EXPECT_EQ (Count (aKernel, TopAbs_SOLID), 1);
    EXPECT_EQ (Count (aKernel, TopAbs_FACE), 12);
    EXPECT_EQ (Count (aKernel, TopAbs_EDGE), 18); // shared between neighbours
    EXPECT_EQ (Count (aKernel, TopAbs_VERTEX), 8);
    EXPECT_TRUE (BRepCheck_Analyzer (aKernel).IsValid());
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (aKernel, aProps);
    EXPECT_NEAR (aProps.Mass(), 24., 1e-9);
}

TEST (ModelData_BRepFromPolyTest, OpenAndSeparateMeshes)
{
    // Eleven of the twelve triangles: an open shell, not a solid.
    const ModelData_Shape anOpen = ModelData_BRepFromPolyProvider::Convert (TriangleSet (BoxPoints(), THE_BOX_TRIANGLES, 33));
    EXPECT_EQ (Count (anOpen, TopAbs_SOLID), 0);
    EXPECT_EQ (Count (anOpen, TopAbs_SHELL), 1);

    // Two triangles sharing a side: one shell, the shared edge used both ways.
    const int aPair[] = { 0, 1, 2, 2, 1, 3 };
    const ModelData_Shape aShell = ModelData_BRepFromPolyProvider::Convert (TriangleSet (BoxPoints(), aPair, 6));
    EXPECT_EQ (Count (aShell, TopAbs_FACE), 2);
    EXPECT_EQ (Count (aShell, TopAbs_EDGE), 5);

    // Two separate triangles: a compound of two shells.
    const int aSeparate[] = { 0, 1, 2, 4, 5, 7 };
    const ModelData_Shape aTwo = ModelData_BRepFromPolyProvider::Convert (TriangleSet (BoxPoints(), aSeparate, 6));
    EXPECT_EQ (Count (aTwo, TopAbs_SHELL), 2);

    // Degenerate triangles make no face; alone they leave an empty (closed) shell.
    std::vector<ModelData_Point> aLine { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (2., 0., 0.) };
    const int aFlat[] = { 0, 1, 2 };
    const ModelData_Shape aNoFace = ModelData_BRepFromPolyProvider::Convert (TriangleSet (aLine, aFlat, 3));
    EXPECT_EQ (Count (aNoFace, TopAbs_FACE), 0);
    EXPECT_EQ (Count (aNoFace, TopAbs_SOLID), 1);
}

TEST (ModelData_BRepFromPolyTest, PolylinesAndPoints)
{
    const std::vector<ModelData_Point> aPoints = BoxPoints();
    velto::ModelData_PolyLineSet aLines ((ModelData_BaseObject::initialized()));
    aLines.AddPolyLine (aPoints.data(), 4);
    const ModelData_Shape aWire = ModelData_BRepFromPolyProvider::Convert (aLines);
    ASSERT_EQ (aWire.Type(), velto::ModelData_ST_Wire);
    EXPECT_EQ (Count (aWire, TopAbs_EDGE), 3);
    aLines.AddPolyLine (aPoints.data() + 4, 2);
    EXPECT_EQ (Count (ModelData_BRepFromPolyProvider::Convert (aLines), TopAbs_WIRE), 2);

    velto::ModelData_PolyPointSet aOne ((ModelData_BaseObject::initialized()));
    aOne.Add (aPoints.data(), 1);
    EXPECT_EQ (ModelData_BRepFromPolyProvider::Convert (aOne).Type(), velto::ModelData_ST_Vertex);
    velto::ModelData_PolyPointSet aThree ((ModelData_BaseObject::initialized()));
    aThree.Add (aPoints.data(), 3);
    const ModelData_Shape aBodies = ModelData_BRepFromPolyProvider::Convert (aThree);
    ASSERT_EQ (aBodies.Type(), velto::ModelData_ST_BodyList);
    EXPECT_EQ (velto::ModelData_BodyList::Cast (aBodies).Size(), 3u);

    EXPECT_TRUE (ModelData_BRepFromPolyProvider::Convert (velto::ModelData_PolyPointSet()).IsNull());
}

TEST (ModelData_BRepFromPolyTest, ProviderFillsALazyBRepWithAppearances)
{
    ModelData_IndexedTriangleSet aSet = TriangleSet (BoxPoints(), THE_BOX_TRIANGLES, 36);
    const velto::ModelData_Appearance aRed (velto::ModelData_Color (1.f, 0.f, 0.f, 1.f));
    aSet.SetAppearance (aRed);
    velto::ModelData_PolyRepresentation aPoly (aSet);

    velto::ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
    aBRep.AddProvider (std::make_shared<ModelData_BRepFromPolyProvider> (aPoly));
    const velto::ModelData_BodyList& aBodies = aBRep.Get();
    ASSERT_EQ (aBodies.Size(), 1u);
    EXPECT_TRUE (aBRep.Appearance (aBodies.First()) == aRed);

    velto::ModelData_BRepRepresentation anEmpty ((ModelData_BaseObject::initialized()));
    anEmpty.AddProvider (std::make_shared<ModelData_BRepFromPolyProvider> (velto::ModelData_PolyRepresentation()));
    EXPECT_TRUE (anEmpty.Get().IsNull());
}

} // namespace ModelData_BRepFromPolyTest

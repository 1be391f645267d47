/*
 * Checks how X3D nodes become polygon sets. The factory takes either a bare geometry node or a
 * Shape node, which adds an appearance to the geometry it holds. Point, line and face set nodes
 * give sets of the matching type, while spheres, boxes, cylinders and cones are turned into
 * triangles whose extents are compared with the node's sizes. Null, empty and unsupported input
 * gives a null set. The tests look at the type first and then at vertices or faces, as the result
 * comes back as the general vertex set.
 */
#include <ModelData_Appearance.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeFactory.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_Cone.hxx>
#include <X3DGeometry3D_Cylinder.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_Sphere.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_AppearanceHelper.hxx>
#include <X3DShape_Shape.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace velto;
using velto::internal::ModelData_PolyShapeFactory;

namespace {

// Grows a box over the set's vertices, so that a solid's extent can be checked without relying on
// how finely it was divided. With no vertices the loop does not run and the box comes back as
// constructed.
ModelData_Box PolyShapeFactoryTest_Box (const ModelData_PolyVertexSet& theSet)
{
    ModelData_Box aBox;
    for (int i = 0; i < theSet.NumberOfVertices(); ++i) {
        aBox.Add (theSet.Coordinate (i));
    }
    return aBox;
}

} // namespace

TEST (ModelData_PolyShapeFactoryTest, GeometryNodes)
{
    EXPECT_TRUE (ModelData_PolyShapeFactory::Create (opencascade::handle<internal::X3DRendering_X3DGeometryNode>()).IsNull());
    EXPECT_TRUE (ModelData_PolyShapeFactory::Create (opencascade::handle<internal::X3DShape_Shape>()).IsNull());

    const opencascade::handle<internal::X3DRendering_PointSet> aPoints = new internal::X3DRendering_PointSet();
    // A node without points still gives a set of the right type; being empty is not the same as
    // being unsupported.
    EXPECT_EQ (ModelData_PolyShapeFactory::Create (aPoints).TypeId(), ModelData_PolyPointSet::GetTypeId());
    const opencascade::handle<internal::X3DRendering_LineSet> aLines = new internal::X3DRendering_LineSet();
    EXPECT_EQ (ModelData_PolyShapeFactory::Create (aLines).TypeId(), ModelData_PolyLineSet::GetTypeId());
    const opencascade::handle<internal::X3DGeometry3D_IndexedFaceSet> aFaces = new internal::X3DGeometry3D_IndexedFaceSet();
    const ModelData_PolyVertexSet aSet = ModelData_PolyShapeFactory::Create (aFaces);
    // Stops the test on a wrong type, since the next check casts the implementation to that of a
    // triangle set.
    ASSERT_EQ (aSet.TypeId(), ModelData_IndexedTriangleSet::GetTypeId());
    // The node is shared, not copied.
    EXPECT_EQ (&internal::ModelData_ImplTool::ImplOf<internal::ModelData_IndexedTriangleSetImpl> (aSet)->FaceSet(), aFaces.get());
    // This node type is not converted, although its name is close to that of the resulting set.
    EXPECT_TRUE (ModelData_PolyShapeFactory::Create (new internal::X3DRendering_IndexedTriangleSet()).IsNull());

    // A Shape with no geometry has nothing to convert.
    const opencascade::handle<internal::X3DShape_Shape> anEmptyShape = new internal::X3DShape_Shape();
    EXPECT_TRUE (ModelData_PolyShapeFactory::Create (anEmptyShape).IsNull());
}

TEST (ModelData_PolyShapeFactoryTest, ShapeNodeAppearance)
{
    const opencascade::handle<internal::X3DShape_Shape> aShape = new internal::X3DShape_Shape();
    aShape->SetGeometry (new internal::X3DRendering_PointSet());
    EXPECT_TRUE (ModelData_PolyShapeFactory::Create (aShape).Appearance().IsNull());

    const opencascade::handle<internal::X3DShape_Appearance> anApp = new internal::X3DShape_Appearance();
    // Fills the node in place and reports success; the check on the set's appearance below means
    // nothing if this step fails.
    ASSERT_TRUE (internal::X3DShape_AppearanceHelper::Convert (ModelData_Appearance (ModelData_Material()), *anApp));
    aShape->SetAppearance (anApp);
    EXPECT_FALSE (ModelData_PolyShapeFactory::Create (aShape).Appearance().IsNull());
}

TEST (ModelData_PolyShapeFactoryTest, Sphere)
{
    const opencascade::handle<internal::X3DGeometry3D_Sphere> aNode = new internal::X3DGeometry3D_Sphere();
    aNode->SetRadius (2.f);
    // The node's DEF name must come through as the name of the set.
    aNode->SetDEF ("ball");
    const ModelData_PolyVertexSet aSet = ModelData_PolyShapeFactory::Create (aNode);
    ASSERT_EQ (aSet.TypeId(), ModelData_IndexedTriangleSet::GetTypeId());
    EXPECT_EQ (aSet.Name(), Base_UTF16String ("ball"));
    // Starts below any maximum a sphere of radius 2 around the origin can have, so the first
    // vertices replace it.
    double aMaxY = -1.;
    for (int i = 0; i < aSet.NumberOfVertices(); ++i) {
        const ModelData_Point& p = aSet.Coordinate (i);
        EXPECT_NEAR (p.Distance (ModelData_Point::Origin()), 2., 1e-6);
        aMaxY = std::max (aMaxY, p.Y());
    }
    EXPECT_NEAR (aMaxY, 2., 1e-6); // poles on the y axis
}

// An X3D box of size (sx, sy, sz) spans sx, sy and sz along x, y and z.
TEST (ModelData_PolyShapeFactoryTest, BoxKeepsItsSizes)
{
    const opencascade::handle<internal::X3DGeometry3D_Box> aNode = new internal::X3DGeometry3D_Box();
    // Three different sizes, so that swapped axes show up as a wrong range.
    aNode->SetSize (1.f, 2.f, 3.f);
    const ModelData_PolyVertexSet aSet = ModelData_PolyShapeFactory::Create (aNode);
    ASSERT_EQ (aSet.TypeId(), ModelData_IndexedTriangleSet::GetTypeId());
    const ModelData_Box aBox = PolyShapeFactoryTest_Box (aSet);
    EXPECT_NEAR (aBox.XRange(), 1., 1e-6);
    EXPECT_NEAR (aBox.YRange(), 2., 1e-6);
    EXPECT_NEAR (aBox.ZRange(), 3., 1e-6);
    EXPECT_NEAR (aBox.Center().Distance (ModelData_Point::Origin()), 0., 1e-6);
    // Six sides of two triangles each.
    EXPECT_EQ (static_cast<const ModelData_IndexedTriangleSet&> (aSet).NumberOfFaces(), 12);
}

TEST (ModelData_PolyShapeFactoryTest, CylinderAndConeParts)
{
    const opencascade::handle<internal::X3DGeometry3D_Cylinder> aCyl = new internal::X3DGeometry3D_Cylinder();
    aCyl->SetHeight (4.f);
    aCyl->SetRadius (1.f);
    aCyl->SetTop (false);
    const ModelData_PolyVertexSet anOpenSet = ModelData_PolyShapeFactory::Create (aCyl);
    const ModelData_IndexedTriangleSet& anOpen = static_cast<const ModelData_IndexedTriangleSet&> (anOpenSet);
    ASSERT_FALSE (anOpen.IsNull());
    const ModelData_Box aBox = PolyShapeFactoryTest_Box (anOpen);
    // Height 4 centered on the origin runs from y = -2 to y = 2. The side alone reaches y = 2, so
    // the box cannot tell whether the top is missing; the loop below looks at the faces for that.
    EXPECT_NEAR (aBox.MaxCorner().Y(), 2., 1e-6);
    EXPECT_NEAR (aBox.MinCorner().Y(), -2., 1e-6);
    for (int f = 0; f < anOpen.NumberOfFaces(); ++f) {
        // A triangle of the top cap has its three corners at y = 2, whereas one on the side has at
        // most two there.
        const bool aTopCap = std::abs (anOpen.Coordinate (f, 0).Y() - 2.) < 1e-9
                          && std::abs (anOpen.Coordinate (f, 1).Y() - 2.) < 1e-9
                          && std::abs (anOpen.Coordinate (f, 2).Y() - 2.) < 1e-9;
        EXPECT_FALSE (aTopCap) << f;
    }

    aCyl->SetTop (true);
    // Leaves the two end discs. They lie at y = 2 and y = -2, which is why the loop below compares
    // absolute values.
    aCyl->SetSide (false);
    const ModelData_PolyVertexSet aDiscsSet = ModelData_PolyShapeFactory::Create (aCyl);
    const ModelData_IndexedTriangleSet& aDiscs = static_cast<const ModelData_IndexedTriangleSet&> (aDiscsSet);
    ASSERT_FALSE (aDiscs.IsNull());
    for (int i = 0; i < aDiscs.NumberOfVertices(); ++i) {
        EXPECT_NEAR (std::abs (aDiscs.Coordinate (i).Y()), 2., 1e-6);
    }

    const opencascade::handle<internal::X3DGeometry3D_Cone> aCone = new internal::X3DGeometry3D_Cone();
    aCone->SetHeight (2.f);
    aCone->SetBottomRadius (1.f);
    // Without the bottom just the slanted side is left, and it must still reach the apex: height 2
    // puts that at y = 1.
    aCone->SetBottom (false);
    const ModelData_PolyVertexSet aSideSet = ModelData_PolyShapeFactory::Create (aCone);
    const ModelData_IndexedTriangleSet& aSide = static_cast<const ModelData_IndexedTriangleSet&> (aSideSet);
    ASSERT_FALSE (aSide.IsNull());
    const ModelData_Box aConeBox = PolyShapeFactoryTest_Box (aSide);
    EXPECT_NEAR (aConeBox.MaxCorner().Y(), 1., 1e-6); // apex at +h/2
}

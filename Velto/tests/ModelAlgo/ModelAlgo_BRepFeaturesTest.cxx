/*
 * Sweeps shapes along a vector or around an axis and checks the kind and the volume of what comes
 * out. The result is one dimension above the profile: a vertex gives an edge, an edge a face, a
 * face a solid. Shapes that cannot be swept must give a null shape from both operations. One
 * rectangle, set off from the Z axis, serves as the profile for both volume checks.
 */
#include <ModelAlgo_BRepFeatures.hxx>
#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Vector.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace ModelAlgo_BRepFeaturesTest {

using velto::ModelAlgo_BRepFeatures;
using velto::ModelData_Axis1Placement;
using velto::ModelData_Shape;
using velto::ModelData_ShapeFactory;
using velto::ModelData_Vector;

//! The rectangle x in [2, 3], z in [0, 4] of the XZ plane.
ModelData_Shape Rectangle()
{
    return ModelData_ShapeFactory::Create (BRepBuilderAPI_MakeFace (gp_Pln (gp_Ax3 (gp::Origin(), gp::DY(), gp::DX())), 2., 3., 0., 4.).Face());
}

TEST (ModelAlgo_BRepFeaturesTest, ExtrusionByKind)
{
    const ModelData_Shape aSolid = ModelAlgo_BRepFeatures::CreateExtrusion (Rectangle(), ModelData_Vector (0., 5., 0.));
    // The kind is asserted first, since the volume below has a meaning only for a solid: a 1 x 4
    // profile swept by 5 gives 20.
    ASSERT_EQ (aSolid.Type(), velto::ModelData_ST_Solid);
    EXPECT_NEAR (velto::ModelAlgo_ValidationProperty::ComputeVolume (aSolid), 1. * 4. * 5., 1e-9);

    const ModelData_Shape anEdge = ModelData_ShapeFactory::Create (BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge());
    EXPECT_EQ (ModelAlgo_BRepFeatures::CreateExtrusion (anEdge, ModelData_Vector (0., 0., 1.)).Type(), velto::ModelData_ST_Face);
    const ModelData_Shape aVertex = ModelData_ShapeFactory::Create (BRepBuilderAPI_MakeVertex (gp_Pnt (0, 0, 0)).Vertex());
    EXPECT_EQ (ModelAlgo_BRepFeatures::CreateExtrusion (aVertex, ModelData_Vector (0., 0., 1.)).Type(), velto::ModelData_ST_Edge);

    // Solids, shells, bodies and null shapes are not swept.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    // The same box as a solid, as its shell and wrapped in a body, then a shape that holds
    // nothing.
    const ModelData_Shape aNotSwept[] = {
        ModelData_ShapeFactory::Create (aBox),
        ModelData_ShapeFactory::Create (TopExp_Explorer (aBox, TopAbs_SHELL).Current()),
        velto::ModelData_Body::Create (ModelData_ShapeFactory::Create (aBox)),
        ModelData_Shape(),
    };
    for (const ModelData_Shape& aShape : aNotSwept) {
        EXPECT_TRUE (ModelAlgo_BRepFeatures::CreateExtrusion (aShape, ModelData_Vector (0., 0., 1.)).IsNull()) << aShape.Type();
        EXPECT_TRUE (ModelAlgo_BRepFeatures::CreateRevolution (aShape, ModelData_Axis1Placement (gp::OZ()), 1.).IsNull()) << aShape.Type();
    }
}

// The profile spans x from 2 to 3, so its centroid runs a circle of radius 2.5. Area 4 times 2 pi
// 2.5 gives about 62.83, the same as pi (9 - 4) 4 for a tube with radii 2 and 3.
TEST (ModelAlgo_BRepFeaturesTest, RevolutionOfARectangleIsARing)
{
    const ModelData_Shape aRing = ModelAlgo_BRepFeatures::CreateRevolution (Rectangle(), ModelData_Axis1Placement (gp::OZ()), 2. * M_PI);
    ASSERT_EQ (aRing.Type(), velto::ModelData_ST_Solid);
    // Pappus: the area times the path of its centroid.
    EXPECT_NEAR (velto::ModelAlgo_ValidationProperty::ComputeVolume (aRing), 4. * 2. * M_PI * 2.5, 1e-6);
}

} // namespace ModelAlgo_BRepFeaturesTest

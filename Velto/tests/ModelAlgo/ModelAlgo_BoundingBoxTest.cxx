// Boxes against the kernel's BRepBndLib, minimal boxes against its oriented
// box, and the default viewpoint.

#include <ModelAlgoTestTools.hxx>

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelAlgo_Viewpoint.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Box2d.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_OBB.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Tool.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ModelAlgo_BoundingBoxTest {

using namespace velto;

double Volume (const ModelData_Box& theBox)
{
    return (theBox.MaxCorner().X() - theBox.MinCorner().X()) * (theBox.MaxCorner().Y() - theBox.MinCorner().Y())
         * (theBox.MaxCorner().Z() - theBox.MinCorner().Z());
}

//! A 1 x 2 x 3 box turned about an oblique axis and moved.
TopoDS_Shape RotatedBox()
{
    gp_Trsf aTrsf;
    aTrsf.SetRotation (gp_Ax1 (gp_Pnt (1., 2., 3.), gp_Dir (1., 2., 0.5)), 0.7);
    return BRepBuilderAPI_Transform (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), aTrsf, true).Shape();
}

TEST (ModelAlgo_BoundingBoxTest, ShapeBoxesMatchTheKernel)
{
    const TopoDS_Shape aTorus = BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (3, 4, 5), gp_Dir (1, 1, 1)), 5., 1.).Shape();
    for (const TopoDS_Shape& aShape : { RotatedBox(), aTorus }) {
        ModelData_Box aBox;
        ModelAlgo_BoundingBox::Compute (ModelData_Shape (aShape), ModelData_Transformation(), aBox);
        Bnd_Box aKernel, anOptimal;
        BRepBndLib::Add (aShape, aKernel, true);
        BRepBndLib::AddOptimal (aShape, anOptimal, false, false);
        double aMin[3], aMax[3], anOptMin[3], anOptMax[3];
        aKernel.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        anOptimal.Get (anOptMin[0], anOptMin[1], anOptMin[2], anOptMax[0], anOptMax[1], anOptMax[2]);
        const gp_Pnt& aLow = aBox.MinCorner();
        const gp_Pnt& aHigh = aBox.MaxCorner();
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ (aLow.Coord (i + 1), aMin[i]);
            EXPECT_DOUBLE_EQ (aHigh.Coord (i + 1), aMax[i]);
            // Never smaller than the tightest box.
            EXPECT_LE (aLow.Coord (i + 1), anOptMin[i] + 1e-9);
            EXPECT_GE (aHigh.Coord (i + 1), anOptMax[i] - 1e-9);
        }
    }

    // A placement moves the box; a null shape gives the cleared box.
    ModelData_Box aMoved;
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    ModelAlgo_BoundingBox::Compute (ModelData_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), ModelData_Transformation (aMove), aMoved);
    EXPECT_NEAR (aMoved.MinCorner().X(), 10., 1e-6);
    ModelData_Box aNull;
    ModelAlgo_BoundingBox::Compute (ModelData_Shape(), ModelData_Transformation(), aNull);
    EXPECT_TRUE (aNull.IsInfinite());
}

// A displayed part carries a coarse mesh: its plane faces are boxed from
// their edges, not widened by the mesh's deflection (a 30 x 20 x 10 block
// read 30.24 x 20.24 x 10.24); a curved face's box still holds the whole
// surface, not only the mesh's nodes.
TEST (ModelAlgo_BoundingBoxTest, MeshedShapesKeepTheirTrueSize)
{
    const TopoDS_Shape aBlock = BRepPrimAPI_MakeBox (gp_Pnt (-5., 2., 1.), 30., 20., 10.).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., 0.), gp_Dir (0., 0., 1.)), 10., 5.).Shape();
    for (const TopoDS_Shape& aShape : { aBlock, aCylinder }) {
        Bnd_Box aBare;
        BRepBndLib::AddOptimal (aShape, aBare, false, false);
        BRepMesh_IncrementalMesh (aShape, 0.5, false, 0.5);
        ModelData_Box aBox;
        ModelAlgo_BoundingBox::Compute (ModelData_Shape (aShape), ModelData_Transformation(), aBox);
        double aMin[3], aMax[3];
        aBare.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_LE (gp_Pnt (aBox.MinCorner()).Coord (i + 1), aMin[i] + 1e-9) << i;
            EXPECT_GE (gp_Pnt (aBox.MaxCorner()).Coord (i + 1), aMax[i] - 1e-9) << i;
            if (aShape.IsSame (aBlock)) {
                EXPECT_NEAR (gp_Pnt (aBox.MinCorner()).Coord (i + 1), aMin[i], 1e-6) << i;
                EXPECT_NEAR (gp_Pnt (aBox.MaxCorner()).Coord (i + 1), aMax[i], 1e-6) << i;
            }
        }
    }
}

// Every occurrence counts with its placement, whether the part's box is
// moved (translations) or the part is boxed again (rotations).
TEST (ModelAlgo_BoundingBoxTest, ModelBoxIsTheUnionOfThePlacedShapes)
{
    const TopoDS_Shape aTorus = BRepPrimAPI_MakeTorus (5., 1.).Shape();
    const ModelData_Part aPart (ModelData_BRepRepresentation (aTorus), Base_UTF16String ("torus"));
    gp_Trsf aMove, aTurn, aScale, aMirror;
    aMove.SetTranslation (gp_Vec (20., -3., 7.));
    aTurn.SetRotation (gp_Ax1 (gp_Pnt (1., 0., 0.), gp_Dir (1., 1., 0.)), 1.1);
    // A unit map (millimetres placed in metres) and a mirrored copy: the
    // kernel refuses both as plain locations.
    aScale.SetScale (gp_Pnt (40., 0., 0.), 0.001);
    aScale.PreMultiply (aTurn);
    aMirror.SetMirror (gp_Ax2 (gp_Pnt (-30., 0., 0.), gp_Dir (1., 0., 0.)));
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    Bnd_Box aKernel;
    for (const gp_Trsf& aTrsf : { gp_Trsf(), aMove, aTurn, aScale, aMirror }) {
        anAssembly.AddInstance (ModelData_Instance (aPart, ModelData_Transformation (aTrsf), Base_UTF16String()));
        BRepBndLib::Add (BRepBuilderAPI_Transform (aTorus, aTrsf, true).Shape(), aKernel, true);
    }
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (aModel, aBox, true);
    double aMin[3], aMax[3];
    aKernel.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR (gp_Pnt (aBox.MinCorner()).Coord (i + 1), aMin[i], 1e-9);
        EXPECT_NEAR (gp_Pnt (aBox.MaxCorner()).Coord (i + 1), aMax[i], 1e-9);
    }
    // One scaled part alone, through the shape entry point the viewer uses.
    ModelData_Box aScaled;
    ModelAlgo_BoundingBox::Compute (ModelData_Shape (aTorus), ModelData_Transformation (aScale), aScaled);
    Bnd_Box aKernelScaled;
    BRepBndLib::Add (BRepBuilderAPI_Transform (aTorus, aScale, true).Shape(), aKernelScaled, true);
    aKernelScaled.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR (gp_Pnt (aScaled.MinCorner()).Coord (i + 1), aMin[i], 1e-9);
        EXPECT_NEAR (gp_Pnt (aScaled.MaxCorner()).Coord (i + 1), aMax[i], 1e-9);
    }
}

// A scaled placement (an IFC map's 0.001, a unit map, a scaled mirror) on
// faces whose parameters are lengths (planes, a cylinder's height): the box
// is the box of the transformed geometry. Under the scaled location the
// kernel took the faces' parameter ranges unscaled, and a part of a few
// metres read a few kilometres about its right centre.
TEST (ModelAlgo_BoundingBoxTest, ScaledPlacementBoxesTheScaledGeometry)
{
    const TopoDS_Shape aBlock    = BRepPrimAPI_MakeBox (gp_Pnt (100., 900., -225.), 2870., 1700., 20.).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (50., 0., 0.), gp_Dir (0., 1., 1.)), 300., 2000.).Shape();
    gp_Trsf aTurn, aMap, aUnit, aMirror;
    aTurn.SetRotation (gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (0., 1., 0.)), 2.7);
    aMap.SetScale (gp_Pnt (17.7, -30., 2.2), 0.001);
    aMap.Multiply (aTurn);
    aUnit.SetScale (gp_Pnt (0., 0., 0.), 1000.);
    aMirror.SetScale (gp_Pnt (5., 5., 5.), -0.5);
    aMirror.Multiply (aTurn);
    for (const TopoDS_Shape& aShape : { aBlock, aCylinder }) {
        for (const gp_Trsf& aTrsf : { aMap, aUnit, aMirror }) {
            const TopoDS_Shape aMoved = BRepBuilderAPI_Transform (aShape, aTrsf, true).Shape();
            Bnd_Box            anOptimal, aKernel;
            BRepBndLib::AddOptimal (aMoved, anOptimal, false, false);
            BRepBndLib::Add (aMoved, aKernel, true);
            const double aSize = std::sqrt (anOptimal.SquareExtent());
            ModelData_Box anExact, aBox;
            ModelAlgo_BoundingBox::ComputeExact (ModelData_Shape (aShape), ModelData_Transformation (aTrsf), anExact);
            ModelAlgo_BoundingBox::Compute (ModelData_Shape (aShape), ModelData_Transformation (aTrsf), aBox);
            double aMin[3], aMax[3], aKMin[3], aKMax[3];
            anOptimal.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
            aKernel.Get (aKMin[0], aKMin[1], aKMin[2], aKMax[0], aKMax[1], aKMax[2]);
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR (gp_Pnt (anExact.MinCorner()).Coord (i + 1), aMin[i], 1e-9 * aSize) << i;
                EXPECT_NEAR (gp_Pnt (anExact.MaxCorner()).Coord (i + 1), aMax[i], 1e-9 * aSize) << i;
                EXPECT_NEAR (gp_Pnt (aBox.MinCorner()).Coord (i + 1), aKMin[i], 1e-6 * aSize) << i;
                EXPECT_NEAR (gp_Pnt (aBox.MaxCorner()).Coord (i + 1), aKMax[i], 1e-6 * aSize) << i;
            }
        }
    }
}

TEST (ModelAlgo_BoundingBoxTest, MinimalBoxIsTheOrientedBox)
{
    const TopoDS_Shape aShape = RotatedBox();
    ModelData_Box            aBox;
    ModelData_Transformation aFrame;
    ModelAlgo_BoundingBox::ComputeMin (ModelData_Shape (aShape), aBox, aFrame);
    Bnd_OBB anOBB;
    BRepBndLib::AddOBB (aShape, anOBB, true, true, true);
    const double anOBBVolume = 8. * anOBB.XHSize() * anOBB.YHSize() * anOBB.ZHSize();
    EXPECT_NEAR (Volume (aBox), anOBBVolume, 1e-6 * anOBBVolume);
    EXPECT_NEAR (Volume (aBox), 6., 1e-5);
    EXPECT_FALSE (static_cast<const gp_Trsf&> (aFrame).Form() == gp_Identity);

    // Vertices only: no properties, so the plain box and the identity frame.
    BRep_Builder    aB;
    TopoDS_Compound aVertices;
    aB.MakeCompound (aVertices);
    aB.Add (aVertices, BRepBuilderAPI_MakeVertex (gp_Pnt (0, 0, 0)).Vertex());
    aB.Add (aVertices, BRepBuilderAPI_MakeVertex (gp_Pnt (1, 1, 1)).Vertex());
    ModelAlgo_BoundingBox::ComputeMin (ModelData_Shape (aVertices), aBox, aFrame);
    EXPECT_TRUE (static_cast<const gp_Trsf&> (aFrame).Form() == gp_Identity);
    EXPECT_NEAR (aBox.MaxCorner().X(), 1., 1e-6);
}

ModelData_PolyRepresentation Triangle (double theX)
{
    return ModelData_PolyRepresentation (ModelAlgoTestTools::Triangle (theX));
}

// Within a part, a B-rep box replaces what the polygons before it gave;
// polygons after it are added.
TEST (ModelAlgo_BoundingBoxTest, RepresentationOrderInAPart)
{
    const ModelData_BRepRepresentation aBRep (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    ModelData_Part aPolyFirst ((ModelData_BaseObject::initialized()));
    aPolyFirst.AddRepresentation (Triangle (50.));
    aPolyFirst.AddRepresentation (aBRep);
    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (aPolyFirst, aBox, true);
    EXPECT_LT (aBox.MaxCorner().X(), 2.);

    ModelData_Part aBRepFirst ((ModelData_BaseObject::initialized()));
    aBRepFirst.AddRepresentation (aBRep);
    aBRepFirst.AddRepresentation (Triangle (50.));
    aBox.Clear();
    ModelAlgo_BoundingBox::Compute (aBRepFirst, aBox, true);
    EXPECT_DOUBLE_EQ (aBox.MaxCorner().X(), 51.);

    // The element box is added into what the caller passed.
    ModelData_Box aStarted;
    aStarted.Add (ModelData_Point (-5., -5., -5.));
    ModelAlgo_BoundingBox::Compute (aBRepFirst, aStarted, true);
    EXPECT_EQ (aStarted.MinCorner().X(), -5.);
    EXPECT_DOUBLE_EQ (aStarted.MaxCorner().X(), 51.);

    // A polygonal minimal box is the plain box in the identity frame.
    ModelData_Transformation aFrame;
    ModelAlgo_BoundingBox::ComputeMin (Triangle (3.), aBox, aFrame);
    EXPECT_DOUBLE_EQ (aBox.MaxCorner().X(), 4.);
    EXPECT_TRUE (static_cast<const gp_Trsf&> (aFrame).Form() == gp_Identity);
}

TEST (ModelAlgo_BoundingBoxTest, FaceParameterBox)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (2., 5.).Shape();
    ModelData_Box2d aBox;
    aBox.SetXRange (7., 8.);
    ModelAlgo_BoundingBox::Compute (ModelData_Face(), aBox);
    EXPECT_EQ (aBox.MinCorner().X(), 7.); // untouched
    for (TopExp_Explorer anExp (aCylinder, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (BRep_Tool::Surface (TopoDS::Face (anExp.Current()))->IsKind (STANDARD_TYPE (Geom_CylindricalSurface))) {
            ModelAlgo_BoundingBox::Compute (ModelData_Face::Cast (ModelData_ShapeFactory::Create (anExp.Current())), aBox);
            EXPECT_NEAR (aBox.MaxCorner().X() - aBox.MinCorner().X(), 2. * M_PI, 1e-12);
            EXPECT_NEAR (aBox.MaxCorner().Y() - aBox.MinCorner().Y(), 5., 1e-12);
        }
    }
}

TEST (ModelAlgo_BoundingBoxTest, DefaultViewpoint)
{
    ModelData_IndexedTriangleSet aSet;
    const ModelData_Point aPoints[3] = { ModelData_Point (0, 0, 0), ModelData_Point (10, 0, 10), ModelData_Point (0, 10, 0) };
    const int             anIndices[3] = { 0, 1, 2 };
    aSet.AddCoordinates (aPoints, 3, anIndices, 3);
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String ("p")));
    ModelData_Point  anEye;
    ModelData_Vector aDirection;
    internal::ModelAlgo_Viewpoint::Compute (aModel, anEye, aDirection);
    EXPECT_NEAR (anEye.X(), 13.3619571, 1e-7);
    EXPECT_NEAR (anEye.Y(), -3.3619571, 1e-7);
    EXPECT_NEAR (anEye.Z(), 18.3619571, 1e-7);
    EXPECT_DOUBLE_EQ (aDirection.X(), -0.5773502691896258);
    EXPECT_DOUBLE_EQ (aDirection.Y(), 0.5773502691896258);
    EXPECT_DOUBLE_EQ (aDirection.Z(), -0.5773502691896258);

    // An empty model looks at the origin along the same direction.
    internal::ModelAlgo_Viewpoint::Compute (ModelData_Model(), anEye, aDirection);
    EXPECT_EQ (anEye.X(), 0.);
    EXPECT_DOUBLE_EQ (aDirection.Y(), 0.5773502691896258);
}

} // namespace ModelAlgo_BoundingBoxTest

/*
 * Meshes small kernel shapes through ModelAlgo_BRepMesher and checks both the returned triangle
 * sets and the triangulations left on the faces of the input. A body refers to the shape it was
 * made from, so a test keeps that shape and inspects it after Compute. The Compute overloads for a
 * body, a B-rep representation and a model are covered, along with the state that outlives a call:
 * the count of unmeshed faces, the progress status and triangulations already present.
 */
#include <ModelAlgoTestTools.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMask.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <Base_ProgressStatus.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

using namespace velto;


TEST (ModelAlgo_BRepMesherTest, SolidBody)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 20, 30).Shape();
    const ModelData_Body aBody = ModelData_Body::Create (ModelData_Shape (aBox));
    const ModelAlgo_BRepMesher aMesher;
    const ModelData_PolyShapeList aList = aMesher.Compute (aBody);
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 6);
    ASSERT_GE (aList.Size(), 1u);
    // Six flat rectangles at two triangles each make 12. The number of sets in the list is left
    // open above; only the total is fixed.
    EXPECT_EQ (ModelAlgoTestTools::Triangles (aList), 12);

    // An empty body gives a null list.
    EXPECT_TRUE (aMesher.Compute (ModelData_Body()).IsNull());
}

// A face neither the kit's mesher nor the kernel's can mesh (a plane with
// no boundary) is counted for the caller, beside the faces that were
// meshed, and told in one WARNING.
TEST (ModelAlgo_BRepMesherTest, UnmeshedFacesAreCounted)
{
    // Puts the given box and a face without any wire into one compound. The compound refers to the
    // box and does not copy it, so the box's triangulations can be checked from outside. The body
    // type is given by hand because the compound is not itself a solid.
    const auto aBoxAndNakedFace = [] (const TopoDS_Shape& theBox) {
        BRep_Builder    aB;
        TopoDS_Compound aShape;
        aB.MakeCompound (aShape);
        TopoDS_Face aNaked;
        aB.MakeFace (aNaked, new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 50), gp_Dir (0, 0, 1))), 1e-7);
        aB.Add (aShape, theBox);
        aB.Add (aShape, aNaked);
        return ModelData_Body (aShape, ModelData_BT_Solid);
    };
    const TopoDS_Shape         aBox = BRepPrimAPI_MakeBox (10, 20, 30).Shape();
    // The capture has to exist before Compute runs, or the warning would be missed.
    VeltoTest::LogCapture      aLog (velto::Base_Logger::WARNING);
    const ModelAlgo_BRepMesher aMesher;
    EXPECT_EQ (aMesher.UnmeshedFaceCount(), 0u);
    aMesher.Compute (aBoxAndNakedFace (aBox));
    // Only the box is inspected here, so 6 means that the face that failed did not stop the
    // others.
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 6);
    EXPECT_EQ (aMesher.UnmeshedFaceCount(), 1u);
    EXPECT_EQ (aLog.Count ("Mesher: 1 face could not be meshed and is missing from the mesh"), 1u) << aLog.All();
    // The kit's mesher's own report of the face is no error of the run.
    EXPECT_EQ (aLog.Count ("Chordal deflection"), 0u) << aLog.All();
    // The count adds up over the bodies meshed, copies of the mesher included.
    const ModelAlgo_BRepMesher aCopy = aMesher;
    // The copy meshes another body with one such face, and the original's count goes from 1 to 2:
    // the counter is shared between copies, not duplicated.
    aCopy.Compute (aBoxAndNakedFace (BRepPrimAPI_MakeBox (1, 2, 3).Shape()));
    EXPECT_EQ (aMesher.UnmeshedFaceCount(), 2u);
}

TEST (ModelAlgo_BRepMesherTest, SheetOfManyFacesMeshesEveryFace)
{
    BRep_Builder aB;
    TopoDS_Compound aFaces;
    aB.MakeCompound (aFaces);
    // Eight spheres with radii 1 to 8, each giving its single face. The faces come from separate
    // shapes and share no edges, even where the larger spheres cross in space.
    for (int i = 0; i < 8; ++i) {
        const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (10. * i, 0., 0.), 1. + i).Shape();
        aB.Add (aFaces, TopExp_Explorer (aSphere, TopAbs_FACE).Current());
    }
    const ModelData_Body aSheet = ModelData_Body::Cast (ModelData_ShapeFactory::CreateRoot (aFaces));
    ASSERT_EQ (aSheet.BodyType(), ModelData_BT_Sheet);
    const ModelAlgo_BRepMesher aMesher;
    const ModelData_PolyShapeList aList = aMesher.Compute (aSheet);
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aFaces), 8);
    // The exact number depends on the deflection, so the test only asks for more than one triangle
    // per face on average.
    EXPECT_GT (ModelAlgoTestTools::Triangles (aList), 8);
}

TEST (ModelAlgo_BRepMesherTest, CancelledStatusKeepsTriangulation)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const ModelData_Body aBody = ModelData_Body::Create (ModelData_Shape (aBox));
    const ModelAlgo_BRepMesher aMesher;
    // Cancelled before the run starts, so Compute must leave the box without a single triangulated
    // face.
    aMesher.ProgressStatus().Cancel();
    aMesher.Compute (aBody);
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 0);
}

TEST (ModelAlgo_BRepMesherTest, ExistingTriangulationReusedOnlyWhenAsked)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const ModelData_Body aBody = ModelData_Body::Create (ModelData_Shape (aBox));
    ModelAlgo_BRepMesher aCoarse {ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Coarse)};
    aCoarse.Compute (aBody);
    TopLoc_Location aLoc;
    // Holding this handle keeps the first triangulation alive. Its address cannot then be taken by
    // a newer one, which makes the pointer comparisons below reliable.
    const Handle (Poly_Triangulation) aFirst = BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current()), aLoc);
    ASSERT_FALSE (aFirst.IsNull());

    ModelAlgo_BRepMesher aReuse;
    // The existing mesh is kept although it was made with Coarse and this mesher has the default
    // preset: with the flag on, differing parameters do not cause a new mesh.
    aReuse.Parameters().Impl()->myUseExistingTriangulation = true;
    aReuse.Compute (aBody);
    EXPECT_EQ (BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current()), aLoc).get(), aFirst.get());

    // With the flag off, as by default, the triangulation is replaced by a new object even though
    // the face already had one.
    const ModelAlgo_BRepMesher aDefault;
    aDefault.Compute (aBody);
    EXPECT_NE (BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current()), aLoc).get(), aFirst.get());
}

TEST (ModelAlgo_BRepMesherTest, RepresentationAndModel)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
    // The braces matter: with parentheses this line would declare a function.
    const ModelData_BRepRepresentation aBRep { ModelData_Shape (aBox) };
    const ModelAlgo_BRepMesher aMesher;
    EXPECT_TRUE (aMesher.Compute (ModelData_BRepRepresentation()).IsNull());
    const ModelData_PolyRepresentation aPoly = aMesher.Compute (aBRep);
    ASSERT_FALSE (aPoly.IsNull());
    EXPECT_EQ (ModelAlgoTestTools::Triangles (aPoly.Get()), 12);

    // The lazy form meshes at first read only.
    const TopoDS_Shape aLazyBox = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
    // Passing false asks for the lazy form. It needs a box of its own, because the first one
    // already carries triangulations and could not show that nothing was meshed yet.
    const ModelData_PolyRepresentation aLazy = aMesher.Compute (ModelData_BRepRepresentation (ModelData_Shape (aLazyBox)), false);
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aLazyBox), 0);
    // Get() is the first read and triggers the meshing.
    EXPECT_EQ (ModelAlgoTestTools::Triangles (aLazy.Get()), 12);

    // A model: every part with a B-rep gets a polygonal representation,
    // computed now; a second pass without enforce adds none.
    ModelData_Model aModel ("m");
    ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_Shape (BRepPrimAPI_MakeBox (1, 1, 1).Shape())), Base_UTF16String ("p"));
    aModel.AddRoot (aPart);
    aMesher.Compute (aModel);
    // Read through the local part, not the model: both refer to the same part, so the
    // representation added by Compute is visible here.
    const ModelData_PolyRepresentation aPartPoly = aPart.PolyRepresentation (ModelData_RM_Poly);
    ASSERT_FALSE (aPartPoly.IsNull());
    EXPECT_EQ (ModelAlgoTestTools::Triangles (aPartPoly.Get()), 12);
    aMesher.Compute (aModel);
    int aPolys = 0;
    // Counts the polygonal representations of a part and passes over the B-rep. It writes through
    // a reference to aPolys, so setting aPolys to zero is enough to use it again.
    struct Counter : public ModelData_Part::RepresentationVisitor
    {
        int& myCount;
        explicit Counter (int& theCount) : myCount (theCount) {}
        void operator() (const ModelData_BRepRepresentation&) override {}
        void operator() (const ModelData_PolyRepresentation&) override { ++myCount; }
    } aCounter (aPolys);
    aPart.Accept (aCounter);
    EXPECT_EQ (aPolys, 1);
    // Enforcing adds a representation beside the old one and does not replace it, hence 2.
    aMesher.Compute (aModel, true);
    aPolys = 0;
    aPart.Accept (aCounter);
    EXPECT_EQ (aPolys, 2);
}

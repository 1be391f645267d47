// Faces that cannot be seen from outside: the invisible face filter, the
// visibility test against a brute-force ray test, and the remover on a
// housing with parts inside.

#include <ModelAlgoTestTools.hxx>

#include <ModelAlgo_InternalFacesRemover.hxx>
#include <ModelAlgo_InternalFacesRemoverImpl.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelSimplifier_FaceSamplingRayGenerator.hxx>
#include <ModelSimplifier_FaceVisibilityTester.hxx>
#include <ModelSimplifier_Helper.hxx>
#include <ModelSimplifier_InvisibleFaceFilter.hxx>
#include <ModelSimplifier_TriangleBVHWrapper.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ModelAlgo_InternalFacesRemoverTest {

using namespace velto;
using velto::internal::ModelAlgo_InternalFacesRemoverImpl;
using velto::internal::ModelSimplifier_InvisibleFaceFilter;
using ModelAlgoTestTools::Move;

std::vector<TopoDS_Face> Faces (const TopoDS_Shape& theShape)
{
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (TopoDS::Face (anExp.Current()));
    }
    return aFaces;
}

int NumberOfFaces (const TopoDS_Shape& theShape)
{
    return static_cast<int> (Faces (theShape).size());
}

//! A 10-cube with a closed cavity from 2 to 8.
TopoDS_Shape Housing()
{
    BRep_Builder aB;
    TopoDS_Solid aSolid;
    aB.MakeSolid (aSolid);
    aB.Add (aSolid, BRepPrimAPI_MakeBox (10., 10., 10.).Shell());
    aB.Add (aSolid, BRepPrimAPI_MakeBox (gp_Pnt (2., 2., 2.), 6., 6., 6.).Shell().Reversed());
    return aSolid;
}

//! The bodies of a part after the filter, as kernel shapes.
std::vector<ModelData_Body> Filtered (const TopoDS_Shape& theShape, const ModelSimplifier_InvisibleFaceFilter::VisibilityMap& theMap)
{
    ModelSimplifier_InvisibleFaceFilter aFilter (theMap);
    const ModelData_Part aPart = aFilter (ModelData_Part (ModelData_BRepRepresentation (theShape), Base_UTF16String ("p")));
    std::vector<ModelData_Body> aBodies;
    if (!aPart.IsNull()) {
        const ModelData_BodyList& aList = aPart.BRepRepresentation().Get();
        for (size_t i = 0; i < aList.Size(); ++i) {
            aBodies.push_back (aList.Element (i));
        }
    }
    return aBodies;
}

TEST (ModelAlgo_InternalFacesRemoverTest, FilterRebuildsBodies)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    const std::vector<TopoDS_Face> aFaces = Faces (aBox);
    ModelSimplifier_InvisibleFaceFilter::VisibilityMap aMap;

    // All visible: one new solid holding the very shell.
    std::vector<ModelData_Body> aBodies = Filtered (aBox, aMap);
    ASSERT_EQ (aBodies.size(), 1u);
    EXPECT_EQ (aBodies[0].BodyType(), ModelData_BT_Solid);
    EXPECT_TRUE (TopExp_Explorer (static_cast<const TopoDS_Shape&> (aBodies[0]), TopAbs_SHELL).Current().TShape()
                 == TopExp_Explorer (aBox, TopAbs_SHELL).Current().TShape());

    // One face invisible: one sheet of five; two opposite: one sheet of four.
    aMap[aFaces[0]] = false;
    aBodies = Filtered (aBox, aMap);
    ASSERT_EQ (aBodies.size(), 1u);
    EXPECT_EQ (aBodies[0].BodyType(), ModelData_BT_Sheet);
    EXPECT_EQ (NumberOfFaces (aBodies[0]), 5);
    aMap[aFaces[1]] = false; // the face opposite the first
    aBodies = Filtered (aBox, aMap);
    ASSERT_EQ (aBodies.size(), 1u);
    EXPECT_EQ (NumberOfFaces (aBodies[0]), 4);
    for (const TopoDS_Face& aFace : aFaces) {
        aMap[aFace] = false;
    }
    EXPECT_TRUE (Filtered (aBox, aMap).empty()); // the part is dropped
}

TEST (ModelAlgo_InternalFacesRemoverTest, FilterSplitsSheetsAndKeepsOtherBodies)
{
    ModelSimplifier_InvisibleFaceFilter::VisibilityMap aMap;
    // A solid with a void: two solids, one per shell.
    EXPECT_EQ (Filtered (Housing(), aMap).size(), 2u);

    // A sheet of two separate groups of faces comes back as two bodies.
    const std::vector<TopoDS_Face> aLeft  = Faces (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    const std::vector<TopoDS_Face> aRight = Faces (BRepPrimAPI_MakeBox (gp_Pnt (5., 0., 0.), 1., 1., 1.).Shape());
    BRep_Builder aB;
    TopoDS_Shell aShell;
    aB.MakeShell (aShell);
    for (int i = 0; i < 3; ++i) {
        aB.Add (aShell, aLeft[2 * i]); // x = 0, y = 0, z = 0: they meet at the corner
    }
    aB.Add (aShell, aRight[0]);
    TopoDS_Compound aSheet;
    aB.MakeCompound (aSheet);
    aB.Add (aSheet, aShell);
    // A free face known as invisible, and one the map does not know.
    const TopoDS_Face aHidden = Faces (BRepPrimAPI_MakeBox (gp_Pnt (0., 9., 0.), 1., 1., 1.).Shape()).front();
    const TopoDS_Face aKnownNot = Faces (BRepPrimAPI_MakeBox (gp_Pnt (0., 20., 0.), 1., 1., 1.).Shape()).front();
    aB.Add (aSheet, aHidden);
    aB.Add (aSheet, aKnownNot);
    aMap[aHidden] = false;
    const std::vector<ModelData_Body> aBodies = Filtered (aSheet, aMap);
    int aTotal = 0;
    for (const ModelData_Body& aBody : aBodies) {
        aTotal += NumberOfFaces (aBody);
    }
    EXPECT_EQ (aTotal, 5); // four shell faces and the unknown free face
    EXPECT_EQ (aBodies.size(), 3u); // the corner's three faces, the far face, the free face

    // Acorn and wireframe bodies pass as the same objects.
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    aRep.Add (BRepBuilderAPI_MakeVertex (gp_Pnt (0, 0, 0)).Vertex());
    aRep.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge());
    ModelSimplifier_InvisibleFaceFilter aFilter (aMap);
    const ModelData_Part aPart = aFilter (ModelData_Part (aRep, Base_UTF16String ("p")));
    ASSERT_FALSE (aPart.IsNull());
    EXPECT_TRUE (aPart.BRepRepresentation().Get().Element (0) == aRep.Get().Element (0));
    EXPECT_TRUE (aPart.BRepRepresentation().Get().Element (1) == aRep.Get().Element (1));
}

//! A housing with a cube in its cavity, and the cube's part placed again
//! outside when asked.
ModelData_Model HousingModel (bool theCubeOutsideToo, ModelData_Part& theCube)
{
    theCube = ModelData_Part (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (gp_Pnt (3., 3., 3.), 4., 4., 4.).Shape()),
                              Base_UTF16String ("cube"));
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    anAssembly.AddInstance (ModelData_Part (ModelData_BRepRepresentation (Housing()), Base_UTF16String ("housing")),
                            Base_UTF16String());
    anAssembly.AddInstance (theCube, Base_UTF16String());
    if (theCubeOutsideToo) {
        anAssembly.AddInstance (ModelData_Instance (theCube, Move (20.), Base_UTF16String()));
    }
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    return aModel;
}

std::vector<ModelData_Part> PartsOf (const ModelData_Model& theModel)
{
    std::vector<ModelData_Part> aParts;
    struct Collector : public ModelData_Model::VoidElementVisitor
    {
        std::vector<ModelData_Part>& myParts;
        explicit Collector (std::vector<ModelData_Part>& theParts) : myParts (theParts) {}
        void operator() (const ModelData_Part& thePart) override { myParts.push_back (thePart); }
    } aCollector (aParts);
    theModel.Accept (aCollector);
    return aParts;
}

TEST (ModelAlgo_InternalFacesRemoverTest, CubeInsideAHousingIsRemoved)
{
    ModelAlgo_InternalFacesRemover aRemover;
    EXPECT_EQ (aRemover.AngularTolerance(), 0.28);
    EXPECT_EQ (aRemover.LinearTolerance(), 0.01);
    EXPECT_TRUE (aRemover.IsLinearToleranceRelative());
    aRemover.SetLinearTolerance (0.1); // coarser samples keep the test quick

    ModelData_Part        aCube;
    const ModelData_Model aModel = HousingModel (false, aCube);
    const ModelData_Model aResult = aRemover.Perform (aModel);
    const std::vector<ModelData_Part> aParts = PartsOf (aResult);
    ASSERT_EQ (aParts.size(), 1u);
    EXPECT_EQ (aParts[0].Name(), Base_UTF16String ("housing"));
    const ModelData_BodyList& aBodies = aParts[0].BRepRepresentation().Get();
    ASSERT_EQ (aBodies.Size(), 1u);
    EXPECT_EQ (aBodies.Element (0).BodyType(), ModelData_BT_Solid);
    EXPECT_EQ (NumberOfFaces (aBodies.Element (0)), 6); // the outer faces

    // Meshes made for the test are gone again.
    for (const ModelData_Part& aPart : PartsOf (aModel)) {
        for (const TopoDS_Face& aFace : Faces (aPart.BRepRepresentation().Get().ToOCC())) {
            TopLoc_Location aLocation;
            EXPECT_TRUE (BRep_Tool::Triangulation (aFace, aLocation).IsNull());
        }
    }
}

TEST (ModelAlgo_InternalFacesRemoverTest, AnOccurrenceOutsideKeepsThePart)
{
    ModelAlgo_InternalFacesRemover aRemover;
    aRemover.SetLinearTolerance (0.1);
    ModelData_Part aCube;
    ModelData_Model aModel = HousingModel (true, aCube);
    // A face meshed before keeps its mesh.
    BRepMesh_IncrementalMesh (aCube.BRepRepresentation().Get().ToOCC(), 0.5);
    const ModelData_Model aResult = aRemover.Perform (aModel);
    const std::vector<ModelData_Part> aParts = PartsOf (aResult);
    ASSERT_EQ (aParts.size(), 3u); // the housing and the cube twice (one part)
    EXPECT_TRUE (aParts[1] == aParts[2]);
    EXPECT_EQ (NumberOfFaces (aParts[1].BRepRepresentation().Get().ToOCC()), 6);
    for (const TopoDS_Face& aFace : Faces (aCube.BRepRepresentation().Get().ToOCC())) {
        TopLoc_Location aLocation;
        EXPECT_FALSE (BRep_Tool::Triangulation (aFace, aLocation).IsNull());
    }

    // A part with polygons only is dropped.
    const ModelData_IndexedTriangleSet aSet = ModelAlgoTestTools::Triangle (0.);
    ModelData_Model aPolyModel;
    aPolyModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String ("poly")));
    EXPECT_EQ (aRemover.Perform (aPolyModel).NumberOfRoots(), 0u);
}

// The hierarchy finds exactly the blocked rays a test of every triangle
// finds.
TEST (ModelAlgo_InternalFacesRemoverTest, SampleSpacing)
{
    ModelData_Part aCube;
    ModelAlgo_InternalFacesRemoverImpl anImpl;
    anImpl.mySourceModel = HousingModel (false, aCube);
    EXPECT_NEAR (anImpl.Spacing(), 0.01 * std::sqrt (300.), 1e-5); // 1 % of the box diagonal
    anImpl.myIsLinearToleranceRelative = false;
    anImpl.myLinearTolerance = 2.;
    EXPECT_EQ (anImpl.Spacing(), 2.);
}

TEST (ModelAlgo_InternalFacesRemoverTest, HierarchyAgreesWithBruteForce)
{
    ModelData_Part aCube;
    ModelAlgo_InternalFacesRemoverImpl anImpl;
    anImpl.myLinearTolerance = 0.15;
    anImpl.SetSourceModel (HousingModel (true, aCube));
    BVH_Geometry<double, 3>& aHierarchy = *anImpl.myHierarchy;
    const auto& anObjects = aHierarchy.Objects();
    ASSERT_GT (anObjects.Size(), 0);
    int aRays = 0, aBlocked = 0;
    for (const auto& aFace : anImpl.myFaces) {
        for (const gp_Ax1& aRay :
             velto::internal::ModelSimplifier_FaceSamplingRayGenerator (aFace, 0.5, anImpl.Spacing()).Generate()) {
            bool isBlocked = false;
            for (int i = 0; i < anObjects.Size() && !isBlocked; ++i) {
                const auto& aTriangle = static_cast<const velto::internal::ModelSimplifier_TriangleBVHWrapper&> (*anObjects.Value (i));
                const bool isSelf = aTriangle.Face().TShape() == aFace.Face.TShape()
                                 && aTriangle.Face().Location().IsEqual (aFace.Face.Location());
                isBlocked = !isSelf && velto::internal::ModelSimplifier_Helper::DoesRayIntersectTriangle (aRay, aTriangle.Triangle());
            }
            EXPECT_EQ (velto::internal::ModelSimplifier_FaceVisibilityTester::IsBlocked (aRay, aFace.Face, aHierarchy), isBlocked);
            ++aRays;
            aBlocked += isBlocked ? 1 : 0;
        }
    }
    EXPECT_GT (aBlocked, 0);
    EXPECT_LT (aBlocked, aRays);
}

} // namespace ModelAlgo_InternalFacesRemoverTest

// Meshed kernel solids, wireframes and vertices into polygonal shapes, and
// scenes of them explored with placements and bounded like the kernel does.

#include <X3DTestTools.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <X3DExp_NodeBoundingBoxCalculator.hxx>
#include <X3DExp_ShapeNodeExplorer.hxx>
#include <X3DGeometry3D_VFMesh.hxx>
#include <X3DGeometry3D_VFMeshHelper.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DWGTopo_BodyConverter.hxx>
#include <X3DWGTopo_FaceTriangulationProvider.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

namespace velto {
namespace internal {

namespace {

//! Kernel triangles of all faces of a shape.
int X3DBRepTest_KernelTriangles (const TopoDS_Shape& theShape)
{
    int aTriangles = 0;
    // The location filled in by the kernel is not used, because placing a face does not change its
    // number of triangles.
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        // A face that was not meshed has a null triangulation and counts as zero.
        aTriangles += aTris.IsNull() ? 0 : aTris->NbTriangles();
    }
    return aTriangles;
}

//! Records the calls, then does what the triangulation provider does.
class X3DBRepTest_RecordingProvider : public X3DWGTopo_FaceTriangulationProvider
{
public:
    // Serves the conversion that makes one set per face. The flag is true when the body has no
    // other face.
    ModelData_IndexedTriangleSet CreateMesh (const TopoDS_Face& theFace, bool theIsOnlyFace, bool theUV) const override
    {
        myOnlyFaceFlags.push_back (theIsOnlyFace);
        // The qualified name calls the base version; an unqualified call would come back here
        // without end.
        return X3DWGTopo_FaceTriangulationProvider::CreateMesh (theFace, theIsOnlyFace, theUV);
    }

    // Serves the merged conversion, which passes the faces of one set together.
    ModelData_IndexedTriangleSet CreateMesh (const FaceArray& theFaces, bool theOneAppearance) const override
    {
        myOneAppearanceFlags.push_back (theOneAppearance);
        return X3DWGTopo_FaceTriangulationProvider::CreateMesh (theFaces, theOneAppearance);
    }

    // Mutable because the overridden methods are const and still have to record their calls.
    mutable std::vector<bool> myOnlyFaceFlags;
    mutable std::vector<bool> myOneAppearanceFlags;
};

// Holds the outputs of one conversion. Convert replaces the list, but the recorded flags pile up
// in the provider, so the tests use a new object for each conversion they inspect.
struct X3DBRepTest_Run
{
    ModelData_PolyShapeList               myList;
    X3DWGTopo_BodyConverter::FaceMeshMap  myFaceMeshes;
    X3DBRepTest_RecordingProvider         myProvider;

    // theMerge asks for one set per appearance instead of one per face; theAssociations asks for
    // the map from faces to their meshes. theRep supplies the appearances and names of the
    // subshapes.
    void Convert (const TopoDS_Shape& theShape, ModelData_BodyType theType, bool theMerge, bool theAssociations,
                  const ModelData_BRepRepresentation& theRep)
    {
        ModelAlgo_BRepMesherParameters aParams (ModelAlgo_BRepMesherParameters::Medium, theMerge);
        aParams.GenerateFaceMeshAssociations() = theAssociations;
        // The converter appends to the list, so it starts from a new, empty one.
        myList = ModelData_PolyShapeList ((ModelData_BaseObject::initialized()));
        X3DWGTopo_BodyConverter::Convert (ModelData_Body (theShape, theType), theRep, aParams, myProvider,
                                          Base_ProgressStatus(), myFaceMeshes, myList);
    }
};

int X3DBRepTest_Triangles (const ModelData_PolyShapeList& theList)
{
    int aTriangles = 0;
    for (size_t i = 0; i < theList.Size(); ++i) {
        // The cast is unchecked: pass only lists converted from solids, whose elements are
        // triangle sets.
        aTriangles += static_cast<const ModelData_IndexedTriangleSet&> (theList.Element (i)).NumberOfFaces();
    }
    return aTriangles;
}

} // namespace

TEST (X3D_BRepConversionTest, SolidsMergedAndPerFace)
{
    // myFaces is the number of kernel faces: six for the box, the side and two caps for the
    // cylinder, and one closed surface for the torus.
    struct Case { const char* myName; TopoDS_Shape myShape; int myFaces; };
    const Case THE_CASES[] = {
        { "box",      BRepPrimAPI_MakeBox (10., 20., 30.).Shape(),  6 },
        { "cylinder", BRepPrimAPI_MakeCylinder (5., 12.).Shape(),   3 },
        { "torus",    BRepPrimAPI_MakeTorus (10., 3.).Shape(),      1 },
    };
    for (const Case& aCase : THE_CASES) {
        // Meshes with an absolute deflection of 0.1 and an angle of 0.5 radians, and stores the
        // triangles on the faces. This comes first because the converter and the kernel count both
        // read those stored triangles.
        BRepMesh_IncrementalMesh (aCase.myShape, 0.1, false, 0.5);
        const ModelData_BRepRepresentation aRep (aCase.myShape);
        const int aKernel = X3DBRepTest_KernelTriangles (aCase.myShape);

        // one appearance: one set, closed, as many triangles as the kernel's
        X3DBRepTest_Run aMerged;
        aMerged.Convert (aCase.myShape, ModelData_BT_Solid, true, true, aRep);
        ASSERT_EQ (aMerged.myList.Size(), 1u) << aCase.myName;
        EXPECT_EQ (X3DBRepTest_Triangles (aMerged.myList), aKernel) << aCase.myName;
        // The overload for several faces is called exactly once, and told that one appearance
        // covers the body.
        EXPECT_EQ (aMerged.myProvider.myOneAppearanceFlags, std::vector<bool> { true }) << aCase.myName;
        // Merging does not lose the origin of the triangles: the map still has an entry for each
        // kernel face.
        EXPECT_EQ (aMerged.myFaceMeshes.size(), static_cast<size_t> (aCase.myFaces)) << aCase.myName;
        const ModelData_IndexedTriangleSet& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aMerged.myList.Element (0));
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet =
          static_cast<ModelData_IndexedTriangleSetImpl*> (aSet.Impl())->X3DIFS();
        EXPECT_GT (aSet.NumberOfNormals(), 0) << aCase.myName;
        X3DGeometry3D_VFMesh aMesh (aFaceSet, true, true);
        X3DGeometry3D_VFMeshHelper::Loops aLoops;
        // No boundary loop means that each edge has a triangle on both sides. This holds only if
        // the triangles join up across neighbouring faces and along the seams of the cylinder and
        // the torus.
        EXPECT_FALSE (X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops)) << aCase.myName;

        // one set per face
        X3DBRepTest_Run aPerFace;
        aPerFace.Convert (aCase.myShape, ModelData_BT_Solid, false, false, aRep);
        EXPECT_EQ (aPerFace.myList.Size(), static_cast<size_t> (aCase.myFaces)) << aCase.myName;
        EXPECT_EQ (X3DBRepTest_Triangles (aPerFace.myList), aKernel) << aCase.myName;
        // The parentheses choose the constructor with a count and a value: six times false for the
        // box, three times false for the cylinder, and a single true for the torus.
        EXPECT_EQ (aPerFace.myProvider.myOnlyFaceFlags,
                   std::vector<bool> (static_cast<size_t> (aCase.myFaces), aCase.myFaces == 1)) << aCase.myName;
    }
}

TEST (X3D_BRepConversionTest, AppearancesAndNames)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    BRepMesh_IncrementalMesh (aBox, 0.1);
    ModelData_BRepRepresentation aRep (aBox);
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));
    const ModelData_Appearance aBlue (ModelData_Color (0.f, 0.f, 1.f));
    // The appearance of the whole box is the fallback for its faces; the one set on a single face
    // below takes precedence there.
    aRep.SetAppearance (aBox, aRed);
    TopExp_Explorer anExp (aBox, TopAbs_FACE);
    // Moves to the second face, so the blue one is neither first nor last. It is element 1 of the
    // per-face list further down.
    anExp.Next();
    const TopoDS_Face aBlueFace = TopoDS::Face (anExp.Current());
    aRep.SetAppearance (aBlueFace, aBlue);
    aRep.SetName (aBlueFace, Base_UTF16String ("lid"));

    X3DBRepTest_Run aMerged;
    aMerged.Convert (aBox, ModelData_BT_Solid, true, false, aRep);
    // Merging groups the faces by appearance: five red ones in one set and the blue one in
    // another.
    ASSERT_EQ (aMerged.myList.Size(), 2u);
    EXPECT_TRUE (aMerged.myList.Element (0).Appearance() == aRed); // the first appearance met
    EXPECT_TRUE (aMerged.myList.Element (1).Appearance() == aBlue);
    // One call per group, and both are told that the body has more than one appearance. The outer
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ (aMerged.myProvider.myOneAppearanceFlags, (std::vector<bool> { false, false }));
    // The groups together must hold each kernel triangle once, with no face dropped or converted
    // twice.
    EXPECT_EQ (X3DBRepTest_Triangles (aMerged.myList), X3DBRepTest_KernelTriangles (aBox));

    X3DBRepTest_Run aPerFace;
    aPerFace.Convert (aBox, ModelData_BT_Solid, false, true, aRep);
    ASSERT_EQ (aPerFace.myList.Size(), 6u);
    // The per-face list follows the order of the kernel's face explorer, so index 1 is the face
    // that was named and coloured above.
    EXPECT_TRUE (aPerFace.myList.Element (1).Name() == Base_UTF16String ("lid"));
    EXPECT_TRUE (aPerFace.myList.Element (1).Appearance() == aBlue);
    // The next face has no appearance of its own and falls back to the red of the box.
    EXPECT_TRUE (aPerFace.myList.Element (2).Appearance() == aRed);
    EXPECT_EQ (aPerFace.myFaceMeshes.size(), 6u);
}

TEST (X3D_BRepConversionTest, WiresEdgesAndVertices)
{
    // one wire of three edges and one free edge (a circle, never meshed: sampled)
    BRep_Builder aBuilder;
    TopoDS_Compound aWireframe;
    aBuilder.MakeCompound (aWireframe);
    // Four points without a closing flag give an open wire, hence three edges and not four.
    aBuilder.Add (aWireframe, BRepBuilderAPI_MakePolygon (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (0., 1., 0.)).Wire());
    aBuilder.Add (aWireframe, BRepBuilderAPI_MakeEdge (gp_Circ (gp::XOY(), 2.)).Edge());
    X3DBRepTest_Run aRun;
    aRun.Convert (aWireframe, ModelData_BT_Wireframe, true, false, ModelData_BRepRepresentation (aWireframe));
    ASSERT_EQ (aRun.myList.Size(), 2u);
    const ModelData_PolyLineSet& aWireSet = static_cast<const ModelData_PolyLineSet&> (aRun.myList.Element (0));
    const ModelData_PolyLineSet& anEdgeSet = static_cast<const ModelData_PolyLineSet&> (aRun.myList.Element (1));
    // Each edge of the wire becomes a polyline of its own within a single set.
    EXPECT_EQ (aWireSet.NumberOfPolyLines(), 3);
    EXPECT_GE (aWireSet.NumberOfVertices (0), 2); // a straight edge: at least its ends
    EXPECT_EQ (anEdgeSet.NumberOfPolyLines(), 1);
    // Two end points would collapse a full circle to nothing, so the count has to show real
    // sampling along the curve.
    EXPECT_GT (anEdgeSet.NumberOfVertices (0), 8);

    // an edge with a stored polygon reuses it
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    // Meshing the box also leaves polygons on its edges, which the next conversion picks up.
    BRepMesh_IncrementalMesh (aBox, 0.1);
    ModelData_PolyLineSet aSet ((ModelData_BaseObject::initialized()));
    EXPECT_TRUE (X3DWGTopo_BodyConverter::ConvertToPolyline (TopoDS::Edge (TopExp_Explorer (aBox, TopAbs_EDGE).Current()), aSet));
    // A new edge has no stored polygon. The call reports false and adds nothing, which is why the
    // set still has one polyline.
    EXPECT_FALSE (X3DWGTopo_BodyConverter::ConvertToPolyline (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.)).Edge(), aSet));
    EXPECT_EQ (aSet.NumberOfPolyLines(), 1);

    // three free vertices: one point set
    TopoDS_Compound anAcorn;
    aBuilder.MakeCompound (anAcorn);
    for (int i = 0; i < 3; ++i) {
        aBuilder.Add (anAcorn, BRepBuilderAPI_MakeVertex (gp_Pnt (i, 0., 0.)).Vertex());
    }
    X3DBRepTest_Run aPoints;
    aPoints.Convert (anAcorn, ModelData_BT_Acorn, true, false, ModelData_BRepRepresentation (anAcorn));
    ASSERT_EQ (aPoints.myList.Size(), 1u);
    EXPECT_EQ (aPoints.myList.Element (0).NumberOfVertices(), 3);

    // a null body appends nothing
    ModelData_PolyShapeList aList ((ModelData_BaseObject::initialized()));
    X3DWGTopo_BodyConverter::FaceMeshMap aMap;
    // The list is created beforehand and must still be empty after the call; the representation
    // passed along belongs to another shape and plays no part.
    X3DWGTopo_BodyConverter::Convert (ModelData_Body(), ModelData_BRepRepresentation (anAcorn), ModelAlgo_BRepMesherParameters(),
                                      X3DWGTopo_FaceTriangulationProvider(), Base_ProgressStatus(), aMap, aList);
    EXPECT_EQ (aList.Size(), 0u);
}

// Converted solids placed in a scene: the explorer finds them with their
// placements, and the scene's box is the kernel's box of the placed shapes.
TEST (X3D_BRepConversionTest, SceneBoundsMatchKernel)
{
    opencascade::handle<X3DGrouping_Group> aRoot = X3DGrouping_Group::Create();
    Bnd_Box aKernelBox;
    const TopoDS_Shape THE_SHAPES[] = { BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), BRepPrimAPI_MakeCylinder (5., 12.).Shape(),
                                        BRepPrimAPI_MakeTorus (10., 3.).Shape() };
    int anIndex = 0;
    for (const TopoDS_Shape& aShape : THE_SHAPES) {
        // The mesh is needed twice: by the converter, and by the kernel box below, which is built
        // from the same triangles.
        BRepMesh_IncrementalMesh (aShape, 0.1, false, 0.5);
        X3DBRepTest_Run aRun;
        aRun.Convert (aShape, ModelData_BT_Solid, true, false, ModelData_BRepRepresentation (aShape));
        const ModelData_IndexedTriangleSet& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aRun.myList.Element (0));
        opencascade::handle<X3DShape_Shape> aNode = new X3DShape_Shape();
        // The node takes a handle to the face set, which keeps the geometry alive after aRun goes
        // out of scope at the end of the iteration.
        aNode->SetGeometry (static_cast<ModelData_IndexedTriangleSetImpl*> (aSet.Impl())->X3DIFS());

        opencascade::handle<X3DGrouping_Transform> aPlacement = X3DGrouping_Transform::Create();
        gp_Trsf aTrsf;
        // The rotation must be set first: SetRotation overwrites the whole transformation, while
        // SetTranslationPart replaces only the shift. Index 0 is not rotated, and index 2 is
        // turned by 0.8 radians and moved to X = 100.
        aTrsf.SetRotation (gp_Ax1 (gp::Origin(), gp_Dir (1., 1., 0.)), 0.4 * anIndex);
        aTrsf.SetTranslationPart (gp_Vec (50. * anIndex, -7., 3.));
        aPlacement->Set (ModelData_Transformation (aTrsf), 1.);
        aPlacement->AddChildren (aNode);
        aRoot->AddChildren (aPlacement);
        // The last argument makes the kernel bound the triangulation instead of the exact
        // surfaces. Otherwise the cylinder and torus could differ from the scene by as much as the
        // deflection. Moved returns a placed copy and leaves aShape where it was.
        BRepBndLib::Add (aShape.Moved (TopLoc_Location (aTrsf)), aKernelBox, true);
        ++anIndex;
    }

    int aCount = 0;
    // Shapes are expected in the order they were added, so the running count also gives the X
    // shift: 0, 50, 100.
    for (X3DExp_ShapeNodeExplorer anExp (aRoot); anExp.More(); anExp.Next(), ++aCount) {
        EXPECT_NEAR (anExp.Location().TranslationPart().X(), 50. * aCount, 1e-9);
    }
    EXPECT_EQ (aCount, 3);

    X3DExp_NodeBoundingBoxCalculator aCalc;
    aRoot->Accept (aCalc);
    // Get returns corners pushed outwards by the gap of the box, so the gap is cleared before
    // reading them.
    aKernelBox.SetGap (0.);
    double aMin[3], aMax[3];
    aKernelBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int i = 0; i < 3; ++i) {
        // the kernel widens its box by the shapes' tolerance (1e-7)
        EXPECT_NEAR (aCalc.Box().MinCorner().Coord (i), aMin[i], 1e-6) << i;
        EXPECT_NEAR (aCalc.Box().MaxCorner().Coord (i), aMax[i], 1e-6) << i;
    }
}

} // namespace internal
} // namespace velto

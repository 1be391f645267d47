// Which road the B-rep mesher takes: loose pieces in parallel or the body
// as a whole, and the computational (volume) mesh through a factory.

#include <ModelAlgoTestTools.hxx>

#include <Base_MeshAlgoFactory.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <X3DWGTopo_FaceMeshProvider.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velto {

//! The volume mesh of the fake algorithm: what was asked of it.
class Mesh_SMDS
{
public:
    int myComputed = 0;
};

} // namespace velto

namespace ModelAlgo_BRepMesherPathsTest {

using namespace velto;
using velto::internal::Base_MeshAlgoFactory;
using velto::internal::Base_MeshAlgoFactoryImpl;
using velto::internal::X3DWGTopo_FaceMeshProvider;

//! The number of triangles of each face, in face order.
std::vector<int> FaceTriangles (const TopoDS_Shape& theShape)
{
    std::vector<int> aResult;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const Handle (Poly_Triangulation) aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        aResult.push_back (aTri.IsNull() ? 0 : aTri->NbTriangles());
    }
    return aResult;
}

//! Largest over smallest count: about 1 when every face was meshed with a
//! deflection relative to its own size, large when relative to the whole.
double Spread (const std::vector<int>& theCounts)
{
    const auto aMinMax = std::minmax_element (theCounts.begin(), theCounts.end());
    return *aMinMax.first > 0 ? double (*aMinMax.second) / *aMinMax.first : 0.;
}

//! Parameters whose chordal deflection, not the angle, decides the mesh.
ModelAlgo_BRepMesherParameters ChordalOnly()
{
    ModelAlgo_BRepMesherParameters aParams;
    aParams.SetAngularDeflection (1.5);
    aParams.SetTriangulatorVersion (ModelAlgo_BRepMesherParameters::V2);
    return aParams;
}

//! Spheres of growing radius, one free face each: loose pieces.
TopoDS_Compound SeparateFaces (int theCount)
{
    BRep_Builder    aB;
    TopoDS_Compound aFaces;
    aB.MakeCompound (aFaces);
    for (int i = 0; i < theCount; ++i) {
        const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (150. * i, 0., 0.), 1. + 8. * i).Shape();
        aB.Add (aFaces, TopExp_Explorer (aSphere, TopAbs_FACE).Current());
    }
    return aFaces;
}

ModelData_Body Sheet (const TopoDS_Shape& theFaces)
{
    const ModelData_Body aBody = ModelData_Body::Cast (ModelData_ShapeFactory::CreateRoot (theFaces));
    EXPECT_EQ (aBody.BodyType(), ModelData_BT_Sheet);
    return aBody;
}

TEST (ModelAlgo_BRepMesherPathsTest, LoosePiecesTakeTheirOwnRelativeDeflection)
{
    const ModelAlgoTestTools::ConcurrencySetting aConcurrent (true);
    const TopoDS_Compound aSix = SeparateFaces (6);
    ModelAlgo_BRepMesher (ChordalOnly()).Compute (Sheet (aSix));
    EXPECT_LT (Spread (FaceTriangles (aSix)), 1.1); // each sphere relative to itself

    const TopoDS_Compound aFive = SeparateFaces (5);
    ModelAlgo_BRepMesher (ChordalOnly()).Compute (Sheet (aFive));
    EXPECT_GT (Spread (FaceTriangles (aFive)), 2.); // relative to the whole body
}

TEST (ModelAlgo_BRepMesherPathsTest, ConcurrencyOffMeshesTheBodyAsAWhole)
{
    const ModelAlgoTestTools::ConcurrencySetting aSequential (false);
    const TopoDS_Compound aSix = SeparateFaces (6);
    ModelAlgo_BRepMesher (ChordalOnly()).Compute (Sheet (aSix));
    EXPECT_GT (Spread (FaceTriangles (aSix)), 2.);
}

// Faces that share edges must be meshed together: meshed on separate
// threads, each would write the shared edges' polygons and the meshes would
// not meet.
TEST (ModelAlgo_BRepMesherPathsTest, PiecesSharingEdgesMeshTogether)
{
    const ModelAlgoTestTools::ConcurrencySetting aConcurrent (true);
    // A long cylinder's three faces (caps and side share the circles) and
    // three loose spheres: six pieces, some sharing edges.
    TopoDS_Compound aFaces = SeparateFaces (3);
    BRep_Builder aB;
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 50., 0.), gp::DZ()), 10., 300.).Shape();
    for (TopExp_Explorer anExp (aCylinder, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aB.Add (aFaces, anExp.Current());
    }
    ModelAlgo_BRepMesher (ChordalOnly()).Compute (Sheet (aFaces));
    // Every shared edge has one discretisation on both of its faces.
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (aFaces, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeFaces.FindKey (i));
        std::vector<int>   aCounts;
        if (anEdgeFaces (i).Extent() != 2 || anEdgeFaces (i).First().IsSame (anEdgeFaces (i).Last())) {
            continue; // a seam or a free edge
        }
        for (const TopoDS_Shape& aFace : anEdgeFaces (i)) {
            TopLoc_Location aLoc;
            const Handle (Poly_Triangulation) aTri = BRep_Tool::Triangulation (TopoDS::Face (aFace), aLoc);
            ASSERT_FALSE (aTri.IsNull());
            const Handle (Poly_PolygonOnTriangulation) aPoly = BRep_Tool::PolygonOnTriangulation (anEdge, aTri, aLoc);
            ASSERT_FALSE (aPoly.IsNull());
            aCounts.push_back (aPoly->NbNodes());
        }
        ASSERT_EQ (aCounts.size(), 2u);
        EXPECT_EQ (aCounts[0], aCounts[1]) << "edge " << i;
    }
}

//! A computational mesh algorithm that records what is asked of it.
class FakeFactory : public Base_MeshAlgoFactoryImpl
{
public:
    struct Log
    {
        std::mutex               myMutex;
        std::vector<std::string> myCalls;
        std::vector<std::thread::id> myThreads;
        void Add (const std::string& theCall)
        {
            std::lock_guard<std::mutex> aLock (myMutex);
            myCalls.push_back (theCall);
        }
    };

    class FakeAlgo : public Algo
    {
    public:
        FakeAlgo (Log& theLog, bool theResult, bool theCancel) : myLog (theLog), myResult (theResult), myCancel (theCancel) {}
        bool Compute (const TopoDS_Shape& theShape, Mesh_SMDS& theMesh, Base_ProgressStatus& theStatus) override
        {
            myLog.Add ("Compute");
            {
                std::lock_guard<std::mutex> aLock (myLog.myMutex);
                myLog.myThreads.push_back (std::this_thread::get_id());
            }
            // Volume meshers talk on the standard output.
            std::cout << "meshing " << theShape.ShapeType() << std::endl;
            theMesh.myComputed++;
            if (myCancel) {
                theStatus.Cancel();
            }
            return myResult;
        }
        Log& myLog;
        bool myResult;
        bool myCancel;
    };

    //! One triangle per face, so the result tells where it came from.
    class FakeProvider : public X3DWGTopo_FaceMeshProvider
    {
    public:
        ModelData_IndexedTriangleSet CreateMesh (const TopoDS_Face&, bool, bool) const override { return Triangle(); }
        ModelData_IndexedTriangleSet CreateMesh (const FaceArray& theFaces, bool) const override
        {
            ModelData_IndexedTriangleSet aSet;
            for (size_t i = 0; i < theFaces.size(); ++i) {
                AddTriangle (aSet);
            }
            return aSet;
        }
        static ModelData_IndexedTriangleSet Triangle()
        {
            ModelData_IndexedTriangleSet aSet;
            AddTriangle (aSet);
            return aSet;
        }
        static void AddTriangle (ModelData_IndexedTriangleSet& theSet)
        {
            const ModelData_Point aPoints[3] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0) };
            const int             anIndices[3] = { 0, 1, 2 };
            theSet.AddCoordinates (aPoints, 3, anIndices, 3);
        }
    };

    FakeFactory (bool theResult = true, bool theCancel = false) : myResult (theResult), myCancel (theCancel) {}

    std::shared_ptr<Mesh_SMDS> CreateDS() const override
    {
        myLog.Add ("CreateDS");
        return std::make_shared<Mesh_SMDS>();
    }
    std::shared_ptr<Algo> CreateAlgo() const override
    {
        myLog.Add ("CreateAlgo");
        return std::make_shared<FakeAlgo> (myLog, myResult, myCancel);
    }
    std::shared_ptr<X3DWGTopo_FaceMeshProvider> CreateFaceMeshProvider (const Mesh_SMDS& theMesh) const override
    {
        myLog.Add ("CreateFaceMeshProvider");
        EXPECT_EQ (theMesh.myComputed, 1);
        return std::make_shared<FakeProvider>();
    }

    mutable Log myLog;
    bool        myResult;
    bool        myCancel;
};

using ModelAlgoTestTools::Triangles;

TEST (ModelAlgo_BRepMesherPathsTest, ComputationalMeshFeedsTheDisplayMesh)
{
    const auto aFactory = std::make_shared<FakeFactory>();
    ModelAlgo_BRepMesher aMesher;
    aMesher.Parameters().ComputationalMeshAlgo() = Base_MeshAlgoFactory (aFactory);

    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    std::shared_ptr<Mesh_SMDS> aMesh;
    const ModelData_PolyShapeList aList = aMesher.Compute (ModelData_Body::Create (ModelData_Shape (aBox)), aMesh);
    EXPECT_EQ (aFactory->myLog.myCalls, (std::vector<std::string> { "CreateDS", "CreateAlgo", "Compute", "CreateFaceMeshProvider" }));
    ASSERT_TRUE (aMesh);
    EXPECT_EQ (aMesh->myComputed, 1);
    EXPECT_EQ (Triangles (aList), 6); // one per face, from the volume mesh
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 6); // no triangulation yet: made
}

TEST (ModelAlgo_BRepMesherPathsTest, PreservedVisualizationMeshIsKeptOnlyWhenAsked)
{
    for (bool aPreserve : { true, false }) {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
        const ModelData_Body aBody = ModelData_Body::Create (ModelData_Shape (aBox));
        ModelAlgo_BRepMesher (ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Coarse)).Compute (aBody);
        const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
        TopLoc_Location   aLoc;
        const Handle (Poly_Triangulation) aBefore = BRep_Tool::Triangulation (aFace, aLoc);

        ModelAlgo_BRepMesher aMesher;
        aMesher.Parameters().ComputationalMeshAlgo() = Base_MeshAlgoFactory (std::make_shared<FakeFactory>());
        aMesher.Parameters().PreserveVisualizationMesh() = aPreserve;
        std::shared_ptr<Mesh_SMDS> aMesh;
        EXPECT_EQ (Triangles (aMesher.Compute (aBody, aMesh)), 6);
        EXPECT_EQ (BRep_Tool::Triangulation (aFace, aLoc) == aBefore, aPreserve);
    }
}

TEST (ModelAlgo_BRepMesherPathsTest, FailedOrCancelledComputationalMeshGivesNothing)
{
    for (bool aCancel : { false, true }) {
        // A failing algorithm, or one that succeeds but whose run was
        // cancelled.
        const auto aFactory = std::make_shared<FakeFactory> (aCancel, aCancel);
        ModelAlgo_BRepMesher aMesher;
        aMesher.Parameters().ComputationalMeshAlgo() = Base_MeshAlgoFactory (aFactory);
        std::shared_ptr<Mesh_SMDS> aMesh;
        const ModelData_PolyShapeList aList =
            aMesher.Compute (ModelData_Body::Create (ModelData_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape())), aMesh);
        EXPECT_TRUE (aList.IsNull());
        ASSERT_TRUE (aMesh); // the data object the factory made
        EXPECT_EQ (aMesh->myComputed, 1);
        EXPECT_EQ (aFactory->myLog.myCalls, (std::vector<std::string> { "CreateDS", "CreateAlgo", "Compute" }));
    }
}

TEST (ModelAlgo_BRepMesherPathsTest, ComputationalMeshesRunOnePartAtATime)
{
    const ModelAlgoTestTools::ConcurrencySetting aConcurrent (true);
    const auto aFactory = std::make_shared<FakeFactory>();
    ModelAlgo_BRepMesher aMesher;
    aMesher.Parameters().ComputationalMeshAlgo() = Base_MeshAlgoFactory (aFactory);
    ModelData_Model aModel ("m");
    for (int i = 0; i < 4; ++i) {
        aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (ModelData_Shape (BRepPrimAPI_MakeBox (1., 1., 1. + i).Shape())),
                                        Base_UTF16String ("p")));
    }
    aMesher.Compute (aModel);
    ASSERT_EQ (aFactory->myLog.myThreads.size(), 4u);
    for (const std::thread::id& anId : aFactory->myLog.myThreads) {
        EXPECT_EQ (anId, std::this_thread::get_id());
    }
}

// Volume meshes built at once on several threads silence the standard output
// together; it gets its own buffer back once, after the last of them.
TEST (ModelAlgo_BRepMesherPathsTest, ConcurrentComputationalMeshesRestoreTheOutput)
{
    std::streambuf* const anOriginal = std::cout.rdbuf();
    std::atomic<int>      aDone (0);
    tbb::parallel_for (0, 32, [&] (int) {
        ModelAlgo_BRepMesher aMesher;
        aMesher.Parameters().ComputationalMeshAlgo() = Base_MeshAlgoFactory (std::make_shared<FakeFactory>());
        std::shared_ptr<Mesh_SMDS> aMesh;
        if (Triangles (aMesher.Compute (ModelData_Body::Create (ModelData_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape())), aMesh)) == 6) {
            ++aDone;
        }
    });
    EXPECT_EQ (aDone.load(), 32);
    EXPECT_EQ (std::cout.rdbuf(), anOriginal);
    EXPECT_TRUE (std::cout.good());
}

} // namespace ModelAlgo_BRepMesherPathsTest

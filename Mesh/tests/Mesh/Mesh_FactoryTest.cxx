/*
 * Exercises the Netgen mesh factory through its parameter presets, the way parameters reach copies
 * and algorithms, the data and face provider it creates, and its use inside the B-rep mesher. Most
 * tests go through Impl() and call CreateAlgo, CreateDS or CreateFaceMeshProvider themselves, so
 * they see one step at a time. The last test drives the same steps through ModelAlgo_BRepMesher
 * and looks only at the data that comes out.
 */
#include <MeshAlgo_NetgenAlgo.hxx>
#include <MeshAlgo_NetgenFactory.hxx>
#include <MeshAlgo_NetgenFactoryImpl.hxx>
#include <Mesh_FaceMeshProvider.hxx>
#include <Mesh_SMDS.hxx>
#include <Mesh_SMDSImpl.hxx>
#include <MeshTest.hxx>
#include <Mesh_NetgenMeshDS.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Shape.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

namespace Mesh_FactoryTest {

using velto::MeshAlgo_NetgenFactory;

TEST (Mesh_FactoryTest, NetgenPresets)
{
    struct Case
    {
        int    myGranularity;
        double myGrading;
        int    mySegPerEdge;
        double myCrv;
    };
    // 7 and -1 are no preset: the previous values stay (those of preset 2).
    const Case aCases[] = { { 0, 0.7, 1, 1.0 }, { 1, 0.5, 1, 1.5 }, { 2, 0.3, 1, 2.0 }, { 3, 0.2, 2, 3.0 },
                            { 4, 0.1, 3, 5.0 }, { 7, 0.3, 1, 2.0 }, { -1, 0.3, 1, 2.0 } };
    for (const Case& aCase : aCases) {
        // A new object for each case keeps the presets apart: a reused one would carry preset 4's
        // 0.1, 3 and 5.0 into the case of 7, which expects 0.3, 1 and 2.0.
        MeshAlgo_NetgenFactory::Parameters aParameters;
        aParameters.SetGranularity (aCase.myGranularity);
        // The number is stored even when it names no preset: after SetGranularity (7) it reads 7,
        // while the other three values stay as constructed.
        EXPECT_EQ (aParameters.myGranularity, aCase.myGranularity);
        EXPECT_EQ (aParameters.myGrading, aCase.myGrading) << aCase.myGranularity;
        EXPECT_EQ (aParameters.mySegPerEdge, aCase.mySegPerEdge) << aCase.myGranularity;
        EXPECT_EQ (aParameters.myCrv, aCase.myCrv) << aCase.myGranularity;
    }
    // Default construction has to equal preset 2, since the cases 7 and -1 above rely on it for
    // their expected values.
    MeshAlgo_NetgenFactory::Parameters aTwo;
    aTwo.SetGranularity (2);
    EXPECT_TRUE (MeshAlgo_NetgenFactory::Parameters() == aTwo);
}

// The cast is unchecked, so the factory passed in must be one that creates a MeshAlgo_NetgenAlgo.
const MeshAlgo_NetgenFactory::Parameters& AlgoParameters (const velto::internal::Base_MeshAlgoFactory& theFactory)
{
    // Static, so that the algorithm behind the returned reference outlives the call. The next call
    // replaces it, so use a result before asking for another.
    static std::shared_ptr<velto::internal::Base_MeshAlgoFactoryImpl::Algo> anAlgo;
    anAlgo = theFactory.Impl()->CreateAlgo();
    return static_cast<const velto::internal::MeshAlgo_NetgenAlgo&> (*anAlgo).Parameters();
}

// Copies share the parameters; an algorithm keeps the values it was made
// with.
TEST (Mesh_FactoryTest, ParametersAreSharedAndCopiedIntoAlgorithms)
{
    MeshAlgo_NetgenFactory aFactory;
    // Held as the base class, the copy has only Impl() to go by, which is where the shared
    // parameters must be found.
    const velto::internal::Base_MeshAlgoFactory aCopy = aFactory;
    EXPECT_TRUE (AlgoParameters (aCopy) == MeshAlgo_NetgenFactory::Parameters());

    // Made before SetParameters, so it must still hold the defaults at the end, while an algorithm
    // made later through aCopy has the size 4 and the volume flag.
    const std::shared_ptr<velto::internal::Base_MeshAlgoFactoryImpl::Algo> anEarly = aFactory.Impl()->CreateAlgo();
    MeshAlgo_NetgenFactory::Parameters aParameters;
    aParameters.myGlobAbsMaxSize = 4.;
    aParameters.myIsVolumeMesh   = true;
    aFactory.SetParameters (aParameters);
    EXPECT_TRUE (AlgoParameters (aCopy) == aParameters);
    EXPECT_TRUE (static_cast<const velto::internal::MeshAlgo_NetgenAlgo&> (*anEarly).Parameters() == MeshAlgo_NetgenFactory::Parameters());
}

// Fresh empty data on every call; a provider made before the run serves
// what the run writes.
TEST (Mesh_FactoryTest, DataAndProvider)
{
    const MeshAlgo_NetgenFactory aFactory;
    const std::shared_ptr<velto::Mesh_SMDS> aFirst  = aFactory.Impl()->CreateDS();
    const std::shared_ptr<velto::Mesh_SMDS> aSecond = aFactory.Impl()->CreateDS();
    ASSERT_TRUE (aFirst && aSecond);
    EXPECT_NE (aFirst->Impl(), aSecond->Impl());
    EXPECT_FALSE (aFirst->HasNetgenMeshDS());
    EXPECT_TRUE (aFirst->Impl()->myMesh.IsNull());
    EXPECT_TRUE (aFirst->Impl()->myFaces.empty());
    EXPECT_EQ (aFirst->NetgenMeshDS().NumberOfPoints(), 0u); // an empty stand-in

    const std::shared_ptr<velto::internal::X3DWGTopo_FaceMeshProvider> aProvider = aFactory.Impl()->CreateFaceMeshProvider (*aFirst);
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    MeshTest::Triangulate (aBox);
    velto::Base_ProgressStatus aStatus;
    ASSERT_TRUE (aFactory.Impl()->CreateAlgo()->Compute (aBox, *aFirst, aStatus));
    EXPECT_GT (aProvider->CreateMesh (TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current()), false, false).NumberOfFaces(), 0);
    // A null face will do here: with the second argument true the provider serves the whole mesh,
    // so the count must equal that of myMesh.
    EXPECT_EQ (aProvider->CreateMesh (TopoDS_Face(), true, false).NumberOfFaces(), aFirst->Impl()->myMesh.NumberOfFaces());
}

// Installed in the B-rep mesher, the factory's triangles become the body's
// polygonal shapes; an empty factory means the display mesh.
TEST (Mesh_FactoryTest, InstalledInTheBRepMesher)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    const velto::ModelData_Body aBody = velto::ModelData_Body::Create (velto::ModelData_Shape (aBox));
    velto::ModelAlgo_BRepMesher aMesher;
    EXPECT_TRUE (aMesher.Parameters().ComputationalMeshAlgo().IsNull());
    // Starts null and must stay null, as no factory is installed yet to create data.
    std::shared_ptr<velto::Mesh_SMDS> aNone;
    aMesher.Compute (aBody, aNone);
    EXPECT_FALSE (aNone);

    aMesher.Parameters().ComputationalMeshAlgo() = MeshAlgo_NetgenFactory();
    std::shared_ptr<velto::Mesh_SMDS> aData;
    const velto::ModelData_PolyShapeList aList = aMesher.Compute (aBody, aData);
    ASSERT_TRUE (aData);
    ASSERT_TRUE (aData->HasNetgenMeshDS());
    EXPECT_FALSE (aList.IsNull());
    // Six rectangular faces take at least two triangles each, 12 in all; more than 12 shows that
    // the faces were really subdivided.
    EXPECT_GT (aData->Impl()->myMesh.NumberOfFaces(), 12);
}

} // namespace Mesh_FactoryTest

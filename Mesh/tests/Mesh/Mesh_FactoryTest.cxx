#include <MeshAlgo_NetgenAlgo.hxx>
#include <MeshAlgo_NetgenFactory.hxx>
#include <MeshAlgo_NetgenFactoryImpl.hxx>
#include <Mesh_FaceMeshProvider.hxx>
#include <Mesh_SMDS.hxx>
#include <Mesh_SMDSImpl.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>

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
        MeshAlgo_NetgenFactory::Parameters aParameters;
        aParameters.SetGranularity (aCase.myGranularity);
        EXPECT_EQ (aParameters.myGranularity, aCase.myGranularity);
        EXPECT_EQ (aParameters.myGrading, aCase.myGrading) << aCase.myGranularity;
        EXPECT_EQ (aParameters.mySegPerEdge, aCase.mySegPerEdge) << aCase.myGranularity;
        EXPECT_EQ (aParameters.myCrv, aCase.myCrv) << aCase.myGranularity;
    }
    MeshAlgo_NetgenFactory::Parameters aTwo;
    aTwo.SetGranularity (2);
    EXPECT_TRUE (MeshAlgo_NetgenFactory::Parameters() == aTwo);
}

} // namespace Mesh_FactoryTest

// Polygonal representations meshed on first access from a B-rep
// representation, in parallel over its bodies.

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepTriangulationProvider.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <gp_Trsf.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <oneapi/tbb/parallel_for.h>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace ModelAlgo_MeshingProviderTest {

using velto::ModelAlgo_BRepMesherParameters;
using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_PolyRepresentation;

//! Three boxes of sizes 1, 2 and 3 along X, as three bodies.
ModelData_BRepRepresentation ThreeBodies()
{
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 1; i <= 3; ++i) {
        aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (gp_Pnt (10. * i, 0., 0.), i, i, i).Solid());
    }
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    aRep.Add (velto::ModelData_ShapeFactory::Create (aCompound));
    return aRep;
}

//! The body a set came from, by where its first point lies.
int BodyOf (const velto::ModelData_PolyVertexSet& theSet)
{
    return static_cast<int> (theSet.Coordinate (0).X() / 10. + 0.5);
}

class ModelAlgo_MeshingProviderTest_Concurrency : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        mySaved = velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true);
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, GetParam());
    }
    void TearDown() override
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, mySaved);
    }
    bool mySaved = true;
};

TEST_P (ModelAlgo_MeshingProviderTest_Concurrency, ShapesComeInBodyOrder)
{
    const ModelData_BRepRepresentation aBRep = ThreeBodies();
    ModelAlgo_BRepMesherParameters aParameters;
    aParameters.MergeFaceSets() = false;
    ModelData_PolyRepresentation aPoly (aBRep, aParameters, false);
    EXPECT_FALSE (aPoly.Impl()->HasNodes()); // nothing meshed before the first read

    const velto::ModelData_PolyShapeList& aShapes = aPoly.Get();
    ASSERT_EQ (aShapes.Size(), 18u); // six faces per box
    int aPrevious = 0;
    for (size_t i = 0; i < aShapes.Size(); ++i) {
        const int aBody = BodyOf (aShapes.Element (i));
        EXPECT_GE (aBody, aPrevious);
        aPrevious = aBody;
    }
    ASSERT_TRUE (aPoly.Impl()->MesherParameters());
    EXPECT_FALSE (aPoly.Impl()->MesherParameters()->MergeFaceSets());
}

// Bodies that are copies of one solid (as instancing places them) share
// every face and edge: they are meshed one after the other, each copy gets
// its six face sets at its own place, and nothing is written twice at once.
TEST_P (ModelAlgo_MeshingProviderTest_Concurrency, CopiesOfOneSolidAreMeshedEach)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Solid();
    TopoDS_Compound    aCompound;
    BRep_Builder       aBuilder;
    aBuilder.MakeCompound (aCompound);
    const int aCopies = 2000;
    for (int i = 1; i <= aCopies; ++i) {
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (10. * i, 0., 0.));
        aBuilder.Add (aCompound, aBox.Moved (TopLoc_Location (aMove)));
    }
    ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
    aBRep.Add (velto::ModelData_ShapeFactory::Create (aCompound));
    ASSERT_EQ (aBRep.Get().Size(), static_cast<size_t> (aCopies));
    ModelAlgo_BRepMesherParameters aParameters;
    aParameters.MergeFaceSets() = false;
    ModelData_PolyRepresentation aPoly (aBRep, aParameters, false);
    const velto::ModelData_PolyShapeList& aShapes = aPoly.Get();
    ASSERT_EQ (aShapes.Size(), static_cast<size_t> (6 * aCopies));
    for (size_t i = 0; i < aShapes.Size(); ++i) {
        ASSERT_EQ (BodyOf (aShapes.Element (i)), static_cast<int> (i / 6) + 1) << i;
    }
}

// A mesh broken off by its status gives the representation nothing, no
// shape and no face's mesh, that a writer or the viewer's cache would take
// for the whole: the read throws, and the next one meshes every body. The
// status is cancelled at its third ask, before the first body is done.
TEST_P (ModelAlgo_MeshingProviderTest_Concurrency, CancelledMeshGivesNothingAndTheNextReadMeshesWhole)
{
    struct Checker : public velto::Base_ProgressStatus::CancellationChecker
    {
        mutable std::atomic<int> Calls { 0 };
        bool operator()() const override { return ++Calls > 2; }
    };
    const ModelData_BRepRepresentation aBRep = ThreeBodies();
    ModelAlgo_BRepMesherParameters aParameters;
    aParameters.MergeFaceSets()                = false;
    aParameters.GenerateFaceMeshAssociations() = true;
    ModelData_PolyRepresentation aPoly (aBRep, aParameters, false);
    velto::Base_ProgressStatus   aStatus;
    Checker                      aChecker;
    aStatus.SetCancellationChecker (aChecker);
    EXPECT_ANY_THROW (aPoly.Impl()->FlushProviders (aStatus));
    aStatus.RemoveCancellationChecker();
    EXPECT_FALSE (aPoly.Impl()->HasNodes());
    EXPECT_TRUE (aPoly.Impl()->FaceTable().empty());
    EXPECT_TRUE (aPoly.Impl()->HasProviders());

    EXPECT_EQ (aPoly.Get().Size(), 18u);
    EXPECT_EQ (aPoly.Impl()->FaceTable().size(), 18u);
}

INSTANTIATE_TEST_SUITE_P (OnAndOff, ModelAlgo_MeshingProviderTest_Concurrency, ::testing::Values (true, false));

TEST (ModelAlgo_MeshingProviderTest, FaceAssociationsOnlyWhenAsked)
{
    const ModelData_BRepRepresentation aBRep = ThreeBodies();
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBRep.Get().ToOCC(), TopAbs_FACE).Current());

    ModelAlgo_BRepMesherParameters aWithout;
    aWithout.MergeFaceSets() = false;
    ModelData_PolyRepresentation aPlain (aBRep, aWithout, true);
    EXPECT_TRUE (aPlain.Triangulation (velto::ModelData_Face (aFace)).IsNull());

    ModelAlgo_BRepMesherParameters aWith = aWithout;
    aWith.GenerateFaceMeshAssociations() = true;
    ModelData_PolyRepresentation anAssociated (aBRep, aWith, false);
    const velto::ModelData_IndexedTriangleSet aSet = anAssociated.Triangulation (velto::ModelData_Face (aFace));
    ASSERT_FALSE (aSet.IsNull());
    EXPECT_GT (aSet.NumberOfFaces(), 0);
}

TEST (ModelAlgo_MeshingProviderTest, EmptyBRepAndRepeatedRegistration)
{
    ModelData_BRepRepresentation anEmpty ((ModelData_BaseObject::initialized()));
    ModelData_PolyRepresentation aNothing (anEmpty, ModelAlgo_BRepMesherParameters(), true);
    EXPECT_TRUE (aNothing.Get().IsNull());
    EXPECT_FALSE (aNothing.Impl()->MesherParameters());

    const ModelData_BRepRepresentation aBRep = ThreeBodies();
    ModelAlgo_BRepMesherParameters aFirst;
    aFirst.MergeFaceSets() = false;
    auto aProvider = std::make_shared<velto::ModelData_BRepTriangulationProvider> (aBRep, aFirst);
    ModelData_PolyRepresentation aTwice ((ModelData_BaseObject::initialized()));
    aTwice.AddProvider (aProvider);
    aTwice.AddProvider (aProvider);
    aTwice.Get();
    EXPECT_EQ (aTwice.Get().Size(), 36u);
    EXPECT_TRUE (aTwice.Impl()->MesherParameters()); // the first record is kept
}

TEST (ModelAlgo_MeshingProviderTest, ParallelMeshingUnderTheLockDoesNotDeadlock)
{
    // Many bodies, so that meshing uses parallel tasks; every outer task
    // reads the same polygonal representation at once.
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < 24; ++i) {
        aBuilder.Add (aCompound, BRepPrimAPI_MakeSphere (gp_Pnt (10. * i, 0., 0.), 2.).Solid());
    }
    ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
    aBRep.Add (velto::ModelData_ShapeFactory::Create (aCompound));
    ModelData_PolyRepresentation aPoly (aBRep, ModelAlgo_BRepMesherParameters(), false);

    std::vector<size_t> aSizes (64, 0);
    tbb::parallel_for (0, 64, [&] (int i) { aSizes[i] = aPoly.Get().Size(); });
    for (size_t aSize : aSizes) {
        EXPECT_EQ (aSize, aSizes[0]);
    }
    EXPECT_GE (aSizes[0], 24u);
}

} // namespace ModelAlgo_MeshingProviderTest

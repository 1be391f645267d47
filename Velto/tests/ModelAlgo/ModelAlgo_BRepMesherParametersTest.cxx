/*
 * Builds mesher parameters, changes them and reads them back; no mesh is computed here. The tests
 * pin the values loaded by a granularity preset, which setters turn the reported granularity into
 * Custom, and how far a copy is independent of its source. Settings are read through accessors, or
 * through Impl() where the test looks at the record itself.
 */
#include <ModelAlgo_BRepMesherParameters.hxx>

#include <gtest/gtest.h>

using velto::ModelAlgo_BRepMesherParameters;

namespace {

// Gives the copy test a non-null factory to store. The creation methods return null, so it serves
// for comparing identity and not for running a mesh.
class ModelAlgo_TestMeshAlgo : public velto::internal::Base_MeshAlgoFactoryImpl
{
public:
    std::shared_ptr<velto::Mesh_SMDS> CreateDS() const override { return nullptr; }
    std::shared_ptr<Algo> CreateAlgo() const override { return nullptr; }
    std::shared_ptr<velto::internal::X3DWGTopo_FaceMeshProvider> CreateFaceMeshProvider (const velto::Mesh_SMDS&) const override { return nullptr; }
};

} // namespace

TEST (ModelAlgo_BRepMesherParametersTest, Defaults)
{
    const ModelAlgo_BRepMesherParameters p;
    EXPECT_EQ (p.GetGranularity(), ModelAlgo_BRepMesherParameters::Fine);
    EXPECT_EQ (p.ChordalDeflection(), 0.004);
    EXPECT_TRUE (p.IsRelativeChordalDeflection());
    EXPECT_EQ (p.AngularDeflection(), 0.3490658503988659);
    EXPECT_EQ (p.GetTriangulatorVersion(), ModelAlgo_BRepMesherParameters::V3);
    EXPECT_TRUE (p.MergeFaceSets());
    EXPECT_FALSE (p.GetUVCoordinates());
    EXPECT_FALSE (p.GenerateFaceMeshAssociations());
    EXPECT_TRUE (p.PreserveVisualizationMesh());
    EXPECT_TRUE (p.ComputationalMeshAlgo().IsNull());
    EXPECT_EQ (p.Impl()->myMinSize, 1e-7);
    EXPECT_FALSE (p.Impl()->myUseExistingTriangulation);

    const ModelAlgo_BRepMesherParameters m (ModelAlgo_BRepMesherParameters::Medium, true);
    EXPECT_EQ (m.ChordalDeflection(), 0.01);
    EXPECT_EQ (m.AngularDeflection(), 0.7853981633974483);

    // Custom brings no deflection of its own: built directly, it has the same 0.004 as the default
    // Fine. The second constructor argument ends up in MergeFaceSets().
    const ModelAlgo_BRepMesherParameters c (ModelAlgo_BRepMesherParameters::Custom, false);
    EXPECT_EQ (c.GetGranularity(), ModelAlgo_BRepMesherParameters::Custom);
    EXPECT_EQ (c.ChordalDeflection(), 0.004);
    EXPECT_FALSE (c.MergeFaceSets());
}

TEST (ModelAlgo_BRepMesherParametersTest, PresetsAndCustomValues)
{
    ModelAlgo_BRepMesherParameters p (ModelAlgo_BRepMesherParameters::Coarse);
    // Changing one deflection moves the granularity to Custom but leaves the rest of the preset
    // alone, so the angle is still the Coarse one.
    p.SetChordalDeflection (0.1);
    EXPECT_EQ (p.GetGranularity(), ModelAlgo_BRepMesherParameters::Custom);
    EXPECT_EQ (p.ChordalDeflection(), 0.1);
    EXPECT_TRUE (p.IsRelativeChordalDeflection());
    EXPECT_EQ (p.AngularDeflection(), 1.0471975511965976);

    ModelAlgo_BRepMesherParameters m (ModelAlgo_BRepMesherParameters::Medium);
    // Switching to Custom loads nothing. Medium's 0.01 stays, where building as Custom would have
    // given 0.004.
    m.SetGranularity (ModelAlgo_BRepMesherParameters::Custom);
    EXPECT_EQ (m.ChordalDeflection(), 0.01);
    EXPECT_TRUE (m.IsRelativeChordalDeflection());

    ModelAlgo_BRepMesherParameters r;
    r.SetIsRelativeChordalDeflection (false);
    EXPECT_EQ (r.GetGranularity(), ModelAlgo_BRepMesherParameters::Custom);
    // Choosing a preset again overwrites single changes: the flag set to false above returns to
    // true.
    r.SetGranularity (ModelAlgo_BRepMesherParameters::Fine);
    EXPECT_TRUE (r.IsRelativeChordalDeflection());

    ModelAlgo_BRepMesherParameters v (ModelAlgo_BRepMesherParameters::Medium);
    // The triangulator version and the two flags below are not part of a preset, so changing them
    // keeps Medium.
    v.SetTriangulatorVersion (ModelAlgo_BRepMesherParameters::V1);
    EXPECT_EQ (v.GetGranularity(), ModelAlgo_BRepMesherParameters::Medium);
    v.MergeFaceSets() = false;
    v.GetUVCoordinates() = true;
    EXPECT_EQ (v.GetGranularity(), ModelAlgo_BRepMesherParameters::Medium);
    EXPECT_TRUE (v.GetUVCoordinates());
}

TEST (ModelAlgo_BRepMesherParametersTest, CopiesOwnTheirRecord)
{
    ModelAlgo_BRepMesherParameters a;
    a.ComputationalMeshAlgo() = velto::internal::Base_MeshAlgoFactory (std::make_shared<ModelAlgo_TestMeshAlgo>());
    a.Impl()->myUseExistingTriangulation = true;

    ModelAlgo_BRepMesherParameters b (a);
    EXPECT_NE (a.Impl(), b.Impl());
    // The copy has its own record, so 0.5 here leaves 0.004 in the source. The factory inside is
    // still shared: both records point to one implementation.
    b.SetChordalDeflection (0.5);
    EXPECT_EQ (a.ChordalDeflection(), 0.004);
    EXPECT_EQ (a.ComputationalMeshAlgo().Impl(), b.ComputationalMeshAlgo().Impl());
    EXPECT_TRUE (b.Impl()->myUseExistingTriangulation);

    ModelAlgo_BRepMesherParameters c (ModelAlgo_BRepMesherParameters::Coarse);
    // Assignment replaces the whole record, the Coarse preset as well as the reuse flag.
    c = a;
    EXPECT_TRUE (c.Impl()->myUseExistingTriangulation);
    EXPECT_EQ (c.GetGranularity(), ModelAlgo_BRepMesherParameters::Fine);
}

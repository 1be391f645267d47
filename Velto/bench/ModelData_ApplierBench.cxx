// Visiting the representations of a model of 1,000 parts in parallel
// against in order, with providers that load on first access.

#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>

#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepMesh_IncrementalMesh.hxx>

#include <benchmark/benchmark.h>

namespace {

//! Builds and meshes a sphere: real work of a few hundred microseconds, as a
//! reader's conversion would be.
class ModelData_ApplierBench_Provider : public velto::ModelData_BRepRepresentation::Provider
{
public:
    // Runs on the first access to a representation, so inside the timed part. One provider object
    // serves all the parts and a parallel visit may call it from several threads at once, so it
    // keeps no state and builds a new sphere on each call.
    void Feed (velto::ModelData_BRepRepresentation& theRep) const override
    {
        const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (10.).Shape();
        // The constructor meshes at once and stores the triangulation in the faces that aSphere
        // refers to, so the shape added next already carries it.
        BRepMesh_IncrementalMesh aMesher (aSphere, 0.05);
        theRep.Add (aSphere);
    }
};

velto::ModelData_Model ModelData_ApplierBench_Model (int theNbParts)
{
    auto aProvider = std::make_shared<ModelData_ApplierBench_Provider>();
    velto::ModelData_Assembly aRoot ("root");
    for (int i = 0; i < theNbParts; ++i) {
        // A new representation per part gives each part its own load; a shared one would be fed
        // only at its first access.
        velto::ModelData_BRepRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
        aRep.AddProvider (aProvider);
        aRoot.AddInstance (velto::ModelData_Part (aRep, velto::Base_UTF16String ("p")), velto::Base_UTF16String());
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    return aModel;
}

void ModelData_ApplierBench_Visit (benchmark::State& theState)
{
    const bool isParallel = theState.range (0) != 0;
    const auto aSelector  = std::make_shared<velto::ModelData_RepresentationMaskSelector> (velto::ModelData_RM_BRep);
    for (auto _ : theState) {
        theState.PauseTiming();
        // Built anew for each iteration, with the clock paused: a model already visited has its
        // representations loaded, and a second visit would time little but the traversal.
        const velto::ModelData_Model aModel = ModelData_ApplierBench_Model (1000);
        theState.ResumeTiming();
        velto::internal::ModelData_RepresentationTouchVisitor aTouch;
        velto::internal::ModelData_RepresentationVisitorApplier::Apply (
            aModel, velto::internal::ModelData_SceneGraphElementAnyFilter(), aTouch, aSelector, isParallel,
            velto::Base_ProgressStatus());
    }
    theState.SetLabel (isParallel ? "parallel" : "sequential");
}

} // namespace

// Argument 0 visits in order, 1 in parallel. Wall time is the measure because CPU time of the
// calling thread would leave out work done on other threads.
BENCHMARK (ModelData_ApplierBench_Visit)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();

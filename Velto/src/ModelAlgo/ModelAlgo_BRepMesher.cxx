/*
 * Turns B-rep bodies into polygonal shapes. For a body, Compute takes a guard on its faces,
 * triangulates them unless an existing triangulation may be reused, optionally runs a
 * computational mesh algorithm, and converts the faces through whichever mesh provider is then
 * current. For a model or scene graph element, polygonal representations are attached first and
 * computed by a visitor afterwards. Parameters, progress status and the count of unmeshed faces
 * live in one implementation object, which copies of a mesher share.
 */
#include <ModelAlgo_BRepMesher.hxx>

#include <Algo_SharedShapeGuard.hxx>
#include <Algo_Shape.hxx>
#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_Settings.hxx>
#include <ModelAlgo_BRepMesherImpl.hxx>
#include <ModelAlgo_NamedFaceLosses.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <X3DWGTopo_FaceTriangulationProvider.hxx>
#include <stream_suppressor.hxx>

#include <TopExp_Explorer.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <chrono>
#include <iostream>
#include <vector>

namespace velto {

namespace internal {

namespace ModelAlgo_BRepMesherTool {

// Read anew on each call, so a changed setting takes effect at the next mesh. It governs both the
// parallel run over parts and the splitting of a body into pieces.
bool Concurrency()
{
    return Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true);
}

//! Meshes the shape; returns the number of its faces left without a mesh,
//! which is logged unless theIsNamed (a writer names each of them).
size_t Triangulate (const TopoDS_Shape& theShape, const ModelAlgo_BRepMesherParameters& theParams,
                    const Base_ProgressStatus& theStatus, Base_ProgressScope& theScope, bool theIsNamed)
{
    Base_IncrementalMeshTriangulator aT (theShape,
                                         theParams.ChordalDeflection(),
                                         theParams.IsRelativeChordalDeflection(),
                                         theParams.AngularDeflection(),
                                         theParams.Impl()->myMinSize,
                                         true,
                                         static_cast<Base_IncrementalMeshTriangulator::VersionType> (theParams.GetTriangulatorVersion()));
    // Progress status and logging have to be set before Perform, and the count of unmeshed faces
    // is meaningful only after it.
    aT.myProgressStatus = theStatus;
    aT.SetLogsUnmeshedFaces (!theIsNamed);
    aT.Perform (theScope);
    return aT.UnmeshedFaceCount();
}

// Wall-clock time, used for the trace messages only: 1500000000 ns gives 1.5 s. A system clock
// adjusted during meshing distorts the figure.
double Seconds (const std::chrono::system_clock::time_point& theStart)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds> (std::chrono::system_clock::now() - theStart).count() * 1e-9;
}

//! Attaches lazily meshed polygonal representations, then computes every
//! polygonal representation (in parallel over parts when allowed).
template <typename Root>
void MeshParts (const Root& theRoot, bool theEnforce, ModelAlgo_BRepMesherImpl& theImpl)
{
    // With a computational mesh algorithm set, the parts are visited one after the other, whatever
    // the concurrency setting says.
    const bool aParallel = Concurrency() && theImpl.myParameters.ComputationalMeshAlgo().IsNull();
    const ModelData_SceneGraphElementAnyFilter aFilter;
    // Attaching must come first: the visitor below finds only representations that already exist,
    // and touching them is what makes the lazy ones compute.
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep (theRoot, aFilter, theEnforce, theImpl.myParameters, Base_UTF16String());
    ModelData_RepresentationTouchVisitor aTouch;
    // Limits the visit to polygonal representations, so B-reps are not touched.
    const std::shared_ptr<ModelData_RepresentationSelector> aSelector =
        std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Poly);
    ModelData_RepresentationVisitorApplier::Apply (theRoot, aFilter, aTouch, aSelector, aParallel, theImpl.myProgressStatus);
}

} // namespace ModelAlgo_BRepMesherTool

// Returns false for a null body only. A canceled run or faces left without a mesh still give true;
// the latter show up in myUnmeshedFaces.
bool ModelAlgo_BRepMesherImpl::BuildTriangulation (const ModelData_Body& theBody)
{
    if (theBody.IsNull()) {
        return false;
    }
    Base_ProgressScope aScope (myProgressStatus);
    VELTO_LOG_TRACE ("Starting visualization mesh creation");
    const auto aStart = std::chrono::system_clock::now();

    // Loose pieces of big wireframe and sheet bodies mesh independently, each
    // with a deflection relative to its own size; solids have one mesher,
    // which is parallel inside.
    std::vector<TopoDS_Shape> aChildren;
    // For any other body type, or with concurrency off, aChildren stays empty and the body is
    // meshed as a whole below.
    const ModelData_BodyType aType = theBody.BodyType();
    const bool isNamed = ModelAlgo_NamedFaceLosses::IsNamed (theBody);
    if (ModelAlgo_BRepMesherTool::Concurrency()
     && (aType == ModelData_BT_Wireframe || aType == ModelData_BT_Sheet)) {
        // Next() both returns the piece and advances, hence the empty increment in the loop
        // header.
        for (ModelData_Shape::Iterator anIt (theBody); anIt.HasNext();) {
            aChildren.push_back (anIt.Next());
        }
    }
    // Five loose pieces are meshed as one body, six go to separate tasks. Pieces that have
    // sub-shapes to mesh in common also stay together, since two tasks would otherwise work on the
    // same sub-shape at once. The sharing test runs only once the count is reached.
    if (aChildren.size() >= 6 && !Algo_Shape::ShareMeshedSubshapes (aChildren)) {
        // One progress unit per piece: with 8 pieces, each child scope below covers an eighth of
        // the bar.
        aScope.SetRange (0.f, static_cast<float> (aChildren.size()));
        // The pieces report in their order, as they do on one thread.
        Base_LoggerOrder anOrder (aChildren.size());
        // A grain size of 1 lets the scheduler hand out pieces singly, which helps when their
        // sizes differ widely.
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aChildren.size(), 1),
                           [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                // Slot and progress scope are created before the cancel check, so a skipped piece
                // still takes its place in the log order and its share of the progress.
                const Base_LoggerOrder::Slot aSlot (anOrder, i);
                Base_ProgressScope aChildScope (aScope, 1.f);
                if (myProgressStatus.WasCanceled()) {
                    continue;
                }
                // Tasks add to this counter concurrently, so its type must support that. It is a
                // running sum, not reset between bodies.
                myUnmeshedFaces += ModelAlgo_BRepMesherTool::Triangulate (aChildren[i], myParameters, myProgressStatus, aChildScope, isNamed);
            }
        });
    } else {
        aScope.SetRange (0.f, 1.f);
        Base_ProgressScope aChildScope (aScope, 1.f);
        if (!myProgressStatus.WasCanceled()) {
            myUnmeshedFaces += ModelAlgo_BRepMesherTool::Triangulate (theBody, myParameters, myProgressStatus, aChildScope, isNamed);
        }
    }
    VELTO_LOG_TRACE ("Finished visualization mesh creation. Elapsed time: " << ModelAlgo_BRepMesherTool::Seconds (aStart) << " s");
    return true;
}

// theProvider is replaced on success only, so after a failure it still refers to the plain
// triangulation. theMesh is assigned before computing and may therefore hold an incomplete mesh
// when false is returned.
bool ModelAlgo_BRepMesherImpl::BuildComputationalMesh (const ModelData_Body& theBody,
                                                       std::shared_ptr<X3DWGTopo_FaceMeshProvider>& theProvider,
                                                       std::shared_ptr<Mesh_SMDS>& theMesh)
{
    const Base_MeshAlgoFactoryImpl* aFactory = myParameters.ComputationalMeshAlgo().Impl();
    if (theBody.IsNull() || aFactory == nullptr) {
        return false;
    }
    // Volume meshers print to the standard output; meshes built at once on
    // several threads share one silencer, which gives the stream its own
    // buffer back when the last of them ends.
    const stream_suppressor aSilencer (std::cout);
    VELTO_LOG_TRACE ("Starting computational mesh creation");
    const auto aStart = std::chrono::system_clock::now();
    theMesh = aFactory->CreateDS();
    const std::shared_ptr<Base_MeshAlgoFactoryImpl::Algo> anAlgo = aFactory->CreateAlgo();
    // Evaluated left to right: the null checks protect the Compute call, and cancellation is
    // tested last, so a mesh finished after a cancel request counts as failed too.
    const bool anOk = theMesh && anAlgo
                   && anAlgo->Compute (theBody, *theMesh, myProgressStatus)
                   && !myProgressStatus.WasCanceled();
    VELTO_LOG_TRACE ("Finished computational mesh creation. Elapsed time: " << ModelAlgo_BRepMesherTool::Seconds (aStart) << " s");
    if (anOk) {
        theProvider = aFactory->CreateFaceMeshProvider (*theMesh);
    }
    return anOk;
}

ModelData_PolyShapeList ModelAlgo_BRepMesherImpl::Convert (const ModelData_Body& theBody,
                                                           const ModelData_BRepRepresentation& theRep,
                                                           const X3DWGTopo_FaceMeshProvider& theProvider)
{
    ModelData_PolyShapeList aResult;
    X3DWGTopo_BodyConverter::Convert (theBody, theRep, myParameters, theProvider, myProgressStatus, myFaceMeshes, aResult);
    return aResult;
}

ModelData_PolyShapeList ModelAlgo_BRepMesherImpl::Compute (const ModelData_Body& theBody,
                                                           const ModelData_BRepRepresentation& theRep,
                                                           std::shared_ptr<Mesh_SMDS>& theMesh)
{
    // Clears a mesh left from an earlier call. Without a computational algorithm nothing fills it
    // again, and the caller gets null.
    theMesh.reset();
    // Parts that share a B-rep, or bodies placed from one block, mesh the
    // same faces: one of them at a time, each meshing and converting before
    // the next cleans the faces again, as on one thread. Isolated, so that
    // while holding the faces this thread never takes up another part's
    // task that would wait for them.
    const Algo_SharedShapeGuard aGuard (theBody);
    ModelData_PolyShapeList aResult;
    tbb::this_task_arena::isolate ([&] { aResult = ComputeHeld (theBody, theRep, theMesh); });
    return aResult;
}

// Does the work of Compute and relies on its caller holding the shape guard, because meshing and
// conversion both use the triangulation stored on the faces.
ModelData_PolyShapeList ModelAlgo_BRepMesherImpl::ComputeHeld (const ModelData_Body& theBody,
                                                               const ModelData_BRepRepresentation& theRep,
                                                               std::shared_ptr<Mesh_SMDS>& theMesh)
{
    // The default provider reads the faces' own triangulation; BuildComputationalMesh swaps in
    // another one if an algorithm is set.
    std::shared_ptr<X3DWGTopo_FaceMeshProvider> aProvider = std::make_shared<X3DWGTopo_FaceTriangulationProvider>();
    const bool aHasAlgo = !myParameters.ComputationalMeshAlgo().IsNull();
    {
        // Triangulation gets a smaller share of the progress, 20 instead of 100, when a
        // computational mesh is still to follow.
        Base_ProgressScope aTriangulationScope (myProgressStatus, aHasAlgo ? 20.f : 100.f);
        // Which flag permits reuse depends on the mode: PreserveVisualizationMesh with an
        // algorithm, myUseExistingTriangulation without one. For example, with no algorithm, the
        // latter flag on and a triangulated body, BuildTriangulation is skipped and the stored
        // triangles go straight to Convert.
        const bool aReuse = aHasAlgo ? myParameters.PreserveVisualizationMesh()
                                     : myParameters.Impl()->myUseExistingTriangulation;
        if (!(aReuse && Algo_Shape::ContainsTriangulation (theBody, 3))) {
            BuildTriangulation (theBody);
        }
    }
    Base_ProgressScope aRestScope (myProgressStatus, -1.f);
    // A failed or canceled computational mesh gives an empty list; there is no fallback to the
    // triangulation, although it may be present.
    if (aHasAlgo && !BuildComputationalMesh (theBody, aProvider, theMesh)) {
        return ModelData_PolyShapeList();
    }
    return Convert (theBody, theRep, *aProvider);
}

} // namespace internal

ModelAlgo_BRepMesher::ModelAlgo_BRepMesher()
    : myImpl (std::make_shared<internal::ModelAlgo_BRepMesherImpl>())
{
}

ModelAlgo_BRepMesher::ModelAlgo_BRepMesher (const ModelAlgo_BRepMesherParameters& theParameters)
    : myImpl (std::make_shared<internal::ModelAlgo_BRepMesherImpl>())
{
    myImpl->myParameters = theParameters;
}

ModelAlgo_BRepMesherParameters& ModelAlgo_BRepMesher::Parameters()             { return myImpl->myParameters; }
const ModelAlgo_BRepMesherParameters& ModelAlgo_BRepMesher::Parameters() const { return myImpl->myParameters; }
// Const, yet returns a modifiable status: constness does not reach through the shared pointer, so
// a caller can follow or cancel a run through a const mesher.
Base_ProgressStatus& ModelAlgo_BRepMesher::ProgressStatus() const              { return myImpl->myProgressStatus; }
// Sum over the bodies triangulated through this implementation object, copies of the mesher
// included. Compare values before and after a call to get that call's share.
size_t ModelAlgo_BRepMesher::UnmeshedFaceCount() const                         { return myImpl->myUnmeshedFaces; }

void ModelAlgo_BRepMesher::Compute (const ModelData_Model& theModel, bool theEnforce) const
{
    internal::ModelAlgo_BRepMesherTool::MeshParts (theModel, theEnforce, *myImpl);
}

void ModelAlgo_BRepMesher::Compute (const ModelData_SceneGraphElement& theElement, bool theEnforce) const
{
    internal::ModelAlgo_BRepMesherTool::MeshParts (theElement, theEnforce, *myImpl);
}

// Hands over the parameters but not this mesher's progress status; theNow is passed on to the new
// representation.
ModelData_PolyRepresentation ModelAlgo_BRepMesher::Compute (const ModelData_BRepRepresentation& theRep, bool theNow) const
{
    if (theRep.IsNull()) {
        return ModelData_PolyRepresentation();
    }
    return ModelData_PolyRepresentation (theRep, myImpl->myParameters, theNow);
}

// Meshes without a source representation, and any computational mesh is released on return; use an
// overload with theMesh to keep it.
ModelData_PolyShapeList ModelAlgo_BRepMesher::Compute (const ModelData_Body& theBody) const
{
    std::shared_ptr<Mesh_SMDS> aMesh;
    return myImpl->Compute (theBody, ModelData_BRepRepresentation(), aMesh);
}

ModelData_PolyShapeList ModelAlgo_BRepMesher::Compute (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep) const
{
    std::shared_ptr<Mesh_SMDS> aMesh;
    return myImpl->Compute (theBody, theRep, aMesh);
}

ModelData_PolyShapeList ModelAlgo_BRepMesher::Compute (const ModelData_Body& theBody, std::shared_ptr<Mesh_SMDS>& theMesh) const
{
    return myImpl->Compute (theBody, ModelData_BRepRepresentation(), theMesh);
}

// theMesh is output only: its previous content is dropped, and it may be set even when the
// returned list is empty.
ModelData_PolyShapeList ModelAlgo_BRepMesher::Compute (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep,
                                                       std::shared_ptr<Mesh_SMDS>& theMesh) const
{
    return myImpl->Compute (theBody, theRep, theMesh);
}

} // namespace velto

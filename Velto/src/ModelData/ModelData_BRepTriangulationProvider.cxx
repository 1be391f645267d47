#include <ModelData_BRepTriangulationProvider.hxx>

#include <Algo_Shape.hxx>
#include <Base_CancellationLink.hxx>
#include <Base_Exception.hxx>
#include <Base_HandledObject.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_Settings.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherImpl.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <boost/make_shared.hpp>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <vector>

namespace velto {

namespace internal {

class ModelData_BRepTriangulationProviderImpl : public Base_HandledObject
{
public:
    ModelData_BRepTriangulationProviderImpl (const ModelAlgo_BRepMesherParameters& theParameters,
                                             const ModelData_BRepRepresentation& theRep)
        : myParameters (theParameters), myRep (theRep) {}

    ModelAlgo_BRepMesherParameters myParameters;
    ModelData_BRepRepresentation   myRep;
};

} // namespace internal

namespace {

internal::ModelData_BRepTriangulationProviderImpl* ModelData_BRepTriangulationProvider_Impl (const internal::Base_Handle& theHandle)
{
    return static_cast<internal::ModelData_BRepTriangulationProviderImpl*> (theHandle.get());
}

} // namespace

ModelData_BRepTriangulationProvider::ModelData_BRepTriangulationProvider (const ModelData_BRepRepresentation& theRep,
                                                                          const ModelAlgo_BRepMesherParameters& theParameters)
    : myImpl (new internal::ModelData_BRepTriangulationProviderImpl (theParameters, theRep))
{
}

ModelData_BRepTriangulationProvider::~ModelData_BRepTriangulationProvider() {}

const ModelData_BRepRepresentation& ModelData_BRepTriangulationProvider::Ref() const
{
    return ModelData_BRepTriangulationProvider_Impl (myImpl)->myRep;
}

const ModelAlgo_BRepMesherParameters& ModelData_BRepTriangulationProvider::Parameters() const
{
    return ModelData_BRepTriangulationProvider_Impl (myImpl)->myParameters;
}

ModelAlgo_BRepMesherParameters& ModelData_BRepTriangulationProvider::Parameters()
{
    return ModelData_BRepTriangulationProvider_Impl (myImpl)->myParameters;
}

void ModelData_BRepTriangulationProvider::SetParameters (const ModelAlgo_BRepMesherParameters& theParameters)
{
    ModelData_BRepTriangulationProvider_Impl (myImpl)->myParameters = theParameters;
}

namespace {

bool ModelData_BRepTriangulationProvider_ShareSubshapes (const ModelData_BodyList& theBodies)
{
    std::vector<TopoDS_Shape> aShapes;
    aShapes.reserve (theBodies.Size());
    for (size_t i = 0; i < theBodies.Size(); ++i) {
        aShapes.push_back (theBodies.Element (i));
    }
    return internal::Algo_Shape::ShareMeshedSubshapes (aShapes);
}

} // namespace

void ModelData_BRepTriangulationProvider::Feed (ModelData_PolyRepresentation& theRep, Base_ProgressStatus& theStatus) const
{
    const internal::ModelData_BRepTriangulationProviderImpl* anImpl = ModelData_BRepTriangulationProvider_Impl (myImpl);
    const ModelData_BRepRepresentation& aBRep = anImpl->myRep;
    if (aBRep.IsNull()) {
        return;
    }
    const ModelData_BodyList& aBodies = aBRep.Get();
    const size_t aCount = aBodies.Size();
    if (aCount == 0) {
        return;
    }

    std::vector<ModelData_PolyShapeList> aSlots (aCount);
    // The face table, like the shapes, gets a body's meshes only once every
    // body is meshed.
    std::vector<internal::X3DWGTopo_BodyConverter::FaceMeshMap> aFaceMeshes (aCount);
    internal::ModelData_PolyRepresentationImpl* aPoly = theRep.Impl();
    auto aMeshBody = [&] (size_t theIndex) {
        if (theStatus.WasCanceled()) {
            return;
        }
        ModelAlgo_BRepMesher aMesher;
        aMesher.Parameters() = anImpl->myParameters;
        // Each body's mesher has a status of its own, as its progress opens
        // scopes on it from its thread, and stops with the caller's.
        const Base_ProgressStatus             aStatus;
        const internal::Base_CancellationLink aLink (aStatus, theStatus);
        aMesher.ProgressStatus() = aStatus;
        const ModelData_PolyShapeList aShapes = aMesher.Compute (aBodies.Element (theIndex), aBRep);
        if (theStatus.WasCanceled()) {
            return;
        }
        if (anImpl->myParameters.GenerateFaceMeshAssociations()) {
            aFaceMeshes[theIndex] = aMesher.Impl()->myFaceMeshes;
        }
        if (!aShapes.IsNull()) {
            aSlots[theIndex] = aShapes;
        }
    };

    // Bodies that share faces or edges (copies of one solid placed by
    // instancing) are meshed one after the other: on separate threads they
    // would write the same triangulations and polygons at once.
    const bool isConcurrent = Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    if (aCount > 1 && isConcurrent && !ModelData_BRepTriangulationProvider_ShareSubshapes (aBodies)) {
        // The feeding thread holds the polygonal representation's lock: the
        // loop is isolated so that, while waiting for its bodies, the thread
        // never takes up an outer task that could need this representation.
        // The bodies report in their order, as they do on one thread.
        internal::Base_LoggerOrder anOrder (aCount);
        tbb::this_task_arena::isolate ([&] {
            tbb::task_group_context aContext;
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aCount, 1),
                [&] (const tbb::blocked_range<size_t>& theRange) {
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        const internal::Base_LoggerOrder::Slot aLogSlot (anOrder, i);
                        aMeshBody (i);
                    }
                },
                tbb::auto_partitioner(), aContext);
        });
    } else {
        for (size_t i = 0; i < aCount; ++i) {
            aMeshBody (i);
        }
    }

    if (theStatus.WasCanceled()) {
        // Some bodies only, or part of one: that would pass for the part's
        // mesh, to a writer and in the viewer's cache alike. The
        // representation takes back nothing added so far, as nothing was,
        // and keeps this provider for the next read.
        throw Base_Exception (Base_UTF16String ("Meshing was cancelled"));
    }
    // In body order, whichever thread meshed which body.
    for (size_t i = 0; i < aCount; ++i) {
        aPoly->FillPolyShapeMap (aFaceMeshes[i]);
        if (!aSlots[i].IsNull()) {
            theRep.Add (aSlots[i]);
        }
    }
    if (!aPoly->MesherParameters()) {
        aPoly->SetMesherParameters (boost::make_shared<ModelAlgo_BRepMesherParameters> (anImpl->myParameters));
    }
}

} // namespace velto

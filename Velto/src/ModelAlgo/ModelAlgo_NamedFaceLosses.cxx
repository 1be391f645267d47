#include <ModelAlgo_NamedFaceLosses.hxx>

#include <Base_LoggerOrder.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelG_WriterHelper.hxx>

#include <TopoDS_Shape.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The bodies named by the living objects, each with the number of objects
//! that name it (two writers may run on one model at once).
struct ModelAlgo_NamedFaceLossesTable
{
    std::mutex                              myMutex;
    std::unordered_map<const void*, size_t> myCounts;

    static ModelAlgo_NamedFaceLossesTable& Instance()
    {
        static ModelAlgo_NamedFaceLossesTable aTable;
        return aTable;
    }
};

} // namespace

ModelAlgo_NamedFaceLosses::ModelAlgo_NamedFaceLosses (const ModelData_Model&                   theModel,
                                                      const ModelData_SceneGraphElementFilter& theFilter)
{
    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);
    std::vector<ModelData_BRepRepresentation> aBReps;
    for (const ModelG_WriterHelper::NamedPart& aPart : aParts) {
        // The parts whose mesh is, or is to be, made of their B-rep: a mesh
        // of another kind leaves the B-rep unloaded.
        const ModelData_PolyRepresentation aPoly = aPart.first.PolyRepresentation (ModelData_RM_Poly);
        if (aPoly.IsNull() || !aPoly.Impl()->IsMeshOfBRep()) {
            continue;
        }
        const ModelData_BRepRepresentation aBRep = aPart.first.BRepRepresentation();
        if (!aBRep.IsNull()) {
            aBReps.push_back (aBRep);
        }
    }
    // The B-reps are made here, before any writer needs them: a part at a
    // time, the conversion of a model of 2,636 bodies took two thirds of
    // its export to OBJ on eight threads. Their messages come in the order
    // of the parts, as on one thread.
    Base_LoggerOrder aLogOrder (aBReps.size());
    tbb::parallel_for (tbb::blocked_range<size_t> (0, aBReps.size()), [&] (const tbb::blocked_range<size_t>& theRange) {
        for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
            const Base_LoggerOrder::Slot aLogSlot (aLogOrder, i);
            aBReps[i].Get();
        }
    });
    for (const ModelData_BRepRepresentation& aBRep : aBReps) {
        const ModelData_BodyList& aBodies = aBRep.Get();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            const TopoDS_Shape& aBody = aBodies.Element (i);
            if (!aBody.IsNull()) {
                myBodies.push_back (aBody.TShape().get());
            }
        }
    }
    ModelAlgo_NamedFaceLossesTable& aTable = ModelAlgo_NamedFaceLossesTable::Instance();
    const std::lock_guard<std::mutex> aLock (aTable.myMutex);
    for (const void* aBody : myBodies) {
        ++aTable.myCounts[aBody];
    }
}

ModelAlgo_NamedFaceLosses::~ModelAlgo_NamedFaceLosses()
{
    ModelAlgo_NamedFaceLossesTable& aTable = ModelAlgo_NamedFaceLossesTable::Instance();
    const std::lock_guard<std::mutex> aLock (aTable.myMutex);
    for (const void* aBody : myBodies) {
        const auto aFound = aTable.myCounts.find (aBody);
        if (aFound != aTable.myCounts.end() && --aFound->second == 0) {
            aTable.myCounts.erase (aFound);
        }
    }
}

bool ModelAlgo_NamedFaceLosses::IsNamed (const TopoDS_Shape& theBody)
{
    if (theBody.IsNull()) {
        return false;
    }
    ModelAlgo_NamedFaceLossesTable& aTable = ModelAlgo_NamedFaceLossesTable::Instance();
    const std::lock_guard<std::mutex> aLock (aTable.myMutex);
    return aTable.myCounts.count (theBody.TShape().get()) != 0;
}

} // namespace internal
} // namespace velto

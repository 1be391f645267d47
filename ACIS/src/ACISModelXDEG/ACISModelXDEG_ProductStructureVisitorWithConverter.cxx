/*
 * Goes through the model's roots in order, has the converter map each distinct entity once, and
 * passes every non-null root on to be connected, telling it whether the part is new.
 */
#include <ACISModelXDEG_ProductStructureVisitorWithConverter.hxx>

#include <ACISBase_Model.hxx>

namespace velto {
namespace internal {

// The map takes its memory from the allocator, so myAllocator must stay declared before myTargets.
ACISModelXDEG_ProductStructureVisitorWithConverter::ACISModelXDEG_ProductStructureVisitorWithConverter (
    ACISModelXDEG_ProductStructureConverter& theConverter)
    : myAllocator (new NCollection_IncAllocator (24600)), myTargets (1, myAllocator), myConverter (theConverter)
{}

void ACISModelXDEG_ProductStructureVisitorWithConverter::VisitRoots()
{
    const std::shared_ptr<ACISBase_Model>& aModel = myConverter.Model();
    if (!aModel) {
        return;
    }
    for (const opencascade::handle<ACISBase_Entity>& aRoot : aModel->Roots()) {
        if (aRoot.IsNull()) {
            continue;
        }
        opencascade::handle<ModelData_ElementTarget> aTarget;
        bool                                         isNew = false;
        if (const opencascade::handle<ModelData_ElementTarget>* aFound = myTargets.Seek (aRoot.get())) {
            aTarget = *aFound;
        } else {
            aTarget = myConverter.Map (*aRoot);
            // Null results are stored too, so a repeated root that gives no part is not mapped
            // again.
            myTargets.Bind (aRoot.get(), aTarget);
            isNew = true;
        }
        myConverter (*aRoot, aTarget, isNew);
    }
}

} // namespace internal
} // namespace velto

/*
 * Drives a converter over a document model and remembers the target made for each model and
 * reference, keyed by the entity's address. Entering an entity maps it on the first visit and then
 * tells the converter; the first-visit flag is also the return value. The set of open models and
 * the depth grow on entry and shrink on leaving, so an accepted entry needs its matching leave.
 */
#include <SLDModelG_ProductStructureVisitorWithConverter.hxx>

#include <Base_Logger.hxx>
#include <SLDSchema_Model.hxx>
#include <SLDSchema_Reference.hxx>

namespace velto {
namespace internal {

SLDModelG_ProductStructureVisitorWithConverter::SLDModelG_ProductStructureVisitorWithConverter (
    SLDModelG_ProductStructureConverter& theConverter)
    : myConverter (&theConverter), myDepth (0)
{}

SLDModelG_ProductStructureVisitorWithConverter::~SLDModelG_ProductStructureVisitorWithConverter() {}

template <class Entity>
const SLDModelG_ProductStructureVisitorWithConverter::TargetHandle&
SLDModelG_ProductStructureVisitorWithConverter::Target (Entity& theEntity, bool& theIsFirst)
{
    auto aFound = myTargets.find (&theEntity);
    theIsFirst  = aFound == myTargets.end();
    if (theIsFirst) {
        // References into an unordered_map survive later insertions, so the handle returned stays
        // valid while further entities are added.
        aFound = myTargets.emplace (&theEntity, myConverter->Map (theEntity)).first;
    }
    return aFound->second;
}

bool SLDModelG_ProductStructureVisitorWithConverter::VisitEnter (SLDSchema_Model& theModel)
{
    bool                isFirst = false;
    const TargetHandle& aTarget = Target (theModel, isFirst);
    myConverter->VisitEnter (theModel, aTarget, isFirst);
    myOpenModels.insert (&theModel);
    return isFirst;
}

void SLDModelG_ProductStructureVisitorWithConverter::VisitLeave (SLDSchema_Model& theModel)
{
    myOpenModels.erase (&theModel);
    myConverter->VisitLeave (theModel, myTargets.at (&theModel));
}

bool SLDModelG_ProductStructureVisitorWithConverter::VisitEnter (SLDSchema_Reference& theReference)
{
    const char* aReason = nullptr;
    if (!theReference.model) {
        aReason = "places no model";
    } else if (myOpenModels.count (theReference.model.get()) != 0) {
        // If A places B and B places A, A is still open when B's reference to it is entered, so
        // that reference is refused.
        aReason = "places a model that contains it";
    } else if (myDepth >= MaxDepth) {
        // With 256 references open, the next one is refused.
        aReason = "lies too deep in the structure";
    }
    if (aReason) {
        VELTO_LOG_WARNING ("SolidWorks reader: component " << SLDModelG_ProductStructureConverter::Name (theReference.name) << " "
                                                           << aReason << "; it is left out");
        mySkipped.insert (&theReference);
        return false;
    }
    bool                isFirst = false;
    const TargetHandle& aTarget = Target (theReference, isFirst);
    myConverter->VisitEnter (theReference, aTarget, isFirst);
    ++myDepth;
    return isFirst;
}

void SLDModelG_ProductStructureVisitorWithConverter::VisitLeave (SLDSchema_Reference& theReference)
{
    // A skipped reference did not raise the depth and may have no target, so it returns before the
    // count drops and before at(), which throws for an unknown key.
    if (mySkipped.erase (&theReference) != 0) {
        return;
    }
    --myDepth;
    myConverter->VisitLeave (theReference, myTargets.at (&theReference));
}

} // namespace internal
} // namespace velto

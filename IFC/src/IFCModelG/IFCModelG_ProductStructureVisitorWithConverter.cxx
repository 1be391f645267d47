#include <IFCModelG_ProductStructureVisitorWithConverter.hxx>

#include <ModelData_ElementTarget.hxx>

namespace velto {
namespace internal {

IFCModelG_ProductStructureVisitorWithConverter::IFCModelG_ProductStructureVisitorWithConverter (IFCModelG_ProductStructureConverter& theConverter)
    : myConverter (&theConverter)
{}

IFCModelG_ProductStructureVisitorWithConverter::~IFCModelG_ProductStructureVisitorWithConverter()
{}

template <typename Make>
IFCModelG_ProductStructureVisitorWithConverter::TargetHandle
IFCModelG_ProductStructureVisitorWithConverter::Find (const void* theEntity, bool theIsPlaced, Elements& theElements, bool& theIsNew,
                                                      const Make& theMake)
{
    if (theIsPlaced && myConverter->IsVoided()) {
        // Openings void the element as it is placed: a shape shared with
        // another place would take the cuts made where it was first met.
        std::vector<const void*> aKey (myPath);
        aKey.push_back (theEntity);
        auto anIt = theElements.Placed.find (aKey);
        theIsNew = anIt == theElements.Placed.end();
        if (theIsNew) {
            anIt = theElements.Placed.emplace (std::move (aKey), theMake()).first;
        }
        return anIt->second;
    }
    auto anIt = theElements.Shared.find (theEntity);
    theIsNew = anIt == theElements.Shared.end();
    if (theIsNew) {
        anIt = theElements.Shared.emplace (theEntity, theMake()).first;
    }
    return anIt->second;
}

template <typename T>
bool IFCModelG_ProductStructureVisitorWithConverter::Enter (const T& theEntity, bool theIsPlaced)
{
    bool isNew = false;
    // Mapped before the converter enters it: the converter's stacks still
    // describe the parent.
    const TargetHandle aTarget = Find (&theEntity, theIsPlaced, myElements, isNew, [&] { return myConverter->Map (theEntity); });
    myEntered.push_back (aTarget);
    myConverter->VisitEnter (theEntity, aTarget, isNew);
    return isNew;
}

template <typename T>
void IFCModelG_ProductStructureVisitorWithConverter::Leave (const T& theEntity)
{
    const TargetHandle aTarget = myEntered.back();
    myEntered.pop_back();
    myConverter->VisitLeave (theEntity, aTarget);
}

bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcMappedItem& theEntity)
{
    const bool isNew = Enter (theEntity, true);
    myPath.push_back (&theEntity);
    return isNew;
}

void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcMappedItem& theEntity)
{
    myPath.pop_back();
    Leave (theEntity);
}

bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcProduct& theEntity)
{
    const bool isNew = Enter (theEntity, false);
    myPath.push_back (&theEntity);
    return isNew;
}

void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcProduct& theEntity)
{
    myPath.pop_back();
    Leave (theEntity);
}

bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcProductRepresentation& theEntity) { return Enter (theEntity, true); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcProductRepresentation& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRelAggregates& theEntity) { return Enter (theEntity, false); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRelAggregates& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity) { return Enter (theEntity, false); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRepresentation& theEntity) { return Enter (theEntity, true); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRepresentation& theEntity) { Leave (theEntity); }

void IFCModelG_ProductStructureVisitorWithConverter::VisitScaledBody (const IFCSchema_IfcMappedItem& theEntity)
{
    bool               isNew = false;
    const TargetHandle aTarget = Find (&theEntity, true, myScaledBodies, isNew, [&] { return myConverter->MapScaledBody (theEntity); });
    myConverter->VisitScaledBody (aTarget, isNew);
}

} // namespace internal
} // namespace velto

/*
 * Gives each entity met in the walk of the product structure its target element, and makes the
 * converter map an entity only when no element kept so far fits it. Entering finds or maps the
 * target, stacks it and passes it to the converter; leaving pops it, so enters and leaves must
 * nest. Elements are normally shared by entity, but shapes below an element voided by openings are
 * kept per place, up to a bound. The flag returned on entering tells whether the element was newly
 * made.
 */
#include <IFCModelG_ProductStructureVisitorWithConverter.hxx>

#include <ModelData_ElementTarget.hxx>

namespace velto {
namespace internal {

// Only the converter's address is kept, so the converter must outlive the visitor.
IFCModelG_ProductStructureVisitorWithConverter::IFCModelG_ProductStructureVisitorWithConverter (IFCModelG_ProductStructureConverter& theConverter)
    : myConverter (&theConverter)
{}

IFCModelG_ProductStructureVisitorWithConverter::~IFCModelG_ProductStructureVisitorWithConverter()
{}

namespace {

//! How many shapes of their own the mapped items under one voided element
//! may take for their places; past it they share, as elsewhere, and say so.
//! Maps nested twelve levels of four place 4^12 copies.
const size_t IFCModelG_PSVWC_TheMaxPlaced = 1000;

} // namespace

// Keys are entity addresses, so the entities must stay alive and in place while the maps are used.
// theMake runs only when no element is found, and theIsNew is set on every path.
template <typename Make>
IFCModelG_ProductStructureVisitorWithConverter::TargetHandle
IFCModelG_ProductStructureVisitorWithConverter::Find (const void* theEntity, bool theIsPlaced, Elements& theElements, bool& theIsNew,
                                                      const Make& theMake)
{
    const void* aVoided = theIsPlaced ? myConverter->VoidedElement() : nullptr;
    if (aVoided) {
        // Openings void the element as its shapes lie in it: a shape shared
        // with another place would take the cuts made where it was first
        // met. Shapes alike placed are alike cut.
        Place aPlace;
        aPlace.Element = aVoided;
        aPlace.Entity = theEntity;
        // The upper three rows of the matrix go into the key row by row: row 2, column 3 lands at
        // index 6.
        const gp_Trsf aPlacement = myConverter->MappedPlacement();
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 4; ++c) {
                aPlace.Placement[static_cast<size_t> (4 * (r - 1) + c - 1)] = aPlacement.Value (r, c);
            }
        }
        auto anIt = theElements.Placed.find (aPlace);
        if (anIt != theElements.Placed.end()) {
            theIsNew = false;
            return anIt->second;
        }
        // The count starts at zero for a new element and is common to both maps passed as
        // theElements. Places found above don't add to it, and are still found once the bound is
        // reached.
        size_t& aNbPlaced = myNbPlaced[aVoided];
        if (aNbPlaced < IFCModelG_PSVWC_TheMaxPlaced) {
            ++aNbPlaced;
            theIsNew = true;
            return theElements.Placed.emplace (aPlace, theMake()).first->second;
        }
        // Equal only once per voided element: the 1001st new place reads 1000 and reports, the
        // next reads 1001 and stays silent.
        if (aNbPlaced++ == IFCModelG_PSVWC_TheMaxPlaced) {
            myConverter->TellSharedUnderOpenings (IFCModelG_PSVWC_TheMaxPlaced);
        }
    }
    // Past the bound, the first shape made here serves all further places of its entity.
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
    // Stacked even when the element isn't new, so a false result still needs its Leave.
    myEntered.push_back (aTarget);
    myConverter->VisitEnter (theEntity, aTarget, isNew);
    return isNew;
}

template <typename T>
void IFCModelG_ProductStructureVisitorWithConverter::Leave (const T& theEntity)
{
    // Copied before the pop destroys the stacked handle; the stack must not be empty here.
    const TargetHandle aTarget = myEntered.back();
    myEntered.pop_back();
    myConverter->VisitLeave (theEntity, aTarget);
}

bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcMappedItem& theEntity) { return Enter (theEntity, true); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcMappedItem& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcProduct& theEntity) { return Enter (theEntity, false); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcProduct& theEntity) { Leave (theEntity); }

bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcProductRepresentation& theEntity) { return Enter (theEntity, true); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcProductRepresentation& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRelAggregates& theEntity) { return Enter (theEntity, false); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRelAggregates& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity) { return Enter (theEntity, false); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRepresentation& theEntity) { return Enter (theEntity, true); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRepresentation& theEntity) { Leave (theEntity); }

// A separate map is needed because the item's instance is kept in myElements under the same key
// and would be returned as its part. Nothing is stacked, so no Leave follows.
void IFCModelG_ProductStructureVisitorWithConverter::VisitScaledBody (const IFCSchema_IfcMappedItem& theEntity)
{
    bool               isNew = false;
    const TargetHandle aTarget = Find (&theEntity, true, myScaledBodies, isNew, [&] { return myConverter->MapScaledBody (theEntity); });
    myConverter->VisitScaledBody (aTarget, isNew);
}

} // namespace internal
} // namespace velto

#include <IFCModelG_ProductStructureVisitorWithConverter.hxx>

#include <ModelData_ElementTarget.hxx>

namespace velto {
namespace internal {

IFCModelG_ProductStructureVisitorWithConverter::IFCModelG_ProductStructureVisitorWithConverter (IFCModelG_ProductStructureConverter& theConverter)
    : myConverter (&theConverter)
{}

IFCModelG_ProductStructureVisitorWithConverter::~IFCModelG_ProductStructureVisitorWithConverter()
{}

template <typename T>
bool IFCModelG_ProductStructureVisitorWithConverter::Enter (const T& theEntity)
{
    auto       anIt = myElements.find (&theEntity);
    const bool isNew = anIt == myElements.end();
    if (isNew) {
        // Mapped before the converter enters it: the converter's stacks
        // still describe the parent.
        anIt = myElements.emplace (&theEntity, myConverter->Map (theEntity)).first;
    }
    myConverter->VisitEnter (theEntity, anIt->second, isNew);
    return isNew;
}

template <typename T>
void IFCModelG_ProductStructureVisitorWithConverter::Leave (const T& theEntity)
{
    myConverter->VisitLeave (theEntity, myElements[&theEntity]);
}

bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcMappedItem& theEntity) { return Enter (theEntity); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcMappedItem& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcProduct& theEntity) { return Enter (theEntity); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcProduct& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcProductRepresentation& theEntity) { return Enter (theEntity); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcProductRepresentation& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRelAggregates& theEntity) { return Enter (theEntity); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRelAggregates& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity) { return Enter (theEntity); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity) { Leave (theEntity); }
bool IFCModelG_ProductStructureVisitorWithConverter::VisitEnter (const IFCSchema_IfcRepresentation& theEntity) { return Enter (theEntity); }
void IFCModelG_ProductStructureVisitorWithConverter::VisitLeave (const IFCSchema_IfcRepresentation& theEntity) { Leave (theEntity); }

void IFCModelG_ProductStructureVisitorWithConverter::VisitScaledBody (const IFCSchema_IfcMappedItem& theEntity)
{
    auto       anIt = myScaledBodies.find (&theEntity);
    const bool isNew = anIt == myScaledBodies.end();
    if (isNew) {
        anIt = myScaledBodies.emplace (&theEntity, myConverter->MapScaledBody (theEntity)).first;
    }
    myConverter->VisitScaledBody (anIt->second, isNew);
}

} // namespace internal
} // namespace velto

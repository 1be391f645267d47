/*
 * Answers lookups in the relationship indexes of an IFC model, and totals, entity numbers and unit
 * coefficients along with them. The indexes are keyed by entity address, so a query must pass the
 * very entity object that was indexed, not an equal copy. The queries only read: a missing key
 * gives a null pointer, 0 or 1 instead of a new map entry. Lists come back as shared pointers to
 * the stored vectors, so changing one would change the index for everyone.
 */
#include <IFCModelG_StructuredModel.hxx>

#include <P21RM_UnknownTypes.hxx>

#include <IFCBase_Model.hxx>
#include <IFCSchema_IfcElement.hxx>
#include <IFCSchema_IfcOpeningElement.hxx>
#include <IFCSchema_IfcPresentationLayerAssignment.hxx>
#include <IFCSchema_IfcProduct.hxx>
#include <IFCSchema_IfcPropertySetDefinition.hxx>
#include <IFCSchema_IfcRelAggregates.hxx>
#include <IFCSchema_IfcRelationship.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcRepresentationItem.hxx>
#include <IFCSchema_IfcStyledItem.hxx>

namespace velto {
namespace internal {

namespace {

// Uses find rather than operator[], which would insert on a miss and so break concurrent reading.
// A miss gives a default value, a null pointer for the maps used here.
template <typename M, typename K>
typename M::mapped_type IFCModelG_StructuredModel_Find (const M& theMap, const K& theKey)
{
    const auto anIt = theMap.find (&theKey);
    return anIt == theMap.end() ? typename M::mapped_type() : anIt->second;
}

// Sums the lengths of the lists, counting a null list as 0. An entity that stands in two lists is
// counted twice.
template <typename M>
size_t IFCModelG_StructuredModel_Count (const M& theMap)
{
    size_t aCount = 0;
    for (const auto& anEntry : theMap) {
        aCount += anEntry.second ? anEntry.second->size() : 0;
    }
    return aCount;
}

} // namespace

IFCModelG_StructuredModel::IFCModelG_StructuredModel()
    : myWorldCoordinateSystem (gp::XOY())
{
    myUnitCoefs[IFCG_Helper::THE_LENGTH_UNIT]      = 1.0;
    // This is pi / 180, so angles are taken as degrees until the coefficient is replaced: 90
    // becomes about 1.5708 radians.
    myUnitCoefs[IFCG_Helper::THE_PLANE_ANGLE_UNIT] = 0.017453292519943295;
}

IFCModelG_StructuredModel::~IFCModelG_StructuredModel()
{}

IFCModelG_StructuredModel::ListType<IFCSchema_IfcRelationship>
IFCModelG_StructuredModel::AssemblyChildren (const IFCSchema_IfcProduct& theProduct) const
{
    return IFCModelG_StructuredModel_Find (myAssemblyChildren, theProduct);
}

IFCModelG_StructuredModel::ListType<IFCSchema_IfcOpeningElement>
IFCModelG_StructuredModel::GetOpeningsInElement (const IFCSchema_IfcElement& theElement) const
{
    return IFCModelG_StructuredModel_Find (myOpenings, theElement);
}

boost::intrusive_ptr<IFCSchema_IfcStyledItem> IFCModelG_StructuredModel::StyledItem (const IFCSchema_IfcRepresentationItem& theItem) const
{
    return IFCModelG_StructuredModel_Find (myItemStyles, theItem);
}

boost::intrusive_ptr<IFCSchema_IfcStyledItem> IFCModelG_StructuredModel::StyledItem (const IFCSchema_IfcProduct& theProduct) const
{
    return IFCModelG_StructuredModel_Find (myProductStyles, theProduct);
}

IFCModelG_StructuredModel::ListType<IFCSchema_IfcPresentationLayerAssignment>
IFCModelG_StructuredModel::Layers (const IFCSchema_IfcRepresentationItem& theItem) const
{
    return IFCModelG_StructuredModel_Find (myItemLayers, theItem);
}

IFCModelG_StructuredModel::ListType<IFCSchema_IfcPresentationLayerAssignment>
IFCModelG_StructuredModel::Layers (const IFCSchema_IfcRepresentation& theRepresentation) const
{
    return IFCModelG_StructuredModel_Find (myRepresentationLayers, theRepresentation);
}

IFCModelG_StructuredModel::ListType<IFCSchema_IfcPropertySetDefinition>
IFCModelG_StructuredModel::Properties (const IFCSchema_IfcObject& theObject) const
{
    return IFCModelG_StructuredModel_Find (myProperties, theObject);
}

size_t IFCModelG_StructuredModel::NumOfOpenings() const
{
    return IFCModelG_StructuredModel_Count (myOpenings);
}

size_t IFCModelG_StructuredModel::NumOfProperties() const
{
    return IFCModelG_StructuredModel_Count (myProperties);
}

// Without an entity model there are no numbers, and 0 stands for that.
uint64_t IFCModelG_StructuredModel::Number (const IFCSchema_BaseEntity& theEntity) const
{
    return myEntityModel ? myEntityModel->FindNumber (&theEntity) : 0;
}

std::vector<std::pair<uint64_t, std::string>> IFCModelG_StructuredModel::SkippedReferences (const IFCSchema_BaseEntity& theEntity) const
{
    std::vector<std::pair<uint64_t, std::string>> aResult;
    const uint64_t                                aNumber = Number (theEntity);
    // Number gives 0 when there is no entity model, so testing it first also guards the access to
    // myEntityModel that follows.
    if (aNumber == 0 || !myEntityModel->mySkipped) {
        return aResult;
    }
    for (const auto& aSkipped : myEntityModel->mySkipped->SkippedReferences (aNumber)) {
        // The type name is copied into a string of its own, so the result does not depend on the
        // skipped records.
        aResult.emplace_back (aSkipped.first, std::string (aSkipped.second.c_str()));
    }
    return aResult;
}

std::string IFCModelG_StructuredModel::OtherFileSchema() const
{
    return myEntityModel ? myEntityModel->myOtherSchema : std::string();
}

double IFCModelG_StructuredModel::UnitCoef (const IFCG_Helper::UnitMarker& theMarker) const
{
    const auto anIt = myUnitCoefs.find (theMarker);
    // A factor of 1 leaves values of an unlisted unit kind as they are in the file.
    return anIt == myUnitCoefs.end() ? 1.0 : anIt->second;
}

} // namespace internal
} // namespace velto

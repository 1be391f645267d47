/*
 * Turns the flat list of entities into lookup tables that are keyed by the entity a relationship,
 * style, layer or property set refers to. Build walks the instances, asks per class whether the
 * collector indexes it, and offers those that qualify; the collector writes straight into the
 * model being built. Material links are the exception: the two halves of the chain from product to
 * material to style can come in either order, so they wait in private maps until JoinMaterials
 * runs after the pass. If no aggregation of a project was met, a second, short search still
 * fetches the project's units and world frame.
 */
#include <IFCModelG_StructuredModelBuilder.hxx>

#include <IFCModelG_StructuredModel.hxx>

#include <IFCBase_Model.hxx>
#include <IFCGGeom_Helper.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcElement.hxx>
#include <IFCSchema_IfcGeometricRepresentationContext.hxx>
#include <IFCSchema_IfcMaterial.hxx>
#include <IFCSchema_IfcMaterialDefinitionRepresentation.hxx>
#include <IFCSchema_IfcOpeningElement.hxx>
#include <IFCSchema_IfcPresentationLayerAssignment.hxx>
#include <IFCSchema_IfcProduct.hxx>
#include <IFCSchema_IfcProject.hxx>
#include <IFCSchema_IfcPropertySetDefinition.hxx>
#include <IFCSchema_IfcRelAggregates.hxx>
#include <IFCSchema_IfcRelAssociatesMaterial.hxx>
#include <IFCSchema_IfcRelContainedInSpatialStructure.hxx>
#include <IFCSchema_IfcRelDefinesByProperties.hxx>
#include <IFCSchema_IfcRelDefinesByType.hxx>
#include <IFCSchema_IfcRelVoidsElement.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcRepresentationItem.hxx>
#include <IFCSchema_IfcRepresentationMap.hxx>
#include <IFCSchema_IfcSpatialStructureElement.hxx>
#include <IFCSchema_IfcStyledItem.hxx>
#include <IFCSchema_IfcStyledRepresentation.hxx>
#include <IFCSchema_IfcTypeObject.hxx>
#include <IFCSchema_IfcUnitAssignment.hxx>

#include <boost/unordered_map.hpp>

#include <typeinfo>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

typedef IFCModelG_StructuredModel IFCModelG_SMB_Model;

// K must come out the same from the map and from the key, and deduction does not convert a derived
// pointer to its base. This is why callers cast their key to the map's key class first.
template <typename K, typename V>
void IFCModelG_SMB_Append (IFCModelG_SMB_Model::MapType<K, IFCModelG_SMB_Model::ListType<V>>& theMap, const K* theKey,
                           const boost::intrusive_ptr<V>& theValue)
{
    // The subscript creates a null list for a new key, and the reference lets the next lines fill
    // that very slot. A key entered here therefore has at least one value. Values keep the order
    // of arrival, and duplicates are kept.
    auto& aList = theMap[theKey];
    if (!aList) {
        aList = std::make_shared<std::vector<boost::intrusive_ptr<V>>>();
    }
    aList->push_back (theValue);
}

//! Records the ten kinds of entities the reader indexes. Every instance of
//! the model is offered once: entities met only as references of others
//! are instances of the model too, so nothing is lost by not descending,
//! and a file of heavily shared references costs one pass, not one visit
//! per path.
class IFCModelG_SMB_Collector
{
public:
    explicit IFCModelG_SMB_Collector (IFCModelG_SMB_Model& theModel) : myModel (theModel) {}

    //! Whether entities of theEntity's class are of a kind Offer records.
    static bool IsIndexed (const P21Schema_BaseEntity& theEntity)
    {
        // An entity outside IFCSchema_BaseEntity gives null and so false; Build relies on this
        // when it dereferences its own cast.
        const auto* p = dynamic_cast<const IFCSchema_BaseEntity*> (&theEntity);
        // This list and the branches of Offer must stay in step: a kind handled there but absent
        // here would never be offered by Build.
        return p
            && (dynamic_cast<const IFCSchema_IfcRelAggregates*> (p) || dynamic_cast<const IFCSchema_IfcRelContainedInSpatialStructure*> (p)
                || dynamic_cast<const IFCSchema_IfcRelVoidsElement*> (p) || dynamic_cast<const IFCSchema_IfcStyledItem*> (p)
                || dynamic_cast<const IFCSchema_IfcPresentationLayerAssignment*> (p) || dynamic_cast<const IFCSchema_IfcRelAssociatesMaterial*> (p)
                || dynamic_cast<const IFCSchema_IfcMaterialDefinitionRepresentation*> (p) || dynamic_cast<const IFCSchema_IfcRelDefinesByType*> (p)
                || dynamic_cast<const IFCSchema_IfcRelDefinesByProperties*> (p) || dynamic_cast<const IFCSchema_IfcRepresentationMap*> (p));
    }

    // The first branch that matches takes the entity. The casts that drop const are there because
    // the tables hold counted pointers to non-const entities, and taking such a pointer changes no
    // attribute of the entity.
    void Offer (const IFCSchema_BaseEntity& theEntity)
    {
        if (const auto* anAggregates = dynamic_cast<const IFCSchema_IfcRelAggregates*> (&theEntity)) {
            Aggregates (*anAggregates);
        } else if (const auto* aContained = dynamic_cast<const IFCSchema_IfcRelContainedInSpatialStructure*> (&theEntity)) {
            // Containments share a table with aggregations. A storey that has one of each gets
            // both in a single list, in model order, and the visitor applier enters the first and
            // then walks them all.
            if (aContained->RelatingStructure) {
                IFCModelG_SMB_Append (myModel.myAssemblyChildren, static_cast<const IFCSchema_IfcProduct*> (aContained->RelatingStructure.get()),
                                      boost::intrusive_ptr<IFCSchema_IfcRelationship> (const_cast<IFCSchema_IfcRelContainedInSpatialStructure*> (aContained)));
            }
        } else if (const auto* aVoids = dynamic_cast<const IFCSchema_IfcRelVoidsElement*> (&theEntity)) {
            // A related element that is not an IfcOpeningElement casts to null, and the relation
            // is then not recorded.
            const boost::intrusive_ptr<IFCSchema_IfcOpeningElement> anOpening (
                dynamic_cast<IFCSchema_IfcOpeningElement*> (aVoids->RelatedOpeningElement.get()));
            if (anOpening && aVoids->RelatingBuildingElement) {
                IFCModelG_SMB_Append (myModel.myOpenings, static_cast<const IFCSchema_IfcElement*> (aVoids->RelatingBuildingElement.get()), anOpening);
            }
        } else if (const auto* aStyled = dynamic_cast<const IFCSchema_IfcStyledItem*> (&theEntity)) {
            // The attribute is optional, so the first test asks whether it is set and the second
            // whether it points to anything. A styled item without an item can still be reached
            // through a material, in MaterialDefinition.
            if (aStyled->Item && *aStyled->Item) {
                myModel.myItemStyles.emplace (aStyled->Item->get(), const_cast<IFCSchema_IfcStyledItem*> (aStyled));
            }
        } else if (const auto* aLayer = dynamic_cast<const IFCSchema_IfcPresentationLayerAssignment*> (&theEntity)) {
            Layer (*aLayer);
        } else if (const auto* aMap = dynamic_cast<const IFCSchema_IfcRepresentationMap*> (&theEntity)) {
            if (aMap->MappedRepresentation) {
                myModel.myMappedRepresentations.insert (aMap->MappedRepresentation.get());
            }
        } else if (const auto* aMaterial = dynamic_cast<const IFCSchema_IfcRelAssociatesMaterial*> (&theEntity)) {
            // The relating material is a select. When it does not yield a plain IfcMaterial the
            // pointer is null and the products get no entry.
            const boost::intrusive_ptr<IFCSchema_IfcMaterial> aRelating = aMaterial->RelatingMaterial.IfcMaterial();
            if (aRelating) {
                for (const auto& anObject : aMaterial->RelatedObjects) {
                    if (const auto* aProduct = dynamic_cast<const IFCSchema_IfcProduct*> (anObject.get())) {
                        // emplace keeps the first entry: a product associated with material #10
                        // and later with #20 stays with #10.
                        myProductMaterials.emplace (aProduct, aRelating);
                    }
                }
            }
        } else if (const auto* aDefinition = dynamic_cast<const IFCSchema_IfcMaterialDefinitionRepresentation*> (&theEntity)) {
            MaterialDefinition (*aDefinition);
        } else if (const auto* aByType = dynamic_cast<const IFCSchema_IfcRelDefinesByType*> (&theEntity)) {
            // The property sets of a type are spread over its products: a type with 2 sets and 3
            // related products makes 6 entries.
            if (aByType->RelatingType && aByType->RelatingType->HasPropertySets) {
                for (const auto& anObject : aByType->RelatedObjects) {
                    if (const auto* aProduct = dynamic_cast<const IFCSchema_IfcProduct*> (anObject.get())) {
                        for (const auto& aSet : *aByType->RelatingType->HasPropertySets) {
                            if (aSet) {
                                IFCModelG_SMB_Append (myModel.myProperties, static_cast<const IFCSchema_IfcObject*> (aProduct), aSet);
                            }
                        }
                    }
                }
            }
        } else if (const auto* aByProperties = dynamic_cast<const IFCSchema_IfcRelDefinesByProperties*> (&theEntity)) {
            if (aByProperties->RelatingPropertyDefinition) {
                for (const auto& anObject : aByProperties->RelatedObjects) {
                    if (const auto* aProduct = dynamic_cast<const IFCSchema_IfcProduct*> (anObject.get())) {
                        // Sets given directly join the same list as those inherited from the type,
                        // in model order, so the position in the list does not tell which kind a
                        // set is.
                        IFCModelG_SMB_Append (myModel.myProperties, static_cast<const IFCSchema_IfcObject*> (aProduct),
                                              aByProperties->RelatingPropertyDefinition);
                    }
                }
            }
        }
    }

    //! Products take the styled item of their material.
    void JoinMaterials()
    {
        for (const auto& aPair : myProductMaterials) {
            // Materials are matched by address, not by name: two IfcMaterial instances with equal
            // names remain distinct.
            const auto aStyle = myMaterialStyles.find (aPair.second.get());
            if (aStyle != myMaterialStyles.end()) {
                // The style can be a null pointer when the material's first item was no styled
                // item; it is passed on as it is.
                myModel.myProductStyles.emplace (aPair.first, aStyle->second);
            }
        }
    }

private:
    // An aggregation by a project becomes the root and is not listed among the assembly children;
    // one by a product is listed under that product. Other relating objects, or none, are ignored.
    // A later project aggregation replaces an earlier root.
    void Aggregates (const IFCSchema_IfcRelAggregates& theRelation)
    {
        const IFCSchema_IfcObjectDefinition* aRelating = theRelation.RelatingObject.get();
        if (const auto* aProject = dynamic_cast<const IFCSchema_IfcProject*> (aRelating)) {
            myModel.myRoot = const_cast<IFCSchema_IfcRelAggregates*> (&theRelation);
            Project (*aProject);
        } else if (const auto* aProduct = dynamic_cast<const IFCSchema_IfcProduct*> (aRelating)) {
            IFCModelG_SMB_Append (myModel.myAssemblyChildren, aProduct,
                                  boost::intrusive_ptr<IFCSchema_IfcRelationship> (const_cast<IFCSchema_IfcRelAggregates*> (&theRelation)));
        }
    }

public:
    //! The units and the world coordinate system of theProject.
    void Project (const IFCSchema_IfcProject& theProject)
    {
        // Units come before the contexts, because the placement below is converted with the length
        // factor of the model being filled here.
        if (theProject.UnitsInContext) {
            for (const IFCSchema_IfcUnit& aUnit : theProject.UnitsInContext->Units) {
                const std::pair<IFCG_Helper::UnitMarker, double> aCoef = IFCG_Helper::ExtractUnitAndUnitCoef (aUnit);
                // Assignment lets the last unit of a kind win: factors 0.001 and then 1 for the
                // same marker leave 1.
                myModel.myUnitCoefs[aCoef.first] = aCoef.second;
            }
        }
        for (const auto& aContext : theProject.RepresentationContexts) {
            const auto* aGeometric = dynamic_cast<const IFCSchema_IfcGeometricRepresentationContext*> (aContext.get());
            if (!aGeometric) {
                continue;
            }
            // A context whose select holds no 3D placement leaves the frame as it was; among
            // several that do, the last one sets it.
            const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement3D> aPlacement = aGeometric->WorldCoordinateSystem.IfcAxis2Placement3D();
            if (aPlacement) {
                myModel.myWorldCoordinateSystem = IFCGGeom_Helper::Convert3DPlacement (*aPlacement, myModel.LengthCoef());
            }
        }
    }

private:
    void Layer (const IFCSchema_IfcPresentationLayerAssignment& theLayer)
    {
        // A layer without a name or without items is left out of the list of all layers too, not
        // just of the item tables.
        if (theLayer.Name.empty() || theLayer.AssignedItems.empty()) {
            return;
        }
        const boost::intrusive_ptr<IFCSchema_IfcPresentationLayerAssignment> aLayer (const_cast<IFCSchema_IfcPresentationLayerAssignment*> (&theLayer));
        myModel.myAllLayers.push_back (aLayer);
        for (const IFCSchema_IfcLayeredItem& anItem : theLayer.AssignedItems) {
            // An assigned item is either a representation item or a whole representation, and each
            // has its own table. One that yields neither is passed over.
            if (const boost::intrusive_ptr<IFCSchema_IfcRepresentationItem> aRepItem = anItem.IfcRepresentationItem()) {
                IFCModelG_SMB_Append (myModel.myItemLayers, static_cast<const IFCSchema_IfcRepresentationItem*> (aRepItem.get()), aLayer);
            } else if (const boost::intrusive_ptr<IFCSchema_IfcRepresentation> aRep = anItem.IfcRepresentation()) {
                IFCModelG_SMB_Append (myModel.myRepresentationLayers, static_cast<const IFCSchema_IfcRepresentation*> (aRep.get()), aLayer);
            }
        }
    }

    void MaterialDefinition (const IFCSchema_IfcMaterialDefinitionRepresentation& theDefinition)
    {
        if (!theDefinition.RepresentedMaterial || theDefinition.Representations.empty()) {
            return;
        }
        // Only the first representation is looked at, and below only its first item. A null first
        // entry casts to null and ends here as well.
        const auto* aStyled = dynamic_cast<const IFCSchema_IfcStyledRepresentation*> (theDefinition.Representations.front().get());
        if (!aStyled || aStyled->Items.empty()) {
            return;
        }
        // An empty entry also blocks later definitions of the material.
        myMaterialStyles.emplace (theDefinition.RepresentedMaterial.get(),
                                  boost::intrusive_ptr<IFCSchema_IfcStyledItem> (dynamic_cast<IFCSchema_IfcStyledItem*> (aStyled->Items.front().get())));
    }

    IFCModelG_SMB_Model&                                                                            myModel;
    // Filled during the pass and read by JoinMaterials; at most one material per product.
    boost::unordered_map<const IFCSchema_IfcProduct*, boost::intrusive_ptr<IFCSchema_IfcMaterial>>  myProductMaterials;
    // At most one style per material, the first met; the value may be null.
    boost::unordered_map<const IFCSchema_IfcMaterial*, boost::intrusive_ptr<IFCSchema_IfcStyledItem>> myMaterialStyles;
};

} // namespace

std::shared_ptr<IFCModelG_StructuredModel> IFCModelG_StructuredModelBuilder::Build (const IFCBase_Model& theModel)
{
    const std::shared_ptr<IFCModelG_StructuredModel> aModel = std::make_shared<IFCModelG_StructuredModel>();
    IFCModelG_SMB_Collector                          aCollector (*aModel);
    // Points, loops and faces, most of a file, are of no indexed kind: each
    // class is asked once, not each of its instances ten casts, which took
    // this pass longer than the parse. A class always answers the same.
    std::unordered_map<const std::type_info*, bool> anIndexed;
    for (const P21Base_Model::Entry& anEntry : theModel) {
        const P21Schema_BaseEntity* anEntity = anEntry.Entity.get();
        if (!anEntity) {
            continue;
        }
        // The class is that of the object itself, not of the pointer. The address of its type_info
        // serves as key: should a class have two such addresses across libraries, it is merely
        // asked twice, with the same answer.
        const std::type_info& aClass = typeid (*anEntity);
        auto aKnown = anIndexed.find (&aClass);
        if (aKnown == anIndexed.end()) {
            // For a million points this runs once, with at most eleven casts, and the other
            // 999,999 cost one lookup each.
            aKnown = anIndexed.emplace (&aClass, IFCModelG_SMB_Collector::IsIndexed (*anEntity)).first;
        }
        if (aKnown->second) {
            // The cast cannot give null here, since IsIndexed answers true only for classes
            // derived from IFCSchema_BaseEntity.
            aCollector.Offer (*dynamic_cast<const IFCSchema_BaseEntity*> (anEntity));
        }
    }
    // Must follow the whole loop: a material's definition may stand after the association that
    // uses it.
    aCollector.JoinMaterials();
    // The root is set in the same branch that reads the project, so with a root the units and
    // frame are already in place.
    if (!aModel->myRoot) {
        // No aggregation names the project, and its products are read under
        // it all the same: in its units, not in the default ones.
        for (const P21Base_Model::Entry& anEntry : theModel) {
            if (const auto* aProject = dynamic_cast<const IFCSchema_IfcProject*> (anEntry.Entity.get())) {
                // The first project is enough. The root stays null, which tells the visitor
                // applier to supply an aggregation of its own.
                aCollector.Project (*aProject);
                break;
            }
        }
    }
    return aModel;
}

} // namespace internal
} // namespace velto

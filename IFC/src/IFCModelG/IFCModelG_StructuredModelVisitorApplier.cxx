#include <IFCModelG_StructuredModelVisitorApplier.hxx>
#include <IFCG_Helper.hxx>
#include <IFCGGeom_Helper.hxx>

#include <IFCModelG_Helper.hxx>
#include <IFCModelG_ProductStructureVisitorWithConverter.hxx>
#include <IFCModelG_StructuredModel.hxx>
#include <IFC_ReaderParameters.hxx>

#include <IFCBase_Model.hxx>
#include <IFCSchema_IfcMappedItem.hxx>
#include <IFCSchema_IfcOpeningElement.hxx>
#include <IFCSchema_IfcProduct.hxx>
#include <IFCSchema_IfcProject.hxx>
#include <IFCSchema_IfcProductRepresentation.hxx>
#include <IFCSchema_IfcRelAggregates.hxx>
#include <IFCSchema_IfcRelContainedInSpatialStructure.hxx>
#include <IFCSchema_IfcRepresentationMap.hxx>
#include <IFCSchema_IfcShapeRepresentation.hxx>
#include <IFCSchema_IfcSpace.hxx>

#include <Base_Logger.hxx>

#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! How many relationships, products and representations the walk may be
//! inside at once. Buildings nest a few tens deep; a file-made chain of
//! thousands would overflow the stack of this walk, of the scene graph's
//! visits and of the writers.
const size_t IFCModelG_SMVA_TheMaxDepth = 1000;

class IFCModelG_SMVA_Walk
{
public:
    IFCModelG_SMVA_Walk (IFCModelG_ProductStructureVisitorWithConverter& theVisitor, const IFCModelG_StructuredModel& theModel,
                         bool theIgnoreVirtual)
        : myVisitor (theVisitor), myModel (theModel), myIgnoreVirtual (theIgnoreVirtual)
    {}

    void Relationship (const IFCSchema_IfcRelationship& theRelation)
    {
        if (IsTooDeep (theRelation)) {
            return;
        }
        // A relationship already on the path leads back to a product being
        // walked: entering it again would never end.
        if (!myPath.insert (&theRelation).second) {
            VELTO_LOG_WARNING ("The aggregation or containment #" << myModel.Number (theRelation)
                               << " leads back to a product that contains it: it is read once");
            return;
        }
        myRelations.push_back (&theRelation);
        if (const auto* anAggregates = dynamic_cast<const IFCSchema_IfcRelAggregates*> (&theRelation)) {
            for (const auto& anObject : anAggregates->RelatedObjects) {
                if (const auto* aProduct = dynamic_cast<const IFCSchema_IfcProduct*> (anObject.get())) {
                    Product (*aProduct);
                }
            }
        } else if (const auto* aContained = dynamic_cast<const IFCSchema_IfcRelContainedInSpatialStructure*> (&theRelation)) {
            for (const auto& aProduct : aContained->RelatedElements) {
                if (aProduct) {
                    Product (*aProduct);
                }
            }
        }
        myRelations.pop_back();
        myPath.erase (&theRelation);
    }

    void Product (const IFCSchema_IfcProduct& theProduct)
    {
        myReached.insert (&theProduct);
        if (IsLeftOut (theProduct)) {
            return;
        }
        const auto aChildren = myModel.AssemblyChildren (theProduct);
        if (IsTooDeep (theProduct)) {
            return;
        }
        // A product inside itself would make the scene graph a cycle.
        if (myPath.count (&theProduct)) {
            VELTO_LOG_WARNING ("The product #" << myModel.Number (theProduct) << " is a member of itself through #"
                               << myModel.Number (*myRelations.back()) << ": it is left out there");
            return;
        }
        myPath.insert (&theProduct);
        if (myVisitor.VisitEnter (theProduct)) {
            if (!aChildren || aChildren->empty()) {
                if (theProduct.Representation && *theProduct.Representation) {
                    const IFCSchema_IfcProductRepresentation& aRep = **theProduct.Representation;
                    myVisitor.VisitEnter (aRep);
                    if (IFCG_Helper::HasMappedRepresentations (aRep)) {
                        for (const auto& aShape : aRep.Representations) {
                            // A view beside the body (a door's plan, a
                            // stair's walking line) is no part of its shape.
                            const auto* aShapeRep = dynamic_cast<const IFCSchema_IfcShapeRepresentation*> (aShape.get());
                            if (aShapeRep && !IFCModelG_Helper::IsOtherView (&theProduct, *aShapeRep)) {
                                ShapeRepresentation (*aShapeRep);
                            }
                        }
                    }
                    myVisitor.VisitLeave (aRep);
                }
            } else {
                const IFCSchema_IfcRelationship& aFirst = *aChildren->front();
                if (const auto* anAggregates = dynamic_cast<const IFCSchema_IfcRelAggregates*> (&aFirst)) {
                    if (myVisitor.VisitEnter (*anAggregates)) {
                        Children (*aChildren);
                    }
                    myVisitor.VisitLeave (*anAggregates);
                } else if (const auto* aContained = dynamic_cast<const IFCSchema_IfcRelContainedInSpatialStructure*> (&aFirst)) {
                    if (myVisitor.VisitEnter (*aContained)) {
                        Children (*aChildren);
                    }
                    myVisitor.VisitLeave (*aContained);
                }
            }
        }
        myVisitor.VisitLeave (theProduct);
        myPath.erase (&theProduct);
    }

    void Children (const std::vector<boost::intrusive_ptr<IFCSchema_IfcRelationship>>& theChildren)
    {
        for (const auto& aChild : theChildren) {
            Relationship (*aChild);
        }
    }

    void ShapeRepresentation (const IFCSchema_IfcShapeRepresentation& theRepresentation)
    {
        if (IsTooDeep (theRepresentation)) {
            return;
        }
        if (!myPath.insert (&theRepresentation).second) {
            VELTO_LOG_WARNING ("The representation #" << myModel.Number (theRepresentation)
                               << " maps itself through its mapped items: it is read once");
            return;
        }
        const bool isSupported = !IFCG_Helper::IsUnsupportedRepresentation (theRepresentation);
        // A representation or mapped item met before already holds its
        // members, which the new place shares: walking them again would
        // cost one walk per path, doubling per level of shared maps.
        bool isNew = true;
        if (isSupported) {
            isNew = myVisitor.VisitEnter (static_cast<const IFCSchema_IfcRepresentation&> (theRepresentation));
        }
        if (isNew && IFCG_Helper::IsMappedRepresentation (theRepresentation)) {
            for (const auto& anItem : theRepresentation.Items) {
                const auto* aMapped = dynamic_cast<const IFCSchema_IfcMappedItem*> (anItem.get());
                if (!aMapped) {
                    continue;
                }
                if (IFCGGeom_Helper::IsNonUniform (*aMapped)) {
                    // No instance can carry its scaling: its part is its own.
                    if (myVisitor.VisitEnter (*aMapped)) {
                        myVisitor.VisitScaledBody (*aMapped);
                    }
                } else if (myVisitor.VisitEnter (*aMapped) && aMapped->MappingSource) {
                    if (const auto* aMappedRep = dynamic_cast<const IFCSchema_IfcShapeRepresentation*> (
                            aMapped->MappingSource->MappedRepresentation.get())) {
                        ShapeRepresentation (*aMappedRep);
                    }
                }
                myVisitor.VisitLeave (*aMapped);
            }
        }
        if (isSupported) {
            myVisitor.VisitLeave (static_cast<const IFCSchema_IfcRepresentation&> (theRepresentation));
        }
        myPath.erase (&theRepresentation);
    }

    //! Walks, as members of the relationship being walked, the products
    //! with a representation that the walk did not reach: a wall that no
    //! containment lists, or whose containment record was damaged, would
    //! be lost without a word. Those that some aggregation holds go first
    //! through it; the rest after them. One warning tells how many, or,
    //! with theNoRoot, that the file has no structure to hold them.
    void Unreached (bool theNoRoot = false)
    {
        const IFCBase_Model* anEntities = myModel.myEntityModel.get();
        if (!anEntities) {
            return;
        }
        std::unordered_set<const IFCSchema_IfcProduct*> aMembers;
        for (const auto& aChildren : myModel.myAssemblyChildren) {
            for (const auto& aRelation : *aChildren.second) {
                if (const auto* anAggregates = dynamic_cast<const IFCSchema_IfcRelAggregates*> (aRelation.get())) {
                    for (const auto& anObject : anAggregates->RelatedObjects) {
                        aMembers.insert (dynamic_cast<const IFCSchema_IfcProduct*> (anObject.get()));
                    }
                } else if (const auto* aContained = dynamic_cast<const IFCSchema_IfcRelContainedInSpatialStructure*> (aRelation.get())) {
                    for (const auto& anElement : aContained->RelatedElements) {
                        aMembers.insert (anElement.get());
                    }
                }
            }
        }
        std::vector<const IFCSchema_IfcProduct*> aFound;
        // The classes found to be no product: most entities are the points,
        // loops and faces of bodies, and a cast that fails walks the whole
        // chain of the entity's supertypes: on one thread, those casts took
        // a thirtieth of the read of a faceted body of 17,000 faces at eight
        // threads.
        std::unordered_set<const std::type_info*> aNotProducts;
        for (const P21Base_Model::Entry& anEntry : *anEntities) {
            const P21Schema_BaseEntity* anEntity = anEntry.Entity.get();
            if (!anEntity || aNotProducts.count (&typeid (*anEntity))) {
                continue;
            }
            const auto* aProduct = dynamic_cast<const IFCSchema_IfcProduct*> (anEntity);
            if (!aProduct) {
                aNotProducts.insert (&typeid (*anEntity));
                continue;
            }
            // An opening is read where it voids an element, not as a product.
            if (aProduct->Representation && *aProduct->Representation && !myReached.count (aProduct) && !IsLeftOut (*aProduct)
                && !dynamic_cast<const IFCSchema_IfcOpeningElement*> (aProduct)) {
                aFound.push_back (aProduct);
            }
        }
        size_t aCount = 0;
        for (const bool isMember : { false, true }) {
            for (const IFCSchema_IfcProduct* aProduct : aFound) {
                if (!myReached.count (aProduct) && (isMember || !aMembers.count (aProduct))) {
                    ++aCount;
                    Product (*aProduct);
                }
            }
        }
        if (theNoRoot) {
            if (aCount == 0) {
                VELTO_LOG_WARNING ("The file has no aggregation of an IfcProject: no structure is read");
            } else {
                VELTO_LOG_WARNING ("The file has no aggregation of an IfcProject: "
                                   << aCount << (aCount == 1 ? " product with a representation is" : " products with a representation are")
                                   << " read under the project");
            }
        } else if (aCount > 0) {
            VELTO_LOG_WARNING (aCount << (aCount == 1 ? " product with a representation lies" : " products with a representation lie")
                               << " outside the spatial structure, held by no containment or aggregation of it: read under the project");
        }
    }

private:
    //! The virtual objects the walk leaves out when asked to.
    bool IsLeftOut (const IFCSchema_IfcProduct& theProduct) const
    {
        return myIgnoreVirtual
               && (dynamic_cast<const IFCSchema_IfcOpeningElement*> (&theProduct)
                   || (dynamic_cast<const IFCSchema_IfcSpace*> (&theProduct) && !myModel.AssemblyChildren (theProduct)));
    }

    //! True, with one warning for the walk, when theEntity would be entered
    //! deeper than the bound: it is left out with all it holds.
    bool IsTooDeep (const IFCSchema_BaseEntity& theEntity)
    {
        if (myPath.size() < IFCModelG_SMVA_TheMaxDepth) {
            return false;
        }
        if (!myIsCut) {
            myIsCut = true;
            VELTO_LOG_WARNING ("#" << myModel.Number (theEntity) << " lies more than " << static_cast<unsigned long> (IFCModelG_SMVA_TheMaxDepth)
                               << " levels deep in the structure of aggregations and mapped representations: it and what it holds are left out");
        }
        return true;
    }

    IFCModelG_ProductStructureVisitorWithConverter& myVisitor;
    const IFCModelG_StructuredModel&                myModel;
    bool                                            myIgnoreVirtual;
    std::unordered_set<const void*>                 myPath;      //!< relationships, products, representations
    std::vector<const IFCSchema_IfcRelationship*>   myRelations; //!< the relationships walked, innermost last
    std::unordered_set<const IFCSchema_IfcProduct*> myReached;   //!< every product the walk met
    bool                                            myIsCut = false;
};

//! The file's first project, or null.
const IFCSchema_IfcProject* IFCModelG_SMVA_Project (const IFCModelG_StructuredModel& theModel)
{
    if (!theModel.myEntityModel) {
        return nullptr;
    }
    for (const P21Base_Model::Entry& anEntry : *theModel.myEntityModel) {
        if (const auto* aProject = dynamic_cast<const IFCSchema_IfcProject*> (anEntry.Entity.get())) {
            return aProject;
        }
    }
    return nullptr;
}

} // namespace

void IFCModelG_StructuredModelVisitorApplier::Apply (IFCModelG_ProductStructureVisitorWithConverter&  theVisitor,
                                                     const std::shared_ptr<IFCModelG_StructuredModel>& theModel,
                                                     const std::shared_ptr<IFC_ReaderParametersImpl>&  theParameters)
{
    IFCModelG_SMVA_Walk aWalk (theVisitor, *theModel, !theParameters || theParameters->myIgnoreVirtualObjects);
    const boost::intrusive_ptr<IFCSchema_IfcRelAggregates> aRoot = theModel->Root();
    if (aRoot) {
        theVisitor.VisitEnter (*aRoot);
        aWalk.Relationship (*aRoot);
        aWalk.Unreached();
        theVisitor.VisitLeave (*aRoot);
        return;
    }
    // Exporters of single elements write a project and the products without
    // any spatial structure: the products are read under the project, as
    // those outside a structure are, rather than nothing at all.
    const IFCSchema_IfcProject* aProject = IFCModelG_SMVA_Project (*theModel);
    if (!aProject) {
        VELTO_LOG_WARNING ("The file has no aggregation of an IfcProject: no structure is read");
        return;
    }
    const auto aStandIn = boost::intrusive_ptr<IFCSchema_IfcRelAggregates> (new IFCSchema_IfcRelAggregates());
    aStandIn->RelatingObject = const_cast<IFCSchema_IfcProject*> (aProject);
    theVisitor.VisitEnter (*aStandIn);
    aWalk.Unreached (true);
    theVisitor.VisitLeave (*aStandIn);
}

} // namespace internal
} // namespace velto

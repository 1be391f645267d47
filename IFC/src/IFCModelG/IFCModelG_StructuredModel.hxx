#ifndef _IFCModelG_StructuredModel_HeaderFile
#define _IFCModelG_StructuredModel_HeaderFile

#include <IFCG_Helper.hxx>

#include <gp_Ax2.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class IFCBase_Model;
class IFCSchema_BaseEntity;
class IFCSchema_IfcElement;
class IFCSchema_IfcObject;
class IFCSchema_IfcOpeningElement;
class IFCSchema_IfcPresentationLayerAssignment;
class IFCSchema_IfcProduct;
class IFCSchema_IfcPropertySetDefinition;
class IFCSchema_IfcRelAggregates;
class IFCSchema_IfcRelationship;
class IFCSchema_IfcRepresentation;
class IFCSchema_IfcRepresentationItem;
class IFCSchema_IfcStyledItem;

//! The relationships of an IFC entity model indexed the way the reader asks
//! for them (from a product to its children, from an element to its
//! openings, from an item to its style and layers), with the project's units
//! and world frame. Filled once by IFCModelG_StructuredModelBuilder, read
//! only afterwards, so several threads may query it; the exceptions are
//! myPlacedRepresentations, filled as the structure is walked on one thread,
//! and the styles of the parts of bodies whose entities are let go (see
//! IFCModelG_BRepRepresentationProvider), which no one looks up again.
class VELTO_EXPORT IFCModelG_StructuredModel
{
public:
    template <typename T>
    using ListType = std::shared_ptr<std::vector<boost::intrusive_ptr<T>>>;
    template <typename K, typename V>
    using MapType = std::unordered_map<const K*, V>;

    IFCModelG_StructuredModel();
    ~IFCModelG_StructuredModel();

    const boost::intrusive_ptr<IFCSchema_IfcRelAggregates>& Root() const { return myRoot; }

    //! The aggregations and containments below the product; null for none.
    ListType<IFCSchema_IfcRelationship> AssemblyChildren (const IFCSchema_IfcProduct& theProduct) const;

    ListType<IFCSchema_IfcOpeningElement> GetOpeningsInElement (const IFCSchema_IfcElement& theElement) const;

    boost::intrusive_ptr<IFCSchema_IfcStyledItem> StyledItem (const IFCSchema_IfcRepresentationItem& theItem) const;

    //! The styled item of the product's material.
    boost::intrusive_ptr<IFCSchema_IfcStyledItem> StyledItem (const IFCSchema_IfcProduct& theProduct) const;

    const std::vector<boost::intrusive_ptr<IFCSchema_IfcPresentationLayerAssignment>>& AllLayers() const { return myAllLayers; }

    ListType<IFCSchema_IfcPresentationLayerAssignment> Layers (const IFCSchema_IfcRepresentationItem& theItem) const;
    ListType<IFCSchema_IfcPresentationLayerAssignment> Layers (const IFCSchema_IfcRepresentation& theRepresentation) const;

    ListType<IFCSchema_IfcPropertySetDefinition> Properties (const IFCSchema_IfcObject& theObject) const;

    size_t NumOfOpenings() const;
    size_t NumOfProperties() const;

    //! The factor to millimetres, radians, grams... of the unit kind; 1 when
    //! the file assigns no unit of that kind.
    double UnitCoef (const IFCG_Helper::UnitMarker& theMarker) const;

    //! The instance number of the entity in the file, 0 when unknown.
    uint64_t Number (const IFCSchema_BaseEntity& theEntity) const;

    //! The records theEntity names that the read skipped for their types,
    //! with those types, by number; empty when none or not known.
    std::vector<std::pair<uint64_t, std::string>> SkippedReferences (const IFCSchema_BaseEntity& theEntity) const;

    //! The file's header schema when it is another than IFC2X3 ("IFC4"),
    //! else empty.
    std::string OtherFileSchema() const;

    double LengthCoef() const { return UnitCoef (IFCG_Helper::THE_LENGTH_UNIT); }
    double AngleCoef() const { return UnitCoef (IFCG_Helper::THE_PLANE_ANGLE_UNIT); }

    // Filled by the builder.
    boost::intrusive_ptr<IFCSchema_IfcRelAggregates>                                  myRoot;
    MapType<IFCSchema_IfcProduct, ListType<IFCSchema_IfcRelationship>>               myAssemblyChildren;
    MapType<IFCSchema_IfcElement, ListType<IFCSchema_IfcOpeningElement>>             myOpenings;
    MapType<IFCSchema_IfcRepresentationItem, boost::intrusive_ptr<IFCSchema_IfcStyledItem>> myItemStyles;
    MapType<IFCSchema_IfcProduct, boost::intrusive_ptr<IFCSchema_IfcStyledItem>>     myProductStyles;
    std::vector<boost::intrusive_ptr<IFCSchema_IfcPresentationLayerAssignment>>       myAllLayers;
    MapType<IFCSchema_IfcRepresentationItem, ListType<IFCSchema_IfcPresentationLayerAssignment>> myItemLayers;
    MapType<IFCSchema_IfcRepresentation, ListType<IFCSchema_IfcPresentationLayerAssignment>>     myRepresentationLayers;
    MapType<IFCSchema_IfcObject, ListType<IFCSchema_IfcPropertySetDefinition>>       myProperties;
    //! The representations of representation maps: their items are
    //! converted again wherever a mapped item places them.
    std::unordered_set<const IFCSchema_IfcRepresentation*>                            myMappedRepresentations;
    //! Of those, the ones a body places through a mapped item, converting
    //! their items with it (filled as the bodies are listed).
    std::unordered_set<const IFCSchema_IfcRepresentation*>                            myPlacedRepresentations;
    gp_Ax2                                                                            myWorldCoordinateSystem;
    std::unordered_map<IFCG_Helper::UnitMarker, double>                               myUnitCoefs;
    //! Numbers entities in messages; the entities live on without it.
    std::shared_ptr<IFCBase_Model>                                                    myEntityModel;
    //! Whether a body's entities may be let go once it is converted: set
    //! when every body is converted in the transfer and nothing reads the
    //! entity model's geometry after it (see IFCModelG_BRepRepresentationProvider).
    bool                                                                              myReleasesConverted = false;
    //! The size of the file the entities were read from, 0 when unknown:
    //! what a body may expand to grows with it.
    uint64_t                                                                          mySourceBytes = 0;
    //! The copies of items placed so far by the bodies that place more than
    //! the least bound: together they may place only what the file's size
    //! allows one body, else many bodies of shared maps would each take it.
    struct PlacementBudget
    {
        std::mutex                               Mutex;
        uint64_t                                 Drawn = 0;
        std::unordered_map<const void*, bool>    IsAllowed; //!< by body
    };
    std::shared_ptr<PlacementBudget>                                                  myLargePlacements = std::make_shared<PlacementBudget>();
};

} // namespace internal
} // namespace velto

#endif

#ifndef _IFCModelG_ProductStructureVisitorWithConverter_HeaderFile
#define _IFCModelG_ProductStructureVisitorWithConverter_HeaderFile

#include <IFCModelG_ProductStructureConverter.hxx>

#include <IFCBase_VoidEntityVisitor.hxx>

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! Remembers the element made for each IFC entity of the walk, so that an
//! entity met again is placed again with the same element, and forwards
//! every visit to the converter.
class VELTO_EXPORT IFCModelG_ProductStructureVisitorWithConverter : public IFCBase_VoidEntityVisitor<true>
{
public:
    explicit IFCModelG_ProductStructureVisitorWithConverter (IFCModelG_ProductStructureConverter& theConverter);
    ~IFCModelG_ProductStructureVisitorWithConverter() override;

    using IFCBase_VoidEntityVisitor<true>::VisitEnter;
    using IFCBase_VoidEntityVisitor<true>::VisitLeave;

    bool VisitEnter (const IFCSchema_IfcMappedItem& theEntity) override;
    void VisitLeave (const IFCSchema_IfcMappedItem& theEntity) override;
    bool VisitEnter (const IFCSchema_IfcProduct& theEntity) override;
    void VisitLeave (const IFCSchema_IfcProduct& theEntity) override;
    bool VisitEnter (const IFCSchema_IfcProductRepresentation& theEntity) override;
    void VisitLeave (const IFCSchema_IfcProductRepresentation& theEntity) override;
    bool VisitEnter (const IFCSchema_IfcRelAggregates& theEntity) override;
    void VisitLeave (const IFCSchema_IfcRelAggregates& theEntity) override;
    bool VisitEnter (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity) override;
    void VisitLeave (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity) override;
    bool VisitEnter (const IFCSchema_IfcRepresentation& theEntity) override;
    void VisitLeave (const IFCSchema_IfcRepresentation& theEntity) override;

    //! The part of a non-uniformly scaled mapped item, made when the item is
    //! first met (IFCModelG_ProductStructureConverter::MapScaledBody).
    void VisitScaledBody (const IFCSchema_IfcMappedItem& theEntity);

private:
    typedef IFCModelG_ProductStructureConverter::TargetHandle TargetHandle;

    //! Where a shape is placed in the element that openings void: the
    //! element, the mapped items' placement in it and the entity.
    struct Place
    {
        const void*           Element = nullptr;
        std::array<double, 12> Placement {};
        const void*           Entity = nullptr;

        bool operator< (const Place& theOther) const
        {
            return std::tie (Element, Entity, Placement) < std::tie (theOther.Element, theOther.Entity, theOther.Placement);
        }
    };

    //! The elements made for entities: by the entity alone, met again
    //! wherever it is; or, where openings void the element being walked,
    //! by where the entity's shape lies in it.
    struct Elements
    {
        std::unordered_map<const void*, TargetHandle> Shared;
        std::map<Place, TargetHandle>                 Placed;
    };

    //! The element of theEntity, made by theMake when new (theIsNew);
    //! theIsPlaced: whether the entity's shape is cut by the openings of
    //! the element being walked, and so may be shared only where it lies
    //! alike in that element.
    template <typename Make>
    TargetHandle Find (const void* theEntity, bool theIsPlaced, Elements& theElements, bool& theIsNew, const Make& theMake);
    template <typename T>
    bool Enter (const T& theEntity, bool theIsPlaced);
    template <typename T>
    void Leave (const T& theEntity);

    Elements myElements;
    //! The parts of non-uniformly scaled mapped items, apart from the
    //! items' instances in myElements.
    Elements myScaledBodies;
    //! The elements entered and not yet left, innermost last.
    std::vector<TargetHandle> myEntered;
    //! How many shapes were made for their places in each voided element.
    std::unordered_map<const void*, size_t> myNbPlaced;
    IFCModelG_ProductStructureConverter*                                                myConverter;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _IFCModelG_ProductStructureVisitorWithConverter_HeaderFile
#define _IFCModelG_ProductStructureVisitorWithConverter_HeaderFile

#include <IFCModelG_ProductStructureConverter.hxx>

#include <IFCBase_VoidEntityVisitor.hxx>

#include <map>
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

    //! The elements made for entities: by the entity alone, met again
    //! wherever it is; or, where openings void the element being walked,
    //! by the products and mapped items down to the entity and the entity.
    struct Elements
    {
        std::unordered_map<const void*, TargetHandle>          Shared;
        std::map<std::vector<const void*>, TargetHandle>       Placed;
    };

    //! The element of theEntity, made by theMake when new (theIsNew);
    //! theIsPlaced: whether the entity's shape is cut by the openings of
    //! the element being walked, and so may be shared only where the
    //! openings stand the same to it.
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
    //! The products and mapped items entered and not yet left, innermost last.
    std::vector<const void*> myPath;
    IFCModelG_ProductStructureConverter*                                                myConverter;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _IFCModelG_ProductStructureVisitorWithConverter_HeaderFile
#define _IFCModelG_ProductStructureVisitorWithConverter_HeaderFile

#include <IFCModelG_ProductStructureConverter.hxx>

#include <IFCBase_VoidEntityVisitor.hxx>

#include <unordered_map>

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
    template <typename T>
    bool Enter (const T& theEntity);
    template <typename T>
    void Leave (const T& theEntity);

    std::unordered_map<const void*, IFCModelG_ProductStructureConverter::TargetHandle> myElements;
    //! The parts of non-uniformly scaled mapped items, apart from the
    //! items' instances in myElements.
    std::unordered_map<const void*, IFCModelG_ProductStructureConverter::TargetHandle> myScaledBodies;
    IFCModelG_ProductStructureConverter*                                                myConverter;
};

} // namespace internal
} // namespace velto

#endif

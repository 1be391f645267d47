#ifndef _ParaSchema_GeomEntity_HeaderFile
#define _ParaSchema_GeomEntity_HeaderFile

#include <ParaSchema_AttrFeatEntity.hxx>

namespace velto {
namespace internal {

//! Base of the XT node types with the references every geometric node has.
class VELTO_EXPORT GeomEntity : public AttrFeatEntity
{
public:
    ParaBase_EntityRef previous;
    ParaBase_EntityRef owner;
    ParaBase_EntityRef geometric_owner;

    bool ExistsInBaseSchema() const override { return false; }
    bool ResolveReferences (const ParaBase_Model& theModel) override;
    void ClearReferences() override;
    void CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList) override;

    DEFINE_STANDARD_RTTIEXT (GeomEntity, AttrFeatEntity)
};

} // namespace internal
} // namespace velto

#endif

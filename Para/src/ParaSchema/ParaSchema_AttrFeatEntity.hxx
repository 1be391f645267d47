#ifndef _ParaSchema_AttrFeatEntity_HeaderFile
#define _ParaSchema_AttrFeatEntity_HeaderFile

#include <ParaSchema_NodeEntity.hxx>

namespace velto {
namespace internal {

//! Base of the XT node types with an attribute and feature chain ("attributes_features").
class VELTO_EXPORT AttrFeatEntity : public NodeEntity
{
public:
    ParaBase_EntityRef attributes_features;

    bool ExistsInBaseSchema() const override { return false; }
    bool ResolveReferences (const ParaBase_Model& theModel) override;
    void ClearReferences() override;
    void CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList) override;

    DEFINE_STANDARD_RTTIEXT (AttrFeatEntity, NodeEntity)
};

} // namespace internal
} // namespace velto

#endif

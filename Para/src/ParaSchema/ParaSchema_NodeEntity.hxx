#ifndef _ParaSchema_NodeEntity_HeaderFile
#define _ParaSchema_NodeEntity_HeaderFile

#include <ParaSchema_SiblingEntity.hxx>

namespace velto {
namespace internal {

//! Base of the XT node types with a "node_id".
class VELTO_EXPORT NodeEntity : public SiblingEntity
{
public:
    int node_id = 0;

    bool ExistsInBaseSchema() const override { return false; }
    void CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList) override;

    DEFINE_STANDARD_RTTIEXT (NodeEntity, SiblingEntity)
};

} // namespace internal
} // namespace velto

#endif

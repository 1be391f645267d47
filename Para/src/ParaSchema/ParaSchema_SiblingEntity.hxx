#ifndef _ParaSchema_SiblingEntity_HeaderFile
#define _ParaSchema_SiblingEntity_HeaderFile

#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

//! Base of the XT node types with a chain of siblings through "next".
class VELTO_EXPORT SiblingEntity : public ParaBase_Entity
{
public:
    ParaBase_EntityRef next;

    bool ExistsInBaseSchema() const override { return false; }
    bool ResolveReferences (const ParaBase_Model& theModel) override;
    void ClearReferences() override;
    void CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList) override;

    DEFINE_STANDARD_RTTIEXT (SiblingEntity, ParaBase_Entity)
};

} // namespace internal
} // namespace velto

#endif

#ifndef _ParaSchema_TopoEntity_HeaderFile
#define _ParaSchema_TopoEntity_HeaderFile

#include <ParaSchema_AttrFeatEntity.hxx>

namespace velto {
namespace internal {

//! Base of the XT node types with the topological nodes (no member of its own).
class VELTO_EXPORT TopoEntity : public AttrFeatEntity
{
public:
    bool ExistsInBaseSchema() const override { return false; }
    void CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList) override;

    DEFINE_STANDARD_RTTIEXT (TopoEntity, AttrFeatEntity)
};

} // namespace internal
} // namespace velto

#endif

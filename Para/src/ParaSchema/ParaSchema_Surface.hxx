#ifndef _ParaSchema_Surface_HeaderFile
#define _ParaSchema_Surface_HeaderFile

#include <ParaSchema_GeomEntity.hxx>

namespace velto {
namespace internal {

//! Base of the XT surface node types: the use count and sense every surface
//! record carries. A plain Surface is a node of its own (no fields).
class VELTO_EXPORT Surface : public GeomEntity
{
public:
    short use_count = 0;
    char  sense     = 0;

    bool ExistsInBaseSchema() const override { return false; }

    //! The geometric owner chain.
    void Accept (ParaBase_EntityVisitor& theVisitor) const override;

    opencascade::handle<ParaBase_Entity> NewEmpty() const override;

    void CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList) override;

    DEFINE_STANDARD_RTTIEXT (Surface, GeomEntity)
};

} // namespace internal
} // namespace velto

#endif

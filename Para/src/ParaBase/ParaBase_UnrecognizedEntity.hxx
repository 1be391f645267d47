#ifndef _ParaBase_UnrecognizedEntity_HeaderFile
#define _ParaBase_UnrecognizedEntity_HeaderFile

#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

//! A node of a type known only from a file's embedded schema: its values are
//! read and thrown away. Visitors never see it and writers leave it out.
class VELTO_EXPORT ParaBase_UnrecognizedEntity : public ParaBase_Entity
{
public:
    bool ExistsInBaseSchema() const override { return false; }
    void Accept (ParaBase_EntityVisitor&) const override {}
    opencascade::handle<ParaBase_Entity> NewEmpty() const override;

    DEFINE_STANDARD_RTTIEXT (ParaBase_UnrecognizedEntity, ParaBase_Entity)
};

} // namespace internal
} // namespace velto

#endif

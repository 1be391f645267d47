#ifndef _VRMLV1Schema_TextureCoordinate2_HeaderFile
#define _VRMLV1Schema_TextureCoordinate2_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <Standard_Handle.hxx>
#include <X3DBase_MFVec2f.hxx>

namespace velto {
namespace internal {

//! The texture coordinates that later face sets index.
class VELTO_EXPORT VRMLV1Schema_TextureCoordinate2 : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_TextureCoordinate2() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    opencascade::handle<X3DBase_MFVec2f> point;
};

} // namespace internal
} // namespace velto

#endif

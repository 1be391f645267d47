#ifndef _VRMLV1Schema_NormalBinding_HeaderFile
#define _VRMLV1Schema_NormalBinding_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! How normals map onto the shapes that follow.
class VELTO_EXPORT VRMLV1Schema_NormalBinding : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_NormalBinding() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    VRMLV1RM_Binding value { VRMLV1RM_Binding_DEFAULT };
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLV1Schema_MaterialBinding_HeaderFile
#define _VRMLV1Schema_MaterialBinding_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! How materials map onto the shapes that follow.
class VELTO_EXPORT VRMLV1Schema_MaterialBinding : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_MaterialBinding() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    VRMLV1RM_Binding value { VRMLV1RM_Binding_OVERALL };
};

} // namespace internal
} // namespace velto

#endif

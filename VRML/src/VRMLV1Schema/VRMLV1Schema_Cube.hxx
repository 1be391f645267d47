#ifndef _VRMLV1Schema_Cube_HeaderFile
#define _VRMLV1Schema_Cube_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

//! A box centred at the origin.
class VELTO_EXPORT VRMLV1Schema_Cube : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Cube() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    float width { 2.f };
    float height { 2.f };
    float depth { 2.f };
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLV1Schema_Cylinder_HeaderFile
#define _VRMLV1Schema_Cylinder_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <VRMLV1RM_SFBitMask.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! A cylinder along Y, centred at the origin.
class VELTO_EXPORT VRMLV1Schema_Cylinder : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Cylinder() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    VRMLV1RM_SFBitMask parts { "ALL" };
    float radius { 1.f };
    float height { 2.f };
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLV1Schema_Cone_HeaderFile
#define _VRMLV1Schema_Cone_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <VRMLV1RM_SFBitMask.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! A cone along Y, centred at the origin.
class VELTO_EXPORT VRMLV1Schema_Cone : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Cone() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    VRMLV1RM_SFBitMask parts { "ALL" };
    float height { 2.f };
    float bottomRadius { 1.f };
};

} // namespace internal
} // namespace velto

#endif

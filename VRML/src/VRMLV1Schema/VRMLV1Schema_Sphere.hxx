#ifndef _VRMLV1Schema_Sphere_HeaderFile
#define _VRMLV1Schema_Sphere_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

//! A sphere centred at the origin.
class VELTO_EXPORT VRMLV1Schema_Sphere : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Sphere() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    float radius { 1.f };
};

} // namespace internal
} // namespace velto

#endif

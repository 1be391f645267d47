#ifndef _VRMLV1Schema_Rotation_HeaderFile
#define _VRMLV1Schema_Rotation_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <X3DBase_SFRotation.hxx>

namespace velto {
namespace internal {

//! A rotation of what follows: axis, then angle in radians.
class VELTO_EXPORT VRMLV1Schema_Rotation : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Rotation() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    X3DBase_SFRotation rotation { 0., 0., 1., 0. };
};

} // namespace internal
} // namespace velto

#endif

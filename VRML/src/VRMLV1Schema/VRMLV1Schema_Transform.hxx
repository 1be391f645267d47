/*
 * Holds the parts of a transformation as plain data for a visitor; the defaults together make the
 * identity.
 */
#ifndef _VRMLV1Schema_Transform_HeaderFile
#define _VRMLV1Schema_Transform_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <ModelData_Point.hxx>
#include <X3DBase_SFRotation.hxx>

namespace velto {
namespace internal {

//! A whole transformation of what follows.
class VELTO_EXPORT VRMLV1Schema_Transform : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Transform() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    ModelData_Point translation { 0., 0., 0. };
    // An angle of 0 turns nothing; the axis is still a valid unit vector.
    X3DBase_SFRotation rotation { 0., 0., 1., 0. };
    ModelData_Point scaleFactor { 1., 1., 1. };
    // Matters only where the scale factors differ between axes.
    X3DBase_SFRotation scaleOrientation { 0., 0., 1., 0. };
    ModelData_Point center { 0., 0., 0. };
};

} // namespace internal
} // namespace velto

#endif

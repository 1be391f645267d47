#ifndef _VRMLV1Schema_Scale_HeaderFile
#define _VRMLV1Schema_Scale_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <ModelData_Point.hxx>

namespace velto {
namespace internal {

//! A scale of what follows, per axis.
class VELTO_EXPORT VRMLV1Schema_Scale : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Scale() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    ModelData_Point scaleFactor { 1., 1., 1. };
};

} // namespace internal
} // namespace velto

#endif

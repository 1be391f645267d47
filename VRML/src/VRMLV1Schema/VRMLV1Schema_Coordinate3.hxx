#ifndef _VRMLV1Schema_Coordinate3_HeaderFile
#define _VRMLV1Schema_Coordinate3_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <Standard_Handle.hxx>
#include <X3DBase_MFVec3d.hxx>

namespace velto {
namespace internal {

//! The points that later face, line and point sets index.
class VELTO_EXPORT VRMLV1Schema_Coordinate3 : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Coordinate3() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    opencascade::handle<X3DBase_MFVec3d> point;
};

} // namespace internal
} // namespace velto

#endif

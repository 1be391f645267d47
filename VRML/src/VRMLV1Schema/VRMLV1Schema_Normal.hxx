#ifndef _VRMLV1Schema_Normal_HeaderFile
#define _VRMLV1Schema_Normal_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <Standard_Handle.hxx>
#include <X3DBase_MFVec3f.hxx>

namespace velto {
namespace internal {

//! The normals that later face sets index.
class VELTO_EXPORT VRMLV1Schema_Normal : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Normal() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    opencascade::handle<X3DBase_MFVec3f> vector;
};

} // namespace internal
} // namespace velto

#endif

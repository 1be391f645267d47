#ifndef _VRMLV1Schema_MatrixTransform_HeaderFile
#define _VRMLV1Schema_MatrixTransform_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <X3DBase_MFFloat.hxx>

namespace velto {
namespace internal {

//! A transformation as sixteen numbers, row after row as written.
class VELTO_EXPORT VRMLV1Schema_MatrixTransform : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_MatrixTransform() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    X3DBase_MFFloat matrix;
};

} // namespace internal
} // namespace velto

#endif

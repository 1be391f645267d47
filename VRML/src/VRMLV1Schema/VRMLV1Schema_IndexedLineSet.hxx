#ifndef _VRMLV1Schema_IndexedLineSet_HeaderFile
#define _VRMLV1Schema_IndexedLineSet_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <Standard_Handle.hxx>
#include <X3DBase_MFInt32.hxx>

namespace velto {
namespace internal {

//! Polylines over the current coordinates, each ended by -1.
class VELTO_EXPORT VRMLV1Schema_IndexedLineSet : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_IndexedLineSet() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    opencascade::handle<X3DBase_MFInt32> coordIndex;
    opencascade::handle<X3DBase_MFInt32> materialIndex;
    opencascade::handle<X3DBase_MFInt32> normalIndex;
    opencascade::handle<X3DBase_MFInt32> textureCoordIndex;
};

} // namespace internal
} // namespace velto

#endif

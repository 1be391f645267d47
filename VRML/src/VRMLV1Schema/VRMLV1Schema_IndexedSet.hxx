#ifndef _VRMLV1Schema_IndexedSet_HeaderFile
#define _VRMLV1Schema_IndexedSet_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <X3DBase_MFInt32.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

//! The index lists of the VRML 1.0 face and line sets, each ended by -1
//! per face or polyline; empty handles where the text gave none.
class VELTO_EXPORT VRMLV1Schema_IndexedSet : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_IndexedSet() override;

    opencascade::handle<X3DBase_MFInt32> coordIndex;
    opencascade::handle<X3DBase_MFInt32> materialIndex;
    opencascade::handle<X3DBase_MFInt32> normalIndex;
    opencascade::handle<X3DBase_MFInt32> textureCoordIndex;
};

} // namespace internal
} // namespace velto

#endif

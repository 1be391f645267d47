#ifndef _VRMLV1Schema_IndexedFaceSet_HeaderFile
#define _VRMLV1Schema_IndexedFaceSet_HeaderFile

#include <VRMLV1Schema_IndexedSet.hxx>

namespace velto {
namespace internal {

//! Faces over the current coordinates.
class VELTO_EXPORT VRMLV1Schema_IndexedFaceSet : public VRMLV1Schema_IndexedSet
{
public:
    ~VRMLV1Schema_IndexedFaceSet() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;
};

} // namespace internal
} // namespace velto

#endif

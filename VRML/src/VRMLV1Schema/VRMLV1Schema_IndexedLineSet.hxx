#ifndef _VRMLV1Schema_IndexedLineSet_HeaderFile
#define _VRMLV1Schema_IndexedLineSet_HeaderFile

#include <VRMLV1Schema_IndexedSet.hxx>

namespace velto {
namespace internal {

//! Polylines over the current coordinates.
class VELTO_EXPORT VRMLV1Schema_IndexedLineSet : public VRMLV1Schema_IndexedSet
{
public:
    ~VRMLV1Schema_IndexedLineSet() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLV1Schema_PointSet_HeaderFile
#define _VRMLV1Schema_PointSet_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

//! A run of the current coordinates drawn as points (-1: all from the start on).
class VELTO_EXPORT VRMLV1Schema_PointSet : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_PointSet() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    int startIndex { 0 };
    int numPoints { -1 };
};

} // namespace internal
} // namespace velto

#endif

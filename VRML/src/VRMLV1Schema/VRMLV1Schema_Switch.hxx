#ifndef _VRMLV1Schema_Switch_HeaderFile
#define _VRMLV1Schema_Switch_HeaderFile

#include <VRMLV1Schema_Group.hxx>

namespace velto {
namespace internal {

//! A group that draws one child (-1: none, -3: all).
class VELTO_EXPORT VRMLV1Schema_Switch : public VRMLV1Schema_Group
{
public:
    ~VRMLV1Schema_Switch() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    int whichChild { -1 };
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLV1Schema_WWWAnchor_HeaderFile
#define _VRMLV1Schema_WWWAnchor_HeaderFile

#include <VRMLV1Schema_Group.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! A group that links to a URL; the link is not converted.
class VELTO_EXPORT VRMLV1Schema_WWWAnchor : public VRMLV1Schema_Group
{
public:
    ~VRMLV1Schema_WWWAnchor() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    StringType name;
    StringType description;
    VRMLV1RM_Map map { VRMLV1RM_Map_NONE };
};

} // namespace internal
} // namespace velto

#endif

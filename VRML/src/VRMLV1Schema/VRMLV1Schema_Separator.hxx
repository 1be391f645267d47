#ifndef _VRMLV1Schema_Separator_HeaderFile
#define _VRMLV1Schema_Separator_HeaderFile

#include <VRMLV1Schema_Group.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! A group whose state changes end with it.
class VELTO_EXPORT VRMLV1Schema_Separator : public VRMLV1Schema_Group
{
public:
    ~VRMLV1Schema_Separator() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    VRMLV1RM_Culling renderCulling { VRMLV1RM_Culling_AUTO };
    //! A TransformSeparator: only the transformation ends with it, the
    //! other state changes made inside it hold for the nodes after it.
    bool IsTransformOnly = false;
};

} // namespace internal
} // namespace velto

#endif

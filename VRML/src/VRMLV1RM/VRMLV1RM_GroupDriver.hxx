#ifndef _VRMLV1RM_GroupDriver_HeaderFile
#define _VRMLV1RM_GroupDriver_HeaderFile

#include <VRMLV1RM_Driver.hxx>

namespace velto {
namespace internal {

//! Reads a VRML 1.0 Group: every head of its body is a child.
class VELTO_EXPORT VRMLV1RM_GroupDriver : public VRMLV1RM_Driver
{
public:
    void Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const override;
};

} // namespace internal
} // namespace velto

#endif

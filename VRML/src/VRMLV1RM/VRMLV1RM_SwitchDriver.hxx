#ifndef _VRMLV1RM_SwitchDriver_HeaderFile
#define _VRMLV1RM_SwitchDriver_HeaderFile

#include <VRMLV1RM_Driver.hxx>

namespace velto {
namespace internal {

//! Reads a VRML 1.0 Switch: the chosen child and the children.
class VELTO_EXPORT VRMLV1RM_SwitchDriver : public VRMLV1RM_Driver
{
public:
    void Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const override;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLRM_SwitchDriver_HeaderFile
#define _VRMLRM_SwitchDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Switch: the chosen child and the choices.
class VELTO_EXPORT VRMLRM_SwitchDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

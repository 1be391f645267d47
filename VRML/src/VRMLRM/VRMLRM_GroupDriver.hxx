#ifndef _VRMLRM_GroupDriver_HeaderFile
#define _VRMLRM_GroupDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Anchor, Billboard, Collision and Group: the children only; the other fields are passed over.
class VELTO_EXPORT VRMLRM_GroupDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

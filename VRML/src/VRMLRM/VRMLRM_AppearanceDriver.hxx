#ifndef _VRMLRM_AppearanceDriver_HeaderFile
#define _VRMLRM_AppearanceDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Appearance: its material and texture, each a node or a USE.
class VELTO_EXPORT VRMLRM_AppearanceDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLRM_BoxDriver_HeaderFile
#define _VRMLRM_BoxDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Box: its size.
class VELTO_EXPORT VRMLRM_BoxDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

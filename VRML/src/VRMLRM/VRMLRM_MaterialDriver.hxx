#ifndef _VRMLRM_MaterialDriver_HeaderFile
#define _VRMLRM_MaterialDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Material: the six lighting fields.
class VELTO_EXPORT VRMLRM_MaterialDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

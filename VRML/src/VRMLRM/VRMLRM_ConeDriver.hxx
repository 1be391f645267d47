#ifndef _VRMLRM_ConeDriver_HeaderFile
#define _VRMLRM_ConeDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Cone: height, bottom radius and which parts are drawn.
class VELTO_EXPORT VRMLRM_ConeDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

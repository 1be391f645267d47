#ifndef _VRMLRM_LodDriver_HeaderFile
#define _VRMLRM_LodDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! LOD: the ranges and the levels (as children).
class VELTO_EXPORT VRMLRM_LodDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLRM_PointSetDriver_HeaderFile
#define _VRMLRM_PointSetDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! PointSet: its coordinates only.
class VELTO_EXPORT VRMLRM_PointSetDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

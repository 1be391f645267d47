#ifndef _VRMLRM_ShapeDriver_HeaderFile
#define _VRMLRM_ShapeDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Shape: its appearance and geometry, each a node or a USE.
class VELTO_EXPORT VRMLRM_ShapeDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLRM_CylinderDriver_HeaderFile
#define _VRMLRM_CylinderDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Cylinder: height, radius and which parts are drawn.
class VELTO_EXPORT VRMLRM_CylinderDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

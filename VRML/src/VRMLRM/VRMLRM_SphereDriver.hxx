/*
 * Declares the driver that reads a Sphere body and hands the finished node back through theNode,
 * without adding state.
 */
#ifndef _VRMLRM_SphereDriver_HeaderFile
#define _VRMLRM_SphereDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Sphere: its radius.
class VELTO_EXPORT VRMLRM_SphereDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

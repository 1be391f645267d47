#ifndef _VRMLRM_TransformDriver_HeaderFile
#define _VRMLRM_TransformDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Transform and EditableTransform: the transformation fields and the children.
class VELTO_EXPORT VRMLRM_TransformDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLRM_ImageTextureDriver_HeaderFile
#define _VRMLRM_ImageTextureDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! ImageTexture: the image file, looked for beside the VRML file, and the repeat flags.
class VELTO_EXPORT VRMLRM_ImageTextureDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLRM_IndexedFaceSetDriver_HeaderFile
#define _VRMLRM_IndexedFaceSetDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! IndexedFaceSet: coordinates, normals, colours and texture coordinates (each shareable by DEF and USE) with their index lists, kept as written (faces separated by -1).
class VELTO_EXPORT VRMLRM_IndexedFaceSetDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

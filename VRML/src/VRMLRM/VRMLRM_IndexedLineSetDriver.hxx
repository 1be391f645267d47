#ifndef _VRMLRM_IndexedLineSetDriver_HeaderFile
#define _VRMLRM_IndexedLineSetDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! IndexedLineSet: coordinates and their index list.
class VELTO_EXPORT VRMLRM_IndexedLineSetDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

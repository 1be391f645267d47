#ifndef _VRMLV1RM_LODDriver_HeaderFile
#define _VRMLV1RM_LODDriver_HeaderFile

#include <VRMLV1RM_Driver.hxx>

namespace velto {
namespace internal {

//! Reads a VRML 1.0 LOD: ranges, centre and the levels as children.
class VELTO_EXPORT VRMLV1RM_LODDriver : public VRMLV1RM_Driver
{
public:
    void Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const override;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLRM_ElevationGridDriver_HeaderFile
#define _VRMLRM_ElevationGridDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! ElevationGrid: its grid of heights read as an indexed face set of one
//! quadrilateral per cell (colours, normals and texture coordinates aside).
//! A grid of fewer than 2 x 2 points, of spacings that are no finite numbers
//! above zero, or of fewer heights than points is geometry lost: an ERROR.
class VELTO_EXPORT VRMLRM_ElevationGridDriver : public VRMLRM_Driver
{
public:
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif

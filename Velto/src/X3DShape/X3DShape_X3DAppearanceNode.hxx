#ifndef _X3DShape_X3DAppearanceNode_HeaderFile
#define _X3DShape_X3DAppearanceNode_HeaderFile

#include <X3DCore_X3DNode.hxx>

namespace velto {
namespace internal {

//! The kind of the appearance nodes.
class VELTO_EXPORT X3DShape_X3DAppearanceNode : public X3DCore_X3DNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DShape_X3DAppearanceNode, X3DCore_X3DNode)
};

} // namespace internal
} // namespace velto

#endif

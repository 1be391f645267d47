#ifndef _X3DShape_X3DAppearanceChildNode_HeaderFile
#define _X3DShape_X3DAppearanceChildNode_HeaderFile

#include <X3DCore_X3DNode.hxx>

namespace velto {
namespace internal {

//! The kind of everything an appearance holds.
class VELTO_EXPORT X3DShape_X3DAppearanceChildNode : public X3DCore_X3DNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DShape_X3DAppearanceChildNode, X3DCore_X3DNode)
};

} // namespace internal
} // namespace velto

#endif

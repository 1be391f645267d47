/*
 * Makes the shape node a concrete class by adding the visitor walk; the appearance and geometry it
 * visits are stored in the base class.
 */
#ifndef _X3DShape_Shape_HeaderFile
#define _X3DShape_Shape_HeaderFile

#include <X3DShape_X3DShapeNode.hxx>

namespace velto {
namespace internal {

//! The X3D Shape node.
class VELTO_EXPORT X3DShape_Shape : public X3DShape_X3DShapeNode
{
public:
    X3DShape_Shape() {}

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DShape_Shape, X3DShape_X3DShapeNode)
};

} // namespace internal
} // namespace velto

#endif

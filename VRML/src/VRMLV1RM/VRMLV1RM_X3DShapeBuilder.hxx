#ifndef _VRMLV1RM_X3DShapeBuilder_HeaderFile
#define _VRMLV1RM_X3DShapeBuilder_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLV1RM_AccumulatorData.hxx>
#include <VRMLV1RM_X3DAppearanceBuilder.hxx>
#include <VRMLV1RM_X3DGeometryBuilder.hxx>
#include <X3DShape_Shape.hxx>

namespace velto {
namespace internal {

//! One X3D shape for a VRML 1.0 shape node drawn with the traversal state:
//! named as the node, with its appearance and geometry (the geometry may
//! be empty).
class VELTO_EXPORT VRMLV1RM_X3DShapeBuilder
{
public:
    template <typename Node>
    static opencascade::handle<X3DShape_Shape> Build (const VRMLV1RM_AccumulatorData& theState, const Node& theNode)
    {
        const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
        aShape->SetDEF (theNode.Name);
        aShape->SetAppearance (VRMLV1RM_X3DAppearanceBuilder::Build (theState));
        aShape->SetGeometry (VRMLV1RM_X3DGeometryBuilder::Build (theState, theNode));
        return aShape;
    }
};

} // namespace internal
} // namespace velto

#endif

#ifndef _VRMLV1RM_X3DShapeBuilder_HeaderFile
#define _VRMLV1RM_X3DShapeBuilder_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLV1RM_AccumulatorData.hxx>
#include <VRMLV1RM_X3DAppearanceBuilder.hxx>
#include <VRMLV1RM_X3DGeometryBuilder.hxx>
#include <X3DShape_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

class VRMLV1Schema_Cone;
class VRMLV1Schema_Cylinder;

//! One X3D shape for a VRML 1.0 shape node drawn with the traversal state:
//! named as the node, with its appearance and geometry (the geometry may
//! be empty).
class VELTO_EXPORT VRMLV1RM_X3DShapeBuilder
{
public:
    typedef opencascade::handle<X3DCore_X3DChildNode> NodeType;

    template <typename Node>
    static NodeType Build (const VRMLV1RM_AccumulatorData& theState, const Node& theNode)
    {
        return Shape (theNode.Name, VRMLV1RM_X3DAppearanceBuilder::Build (theState),
                      VRMLV1RM_X3DGeometryBuilder::Build (theState, theNode));
    }

    //! A cylinder whose material is bound per part is a group of one shape
    //! per part it has, each in the colour of its part: sides, top, bottom.
    static NodeType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cylinder& theNode);
    //! A cone likewise: sides, bottom.
    static NodeType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cone& theNode);

private:
    //! theWhole as one shape, or, with the material bound per part, a group
    //! of a shape for each of theParts there is, in the colour of its index.
    static NodeType Parts (const VRMLV1RM_AccumulatorData& theState, const Base_String& theName,
                           const VRMLV1RM_X3DGeometryBuilder::GeometryType&              theWhole,
                           const std::vector<VRMLV1RM_X3DGeometryBuilder::GeometryType>& theParts);
    static NodeType Shape (const Base_String&                             theName, const opencascade::handle<X3DShape_Appearance>& theAppearance,
                           const VRMLV1RM_X3DGeometryBuilder::GeometryType& theGeometry);
};

} // namespace internal
} // namespace velto

#endif

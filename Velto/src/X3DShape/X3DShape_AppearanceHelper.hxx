#ifndef _X3DShape_AppearanceHelper_HeaderFile
#define _X3DShape_AppearanceHelper_HeaderFile

#include <X3DCore_X3DChildNode.hxx>
#include <X3DShape_Appearance.hxx>

namespace velto {
class ModelData_Appearance;

namespace internal {

//! Converts between model appearances and X3D appearance nodes, and pushes
//! appearances onto shapes.
class VELTO_EXPORT X3DShape_AppearanceHelper
{
public:
    //! Material (or the generic colour as a material), textures and line
    //! properties; true when any of them was set.
    static bool Convert (const ModelData_Appearance& theAppearance, X3DShape_Appearance& theNode);

    //! Material, textures and applied line properties (fill properties have
    //! no model form); true when any of them was set.
    static bool Convert (const X3DShape_Appearance& theNode, ModelData_Appearance& theAppearance);

    //! The target takes the source's line properties and material where the
    //! source has them.
    static void Override (const X3DShape_Appearance& theSource, X3DShape_Appearance& theTarget);

    //! Every shape at or below the node that has no appearance gets this one
    //! (shared, not copied).
    static void ApplyAppearance (const opencascade::handle<X3DCore_X3DChildNode>& theNode,
                                 const opencascade::handle<X3DShape_Appearance>& theAppearance);
};

} // namespace internal
} // namespace velto

#endif

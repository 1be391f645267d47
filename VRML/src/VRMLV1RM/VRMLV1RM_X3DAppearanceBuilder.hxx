#ifndef _VRMLV1RM_X3DAppearanceBuilder_HeaderFile
#define _VRMLV1RM_X3DAppearanceBuilder_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLV1RM_SFEnum.hxx>
#include <X3DShape_Appearance.hxx>

namespace velto {
namespace internal {

class VRMLV1RM_AccumulatorData;

//! The X3D appearance of a VRML 1.0 shape from the traversal state.
class VELTO_EXPORT VRMLV1RM_X3DAppearanceBuilder
{
public:
    //! The material's values of index theIndex become the X3D material (a
    //! field with fewer values gives its first); a texture file
    //! the image texture (with a default material when there is none). A
    //! material of several values bound to the whole shape draws it with
    //! its first values, so index 0 is the shape's own appearance.
    static opencascade::handle<X3DShape_Appearance> Build (const VRMLV1RM_AccumulatorData& theState, size_t theIndex = 0);

    //! How the material's diffuse colours are bound to the parts, faces or
    //! vertices of the shapes drawn next: OVERALL when the material has one
    //! diffuse colour or none, or when the binding gives the whole shape one
    //! (DEFAULT is OVERALL for every shape node).
    static VRMLV1RM_Binding ColourBinding (const VRMLV1RM_AccumulatorData& theState);

    //! The name of theBinding as a file writes it.
    static const char* BindingName (VRMLV1RM_Binding theBinding);
};

} // namespace internal
} // namespace velto

#endif

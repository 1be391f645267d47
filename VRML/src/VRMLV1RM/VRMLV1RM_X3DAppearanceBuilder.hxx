#ifndef _VRMLV1RM_X3DAppearanceBuilder_HeaderFile
#define _VRMLV1RM_X3DAppearanceBuilder_HeaderFile

#include <Base_Macro.hxx>
#include <X3DShape_Appearance.hxx>

namespace velto {
namespace internal {

class VRMLV1RM_AccumulatorData;

//! The X3D appearance of a VRML 1.0 shape from the traversal state.
class VELTO_EXPORT VRMLV1RM_X3DAppearanceBuilder
{
public:
    //! A material of single values becomes the X3D material; a texture file
    //! the image texture (with a default material when there is none).
    static opencascade::handle<X3DShape_Appearance> Build (const VRMLV1RM_AccumulatorData& theState);
    //! True when the state has a material with at most one value per field;
    //! several diffuse colours become colours of the face set instead.
    static bool IsSupportedMaterial (const VRMLV1RM_AccumulatorData& theState);
};

} // namespace internal
} // namespace velto

#endif

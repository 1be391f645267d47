#ifndef _ModelPrs_AppearanceHelper_HeaderFile
#define _ModelPrs_AppearanceHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

class AIS_InteractiveObject;
class Graphic3d_AspectFillArea3d;
class Graphic3d_MaterialAspect;
class Prs3d_DimensionAspect;
class Prs3d_Drawer;
class Quantity_Color;

namespace velto {
class ModelData_Appearance;
class ModelData_Color;
class ModelData_ColorObject;
class ModelData_MaterialObject;
class ModelData_Texture;

namespace internal {

//! Turns model appearances into the kernel's presentation attributes.
//! Kernel aspects reached through a drawer may be shared with other drawers:
//! they are never changed in place, a changed copy is installed instead.
class VELTO_EXPORT ModelPrs_AppearanceHelper
{
public:
    //! A model colour as the kernel colour it is shown with (sRGB; alpha dropped).
    static Quantity_Color ToColor (const ModelData_Color& theColor);

    static void Convert (const ModelData_MaterialObject& theMaterial, Graphic3d_MaterialAspect& theTarget);

    static void Convert (const ModelData_ColorObject& theColor,
                         Graphic3d_MaterialAspect&    theTarget,
                         float                        theAmbientFactor);

    //! Puts the texture on the aspect, or switches texture mapping off (with a
    //! warning) when no kernel texture can be made from it.
    static void Convert (const ModelData_Texture& theTexture, const Handle (Graphic3d_AspectFillArea3d) & theAspect);

    //! Material (or generic colour) and diffuse texture onto the aspect.
    static void Convert (const ModelData_Appearance& theAppearance, const Handle (Graphic3d_AspectFillArea3d) & theAspect);

    //! The default look of model objects.
    static void Setup (const Handle (Prs3d_Drawer) & theDrawer);

    static void UpdateDrawer (const ModelData_Appearance& theAppearance, const Handle (Prs3d_Drawer) & theDrawer);

    static void UpdateAspect (const ModelData_Appearance& theAppearance, const Handle (Prs3d_DimensionAspect) & theAspect);

    //! Applies the appearance to the object, to the object behind a connection,
    //! or to the children of a multiple connection (only the child at
    //! theIndex when it is in range). Marks what it changed for recomputation.
    //! Defined for ModelData_Appearance and Handle(X3DShape_Appearance).
    template <typename T>
    static void UpdateAppearance (const Handle (AIS_InteractiveObject) & theObject,
                                  const T& theAppearance,
                                  int      theIndex,
                                  bool     thePriority);
};

} // namespace internal
} // namespace velto

#endif

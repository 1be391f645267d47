#ifndef _X3DAIS_Helper_HeaderFile
#define _X3DAIS_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Color.hxx>
#include <ModelPrs_DisplayMode.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_TextureRoot.hxx>
#include <Graphic3d_Vec4.hxx>
#include <Prs3d_Drawer.hxx>
#include <Quantity_Color.hxx>

namespace velto {
namespace internal {

class X3DShape_Appearance;
class X3DShape_Material;
class X3DShape_TwoSidedMaterial;
class X3DShape_X3DMaterialNode;
class X3DTexturing_X3DTextureNode;

//! Turns X3D appearances into kernel aspects and combines the objects made
//! from one X3D tree. The conversions that take aspect handles never change
//! the aspects they are given: the first change makes a private copy, and the
//! caller's handle refers to the copy on return, so objects that share one
//! drawer never see each other's adjustments.
class VELTO_EXPORT X3DAIS_Helper
{
public:
    //! Gives a fresh drawer the X3D defaults: grey points and lines, the
    //! default material on both sides and black face edges.
    static void Setup (const opencascade::handle<Prs3d_Drawer>& theDrawer);

    static void Reset (Graphic3d_MaterialAspect& theMaterial);

    //! The default material on both sides, in place; no distinct back material.
    static void Reset (const opencascade::handle<Graphic3d_AspectFillArea3d>& theFill);

    static void Convert (const X3DShape_Material& theNode, Graphic3d_MaterialAspect& theMaterial);

    //! The front values only.
    static void Convert (const X3DShape_TwoSidedMaterial& theNode, Graphic3d_MaterialAspect& theMaterial);

    static void Convert (const X3DShape_TwoSidedMaterial& theNode,
                         Graphic3d_MaterialAspect&        theFront,
                         Graphic3d_MaterialAspect&        theBack);

    //! True, with the colour filled, only for a one-sided Material node.
    static bool DiffuseColor (const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial, ModelData_Color& theColor);
    static bool EmissiveColor (const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial, ModelData_Color& theColor);

    //! Red, green and blue; components outside [0, 1] (which X3D does not
    //! allow but files carry) are clamped, NaN reads as 0.
    static void Convert (const ModelData_Color& theColor, Quantity_Color& theResult);

    //! The texture the node describes, or null.
    static void Convert (const X3DTexturing_X3DTextureNode& theNode, opencascade::handle<Graphic3d_TextureRoot>& theTexture);

    //! A WARNING, naming it, for a texture of theAppearance that cannot be
    //! drawn (no image file to read, or a kind not drawn): told once, as the
    //! object is made for the display, where the display's notice gathers
    //! what it is told; the drawing itself redraws without a word.
    static void TellUndrawnTexture (const opencascade::handle<X3DShape_Appearance>& theAppearance);

    //! The line conversion: material colour (emissive or diffuse) and line properties.
    static void Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance,
                         bool                                            theIgnoreMaterial,
                         opencascade::handle<Graphic3d_AspectLine3d>&    theLine,
                         bool                                            theUseEmissive);

    //! The appearance conversion for one display mode.
    static void Convert (const opencascade::handle<X3DShape_Appearance>&   theAppearance,
                         bool                                              theIgnoreMaterial,
                         bool                                              theSuppressBackFaces,
                         ModelPrs_DisplayMode                              theMode,
                         opencascade::handle<Graphic3d_AspectFillArea3d>& theFill,
                         opencascade::handle<Graphic3d_AspectLine3d>&     theLine);

    //! Adds theObject to the combination held in theResult.
    static void Append (const opencascade::handle<AIS_InteractiveObject>& theObject,
                        opencascade::handle<AIS_InteractiveObject>&       theResult);

    //! The length factor of every X3D coordinate and translation.
    static double UnitCoef();

    //! The kit's selection and hover highlight styles, shown in display mode 0.
    //! Takes a reference so that constructors may call it on themselves.
    static void SetHighlightStyles (AIS_InteractiveObject& theObject);

    // Display modes, by what they draw.
    static bool DrawsFaces (int theMode) { return theMode == 1 || theMode == 2 || theMode == 4; }
    static bool DrawsEdges (int theMode) { return theMode == 0 || theMode == 2 || theMode == 3 || theMode == 4; }
    static bool DrawsBlackEdges (int theMode) { return theMode == 2 || theMode == 4; }
    static bool DrawsFeatureEdges (int theMode) { return theMode == 3 || theMode == 4; }

    //! A colour as vertex bytes: each channel times 255, truncated, alpha 255
    //! (clamped like Convert).
    static Graphic3d_Vec4ub ToBytes (const ModelData_Color& theColor);

    //! A coordinate in single precision, kept within the float range.
    static float ToFloat (double theValue);

    //! A value clamped to [0, 1]; NaN gives 0.
    static float Clamp01 (float theValue);
};

} // namespace internal
} // namespace velto

#endif

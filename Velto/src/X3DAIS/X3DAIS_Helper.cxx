/*
 * Translates X3D appearance data into kernel materials, line and fill aspects, textures and
 * highlight styles. The two appearance conversions are the main entry points: the fill one handles
 * material, hatching, texture and culling, then calls the line one when the display mode draws
 * edges. Both write through a copy-on-write wrapper, so an aspect shared between drawers stays as
 * it was. Colours and material values pass through the clamping helpers on their way to the
 * kernel. The remaining functions set up drawers, report textures that cannot be drawn and group
 * several objects into one.
 */
#include <X3DAIS_Helper.hxx>

#include <Base_Logger.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <ModelPrs_NamedColor.hxx>
#include <X3DAIS_TextureConverter.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_FillProperties.hxx>
#include <X3DShape_LineProperties.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_TextureTransform.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <Graphic3d_HatchStyle.hxx>
#include <Graphic3d_TextureMap.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Image_PixMap.hxx>
#include <Image_SupportedFormats.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace velto {
namespace internal {

namespace {

//! Copy-on-write access to an aspect handed in by the caller: the first change
//! replaces the caller's handle by a copy, later changes go to that copy.
template <typename Aspect>
class X3DAIS_HelperOwnedAspect
{
public:
    // The wrapper keeps a reference to the caller's handle, so that handle must outlive it. Pass
    // true for theIsCopy only when the handle already refers to a private copy; Change then edits
    // it in place.
    explicit X3DAIS_HelperOwnedAspect (opencascade::handle<Aspect>& theAspect, bool theIsCopy = false)
    : myAspect (theAspect), myIsCopy (theIsCopy) {}

    Aspect& Change()
    {
        if (!myIsCopy) {
            // A null handle gets a default aspect, otherwise the current one is cloned. Assigning
            // to myAspect updates the caller's handle at once, while other holders of the old
            // aspect keep it unchanged.
            myAspect = myAspect.IsNull() ? new Aspect() : new Aspect (*myAspect);
            myIsCopy = true;
        }
        return *myAspect;
    }

    // Reads without copying. It may be null until the first Change, so callers test it before use.
    const opencascade::handle<Aspect>& Current() const { return myAspect; }

private:
    opencascade::handle<Aspect>& myAspect;
    bool                         myIsCopy;
};

Quantity_Color X3DAIS_HelperColor (const ModelData_Color& theColor)
{
    Quantity_Color aColor;
    X3DAIS_Helper::Convert (theColor, aColor);
    return aColor;
}

//! The ambient colour: each of red, green and blue times the intensity.
ModelData_Color X3DAIS_HelperAmbient (const ModelData_Color& theDiffuse, float theIntensity)
{
    // A diffuse red of 0.8 with an intensity of 0.2 gives an ambient red of 0.16. Nothing is
    // clamped here; the later conversion to a kernel colour does that.
    return ModelData_Color (theDiffuse.R() * theIntensity, theDiffuse.G() * theIntensity,
                            theDiffuse.B() * theIntensity, theDiffuse.A());
}

// Shared by the one-sided and two-sided conversions, which differ only in the getters they read.
// Starting from Reset means nothing left in theMaterial from earlier use survives.
void X3DAIS_HelperSetMaterial (Graphic3d_MaterialAspect& theMaterial,
                               float                     theAmbientIntensity,
                               const ModelData_Color&    theDiffuse,
                               const ModelData_Color&    theEmissive,
                               float                     theShininess,
                               const ModelData_Color&    theSpecular,
                               float                     theTransparency)
{
    X3DAIS_Helper::Reset (theMaterial);
    theMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    theMaterial.SetDiffuseColor (X3DAIS_HelperColor (theDiffuse));
    theMaterial.SetAmbientColor (X3DAIS_HelperColor (X3DAIS_HelperAmbient (theDiffuse, theAmbientIntensity)));
    theMaterial.SetSpecularColor (X3DAIS_HelperColor (theSpecular));
    theMaterial.SetEmissiveColor (X3DAIS_HelperColor (theEmissive));
    // The kernel raises outside [0, 1]: a value out of range in a file
    // must not lose the whole object.
    theMaterial.SetShininess (X3DAIS_Helper::Clamp01 (theShininess));
    theMaterial.SetTransparency (X3DAIS_Helper::Clamp01 (theTransparency));
    // The physical type marks the material as having colours of its own, so the aspect's interior
    // colour does not replace them. It is set last, after the values were filled in under the
    // other type.
    theMaterial.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
}

// Styles 2 to 6 map one to one; 1 and any unlisted number give horizontal lines, so an odd value
// in a file still yields a hatch.
Aspect_HatchStyle X3DAIS_HelperHatchStyle (int theStyle)
{
    switch (theStyle) {
        case 2: return Aspect_HS_VERTICAL;
        case 3: return Aspect_HS_DIAGONAL_45;
        case 4: return Aspect_HS_DIAGONAL_135;
        case 5: return Aspect_HS_GRID;
        case 6: return Aspect_HS_GRID_DIAGONAL;
        default: return Aspect_HS_HORIZONTAL;
    }
}

void X3DAIS_HelperLogTexture (const opencascade::handle<Graphic3d_TextureMap>& theTexture)
{
    // Asking for the image loads it: done only when the message can be written.
    if (!Base_Logger::GlobalInstance().CanAccept (Base_Logger::INFO)) {
        return;
    }
    const opencascade::handle<Image_PixMap> anImage = theTexture->GetImage (new Image_SupportedFormats());
    // A failed load is only logged. The texture map is already set on the fill by then and stays
    // there.
    if (anImage.IsNull()) {
        VELTO_LOG_INFO ("Texture successfully created, but image is failed to load");
    } else {
        VELTO_LOG_TRACE ("Texture successfully created: [" << static_cast<unsigned long long> (anImage->SizeX()) << "x"
                                                          << static_cast<unsigned long long> (anImage->SizeY()) << "]");
    }
}

} // namespace

// New aspects are created on each call, so drawers set up here share none of them. theDrawer must
// not be null.
void X3DAIS_Helper::Setup (const opencascade::handle<Prs3d_Drawer>& theDrawer)
{
    const Quantity_Color aGrey = ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Gray75);
    theDrawer->SetPointAspect (new Prs3d_PointAspect (Aspect_TOM_POINT, aGrey, 2.0));
    theDrawer->SetLineAspect (new Prs3d_LineAspect (aGrey, Aspect_TOL_SOLID, 1.0));
    opencascade::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
    Reset (aShading->Aspect());
    aShading->Aspect()->SetEdgeColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Black));
    theDrawer->SetShadingAspect (aShading);
}

void X3DAIS_Helper::Reset (Graphic3d_MaterialAspect& theMaterial)
{
    // The kernel keeps reflection on with unit coefficients: the colours
    // alone describe the material.
    theMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    Quantity_Color aColor;
    // The values are ARGB bytes: 0xcd is 205, and 205 / 255 gives about 0.80 for each diffuse
    // channel; 0x33 gives 0.2 for the ambient ones.
    Quantity_Color::Argb2color (0xff333333, aColor);
    theMaterial.SetAmbientColor (aColor);
    Quantity_Color::Argb2color (0xffcdcdcd, aColor);
    theMaterial.SetDiffuseColor (aColor);
    Quantity_Color::Argb2color (0xff222222, aColor);
    theMaterial.SetSpecularColor (aColor);
    theMaterial.SetEmissiveColor (Quantity_Color (0., 0., 0., Quantity_TOC_sRGB));
    theMaterial.SetShininess (0.2f);
    theMaterial.SetTransparency (0.0f);
    theMaterial.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
}

void X3DAIS_Helper::Reset (const opencascade::handle<Graphic3d_AspectFillArea3d>& theFill)
{
    // A null fill is accepted and left alone. Otherwise the aspect is changed in place, so callers
    // must pass one they own, as Setup and the fill conversion do.
    if (theFill.IsNull()) {
        return;
    }
    Graphic3d_MaterialAspect aMaterial;
    Reset (aMaterial);
    theFill->SetFrontMaterial (aMaterial);
    theFill->SetBackMaterial (aMaterial);
    theFill->SetDistinguishOff();
}

void X3DAIS_Helper::Convert (const X3DShape_Material& theNode, Graphic3d_MaterialAspect& theMaterial)
{
    X3DAIS_HelperSetMaterial (theMaterial, theNode.AmbientIntensity(), theNode.DiffuseColor(), theNode.EmissiveColor(),
                              theNode.Shininess(), theNode.SpecularColor(), theNode.Transparency());
}

void X3DAIS_Helper::Convert (const X3DShape_TwoSidedMaterial& theNode, Graphic3d_MaterialAspect& theMaterial)
{
    X3DAIS_HelperSetMaterial (theMaterial, theNode.AmbientIntensity(), theNode.DiffuseColor(), theNode.EmissiveColor(),
                              theNode.Shininess(), theNode.SpecularColor(), theNode.Transparency());
}

void X3DAIS_Helper::Convert (const X3DShape_TwoSidedMaterial& theNode,
                             Graphic3d_MaterialAspect&        theFront,
                             Graphic3d_MaterialAspect&        theBack)
{
    // The front goes through the overload with one output, and the back values through the same
    // helper, so both sides get the same reset and clamping.
    Convert (theNode, theFront);
    X3DAIS_HelperSetMaterial (theBack, theNode.BackAmbientIntensity(), theNode.BackDiffuseColor(),
                              theNode.BackEmissiveColor(), theNode.BackShininess(), theNode.BackSpecularColor(),
                              theNode.BackTransparency());
}

bool X3DAIS_Helper::DiffuseColor (const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial,
                                  ModelData_Color&                                     theColor)
{
    // The cast yields null both for a null handle and for another material kind, including the
    // two-sided one. theColor is then left untouched, so the result must be tested before the
    // colour is used.
    const X3DShape_Material* aMaterial = dynamic_cast<const X3DShape_Material*> (theMaterial.get());
    if (aMaterial == nullptr) {
        return false;
    }
    theColor = aMaterial->DiffuseColor();
    return true;
}

bool X3DAIS_Helper::EmissiveColor (const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial,
                                   ModelData_Color&                                     theColor)
{
    const X3DShape_Material* aMaterial = dynamic_cast<const X3DShape_Material*> (theMaterial.get());
    if (aMaterial == nullptr) {
        return false;
    }
    theColor = aMaterial->EmissiveColor();
    return true;
}

float X3DAIS_Helper::Clamp01 (float theValue)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, lands here
    // and gives 0. Examples: -0.5 gives 0, 0.3 stays 0.3 and 1.7 gives 1.
    if (!(theValue > 0.f)) {
        return 0.f;
    }
    return theValue < 1.f ? theValue : 1.f;
}

float X3DAIS_Helper::ToFloat (double theValue)
{
    // Converting a double beyond the float range is undefined in C++, so the limits are tested
    // first: 1e39 becomes FLT_MAX and -1e39 becomes -FLT_MAX. NaN fails both tests and stays NaN.
    if (theValue > FLT_MAX) {
        return FLT_MAX;
    }
    if (theValue < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float> (theValue);
}

void X3DAIS_Helper::Convert (const ModelData_Color& theColor, Quantity_Color& theResult)
{
    // X3D colours are display (sRGB) values, which the kernel keeps apart
    // from its linear RGB since 7.4.
    theResult.SetValues (Clamp01 (theColor.R()), Clamp01 (theColor.G()), Clamp01 (theColor.B()), Quantity_TOC_sRGB);
}

Graphic3d_Vec4ub X3DAIS_Helper::ToBytes (const ModelData_Color& theColor)
{
    // The cast drops the fraction: 0.5 * 255 is 127.5 and gives 127. Clamping first keeps each
    // product within 0 to 255, so the byte cannot overflow. The alpha of theColor is ignored.
    return Graphic3d_Vec4ub (static_cast<Standard_Byte> (Clamp01 (theColor.R()) * 255.f),
                             static_cast<Standard_Byte> (Clamp01 (theColor.G()) * 255.f),
                             static_cast<Standard_Byte> (Clamp01 (theColor.B()) * 255.f), 255);
}

void X3DAIS_Helper::Convert (const X3DTexturing_X3DTextureNode&          theNode,
                             opencascade::handle<Graphic3d_TextureRoot>& theTexture)
{
    // The node calls back into the converter, which picks the handling by node type. The caller's
    // handle is overwritten in every case, also with null.
    X3DAIS_TextureConverter aConverter;
    theNode.Accept (aConverter);
    theTexture = aConverter.Texture();
}

void X3DAIS_Helper::TellUndrawnTexture (const opencascade::handle<X3DShape_Appearance>& theAppearance)
{
    const opencascade::handle<X3DTexturing_X3DTextureNode> aNode =
        theAppearance.IsNull() ? opencascade::handle<X3DTexturing_X3DTextureNode>() : theAppearance->Texture();
    // No appearance and no texture node both end here silently, as there is nothing to report.
    if (aNode.IsNull()) {
        return;
    }
    opencascade::handle<Graphic3d_TextureRoot> aTexture;
    Convert (*aNode, aTexture);
    // The cast gives null for other texture kinds. anUrl is then empty, which the tests below use
    // to tell the cases apart.
    const opencascade::handle<X3DTexturing_ImageTexture> anImage = opencascade::handle<X3DTexturing_ImageTexture>::DownCast (aNode);
    const std::string anUrl = anImage.IsNull() ? std::string() : std::string (anImage->Url().Data());
    // A texture that names no file has nothing on disk to check, so its creation alone counts as
    // success.
    if (!aTexture.IsNull() && anUrl.empty()) {
        return;
    }
    if (!aTexture.IsNull()) {
        // The image is read as the view first draws it, which says nothing
        // when it cannot: a file that cannot be opened is told now.
        if (std::ifstream (std::filesystem::u8path (anUrl), std::ios::binary).good()) {
            // The stream is a temporary used only to test that the file opens, and it closes at
            // once. The path is read as UTF-8, so names with non-ASCII letters also work where the
            // native encoding differs.
            return;
        }
        VELTO_LOG_WARNING ("Texture could not be created or not supported: the image file " << anUrl << " cannot be read");
    } else if (!anImage.IsNull()) {
        VELTO_LOG_WARNING ("Texture could not be created or not supported: an ImageTexture names no image file that was found");
    } else {
        // Reached when no texture came out of a node that is not an ImageTexture; the message
        // gives its runtime type name.
        VELTO_LOG_WARNING ("Texture could not be created or not supported: a " << aNode->DynamicType()->Name() << " is not drawn");
    }
}

void X3DAIS_Helper::Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance,
                             bool                                            theIgnoreMaterial,
                             opencascade::handle<Graphic3d_AspectLine3d>&    theLine,
                             bool                                            theUseEmissive)
{
    // Without an appearance the line stays exactly as passed in, null included.
    if (theAppearance.IsNull()) {
        return;
    }
    X3DAIS_HelperOwnedAspect<Graphic3d_AspectLine3d> aLine (theLine);
    if (!theIgnoreMaterial) {
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        const bool      isFound = theUseEmissive ? EmissiveColor (theAppearance->Material(), aColor)
                                                 : DiffuseColor (theAppearance->Material(), aColor);
        // The colour changes only for a one-sided material. With any other material the line keeps
        // the colour it came with, and the black set above is never applied.
        if (isFound) {
            aLine.Change().SetColor (X3DAIS_HelperColor (aColor));
        }
    }
    const opencascade::handle<X3DShape_LineProperties>& aProperties = theAppearance->LineProperties();
    // Properties that are absent or not applied leave width and type alone. If no colour was found
    // either, no copy is made and the caller's handle still refers to its own aspect.
    if (aProperties.IsNull() || !aProperties->Applied()) {
        return;
    }
    const float aScale = aProperties->Value().WidthScaleFactor();
    // A factor of 0 means the width 1, a positive one is used as the width itself (2.5 gives 2.5),
    // and a negative one keeps the current width.
    if (aScale == 0.f) {
        aLine.Change().SetWidth (1.f);
    } else if (aScale > 0.f) {
        aLine.Change().SetWidth (aScale);
    }
    switch (static_cast<int> (aProperties->Value().Type())) {
        case 2: aLine.Change().SetType (Aspect_TOL_DASH); break;
        case 3: aLine.Change().SetType (Aspect_TOL_DOT); break;
        case 4: aLine.Change().SetType (Aspect_TOL_DOTDASH); break;
        // Type 1 and every unlisted number draw a solid line.
        default: aLine.Change().SetType (Aspect_TOL_SOLID); break;
    }
}

void X3DAIS_Helper::Convert (const opencascade::handle<X3DShape_Appearance>&   theAppearance,
                             bool                                              theIgnoreMaterial,
                             bool                                              theSuppressBackFaces,
                             ModelPrs_DisplayMode                              theMode,
                             opencascade::handle<Graphic3d_AspectFillArea3d>& theFill,
                             opencascade::handle<Graphic3d_AspectLine3d>&     theLine)
{
    X3DAIS_HelperOwnedAspect<Graphic3d_AspectFillArea3d> aFill (theFill);
    const bool                                           isFaces = DrawsFaces (theMode);
    if (theIgnoreMaterial) {
        // Reset takes a handle, so a temporary one is built from the raw pointer. The reference
        // count lives in the aspect and theFill also holds it, so releasing the temporary does not
        // delete it. Ignoring the material affects only the colours: hatching and texture below
        // still apply.
        Reset (opencascade::handle<Graphic3d_AspectFillArea3d> (&aFill.Change()));
    }
    if (!theAppearance.IsNull()) {
        const opencascade::handle<X3DShape_X3DMaterialNode>& aMaterial = theAppearance->Material();
        if (!theIgnoreMaterial && !aMaterial.IsNull()) {
            Graphic3d_MaterialAspect aFront;
            Graphic3d_MaterialAspect aBack;
            bool                     isKnown    = true;
            bool                     isDistinct = false;
            // The kinds are tried in turn. A one-sided material is used for both faces, and a
            // two-sided one fills the back separately only when it asks for a separate back
            // colour.
            if (const X3DShape_Material* aOneSided = dynamic_cast<const X3DShape_Material*> (aMaterial.get())) {
                Convert (*aOneSided, aFront);
                aBack = aFront;
            } else if (const X3DShape_TwoSidedMaterial* aTwoSided =
                           dynamic_cast<const X3DShape_TwoSidedMaterial*> (aMaterial.get())) {
                isDistinct = aTwoSided->SeparateBackColor();
                if (isDistinct) {
                    Convert (*aTwoSided, aFront, aBack);
                } else {
                    Convert (*aTwoSided, aFront);
                    aBack = aFront;
                }
            } else {
                // An unknown material kind leaves the materials already in the fill.
                isKnown = false;
            }
            if (isKnown) {
                aFill.Change().SetFrontMaterial (aFront);
                aFill.Change().SetBackMaterial (aBack);
                // Written for false as well, so a fill that distinguished its sides before stops
                // doing so.
                aFill.Change().SetDistinguish (isDistinct);
            }
        }

        const opencascade::handle<X3DShape_FillProperties>& aProperties = theAppearance->FillProperties();
        // Hatching needs a mode with faces and both flags set; otherwise the interior style of the
        // incoming fill is kept.
        if (isFaces && !aProperties.IsNull() && aProperties->Filled() && aProperties->Hatched()) {
            aFill.Change().SetInteriorStyle (Aspect_IS_HATCH);
            aFill.Change().SetHatchStyle (new Graphic3d_HatchStyle (X3DAIS_HelperHatchStyle (aProperties->HatchStyle())));
        }

        const opencascade::handle<X3DTexturing_X3DTextureNode>& aTextureNode = theAppearance->Texture();
        opencascade::handle<Graphic3d_TextureMap>               aTexture;
        // Modes that draw no faces skip the conversion, so no texture is built for them. They go
        // on to the branch that switches mapping off.
        if (isFaces && !aTextureNode.IsNull()) {
            opencascade::handle<Graphic3d_TextureRoot> aRoot;
            Convert (*aTextureNode, aRoot);
            // The cast gives null when the converter made nothing or a texture that is not a map;
            // both are handled as having no texture.
            aTexture = opencascade::handle<Graphic3d_TextureMap>::DownCast (aRoot);
        }
        if (!aTexture.IsNull()) {
            const opencascade::handle<X3DTexturing_TextureTransform> aTransform =
                opencascade::handle<X3DTexturing_TextureTransform>::DownCast (theAppearance->TextureTransform());
            // Without a TextureTransform node the texture keeps its own parameters.
            if (!aTransform.IsNull()) {
                // This is the parameter object held by the texture, so the values set through it
                // take effect without being handed back. A rotation of pi / 2 radians becomes 90
                // degrees.
                const opencascade::handle<Graphic3d_TextureParams>& aParams = aTexture->GetParams();
                aParams->SetScale (Graphic3d_Vec2 (static_cast<float> (aTransform->Scale().X()),
                                                   static_cast<float> (aTransform->Scale().Y())));
                aParams->SetTranslation (Graphic3d_Vec2 (static_cast<float> (aTransform->Translation().X()),
                                                         static_cast<float> (aTransform->Translation().Y())));
                // X3D gives radians, the kernel takes degrees.
                aParams->SetRotation (static_cast<float> (aTransform->Rotation() * 180.0 / M_PI));
            }
            aFill.Change().SetTextureMap (aTexture);
            aFill.Change().SetTextureMapOn();
            X3DAIS_HelperLogTexture (aTexture);
        } else {
            // Mapping is switched off only where it is on or the fill is null, which avoids a
            // needless copy. It matters when the incoming fill still carries a texture from
            // another appearance.
            if (aFill.Current().IsNull() || aFill.Current()->ToMapTexture()) {
                aFill.Change().SetTextureMapOff();
            }
            if (isFaces && !aTextureNode.IsNull()) {
                // Told as the object was made (TellUndrawnTexture), not at
                // each redraw.
                VELTO_LOG_DEBUG ("Texture could not be created or not supported");
            }
        }
    }

    // Values already as wanted make no copy.
    const Graphic3d_TypeOfBackfacingModel aCulling = theSuppressBackFaces ? Graphic3d_TypeOfBackfacingModel_Auto
                                                                          : Graphic3d_TypeOfBackfacingModel_DoubleSided;
    if (aFill.Current().IsNull() || aFill.Current()->FaceCulling() != aCulling) {
        aFill.Change().SetFaceCulling (aCulling);
    }
    // Current cannot be null here: the culling step above creates the aspect when there was none.
    // Edges are switched off in the fill because their look is carried by theLine.
    if (aFill.Current()->ToDrawEdges()) {
        aFill.Change().SetEdgeOff();
    }

    if (DrawsEdges (theMode)) {
        // Holding the incoming handle lets the code below see whether the line conversion replaced
        // it by a copy.
        const opencascade::handle<Graphic3d_AspectLine3d> aLineIn = theLine;
        // The diffuse colour is used for edges, not the emissive one. In modes 2 and 4 black then
        // overrides it, while width and line type remain; modes 0 and 3 keep the material colour.
        Convert (theAppearance, theIgnoreMaterial, theLine, false);
        if (DrawsBlackEdges (theMode)) {
            // A copy made by the line conversion above is changed in place;
            // the caller's own aspect is copied first.
            X3DAIS_HelperOwnedAspect<Graphic3d_AspectLine3d> aLine (theLine, theLine != aLineIn);
            aLine.Change().SetColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Black));
        }
    }
}

void X3DAIS_Helper::Append (const opencascade::handle<AIS_InteractiveObject>& theObject,
                            opencascade::handle<AIS_InteractiveObject>&       theResult)
{
    // The first object is returned as it is, with no group around it. Appending A, B and C gives
    // A, then a group of A and B, then the same group with C added.
    if (theResult.IsNull()) {
        theResult = theObject;
        return;
    }
    // Null objects are skipped, so callers can append results without testing them.
    if (theObject.IsNull()) {
        return;
    }
    const opencascade::handle<AIS_MultipleConnectedInteractive> aGroup =
        opencascade::handle<AIS_MultipleConnectedInteractive>::DownCast (theResult);
    // An existing group is extended rather than wrapped, which keeps the groups from nesting
    // deeper with each call.
    if (!aGroup.IsNull()) {
        aGroup->Connect (theObject);
        return;
    }
    opencascade::handle<AIS_MultipleConnectedInteractive> aNew = new AIS_MultipleConnectedInteractive();
    aNew->Connect (theResult);
    aNew->Connect (theObject);
    // The group is a plain kernel object that does not pass through the X3DAIS_Geometry
    // constructor, so it needs its styles set here.
    SetHighlightStyles (*aNew);
    theResult = aNew;
}

double X3DAIS_Helper::UnitCoef()
{
    return X3DBase_SceneGraph::UnitCoef();
}

void X3DAIS_Helper::SetHighlightStyles (AIS_InteractiveObject& theObject)
{
    // The shared styles are tried first; the blocks below build a replacement for either one that
    // is null.
    theObject.SetHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle());
    theObject.SetDynamicHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle());
    if (theObject.HilightAttributes().IsNull()) {
        opencascade::handle<Prs3d_Drawer> aStyle = new Prs3d_Drawer();
        // Linking to the object's own drawer supplies whatever this style leaves unset, so only
        // the differences are given here.
        aStyle->Link (theObject.Attributes());
        aStyle->SetAutoTriangulation (false);
        aStyle->SetColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Gray80));
        // An unknown layer makes the kernel highlight the object in its own layer, while the hover
        // style below uses the Top layer.
        aStyle->SetZLayer (Graphic3d_ZLayerId_UNKNOWN);
        theObject.SetHilightAttributes (aStyle);
    }
    if (theObject.DynamicHilightAttributes().IsNull()) {
        opencascade::handle<Prs3d_Drawer> aStyle = new Prs3d_Drawer();
        aStyle->Link (theObject.Attributes());
        aStyle->SetColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Cyan1));
        aStyle->SetAutoTriangulation (false);
        aStyle->SetZLayer (Graphic3d_ZLayerId_Top);
        theObject.SetDynamicHilightAttributes (aStyle);
    }
    // Set last, so mode 0 applies to the shared styles and the replacements alike. By now neither
    // handle is null.
    theObject.HilightAttributes()->SetDisplayMode (0);
    theObject.DynamicHilightAttributes()->SetDisplayMode (0);
}

} // namespace internal
} // namespace velto

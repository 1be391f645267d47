/*
 * Translates model colours, materials and textures into kernel materials, aspects and drawer
 * settings, and pushes appearances onto displayed objects. Fill aspects go through the appearance
 * overload of Convert, which picks material or colour and adds the diffuse texture by way of a
 * visitor; line, point, text and arrow aspects go through a recolouring copy. UpdateDrawer ties
 * both paths together and installs new holders in the drawer. UpdateAppearance takes another
 * route: it looks behind connected objects, hands the appearance to the object found there and
 * marks it for recomputation. Nothing here redraws; that is left to the caller.
 */
#include <ModelPrs_AppearanceHelper.hxx>

#include <Base_Logger.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapImpl.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_TextureSetImpl.hxx>
#include <ModelData_TextureVisitor.hxx>
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <ModelPrs_NamedColor.hxx>
#include <ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_AppearanceHelper.hxx>
#include <X3DAIS_Geometry.hxx>
#include <X3DAIS_Helper.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Image_PixMap.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Quantity_Color.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TCollection_AsciiString.hxx>

#include <algorithm>
#include <cstdint>

namespace velto {
namespace internal {

namespace {

//! A kernel image over the pixels of a model pixmap. The model pixmap is
//! held so that its buffer outlives every texture that shows it; the image
//! never frees the model's pixels. Grey with alpha has no kernel format that
//! can be uploaded, so it is expanded to RGBA in a buffer of the image's own.
class ModelPrsOCC_PixMap : public Image_PixMap
{
public:
    //! False when the pixmap cannot be shown: unknown format, or fewer pixel
    //! bytes than its width and height need (sizes come from files).
    static bool CanWrap (const ModelData_PixMap& thePixMap)
    {
        // Rows are taken as tightly packed. At 3 bytes per pixel, a pixmap 4 wide and 2 high needs
        // 24 bytes, so one with 23 is refused. Both products are checked for overflow, because a
        // total that wrapped round could come out small and pass the size comparison.
        const size_t aPixelSize = ModelData_PixMapImpl::PixelSize (thePixMap.PixelFormat());
        uint64_t     aRowSize   = 0;
        uint64_t     aTotal     = 0;
        return aPixelSize != 0 && thePixMap.Width() != 0 && thePixMap.Height() != 0 && thePixMap.PixelData()
               && !__builtin_mul_overflow (static_cast<uint64_t> (thePixMap.Width()), aPixelSize, &aRowSize)
               && !__builtin_mul_overflow (aRowSize, static_cast<uint64_t> (thePixMap.Height()), &aTotal)
               && aTotal <= thePixMap.PixelDataSize();
    }

    // Call only after CanWrap has returned true: the sizes and the data pointer are used here
    // without another check. A failure shows up only as an empty image, which the caller must test
    // with IsEmpty.
    explicit ModelPrsOCC_PixMap (const ModelData_PixMap& thePixMap) : myPixMap (thePixMap)
    {
        const size_t         aWidth  = thePixMap.Width();
        const size_t         aHeight = thePixMap.Height();
        const unsigned char* aData   = thePixMap.PixelData();
        if (thePixMap.PixelFormat() == ModelData_PixelFormat::GrayAlpha) {
            // InitTrash leaves the new buffer uninitialised, which is enough because the loops
            // below write all four bytes of each pixel. If the allocation fails, the image stays
            // empty.
            if (InitTrash (Image_Format_RGBA, aWidth, aHeight)) {
                for (size_t aRow = 0; aRow < aHeight; ++aRow) {
                    // The source has two bytes per pixel and no padding, so with a width of 3 the
                    // second row starts at byte 6. The target may pad its rows, hence SizeRowBytes
                    // there.
                    const unsigned char* aSrc = aData + aRow * aWidth * 2;
                    // Rows in memory order, as the wrapped formats keep them.
                    Standard_Byte*       aDst = ChangeData() + aRow * SizeRowBytes();
                    for (size_t aCol = 0; aCol < aWidth; ++aCol, aSrc += 2, aDst += 4) {
                        // Grey goes to all three colour channels and the second byte becomes
                        // alpha: the pair 200, 128 turns into 200, 200, 200, 128.
                        aDst[0] = aDst[1] = aDst[2] = aSrc[0];
                        aDst[3]                     = aSrc[1];
                    }
                }
            }
            return;
        }
        const size_t aPixelSize = ModelData_PixMapImpl::PixelSize (thePixMap.PixelFormat());
        // The kernel keeps this pointer and copies nothing. The cast only satisfies the signature
        // of InitWrapper; the pixels still belong to the model and must not be written through the
        // image.
        InitWrapper (KernelFormat (thePixMap.PixelFormat()), const_cast<Standard_Byte*> (aData), aWidth, aHeight,
                     aWidth * aPixelSize);
    }

    ~ModelPrsOCC_PixMap() override
    {
        // The image lets go of the pixel pointer before the pixmap that holds the buffer is
        // released. In the opposite order the image could for a moment point at freed memory.
        Clear();
        myPixMap = ModelData_PixMap();
    }

private:
    // Grey with alpha has no case here because the constructor expands it and returns before
    // asking for a kernel format.
    static Image_Format KernelFormat (ModelData_PixelFormat theFormat)
    {
        switch (theFormat) {
            case ModelData_PixelFormat::RGB:   return Image_Format_RGB;
            case ModelData_PixelFormat::RGBA:  return Image_Format_RGBA;
            case ModelData_PixelFormat::Alpha: return Image_Format_Alpha;
            case ModelData_PixelFormat::Gray:  return Image_Format_Gray;
            default:                           return Image_Format_UNKNOWN;
        }
    }

    ModelData_PixMap myPixMap;
};

// Builds the kernel texture for whichever kind of texture accepts it. The result stays null when
// no texture could be made, and the caller reads that as failure. It is not reset between visits,
// so use a fresh converter for each texture.
class TextureToOCCConverter : public ModelData_TextureVisitor
{
public:
    void operator() (const ModelData_FileTexture& theTexture) override
    {
        const Base_String aPath = theTexture.FilePath().ToUTF8();
        // The kernel stores the path and loads the image when it is needed, so a non-null result
        // does not prove that the file can be read.
        myResult                = new Graphic3d_Texture2Dmanual (TCollection_AsciiString (aPath.Data()));
        VELTO_LOG_TRACE ("Texture2D successfully created: [" << aPath.Data() << "]");
    }

    void operator() (const ModelData_PixMapTexture& theTexture) override
    {
        const ModelData_PixMap aPixMap = theTexture.PixMap();
        // This test has to come before the image is built, since the constructor relies on the
        // buffer being as large as the pixmap's sizes claim.
        if (!ModelPrsOCC_PixMap::CanWrap (aPixMap)) {
            return;
        }
        // The texture holds the image by handle and the image holds the pixmap, so the pixels stay
        // alive after the local pixmap goes out of scope.
        Handle (Image_PixMap) anImage = new ModelPrsOCC_PixMap (aPixMap);
        if (anImage->IsEmpty()) {
            return;
        }
        myResult = new Graphic3d_Texture2Dmanual (anImage);
        VELTO_LOG_TRACE ("Texture2D successfully created: [" << static_cast<unsigned long long> (aPixMap.Width())
                                                              << "x" << static_cast<unsigned long long> (aPixMap.Height())
                                                              << "]");
    }

    const Handle (Graphic3d_Texture2Dmanual) & Result() const { return myResult; }

private:
    Handle (Graphic3d_Texture2Dmanual) myResult;
};

// The diffuse colour of a material wins over the generic colour, the same precedence that Convert
// uses for fill aspects. When neither is present the result is false and theColor is left
// untouched.
bool AH_HasAppearanceColor (const ModelData_Appearance& theAppearance, ModelData_Color& theColor)
{
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    if (!aMaterial.IsNull()) {
        theColor = aMaterial.DiffuseColor();
        return true;
    }
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    if (!aColor.IsNull()) {
        theColor = aColor.Get();
        return true;
    }
    return false;
}

// Alpha is compared on its own because ToColor drops it. Colour is compared after conversion, with
// the kernel's tolerance, so rounding in the sRGB conversion does not count as a change.
bool AH_IsSameColor (const ModelData_Color& theColor, const Quantity_ColorRGBA& theKernel)
{
    return ModelPrs_AppearanceHelper::ToColor (theColor).IsEqual (theKernel.GetRGB())
           && std::abs (theColor.A() - theKernel.Alpha()) <= Quantity_Color::Epsilon();
}

//! True when the aspect keeps its colour: the generic colour is its colour and
//! no material says otherwise.
bool AH_KeepsColor (const ModelData_Appearance& theAppearance, const Quantity_ColorRGBA& theKernel)
{
    // Without a generic colour the answer is false, even if a material happens to have the
    // aspect's colour. With a red generic colour, a red aspect and a blue material the answer is
    // also false, since the material's diffuse colour is the one to show.
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    if (aColor.IsNull() || !AH_IsSameColor (aColor.Get(), theKernel)) {
        return false;
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    return aMaterial.IsNull() || AH_IsSameColor (aMaterial.DiffuseColor(), theKernel);
}

// A null result means that the aspect can stay as it is, and callers then return the old holder.
// Otherwise the copy constructor carries over width, type and the other settings, and only the
// colour is replaced. With neither material nor generic colour the copy keeps its old colour.
template <typename Aspect>
Handle (Aspect) AH_RecoloredCopy (const ModelData_Appearance& theAppearance, const Handle (Aspect) & theAspect)
{
    if (theAspect.IsNull() || AH_KeepsColor (theAppearance, theAspect->ColorRGBA())) {
        return Handle (Aspect)();
    }
    Handle (Aspect) aCopy = new Aspect (*theAspect);
    ModelData_Color aColor;
    if (AH_HasAppearanceColor (theAppearance, aColor)) {
        aCopy->SetColor (ModelPrs_AppearanceHelper::ToColor (aColor)); // alpha kept
    }
    return aCopy;
}

// The holder may be shared with other drawers as well, so a new holder takes
// the recoloured copy instead of the old holder being changed.
Handle (Prs3d_LineAspect) AH_UpdatedLine (const ModelData_Appearance& theAppearance, const Handle (Prs3d_LineAspect) & theHolder)
{
    if (theHolder.IsNull()) {
        return theHolder;
    }
    Handle (Graphic3d_AspectLine3d) aCopy = AH_RecoloredCopy (theAppearance, theHolder->Aspect());
    return aCopy.IsNull() ? theHolder : Handle (Prs3d_LineAspect) (new Prs3d_LineAspect (aCopy));
}

Handle (Prs3d_PointAspect) AH_UpdatedPoint (const ModelData_Appearance& theAppearance, const Handle (Prs3d_PointAspect) & theHolder)
{
    if (theHolder.IsNull()) {
        return theHolder;
    }
    Handle (Graphic3d_AspectMarker3d) aCopy = AH_RecoloredCopy (theAppearance, theHolder->Aspect());
    return aCopy.IsNull() ? theHolder : Handle (Prs3d_PointAspect) (new Prs3d_PointAspect (aCopy));
}

Handle (Prs3d_TextAspect) AH_UpdatedText (const ModelData_Appearance& theAppearance, const Handle (Prs3d_TextAspect) & theHolder)
{
    if (theHolder.IsNull()) {
        return theHolder;
    }
    Handle (Graphic3d_AspectText3d) aCopy = AH_RecoloredCopy (theAppearance, theHolder->Aspect());
    if (aCopy.IsNull()) {
        return theHolder;
    }
    // Justification, orientation, height and angle live in the holder and not in the aspect, so
    // copying the aspect does not bring them along. They must be carried over one by one, or the
    // text would fall back to the defaults of a new holder.
    Handle (Prs3d_TextAspect) aHolder = new Prs3d_TextAspect (aCopy);
    aHolder->SetHorizontalJustification (theHolder->HorizontalJustification());
    aHolder->SetVerticalJustification (theHolder->VerticalJustification());
    aHolder->SetOrientation (theHolder->Orientation());
    aHolder->SetHeight (theHolder->Height());
    aHolder->SetAngle (theHolder->Angle());
    return aHolder;
}

Handle (Prs3d_ArrowAspect) AH_UpdatedArrow (const ModelData_Appearance& theAppearance, const Handle (Prs3d_ArrowAspect) & theHolder)
{
    if (theHolder.IsNull()) {
        return theHolder;
    }
    Handle (Graphic3d_AspectLine3d) aCopy = AH_RecoloredCopy (theAppearance, theHolder->Aspect());
    if (aCopy.IsNull()) {
        return theHolder;
    }
    // As with text, angle, length and zoomability belong to the arrow holder and would be lost if
    // they were not copied. Line and point holders carry nothing besides their aspect, so their
    // functions have no such step.
    Handle (Prs3d_ArrowAspect) aHolder = new Prs3d_ArrowAspect (aCopy);
    aHolder->SetAngle (theHolder->Angle());
    aHolder->SetLength (theHolder->Length());
    aHolder->SetZoomable (theHolder->IsZoomable());
    return aHolder;
}

// There is no general body: each appearance type needs its own specialisation. The object must not
// be null, which UpdateAppearance makes sure of before calling.
template <typename T>
void AH_UpdateOne (const Handle (AIS_InteractiveObject) & theObject, const T& theAppearance, bool thePriority);

// Stands before the specialisation for X3DShape_Appearance because that one calls it, and a
// specialisation must be declared before its first use. Objects of any other kind are passed over
// silently.
template <>
void AH_UpdateOne (const Handle (AIS_InteractiveObject) & theObject, const ModelData_Appearance& theAppearance, bool thePriority)
{
    if (Handle (X3DAIS_Geometry) aGeometry = Handle (X3DAIS_Geometry)::DownCast (theObject)) {
        // The geometry object takes an X3D node, so the model appearance is converted into a new
        // one. thePriority has no effect on this branch.
        Handle (X3DShape_Appearance) aNode = new X3DShape_Appearance();
        X3DShape_AppearanceHelper::Convert (theAppearance, *aNode);
        aGeometry->SetAppearance (aNode);
        aGeometry->SetToUpdate();
    } else if (Handle (ModelPrs_BRepRepresentationInteractiveObject) aBRep =
                   Handle (ModelPrs_BRepRepresentationInteractiveObject)::DownCast (theObject)) {
        aBRep->SetPriorityOfSubshapesAppearance (thePriority);
        aBRep->SetAppearance (theAppearance);
        aBRep->SetToUpdate();
    } else if (Handle (ModelPrs_OCCBRepRepresentationInteractiveObject) anOCC =
                   Handle (ModelPrs_OCCBRepRepresentationInteractiveObject)::DownCast (theObject)) {
        anOCC->SetPriorityOfSubshapesAppearance (thePriority);
        anOCC->SetAppearance (theAppearance);
        anOCC->SetToUpdate();
    }
}

template <>
void AH_UpdateOne (const Handle (AIS_InteractiveObject) & theObject,
                const Handle (X3DShape_Appearance) & theAppearance,
                bool thePriority)
{
    if (Handle (X3DAIS_Geometry) aGeometry = Handle (X3DAIS_Geometry)::DownCast (theObject)) {
        // The node is handed on as it stands, null included. Only the two BRep kinds below need it
        // converted to a model appearance.
        aGeometry->SetAppearance (theAppearance);
        aGeometry->SetToUpdate();
        return;
    }
    // Checking the kind first avoids a conversion whose result the other specialisation would
    // ignore.
    if (theObject->IsKind (STANDARD_TYPE (ModelPrs_BRepRepresentationInteractiveObject))
        || theObject->IsKind (STANDARD_TYPE (ModelPrs_OCCBRepRepresentationInteractiveObject))) {
        // A null node leaves this appearance as default constructed, and it is still applied, so
        // passing null replaces the previous appearance instead of being ignored.
        ModelData_Appearance anAppearance;
        if (!theAppearance.IsNull()) {
            X3DShape_AppearanceHelper::Convert (*theAppearance, anAppearance);
        }
        AH_UpdateOne (theObject, anAppearance, thePriority);
    }
}

} // namespace

Quantity_Color ModelPrs_AppearanceHelper::ToColor (const ModelData_Color& theColor)
{
    // Kernel colours are stored as linear RGB, so the sRGB flag makes the kernel decode the
    // channels: 0.5 is stored as about 0.214. Channels must lie in 0-1, because the kernel raises
    // an exception for values outside that range.
    return Quantity_Color (theColor.R(), theColor.G(), theColor.B(), Quantity_TOC_sRGB);
}

void ModelPrs_AppearanceHelper::Convert (const ModelData_MaterialObject& theMaterial, Graphic3d_MaterialAspect& theTarget)
{
    theTarget.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    theTarget.SetAmbientColor (ToColor (theMaterial.AmbientColor()));
    theTarget.SetDiffuseColor (ToColor (theMaterial.DiffuseColor()));
    theTarget.SetSpecularColor (ToColor (theMaterial.SpecularColor()));
    theTarget.SetEmissiveColor (ToColor (theMaterial.EmissionColor()));
    // A shininess out of the model's 0-128 range (a reader that kept
    // another scale) is clamped: the kernel refuses the whole part for it.
    const float aShininess = theMaterial.Shininess() * 0.0078125f;
    // The factor above is 1/128, so 64 becomes 0.5, while 200 becomes 1.5625 and is cut to 1,
    // reported as 128. A NaN fails the comparison with zero and becomes 0; it also differs from
    // itself, so the warning is still written.
    const float aClamped   = aShininess >= 0.f ? std::min (aShininess, 1.f) : 0.f;
    if (aClamped != aShininess) {
        VELTO_LOG_WARNING ("Bad value for Shininess " << theMaterial.Shininess() << " out of 0-128: drawn as " << aClamped * 128.f);
    }
    theTarget.SetShininess (aClamped);
    // Transparency is the complement of the diffuse alpha: an alpha of 0.25 gives 0.75. The alphas
    // of the other material colours are not used.
    theTarget.SetTransparency (1.0f - theMaterial.DiffuseColor().A());
    // With the physical type the kernel draws the material's own colours; with the aspect type it
    // would take the interior colour of the fill aspect instead.
    theTarget.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
}

void ModelPrs_AppearanceHelper::Convert (const ModelData_ColorObject& theColor,
                                         Graphic3d_MaterialAspect&    theTarget,
                                         float                        theAmbientFactor)
{
    // Only diffuse, ambient and transparency are replaced here; specular, emissive and shininess
    // stay as theTarget had them. The caller therefore starts from an existing material.
    const ModelData_Color& aColor = theColor.Get();
    theTarget.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    theTarget.SetDiffuseColor (ToColor (aColor));
    // Scaling is done on the sRGB values, before ToColor decodes them. With a factor of 0.2 a
    // channel of 0.5 gives an ambient value of 0.1. The alpha of 1 has no effect, as ToColor drops
    // it.
    theTarget.SetAmbientColor (ToColor (ModelData_Color (aColor.R() * theAmbientFactor, aColor.G() * theAmbientFactor,
                                                         aColor.B() * theAmbientFactor, 1.0f)));
    theTarget.SetTransparency (1.0f - aColor.A());
    theTarget.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
}

void ModelPrs_AppearanceHelper::Convert (const ModelData_Texture& theTexture,
                                         const Handle (Graphic3d_AspectFillArea3d) & theAspect)
{
    // A null texture leaves the mapping of the aspect untouched. Mapping is switched off only when
    // a texture was given but could not be turned into a kernel one.
    if (theTexture.IsNull() || theAspect.IsNull()) {
        return;
    }
    TextureToOCCConverter aConverter;
    theTexture.Accept (aConverter);
    const Handle (Graphic3d_Texture2Dmanual)& aTexture = aConverter.Result();
    if (aTexture.IsNull()) {
        theAspect->SetTextureMapOff();
        VELTO_LOG_WARNING ("Texture could not be applied or not supported");
        return;
    }
    const ModelData_TextureParameters aParameters = theTexture.Parameters();
    const Handle (Graphic3d_TextureParams)& aParams = aTexture->GetParams();
    aParams->SetScale (Graphic3d_Vec2 (static_cast<float> (aParameters.ScaleU()), static_cast<float> (aParameters.ScaleV())));
    aParams->SetTranslation (Graphic3d_Vec2 (static_cast<float> (aParameters.TranslationU()),
                                             static_cast<float> (aParameters.TranslationV())));
    aParams->SetRotation (aParameters.Rotation());
    // The kernel has a single repeat flag for both directions, and it is taken from the U mode:
    // value 1 repeats, other values do not.
    aParams->SetRepeat (static_cast<int> (aParameters.WrapModeU()) == 1);
    // The kernel has one filter where the model has two, so the minification filter decides last.
    // Magnification 1 with minification 4 gives bilinear, magnification 1 with minification 2
    // stays trilinear, and 0 with 0 stays nearest.
    Graphic3d_TypeOfTextureFilter aFilter = Graphic3d_TOTF_NEAREST;
    if (static_cast<int> (aParameters.MagnificationFilter()) != 0) {
        aFilter = Graphic3d_TOTF_TRILINEAR;
    }
    const int aMinification = static_cast<int> (aParameters.MinificationFilter());
    if (aMinification == 4) {
        aFilter = Graphic3d_TOTF_BILINEAR;
    } else if (aMinification == 5) {
        aFilter = Graphic3d_TOTF_TRILINEAR;
    }
    aParams->SetFilter (aFilter);
    const int aBlend = static_cast<int> (aParameters.BlendMode());
    // For blend modes other than 1 and 2 modulation is off, so the texture colour is not
    // multiplied by the shaded colour of the surface.
    aParams->SetModulate (aBlend == 1 || aBlend == 2);
    // Setting the map does not enable it: the kernel keeps a separate flag, so both calls are
    // needed.
    theAspect->SetTextureMap (aTexture);
    theAspect->SetTextureMapOn();
}

void ModelPrs_AppearanceHelper::Convert (const ModelData_Appearance& theAppearance,
                                         const Handle (Graphic3d_AspectFillArea3d) & theAspect)
{
    if (theAspect.IsNull()) {
        return;
    }
    // Works on a copy of the front material, so properties that the conversion does not set carry
    // over. The copy becomes the back material as well.
    Graphic3d_MaterialAspect       aMaterial = theAspect->FrontMaterial();
    bool                           aChanged  = false;
    const ModelData_MaterialObject aModelMaterial = theAppearance.Material();
    const ModelData_ColorObject    aModelColor    = theAppearance.GenericColor();
    if (!aModelMaterial.IsNull()) {
        Convert (aModelMaterial, aMaterial);
        aChanged = true;
    } else if (!aModelColor.IsNull()) {
        // Reached only without a material. The ambient colour becomes a fifth of the generic
        // colour.
        Convert (aModelColor, aMaterial, 0.2f);
        aChanged = true;
    }
    const ModelData_TextureSet aSet = theAppearance.TextureSet();
    if (!aSet.IsNull()) {
        const ModelData_Texture aDiffuse = static_cast<const ModelData_TextureSetImpl*> (aSet.Impl())->DiffuseTexture();
        if (!aDiffuse.IsNull()) {
            Convert (aDiffuse, theAspect);
        }
    }
    // Without a material or a colour both sides stay as they were, even if they differ, and a
    // texture alone does not touch them. Otherwise both sides get the same material and the kernel
    // stops telling front from back.
    if (aChanged) {
        theAspect->SetFrontMaterial (aMaterial);
        theAspect->SetBackMaterial (aMaterial);
        theAspect->SetDistinguishOff();
    }
}

void ModelPrs_AppearanceHelper::Setup (const Handle (Prs3d_Drawer) & theDrawer)
{
    if (theDrawer.IsNull()) {
        return;
    }
    // Runs first, so that the values set below win wherever both touch the same attribute.
    X3DAIS_Helper::Setup (theDrawer);

    const Handle (Graphic3d_AspectFillArea3d)& aFill = theDrawer->ShadingAspect()->Aspect();
    Graphic3d_MaterialAspect aMaterial = aFill->FrontMaterial();
    Quantity_Color           aSpecular;
    Quantity_Color::Argb2color (0x666666, aSpecular);
    aMaterial.SetSpecularColor (aSpecular);
    aMaterial.SetShininess (0.8f);
    aFill->SetFrontMaterial (aMaterial);
    aFill->SetBackMaterial (aMaterial);

    const Quantity_Color aGrey    = ModelPrs_NamedColor::Get (207);
    const Quantity_Color aOutline = ModelPrs_NamedColor::Get (179);
    // Each kind of line gets a holder of its own, so a later change to one holder does not show up
    // in another.
    theDrawer->SetFreeBoundaryAspect (new Prs3d_LineAspect (aGrey, Aspect_TOL_SOLID, 1.5));
    theDrawer->SetFaceBoundaryAspect (new Prs3d_LineAspect (aOutline, Aspect_TOL_SOLID, 1.5));
    theDrawer->SetUnFreeBoundaryAspect (new Prs3d_LineAspect (aGrey, Aspect_TOL_SOLID, 1.5));
    theDrawer->SetWireAspect (new Prs3d_LineAspect (aGrey, Aspect_TOL_SOLID, 1.5));
    // The last argument is the number of iso lines. Zero draws none, but colour and width are
    // ready should the number be raised.
    theDrawer->SetUIsoAspect (new Prs3d_IsoAspect (aGrey, Aspect_TOL_SOLID, 0.5, 0));
    theDrawer->SetVIsoAspect (new Prs3d_IsoAspect (aGrey, Aspect_TOL_SOLID, 0.5, 0));
}

void ModelPrs_AppearanceHelper::UpdateDrawer (const ModelData_Appearance& theAppearance, const Handle (Prs3d_Drawer) & theDrawer)
{
    if (theDrawer.IsNull()) {
        return;
    }
    const Handle (Prs3d_ShadingAspect)& aShading = theDrawer->ShadingAspect();
    if (!aShading.IsNull() && !aShading->Aspect().IsNull()) {
        const Handle (Graphic3d_AspectFillArea3d)& anOld = aShading->Aspect();
        // Convert edits its target, so it works on a copy that is then compared with the original.
        Handle (Graphic3d_AspectFillArea3d) aNew = new Graphic3d_AspectFillArea3d (*anOld);
        Convert (theAppearance, aNew);
        // Textures are compared by handle, and Convert makes a new texture object each time. An
        // appearance whose texture converts therefore counts as changed even when it is applied
        // twice.
        const bool isSame = aNew->FrontMaterial().IsEqual (anOld->FrontMaterial())
                            && aNew->BackMaterial().IsEqual (anOld->BackMaterial())
                            && aNew->TextureMap() == anOld->TextureMap();
        if (!isSame) {
            // Installing comes last, because aShading and anOld may refer into the holder that is
            // replaced here and must not be read afterwards.
            Handle (Prs3d_ShadingAspect) aHolder = new Prs3d_ShadingAspect (aNew);
            theDrawer->SetShadingAspect (aHolder);
        }
    }
    // The getters fall back to a linked drawer, so storing the result gives this drawer its own
    // entry even when the colour did not change; it then no longer follows the link for that
    // aspect. Face boundary and iso aspects are not updated.
    theDrawer->SetPointAspect (AH_UpdatedPoint (theAppearance, theDrawer->PointAspect()));
    theDrawer->SetLineAspect (AH_UpdatedLine (theAppearance, theDrawer->LineAspect()));
    theDrawer->SetWireAspect (AH_UpdatedLine (theAppearance, theDrawer->WireAspect()));
    theDrawer->SetTextAspect (AH_UpdatedText (theAppearance, theDrawer->TextAspect()));
    theDrawer->SetUnFreeBoundaryAspect (AH_UpdatedLine (theAppearance, theDrawer->UnFreeBoundaryAspect()));
    theDrawer->SetFreeBoundaryAspect (AH_UpdatedLine (theAppearance, theDrawer->FreeBoundaryAspect()));
}

void ModelPrs_AppearanceHelper::UpdateAspect (const ModelData_Appearance&         theAppearance,
                                              const Handle (Prs3d_DimensionAspect) & theAspect)
{
    if (theAspect.IsNull()) {
        return;
    }
    // The dimension aspect itself is changed, so whoever shares it sees the new parts. The line,
    // text and arrow holders inside it are replaced, not edited.
    theAspect->SetLineAspect (AH_UpdatedLine (theAppearance, theAspect->LineAspect()));
    theAspect->SetTextAspect (AH_UpdatedText (theAppearance, theAspect->TextAspect()));
    theAspect->SetArrowAspect (AH_UpdatedArrow (theAppearance, theAspect->ArrowAspect()));
}

template <typename T>
void ModelPrs_AppearanceHelper::UpdateAppearance (const Handle (AIS_InteractiveObject) & theObject,
                                                  const T& theAppearance,
                                                  int      theIndex,
                                                  bool     thePriority)
{
    if (theObject.IsNull()) {
        return;
    }
    if (Handle (AIS_ConnectedInteractive) aConnected = Handle (AIS_ConnectedInteractive)::DownCast (theObject)) {
        // The connection is marked as well as the object behind it, since it shows that object's
        // presentation. The target goes straight to AH_UpdateOne, so a further connection behind
        // it is not followed.
        aConnected->SetToUpdate();
        if (aConnected->HasConnection()) {
            AH_UpdateOne (aConnected->ConnectedTo(), theAppearance, thePriority);
        }
        return;
    }
    if (Handle (AIS_MultipleConnectedInteractive) aMultiple = Handle (AIS_MultipleConnectedInteractive)::DownCast (theObject)) {
        const PrsMgr_ListOfPresentableObjects& aChildren = aMultiple->Children();
        const int                              aCount    = aChildren.Size();
        int                                    anIndex   = 0;
        for (PrsMgr_ListOfPresentableObjects::Iterator anIt (aChildren); anIt.More(); anIt.Next(), ++anIndex) {
            // An index out of range selects every child. With three children, index 1 updates the
            // second one alone, while -1 or 5 updates all three.
            if (theIndex >= 0 && theIndex < aCount && anIndex != theIndex) {
                continue;
            }
            Handle (AIS_InteractiveObject) aChild = Handle (AIS_InteractiveObject)::DownCast (anIt.Value());
            if (!aChild.IsNull()) {
                // Recursion resolves children that are connections themselves. The index does not
                // carry down, so a nested multiple connection is updated as a whole, and children
                // get a priority of true whatever thePriority says.
                UpdateAppearance (aChild, theAppearance, -1, true);
            }
        }
        return;
    }
    AH_UpdateOne (theObject, theAppearance, thePriority);
}

// The template body is in this source file, so other sources can link only against the types
// instantiated here. A further type needs a line here and a specialisation of AH_UpdateOne.
template VELTO_EXPORT void ModelPrs_AppearanceHelper::UpdateAppearance<ModelData_Appearance> (
    const Handle (AIS_InteractiveObject) &, const ModelData_Appearance&, int, bool);
template VELTO_EXPORT void ModelPrs_AppearanceHelper::UpdateAppearance<Handle (X3DShape_Appearance)> (
    const Handle (AIS_InteractiveObject) &, const Handle (X3DShape_Appearance)&, int, bool);

} // namespace internal
} // namespace velto

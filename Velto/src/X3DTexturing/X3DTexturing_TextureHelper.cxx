/*
 * Translates diffuse textures between the model and the X3D nodes in both directions, and resolves
 * texture file names against a folder. The functions of the unnamed namespace map wrap modes,
 * filters and pixel formats, and the Convert overloads build on them, the set versions handing
 * each texture on to the single-texture versions. No state is kept between calls: results leave
 * through reference arguments and a bool. When a Convert returns false, its output arguments are
 * as they were before the call.
 */
#include <X3DTexturing_TextureHelper.hxx>

#include <Base_Helper.hxx>

#include <ModelData_FileTexture.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_TextureVisitor.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_MultiTexture.hxx>
#include <X3DTexturing_MultiTextureTransform.hxx>
#include <X3DTexturing_PixelTexture.hxx>

#include <vector>

#include <algorithm>
#include <string>

namespace velto {
namespace internal {

namespace {

typedef X3DTexturing_TextureProperties X3DTexturing_THProps;

// Wrap modes other than the two named, an undefined one included, become REPEAT, which is also the
// default of the properties node.
uint8_t X3DTexturing_THBoundaryMode (ModelData_TextureWrapMode theMode)
{
    switch (theMode) {
        case ModelData_TextureWrapMode::Clamp:          return X3DTexturing_THProps::Mode_CLAMP_TO_EDGE;
        case ModelData_TextureWrapMode::MirroredRepeat: return X3DTexturing_THProps::Mode_MIRRORED_REPEAT;
        default:                                        return X3DTexturing_THProps::Mode_REPEAT;
    }
}

// Three clamp codes fold into one model mode, so the way back is not exact: CLAMP is read as
// Clamp, and Clamp is written as CLAMP_TO_EDGE. Codes that are no boundary mode, such as 7 or 15,
// read as Repeat.
ModelData_TextureWrapMode X3DTexturing_THWrapMode (uint8_t theMode)
{
    switch (theMode) {
        case X3DTexturing_THProps::Mode_CLAMP:
        case X3DTexturing_THProps::Mode_CLAMP_TO_EDGE:
        case X3DTexturing_THProps::Mode_CLAMP_TO_BOUNDARY: return ModelData_TextureWrapMode::Clamp;
        case X3DTexturing_THProps::Mode_MIRRORED_REPEAT:   return ModelData_TextureWrapMode::MirroredRepeat;
        default:                                           return ModelData_TextureWrapMode::Repeat;
    }
}

// The numeric value of the model's filter is the index into the table, so the table order must
// follow that enumeration. Filter 3 gives AVG_PIXEL, for example. A value outside 0 to 5 gives
// FASTEST instead of reading beyond the table.
uint8_t X3DTexturing_THMinification (ModelData_TextureMinificationFilter theFilter)
{
    static const uint8_t THE_CODES[6] = {
        X3DTexturing_THProps::Mode_NEAREST_PIXEL, X3DTexturing_THProps::Mode_NEAREST_PIXEL_NEAREST_MIPMAP,
        X3DTexturing_THProps::Mode_NEAREST_PIXEL_AVG_MIPMAP, X3DTexturing_THProps::Mode_AVG_PIXEL,
        X3DTexturing_THProps::Mode_AVG_PIXEL_NEAREST_MIPMAP, X3DTexturing_THProps::Mode_AVG_PIXEL_AVG_MIPMAP };
    const int aValue = static_cast<int> (theFilter);
    return (aValue >= 0 && aValue <= 5) ? THE_CODES[aValue] : uint8_t (X3DTexturing_THProps::Mode_FASTEST);
}

// Inverse of the function above for the six codes it takes from its table: filter 2 is written as
// code 13, and 13 - 5 = 8 picks entry 8, which is 2 again. FASTEST, written for a value outside
// the table, does not come back as such: code 7 picks entry 2, filter 1. Boundary codes 0 to 4 and
// codes above 14 give filter 4.
ModelData_TextureMinificationFilter X3DTexturing_THMinificationFilter (uint8_t theMode)
{
    // codes 5 to 14: AVG_PIXEL ... NEAREST_PIXEL_NEAREST_MIPMAP
    static const int THE_FILTERS[10] = { 3, 3, 1, 4, 5, 5, 4, 0, 2, 1 };
    const int aFilter = (theMode >= 5 && theMode <= 14) ? THE_FILTERS[theMode - 5] : 4;
    return static_cast<ModelData_TextureMinificationFilter> (aFilter);
}

// A format not listed gives 0 components, a count that IsValidImage refuses. Alpha and Gray both
// give 1, so the distinction is lost in the node.
int X3DTexturing_THComponents (ModelData_PixelFormat theFormat)
{
    switch (theFormat) {
        case ModelData_PixelFormat::RGB:       return 3;
        case ModelData_PixelFormat::RGBA:      return 4;
        case ModelData_PixelFormat::Alpha:
        case ModelData_PixelFormat::Gray:      return 1;
        case ModelData_PixelFormat::GrayAlpha: return 2;
        default:                               return 0;
    }
}

// One component is read as Gray, so an Alpha pixmap sent to a node and back returns as Gray.
// Undefined is not reached from Convert, which has checked the range 1 to 4 by then.
ModelData_PixelFormat X3DTexturing_THFormat (int theComponents)
{
    switch (theComponents) {
        case 1:  return ModelData_PixelFormat::Gray;
        case 2:  return ModelData_PixelFormat::GrayAlpha;
        case 3:  return ModelData_PixelFormat::RGB;
        case 4:  return ModelData_PixelFormat::RGBA;
        default: return ModelData_PixelFormat::Undefined;
    }
}

//! Builds the 2D node of a file or pixmap texture.
class X3DTexturing_THNodeMaker : public ModelData_TextureVisitor
{
public:
    void operator() (const ModelData_FileTexture& theTexture) override
    {
        myNode = new X3DTexturing_ImageTexture (theTexture.FilePath().ToUTF8());
    }

    void operator() (const ModelData_PixMapTexture& theTexture) override
    {
        // An empty pixmap leaves myNode null, which is how the visitor reports that there is
        // nothing to convert, as an operator has no result of its own.
        const ModelData_PixMap aPixMap = theTexture.PixMap();
        if (aPixMap.IsNull() || aPixMap.PixelData() == nullptr || aPixMap.Width() == 0 || aPixMap.Height() == 0) {
            return;
        }
        opencascade::handle<X3DTexturing_PixelTexture> aNode = new X3DTexturing_PixelTexture();
        const unsigned char* aData = aPixMap.PixelData();
        // The bytes are copied into an array that the node shares in owning, so the node does not
        // depend on the pixmap's memory once this method ends.
        std::shared_ptr<X3DTexturing_PixelTexture::ByteArray> aBytes =
          std::make_shared<X3DTexturing_PixelTexture::ByteArray> (aData, aData + aPixMap.PixelDataSize());
        aNode->SetImage (static_cast<int> (aPixMap.Width()), static_cast<int> (aPixMap.Height()),
                         X3DTexturing_THComponents (aPixMap.PixelFormat()), aBytes);
        myNode = aNode;
    }

    // Null until one of the operators has built a node. Convert tests it after the visit, so a
    // fresh maker is needed for each texture.
    opencascade::handle<X3DTexturing_X3DTexture2DNode> myNode;
};

// Null parameters give a null handle and not an identity transform. Callers pass that null on as
// it is, meaning that the texture has no placement of its own.
opencascade::handle<X3DTexturing_TextureTransform> X3DTexturing_THTransform (const ModelData_TextureParameters& theParams)
{
    if (theParams.IsNull()) {
        return opencascade::handle<X3DTexturing_TextureTransform>();
    }
    opencascade::handle<X3DTexturing_TextureTransform> aTransform = new X3DTexturing_TextureTransform();
    aTransform->SetRotation (theParams.Rotation());
    aTransform->SetScale (ModelData_Point2d (theParams.ScaleU(), theParams.ScaleV()));
    aTransform->SetTranslation (ModelData_Point2d (theParams.TranslationU(), theParams.TranslationV()));
    return aTransform;
}

bool X3DTexturing_THIsDiffuse (const ModelData_Texture& theTexture)
{
    // The null test has to come first, so that the type is not asked of a null texture.
    return !theTexture.IsNull() && theTexture.Type() == ModelData_TextureType::Diffuse;
}

} // namespace

// Chooses the node by letting the texture call back the visitor, then adds the sampling properties
// to whatever node came out. A texture without parameters gets no properties node and keeps the
// repeat defaults of its base class, true in both directions.
bool X3DTexturing_TextureHelper::Convert (const ModelData_Texture& theTexture,
                                          opencascade::handle<X3DTexturing_X3DTexture2DNode>& theNode)
{
    if (!X3DTexturing_THIsDiffuse (theTexture)) {
        return false;
    }
    X3DTexturing_THNodeMaker aMaker;
    theTexture.Accept (aMaker);
    if (aMaker.myNode.IsNull()) {
        return false;
    }
    const ModelData_TextureParameters aParams = theTexture.Parameters();
    if (!aParams.IsNull()) {
        opencascade::handle<X3DTexturing_TextureProperties> aProps = new X3DTexturing_TextureProperties();
        aProps->SetBoundaryModeS (X3DTexturing_THBoundaryMode (aParams.WrapModeU()));
        aProps->SetBoundaryModeT (X3DTexturing_THBoundaryMode (aParams.WrapModeV()));
        switch (aParams.MagnificationFilter()) {
            case ModelData_TextureMagnificationFilter::Nearest: aProps->SetMagnificationFilter (X3DTexturing_THProps::Mode_NEAREST); break;
            case ModelData_TextureMagnificationFilter::Linear:  aProps->SetMagnificationFilter (X3DTexturing_THProps::Mode_AVG_PIXEL); break;
            default:                                            aProps->SetMagnificationFilter (X3DTexturing_THProps::Mode_FASTEST); break;
        }
        aProps->SetMinificationFilter (X3DTexturing_THMinification (aParams.MinificationFilter()));
        aMaker.myNode->SetTextureProperties (aProps);
        // The repeat flags repeat in short what the boundary modes say, for readers that look at
        // the flags alone. They are coarser: MirroredRepeat and Repeat both give true.
        aMaker.myNode->SetRepeatS (aParams.WrapModeU() != ModelData_TextureWrapMode::Clamp);
        aMaker.myNode->SetRepeatT (aParams.WrapModeV() != ModelData_TextureWrapMode::Clamp);
    }
    theNode = aMaker.myNode;
    return true;
}

// Filters first and counts afterwards, because the number of diffuse textures decides the shape of
// the result. A set with one diffuse texture and two of other types gives a plain 2D node, while
// two diffuse textures give a multi-texture with a matching multi-transform.
bool X3DTexturing_TextureHelper::Convert (const ModelData_TextureSet& theSet,
                                          opencascade::handle<X3DTexturing_X3DTextureNode>& theNode,
                                          opencascade::handle<X3DTexturing_X3DTextureTransformNode>& theTransform)
{
    std::vector<ModelData_Texture> aTextures;
    for (ModelData_TextureSet::TextureIterator anIt (theSet); anIt.HasNext();) {
        const ModelData_Texture& aTexture = anIt.Next();
        if (X3DTexturing_THIsDiffuse (aTexture)) {
            aTextures.push_back (aTexture);
        }
    }
    if (aTextures.empty()) {
        return false;
    }
    if (aTextures.size() == 1) {
        opencascade::handle<X3DTexturing_X3DTexture2DNode> aNode;
        if (!Convert (aTextures.front(), aNode)) {
            return false;
        }
        theNode = aNode;
        // Null when the texture has no parameters, so a caller must be ready for a node without a
        // transform.
        theTransform = X3DTexturing_THTransform (aTextures.front().Parameters());
        return true;
    }
    opencascade::handle<X3DTexturing_MultiTexture> aMulti = new X3DTexturing_MultiTexture();
    opencascade::handle<X3DTexturing_MultiTextureTransform> aMultiTransform = new X3DTexturing_MultiTextureTransform();
    for (const ModelData_Texture& aTexture : aTextures) {
        opencascade::handle<X3DTexturing_X3DTexture2DNode> aNode;
        // Skipping comes before either list is touched, so a texture that does not convert leaves
        // no gap in one list against the other.
        if (!Convert (aTexture, aNode)) {
            continue;
        }
        const ModelData_TextureParameters aParams = aTexture.Parameters();
        // Over becomes Replace. Other blend modes, and textures without parameters, become
        // Modulate.
        const bool isOver = !aParams.IsNull() && aParams.BlendMode() == ModelData_TextureBlendMode::Over;
        aMulti->AddTexture (isOver ? X3DTexturing_MultiTexture::BlendMode_Replace : X3DTexturing_MultiTexture::BlendMode_Modulate,
                            X3DTexturing_MultiTexture::SourceType_Default, aNode);
        // A null transform is added too. The two lists are paired by index when read back, so
        // leaving out the null of texture 0 would give it the transform of texture 1.
        aMultiTransform->AddTransform (X3DTexturing_THTransform (aParams));
    }
    theNode = aMulti;
    theTransform = aMultiTransform;
    return true;
}

// Accepts two kinds of node, told apart by dynamic casts. The parameters are gathered first, as
// they are the same for both kinds, and the texture is built last, so theTexture changes only on
// success.
bool X3DTexturing_TextureHelper::Convert (const X3DTexturing_X3DTexture2DNode& theNode,
                                          const opencascade::handle<X3DTexturing_TextureTransform>& theTransform,
                                          ModelData_Texture& theTexture)
{
    const X3DTexturing_ImageTexture* anImage = dynamic_cast<const X3DTexturing_ImageTexture*> (&theNode);
    const X3DTexturing_PixelTexture* aPixels = dynamic_cast<const X3DTexturing_PixelTexture*> (&theNode);
    // A pixel texture read from a file may announce more pixels than it
    // carries: it is refused rather than read past its bytes.
    if (anImage == nullptr && (aPixels == nullptr || !aPixels->IsValidImage())) {
        return false;
    }

    // The doubled parentheses keep this an object definition. With a single pair, and initialized
    // being a type, C++ would read the line as a function declaration.
    ModelData_TextureParameters aParams ((ModelData_BaseObject::initialized()));
    const opencascade::handle<X3DTexturing_TextureProperties>& aProps = theNode.TextureProperties();
    // A properties node takes precedence and the repeat flags are then not looked at. Without one,
    // the flags choose between Repeat and Clamp, and the filters stay as the new parameters have
    // them.
    if (!aProps.IsNull()) {
        aParams.SetWrapMode (X3DTexturing_THWrapMode (aProps->BoundaryModeS()), X3DTexturing_THWrapMode (aProps->BoundaryModeT()));
        // NEAREST alone maps to Nearest. Every other code reads as Linear, including the FASTEST
        // that the opposite conversion writes for an undefined filter.
        aParams.SetMagnificationFilter (aProps->MagnificationFilter() == X3DTexturing_THProps::Mode_NEAREST
                                          ? ModelData_TextureMagnificationFilter::Nearest
                                          : ModelData_TextureMagnificationFilter::Linear);
        aParams.SetMinificationFilter (X3DTexturing_THMinificationFilter (aProps->MinificationFilter()));
    } else {
        aParams.SetWrapMode (theNode.RepeatS() ? ModelData_TextureWrapMode::Repeat : ModelData_TextureWrapMode::Clamp,
                             theNode.RepeatT() ? ModelData_TextureWrapMode::Repeat : ModelData_TextureWrapMode::Clamp);
    }
    if (!theTransform.IsNull()) {
        aParams.SetRotation (theTransform->Rotation());
        aParams.SetScale (theTransform->Scale().X(), theTransform->Scale().Y());
        aParams.SetTranslation (theTransform->Translation().X(), theTransform->Translation().Y());
    }

    if (anImage != nullptr) {
        theTexture = ModelData_FileTexture (Base_UTF16String (anImage->Url()), ModelData_TextureType::Diffuse, aParams);
        return true;
    }
    // From here on aPixels is not null and its image is valid, by the test at the top: the sizes
    // are positive, so the casts keep their value, and the format is a defined one.
    const ModelData_PixelFormat aFormat = X3DTexturing_THFormat (aPixels->Components());
    const ModelData_PixMap aPixMap (aPixels->Pixels()->data(), static_cast<size_t> (aPixels->Width()),
                                    static_cast<size_t> (aPixels->Height()), aFormat);
    theTexture = ModelData_PixMapTexture (aPixMap, ModelData_TextureType::Diffuse, aParams);
    return true;
}

// Handles a single 2D node directly and a multi-texture by calling itself for each entry. Textures
// are added to theSet, and those already in it are not removed.
bool X3DTexturing_TextureHelper::Convert (const X3DTexturing_X3DTextureNode& theNode,
                                          const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& theTransform,
                                          ModelData_TextureSet& theSet)
{
    if (const X3DTexturing_X3DTexture2DNode* aNode2D = dynamic_cast<const X3DTexturing_X3DTexture2DNode*> (&theNode)) {
        ModelData_Texture aTexture;
        // A transform of another kind, a multi-transform for instance, becomes null in the
        // DownCast, and the texture is then converted without placement.
        if (!Convert (*aNode2D, opencascade::handle<X3DTexturing_TextureTransform>::DownCast (theTransform), aTexture)) {
            return false;
        }
        theSet.Add (aTexture);
        return true;
    }
    const X3DTexturing_MultiTexture* aMulti = dynamic_cast<const X3DTexturing_MultiTexture*> (&theNode);
    if (aMulti == nullptr || aMulti->Texture().IsNull() || aMulti->Texture()->empty()) {
        return false;
    }
    const opencascade::handle<X3DTexturing_MultiTextureTransform> aMultiTransform =
      opencascade::handle<X3DTexturing_MultiTextureTransform>::DownCast (theTransform);
    const opencascade::handle<X3DTexturing_MFTextureTransfrom> aTransforms =
      aMultiTransform.IsNull() ? opencascade::handle<X3DTexturing_MFTextureTransfrom>() : aMultiTransform->TextureTransform();
    const X3DTexturing_MFTexture& aTextures = *aMulti->Texture();
    for (size_t i = 0; i < aTextures.size(); ++i) {
        if (aTextures[i].IsNull()) {
            continue;
        }
        // The transform list may be shorter than the texture list. With three textures and one
        // transform, entries 1 and 2 get a null handle. The index runs over the textures, null
        // ones included, to keep the pairing.
        const opencascade::handle<X3DTexturing_TextureTransform> aTransform =
          i < X3DBase_Size (aTransforms) ? (*aTransforms)[i] : opencascade::handle<X3DTexturing_TextureTransform>();
        // The set as third argument selects this same overload. An entry that cannot be converted
        // adds nothing and does not stop the others.
        Convert (*aTextures[i], aTransform, theSet);
    }
    return true;
}

std::string X3DTexturing_TextureHelper::ConfinedPath (const std::string& theName, const std::string& theFolder)
{
    // aPath goes in as the name and is read again after the search, so what is returned is the
    // path found and not theName. An empty folder stands for the current directory.
    Base_UTF16String aPath (theName.c_str());
    if (!Base_Helper::FindFileInside (Base_UTF16String (theFolder.empty() ? "." : theFolder.c_str()), aPath, 1,
                                      std::vector<Base_UTF16String>())) {
        return std::string();
    }
    return std::string (aPath.ToUTF8().Data());
}

bool X3DTexturing_TextureHelper::LeadsOutOf (const std::string& thePath, const std::string& theFolder)
{
    return Base_Helper::LeadsOutOf (Base_UTF16String (thePath.c_str()), Base_UTF16String (theFolder.c_str()));
}

} // namespace internal
} // namespace velto

/*
 * Turns X3D text into an LDOM tree in ReadFile, and that tree into a scene graph or a Z-up model
 * in Transfer. The path form of ReadFile adds the file's folder to what the stream form does. Both
 * forms of Transfer share one mapping: the model form calls the document form and converts its
 * scene. The tree, its flag and myFolder carry the state between the two steps, so Transfer
 * returns false until a ReadFile has succeeded.
 */
#include <X3D_Reader_Private.hxx>

#include <Base_Logger.hxx>
#include <Base_XmlMarkupCheck.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_UpAxis.hxx>
#include <ModelData_Model.hxx>
#include <X3DBase_Document.hxx>
#include <X3DXml_RMapper.hxx>
#include <Base_XmlNestingCheck.hxx>

#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_NonUniformScale.hxx>
#include <X3DGrouping_TransformCheck.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_X3DShapeNode.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_MFTexture.hxx>
#include <X3DTexturing_MultiTexture.hxx>
#include <X3DTexturing_TextureHelper.hxx>

#include <LDOMParser.hxx>
#include <LDOM_Element.hxx>
#include <TCollection_AsciiString.hxx>

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The URLs of an MFString attribute: the quoted strings when the text
//! starts with a quote, else the whole text as one URL.
std::vector<std::string> X3D_Reader_PrivateUrls (const std::string& theText)
{
    std::vector<std::string> anUrls;
    // Text of nothing but blanks and commas gives an empty list.
    size_t                   i = theText.find_first_not_of (" \t\r\n,");
    if (i == std::string::npos) {
        return anUrls;
    }
    if (theText[i] != '"') {
        // Only the ends are trimmed, so inner blanks stay in the URL: for "  a b.png " i is 2 and
        // anEnd is 8, which gives the 7 characters of "a b.png".
        const size_t anEnd = theText.find_last_not_of (" \t\r\n");
        anUrls.push_back (theText.substr (i, anEnd + 1 - i));
        return anUrls;
    }
    while (i < theText.size()) {
        // Whatever stands between two quoted strings, commas included, is skipped.
        if (theText[i] != '"') {
            ++i;
            continue;
        }
        std::string anUrl;
        for (++i; i < theText.size() && theText[i] != '"'; ++i) {
            // A backslash makes the next character literal, so an escaped quote does not end the
            // string: "a\"b.png" in quotes gives a"b.png. A string left open runs to the end of
            // the text and still counts.
            if (theText[i] == '\\' && i + 1 < theText.size()) {
                ++i;
            }
            anUrl += theText[i];
        }
        // Steps over the closing quote, which would otherwise open another string on the next
        // pass.
        ++i;
        anUrls.push_back (anUrl);
    }
    return anUrls;
}

//! Points the image textures of a scene at files inside theFolder: a URL is
//! the file's word, so one climbing out, absolute elsewhere or through a
//! link outside is not followed.
class X3D_Reader_PrivateTextureResolver
{
public:
    explicit X3D_Reader_PrivateTextureResolver (const std::string& theFolder) : myFolder (theFolder) {}

    void Apply (const opencascade::handle<X3DCore_X3DNode>& theNode)
    {
        // Each node is handled once. A node shared by several parents would otherwise have its URL
        // resolved again from the path already put there, and a cycle would never end.
        if (theNode.IsNull() || !myVisited.insert (theNode.get()).second) {
            return;
        }
        if (const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (theNode)) {
            for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : aGroup->Children()) {
                Apply (aChild);
            }
        } else if (const auto aShape = opencascade::handle<X3DShape_X3DShapeNode>::DownCast (theNode)) {
            // Textures are reached only through an X3DShape_Appearance; the call with a null
            // texture returns at once.
            if (const auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast (aShape->Appearance())) {
                Apply (anAppearance->Texture());
            }
        } else if (const auto aMulti = opencascade::handle<X3DTexturing_MultiTexture>::DownCast (theNode)) {
            if (!aMulti->Texture().IsNull()) {
                for (const auto& aTexture : *aMulti->Texture()) {
                    Apply (aTexture);
                }
            }
        } else if (const auto anImage = opencascade::handle<X3DTexturing_ImageTexture>::DownCast (theNode)) {
            Resolve (*anImage);
        }
    }

private:
    void Resolve (X3DTexturing_ImageTexture& theImage)
    {
        const std::string aText (theImage.Url().Data());
        // The URLs are alternatives in order of preference: the first that yields a path inside
        // the folder replaces the whole list, and the rest are not tried.
        for (const std::string& anUrl : X3D_Reader_PrivateUrls (aText)) {
            const std::string aPath = X3DTexturing_TextureHelper::ConfinedPath (anUrl, myFolder);
            if (!aPath.empty()) {
                theImage.SetUrl (Base_String (aPath));
                return;
            }
        }
        if (!aText.empty()) {
            VELTO_LOG_WARNING ("X3D reader: the texture " << aText << " names no file inside the model's folder; it is left out");
        }
        // The URL is cleared so that no later step opens a path that was refused here.
        theImage.SetUrl (Base_String());
    }

    std::string                            myFolder;
    std::unordered_set<const Standard_Transient*> myVisited;
};

} // namespace

X3D_Reader_Private::X3D_Reader_Private()
: myHasDocument (false)
{}

X3D_Reader_Private::~X3D_Reader_Private()
{}

bool X3D_Reader_Private::ReadFile (const Base_UTF16String& thePath)
{
    // "parts/a.x3d" gives "parts"; a bare "a.x3d" gives an empty path, which becomes "." below.
    const std::filesystem::path aFolder = std::filesystem::path (thePath.ToUTF8().Data()).parent_path();
    const bool                  isRead  = Base_Reader_Private::ReadFile (thePath);
    // Set after the stream form has run: texture URLs are resolved against
    // the file's folder, not the working directory.
    myFolder = aFolder.empty() ? std::string (".") : aFolder.string();
    return isRead;
}

void X3D_Reader_Private::Clear()
{
    myDocument    = LDOM_Document();
    myHasDocument = false;
}

bool X3D_Reader_Private::ReadFile (std::istream& theStream)
{
    // The old tree goes first, so after a failed read Transfer returns false instead of giving the
    // previous file's content.
    Clear();
    myFolder = ".";
    // The kernel's parser never returns on markup left open or a NUL byte,
    // and recurses once per nested element: such text never reaches it.
    if (!Base_XmlMarkupCheck::IsClosed (theStream)) {
        VELTO_LOG_ERROR ("X3D reader: the text ends inside markup, holds a NUL byte, has an element of more than "
                         << Base_XmlMarkupCheck::THE_MAX_ATTRIBUTES << " attributes or cannot be read");
        return false;
    }
    // A few levels above the mapping's own limit: the root and "Scene" wrap the nodes.
    if (!Base_XmlNestingCheck::IsWithin (theStream, X3DXml_RMapper::MaxDepth() + 8)) {
        VELTO_LOG_ERROR ("X3D reader: the text has no element, a character reference outside &#1; to &#255;, a "
                         "declaration left open, or elements nested deeper than "
                         << X3DXml_RMapper::MaxDepth());
        return false;
    }
    LDOM_Document aDocument;
    {
        LDOMParser aParser;
        // LDOMParser::parse returns true on an error, the reverse of the checks above.
        if (aParser.parse (theStream, Standard_False, Standard_False)) {
            TCollection_AsciiString anError;
            aParser.GetError (anError);
            VELTO_LOG_ERROR ("X3D reader: the text is not well-formed XML: " << anError.ToCString());
            return false;
        }
        aDocument = aParser.getDocument();
    }
    const LDOM_Element aRoot = aDocument.getDocumentElement();
    // The name must match exactly, case included; a document without a root element is refused
    // too.
    if (aRoot.isNull() || !aRoot.getTagName().equals (LDOMString ("X3D"))) {
        VELTO_LOG_ERROR ("X3D reader: the root element is not \"X3D\"");
        return false;
    }
    // The tree and the flag are set together and only here, so a set flag means a parsed tree
    // whose root is "X3D".
    myDocument    = aDocument;
    myHasDocument = true;
    return true;
}

bool X3D_Reader_Private::Transfer (opencascade::handle<X3DBase_Document>& theDocument)
{
    // Cleared first so that a caller's old document does not survive a failure.
    theDocument.Nullify();
    if (!myHasDocument) {
        return false;
    }
    const opencascade::handle<X3DXml_RMapper> aMapper = new X3DXml_RMapper();
    // The coefficient has to be in place before Paste maps the tree. It is read here and not in
    // ReadFile, so a length unit changed between the two calls still takes effect.
    aMapper->UnitCoef                                 = myParameters.Impl()->myLengthCoefficient;
    aMapper->Paste (myDocument);
    theDocument = aMapper->Document();
    // A document without a scene graph skips these passes and still counts as success here; the
    // model form below refuses it.
    if (!theDocument.IsNull() && theDocument->SceneGraph()) {
        X3DGrouping_TransformCheck::Apply (theDocument->SceneGraph()->Root(), "X3D reader");
        X3DGrouping_NonUniformScale::Apply (theDocument->SceneGraph()->Root(), "X3D reader");
        X3D_Reader_PrivateTextureResolver (myFolder).Apply (theDocument->SceneGraph()->Root());
    }
    return !theDocument.IsNull();
}

bool X3D_Reader_Private::Transfer (ModelData_Model& theModel)
{
    opencascade::handle<X3DBase_Document> aDocument;
    if (!Transfer (aDocument)) {
        return false;
    }
    if (!aDocument->SceneGraph()) {
        return false;
    }
    // X3D is +Y up by its viewing conventions; the model is Z up.
    ModelData_Model aRead;
    // The scene goes into a model of its own first, so the turn applies to what was just read and
    // not to what theModel already holds. A point at height y = 2 in the file ends at z = 2.
    ModelAlgo_SceneGraphConverter::AddPoly (*aDocument->SceneGraph(), aRead);
    ModelAlgo_UpAxis::AddTurned (aRead, ModelAlgo_UpAxis::FromYUp(), theModel);
    return true;
}

} // namespace internal
} // namespace velto

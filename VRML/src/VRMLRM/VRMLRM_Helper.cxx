#include <VRMLRM_Helper.hxx>

#include <X3DTexturing_TextureHelper.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <VRMLRM_DEFContainer.hxx>
#include <VRMLRM_Driver.hxx>
#include <VRMLRM_ExternProtoDriver.hxx>
#include <VRMLRM_Grammar.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <VRMLRM_ProtoDriver.hxx>
#include <X3DCore_X3DChildNode.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

typedef opencascade::handle<X3DGrouping_X3DGroupingNode> VRMLRM_Helper_Group;
typedef opencascade::handle<X3DCore_X3DChildNode>        VRMLRM_Helper_Child;

//! Whether theGroup is theNode or lies below it: giving theNode a place in
//! theGroup's children would make the tree contain itself.
bool VRMLRM_Helper_Contains (const VRMLRM_Helper_Child& theNode, const X3DGrouping_X3DGroupingNode* theGroup)
{
    std::vector<const X3DGrouping_X3DGroupingNode*>       aStack;
    std::unordered_set<const X3DGrouping_X3DGroupingNode*> aVisited;
    if (const X3DGrouping_X3DGroupingNode* aTop = dynamic_cast<const X3DGrouping_X3DGroupingNode*> (theNode.get())) {
        aStack.push_back (aTop);
    }
    while (!aStack.empty()) {
        const X3DGrouping_X3DGroupingNode* aGroup = aStack.back();
        aStack.pop_back();
        if (aGroup == theGroup) {
            return true;
        }
        if (!aVisited.insert (aGroup).second) {
            continue;
        }
        for (const VRMLRM_Helper_Child& aChild : aGroup->Children()) {
            if (const X3DGrouping_X3DGroupingNode* aSub = dynamic_cast<const X3DGrouping_X3DGroupingNode*> (aChild.get())) {
                aStack.push_back (aSub);
            }
        }
    }
    return false;
}

} // namespace

void VRMLRM_Helper::WaitForChild (VRMLRM_ParserContext&                  theContext,
                                 const VRMLRM_Helper_Group&             theGroup,
                                 const VRMLRM_Helper::StringType&       theName,
                                 const char*                            theAt)
{
    X3DGrouping_X3DGroupingNode::ChildrenList&          aChildren = theGroup->ChangeChildren();
    const X3DGrouping_X3DGroupingNode::ChildrenList::iterator anEntry = std::prev (aChildren.end());
    X3DGrouping_X3DGroupingNode*                        aGroup    = theGroup.get();
    const VRMLRM_Helper::StringType                     aName     = theName;
    auto aStore = [aGroup, anEntry, aName] (const VRMLRM_Helper_Child& theChild) {
        if (!theChild.IsNull() && VRMLRM_Helper_Contains (theChild, aGroup)) {
            VELTO_LOG_WARNING ("VRML: USE " << aName << " inside its own definition is left empty");
            anEntry->Nullify();
            return;
        }
        *anEntry = theChild;
    };
    theContext.Definitions().AddPending (
        theName, std::make_shared<VRMLRM_DEFContainer::ConcreteApplier<X3DCore_X3DChildNode>> (theGroup, aStore), theAt);
}

void VRMLRM_Helper::ParseEntity (const VRMLRM_EntitySignature& theSignature,
                                 ViewType&                     theView,
                                 VRMLRM_ParserContext&         theContext,
                                 NodeType&                     theNode)
{
    if (theView.empty() || theSignature.Keyword() == "USE") {
        return;
    }
    const char* const anAt = theView.data(); // where a DEF defines its name
    // NULL is the value of a node field that holds no node (exporters write
    // "texture NULL" for the default), not a node type.
    if (theSignature.TypeName() == "NULL" && theSignature.Keyword().empty() && theSignature.Name().empty()) {
        return;
    }
    if (theSignature.TypeName() == "PROTO") {
        const std::shared_ptr<VRMLRM_ProtoDriver> aProto = VRMLRM_ProtoDriver::MakeProtoDriver (theSignature.Name(), theView);
        if (!aProto->FirstUndeclared().empty()) {
            theContext.CountUndeclaredIs (theSignature.Name(), aProto->FirstUndeclared());
        }
        theContext.AddProtoDriver (theSignature.Name(), aProto);
        return;
    }
    if (theSignature.TypeName() == "EXTERNPROTO") {
        theContext.AddProtoDriver (theSignature.Name(), VRMLRM_ExternProtoDriver::MakeDriver (theSignature.Name(), theView));
        return;
    }
    const VRMLRM_ParserContext::DriverPtr aDriver = theContext.FindDriver (theSignature.TypeName());
    if (!aDriver) {
        // Its body is passed over here, told with the type, so that a body
        // passed over before a head is always one no node holds.
        theContext.CountUnread (theSignature.TypeName());
        theView.remove_prefix (VRMLRM_ParserHelper::PassedOverValue (theView).size());
        return;
    }
    if (!theContext.Enter()) {
        theView.remove_prefix (theView.size()); // too deep: nothing more of this text is read
        return;
    }
    theContext.CountNode();
    CheckBodyOpening (theView, theContext, theSignature.TypeName());
    aDriver->Paste (theView, theContext, theNode);
    theContext.Leave();
    if (theNode.IsNull()) {
        return;
    }
    if (!theSignature.Name().empty()) {
        theNode->SetDEF (Base_String (theSignature.Name()));
    }
    if (theSignature.Keyword() == "DEF") {
        theContext.Definitions().Define (theSignature.Name(), theNode, anAt);
    }
}

bool VRMLRM_Helper::AppendEntity (ViewType& theView, VRMLRM_ParserContext& theContext, const VRMLRM_Helper_Group& theGroup)
{
    const size_t aBefore = theView.size();
    const char* aBody = nullptr;
    VRMLRM_ParserHelper::PassedOverValue (theView, &aBody);
    theContext.TellSkippedNodes (aBody, std::string());
    const VRMLRM_EntitySignature aSignature = VRMLRM_ParserHelper::ParseEntity (theView);
    NodeType                     aNode;
    ParseEntity (aSignature, theView, theContext, aNode);
    const VRMLRM_Helper_Child aChild = VRMLRM_Helper_Child::DownCast (aNode);
    const bool                isUse  = aSignature.Keyword() == "USE";
    if (!aChild.IsNull() || isUse) {
        theGroup->AddChildren (aChild);
    }
    if (isUse && !aSignature.Name().empty()) {
        WaitForChild (theContext, theGroup, aSignature.Name(), aSignature.At());
    }
    return theView.size() != aBefore;
}

void VRMLRM_Helper::ParseChildEntity (ViewType& theView, VRMLRM_ParserContext& theContext, const VRMLRM_Helper_Group& theGroup)
{
    const bool hasBracket = VRMLRM_ParserHelper::IsChildrenBlockOpening (theView);
    if (hasBracket) {
        VRMLRM_ParserHelper::SkipOpeningBlock (theView);
    }
    while (!theView.empty()) {
        if (hasBracket && VRMLRM_ParserHelper::IsChildrenBlockClosing (theView)) {
            VRMLRM_ParserHelper::SkipClosingBlock (theView);
            return;
        }
        const bool hasRead = AppendEntity (theView, theContext, theGroup);
        if (!hasBracket) {
            return; // a value without brackets holds exactly one entity
        }
        if (!hasRead && !theContext.PassOverStray (theView)) {
            return;
        }
    }
}

bool VRMLRM_Helper::MapFile (const std::string& thePath, Base_IFStream& theFile, ViewType& theView)
{
    if (!theFile.Open (Base_UTF16String (thePath.c_str()))) {
        VELTO_LOG_ERROR ("Could not open a stream");
        return false;
    }
    theView = theFile.MMapData() ? ViewType (theFile.MMapData(), theFile.MMapSize()) : ViewType();
    // A UTF-8 byte order mark, as some editors write one, says only what the
    // header says too.
    if (theView.starts_with ("\xEF\xBB\xBF")) {
        theView.remove_prefix (3);
    }
    size_t anOpening = 0;
    if (EndsInsideBrackets (theView.data(), theView.size(), anOpening)) {
        const auto aLine = 1 + std::count (theView.data(), theView.data() + anOpening, '\n');
        // An error, though what comes before the cut is read: the rest of
        // the model is lost, and a caller must not take the read for whole.
        VELTO_LOG_ERROR ("VRML: the file ends at byte " << theView.size() << " inside a node, a list or a string opened at byte "
                         << anOpening << " (line " << aLine << "): it looks truncated (expected its closing \"}\", \"]\" or '\"'); "
                         << "what it holds up to there is read");
    }
    return true;
}

bool VRMLRM_Helper::EndsInsideBrackets (const char* theData, size_t theSize, size_t& theOpening)
{
    size_t aDepth     = 0;
    bool   isInString = false;
    size_t aString    = 0;
    for (size_t i = 0; i < theSize; ++i) {
        const char c = theData[i];
        if (isInString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                isInString = false;
            }
        } else if (c == '"') {
            isInString = true;
            aString    = i;
        } else if (c == '#') {
            while (i < theSize && theData[i] != '\n' && theData[i] != '\r') {
                ++i;
            }
        } else if (c == '{' || c == '[') {
            if (aDepth++ == 0) {
                theOpening = i;
            }
        } else if ((c == '}' || c == ']') && aDepth > 0) {
            --aDepth;
        }
    }
    if (aDepth == 0 && isInString) {
        theOpening = aString;
    }
    return aDepth > 0 || isInString;
}

int VRMLRM_Helper::ParseVRMLVersion (const Base_UTF16String& thePath)
{
    Base_IFStream aFile (thePath, true);
    if (!aFile.IsOpen()) {
        // An empty file cannot be mapped: tell it from one that is missing.
        std::error_code anError;
        const std::filesystem::path aPath (thePath.ToUTF8().Data());
        if (std::filesystem::is_regular_file (aPath, anError) && std::filesystem::file_size (aPath, anError) == 0) {
            VELTO_LOG_ERROR ("VRML: the file is empty");
        } else {
            VELTO_LOG_FATAL ("VRML: the file cannot be opened");
        }
        return -1;
    }
    const char* aData = aFile.MMapData();
    const size_t aSize = aData ? aFile.MMapSize() : 0;
    if (aSize == 0) {
        VELTO_LOG_ERROR ("VRML: the file is empty");
        return -1;
    }
    // Whitespace-delimited words, as a stream would extract them, after a
    // UTF-8 byte order mark.
    size_t i = aSize >= 3 && std::memcmp (aData, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    auto aWord = [&] {
        while (i < aSize && VRMLRM_Grammar::IsSpace (aData[i])) {
            ++i;
        }
        const size_t aStart = i;
        while (i < aSize && !VRMLRM_Grammar::IsSpace (aData[i])) {
            ++i;
        }
        return std::string (aData + aStart, i - aStart);
    };
    int aVersion = -1;
    if (aWord() == "#VRML") {
        const std::string aNumber = aWord();
        if (aNumber == "V1.0") {
            aVersion = 1;
        } else if (aNumber == "V2.0") {
            aVersion = 2;
        } else {
            VELTO_LOG_ERROR ("Unknown version VRML");
        }
    }
    if (aVersion != -1) {
        // A writer that puts an ASCII header before wide text leaves a body
        // that reads as nothing but stray bytes: an empty scene, not a model.
        while (i < aSize && aData[i] != '\n' && aData[i] != '\r') {
            ++i;
        }
        i += i < aSize && aData[i] == '\r' ? 1 : 0;
        i += i < aSize && aData[i] == '\n' ? 1 : 0;
        const char* anEncoding = DetectOtherEncoding (aData + i, aSize - i);
        if (anEncoding) {
            VELTO_LOG_ERROR ("File is encoded as " << anEncoding
                                                   << " after its header; VRML files are read as UTF-8 or ASCII");
            return -1;
        }
    }
    if (aVersion == -1) {
        // Files in another encoding get a reason besides the header message:
        // without it a UTF-16 file looks like text that has lost its header.
        const char* anEncoding = DetectOtherEncoding (aData, aSize);
        if (anEncoding) {
            VELTO_LOG_ERROR ("File is encoded as " << anEncoding << "; VRML files are read as UTF-8 or ASCII");
        }
        VELTO_LOG_ERROR ("Header information do not exist");
    }
    return aVersion;
}

const char* VRMLRM_Helper::DetectOtherEncoding (const char* theData, size_t theSize)
{
    const auto aByte = [&] (size_t i) { return i < theSize ? static_cast<unsigned char> (theData[i]) : 0x100u; };
    if (aByte (0) == 0xFF && aByte (1) == 0xFE && aByte (2) == 0 && aByte (3) == 0) {
        return "UTF-32 (little-endian byte order mark)";
    }
    if (aByte (0) == 0 && aByte (1) == 0 && aByte (2) == 0xFE && aByte (3) == 0xFF) {
        return "UTF-32 (big-endian byte order mark)";
    }
    if (aByte (0) == 0xFF && aByte (1) == 0xFE) {
        return "UTF-16 (little-endian byte order mark)";
    }
    if (aByte (0) == 0xFE && aByte (1) == 0xFF) {
        return "UTF-16 (big-endian byte order mark)";
    }
    // An ASCII character as the first of two or four bytes: wide text
    // without a mark (VRML text holds no zero bytes).
    const auto isAscii = [&] (size_t i) { return aByte (i) > 0 && aByte (i) < 0x80; };
    if (isAscii (0) && aByte (1) == 0) {
        return aByte (2) == 0 ? "UTF-32 (little-endian)" : "UTF-16 (little-endian)";
    }
    if (aByte (0) == 0 && isAscii (1)) {
        return "UTF-16 (big-endian)";
    }
    if (aByte (0) == 0 && aByte (1) == 0 && aByte (2) == 0 && isAscii (3)) {
        return "UTF-32 (big-endian)";
    }
    return nullptr;
}

bool VRMLRM_Helper::RecognizeBoolValue (const StringType& theText)
{
    return theText == "TRUE";
}

void VRMLRM_Helper::CheckBodyOpening (const ViewType& theView, VRMLBase_ReadGuard& theGuard, const StringType& theType)
{
    VRMLRM_Grammar::Cursor       q     = theView.data();
    const VRMLRM_Grammar::Cursor anEnd = q + theView.size();
    VRMLRM_Grammar::SkipGaps (q, anEnd);
    if (q != anEnd && *q != '{') {
        theGuard.TellUnopenedBody (q, theType.c_str());
    }
}

void VRMLRM_Helper::ReadBody (ViewType& theView, VRMLBase_ReadGuard& theGuard, const std::function<void (ViewType& theView)>& theStep)
{
    VRMLRM_ParserHelper::SkipOpeningBlock (theView);
    while (!theView.empty() && !VRMLRM_ParserHelper::IsNodeBlockClosing (theView)) {
        const size_t aBefore = theView.size();
        theStep (theView);
        if (theView.size() == aBefore && !theGuard.PassOverStray (theView)) {
            break;
        }
    }
    VRMLRM_ParserHelper::SkipClosingBlock (theView);
}

void VRMLRM_Helper::ReadFields (ViewType&                                                theView,
                                VRMLBase_ReadGuard&                                      theContext,
                                const std::function<void (const StringType& theName)>& theField)
{
    ReadBody (theView, theContext, [&] (ViewType& theBody) {
        const StringType aName = VRMLRM_ParserHelper::ParseStdField (theBody);
        if (!aName.empty()) {
            theField (aName);
        }
    });
}

void VRMLRM_Helper::ReadHeads (ViewType&                                                             theView,
                               VRMLBase_ReadGuard&                                                   theContext,
                               const std::function<void (const VRMLRM_EntitySignature& theSignature)>& theField)
{
    // A head whose value no step read (a field the node does not have, its
    // name damaged, say) leaves that value to be passed over before the next
    // head: node bodies in it are content lost, told after that head.
    std::string aLast;
    ReadBody (theView, theContext, [&] (ViewType& theBody) {
        const char* aBody = nullptr;
        VRMLRM_ParserHelper::PassedOverValue (theBody, &aBody);
        theContext.TellSkippedNodes (aBody, aLast);
        const VRMLRM_EntitySignature aSignature = VRMLRM_ParserHelper::ParseEntity (theBody);
        aLast = (aSignature.TypeName().empty() ? aSignature.FieldName() : aSignature.TypeName()).c_str();
        if (!aSignature.IsEmpty()) {
            theField (aSignature);
        }
    });
}

namespace {

//! Whether the file begins as an image of a kind textures come in (PNG,
//! JPEG, GIF, BMP, TIFF, DDS): a url leading out of the model's folder
//! reaches no other file.
bool VRMLRM_Helper_IsImage (const std::filesystem::path& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    char          aHead[4] = { 0, 0, 0, 0 };
    if (!aFile.read (aHead, sizeof (aHead))) {
        return false;
    }
    const auto isHead = [&aHead] (const char* theMagic, size_t theSize) { return std::memcmp (aHead, theMagic, theSize) == 0; };
    return isHead ("\x89PNG", 4) || isHead ("\xFF\xD8\xFF", 3) || isHead ("GIF8", 4) || isHead ("BM", 2) || isHead ("II*\0", 4)
        || isHead ("MM\0*", 4) || isHead ("DDS ", 4);
}

} // namespace

Base_String VRMLRM_Helper::ResolveTextureUrl (const std::vector<StringType>& theUrls, const std::string& theVrmlPath,
                                              VRMLBase_ReadGuard* theGuard)
{
    const std::string aFolder   = std::filesystem::path (theVrmlPath).parent_path().string();
    bool              isOutside = false;
    for (const StringType& anUrl : theUrls) {
        const std::string anUrlText (anUrl.begin(), anUrl.end());
        // A relative url leads from the model's folder, up out of it too
        // ("../textures/wood.png", as model libraries share their images),
        // as VRML browsers read it, but out of it (by ".." or a link) to an
        // image only; an absolute one, or one of a scheme ("http:"), names
        // no file here.
        std::string aRelative = anUrlText;
        std::replace (aRelative.begin(), aRelative.end(), '\\', '/');
        const bool isAbsolute = aRelative.empty() || aRelative[0] == '/' || aRelative.find (':') != std::string::npos;
        if (!isAbsolute) {
            const std::filesystem::path aLed = (std::filesystem::path (aFolder.empty() ? "." : aFolder) / aRelative).lexically_normal();
            std::error_code             anError;
            if (std::filesystem::is_regular_file (aLed, anError) && !anError) {
                if (!X3DTexturing_TextureHelper::LeadsOutOf (aLed.string(), aFolder.empty() ? "." : aFolder) || VRMLRM_Helper_IsImage (aLed)) {
                    return Base_String (aLed.string().c_str());
                }
                isOutside = true;
            }
        }
        // Else the file by its last name inside the folder, as browsers
        // also look for one.
        const std::string aPath = X3DTexturing_TextureHelper::ConfinedPath (anUrlText, aFolder);
        if (!aPath.empty()) {
            return Base_String (aPath);
        }
    }
    if (theGuard && !theUrls.empty()) {
        theGuard->TellMissingTexture (std::string (theUrls.front().begin(), theUrls.front().end()), isOutside);
    }
    return Base_String();
}

} // namespace internal
} // namespace velto

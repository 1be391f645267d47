#ifndef _VRMLRM_Helper_HeaderFile
#define _VRMLRM_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>
#include <VRMLRM_DEFContainer.hxx>
#include <VRMLRM_EntitySignature.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DCore_X3DNode.hxx>

#include <boost/utility/string_view.hpp>

#include <functional>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class Base_IFStream;

class VRMLRM_ParserContext;
class X3DGrouping_X3DGroupingNode;

//! The steps of the VRML 2.0 parser that the node drivers share.
class VELTO_EXPORT VRMLRM_Helper
{
public:
    typedef boost::string_view                   ViewType;
    typedef Base_String::StringType              StringType;
    typedef opencascade::handle<X3DCore_X3DNode> NodeType;

    //! Reads the body of the entity whose header is theSignature through the
    //! driver of its type, names the node and records a DEF. A USE gives no
    //! node (its reader registers the reference); an unknown type reads
    //! nothing (its body is passed over by the next header read).
    static void ParseEntity (const VRMLRM_EntitySignature& theSignature,
                             ViewType&                     theView,
                             VRMLRM_ParserContext&         theContext,
                             NodeType&                     theNode);

    //! Reads a children value (one node, or a bracketed list of nodes, with
    //! DEF and USE) and appends the child nodes to theGroup.
    static void ParseChildEntity (ViewType&                                            theView,
                                  VRMLRM_ParserContext&                                theContext,
                                  const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup);

    //! Registers the USE of theName for the children entry of theGroup just
    //! appended; a definition that holds theGroup leaves the entry empty
    //! (with a warning), since the tree would contain itself. theAt: where
    //! the USE was read.
    static void WaitForChild (VRMLRM_ParserContext&                                theContext,
                              const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup,
                              const StringType&                                    theName,
                              const char*                                          theAt);

    //! Reads one statement (header and body) and appends its node to
    //! theGroup's children when it is a child node; a USE appends an entry
    //! that the reference fills later. False when nothing could be read.
    static bool AppendEntity (ViewType&                                            theView,
                              VRMLRM_ParserContext&                                theContext,
                              const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup);

    //! Opens the file at thePath in theFile (made with mapping) and views
    //! its text (an empty file as an empty text); false, with an ERROR, when
    //! it cannot be opened.
    static bool MapFile (const std::string& thePath, Base_IFStream& theFile, ViewType& theView);

    //! Whether the text ends inside a node or list ("{" or "[" left open,
    //! comments and strings skipped) or inside a string; theOpening is then
    //! the byte of the outermost "{", "[" or '"' left open.
    static bool EndsInsideBrackets (const char* theData, size_t theSize, size_t& theOpening);

    //! 2 for a file beginning "#VRML V2.0", 1 for "#VRML V1.0" (after a UTF-8
    //! byte order mark, if any), -1 otherwise
    //! (logged), also when the text after the header line is in another
    //! encoding. Only the first two words and the next line's first bytes
    //! are read.
    static int ParseVRMLVersion (const Base_UTF16String& thePath);
    //! The name of a text encoding other than UTF-8 or ASCII that the first
    //! bytes show (a byte order mark, or an ASCII character in UTF-16 or
    //! UTF-32); null when they show none.
    static const char* DetectOtherEncoding (const char* theData, size_t theSize);

    //! True for "TRUE" only.
    static bool RecognizeBoolValue (const StringType& theText);

    //! Tells (once per text) a node of theType whose body, at the front of
    //! theView, does not open with '{'; nothing at the end of the text.
    static void CheckBodyOpening (const ViewType& theView, VRMLBase_ReadGuard& theGuard, const StringType& theType);

    //! The braced body of a node: theStep reads at the front of the view
    //! until the closing brace; a byte no step takes is passed over (once
    //! reported), so the loop always ends.
    static void ReadBody (ViewType& theView, VRMLBase_ReadGuard& theGuard, const std::function<void (ViewType& theView)>& theStep);
    //! The body of a node read field by field: theField gets each field
    //! name and reads the values it knows; the others are passed over.
    static void ReadFields (ViewType&                                                theView,
                            VRMLBase_ReadGuard&                                      theContext,
                            const std::function<void (const StringType& theName)>& theField);
    //! The body of a node whose fields may hold nodes: theField gets the
    //! header of each field.
    static void ReadHeads (ViewType&                                                             theView,
                           VRMLBase_ReadGuard&                                                   theContext,
                           const std::function<void (const VRMLRM_EntitySignature& theSignature)>& theField);

    //! Reads the value of theField of a theNode node, a value that places or
    //! shapes geometry: one that does not read (a damaged number, or none)
    //! is told as an error, since a part placed or shaped by defaults would
    //! otherwise pass for what the file holds. What read stays stored;
    //! true when all of it read.
    template <typename Value>
    static bool ParseGeometryValue (ViewType&           theView,
                                    VRMLBase_ReadGuard& theGuard,
                                    const char*         theNode,
                                    const StringType&   theField,
                                    Value&              theValue)
    {
        if (VRMLRM_ParserHelper::Parse (theView, theValue)) {
            return true;
        }
        // A failed read leaves the view at the number that does not read.
        theGuard.TellBadGeometryValue (theView.data(), theNode, theField.c_str());
        return false;
    }

    //! A value array of a geometric property node (coordinates, normals,
    //! colours, texture coordinates): a USE waits for the array defined under
    //! its name; otherwise the values are appended to the owner's array
    //! (created when absent), and a DEF shares that array by its name.
    template <typename Array>
    static void ReadSharedArray (const VRMLRM_EntitySignature&                                  theSignature,
                                 ViewType&                                                      theView,
                                 VRMLRM_ParserContext&                                          theContext,
                                 const opencascade::handle<Standard_Transient>&                 theOwner,
                                 const opencascade::handle<Array>&                              theArray,
                                 const std::function<void (const opencascade::handle<Array>&)>& theStore)
    {
        if (theSignature.Keyword() == "USE") {
            if (!theSignature.Name().empty()) {
                theContext.Definitions().AddPending (
                    theSignature.Name(), std::make_shared<VRMLRM_DEFContainer::ConcreteApplier<Array>> (theOwner, theStore),
                    theSignature.At());
            }
            return;
        }
        const char* const          anAt    = theView.data();
        opencascade::handle<Array> anArray = theArray;
        if (anArray.IsNull()) {
            anArray = new Array();
            theStore (anArray);
        }
        VRMLRM_ParserHelper::Parse (theView, *anArray);
        if (theSignature.Keyword() == "DEF") {
            theContext.Definitions().Define (theSignature.Name(), anArray, anAt);
        }
    }

    //! The texture file a url list names, looked for from the folder of
    //! theVrmlPath (never the working directory): inside it, or where a
    //! relative url leads from it, ".." included, as VRML browsers read
    //! one; empty when none exists, and then told through theGuard.
    static Base_String ResolveTextureUrl (const std::vector<StringType>& theUrls, const std::string& theVrmlPath,
                                          VRMLBase_ReadGuard* theGuard = nullptr);
};

} // namespace internal
} // namespace velto

#endif

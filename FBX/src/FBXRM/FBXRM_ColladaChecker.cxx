/*
 * Scans the text of a Collada document once before the importer gets it, refuses it when counts,
 * index lists, accessors or node nesting do not fit together, and writes a mended copy where the
 * importer would misread it. The main loop hands each tag to startTag or endTag, which keep a
 * stack of open elements; closing an element compares what it declared with what was found.
 * Accessors and node references may name things that come later in the text, so they are gathered
 * on the way and checked after the pass. Replacements collect in myEdits and are applied last,
 * which needs them in text order and without overlap. The scan holds views into the caller's
 * bytes, so these must stay in place until it returns.
 */
#include <FBXRM_ColladaChecker.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace FBXRM_ColladaCheckerTools {

// A view that owns nothing: it points into the document's bytes or, for list tokens, into myList,
// and is good only as long as those stay unchanged.
typedef std::string_view Text;

// The four blanks XML knows, compared directly so that the locale has no say.
bool IsBlank (char theChar)
{
    return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\r';
}

// Appends one code point as one to four bytes, the lead byte telling the length and each further
// byte carrying six bits. For example 0x20AC takes the third branch and gives E2 82 AC. Both
// callers hand in codes of at most 0x10FFFF, which is what the four-byte form is used for here.
void AppendUTF8 (uint32_t theCode, std::string& theOut)
{
    if (theCode < 0x80) {
        theOut += static_cast<char> (theCode);
    } else if (theCode < 0x800) {
        theOut += static_cast<char> (0xC0 | (theCode >> 6));
        theOut += static_cast<char> (0x80 | (theCode & 0x3F));
    } else if (theCode < 0x10000) {
        theOut += static_cast<char> (0xE0 | (theCode >> 12));
        theOut += static_cast<char> (0x80 | ((theCode >> 6) & 0x3F));
        theOut += static_cast<char> (0x80 | (theCode & 0x3F));
    } else {
        theOut += static_cast<char> (0xF0 | (theCode >> 18));
        theOut += static_cast<char> (0x80 | ((theCode >> 12) & 0x3F));
        theOut += static_cast<char> (0x80 | ((theCode >> 6) & 0x3F));
        theOut += static_cast<char> (0x80 | (theCode & 0x3F));
    }
}

//! Character data with XML's references resolved; an unknown reference
//! stays as written (and is then no number).
void AppendDecoded (Text theText, std::string& theOut)
{
    size_t aPos = 0;
    while (aPos < theText.size()) {
        const size_t anAmp = theText.find ('&', aPos);
        if (anAmp == Text::npos) {
            theOut.append (theText.substr (aPos));
            return;
        }
        theOut.append (theText.substr (aPos, anAmp - aPos));
        const size_t anEnd = theText.find (';', anAmp);
        // A reference has to end within 12 bytes of its '&', otherwise the '&' is taken as a plain
        // character. The scan goes on right behind it, so text that follows is still searched for
        // references.
        if (anEnd == Text::npos || anEnd - anAmp > 12) {
            theOut += '&';
            aPos = anAmp + 1;
            continue;
        }
        const Text aName = theText.substr (anAmp + 1, anEnd - anAmp - 1);
        static const std::pair<Text, char> THE_NAMED[] = { { "lt", '<' }, { "gt", '>' }, { "amp", '&' }, { "quot", '"' }, { "apos", '\'' } };
        bool isKnown = false;
        for (const auto& aNamed : THE_NAMED) {
            if (aName == aNamed.first) {
                theOut += aNamed.second;
                isKnown = true;
            }
        }
        // The size test keeps "&#;" from reading past the name. A lower-case x selects
        // hexadecimal, so "&#x41;" and "&#65;" both give 'A'.
        if (!isKnown && aName.size() > 1 && aName[0] == '#') {
            const bool   isHex = aName[1] == 'x';
            const char*  aFrom = aName.data() + (isHex ? 2 : 1);
            const char*  aTo   = aName.data() + aName.size();
            uint32_t     aCode = 0;
            const auto   aRead = std::from_chars (aFrom, aTo, aCode, isHex ? 16 : 10);
            // The end pointer must reach the last character, so "&#12z;" is not taken as 12; codes
            // beyond Unicode's last one are left as written as well.
            if (aRead.ec == std::errc() && aRead.ptr == aTo && aFrom != aTo && aCode <= 0x10FFFF) {
                AppendUTF8 (aCode, theOut);
                isKnown = true;
            }
        }
        if (!isKnown) {
            theOut.append (theText.substr (anAmp, anEnd - anAmp + 1));
        }
        aPos = anEnd + 1;
    }
}

//! The blank-separated tokens of a list.
template <typename Function>
void ForEachToken (const std::string& theText, const Function& theFunction)
{
    // Calls theFunction with each token in order and stops as soon as it returns false. The tokens
    // are views into theText, so the function must not change that string.
    size_t aPos = 0;
    while (aPos < theText.size()) {
        while (aPos < theText.size() && IsBlank (theText[aPos])) {
            ++aPos;
        }
        const size_t aStart = aPos;
        while (aPos < theText.size() && !IsBlank (theText[aPos])) {
            ++aPos;
        }
        // Blanks at the end of the text leave an empty stretch here, which is not passed on as a
        // token.
        if (aPos > aStart && !theFunction (Text (theText.data() + aStart, aPos - aStart))) {
            return;
        }
    }
}

// Accepts digits with an optional sign and gives back the magnitude, without the sign. A number
// too large for 64 bits is still a whole number here, and is reported as UINT64_MAX.
bool IsWhole (Text theToken, uint64_t* theValue = nullptr)
{
    if (!theToken.empty() && (theToken[0] == '+' || theToken[0] == '-')) {
        theToken.remove_prefix (1);
    }
    if (theToken.empty()) {
        return false;
    }
    uint64_t   aValue = 0;
    const auto aRead  = std::from_chars (theToken.data(), theToken.data() + theToken.size(), aValue);
    // The end pointer is tested rather than the error code: on overflow from_chars still moves
    // past all the digits, while on a wrong character it stops early. So "12x" is refused and a
    // 30-digit number is not.
    if (aRead.ptr != theToken.data() + theToken.size()) {
        return false;
    }
    if (theValue) {
        *theValue = aRead.ec == std::errc() ? aValue : UINT64_MAX;
    }
    return true;
}

// Tests the form alone and drops the value. A number outside the range of double, such as 1e999,
// still counts as written correctly.
bool IsReal (Text theToken)
{
    // from_chars takes a leading minus but no plus, so the plus is removed first; a lone "+" is
    // then empty and fails below.
    if (!theToken.empty() && theToken[0] == '+') {
        theToken.remove_prefix (1);
    }
    double     aValue = 0.0;
    const auto aRead  = std::from_chars (theToken.data(), theToken.data() + theToken.size(), aValue);
    return !theToken.empty() && aRead.ptr == theToken.data() + theToken.size()
        && (aRead.ec == std::errc() || aRead.ec == std::errc::result_out_of_range);
}

//! A decimal comma where a point belongs: one comma, no point, and a
//! number once the comma is a point.
bool HasDecimalComma (Text theToken)
{
    // "1,5" passes, while "1,2,3" and "1,234.5" do not. A list of two whole numbers written "1,2"
    // passes too, which is why endList also compares the number of tokens with the declared count.
    if (std::count (theToken.begin(), theToken.end(), ',') != 1 || theToken.find ('.') != Text::npos) {
        return false;
    }
    std::string aPointed (theToken);
    std::replace (aPointed.begin(), aPointed.end(), ',', '.');
    return IsReal (aPointed);
}

// Cuts quoted file content to 40 bytes so that a message stays short however long the token or
// name is.
std::string Shown (Text theText)
{
    return std::string (theText.substr (0, 40)) + (theText.size() > 40 ? "..." : "");
}

//! What an element is to the checks.
enum Kind
{
    Other,
    IndexList,  //!< <p>, <v>, <vcount>, <h>
    IntArray,
    RealArray,
    NameArray,  //!< arrays of names or booleans: only counted
    Accessor,
    Param,
    Input,
    Node,
    InstanceNode,
    LibraryNodes,
    VisualScene,
    Primitive,  //!< <triangles>, <polylist>, ...
    Weights,    //!< a skin's <vertex_weights>
    Unit
};

// Names are compared exactly, including case, so "Name_array" matches and "name_array" becomes
// Other. An element of kind Other is still put on the stack and its end tag matched.
Kind KindOf (Text theName)
{
    static const std::pair<Text, Kind> THE_KINDS[] = {
        { "p", IndexList },           { "v", IndexList },           { "vcount", IndexList },     { "h", IndexList },
        { "int_array", IntArray },    { "float_array", RealArray }, { "bool_array", NameArray }, { "Name_array", NameArray },
        { "IDREF_array", NameArray }, { "SIDREF_array", NameArray }, { "token_array", NameArray }, { "accessor", Accessor },
        { "param", Param },           { "input", Input },           { "node", Node },            { "instance_node", InstanceNode },
        { "library_nodes", LibraryNodes }, { "visual_scene", VisualScene }, { "triangles", Primitive }, { "lines", Primitive },  { "polylist", Primitive },
        { "polygons", Primitive },    { "trifans", Primitive },     { "tristrips", Primitive },  { "linestrips", Primitive },
        { "vertex_weights", Weights }, { "unit", Unit }
    };
    for (const auto& aKind : THE_KINDS) {
        if (aKind.first == theName) {
            return aKind.second;
        }
    }
    return Other;
}

// These kinds have their characters gathered in myList and may hold no child elements; startTag,
// endTag and Run all rely on this test.
bool IsList (Kind theKind)
{
    return theKind == IndexList || theKind == IntArray || theKind == RealArray || theKind == NameArray;
}

// Both texts are views into the document. The entries live until the next start tag clears
// myAttributes.
struct Attribute
{
    Text   myName;
    Text   myValue;  //!< raw, references not resolved
    size_t myOffset; //!< of the value in the text
};

// An open element. endTag takes it off the stack when the name matches; an element closed in its
// own start tag is never put there.
struct Frame
{
    Text   myName;
    Kind   myKind;
    size_t myContent; //!< first byte after the start tag
    size_t myStart;   //!< of the start tag's '<'
};

//! An <instance_node> of this file and the bytes it takes.
struct InstanceData
{
    size_t      myFrom;
    // Stays 0 until endElement sees the element close. No element can end at byte 0, so
    // shareInstances reads 0 as not closed.
    size_t      myTo;
    std::string myTarget; //!< the id or name after '#'
    // Kept undecoded because it is written back into markup, where references such as &amp;amp;
    // must stay references.
    Text        myUrl;    //!< as written
};

//! A <triangles>, <polylist>, ... or <vertex_weights> being read.
struct Group
{
    Text     myName;
    uint64_t myCount       = 0;
    uint64_t myStride      = 1; //!< the largest input offset + 1
    uint64_t myInputs      = 0;
    uint64_t myIndices     = 0; //!< in its <p>s, or its <v>
    uint64_t myLists       = 0; //!< <p> and <ph> elements
    uint64_t myCounts      = 0; //!< entries of its <vcount>
    uint64_t myCountedSum  = 0; //!< of the first myCount of them
};

// What an <accessor> asks of its array. It is judged after the whole text is read, since the array
// may not have been seen yet when the accessor is.
struct AccessorData
{
    std::string mySource;
    uint64_t    myCount  = 0;
    uint64_t    myStride = 1;
    uint64_t    myOffset = 0;
    uint64_t    myParams = 0;
};

// One <node>, held in myNodes in the order of the start tags, so a parent has a lower index than
// its children. Links are indices and not pointers, because the vector moves its items as it
// grows.
struct NodeData
{
    std::string              myId;
    std::string              myName;
    // An index into myNodes, or -1 for a node that lies in no other node.
    int                      myParent;
    bool                     myIsInLibrary;
    std::vector<int>         myChildren;
    // Targets of its own <instance_node>s without the '#', including ones that match no node;
    // checkNodes sorts those out.
    std::vector<std::string> myInstances;
};

//! Node counts are kept up to one past the bound.
const size_t THE_MAX_NODES_BOUND = FBXRM_ColladaChecker::THE_MAX_NODES + 1;

//! One pass over the text's markup, checking as elements close.
class Scanner
{
public:
    // Takes a view and copies nothing.
    Scanner (const char* theData, size_t theSize) : myText (theData, theSize) {}

    // To be called once for each Scanner, since its members gather state and are not reset. On
    // true, an empty theMended means that the original text can be used as it is. On false,
    // theError is set and theMended is left untouched.
    bool Run (std::string& theMended, std::string& theError);

private:
    // Returns false so that a check can store its message and give up in one return statement.
    bool fail (const std::string& theWhat)
    {
        myError = theWhat;
        return false;
    }

    //! Where a failure lies, told after the failure's own text (counted
    //! once, on failure only).
    std::string at (size_t thePos) const
    {
        // Capped at the text's size, because the line count walks from the start up to this
        // position.
        const size_t aPos = std::min (thePos, myText.size());
        return " (at byte " + std::to_string (aPos) + ", line "
             + std::to_string (1 + std::count (myText.begin(), myText.begin() + aPos, '\n')) + ")";
    }

    // Relies on myListId belonging to theFrame, which holds because startTag sets or clears it for
    // each list and no list can hold another.
    bool listFails (const Frame& theFrame, Text theFound)
    {
        std::string aWhat = "a <" + std::string (theFrame.myName) + "> element";
        if (!myListId.empty()) {
            aWhat += " \"" + myListId + "\"";
        }
        return fail (aWhat + " holds something other than numbers: \"" + Shown (theFound) + "\"");
    }

    // On success thePos is moved behind the tag; on failure myError is set. The same holds for
    // endTag.
    bool startTag (size_t& thePos);
    bool endTag (size_t& thePos);
    // Reached from endTag and, for an element such as <p/>, straight from startTag, so both ways
    // of closing go through the same checks.
    bool endElement (const Frame& theFrame, size_t theContentEnd);
    bool endList (const Frame& theFrame, size_t theContentEnd);
    bool readCount (const Frame& theFrame, const char* theAttribute, uint64_t& theValue, bool& theIsGiven);
    // This and the next two need the complete lists of nodes, instances and arrays, so Run calls
    // them after the pass.
    bool checkNodes();
    bool shareInstances();
    bool checkAccessors();

    static std::string decoded (Text theValue)
    {
        std::string aText;
        AppendDecoded (theValue, aText);
        return aText;
    }

    // Gives the first attribute of that name in the current start tag, or null. The pointer goes
    // stale with the next start tag.
    const Attribute* attribute (const char* theName) const
    {
        for (const Attribute& anAttribute : myAttributes) {
            if (anAttribute.myName == theName) {
                return &anAttribute;
            }
        }
        return nullptr;
    }

    Text                                     myText;
    std::string                              myError;
    std::vector<Frame>                       myFrames;
    std::vector<Attribute>                   myAttributes; //!< of the start tag being read
    // Gathers the text of one list across comments, CDATA sections and references, and is emptied
    // when the list closes.
    std::string                              myList;       //!< the open list's characters
    std::string                              myListId;
    uint64_t                                 myListCount = 0;
    // Tells a missing count from a count of 0, which myListCount alone cannot.
    bool                                     myHasListCount = false;
    // A stack with one entry for each open primitive or weights element, pushed by startTag and
    // popped by endElement.
    std::vector<Group>                       myGroups;
    std::vector<AccessorData>                myAccessors;
    std::unordered_map<std::string, uint64_t> myArrays; //!< declared counts by id
    std::vector<NodeData>                    myNodes;
    // Indices into myNodes of the <node>s now open, the innermost last.
    std::vector<int>                         myOpenNodes;
    // Above 0 while inside <library_nodes>; nodes met then are marked as library nodes and are not
    // counted as placed in the scene.
    int                                      myLibraryDepth = 0;
    std::vector<InstanceData>                myInstanceNodes;
    // Byte positions where shareInstances inserts the holder of the shared targets; checkNodes
    // uses their number to count the copies.
    std::vector<size_t>                      mySceneStarts; //!< contents of the <visual_scene>s
    size_t                                   myElementEnd = 0; //!< of the element being closed
    //! Byte ranges of the text and what the importer gets instead, in order.
    std::vector<std::pair<std::pair<size_t, size_t>, std::string> > myEdits;
    size_t                                   myCommaElements = 0;
    std::string                              myGeometry;            //!< the name, else the id, of the <geometry> open
    size_t                                   myRootEnd = Text::npos; //!< just past the root's end tag, once read
    size_t                                   myOtherGeometries = 0; //!< <spline> and <brep> geometries
    std::string                              myFirstOther;          //!< the name of the first
};

bool Scanner::Run (std::string& theMended, std::string& theError)
{
    size_t aPos = 0;
    while (aPos < myText.size()) {
        const size_t aLess = myText.find ('<', aPos);
        const size_t aStop = aLess == Text::npos ? myText.size() : aLess;
        // The text in front of the next '<' belongs to the open list. Pieces on both sides of a
        // comment are joined without a blank, so "1 2", a comment and "3" give "1 23".
        if (!myFrames.empty() && IsList (myFrames.back().myKind)) {
            AppendDecoded (myText.substr (aPos, aStop - aPos), myList);
        }
        if (aLess == Text::npos) {
            break;
        }
        aPos = aLess;
        const Text aRest = myText.substr (aPos);
        bool       isOk  = true;
        // Comments and CDATA are tested before the plain "<!" below, since both begin with it and
        // would otherwise be taken for a document type.
        if (aRest.compare (0, 4, "<!--") == 0) {
            const size_t anEnd = myText.find ("-->", aPos + 4);
            if (anEnd == Text::npos) {
                theError = "a comment is not closed";
                return false;
            }
            aPos = anEnd + 3;
        } else if (aRest.compare (0, 9, "<![CDATA[") == 0) {
            const size_t anEnd = myText.find ("]]>", aPos + 9);
            if (anEnd == Text::npos) {
                theError = "a CDATA section is not closed";
                return false;
            }
            // CDATA is appended as it stands: an '&' inside it begins no reference.
            if (!myFrames.empty() && IsList (myFrames.back().myKind)) {
                myList.append (myText.substr (aPos + 9, anEnd - aPos - 9));
            }
            aPos = anEnd + 3;
        } else if (aRest.compare (0, 2, "<?") == 0) {
            const size_t anEnd = myText.find ("?>", aPos + 2);
            // An instruction that is not closed takes the rest of the text with it; a list still
            // open is then reported after the loop.
            aPos               = anEnd == Text::npos ? myText.size() : anEnd + 2;
        } else if (aRest.compare (0, 2, "<!") == 0) {
            // A document type: its internal subset may hold '>'.
            const size_t aClose   = myText.find ('>', aPos);
            // A '[' in front of the first '>' means there is an internal subset, and the closing
            // '>' is then looked for behind its ']'.
            const size_t aBracket = myText.find ('[', aPos);
            size_t       anEnd    = aClose;
            if (aBracket != Text::npos && aBracket < aClose) {
                const size_t aSubsetEnd = myText.find ("]", aBracket);
                anEnd                   = aSubsetEnd == Text::npos ? Text::npos : myText.find ('>', aSubsetEnd);
            }
            aPos = anEnd == Text::npos ? myText.size() : anEnd + 1;
        } else if (aRest.compare (0, 2, "</") == 0) {
            isOk = endTag (aPos);
            if (isOk && myFrames.empty()) {
                // The root element is closed: the document ends here.
                myRootEnd = aPos;
                // Going on would add the tags of the tail to the counts and nodes of this
                // document, or refuse the file because of them.
                break;
            }
        } else {
            isOk = startTag (aPos);
        }
        if (!isOk) {
            // aLess is where the failing tag starts. A message that already names its byte gets no
            // second position.
            theError = myError + (myError.find (" at byte ") == std::string::npos ? at (aLess) : std::string());
            return false;
        }
    }
    // After the root, XML allows blanks, comments and processing
    // instructions; anything else (the tail of an older save) is no part of
    // the document: it is told and not given to the importer.
    size_t anAfter = myRootEnd;
    while (myRootEnd != Text::npos && anAfter < myText.size()) {
        if (IsBlank (myText[anAfter])) {
            ++anAfter;
        } else if (myText.compare (anAfter, 4, "<!--") == 0 && myText.find ("-->", anAfter + 4) != Text::npos) {
            // Both searches must succeed, so a comment left open after the root is taken as tail
            // and cut off instead of skipped.
            anAfter = myText.find ("-->", anAfter + 4) + 3;
        } else if (myText.compare (anAfter, 2, "<?") == 0 && myText.find ("?>", anAfter + 2) != Text::npos) {
            anAfter = myText.find ("?>", anAfter + 2) + 2;
        } else {
            break;
        }
    }
    const bool hasTail = myRootEnd != Text::npos && anAfter < myText.size();
    if (!myFrames.empty() && IsList (myFrames.back().myKind)) {
        // The list's content starts there and runs to the end.
        listFails (myFrames.back(), "the file's end");
        // The position given is the start of the list's content, which helps more than the end of
        // the file, where the text merely ran out.
        theError = myError + at (myFrames.back().myContent);
        return false;
    }
    // The accessor check needs the smallest declared count of each array, and the node check needs
    // every id and name, so neither can run before the pass is over.
    if (!checkAccessors() || !checkNodes()) {
        theError = myError;
        return false;
    }
    // Comes after the node checks and before the copy is built: it merges its own replacements
    // into myEdits and sorts them.
    if (!shareInstances()) {
        theError = myError;
        return false;
    }
    theMended.clear();
    // With nothing to change, theMended stays empty and no copy of a possibly large text is made.
    if (!myEdits.empty() || hasTail) {
        const size_t anEnd = hasTail ? myRootEnd : myText.size();
        theMended.reserve (anEnd);
        size_t aDone = 0;
        // Copies the text between the edits and puts each replacement in place of its range. In
        // "abcdef" an edit of bytes 2 to 4 with "X" gives "abXef"; a range of equal ends inserts
        // without removing. An edit starting before aDone would make the length wrap round, hence
        // the need for order.
        for (const auto& anEdit : myEdits) {
            theMended.append (myText.substr (aDone, anEdit.first.first - aDone));
            theMended.append (anEdit.second);
            aDone = anEdit.first.second;
        }
        theMended.append (myText.substr (aDone, anEnd - aDone));
    }
    // The messages from here on are logged after all checks have passed, so a refused file yields
    // its error without them.
    if (hasTail) {
        VELTO_LOG_WARNING ("Collada: the document ends at byte " << myRootEnd << " with its root element; the "
                                                                 << myText.size() - myRootEnd
                                                                 << " bytes after it are no part of it and are not read");
    }
    if (myOtherGeometries != 0) {
        VELTO_LOG_ERROR ("Collada: " << myOtherGeometries << " <spline> or <brep> geometry(s) are left out"
                                     << (myFirstOther.empty() ? std::string() : ", the first \"" + Shown (myFirstOther) + "\"")
                                     << ": the reader reads <mesh> geometry alone");
    }
    if (myCommaElements != 0) {
        VELTO_LOG_WARNING ("Collada: " << myCommaElements
                                       << " element(s) write numbers with decimal commas, which are read as decimal points");
    }
    return true;
}

// Reads the name and the attributes, then records what the later checks need for this kind of
// element. An element that closes itself is finished here; the others go on the stack.
bool Scanner::startTag (size_t& thePos)
{
    size_t aPos = thePos + 1;
    while (aPos < myText.size() && !IsBlank (myText[aPos]) && myText[aPos] != '/' && myText[aPos] != '>') {
        ++aPos;
    }
    const Text aName = myText.substr (thePos + 1, aPos - thePos - 1);
    if (aName.empty()) {
        return fail ("a '<' opens no element at byte " + std::to_string (thePos));
    }
    // Must come before the switch below, which would overwrite the list's id that the message
    // quotes.
    if (!myFrames.empty() && IsList (myFrames.back().myKind)) {
        return listFails (myFrames.back(), "<" + std::string (aName) + ">");
    }
    myAttributes.clear();
    bool isEmpty = false;
    for (;;) {
        while (aPos < myText.size() && IsBlank (myText[aPos])) {
            ++aPos;
        }
        if (aPos >= myText.size()) {
            return fail ("the start tag of a <" + std::string (aName) + "> element is not closed");
        }
        if (myText[aPos] == '>') {
            ++aPos;
            break;
        }
        // A '/' ends the tag only together with the '>' behind it.
        if (myText[aPos] == '/' && aPos + 1 < myText.size() && myText[aPos + 1] == '>') {
            isEmpty = true;
            aPos += 2;
            break;
        }
        const size_t aNameStart = aPos;
        while (aPos < myText.size() && myText[aPos] != '=' && !IsBlank (myText[aPos]) && myText[aPos] != '>') {
            ++aPos;
        }
        const Text anAttribute = myText.substr (aNameStart, aPos - aNameStart);
        while (aPos < myText.size() && IsBlank (myText[aPos])) {
            ++aPos;
        }
        // Asks for at least one more character behind the '=', where the quote has to stand.
        if (aPos + 1 >= myText.size() || myText[aPos] != '=') {
            return fail ("the attribute " + Shown (anAttribute) + " of a <" + std::string (aName) + "> element has no value");
        }
        ++aPos;
        while (aPos < myText.size() && IsBlank (myText[aPos])) {
            ++aPos;
        }
        const char aQuote = aPos < myText.size() ? myText[aPos] : '\0';
        // The value runs to the next quote of the same kind, so it may hold '>' and the other kind
        // of quote without ending the tag.
        const size_t anEnd = aQuote == '"' || aQuote == '\'' ? myText.find (aQuote, aPos + 1) : Text::npos;
        if (anEnd == Text::npos) {
            return fail ("the attribute " + Shown (anAttribute) + " of a <" + std::string (aName) + "> element is not quoted");
        }
        // The stored offset is that of the first character behind the quote; the edits of ids and
        // units are placed by it.
        myAttributes.push_back (Attribute { anAttribute, myText.substr (aPos + 1, anEnd - aPos - 1), aPos + 1 });
        aPos = anEnd + 1;
    }
    // thePos still points at the '<' here and aPos just behind the tag, so the frame has to be
    // made before thePos is moved.
    const Frame aFrame { aName, KindOf (aName), aPos, thePos };
    thePos = aPos;

    // Every count stands for items of at least one byte each.
    uint64_t aCount = 0;
    // Checked on any element that has a count, also one of kind Other, so an impossible count is
    // refused wherever it stands.
    bool     hasCount = false;
    if (!readCount (aFrame, "count", aCount, hasCount)) {
        return false;
    }
    // Remembered so that a <spline> or <brep> further down can be reported by its geometry's name,
    // or by the id when there is no name.
    if (aName == "geometry") {
        const Attribute* aGeometryName = attribute ("name");
        if (!aGeometryName) {
            aGeometryName = attribute ("id");
        }
        myGeometry = aGeometryName ? decoded (aGeometryName->myValue) : std::string();
    } else if ((aName == "spline" || aName == "brep") && !myFrames.empty() && myFrames.back().myName == "geometry") {
        // The importer reads <mesh> geometry alone: curves and B-reps would
        // go without a word.
        if (myOtherGeometries++ == 0) {
            // The geometry is not refused; Run logs the number of these and the first name once
            // the file has passed.
            myFirstOther = myGeometry;
        }
    }
    switch (aFrame.myKind) {
        case IntArray:
        case RealArray:
        case NameArray:
            // Cleared first, so an array without an id does not carry the previous array's id into
            // its messages.
            myListId.clear();
            if (const Attribute* anId = attribute ("id")) {
                myListId = decoded (anId->myValue);
            }
            myListCount    = aCount;
            myHasListCount = hasCount;
            myList.clear();
            break;
        case IndexList:
            // Index lists keep no count of their own; what they hold is compared with the count of
            // the primitive around them.
            myListId.clear();
            myList.clear();
            break;
        case Accessor: {
            AccessorData anAccessor;
            bool         isGiven = false;
            if (const Attribute* aSource = attribute ("source")) {
                anAccessor.mySource = decoded (aSource->myValue);
            }
            anAccessor.myCount = aCount;
            if (!readCount (aFrame, "stride", anAccessor.myStride, isGiven) || !readCount (aFrame, "offset", anAccessor.myOffset, isGiven)) {
                return false;
            }
            // readCount gives 0 for a missing attribute, but a missing stride means 1. A stride
            // written as 0 stays 0 and is left for checkAccessors.
            if (!attribute ("stride")) {
                anAccessor.myStride = 1;
            }
            myAccessors.push_back (anAccessor);
            break;
        }
        case Param:
            // Counts direct children of the accessor only. An accessor that closes itself is not
            // on the stack and so gets no params.
            if (myFrames.size() > 0 && myFrames.back().myKind == Accessor && !myAccessors.empty()) {
                ++myAccessors.back().myParams;
            }
            break;
        case Input:
            // An <input> elsewhere, for instance below <vertices>, has no part in the index count.
            // With such an element on top of the stack, the last group is its own, since both are
            // pushed by the same start tag.
            if (!myGroups.empty() && !myFrames.empty()
                && (myFrames.back().myKind == Primitive || myFrames.back().myKind == Weights)) {
                uint64_t anOffset = 0;
                bool     isGiven  = false;
                if (!readCount (aFrame, "offset", anOffset, isGiven)) {
                    return false;
                }
                Group& aGroup = myGroups.back();
                ++aGroup.myInputs;
                if (isGiven) {
                    // Inputs sharing an offset share an index, so the largest offset decides:
                    // offsets 0, 1 and 1 give a stride of 2. Adding 1 cannot wrap, because
                    // readCount has limited the offset to the file's size.
                    aGroup.myStride = std::max (aGroup.myStride, anOffset + 1);
                }
            }
            break;
        case Node: {
            NodeData aNode;
            const Attribute* anId = attribute ("id");
            if (anId) {
                aNode.myId = decoded (anId->myValue);
            }
            if (const Attribute* aName = attribute ("name")) {
                aNode.myName = decoded (aName->myValue);
            } else if (anId && !anId->myValue.empty()) {
                // The importer, asked for names, makes one up for a node
                // without any ("$ColladaAutoName$_0"): its id is the name
                // the file gives it. The id is copied as written, but for a
                // double quote, which a single-quoted id may hold.
                std::string aQuoted;
                for (const char aChar : anId->myValue) {
                    aQuoted += aChar == '"' ? std::string ("&quot;") : std::string (1, aChar);
                }
                // Just behind the closing quote of the id. In <node id="a"> the value is at offset
                // 10 and has one character, so the name goes in at 12 and gives <node id="a"
                // name="a">.
                const size_t anAfter = anId->myOffset + anId->myValue.size() + 1;
                myEdits.push_back ({ { anAfter, anAfter }, " name=\"" + aQuoted + "\"" });
            }
            aNode.myParent      = myOpenNodes.empty() ? -1 : myOpenNodes.back();
            aNode.myIsInLibrary = myLibraryDepth > 0;
            if (aNode.myParent >= 0) {
                // The new node's index is the current size, so this has to come before it is added
                // to myNodes.
                myNodes[static_cast<size_t> (aNode.myParent)].myChildren.push_back (static_cast<int> (myNodes.size()));
            }
            myNodes.push_back (std::move (aNode));
            // Done for a self-closing node as well; endElement takes it off again at once.
            myOpenNodes.push_back (static_cast<int> (myNodes.size() - 1));
            break;
        }
        case InstanceNode:
            // Outside any <node> there is nothing to attach the instance to, so it is neither
            // recorded nor replaced.
            if (!myOpenNodes.empty()) {
                if (const Attribute* anUrl = attribute ("url")) {
                    const std::string aTarget = decoded (anUrl->myValue);
                    // Other files' nodes are not read.
                    if (!aTarget.empty() && aTarget[0] == '#') {
                        myNodes[static_cast<size_t> (myOpenNodes.back())].myInstances.push_back (aTarget.substr (1));
                        // The end is not known yet; endElement finds this entry again by its start
                        // and fills it in.
                        myInstanceNodes.push_back (InstanceData { aFrame.myStart, 0, aTarget.substr (1), anUrl->myValue });
                    }
                }
            }
            break;
        case VisualScene:
            // A scene that closes itself has no content into which the holder could be inserted.
            if (!isEmpty) {
                mySceneStarts.push_back (aPos);
            }
            break;
        case LibraryNodes: ++myLibraryDepth; break;
        case Primitive:
        case Weights: {
            Group aGroup;
            aGroup.myName  = aName;
            // A missing count is 0 here, so a primitive that still holds indices or lists fails
            // when it closes.
            aGroup.myCount = aCount;
            myGroups.push_back (aGroup);
            break;
        }
        case Unit:
            if (const Attribute* aMeter = attribute ("meter")) {
                // Turns a meter of "0,01" into "0.01" in the mended text. Other values are left as
                // they are.
                if (HasDecimalComma (aMeter->myValue)) {
                    std::string aPointed (aMeter->myValue);
                    std::replace (aPointed.begin(), aPointed.end(), ',', '.');
                    myEdits.push_back ({ { aMeter->myOffset, aMeter->myOffset + aMeter->myValue.size() }, aPointed });
                    ++myCommaElements;
                }
            }
            break;
        case Other: break;
    }
    // endElement gets an empty content range. myElementEnd is set first, since the end of an
    // instance is taken from it.
    if (isEmpty) {
        myElementEnd = aPos;
        return endElement (aFrame, aFrame.myContent);
    }
    myFrames.push_back (aFrame);
    return true;
}

// Takes the innermost element off the stack if the names agree and has it checked. The first end
// tag that does not fit is refused, so nesting errors are not repaired.
bool Scanner::endTag (size_t& thePos)
{
    const size_t anEnd = myText.find ('>', thePos);
    if (anEnd == Text::npos) {
        return fail ("an end tag is not closed");
    }
    Text aName = myText.substr (thePos + 2, anEnd - thePos - 2);
    // XML allows blanks between the name and the '>' of an end tag.
    while (!aName.empty() && IsBlank (aName.back())) {
        aName.remove_suffix (1);
    }
    if (myFrames.empty()) {
        return fail ("the end tag </" + Shown (aName) + "> closes no element");
    }
    // A copy, since the entry is removed from the stack before endElement uses it.
    const Frame aFrame = myFrames.back();
    if (aFrame.myName != aName) {
        // A list cut off by a foreign end tag is reported with its id, which makes it easier to
        // find.
        if (IsList (aFrame.myKind)) {
            return listFails (aFrame, "</" + std::string (aName) + ">");
        }
        return fail ("a <" + std::string (aFrame.myName) + "> element is closed by </" + Shown (aName) + ">");
    }
    myFrames.pop_back();
    // The content ends at the '<' of the end tag, which must be saved before thePos moves on.
    const size_t aContentEnd = thePos;
    thePos                   = anEnd + 1;
    myElementEnd             = thePos;
    return endElement (aFrame, aContentEnd);
}

// A missing attribute is no failure: the value becomes 0 and theIsGiven false. A given one must be
// a plain whole number, with blanks allowed around it; "-1", "+3" and "3.0" are refused.
bool Scanner::readCount (const Frame& theFrame, const char* theAttribute, uint64_t& theValue, bool& theIsGiven)
{
    const Attribute* anAttribute = attribute (theAttribute);
    theIsGiven                   = anAttribute != nullptr;
    if (!anAttribute) {
        theValue = 0;
        return true;
    }
    Text aValue = anAttribute->myValue;
    while (!aValue.empty() && IsBlank (aValue.front())) {
        aValue.remove_prefix (1);
    }
    while (!aValue.empty() && IsBlank (aValue.back())) {
        aValue.remove_suffix (1);
    }
    const auto aRead = std::from_chars (aValue.data(), aValue.data() + aValue.size(), theValue);
    if (aValue.empty() || aRead.ec != std::errc() || aRead.ptr != aValue.data() + aValue.size()) {
        return fail ("the " + std::string (theAttribute) + " \"" + Shown (anAttribute->myValue) + "\" of a <" + std::string (theFrame.myName)
                     + "> element is not a whole number");
    }
    // Limits what the later sums and products have to cope with: a file of 100 bytes that declares
    // 5000 items is refused here, before anything is multiplied.
    if (theValue > myText.size()) {
        return fail ("the " + std::string (theAttribute) + " " + std::to_string (theValue) + " of a <" + std::string (theFrame.myName)
                     + "> element is more than the file's " + std::to_string (myText.size()) + " bytes can hold");
    }
    return true;
}

// Checks each token by the kind of list, records a replacement where the raw text must change, and
// passes the totals on to the array table or to the primitive being read.
bool Scanner::endList (const Frame& theFrame, size_t theContentEnd)
{
    uint64_t aTokens     = 0;
    uint64_t aSum        = 0;
    uint64_t aCommas     = 0;
    Text     aBad;
    // Only a <vcount> inside a primitive or weights element has values that matter here; elsewhere
    // the tokens are just tested and counted.
    const bool isCounting = theFrame.myName == "vcount" && !myGroups.empty();
    const uint64_t aCounted = isCounting ? myGroups.back().myCount : 0;
    ForEachToken (myList, [&] (Text theToken) {
        uint64_t aValue = 0;
        bool     isOk   = true;
        switch (theFrame.myKind) {
            case IndexList:
            case IntArray: isOk = IsWhole (theToken, &aValue); break;
            case RealArray:
                // A comma is accepted for now if the token reads as a number with a point; whether
                // the whole array may use commas is settled after the last token.
                if (theToken.find (',') != Text::npos) {
                    isOk = HasDecimalComma (theToken);
                    ++aCommas;
                } else {
                    isOk = IsReal (theToken);
                }
                break;
            default: break;
        }
        if (!isOk) {
            aBad = theToken;
            return false;
        }
        // Adds up the entries the count covers and passes over the rest. Both limits keep the sum
        // from wrapping, however large the numbers in the file are.
        if (isCounting && aTokens < aCounted) {
            aSum = std::min<uint64_t> (aSum + std::min<uint64_t> (aValue, UINT32_MAX), UINT64_MAX / 4);
        }
        ++aTokens;
        return true;
    });
    // Tokens are not empty, so an empty aBad means that all of them passed. It points into myList,
    // which is still unchanged here.
    if (!aBad.empty()) {
        return listFails (theFrame, aBad);
    }
    // "1,5 2,5" with a count of 2 is read as 1.5 and 2.5. The same text with a count of 4 is
    // refused, as its commas may separate values, and so is "1,5 2", where one number has none.
    if (theFrame.myKind == RealArray && aCommas > 0) {
        // Unambiguous only when every number has its comma and they are as many as declared.
        if (aCommas != aTokens || !myHasListCount || myListCount != aTokens) {
            Text aFirst;
            // Finds the first token with a comma for the message, so "1 2,5" is reported with
            // "2,5" and not with "1".
            ForEachToken (myList, [&aFirst] (Text theToken) {
                aFirst = theToken;
                return theToken.find (',') == Text::npos;
            });
            return listFails (theFrame, aFirst);
        }
        std::replace (myList.begin(), myList.end(), ',', '.');
        ++myCommaElements;
    }
    // The importer reads a list's first run of characters only: references,
    // CDATA and comments inside it are resolved for it here.
    const Text aRaw = myText.substr (theFrame.myContent, theContentEnd - theFrame.myContent);
    // A list without commas, references or markup needs no edit and is later copied as it stands.
    if ((theFrame.myKind == RealArray && aCommas > 0) || aRaw.find_first_of ("&<") != Text::npos) {
        myEdits.push_back ({ { theFrame.myContent, theContentEnd }, myList });
    }
    if (theFrame.myKind != IndexList) {
        std::string aWhat = "a <" + std::string (theFrame.myName) + "> element";
        if (!myListId.empty()) {
            aWhat += " \"" + myListId + "\"";
        }
        // The importer reads as many values as the count says, whatever
        // the element holds: without one it reads from nowhere.
        if (!myHasListCount) {
            return fail (aWhat + " has no count");
        }
        // More values than declared are let through, since the count decides how many are read;
        // fewer would have the importer read past the end.
        if (myListCount > aTokens) {
            return fail (aWhat + " declares " + std::to_string (myListCount) + " values but holds " + std::to_string (aTokens));
        }
        // Of arrays sharing an id the importer keeps the last; the accessors
        // are checked against the smallest.
        if (!myListId.empty()) {
            const auto anArray = myArrays.emplace (myListId, myListCount);
            // emplace leaves an existing entry alone, so a second array of the same id can only
            // lower the stored count.
            anArray.first->second = std::min (anArray.first->second, myListCount);
        }
        return true;
    }
    if (!myGroups.empty()) {
        Group& aGroup = myGroups.back();
        // A <p> inside a <ph> counts as well, because the primitive around both is still the last
        // group. The numbers of an <h> are tested but not added.
        if (theFrame.myName == "p" || theFrame.myName == "v") {
            aGroup.myIndices += aTokens;
            ++aGroup.myLists;
        } else if (theFrame.myName == "vcount") {
            aGroup.myCounts += aTokens;
            aGroup.myCountedSum += aSum;
        }
    }
    return true;
}

// Settles an element once its content is known. It works on the copied frame, as the element is
// either off the stack already or was never on it.
bool Scanner::endElement (const Frame& theFrame, size_t theContentEnd)
{
    if (IsList (theFrame.myKind)) {
        const bool isOk = endList (theFrame, theContentEnd);
        myList.clear();
        return isOk;
    }
    switch (theFrame.myKind) {
        case Node: myOpenNodes.pop_back(); break;
        case InstanceNode:
            // Searched from the back, where the latest instances are. Start offsets are unique,
            // and an instance that was not recorded finds no match and changes nothing.
            for (size_t i = myInstanceNodes.size(); i > 0; --i) {
                if (myInstanceNodes[i - 1].myFrom == theFrame.myStart) {
                    myInstanceNodes[i - 1].myTo = myElementEnd;
                    break;
                }
            }
            break;
        case LibraryNodes: --myLibraryDepth; break;
        case Primitive:
        case Weights: {
            const Group aGroup = myGroups.back();
            myGroups.pop_back();
            // The importer makes room for what the count says before it reads,
            // and reads no further: a count short of what the element holds
            // (a <polylist> of count 0 over 6,719 polygons) drops the rest
            // without a word, so the count must match what is there.
            typedef unsigned __int128 Wide;
            const Text aName   = aGroup.myName;
            // Counts and strides may each be as large as the file, so their product can pass 64
            // bits; a wrapped product could match the indices by chance.
            Wide       aNeeded = 0;
            if (aName == "triangles") {
                // Two triangles with inputs at offsets 0 and 1 need 2 * 3 * 2 = 12 indices.
                aNeeded = Wide (aGroup.myCount) * 3 * aGroup.myStride;
            } else if (aName == "lines") {
                aNeeded = Wide (aGroup.myCount) * 2 * aGroup.myStride;
            } else if (aName == "polylist" || theFrame.myKind == Weights) {
                // A <polylist> must have exactly as many <vcount> entries as it declares, while
                // weights may have more than their count covers.
                if (aGroup.myCount > aGroup.myCounts || (aName == "polylist" && aGroup.myCount != aGroup.myCounts)) {
                    return fail ("a <" + std::string (aName) + "> element declares " + std::to_string (aGroup.myCount) + " entries but its <vcount> has "
                                 + std::to_string (aGroup.myCounts));
                }
                // A <vcount> of "4 3" with a stride of 2 needs 7 * 2 = 14 indices. Weights are
                // multiplied by the number of inputs instead, at least 1.
                aNeeded = Wide (aGroup.myCountedSum) * (theFrame.myKind == Weights ? std::max<uint64_t> (aGroup.myInputs, 1) : aGroup.myStride);
            } else if (aGroup.myCount != aGroup.myLists) {
                // <polygons>, <trifans>, <tristrips>, <linestrips>: one <p> each.
                return fail ("a <" + std::string (aName) + "> element declares " + std::to_string (aGroup.myCount) + " primitives but has "
                             + std::to_string (aGroup.myLists) + " index lists");
            }
            // The three named primitives must match exactly, while weights may hold more than
            // needed. For the kinds counted by their lists aNeeded is 0, so they pass here.
            if (aNeeded != aGroup.myIndices && (aName == "triangles" || aName == "lines" || aName == "polylist" || aNeeded > aGroup.myIndices)) {
                return fail ("a <" + std::string (aName) + "> element needs " + std::to_string (static_cast<uint64_t> (std::min<Wide> (aNeeded, UINT64_MAX)))
                             + " indices for its count but holds " + std::to_string (aGroup.myIndices));
            }
            break;
        }
        default: break;
    }
    return true;
}

bool Scanner::checkAccessors()
{
    typedef unsigned __int128 Wide;
    for (const AccessorData& anAccessor : myAccessors) {
        // An accessor without items reads nothing, and skipping it keeps count - 1 below from
        // wrapping.
        if (anAccessor.myCount == 0) {
            continue;
        }
        // The array table is keyed by the bare id, so the leading '#' is dropped when there is
        // one.
        const std::string anId = !anAccessor.mySource.empty() && anAccessor.mySource[0] == '#' ? anAccessor.mySource.substr (1) : anAccessor.mySource;
        const auto        anArray = myArrays.find (anId);
        if (anArray == myArrays.end()) {
            continue; // the importer names what it cannot find
        }
        // Items narrower than their params overlap: the importer reads each
        // param at its place in the item, so a stride of 0 put every point
        // on the first, and the mesh was written as triangles of no area.
        if (anAccessor.myStride < anAccessor.myParams) {
            return fail ("an <accessor> of \"" + Shown (anId) + "\" has a stride of " + std::to_string (anAccessor.myStride) + ", less than its "
                         + std::to_string (anAccessor.myParams) + " params");
        }
        // The last item starts (count - 1) strides in and reads its params.
        const uint64_t aStride = std::max<uint64_t> (anAccessor.myStride, 1);
        // With offset 0, count 4, stride 3 and 3 params the end is 0 + 3 * 3 + 3 = 12, so an array
        // of 12 values is enough and one of 11 is not. The sum is made in 128 bits so that it
        // cannot wrap.
        const Wide     anEnd   = Wide (anAccessor.myOffset) + Wide (anAccessor.myCount - 1) * aStride
                           + std::max<uint64_t> (aStride, anAccessor.myParams);
        if (anEnd > anArray->second) {
            return fail ("an <accessor> of \"" + Shown (anId) + "\" (count " + std::to_string (anAccessor.myCount) + ", stride "
                         + std::to_string (anAccessor.myStride) + ", offset " + std::to_string (anAccessor.myOffset)
                         + ") reaches past the array's " + std::to_string (anArray->second) + " values");
        }
    }
    return true;
}

// Refuses nodes that contain themselves, nesting that is too deep and scenes with too many nodes.
// Depth follows children and instances alike; size follows children and counts an instance as one
// node, matching what shareInstances writes.
bool Scanner::checkNodes()
{
    // What an <instance_node> may stand for. The importer's library keeps
    // the last of the library's nodes of one id, and a target missing from
    // the library is looked for in the scene by id or by name; so a target
    // stands here for every node of that id and every scene node of that
    // name, and counts as the largest of them.
    std::unordered_map<std::string, std::vector<int> > aCandidates;
    for (size_t i = 0; i < myNodes.size(); ++i) {
        const NodeData& aData = myNodes[i];
        if (!aData.myId.empty()) {
            aCandidates[aData.myId].push_back (static_cast<int> (i));
        }
        // A name equal to the id is left out, as the node is already listed under it.
        if (!aData.myIsInLibrary && !aData.myName.empty() && aData.myName != aData.myId) {
            aCandidates[aData.myName].push_back (static_cast<int> (i));
        }
    }
    // Gives null for a target that no node answers to; such an instance adds no edge and no node.
    const auto aFound = [&aCandidates] (const std::string& theTarget) -> const std::vector<int>* {
        const auto anIt = aCandidates.find (theTarget);
        return anIt == aCandidates.end() ? nullptr : &anIt->second;
    };
    // Below each node: its levels through its children and instances, and
    // the nodes the importer makes of its subtree, each <instance_node> as
    // the one empty node it becomes (the target is copied once and shared,
    // see shareInstances); depth first without recursion.
    const size_t         aNb = myNodes.size();
    std::vector<char>    aState (aNb, 0); // 0 new, 1 open, 2 done
    std::vector<int>     aDepth (aNb, 0);
    std::vector<size_t>  aSize (aNb, 0);
    std::vector<std::vector<int> > anEdges (aNb);
    std::unordered_set<std::string> aTargets;
    for (size_t i = 0; i < aNb; ++i) {
        // Children come first, then every node a target may stand for, so a loop through any of
        // them is found.
        anEdges[i] = myNodes[i].myChildren;
        for (const std::string& aTarget : myNodes[i].myInstances) {
            if (const std::vector<int>* aNodes = aFound (aTarget)) {
                anEdges[i].insert (anEdges[i].end(), aNodes->begin(), aNodes->end());
                // A set, so a target instanced a thousand times is counted as one shared copy
                // further down.
                aTargets.insert (aTarget);
            }
        }
    }
    const auto aName = [this] (int theNode) {
        const NodeData& aData = myNodes[static_cast<size_t> (theNode)];
        if (!aData.myId.empty()) {
            return "the <node> \"" + Shown (aData.myId) + "\"";
        }
        return aData.myName.empty() ? std::string ("a <node>") : "the <node> named \"" + Shown (aData.myName) + "\"";
    };
    size_t aScene = 0;
    for (size_t aRoot = 0; aRoot < aNb; ++aRoot) {
        // Starting at the outermost nodes is enough, since each other node hangs below one of them
        // through myChildren.
        if (myNodes[aRoot].myParent >= 0) {
            continue;
        }
        std::vector<std::pair<int, size_t> > aStack;
        // The root may already be done because an earlier one instanced it. The stack is then
        // empty, and its known size is still added to the scene below.
        if (aState[aRoot] == 0) {
            aStack.emplace_back (static_cast<int> (aRoot), 0);
            aState[aRoot] = 1;
        }
        // An explicit stack instead of recursion, because the nesting comes from the file and
        // could exhaust the call stack before the depth is checked.
        while (!aStack.empty()) {
            const int     aNode = aStack.back().first;
            const size_t  aNext = aStack.back().second;
            const std::vector<int>& anAll = anEdges[static_cast<size_t> (aNode)];
            if (aNext < anAll.size()) {
                // Moved on before a target is pushed, since back() is then another entry.
                ++aStack.back().second;
                const int aTarget = anAll[aNext];
                // State 1 means the node is still on the stack, so this edge leads back to one of
                // its own ancestors. If a instances b and b instances a, the walk goes a, b and
                // meets a still open.
                if (aState[static_cast<size_t> (aTarget)] == 1) {
                    return fail (aName (aTarget) + " holds itself through <instance_node>");
                }
                if (aState[static_cast<size_t> (aTarget)] == 0) {
                    aState[static_cast<size_t> (aTarget)] = 1;
                    aStack.emplace_back (aTarget, 0);
                }
                continue;
            }
            // All edges are finished at this point, so the depth and size of everything below are
            // known.
            int    aLevels = 0;
            size_t aCount  = 1;
            for (const int aTarget : anAll) {
                aLevels = std::max (aLevels, aDepth[static_cast<size_t> (aTarget)]);
            }
            for (const int aChild : myNodes[static_cast<size_t> (aNode)].myChildren) {
                // Capped at one past the bound: the sum cannot overflow, and a scene that is too
                // large still compares as too large.
                aCount = std::min (aCount + aSize[static_cast<size_t> (aChild)], THE_MAX_NODES_BOUND);
            }
            for (const std::string& anInstance : myNodes[static_cast<size_t> (aNode)].myInstances) {
                // A node with two childless children and one known instance has size 1 + 1 + 1 + 1
                // = 4.
                aCount = std::min (aCount + (aFound (anInstance) ? 1 : 0), THE_MAX_NODES_BOUND);
            }
            aDepth[static_cast<size_t> (aNode)] = aLevels + 1;
            aSize[static_cast<size_t> (aNode)]  = aCount;
            aState[static_cast<size_t> (aNode)] = 2;
            aStack.pop_back();
            if (aLevels + 1 > FBXRM_ColladaChecker::THE_MAX_NODE_DEPTH) {
                return fail ("<node>s are nested or instanced deeper than " + std::to_string (FBXRM_ColladaChecker::THE_MAX_NODE_DEPTH)
                             + " levels below " + aName (aNode));
            }
        }
        // Only outermost nodes are added, as their sizes already include their children.
        if (!myNodes[aRoot].myIsInLibrary) {
            aScene = std::min (aScene + aSize[aRoot], THE_MAX_NODES_BOUND);
        }
    }
    // Every visual scene gets the holder of the targets, and in it one copy
    // of each target (the largest of the nodes it may stand for), which is
    // all the placements share.
    if (!aTargets.empty()) {
        // Starts at 1 for the holder node itself.
        size_t aCopies = 1;
        for (const std::string& aTarget : aTargets) {
            size_t aMost = 0;
            // The lookup cannot give null here: a target enters the set only after it was found.
            for (const int aNode : *aFound (aTarget)) {
                aMost = std::max (aMost, aSize[static_cast<size_t> (aNode)]);
            }
            // One node wraps the target's <instance_node>, and the copy adds its own size. A
            // single target of size 5 makes 1 + 1 + 5 = 7 nodes for each scene.
            aCopies = std::min (aCopies + 1 + aMost, THE_MAX_NODES_BOUND);
        }
        // Stops once the bound is reached, since further scenes could not change the outcome.
        for (size_t i = 0; i < mySceneStarts.size() && aScene < THE_MAX_NODES_BOUND; ++i) {
            aScene = std::min (aScene + aCopies, THE_MAX_NODES_BOUND);
        }
    }
    // The limit depends on the file's size, so a small file cannot unfold into a scene out of
    // proportion to it.
    const size_t aMax = FBXRM_ColladaChecker::MaxNodes (myText.size());
    if (aScene > aMax) {
        return fail ("the scene holds more than " + std::to_string (aMax) + " distinct nodes (each instanced node counted once), the most a file of "
                     + std::to_string (myText.size()) + " bytes may hold (" + std::to_string (FBXRM_ColladaChecker::THE_MIN_NODES)
                     + ", or one per " + std::to_string (FBXRM_ColladaChecker::THE_BYTES_PER_NODE) + " bytes up to "
                     + std::to_string (FBXRM_ColladaChecker::THE_MAX_NODES) + ")");
    }
    return true;
}

bool Scanner::shareInstances()
{
    // The edits of the pass were made in text order and do not overlap, so they can stay as they
    // are.
    if (myInstanceNodes.empty()) {
        return true;
    }
    // What the importer finds for a target: a node of that id, or a scene
    // node of that name.
    std::unordered_set<std::string> aKnown;
    for (const NodeData& aNode : myNodes) {
        // Nodes without an id or name put the empty string in the set, which is why an empty
        // target is ruled out separately below.
        aKnown.insert (aNode.myId);
        if (!aNode.myIsInLibrary) {
            aKnown.insert (aNode.myName);
        }
    }
    // Each <instance_node> becomes an empty node naming its target's number;
    // the importer copies each target once, into one node of every visual
    // scene, from which the reader shares it.
    std::unordered_map<std::string, size_t> aNumbers;
    std::string                             aTargets;
    std::vector<std::pair<std::pair<size_t, size_t>, std::string> > anEdits;
    size_t      aMissingNb = 0;
    std::string aMissing;
    for (const InstanceData& anInstance : myInstanceNodes) {
        // Without an end there is no range to replace, and a range running backwards would spoil
        // the copy in Run.
        if (anInstance.myTo == 0) {
            return fail ("an <instance_node> element is not closed" + at (anInstance.myFrom));
        }
        std::string aMarker;
        if (!anInstance.myTarget.empty() && aKnown.count (anInstance.myTarget) != 0) {
            // Numbers follow the order of first use: targets a, b, a get 0, 1, 0. A repeated
            // target keeps its number and adds nothing to the holder.
            const auto aNumber = aNumbers.emplace (anInstance.myTarget, aNumbers.size());
            if (aNumber.second) {
                // The url is the text as written in the file, since it becomes markup again.
                aTargets += "<node name=\"" + std::string (FBXRM_ColladaChecker::THE_TARGET_NAME) + std::to_string (aNumber.first->second)
                          + "\"><instance_node url=\"" + std::string (anInstance.myUrl) + "\"/></node>";
            }
            aMarker = "<node name=\"" + std::string (FBXRM_ColladaChecker::THE_INSTANCE_NAME) + std::to_string (aNumber.first->second) + "\"/>";
        } else if (++aMissingNb <= 3) {
            // Names the first three missing targets; the others are only counted. aMarker stays
            // empty for all of them, so the element is cut from the text.
            aMissing += (aMissingNb > 1 ? ", \"" : "\"") + Shown (anInstance.myTarget) + "\"";
        }
        anEdits.push_back ({ { anInstance.myFrom, anInstance.myTo }, aMarker });
    }
    if (!aTargets.empty()) {
        const std::string aHolder = "<node name=\"" + std::string (FBXRM_ColladaChecker::THE_TARGETS_NAME) + "\">" + aTargets + "</node>";
        // The same holder goes to the start of every scene that has content.
        for (const size_t aStart : mySceneStarts) {
            anEdits.push_back ({ { aStart, aStart }, aHolder });
        }
    }
    if (aMissingNb > 0) {
        VELTO_LOG_ERROR ("Collada: " << aMissingNb << " <instance_node> element(s) name a node the file does not have (" << aMissing.c_str()
                                     << (aMissingNb > 3 ? ", ..." : "") << "); they are left out");
    }
    // In text order; what lies inside an element taken out goes with it.
    anEdits.insert (anEdits.end(), myEdits.begin(), myEdits.end());
    // Pairs compare by start and then by end, so an insertion comes before a replacement that
    // starts at the same byte.
    std::sort (anEdits.begin(), anEdits.end(), [] (const auto& theOne, const auto& theOther) { return theOne.first < theOther.first; });
    myEdits.clear();
    for (auto& anEdit : anEdits) {
        // An outer range starts first and is kept: after an edit of bytes 10 to 50, one of 20 to
        // 30 is dropped, while one starting at 50 stays.
        if (!myEdits.empty() && anEdit.first.first < myEdits.back().first.second) {
            continue;
        }
        myEdits.push_back (std::move (anEdit));
    }
    return true;
}

} // namespace FBXRM_ColladaCheckerTools

// Looks at the byte-order mark alone, FF FE for little-endian and FE FF for big-endian; UTF-16
// text without a mark gives false.
bool FBXRM_ColladaChecker::IsUTF16 (const char* theData, size_t theSize)
{
    return theSize >= 2
        && ((theData[0] == '\xFF' && theData[1] == '\xFE') || (theData[0] == '\xFE' && theData[1] == '\xFF'));
}

// Rewrites UTF-16 of either byte order as UTF-8 without the mark. theOut is complete only when
// true is returned; after a failure it may hold the part converted so far.
bool FBXRM_ColladaChecker::ToUTF8 (const char* theData, size_t theSize, std::string& theOut, std::string& theError)
{
    theOut.clear();
    if (!IsUTF16 (theData, theSize)) {
        theError = "the text has no UTF-16 byte-order mark";
        return false;
    }
    const bool isLittle = theData[0] == '\xFF';
    const auto aUnit    = [&] (size_t thePos) {
        // Going through unsigned char keeps bytes above 0x7F from turning negative and filling the
        // upper bits.
        const unsigned aFirst = static_cast<unsigned char> (theData[thePos]), aSecond = static_cast<unsigned char> (theData[thePos + 1]);
        return isLittle ? aFirst | (aSecond << 8) : (aFirst << 8) | aSecond;
    };
    // Enough for plain ASCII, where two bytes become one; other text makes the string grow.
    theOut.reserve (theSize / 2);
    size_t aPos = 2;
    for (; aPos + 1 < theSize; aPos += 2) {
        uint32_t aCode = aUnit (aPos);
        // A high surrogate is joined with the unit behind it only if both bytes of that unit are
        // there.
        if (aCode >= 0xD800 && aCode < 0xDC00 && aPos + 3 < theSize) {
            const uint32_t aLow = aUnit (aPos + 2);
            if (aLow >= 0xDC00 && aLow < 0xE000) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600. The extra step below skips the second half.
                aCode = 0x10000 + ((aCode - 0xD800) << 10) + (aLow - 0xDC00);
                aPos += 2;
            }
        }
        // A joined pair is above this range by now, so what is left is a high half without its
        // partner or a low half on its own.
        if (aCode >= 0xD800 && aCode < 0xE000) {
            theError = "the UTF-16 text holds a lone surrogate at byte " + std::to_string (aPos);
            return false;
        }
        FBXRM_ColladaCheckerTools::AppendUTF8 (aCode, theOut);
    }
    // An odd number of bytes leaves one over that the loop did not read.
    if (aPos != theSize) {
        theError = "the UTF-16 text ends inside a character";
        return false;
    }
    // The declaration must no longer say UTF-16.
    if (theOut.compare (0, 5, "<?xml") == 0) {
        const size_t aClose    = theOut.find ("?>");
        const size_t anEncoding = theOut.find ("encoding", 0);
        // Looks inside the declaration only, so the word "encoding" later in the document is not
        // touched.
        if (aClose != std::string::npos && anEncoding != std::string::npos && anEncoding < aClose) {
            const size_t aQuote = theOut.find_first_of ("\"'", anEncoding);
            const size_t anEnd  = aQuote == std::string::npos ? aQuote : theOut.find (theOut[aQuote], aQuote + 1);
            if (anEnd != std::string::npos && anEnd < aClose) {
                // Replaces what is between the quotes and keeps the quotes, so encoding="UTF-16"
                // becomes encoding="UTF-8".
                theOut.replace (aQuote + 1, anEnd - aQuote - 1, "UTF-8");
            }
        }
    }
    return true;
}

// A fresh Scanner for each call, so nothing carries over between files. The results are strings of
// their own, and theData is not needed after the return.
bool FBXRM_ColladaChecker::Check (const char* theData, size_t theSize, std::string& theMended, std::string& theError)
{
    return FBXRM_ColladaCheckerTools::Scanner (theData, theSize).Run (theMended, theError);
}

} // namespace internal
} // namespace velto

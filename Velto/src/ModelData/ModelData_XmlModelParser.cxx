/*
 * Reads a native XML model file into index-linked records or, for the older layout, straight into
 * a model. ParseHeader has to succeed first: it screens the stream, builds the DOM tree and leaves
 * its root in myRoot, where the Parse overloads look up their sections. They fill lists of records
 * whose links are plain numbers, with -1 for none, so no section waits for another. ParserV400
 * instead builds finished objects in document order and resolves a "ref" against what it has read
 * so far. Both share the value readers.
 */
#include <ModelData_XmlModelParser.hxx>
#include <ModelData_XmlFaultLocator.hxx>

#include <Algo_Transform.hxx>
#include <Base_Helper.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_RefPropertyProvider.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_BRepTriangulationProvider.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_BoundingBoxProvider.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_Curve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_CurveSetStorage.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapDataStorage.hxx>
#include <ModelData_PixMapImpl.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICompositeOutlineImpl.hxx>
#include <ModelData_PMICurve2dOutline.hxx>
#include <ModelData_PMICurve2dOutlineImpl.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMICurveOutlineImpl.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPoly2dOutline.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyLineSetStorage.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeFactory.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_ValidationPropertyProvider.hxx>
#include <ModelData_X3DStorage.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <X3DCore_X3DNode.hxx>
#include <X3DRendering_IndexedLineSet.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DBase_Document.hxx>
#include <X3DXml_RMapper.hxx>

#include <Base_XmlMarkupCheck.hxx>
#include <X3DTexturing_TextureHelper.hxx>
#include <Base_XmlNestingCheck.hxx>
#include <LDOMParser.hxx>
#include <LDOM_Text.hxx>
#include <TCollection_AsciiString.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

#include <boost/make_shared.hpp>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

namespace ModelData_XmlModelParserTools {

typedef ModelData_XmlFormatHelper X;

inline bool IsElement (const LDOM_Node& theNode)
{
    return theNode.getNodeType() == LDOM_Node::ELEMENT_NODE;
}

// The type is tested before the name, so text and comment nodes that stand between the items of a
// section drop out here.
inline bool IsElement (const LDOM_Node& theNode, const LDOMString& theName)
{
    return IsElement (theNode) && theNode.getNodeName().equals (theName);
}

// The result is the argument itself seen as an element, not a copy: test the node with IsElement
// first, and keep it alive and unmoved while the reference is in use.
inline const LDOM_Element& AsElement (const LDOM_Node& theNode)
{
    return static_cast<const LDOM_Element&> (theNode);
}

//! The first child element of that name; a null element without one.
LDOM_Element FindChild (const LDOM_Element& theParent, const LDOMString& theName)
{
    // A null parent gives a null element, so a lookup under a section that may be missing needs no
    // test of its own, as in CountChildren (FindChild (...)).
    if (theParent.isNull()) {
        return LDOM_Element();
    }
    for (LDOM_Node aChild = theParent.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (IsElement (aChild, theName)) {
            return AsElement (aChild);
        }
    }
    return LDOM_Element();
}

//! The text of a value LDOM holds as a string or (short digit texts) as an
//! integer; false for a null value.
bool ValueText (const LDOMString& theValue, std::string& theText)
{
    if (theValue == NULL) {
        return false;
    }
    // A value such as "42" may be held as the number 42 with no characters behind it, so it is
    // turned back into text here; callers can then treat both forms alike.
    if (theValue.Type() == LDOMBasicString::LDOM_Integer) {
        int anInt = 0;
        theValue.GetInteger (anInt);
        theText = std::to_string (anInt);
        return true;
    }
    const char* aText = theValue.GetString();
    // An empty value is still a value: the result is true with an empty text, and only a null
    // value gives false.
    theText = aText != nullptr ? aText : "";
    return true;
}

//! A decimal integer after optional white space and sign, as "%d" or "%ld"
//! read it; false when no digit follows or the value does not fit.
template <typename T>
bool ScanInteger (const char* theText, T& theValue)
{
    if (theText == nullptr) {
        return false;
    }
    // The cast to unsigned char is needed because isspace and isdigit are undefined for negative
    // values, which bytes above 127 have where char is signed.
    while (std::isspace (static_cast<unsigned char> (*theText))) {
        ++theText;
    }
    // One sign at most is stepped over and a digit must follow. Without this test strtoll would
    // answer 0 for "abc", which looks the same as a real "0". Text after the digits is ignored:
    // "-7mm" reads as -7, while "+-3" is refused.
    if (!std::isdigit (static_cast<unsigned char> (theText[*theText == '-' || *theText == '+' ? 1 : 0]))) {
        return false;
    }
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like an overflow here.
    errno = 0;
    char* anEnd = nullptr;
    const long long aValue = std::strtoll (theText, &anEnd, 10);
    // Two limits apply: ERANGE for what exceeds long long, then the range of T. "3000000000"
    // passes the first but is refused for a 32-bit int.
    if (errno == ERANGE || aValue < static_cast<long long> (std::numeric_limits<T>::min())
        || aValue > static_cast<long long> (std::numeric_limits<T>::max())) {
        return false;
    }
    // The target is written on success alone, so a caller's default survives a text that does not
    // read.
    theValue = static_cast<T> (aValue);
    return true;
}

//! The number of entries a section may reserve: its "size", but never more
//! than the children it really has.
size_t ReserveSize (const LDOM_Element& theElement)
{
    // A missing "size" counts as 0, so nothing is reserved and the list simply grows as items are
    // added.
    unsigned long aSize = 0;
    X::PasteFrom (theElement, X::SizeString(), aSize);
    const size_t aChildren = ModelData_XmlModelParser::CountChildren (theElement);
    // A "size" of 1000000 on an element with 12 children reserves 12. The figure is a hint for
    // memory and progress, not a limit on what is read: CountChildren counts nodes of all kinds,
    // and the loops go by the children themselves.
    return aSize < aChildren ? static_cast<size_t> (aSize) : aChildren;
}

// The default is loaded into the result before the read, and the outcome of the read is not
// tested: an absent attribute leaves the default standing. For links the callers pass -1, which
// means "none".
int IntAttribute (const LDOM_Element& theElement, const LDOMString& theName, int theDefault)
{
    int aValue = theDefault;
    X::PasteFrom (theElement, theName, aValue);
    return aValue;
}

// The indices are added behind those already in the list; a missing or unreadable attribute leaves
// the list as it was.
void AppendIndices (const LDOM_Element& theElement, const LDOMString& theName, ModelData_FileModel::IndexList& theList)
{
    X::IntList aList;
    if (X::PasteFrom (theElement, theName, aList)) {
        theList.insert (theList.end(), aList.begin(), aList.end());
    }
}

//! The section pattern: items of one name under a section of the root, each
//! made, numbered and read; the output grows by the items that could be read.
template <typename TheRecords, typename TheReader>
void ParseSection (const LDOM_Element& theParent, const LDOMString& theSection, const LDOMString& theItem,
                   TheRecords& theRecords, const Base_ProgressStatus& theStatus, TheReader theReader)
{
    // Each entry pairs the object with a record of what the object cannot hold yet, such as its
    // index and its links to other sections.
    typedef typename TheRecords::value_type PairType;
    const LDOM_Element aSection = FindChild (theParent, theSection);
    // A missing section is not an error: the output stays as it is and the caller is not told.
    if (aSection.isNull()) {
        return;
    }
    const size_t aSize = ReserveSize (aSection);
    theRecords.reserve (theRecords.size() + aSize);
    Base_ProgressScope aScope (theStatus, -1.f);
    // The range is counted in items, so the step of 100 taken below after a hundred stored items
    // matches it as long as "size" tells the truth.
    aScope.SetRange (0.f, static_cast<float> (aSize));
    size_t aCount = 0;
    for (LDOM_Node aChild = aSection.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (!IsElement (aChild, theItem)) {
            continue;
        }
        const LDOM_Element& anElement = AsElement (aChild);
        // The extra parentheses keep this from being read as the declaration of a function. The
        // object is created with the initialized() tag because the name and the GUID are written
        // into it before the reader runs.
        PairType aPair ((typename PairType::first_type (ModelData_BaseObject::initialized())),
                        (typename PairType::second_type()));
        // The index is read first, and without one the item's reader is not called at all. A
        // refused item is skipped and the loop goes on; since each record carries its own index,
        // the gap does not renumber the items after it.
        if (!ModelData_XmlModelParser::ParseIndexedObject (anElement, aPair.first, aPair.second)
            || !theReader (anElement, aPair.first, aPair.second)) {
            continue;
        }
        theRecords.push_back (std::move (aPair));
        // Only stored items are counted, and cancellation is looked at once per hundred of them.
        // On cancel the records read so far stay in the list, and as nothing is returned, the
        // caller has to ask the status itself.
        if (++aCount % 100 == 0) {
            if (theStatus.WasCanceled()) {
                break;
            }
            Base_ProgressScope aStep (aScope, 100.f);
        }
    }
}

//! False, with the reason, when the XML parser must not see the document: it
//! never returns on markup left open, a NUL byte or a text without an
//! element, crashes on some character references and recurses once per
//! nested element.
bool CheckDocument (std::istream& theStream, int theLimit, std::string& theReason)
{
    // The document may start anywhere in the stream: the parser is handed
    // the stream back where it was given.
    const std::streampos aStart = theStream.tellg();
    // Both scanners are fed the same chunks in one pass. They keep their state between calls, so
    // the size of a chunk has no bearing on the verdict.
    Base_XmlMarkupCheck  aMarkup;
    Base_XmlNestingCheck aNesting (theLimit);
    char aChunk[65536];
    bool isOk = true;
    size_t aRead = 0;
    // The last, short read sets the stream's fail bit although it delivered bytes, hence the
    // second test on gcount. A document of 70000 bytes comes as 65536 and then 4464 bytes; the
    // third read delivers none and ends the loop.
    while (isOk && (theStream.read (aChunk, sizeof (aChunk)) || theStream.gcount() > 0)) {
        const size_t aSize = static_cast<size_t> (theStream.gcount());
        aRead += aSize;
        aMarkup.Feed (aChunk, aSize);
        // Only the nesting scanner can end the loop early. The verdicts of the markup scanner are
        // asked for after the loop, when the whole document has gone through.
        isOk = aNesting.Feed (aChunk, aSize);
    }
    // The count starts at the position where the document begins, not at the start of the stream.
    // It is the true end only when the loop ran to the end, which holds in the branches that use
    // it.
    const std::string anEnd = "it ends at byte " + std::to_string (aRead);
    // The order of the tests matters: the questions below are about a document that was read in
    // full, so an early stop has to be reported before them.
    if (!isOk) {
        theReason = aNesting.HasBadReference() ? "it holds a character reference the XML parser cannot read"
                                               : "its elements are nested too deeply, or a declaration follows them";
    } else if (aMarkup.HasTooManyAttributes()) {
        theReason = "an element has more than " + std::to_string (Base_XmlMarkupCheck::THE_MAX_ATTRIBUTES) + " attributes";
        isOk      = false;
    } else if (!aMarkup.IsClosed()) {
        theReason = anEnd + " inside markup, or holds a NUL byte";
        isOk = false;
    } else if (!aNesting.IsComplete()) {
        theReason = aNesting.HasElement() ? anEnd + " inside markup" : "it holds no element";
        isOk = false;
    } else if (aNesting.Depth() > 0) {
        // The kernel's parser would fail on it too, but saying only the text
        // it stopped at.
        theReason = anEnd + " with " + std::to_string (aNesting.Depth())
                  + " element(s) still open: expected their end tags (the file may be cut short, or a tag or a quote in it broken)";
        isOk = false;
    }
    // Reading to the end left the fail bit set, and seekg does nothing on a failed stream, so the
    // state is cleared first. If the start position could not be told, the stream goes back to 0.
    theStream.clear();
    theStream.seekg (aStart < 0 ? std::streampos (0) : aStart);
    // The second scan is made for a refused document with elements left open. It uses up the
    // stream again, which does no harm because nothing parses a refused document.
    if (!isOk && aNesting.Depth() > 0 && !theStream.fail()) {
        // A broken tag or quote is told by its place, a cut file by the
        // tag it ends in, if any.
        const std::string aPlace = ModelData_XmlFaultLocator::Locate (theStream);
        theReason += aPlace.empty() ? std::string() : " (at " + aPlace + ")";
    }
    // A stream that could not be set back counts as refused too: the parser would start at the
    // wrong place or get nothing.
    return isOk && !theStream.fail();
}

//! Texture paths are the file's word: resolved inside the file's folder.
bool IsAbsoluteOrClimbing (const Base_UTF16String::StringType& thePath)
{
    // An empty path has no first character to look at, and it names nothing outside the folder.
    if (thePath.empty()) {
        return false;
    }
    // Both separators are tested whatever the platform, because the file may have been written on
    // another one.
    if (thePath[0] == '/' || thePath[0] == '\\') {
        return true;
    }
    if (thePath.size() >= 2 && thePath[1] == ':') {
        return true; // a drive letter
    }
    size_t aStart = 0;
    // The loop runs one step past the last character so that the end of the text closes the last
    // part as a separator would. The end is tested first, which keeps thePath[i] within the text.
    for (size_t i = 0; i <= thePath.size(); ++i) {
        if (i == thePath.size() || thePath[i] == '/' || thePath[i] == '\\') {
            // Only a part that is exactly ".." climbs. In "a/../b" the part starts at 2 and ends
            // at 4, so its length is 2 and the path is caught; "..b" and "a..png" are ordinary
            // names.
            if (i - aStart == 2 && thePath[aStart] == '.' && thePath[aStart + 1] == '.') {
                return true;
            }
            aStart = i + 1;
        }
    }
    return false;
}

//! The vertex set of a geometry node read from the file. A vertex set of
//! the native form holds a point, line or face set (the writer keeps
//! triangles as an IndexedFaceSet); an indexed triangle or line set, which
//! reads well as X3D, gives none, and its geometry would go with no trace:
//! it is told as a loss.
ModelData_PolyVertexSet VertexSetOf (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode)
{
    // The factory decides by the class of the node which kind of vertex set it makes, and gives a
    // null set for a class it has no counterpart for.
    const ModelData_PolyVertexSet aSet = ModelData_PolyShapeFactory::Create (theNode);
    // A null node passes in silence: there was no geometry to lose at this point, and a caller
    // that knows why it is null reports that itself.
    if (aSet.IsNull() && !theNode.IsNull()) {
        const char* aKind = theNode->IsKind (STANDARD_TYPE (X3DRendering_IndexedTriangleSet)) ? "an IndexedTriangleSet"
                            : theNode->IsKind (STANDARD_TYPE (X3DRendering_IndexedLineSet)) ? "an IndexedLineSet"
                                                                                              : "a geometry node";
        VELTO_LOG_ERROR ("The native file holds a vertex set whose geometry is " << aKind
                         << ", which a vertex set does not hold (its triangles are an IndexedFaceSet, its lines a LineSet); it is left out");
    }
    return aSet;
}

//! The geometry of a vertex set read from a geometry node; the previous one
//! when the node gives none.
void SetGeometry (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode, ModelData_PolyVertexSet& theSet)
{
    // Payloads that did not decode arrive here as null handles, so the callers can pass on what
    // they got without a test.
    if (theNode.IsNull()) {
        return;
    }
    const ModelData_PolyVertexSet aSet = VertexSetOf (theNode);
    // Of several geometries in one element the last usable one wins, and a bad one after a good
    // one does not wipe it out.
    if (!aSet.IsNull()) {
        theSet = aSet;
    }
}

// Reads the text children of an outline element as encoded curve sets. TheImpl is the
// implementation class that a fresh TheOutline is built on, so one body serves both 3D and 2D
// curves.
template <typename TheCurve, typename TheOutline, typename TheImpl>
bool ParseCurves (const LDOM_Element& theElement, ModelData_PMIOutline& theOutline)
{
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (aChild.getNodeType() != LDOM_Node::TEXT_NODE) {
            continue;
        }
        // Each text goes through ValueText because a short run of digits may be held as a number
        // and not as characters.
        std::string aText;
        if (!ValueText (aChild.getNodeValue(), aText)) {
            continue;
        }
        ModelData_CurveSetStorage<TheCurve> aStorage;
        // A text that does not decode is passed over, and the outline found before it, if any, is
        // kept.
        if (!aStorage.Retrieve (aText.c_str(), aText.size(), 1)) {
            continue;
        }
        // All curves of one text are gathered in one outline. A further text that decodes gives a
        // new outline which replaces this one, so the curves of two texts are not merged.
        TheOutline anOutline (new TheImpl());
        for (const TheCurve& aCurve : aStorage.Curves()) {
            anOutline.Append (aCurve);
        }
        theOutline = anOutline;
    }
    // True says that the element was of this kind, not that something was read. Callers tell the
    // two apart by testing the outline for null.
    return true;
}

// The counterpart of ParseCurves for poly lines, which may stand in the file either as encoded
// text or as XML elements; both forms go through the same storage class.
template <typename TheSet, typename TheOutline>
bool ParsePolyLines (const LDOM_Element& theElement, ModelData_PMIOutline& theOutline)
{
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        ModelData_PolyLineSetStorage<TheSet> aStorage;
        bool isRead = false;
        if (aChild.getNodeType() == LDOM_Node::TEXT_NODE) {
            std::string aText;
            // ValueText has to come first, as it fills the text that Retrieve decodes; with a null
            // value the && stops before decoding.
            isRead = ValueText (aChild.getNodeValue(), aText) && aStorage.Retrieve (aText.c_str(), aText.size(), 1);
        } else if (IsElement (aChild)) {
            isRead = aStorage.RetrieveXML (aChild);
        }
        // A storage may report success and still hold no set, so both are tested before the
        // outline is replaced. The last good child wins.
        if (isRead && !aStorage.Get().IsNull()) {
            theOutline = TheOutline (aStorage.Get());
        }
    }
    // As in ParseCurves, true only means that the kind of element was recognised.
    return true;
}

} // namespace ModelData_XmlModelParserTools

using ModelData_XmlModelParserTools::X;
using ModelData_XmlModelParserTools::AsElement;
using ModelData_XmlModelParserTools::FindChild;
using ModelData_XmlModelParserTools::IntAttribute;
using ModelData_XmlModelParserTools::IsElement;

// --- construction and header -------------------------------------------------------------

ModelData_XmlModelParser::ModelData_XmlModelParser (const Base_UTF16String& theDirectory,
                                                    const std::shared_ptr<Base_IFStream>& theStream)
: ModelData_ModelParser (theDirectory),
  myStreamOwner (theStream),
  myStream (theStream ? &theStream->Stream() : nullptr)
{
}

// The shared pointer keeps the stream alive for the parser's lifetime, and myStream is a plain
// view of it. A null pointer is accepted here and is answered later by ParseHeader with false.
ModelData_XmlModelParser::ModelData_XmlModelParser (const Base_UTF16String& theDirectory,
                                                    const std::shared_ptr<std::istream>& theStream)
: ModelData_ModelParser (theDirectory),
  myStreamOwner (theStream),
  myStream (theStream.get())
{
}

ModelData_XmlModelParser::~ModelData_XmlModelParser()
{
}

// Turns the stream into a document and checks, step by step, that it is a native model file. All
// other readers depend on the myRoot set here. The version goes out through the argument and may
// already be written when a later check fails, so it counts only together with a true result.
bool ModelData_XmlModelParser::ParseHeader (int& theVersion, ModelData_FileModel::Header& theHeader)
{
    if (myStream == nullptr) {
        return false;
    }
    std::string aReason;
    // This has to run before the DOM parser sees a single byte, since the parser itself cannot
    // recover from the markup that the check looks for. The check sets the stream back to where it
    // found it.
    if (!ModelData_XmlModelParserTools::CheckDocument (*myStream, MaxDepth(), aReason)) {
        VELTO_LOG_ERROR ("The native XML file is refused: " << aReason);
        return false;
    }
    {
        // The position is remembered because a failing parse leaves the stream somewhere in the
        // middle, while the search for the place has to start where the document does.
        const std::streampos aStart = myStream->tellg();
        LDOMParser aParser;
        // parse answers true when it failed, so this branch is the error path.
        if (aParser.parse (*myStream, Standard_False, Standard_False)) {
            TCollection_AsciiString anError;
            aParser.GetError (anError);
            // The parser says what it met but not where: the markup is
            // scanned again for the place.
            myStream->clear();
            myStream->seekg (aStart < 0 ? std::streampos (0) : aStart);
            // If the stream cannot be set back, the place is left empty and the message goes out
            // without one.
            const std::string aPlace = myStream->fail() ? std::string() : ModelData_XmlFaultLocator::Locate (*myStream);
            VELTO_LOG_ERROR ("The native XML file does not parse: " << anError.ToCString() << (aPlace.empty() ? "" : " (at ") << aPlace
                                                                     << (aPlace.empty() ? "" : ")"));
            return false;
        }
        // The document moves into a member because the section readers walk its tree long after
        // the local parser object is gone.
        myDocument = aParser.getDocument();
    }
    myRoot = myDocument.getDocumentElement();
    if (myRoot.isNull() || !myRoot.getTagName().equals (X::DocumentString())) {
        VELTO_LOG_ERROR ("The XML file is not a native model file");
        return false;
    }
    // The root's tag name alone does not settle it: the format attribute must be there and carry
    // the expected value, and both failures give the same message.
    const LDOMString aFormat = myRoot.getAttribute (X::FormatString());
    if (aFormat == NULL || !aFormat.equals (X::FormatValueString())) {
        VELTO_LOG_ERROR ("The XML file is not a native model file");
        return false;
    }
    // Without a version there is no way to choose between the layouts below, so the file is
    // refused here.
    if (!X::PasteFrom (myRoot, X::VersionString(), theVersion)) {
        VELTO_LOG_ERROR ("The native XML file has no format version");
        return false;
    }
    // The GUID is optional: a failed read is not an error and is not reported.
    X::PasteFrom (myRoot, X::GuidString(), theHeader.Guid);
    // Up to version 499 there is no header section: the name stands on the model element, and that
    // element must exist. Of the header just the GUID and the name are touched; the other fields
    // keep what the caller put there.
    if (theVersion <= 499) {
        const LDOM_Element aModel = FindChild (myRoot, X::ModelString());
        if (aModel.isNull()) {
            VELTO_LOG_ERROR ("The native XML file of version " << theVersion << " has no model element");
            return false;
        }
        X::PasteFrom (aModel, X::NameString(), theHeader.Name);
        return true;
    }
    const LDOM_Element aHeader = FindChild (myRoot, X::HeaderString());
    if (aHeader.isNull()) {
        VELTO_LOG_ERROR ("The native XML file of version " << theVersion << " has no header");
        return false;
    }
    // 1 is the formatter version of a file that does not state one.
    int aFormatterVersion = 1;
    for (LDOM_Node aChild = aHeader.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        // The header is a list of name and value pairs in free order. Other elements, properties
        // without a name and names not known below are passed over, so extra properties do not
        // stop the reading.
        if (!IsElement (aChild, X::PropertyString())) {
            continue;
        }
        const LDOM_Element& aProperty = AsElement (aChild);
        const LDOMString aName = aProperty.getAttribute (X::NameString());
        if (aName == NULL) {
            continue;
        }
        if (aName.equals (X::FormatterVersionString())) {
            X::PasteFrom (aProperty, X::ValueString(), aFormatterVersion);
        } else if (aName.equals (X::NameString())) {
            X::PasteFrom (aProperty, X::ValueString(), theHeader.Name);
        } else if (aName.equals (X::GeneratorString())) {
            X::PasteFrom (aProperty, X::ValueString(), theHeader.Generator);
        } else if (aName.equals (X::CreationTimeString())) {
            // The time goes through a local number, so a value that does not read leaves the
            // header's creation time alone.
            int aTime = 0;
            if (X::PasteFrom (aProperty, X::ValueString(), aTime)) {
                theHeader.CreationTime = aTime;
            }
        }
    }
    // Only the low byte is kept, since the field is eight bits wide: 258 becomes 2.
    theHeader.FormatterVersion = static_cast<uint8_t> (aFormatterVersion & 0xFF);
    return true;
}

// --- object readers --------------------------------------------------------------------------

Base_UTF16String ModelData_XmlModelParser::ParseNameAttribute (const LDOM_Element& theElement)
{
    // An element without a name gets an empty one; the absence is not passed on to the caller.
    Base_UTF16String aName;
    X::PasteFrom (theElement, X::NameString(), aName);
    return aName;
}

// Reads what every kind of object has in common. The result is always true, because a missing name
// or GUID is no reason to drop an object.
bool ModelData_XmlModelParser::ParseBaseObject (const LDOM_Element& theElement, ModelData_BaseObject& theObject)
{
    theObject.SetName (ParseNameAttribute (theElement));
    boost::uuids::uuid aGuid;
    // The GUID is written straight into the implementation, so a null object has no place for it.
    // Without a readable GUID the object keeps the one it has.
    if (X::PasteFrom (theElement, X::GuidString(), aGuid) && !theObject.IsNull()) {
        theObject.Impl()->SetGuid (aGuid);
    }
    return true;
}

// Adds the index to the common data. The index is what other records refer to, so an object
// without one, or with a negative one, could not be found again and is reported as false. By then
// its name and GUID are already set.
bool ModelData_XmlModelParser::ParseIndexedObject (const LDOM_Element& theElement, ModelData_BaseObject& theObject,
                                                   ModelData_FileModel::Object& theRecord)
{
    ParseBaseObject (theElement, theObject);
    int anIndex = -1;
    // 0 is a valid index. Negative numbers are shut out because -1 stands for "no link" in the
    // records.
    if (!X::PasteFrom (theElement, X::IndexString(), anIndex) || anIndex < 0) {
        return false;
    }
    theRecord.Index = anIndex;
    return true;
}

bool ModelData_XmlModelParser::ParseTransformation (const LDOM_Element& theElement, ModelData_Transformation& theTransformation)
{
    // Rotation, translation and scale start as the identity, so a part that is absent adds nothing
    // to the placement.
    gp_Mat aRotation (1., 0., 0., 0., 1., 0., 0., 0., 1.);
    gp_XYZ aTranslation (0., 0., 0.);
    double aScale = 1.;
    // A value that does not read leaves its part of the placement out: the
    // instance is then placed wrongly, a loss the user is told of.
    const auto aRead = [&theElement] (const LDOMString& theName, auto& theValue) {
        // An absent attribute is normal and passes in silence. Only one that is present and still
        // does not read is reported.
        if (!X::PasteFrom (theElement, theName, theValue) && theElement.getAttribute (theName) != NULL) {
            VELTO_LOG_ERROR ("The native file is damaged: the \"" << theName.GetString()
                             << "\" of an instance's transformation does not read; the instance is placed without it");
        }
    };
    aRead (X::RotationString(), aRotation);
    aRead (X::TranslationString(), aTranslation);
    aRead (X::ScaleString(), aScale);
    gp_Trsf aTrsf;
    if (!Algo_Transform::Convert (aRotation, aTranslation, aScale, 1., aTrsf, true)) {
        VELTO_LOG_ERROR ("The native file is damaged: an instance's transformation is no rotation, translation and scale; the instance is placed "
                         "as if it had none");
        // The transformation is set back to the identity, so the result does not depend on what
        // the failed conversion may have left in it.
        aTrsf = gp_Trsf();
    }
    theTransformation = ModelData_Transformation (aTrsf);
    // True even after a reported loss: the callers keep the instance, placed as well as the values
    // allow.
    return true;
}

bool ModelData_XmlModelParser::ParseColorValue (const LDOM_Element& theElement, ModelData_ColorObject& theColor)
{
    // Opaque black is only the starting value for the read. A colour whose value does not read
    // gives false, and ParseSection then drops the item.
    ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
    if (!X::PasteFrom (theElement, X::ValueString(), aColor)) {
        return false;
    }
    theColor.Set (aColor);
    return true;
}

bool ModelData_XmlModelParser::ParseMaterialValue (const LDOM_Element& theElement, ModelData_MaterialObject& theMaterial)
{
    ModelData_Color anAmbient (0.f, 0.f, 0.f, 1.f), aDiffuse (0.f, 0.f, 0.f, 1.f);
    ModelData_Color aSpecular (0.f, 0.f, 0.f, 1.f), anEmission (0.f, 0.f, 0.f, 1.f);
    float aShininess = 0.f;
    // All five values are required, and the first that does not read ends the chain. The material
    // is therefore replaced as a whole or not at all.
    if (!X::PasteFrom (theElement, X::AmbientString(), anAmbient) || !X::PasteFrom (theElement, X::DiffuseString(), aDiffuse)
        || !X::PasteFrom (theElement, X::SpecularString(), aSpecular)
        || !X::PasteFrom (theElement, X::EmissionString(), anEmission)
        || !X::PasteFrom (theElement, X::ShininessString(), aShininess)) {
        return false;
    }
    theMaterial.Value() = ModelData_Material (anAmbient, aDiffuse, aSpecular, anEmission, aShininess);
    return true;
}

// The value comes back in the form the DOM holds it, which may be null or a number, so callers
// pass it through ValueText before using it as characters.
LDOMString ModelData_XmlModelParser::TextContent (const LDOM_Element& theElement)
{
    return X::GetStringValue (theElement);
}

// Counts child nodes of every kind, text included, which makes it an upper bound for the number of
// items. ReserveSize and the progress ranges of the older layout rely on it.
size_t ModelData_XmlModelParser::CountChildren (const LDOM_Node& theNode)
{
    size_t aCount = 0;
    // A null node has no children; the test lets callers pass the result of a failed FindChild.
    if (theNode.isNull()) {
        return aCount;
    }
    for (LDOM_Node aChild = theNode.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        ++aCount;
    }
    return aCount;
}

// Adds one typed property to the table. A value that does not read is replaced by a zero, an empty
// text or a default box, so the property keeps its name and type; without a type or a name, or
// with a type not listed here, nothing is added.
void ModelData_XmlModelParser::ParseProperty (const LDOM_Element& theElement, ModelData_PropertyTable& theTable)
{
    using namespace ModelData_XmlModelParserTools;
    const LDOMString aType = theElement.getAttribute (X::TypeString());
    Base_UTF16String aName;
    if (aType == NULL || !X::PasteFrom (theElement, X::NameString(), aName)) {
        return;
    }
    // Number, text, time and point types take their value from the element's text; the box is the
    // exception and keeps its corners in child elements.
    const LDOMString aValue = X::GetStringValue (theElement);
    std::string aText;
    const bool hasText = ValueText (aValue, aText);
    if (aType.equals (X::I32TypeString())) {
        int anInt = 0;
        // "12" gives 12 and "12abc" also gives 12, as ScanInteger stops at the first character
        // that is no digit. "abc" gives 0.
        if (!hasText || !ScanInteger (aText.c_str(), anInt)) {
            anInt = 0;
        }
        theTable.Add (aName, anInt);
    } else if (aType.equals (X::I64TypeString())) {
        long aLong = 0;
        // The accepted range is that of long, which differs between platforms: 64 bits on common
        // Unix systems, 32 bits on Windows.
        if (!hasText || !ScanInteger (aText.c_str(), aLong)) {
            aLong = 0;
        }
        theTable.Add (aName, aLong);
    } else if (aType.equals (X::FloatTypeString())) {
        const char* aCursor = aText.c_str();
        double aDouble = 0.;
        if (!hasText || !Base_Helper::Convert (aCursor, aDouble)) {
            aDouble = 0.;
        }
        // The text is read in double precision and narrowed afterwards. The cast also picks the
        // table's float overload, so the property keeps the type the file gave it.
        theTable.Add (aName, static_cast<float> (aDouble));
    } else if (aType.equals (X::DoubleTypeString())) {
        const char* aCursor = aText.c_str();
        double aDouble = 0.;
        if (!hasText || !Base_Helper::Convert (aCursor, aDouble)) {
            aDouble = 0.;
        }
        theTable.Add (aName, aDouble);
    } else if (aType.equals (X::TimeTypeString())) {
        long aLong = 0;
        if (!hasText || !ScanInteger (aText.c_str(), aLong)) {
            aLong = 0;
        }
        // The wrapper type tells the table that this is a time; a bare number would be added as an
        // integer property.
        theTable.Add (aName, ModelData_PropertyTable::TimeType (static_cast<time_t> (aLong)));
    } else if (aType.equals (X::UTF16CharPtrTypeString())) {
        Base_UTF16String aString;
        // A text property may consist of digits and then be held as a number, so the raw
        // characters are used only when there are some. The number case is handled in the last
        // branch.
        if (aValue != NULL && aValue.Type() != LDOMBasicString::LDOM_Integer) {
            const char* aRaw = aValue.GetString();
            // "##" at the start marks the DOM's own coded form for Unicode, which the conversion
            // of the DOM string to an extended string takes apart. The second character is looked
            // at only after the first matched, so a text of one character is not read past its
            // end.
            if (aRaw != nullptr && !(aRaw[0] == '#' && aRaw[1] == '#')) {
                // Plain texts are UTF-8 (the writer's non-ASCII texts take the "##" form).
                aString = Base_UTF16String (TCollection_ExtendedString (aRaw, Standard_True));
            } else {
                aString = Base_UTF16String (static_cast<TCollection_ExtendedString> (aValue));
            }
        } else if (hasText) {
            // A text such as "123" arrives here as a number and becomes the string "123" again.
            aString = Base_UTF16String (aText.c_str());
        }
        theTable.Add (aName, aString);
    } else if (aType.equals (X::PointTypeString())) {
        gp_XYZ aPoint (0., 0., 0.);
        const char* aCursor = aText.c_str();
        if (!hasText || !Base_Helper::Convert (aCursor, aPoint)) {
            // A failed conversion may have filled some of the coordinates, so the point is set
            // back as a whole: "1 2 x" gives the origin, not a half-read point.
            aPoint = gp_XYZ (0., 0., 0.);
        }
        theTable.Add (aName, ModelData_Point (aPoint.X(), aPoint.Y(), aPoint.Z()));
    } else if (aType.equals (X::BoxTypeString())) {
        // The box is replaced only when both corners exist and both convert. Otherwise the
        // property is added with the box as its default constructor makes it.
        ModelData_Box aBox;
        const LDOM_Element aMin = FindChild (theElement, X::MinCornerTypeString());
        const LDOM_Element aMax = FindChild (theElement, X::MaxCornerTypeString());
        std::string aMinText, aMaxText;
        if (!aMin.isNull() && !aMax.isNull() && ValueText (X::GetStringValue (aMin), aMinText)
            && ValueText (X::GetStringValue (aMax), aMaxText)) {
            gp_XYZ aMinPoint, aMaxPoint;
            const char* aMinCursor = aMinText.c_str();
            const char* aMaxCursor = aMaxText.c_str();
            // Each conversion moves its own cursor, and both must succeed, since a box with one
            // corner read and one left at zero would be a wrong box, not a missing one.
            if (Base_Helper::Convert (aMinCursor, aMinPoint) && Base_Helper::Convert (aMaxCursor, aMaxPoint)) {
                aBox = ModelData_Box (ModelData_Point (aMinPoint.X(), aMinPoint.Y(), aMinPoint.Z()),
                                      ModelData_Point (aMaxPoint.X(), aMaxPoint.Y(), aMaxPoint.Z()));
            }
        }
        theTable.Add (aName, aBox);
    }
}

// Makes the provider but does not link it to the element it describes, for which the two layouts
// have different means: the section reader stores the element's index next to it, the older reader
// calls SetRef. An unknown or missing type gives null.
std::shared_ptr<ModelData_RefPropertyProvider> ModelData_XmlModelParser::CreatePropertyProvider (const LDOM_Element& theElement)
{
    const LDOMString aType = theElement.getAttribute (X::TypeString());
    if (aType == NULL) {
        return std::shared_ptr<ModelData_RefPropertyProvider>();
    }
    if (aType.equals (X::BoundingBoxString())) {
        return std::make_shared<ModelData_BoundingBoxProvider>();
    }
    if (aType.equals (X::ValidationPropertyString())) {
        // The mask says which properties the provider is to deal with; a file without one gets 0.
        return std::make_shared<ModelData_ValidationPropertyProvider> (IntAttribute (theElement, X::MaskString(), 0));
    }
    return std::shared_ptr<ModelData_RefPropertyProvider>();
}

// --- shape references and meshes ------------------------------------------------------------

ModelData_XmlModelParser::ShapeRef ModelData_XmlModelParser::ParseShapeRef (const char*& theCursor)
{
    // This is the answer for a reference that cannot be read. The number and the location are
    // overwritten only if their parts of the text scan.
    ShapeRef aRef (-1, -1, 3);
    // A null cursor is the end mark for the caller's loop, so a cursor at the end of the text is
    // turned into one.
    if (theCursor == nullptr || *theCursor == '\0') {
        theCursor = nullptr;
        return aRef;
    }
    // References are separated by spaces; the last one runs to the end of the text.
    const char* aSpace = std::strchr (theCursor, ' ');
    const char* anEnd = aSpace != nullptr ? aSpace : theCursor + std::strlen (theCursor);
    const std::string aToken (theCursor, anEnd);
    // The first character of a reference gives the orientation, and the number starts after it. In
    // "+12(3)" the "+" is the orientation, 12 the shape and 3 the location.
    aRef.myOrientation = static_cast<int32_t> (X::Orientation (aToken[0]));
    // The number and, in parentheses, the location; each stays at its
    // default when it does not read.
    const size_t aParen = aToken.find ('(', 1);
    // For "+12(3)" the parenthesis is at 3, so two characters from position 1 are taken: "12".
    // Without a parenthesis the number runs to the end of the reference.
    const std::string aNumber = aToken.substr (1, aParen == std::string::npos ? std::string::npos : aParen - 1);
    // The number must fill its place: "31e300" is no shape number, where
    // reading its "31" gave the body another shape of its set as its root.
    const size_t aDigits = !aNumber.empty() && (aNumber[0] == '-' || aNumber[0] == '+') ? 1 : 0;
    // There must be a digit behind the optional sign and nothing but digits up to the end of the
    // number.
    const bool   isWhole = aNumber.size() > aDigits && aNumber.find_first_not_of ("0123456789", aDigits) == std::string::npos;
    // Even an all-digit number can fail here, when it does not fit the field; the shape then stays
    // at its default. The location is read only for a shape number that did read.
    if (isWhole && ModelData_XmlModelParserTools::ScanInteger (aNumber.c_str(), aRef.myShape) && aParen != std::string::npos) {
        // The scan starts behind the parenthesis and stops by itself at the closing one: "3)"
        // gives 3.
        ModelData_XmlModelParserTools::ScanInteger (aToken.c_str() + aParen + 1, aRef.myLocation);
    }
    if (aSpace == nullptr) {
        theCursor = nullptr;
        return aRef;
    }
    // A run of spaces counts as one separator. With spaces at the end of the text the cursor comes
    // to rest on the final zero, which the loop in ParseShapeRefList takes as the end.
    while (*aSpace == ' ') {
        ++aSpace;
    }
    theCursor = aSpace;
    return aRef;
}

// Splits an attribute into its references by calling ParseShapeRef until the cursor runs out. The
// order of the file is kept, and a reference that does not read stays in the list with its
// defaults.
ModelData_XmlModelParser::ShapeRefList ModelData_XmlModelParser::ParseShapeRefList (const LDOMString& theText)
{
    ShapeRefList aList;
    // A value held as a number is nothing but digits and so lacks the orientation character in
    // front; it is taken as no list at all.
    if (theText == NULL || theText.Type() == LDOMBasicString::LDOM_Integer) {
        return aList;
    }
    const char* aCursor = theText.GetString();
    // The call moves the cursor past one reference or sets it to null, which is what brings the
    // loop to its end.
    while (aCursor != nullptr && *aCursor != '\0') {
        aList.push_back (ParseShapeRef (aCursor));
    }
    return aList;
}

// Overwrites the caller's parameters with what the file gives. The result is always true: each
// value has a fallback, so a damaged element still leaves usable parameters.
bool ModelData_XmlModelParser::ParseMesherParameters (const LDOM_Element& theElement, ModelAlgo_BRepMesherParameters& theParameters)
{
    bool aMerge = false;
    X::PasteFrom (theElement, X::MergeFaceSetsString(), aMerge);
    theParameters.MergeFaceSets() = aMerge;
    // 3 stands for deflections given one by one, and it is also the fallback for an element
    // without a granularity.
    int aGranularity = IntAttribute (theElement, X::GranularityString(), 3);
    if (aGranularity < 0 || aGranularity > 3) {
        // Not a granularity of the kit: the deflections below decide.
        aGranularity = 3;
    }
    theParameters.SetGranularity (static_cast<ModelAlgo_BRepMesherParameters::Granularity> (aGranularity));
    // For 0 to 2 the granularity settles the deflections, and any that the file gives beside it
    // are not read.
    if (aGranularity == 3) {
        bool isRelative = false;
        X::PasteFrom (theElement, X::RelativeString(), isRelative);
        theParameters.SetIsRelativeChordalDeflection (isRelative);
        double aChordal = 0.;
        X::PasteFrom (theElement, X::ChordalString(), aChordal);
        theParameters.SetChordalDeflection (aChordal);
        // Without an angular deflection the chordal value is used for it as well: a chordal
        // deflection of 0.2 alone sets both to 0.2.
        double anAngular = aChordal;
        X::PasteFrom (theElement, X::AngularString(), anAngular);
        theParameters.SetAngularDeflection (anAngular);
    }
    int aVersion = 0;
    // A version outside 1 to 3 is ignored, so the cast cannot yield a value beyond the three
    // accepted ones and the parameters keep the version they came with.
    if (X::PasteFrom (theElement, X::VersionString(), aVersion) && aVersion >= 1 && aVersion <= 3) {
        theParameters.SetTriangulatorVersion (static_cast<ModelAlgo_BRepMesherParameters::TriangulatorVersion> (aVersion));
    }
    return true;
}

// Decodes the text of a single node into a geometry node. Each failure gives a null handle, which
// SetGeometry and the callers' null tests take as "nothing here".
opencascade::handle<X3DRendering_X3DGeometryNode> ModelData_XmlModelParser::ParseMeshPayload (const LDOM_Node& theNode,
                                                                                             int theVersion)
{
    std::string aText;
    if (!ModelData_XmlModelParserTools::ValueText (theNode.getNodeValue(), aText)) {
        return opencascade::handle<X3DRendering_X3DGeometryNode>();
    }
    ModelData_X3DStorage aStorage;
    // The file's version is handed on to the storage, so this must be the version read from the
    // header and not a fixed number.
    if (!aStorage.Retrieve (aText.c_str(), aText.size(), theVersion)) {
        return opencascade::handle<X3DRendering_X3DGeometryNode>();
    }
    return aStorage.Get();
}

opencascade::handle<X3DCore_X3DNode> ModelData_XmlModelParser::ParseX3DElement (const LDOM_Element& theElement)
{
    // The writer stores X3D elements in the model's own units.
    opencascade::handle<X3DXml_RMapper> aMapper = new X3DXml_RMapper();
    aMapper->Init (opencascade::handle<X3DBase_Document>());
    // A factor of 1 leaves the coordinates as they are written; any other value would scale the
    // mesh against the B-rep data beside it.
    aMapper->UnitCoef = 1.;
    // The handle starts null and stays so if the mapper makes no node from the element; that null
    // is the callers' sign of failure.
    opencascade::handle<X3DCore_X3DNode> aNode;
    aMapper->Paste (theElement, aNode);
    return aNode;
}

// The cast gives null for an X3D node that is no geometry, such as a shape or a group, so one null
// test covers both a failed read and a node of the wrong kind.
opencascade::handle<X3DRendering_X3DGeometryNode> ModelData_XmlModelParser::ParseX3DGeometry (const LDOM_Element& theElement)
{
    return opencascade::handle<X3DRendering_X3DGeometryNode>::DownCast (ParseX3DElement (theElement));
}

// Turns a texture path from the file into one below theDirectory, or into an empty string if that
// cannot be done. A path that leads elsewhere is cut down to its file name first; after that,
// links on the disk are checked, which the text of the path cannot show.
Base_UTF16String ModelData_XmlModelParser::ResolveTexturePath (const Base_UTF16String& thePath,
                                                               const Base_UTF16String& theDirectory)
{
    const Base_UTF16String::StringType& aPath = thePath.String();
    Base_UTF16String                    aName = thePath;
    if (ModelData_XmlModelParserTools::IsAbsoluteOrClimbing (aPath)) {
        size_t aStart = 0;
        // Finds the start of the last part, whichever separator was used: "C:\img\wood.png" leaves
        // "wood.png", and "../maps/a.png" leaves "a.png".
        for (size_t i = 0; i < aPath.size(); ++i) {
            if (aPath[i] == '/' || aPath[i] == '\\') {
                aStart = i + 1;
            }
        }
        aName.String() = aPath.substr (aStart);
        // A path that ends in a separator has no file name, and a last part of ".." would climb
        // again; neither names a file in the folder.
        if (aName.String().empty() || aName == Base_UTF16String ("..")) {
            return Base_UTF16String();
        }
        VELTO_LOG_WARNING ("The texture path \"" << thePath << "\" leads out of the model's folder: only \"" << aName
                           << "\" in that folder is used");
    }
    // The text stays inside the folder; a link there may not.
    const Base_UTF16String aResolved = theDirectory + aName;
    // The directory and the name were joined as plain text, so theDirectory has to bring its own
    // separator at the end. When it is empty the path is relative to the current folder, which the
    // link check below needs under a name: ".".
    const std::string      aFolder   = theDirectory.IsEmpty() ? std::string (".") : std::string (theDirectory.ToUTF8().Data());
    // The check works on the joined path and has to come after the name was settled; a path
    // refused here gives the empty string, not a shortened name.
    if (X3DTexturing_TextureHelper::LeadsOutOf (aResolved.ToUTF8().Data(), aFolder)) {
        VELTO_LOG_WARNING ("The texture path \"" << thePath << "\" leads out of the model's folder through a link: it is not used");
        return Base_UTF16String();
    }
    return aResolved;
}

// --- sections ------------------------------------------------------------------------------------

void ModelData_XmlModelParser::Parse (ColorRecords& theColors)
{
    // A colour needs nothing besides its value, so the lambda ignores the record. ParseSection has
    // already put the index into it.
    ModelData_XmlModelParserTools::ParseSection (
        myRoot, X::ColorsString(), X::ColorString(), theColors, Base_ProgressStatus(),
        [] (const LDOM_Element& theElement, ModelData_ColorObject& theColor, ModelData_FileModel::Object&) {
            return ParseColorValue (theElement, theColor);
        });
}

// Works as for the colours. A material with one of its five values missing is left out, and an
// appearance that names its index then finds no record under it.
void ModelData_XmlModelParser::Parse (MaterialRecords& theMaterials)
{
    ModelData_XmlModelParserTools::ParseSection (
        myRoot, X::MaterialsString(), X::MaterialString(), theMaterials, Base_ProgressStatus(),
        [] (const LDOM_Element& theElement, ModelData_MaterialObject& theMaterial, ModelData_FileModel::Object&) {
            return ParseMaterialValue (theElement, theMaterial);
        });
}

void ModelData_XmlModelParser::Parse (AppearanceRecords& theAppearances)
{
    ModelData_XmlModelParserTools::ParseSection (
        myRoot, X::AppearancesString(), X::AppearanceString(), theAppearances, Base_ProgressStatus(),
        [] (const LDOM_Element& theElement, ModelData_Appearance& theAppearance, ModelData_FileModel::Appearance& theRecord) {
            // Line properties are the one part of an appearance that is stored inline. Each such
            // element is set on the appearance as a whole, so the last one counts.
            for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
                if (!IsElement (aChild, X::LinePropertiesString())) {
                    continue;
                }
                const LDOM_Element& anElement = AsElement (aChild);
                // A fresh object supplies the defaults for whichever of type and width the element
                // does not give.
                ModelData_LineProperties aLine;
                int aType = 0;
                if (X::PasteFrom (anElement, X::TypeString(), aType)) {
                    aLine.Type() = static_cast<ModelData_LineProperties::LineType> (aType);
                }
                X::PasteFrom (anElement, X::WidthString(), aLine.WidthScaleFactor());
                theAppearance.Set (aLine);
            }
            // Colour, material and textures are kept as indices into their own sections. Nothing
            // is looked up here, so those sections may be read before or after this one.
            theRecord.GenericColor = IntAttribute (theElement, X::ColorString(), -1);
            theRecord.Material = IntAttribute (theElement, X::MaterialString(), -1);
            ModelData_XmlModelParserTools::AppendIndices (theElement, X::TexturesString(), theRecord.Textures);
            // An appearance with nothing in it is still kept, because other records may name its
            // index.
            return true;
        });
}

void ModelData_XmlModelParser::Parse (PropertyRecords& theTables)
{
    ModelData_XmlModelParserTools::ParseSection (
        myRoot, X::PropertiesString(), X::PTString(), theTables, Base_ProgressStatus(),
        [] (const LDOM_Element& theElement, ModelData_PropertyTable& theTable, ModelData_FileModel::PropertyTable& theRecord) {
            // The properties go straight into the table. The providers are gathered in a second
            // pass, which keeps their order among themselves whatever stands between them.
            for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
                if (IsElement (aChild, X::PropertyString())) {
                    ParseProperty (AsElement (aChild), theTable);
                }
            }
            for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
                if (!IsElement (aChild, X::PropertyProviderString())) {
                    continue;
                }
                const std::shared_ptr<ModelData_RefPropertyProvider> aProvider = CreatePropertyProvider (AsElement (aChild));
                // A provider of a type this reader does not know is dropped without a message; the
                // rest of the table is kept.
                if (aProvider) {
                    // The provider is stored with the index of the scene element it describes, as
                    // that element need not have been read yet. -1 means the file names none.
                    theRecord.Providers.emplace_back (aProvider, IntAttribute (AsElement (aChild), X::RefString(), -1));
                }
            }
            return true;
        });
}

void ModelData_XmlModelParser::Parse (LayerRecords& theLayers)
{
    // The version is copied into a local so that the lambda captures a number and not the parser.
    const int aVersion = myVersion;
    ModelData_XmlModelParserTools::ParseSection (
        myRoot, X::LayersString(), X::LayerString(), theLayers, Base_ProgressStatus(),
        [aVersion] (const LDOM_Element& theElement, ModelData_Layer& theLayer, ModelData_FileModel::Layer& theRecord) {
            const LDOMString aVisible = theElement.getAttribute (X::IsVisibleString());
            // The flag is the letter "T" or "F". A number, an empty value or any other text leaves
            // the layer's visibility as it was created.
            if (aVisible != NULL && aVisible.Type() != LDOMBasicString::LDOM_Integer && aVisible.GetString() != nullptr) {
                const std::string aText (aVisible.GetString());
                if (aText == "T" || aText == "F") {
                    theLayer.IsVisible() = aText == "T";
                }
            }
            // Up to version 506 the layer itself lists its elements. For later versions the link
            // is taken from the other side alone: from the "layers" lists that scene elements and
            // subshapes carry.
            if (aVersion <= 506) {
                ModelData_XmlModelParserTools::AppendIndices (theElement, X::RefsString(), theRecord.Elements);
            }
            return true;
        });
}

// Reads parts, assemblies and instances into one flat list. The tree exists only as indices:
// roots, the instances of an assembly, and what an instance refers to. An element may therefore
// name another that stands further down in the file.
void ModelData_XmlModelParser::Parse (SceneGraphRecords& theElements, IndexList& theRoots)
{
    using namespace ModelData_XmlModelParserTools;
    const LDOM_Element aGraph = FindChild (myRoot, X::SceneGraphString());
    if (aGraph.isNull()) {
        return;
    }
    theElements.reserve (theElements.size() + ReserveSize (aGraph));
    // The roots are indices into the same list, given as an attribute of the graph element itself
    // and not marked on the elements.
    AppendIndices (aGraph, X::RootsString(), theRoots);
    for (LDOM_Node aChild = aGraph.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (!IsElement (aChild)) {
            continue;
        }
        const LDOM_Element& anElement = AsElement (aChild);
        // The record is built as its own kind and then held through the common base, so the shared
        // attributes can be filled in at one place below.
        std::shared_ptr<ModelData_FileModel::SceneGraphElement> aRecord;
        if (IsElement (aChild, X::PartString())) {
            auto aPart = std::make_shared<ModelData_FileModel::Part>();
            AppendIndices (anElement, X::RepresentationsString(), aPart->Representations);
            aRecord = aPart;
        } else if (IsElement (aChild, X::AssemblyString())) {
            auto anAssembly = std::make_shared<ModelData_FileModel::Assembly>();
            AppendIndices (anElement, X::ChildrenString(), anAssembly->Instances);
            aRecord = anAssembly;
        } else if (IsElement (aChild, X::InstanceString())) {
            auto anInstance = std::make_shared<ModelData_FileModel::Instance>();
            anInstance->Reference = IntAttribute (anElement, X::RefString(), -1);
            for (LDOM_Node aTrsf = anElement.getFirstChild(); !aTrsf.isNull(); aTrsf = aTrsf.getNextSibling()) {
                if (IsElement (aTrsf, X::TransformationString())) {
                    // The transformation is allocated only when the file has one, so a null
                    // pointer means "no placement given", which can be told from an identity. Of
                    // several, the last counts.
                    anInstance->Transformation.reset (new ModelData_Transformation());
                    ParseTransformation (AsElement (aTrsf), *anInstance->Transformation);
                }
            }
            aRecord = anInstance;
        } else {
            // Unknown elements leave here, before the common part, so aRecord is not null below.
            continue;
        }
        // Unlike the items of ParseSection, an element without a readable index is kept; it just
        // cannot be named by others.
        X::PasteFrom (anElement, X::IndexString(), aRecord->Index);
        aRecord->Name = ParseNameAttribute (anElement);
        X::PasteFrom (anElement, X::GuidString(), aRecord->Guid);
        aRecord->Attributes.Appearance = IntAttribute (anElement, X::AppearanceString(), -1);
        aRecord->Attributes.Properties = IntAttribute (anElement, X::PropertyString(), -1);
        // Links to PMI tables are read from version 510 on. This is the same limit as in the
        // reader of the tables, so a link is not taken from a file whose tables are not read.
        if (myVersion >= 510) {
            aRecord->Attributes.PMI = IntAttribute (anElement, X::PMITableString(), -1);
        }
        AppendIndices (anElement, X::LayersString(), aRecord->Attributes.Layers);
        theElements.push_back (aRecord);
    }
}

// Reads file and pixmap textures, which share their parameters but not their content. It has its
// own loop instead of ParseSection because the section holds items of two names. A texture whose
// content or index does not read is left out; for a filter or wrap mode the default is enough.
void ModelData_XmlModelParser::Parse (TextureRecords& theTextures)
{
    using namespace ModelData_XmlModelParserTools;
    const LDOM_Element aSection = FindChild (myRoot, X::TexturesString());
    if (aSection.isNull()) {
        return;
    }
    theTextures.reserve (theTextures.size() + ReserveSize (aSection));
    for (LDOM_Node aChild = aSection.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (!IsElement (aChild)) {
            continue;
        }
        const LDOM_Element& anElement = AsElement (aChild);
        ModelData_Texture aTexture;
        if (IsElement (aChild, X::FileTextureString())) {
            Base_UTF16String aPath;
            X::PasteFrom (anElement, X::FilePathString(), aPath);
            // The path is resolved against the folder of the model at once, so the texture does
            // not carry the raw path from the file.
            aTexture = ModelData_FileTexture (ResolveTexturePath (aPath, myDirectory));
        } else if (IsElement (aChild, X::PixMapTextureString())) {
            std::string aText;
            if (!ValueText (TextContent (anElement), aText)) {
                continue;
            }
            ModelData_PixMapDataStorage aStorage;
            if (!aStorage.Retrieve (aText.c_str(), aText.size(), 1)) {
                continue;
            }
            ModelData_PixMap aPixMap = aStorage.PixMap();
            // Decoding can succeed and still give no pixmap; the implementation is used below, so
            // this has to be known first.
            if (aPixMap.IsNull()) {
                continue;
            }
            // The pointer leads to the pixmap's own implementation, so the format and size set
            // through it are part of aPixMap when the texture is made from it.
            ModelData_PixMapImpl* anImpl = static_cast<ModelData_PixMapImpl*> (aPixMap.Impl());
            int aFormat = 0;
            // Format, width and height given as attributes replace those that came with the data;
            // an attribute that is missing leaves the decoded one in place.
            if (X::PasteFrom (anElement, X::FormatString(), aFormat)) {
                anImpl->myFormat = static_cast<ModelData_PixelFormat> (aFormat);
            }
            unsigned long aWidth = 0, aHeight = 0;
            if (X::PasteFrom (anElement, X::WidthString(), aWidth)) {
                anImpl->myWidth = aWidth;
            }
            if (X::PasteFrom (anElement, X::HeightString(), aHeight)) {
                anImpl->myHeight = aHeight;
            }
            // Users of the pixmap read width x height pixels: a size that the
            // bytes cannot fill is not taken.
            const uint64_t aPixel = anImpl->PixelSize();
            // The product may wrap around for a huge width. Unsigned wrapping is well defined, and
            // the first test below finds it before the value is relied on.
            const uint64_t aWidthBytes = anImpl->myWidth * aPixel;
            // The divisions ask whether a product would exceed 64 bits without forming it, and
            // they must stand before the last comparison. With 4 bytes per pixel, 100 by 50 pixels
            // need 20000 bytes, so a buffer of 19999 is skipped.
            if ((aPixel != 0 && anImpl->myWidth > std::numeric_limits<uint64_t>::max() / aPixel)
                || (aWidthBytes != 0 && anImpl->myHeight > std::numeric_limits<uint64_t>::max() / aWidthBytes)
                || aWidthBytes * anImpl->myHeight > anImpl->myData.size()) {
                VELTO_LOG_WARNING ("A pixmap texture of the native XML file is smaller than its size: skipped");
                continue;
            }
            aTexture = ModelData_PixMapTexture (aPixMap);
        } else {
            continue;
        }
        ModelData_FileModel::Object aRecord;
        // Name and GUID are written only now, since aTexture had no object behind it until its
        // content was known.
        if (!ParseIndexedObject (anElement, aTexture, aRecord)) {
            continue;
        }
        // The parameters start with their defaults, and each attribute replaces one of them only
        // if it reads.
        ModelData_TextureParameters aParameters ((ModelData_BaseObject::initialized()));
        bool aMipmaps = false;
        if (X::PasteFrom (anElement, X::TextureGenerateMipMapsString(), aMipmaps)) {
            aParameters.SetGenerateMipmaps (aMipmaps);
        }
        // One variable serves several attributes in turn. That works because its value is used
        // only inside the branch of a successful read.
        int aValue = 0;
        if (X::PasteFrom (anElement, X::TextureMagFilterString(), aValue)) {
            aParameters.SetMagnificationFilter (static_cast<ModelData_TextureMagnificationFilter> (aValue));
        }
        if (X::PasteFrom (anElement, X::TextureMinFilterString(), aValue)) {
            aParameters.SetMinificationFilter (static_cast<ModelData_TextureMinificationFilter> (aValue));
        }
        // Both wrap modes are set in one call, so the current ones are fetched first: a file that
        // gives just U keeps the default for V.
        ModelData_TextureWrapMode aWrapU = aParameters.WrapModeU(), aWrapV = aParameters.WrapModeV();
        if (X::PasteFrom (anElement, X::TextureWrapModeUString(), aValue)) {
            aWrapU = static_cast<ModelData_TextureWrapMode> (aValue);
        }
        if (X::PasteFrom (anElement, X::TextureWrapModeVString(), aValue)) {
            aWrapV = static_cast<ModelData_TextureWrapMode> (aValue);
        }
        aParameters.SetWrapMode (aWrapU, aWrapV);
        if (X::PasteFrom (anElement, X::TextureBlendModeString(), aValue)) {
            aParameters.SetBlendMode (static_cast<ModelData_TextureBlendMode> (aValue));
        }
        if (X::PasteFrom (anElement, X::TextureMappingModeString(), aValue)) {
            aParameters.SetMappingMode (static_cast<ModelData_TextureMappingMode> (aValue));
        }
        float aRotation = 0.f;
        if (X::PasteFrom (anElement, X::RotationString(), aRotation)) {
            aParameters.SetRotation (aRotation);
        }
        // Scale and translation are two numbers each and share this variable in the same way as
        // aValue above.
        gp_XY aPair;
        if (X::PasteFrom (anElement, X::ScaleString(), aPair)) {
            aParameters.SetScale (aPair.X(), aPair.Y());
        }
        if (X::PasteFrom (anElement, X::TranslationString(), aPair)) {
            aParameters.SetTranslation (aPair.X(), aPair.Y());
        }
        aTexture.SetType (static_cast<ModelData_TextureType> (IntAttribute (anElement, X::TypeString(), 0)));
        // The parameters are handed over when they are complete; changes to aParameters belong
        // above this line.
        aTexture.SetParameters (aParameters);
        theTextures.emplace_back (aTexture, aRecord);
    }
}

// --- representations ------------------------------------------------------------------------------

void ModelData_XmlModelParser::Parse (BRepRecords& theBReps, const Base_ProgressStatus& theStatus)
{
    // As for the layers, the lambda gets a copy of the version, which decides below whether PMI
    // links are read.
    const int aVersion = myVersion;
    ModelData_XmlModelParserTools::ParseSection (
        myRoot, X::BRepsString(), X::BRepString(), theBReps, theStatus,
        [aVersion] (const LDOM_Element& theElement, ModelData_BRepRepresentation&,
                    ModelData_FileModel::BRepRepresentation& theRecord) {
            using namespace ModelData_XmlModelParserTools;
            // The roots are references into the shape data of the same element. They are only
            // split up here and need no shapes to exist yet.
            const ShapeRefList aRoots = ParseShapeRefList (theElement.getAttribute (X::RootsString()));
            theRecord.Roots.assign (aRoots.begin(), aRoots.end());
            for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
                if (IsElement (aChild, X::ShapeDataString())) {
                    // The shape data is stored as text and not decoded at this point. The shared
                    // buffer lets it be handed on without copying what may be the largest part of
                    // the file.
                    auto aBuffer = std::make_shared<ModelData_FileModel::BRepRepresentation::DataBuffer>();
                    // The outcome is not tested: an element without text leaves an empty buffer,
                    // and the representation is still recorded.
                    ValueText (TextContent (AsElement (aChild)), aBuffer->Data());
                    theRecord.Data = aBuffer;
                } else if (IsElement (aChild, X::SubshapesString())) {
                    const LDOM_Element& aSubshapes = AsElement (aChild);
                    // The section holds elements of several names, so all of them are looked at
                    // and the name sets the type below.
                    theRecord.Subshapes.reserve (theRecord.Subshapes.size() + ReserveSize (aSubshapes));
                    for (LDOM_Node aNode = aSubshapes.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
                        if (!IsElement (aNode)) {
                            continue;
                        }
                        const LDOM_Element& anElement = AsElement (aNode);
                        ModelData_FileModel::BRepRepresentation::Subshape aSubshape;
                        // The record starts with a reference that names no shape. A body list
                        // keeps it, as its branch does not read one.
                        aSubshape.Ref = ShapeRef (-1, -1, 3);
                        if (IsElement (aNode, X::BodyListString())) {
                            aSubshape.Type = ModelData_ST_BodyList;
                        } else {
                            // Only bodies are told apart by name. For any other element the type
                            // is left undefined, and the reference alone says which shape is
                            // meant.
                            aSubshape.Type = IsElement (aNode, X::BodyString()) ? ModelData_ST_Body : ModelData_ST_Undefined;
                            const LDOMString aRefText = anElement.getAttribute (X::RefString());
                            // A value held as a number has no orientation character and cannot be
                            // a reference, as in ParseShapeRefList.
                            if (aRefText != NULL && aRefText.Type() != LDOMBasicString::LDOM_Integer) {
                                // ParseShapeRef moves the cursor it is given, so it gets a
                                // variable of its own. The characters belong to aRefText, which
                                // must stay alive until the call is done.
                                const char* aCursor = aRefText.GetString();
                                aSubshape.Ref = ParseShapeRef (aCursor);
                            }
                        }
                        aSubshape.Name = ParseNameAttribute (anElement);
                        aSubshape.Attributes.Appearance = IntAttribute (anElement, X::AppearanceString(), -1);
                        aSubshape.Attributes.Properties = IntAttribute (anElement, X::PropertyString(), -1);
                        if (aVersion >= 510) {
                            // A subshape can be tied to several PMI data, so this is a list, while
                            // a scene element has a single index in the attribute of the same
                            // name.
                            AppendIndices (anElement, X::PMITableString(), aSubshape.Attributes.PMIData);
                        }
                        AppendIndices (anElement, X::LayersString(), aSubshape.Attributes.Layers);
                        theRecord.Subshapes.push_back (std::move (aSubshape));
                    }
                }
            }
            return true;
        });
}

void ModelData_XmlModelParser::Parse (PolyRecords& thePolys, const Base_ProgressStatus& theStatus)
{
    // The version is needed inside the lambda to decode mesh payloads, so it is captured by value.
    const int aVersion = myVersion;
    ModelData_XmlModelParserTools::ParseSection (
        myRoot, X::PolysString(), X::PolyString(), thePolys, theStatus,
        [aVersion] (const LDOM_Element& theElement, ModelData_PolyRepresentation&,
                    ModelData_FileModel::PolyRepresentation& theRecord) {
            using namespace ModelData_XmlModelParserTools;
            for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
                if (IsElement (aChild, X::ParamString())) {
                    // The parameters are created only when the file has them, and they start from
                    // the fine preset; ParseMesherParameters then overwrites what it reads.
                    theRecord.Parameters = boost::make_shared<ModelAlgo_BRepMesherParameters> (ModelAlgo_BRepMesherParameters::Fine, true);
                    ParseMesherParameters (AsElement (aChild), *theRecord.Parameters);
                } else if (IsElement (aChild, X::PolyProviderString())) {
                    const LDOM_Element& anElement = AsElement (aChild);
                    const LDOMString aType = anElement.getAttribute (X::TypeString());
                    // A provider of any other type is passed over without a message; the remaining
                    // children are still read.
                    if (aType == NULL || !aType.equals (X::BRepTriangulationString())) {
                        continue;
                    }
                    ModelData_FileModel::PolyRepresentation::BRepTriangulationProvider aProvider;
                    // The same fine preset is the fallback for a provider element that has no
                    // parameters inside.
                    aProvider.Parameters = ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true);
                    // The B-rep to be meshed is named by its index in the B-rep section and looked
                    // up later.
                    aProvider.BRep = IntAttribute (anElement, X::BRepString(), -1);
                    for (LDOM_Node aParam = anElement.getFirstChild(); !aParam.isNull(); aParam = aParam.getNextSibling()) {
                        if (IsElement (aParam, X::ParamString())) {
                            ParseMesherParameters (AsElement (aParam), aProvider.Parameters);
                        }
                    }
                    theRecord.Providers.push_back (aProvider);
                } else if (IsElement (aChild, X::MeshString())) {
                    const LDOM_Element& aMesh = AsElement (aChild);
                    theRecord.VertexSets.reserve (theRecord.VertexSets.size() + ReserveSize (aMesh));
                    for (LDOM_Node aNode = aMesh.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
                        if (!IsElement (aNode, X::PolyVertexSetString())) {
                            continue;
                        }
                        const LDOM_Element& aSetElement = AsElement (aNode);
                        ModelData_FileModel::PolyRepresentation::VertexSet aSet;
                        aSet.Appearance = IntAttribute (aSetElement, X::AppearanceString(), -1);
                        for (LDOM_Node aData = aSetElement.getFirstChild(); !aData.isNull(); aData = aData.getNextSibling()) {
                            if (!IsElement (aData, X::ShapeDataString())) {
                                continue;
                            }
                            // A shape data element holds its geometry either as encoded text or as
                            // an X3D element; both end in SetGeometry, which keeps the last one
                            // that gave a vertex set.
                            for (LDOM_Node aPayload = aData.getFirstChild(); !aPayload.isNull();
                                 aPayload = aPayload.getNextSibling()) {
                                if (aPayload.getNodeType() == LDOM_Node::TEXT_NODE) {
                                    SetGeometry (ParseMeshPayload (aPayload, aVersion), aSet.PolyVertexSet);
                                } else if (IsElement (aPayload)) {
                                    const opencascade::handle<X3DRendering_X3DGeometryNode> aNode = ParseX3DGeometry (AsElement (aPayload));
                                    // The message is needed here because VertexSetOf reports only
                                    // nodes that exist; a null node would vanish without a trace.
                                    if (aNode.IsNull()) {
                                        // an element this reader has no geometry node for
                                        VELTO_LOG_ERROR ("The native file holds a vertex set whose geometry element \""
                                                         << AsElement (aPayload).getTagName().GetString()
                                                         << "\" gives no point, line or face set; it is left out");
                                    }
                                    SetGeometry (aNode, aSet.PolyVertexSet);
                                }
                            }
                        }
                        // The geometry must be settled before this call, as SetGeometry swaps the
                        // whole vertex set object and a name or GUID given earlier would be lost
                        // with the old one. The index is not needed: vertex sets are held by their
                        // representation.
                        ModelData_FileModel::Object anIgnored;
                        ParseIndexedObject (aSetElement, aSet.PolyVertexSet, anIgnored);
                        // The entry is added whether or not an index was read, with its appearance
                        // kept as an index beside it.
                        theRecord.VertexSets.push_back (std::move (aSet));
                    }
                }
            }
            return true;
        });
}

// --- PMI ---------------------------------------------------------------------------------------------

bool ModelData_XmlModelParser::ParseOutline (const LDOM_Element& theElement, ModelData_PMIOutline& theOutline)
{
    using namespace ModelData_XmlModelParserTools;
    // Each outline element has its own pair of storage and outline types; the templates do the
    // work. The result tells whether the element is an outline at all, and theOutline may still be
    // null when it is true.
    if (IsElement (theElement, X::PMIPolyOutineComponentString())) {
        return ParsePolyLines<ModelData_PolyLineSet, ModelData_PMIPolyOutline> (theElement, theOutline);
    }
    if (IsElement (theElement, X::PMIPoly2dOutineComponentString())) {
        return ParsePolyLines<ModelData_PolyLine2dSet, ModelData_PMIPoly2dOutline> (theElement, theOutline);
    }
    if (IsElement (theElement, X::PMICurveOutineComponentString())) {
        return ParseCurves<ModelData_Curve, ModelData_PMICurveOutline, ModelData_PMICurveOutlineImpl> (theElement, theOutline);
    }
    if (IsElement (theElement, X::PMICurve2dOutineComponentString())) {
        return ParseCurves<ModelData_Curve2d, ModelData_PMICurve2dOutline, ModelData_PMICurve2dOutlineImpl> (theElement,
                                                                                                           theOutline);
    }
    if (IsElement (theElement, X::PMICompositeOutineComponentString())) {
        // A composite reads its members by calling this method again. The depth of that recursion
        // follows the nesting of the elements, which ParseHeader limited before the document was
        // built.
        ModelData_PMICompositeOutline aComposite (new ModelData_PMICompositeOutlineImpl());
        for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
            ModelData_PMIOutline anOutline;
            // Members that are no outline, or are one with nothing readable in it, are left out
            // and the others still count.
            if (IsElement (aChild) && ParseOutline (AsElement (aChild), anOutline) && !anOutline.IsNull()) {
                aComposite.Append (anOutline);
            }
        }
        // The composite is handed back even with no members, so unlike the simple kinds it is not
        // null when empty.
        theOutline = aComposite;
        return true;
    }
    // False leaves the element to the caller, which can try it as another kind of component.
    return false;
}

// Adds the components of one graphical element in file order: outlines, texts and triangle sets.
// It is a member and not static like most of the readers because mesh payloads need the version of
// the file.
void ModelData_XmlModelParser::ParseGraphicalComponents (const LDOM_Element& theElement,
                                                         ModelData_PMIGraphicalElement& theGraphical) const
{
    using namespace ModelData_XmlModelParserTools;
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (!IsElement (aChild)) {
            continue;
        }
        const LDOM_Element& anElement = AsElement (aChild);
        ModelData_PMIOutline anOutline;
        // There are two tests on purpose: a recognised but empty outline is dropped here and must
        // not go on to the branches for texts and triangles.
        if (ParseOutline (anElement, anOutline)) {
            if (!anOutline.IsNull()) {
                theGraphical.AddComponent (ModelData_PMIOutlinedComponent (anOutline));
            }
        } else if (IsElement (aChild, X::PMITextComponentString())) {
            ModelData_PMITextComponent aText;
            Base_UTF16String aString;
            // The text and its size are set only if they read, otherwise the component keeps its
            // own defaults.
            if (X::PasteFrom (anElement, X::TextString(), aString)) {
                aText.SetText (aString);
            }
            float aSize = 0.f;
            if (X::PasteFrom (anElement, X::FontSizeString(), aSize)) {
                aText.SetFontSize (aSize);
            }
            // The origin is set in any case; without an attribute it is (0, 0).
            gp_XY anOrigin (0., 0.);
            X::PasteFrom (anElement, X::OriginString(), anOrigin);
            aText.SetTextOrigin (ModelData_Point2d (anOrigin.X(), anOrigin.Y()));
            for (LDOM_Node aNode = anElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
                ModelData_PMIOutline aTextOutline;
                // The child elements of a text can hold its outline. The component has room for
                // one, so the last readable one stays.
                if (IsElement (aNode) && ParseOutline (AsElement (aNode), aTextOutline) && !aTextOutline.IsNull()) {
                    aText.SetOutline (aTextOutline);
                }
            }
            theGraphical.AddComponent (aText);
        } else if (IsElement (aChild, X::PMITriangulatedComponentString())) {
            for (LDOM_Node aNode = anElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
                opencascade::handle<X3DRendering_X3DGeometryNode> aGeometry;
                if (aNode.getNodeType() == LDOM_Node::TEXT_NODE) {
                    aGeometry = ParseMeshPayload (aNode, myVersion);
                } else if (IsElement (aNode)) {
                    aGeometry = ParseX3DGeometry (AsElement (aNode));
                }
                // White space, damaged text and X3D elements that are no geometry all end up as a
                // null handle and are skipped together.
                if (aGeometry.IsNull()) {
                    continue;
                }
                const ModelData_PolyVertexSet aSet = ModelData_PolyShapeFactory::Create (aGeometry);
                // The type is compared before the cast in the next statement, which does not check
                // anything by itself: points, lines or other sets have a different implementation
                // class and are left out.
                if (!aSet.IsNull() && aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                    theGraphical.AddComponent (ModelData_PMITriangulatedComponent (
                        ModelData_IndexedTriangleSet (static_cast<ModelData_IndexedTriangleSetImpl*> (aSet.Impl()))));
                }
            }
        }
    }
}

// Reads one table in three steps: the PMI data, the saved views and the planes. Views and planes
// name graphical elements by index, so the order of the steps does not matter. The result is
// always true, because a table with missing parts is still of use.
bool ModelData_XmlModelParser::ParsePMITable (const LDOM_Element& theElement, ModelData_PMITable&,
                                              ModelData_FileModel::PMITable& theRecord) const
{
    using namespace ModelData_XmlModelParserTools;
    const Base_ProgressStatus aStatus;
    // The section pattern is used here below the table's own element and not below the root; the
    // records it fills belong to this table.
    ParseSection (theElement, X::PMIElementsString(), X::PMIElementString(), theRecord.Data, aStatus,
                  [this] (const LDOM_Element& theItem, ModelData_PMIData& theData, class ModelData_FileModel::PMITable::Data& theDataRecord) {
                      int aType = 0;
                      if (X::PasteFrom (theItem, X::TypeString(), aType)) {
                          theData.SetType (static_cast<ModelData_PMIType> (aType));
                      }
                      theDataRecord.Properties = IntAttribute (theItem, X::PropertyString(), -1);
                      for (LDOM_Node aChild = theItem.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
                          if (!IsElement (aChild, X::PMIGraphicalElementString())) {
                              continue;
                          }
                          const LDOM_Element& aGraphical = AsElement (aChild);
                          // The data record has room for one graphical element, and this is a
                          // reference to it. If the file holds several, the last one stays.
                          ModelData_FileModel::PMITable::GraphicalElement& aRecord = theDataRecord.GraphicalElement;
                          // The slot is cleared first, so nothing of an earlier graphical element
                          // is mixed into this one.
                          aRecord = ModelData_FileModel::PMITable::GraphicalElement();
                          aRecord.Element = ModelData_PMIGraphicalElement ((ModelData_BaseObject::initialized()));
                          if (!ParseIndexedObject (aGraphical, aRecord.Element, aRecord)) {
                              // An index of -1 marks the slot as unused. Without it the record
                              // would look as if it could be referred to.
                              aRecord.Index = -1;
                              continue;
                          }
                          aRecord.Plane = IntAttribute (aGraphical, X::PMIPlaneString(), -1);
                          // The presence of the attribute decides, not its value: without a "size"
                          // the element is recorded with its plane but no components are read.
                          if (aGraphical.getAttribute (X::SizeString()) != NULL) {
                              ParseGraphicalComponents (aGraphical, aRecord.Element);
                          }
                      }
                      return true;
                  });

    const LDOM_Element aViews = FindChild (theElement, X::PMISavedViewsString());
    if (!aViews.isNull()) {
        theRecord.SavedViews.reserve (theRecord.SavedViews.size() + ReserveSize (aViews));
        for (LDOM_Node aChild = aViews.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
            if (!IsElement (aChild, X::PMISavedViewString())) {
                continue;
            }
            const LDOM_Element& anElement = AsElement (aChild);
            ModelData_PMISavedView aView ((ModelData_BaseObject::initialized()));
            ModelData_FileModel::PMITable::SavedView aRecord;
            // A saved view needs no index, so the plain object reader is used and no view is
            // refused.
            ParseBaseObject (anElement, aView);
            const LDOM_Element aCameraElement = FindChild (anElement, X::PMICameraString());
            if (!aCameraElement.isNull()) {
                // The camera starts from its defaults, and location, target and up direction are
                // each replaced only if they read.
                ModelData_PMICamera aCamera ((ModelData_BaseObject::initialized()));
                ParseBaseObject (aCameraElement, aCamera);
                gp_XYZ aValue;
                if (X::PasteFrom (aCameraElement, X::LocationString(), aValue)) {
                    aCamera.SetLocation (ModelData_Point (aValue.X(), aValue.Y(), aValue.Z()));
                }
                if (X::PasteFrom (aCameraElement, X::TargetString(), aValue)) {
                    aCamera.SetTargetPoint (ModelData_Point (aValue.X(), aValue.Y(), aValue.Z()));
                }
                // A direction is normalised by its length, so a vector of practically zero length
                // cannot be one. The camera then keeps the up direction it had.
                if (X::PasteFrom (aCameraElement, X::UpString(), aValue) && aValue.Modulus() > gp::Resolution()) {
                    aCamera.SetUpDirection (ModelData_Direction (aValue.X(), aValue.Y(), aValue.Z()));
                }
                // The camera is attached even if none of its values were read; a view without a
                // camera element gets none.
                aView.SetCamera (aCamera);
            }
            AppendIndices (anElement, X::RefsString(), aRecord.GraphicalElements);
            theRecord.SavedViews.emplace_back (aView, aRecord);
        }
    }

    const LDOM_Element aPlanes = FindChild (theElement, X::PMIPlanesString());
    if (!aPlanes.isNull()) {
        theRecord.Planes.reserve (theRecord.Planes.size() + ReserveSize (aPlanes));
        for (LDOM_Node aChild = aPlanes.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
            if (!IsElement (aChild, X::PMIPlaneString())) {
                continue;
            }
            const LDOM_Element& anElement = AsElement (aChild);
            gp_XYZ aLocation, anX, anY;
            // The plane exists before its surface is known, so a plane whose axes do not read
            // still gets a name, an index and its list of elements.
            ModelData_PMIPlane aPlane ((ModelData_BaseObject::initialized()));
            // All three vectors are needed: two axes alone give a direction but no place.
            if (X::PasteFrom (anElement, X::LocationString(), aLocation) && X::PasteFrom (anElement, X::XAxisString(), anX)
                && X::PasteFrom (anElement, X::YAxisString(), anY)) {
                // The file stores the two axes in the plane, while the placement wants the normal
                // and the X axis. X (1, 0, 0) and Y (0, 1, 0) give the normal (0, 0, 1); parallel
                // axes give a null vector.
                const gp_XYZ aNormal = anX.Crossed (anY);
                // A placement the kernel cannot build (parallel or null
                // directions) leaves the surface unset.
                if (aNormal.Modulus() > gp::Resolution() && anX.Modulus() > gp::Resolution()) {
                    // A kernel error ends here, so one bad plane does not stop the rest of the
                    // file; aPlane then stays as it was created above.
                    try {
                        const ModelData_Axis3Placement aPosition (ModelData_Point (aLocation.X(), aLocation.Y(), aLocation.Z()),
                                                                  ModelData_Direction (aNormal.X(), aNormal.Y(), aNormal.Z()),
                                                                  ModelData_Direction (anX.X(), anX.Y(), anX.Z()));
                        // This replaces the whole object, which is why the name and the GUID are
                        // read after it and not before.
                        aPlane = ModelData_PMIPlane (ModelData_Plane (aPosition));
                    } catch (const Standard_Failure&) {
                    }
                }
            }
            ModelData_FileModel::PMITable::Plane aRecord;
            // A plane without an index is left out, since graphical elements point to their plane
            // by that number.
            if (!ParseIndexedObject (anElement, aPlane, aRecord)) {
                continue;
            }
            AppendIndices (anElement, X::ElementsString(), aRecord.GraphicalElements);
            theRecord.Planes.emplace_back (aPlane, aRecord);
        }
    }
    return true;
}

void ModelData_XmlModelParser::Parse (PMIRecords& theTables)
{
    // Versions up to 509 are taken to have no PMI tables, and the scene graph reader takes no
    // links to them either.
    if (myVersion <= 509) {
        return;
    }
    ModelData_XmlModelParserTools::ParseSection (
        myRoot, X::PMITablesString(), X::PMITableString(), theTables, Base_ProgressStatus(),
        [this] (const LDOM_Element& theElement, ModelData_PMITable& theTable, ModelData_FileModel::PMITable& theRecord) {
            // The lambda captures the parser because the components inside need its version for
            // their payloads.
            return ParsePMITable (theElement, theTable, theRecord);
        });
}

// --- legacy layout ------------------------------------------------------------------------------

//! The reader of the layout of versions 210 to 400: objects stand inline
//! where they are used, a shared object is written once with an "id" and
//! named later by a "ref"; B-rep and mesh data sit in the parts (before 400)
//! or in root sections referred to by index (400).
class ModelData_XmlModelParser::ParserV400
{
public:
    // One object reads one file: the tables of storages, geometries and ids start empty and fill
    // up while the document is walked.
    ParserV400 (int theVersion, const LDOM_Element& theRoot) : myVersion (theVersion), myRoot (theRoot) {}

    // The order is part of the format. Shape data and meshes come first, because in version 400
    // the parts name them by index; the scene graph follows; the layers come last, as they name
    // scene elements by "ref". False means a missing section or a cancel.
    bool Parse (ModelData_Model& theModel, const Base_ProgressStatus& theStatus)
    {
        // Before version 400 shapes and meshes stand inside the parts, so there are no root
        // sections to read in advance.
        if (myVersion >= 400) {
            size_t aBReps = 0, aPolys = 0;
            ParseRepSizes (aBReps, aPolys);
            Base_ProgressScope aScope (theStatus, 85.f);
            // Both sections share one range counted in child nodes, so the larger one gets the
            // larger share of the progress.
            aScope.SetRange (0.f, static_cast<float> (aBReps + aPolys));
            {
                Base_ProgressScope aBRepScope (aScope, static_cast<float> (aBReps));
                aBRepScope.SetRange (0.f, static_cast<float> (aBReps));
                // In version 400 the section must exist, even if it is empty; without it the
                // reading fails as a whole.
                if (!ParseBReps (theStatus, aBRepScope)) {
                    return false;
                }
            }
            {
                Base_ProgressScope aPolyScope (aScope, static_cast<float> (aPolys));
                aPolyScope.SetRange (0.f, static_cast<float> (aPolys));
                if (!ParsePolys (theStatus, aPolyScope)) {
                    return false;
                }
            }
        }
        // The && keeps the order: layers are not read when the scene graph is missing.
        return ParseSceneGraph (theModel) && ParseLayers (theModel);
    }

private:
    // Storages are shared because several parts can use the same shape data by its index.
    typedef std::shared_ptr<ModelData_ShapeStorage> StoragePtr;

    // These counts include nodes of every kind, which matches Step, whose counter goes up for
    // every node as well.
    void ParseRepSizes (size_t& theBReps, size_t& thePolys) const
    {
        theBReps = CountChildren (FindChild (myRoot, X::BRepsString()));
        thePolys = CountChildren (FindChild (myRoot, X::PolysString()));
    }

    // Decodes one block of shape data. The result is never null: callers dereference it without a
    // test, and an empty storage makes each shape lookup in it fail quietly.
    static StoragePtr ParseShapeStorage (const LDOM_Element& theElement)
    {
        auto aStorage = std::make_shared<ModelData_ShapeStorage>();
        std::string aText;
        if (!ModelData_XmlModelParserTools::ValueText (TextContent (theElement), aText)
            || !aStorage->Retrieve (aText.c_str(), aText.size(), 1)) {
            // The parts that use it are still read, with their B-rep empty.
            const int anId = IntAttribute (theElement, X::IndexString(), -1);
            VELTO_LOG_ERROR ("Native XML file: shape data " << (anId >= 0 ? std::to_string (anId) + " " : std::string())
                             << "cannot be decoded; the B-rep representations that use it stay empty");
            // A fresh storage is made because the failed one may hold a part of the shapes, and
            // numbers would then lead to wrong or missing ones.
            aStorage = std::make_shared<ModelData_ShapeStorage>();
        }
        return aStorage;
    }

    //! Every tenth child: cancellation ends the pass, else a step of progress.
    static bool Step (size_t theCount, const Base_ProgressStatus& theStatus, Base_ProgressScope& theScope)
    {
        // Between the tenth children nothing is asked or reported, which keeps the cost per child
        // low.
        if (theCount % 10 != 0) {
            return true;
        }
        if (theStatus.WasCanceled()) {
            return false;
        }
        // The scope lives for this one statement and accounts for the ten children just passed.
        Base_ProgressScope aStep (theScope, 10.f);
        return true;
    }

    // Decodes all shape data of a version 400 file into myStorages, keyed by index, before any
    // part asks for it. False means that the section is missing or that the user cancelled.
    bool ParseBReps (const Base_ProgressStatus& theStatus, Base_ProgressScope& theScope)
    {
        const LDOM_Element aSection = FindChild (myRoot, X::BRepsString());
        if (aSection.isNull()) {
            return false;
        }
        size_t aCount = 0;
        for (LDOM_Node aChild = aSection.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
            if (IsElement (aChild, X::ShapeDataString())) {
                const LDOM_Element& anElement = AsElement (aChild);
                // For an index that occurs twice the first entry stays, as emplace does not
                // overwrite.
                myStorages.emplace (IntAttribute (anElement, X::IndexString(), -1), ParseShapeStorage (anElement));
            }
            // The step is counted for every node, not just for shape data, in line with the range
            // set from CountChildren.
            if (!Step (++aCount, theStatus, theScope)) {
                return false;
            }
        }
        return true;
    }

    // The counterpart of ParseBReps for meshes: it fills myGeometries, from which ParseMesh takes
    // the geometry that a vertex set names.
    bool ParsePolys (const Base_ProgressStatus& theStatus, Base_ProgressScope& theScope)
    {
        const LDOM_Element aSection = FindChild (myRoot, X::PolysString());
        if (aSection.isNull()) {
            return false;
        }
        size_t aCount = 0;
        for (LDOM_Node aChild = aSection.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
            if (IsElement (aChild, X::ShapeDataString())) {
                const LDOM_Element& anElement = AsElement (aChild);
                opencascade::handle<X3DRendering_X3DGeometryNode> aNode;
                const LDOM_Node aFirst = anElement.getFirstChild();
                // Only the very first child node is looked at, and it has to be the geometry
                // element itself.
                if (IsElement (aFirst)) {
                    aNode = ParseX3DGeometry (AsElement (aFirst));
                }
                // A mesh that did not read is stored as a null handle. SetGeometry ignores it
                // later, so the vertex set that names it comes out empty.
                myGeometries.emplace (IntAttribute (anElement, X::IndexString(), -1), aNode);
            }
            if (!Step (++aCount, theStatus, theScope)) {
                return false;
            }
        }
        return true;
    }

    // Every element below the graph is a root of the model; the rest of the tree is read by
    // recursion while a root is parsed. A file without a scene graph is refused.
    bool ParseSceneGraph (ModelData_Model& theModel)
    {
        const LDOM_Element aGraph = FindChild (myRoot, X::SceneGraphString());
        if (aGraph.isNull()) {
            return false;
        }
        for (LDOM_Node aChild = aGraph.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
            if (!IsElement (aChild)) {
                continue;
            }
            const ModelData_SceneGraphElement anElement = ParseToSceneGraphElement (AsElement (aChild));
            // Elements that are no assembly, instance or part come back null and are left out.
            if (!anElement.IsNull()) {
                theModel.AddRoot (anElement);
            }
        }
        return true;
    }

    // Unlike the scene graph, the layers section may be missing: the loop then starts at a null
    // node and does nothing, and the result is still true.
    bool ParseLayers (ModelData_Model& theModel)
    {
        const LDOM_Element aSection = FindChild (myRoot, X::LayersString());
        for (LDOM_Node aChild = aSection.isNull() ? LDOM_Node() : aSection.getFirstChild(); !aChild.isNull();
             aChild = aChild.getNextSibling()) {
            if (!IsElement (aChild)) {
                continue;
            }
            // The element's name is not compared: each element in this section is read as a layer.
            ModelData_Layer aLayer;
            Parse (AsElement (aChild), aLayer);
            theModel.AddLayer (aLayer);
        }
        return true;
    }

    // Chooses the reader by the element's name and is the entry for all recursion through the
    // tree. A null result means an element of another kind.
    ModelData_SceneGraphElement ParseToSceneGraphElement (const LDOM_Element& theElement)
    {
        if (IsElement (theElement, X::AssemblyString())) {
            ModelData_Assembly anAssembly;
            Parse (theElement, anAssembly);
            return anAssembly;
        }
        if (IsElement (theElement, X::InstanceString())) {
            // An instance is created here, since its reader does not try a "ref" first; part and
            // assembly are left for their readers to resolve or create.
            ModelData_Instance anInstance ((ModelData_BaseObject::initialized()));
            Parse (theElement, anInstance);
            return anInstance;
        }
        if (IsElement (theElement, X::PartString())) {
            ModelData_Part aPart;
            Parse (theElement, aPart);
            return aPart;
        }
        return ModelData_SceneGraphElement();
    }

    //! The part every element has: name, index, then its leading
    //! "appearance" and "propertytable" children; theCursor is left at the
    //! first other child.
    void ParseSceneGraphElement (const LDOM_Element& theElement, ModelData_SceneGraphElement& theTarget, LDOM_Node& theCursor)
    {
        // The object is registered under its id before its children are read, so elements further
        // inside can already refer to it.
        ParseObject (theElement, theTarget);
        // The loop variable is the caller's cursor. That is how the caller learns where the common
        // part ended and its own children begin.
        for (theCursor = theElement.getFirstChild(); !theCursor.isNull(); theCursor = theCursor.getNextSibling()) {
            if (!IsElement (theCursor)) {
                continue;
            }
            const LDOM_Element& aChild = AsElement (theCursor);
            if (IsElement (aChild, X::AppearanceString())) {
                ModelData_Appearance anAppearance;
                Parse (aChild, anAppearance);
                theTarget.SetAppearance (anAppearance);
            } else if (IsElement (aChild, X::PTString())) {
                ModelData_PropertyTable aTable;
                ParsePropertyTable (aChild, aTable);
                theTarget.AddProperties (aTable);
            } else {
                // Leaving without moving the cursor keeps it on the child that was not recognised,
                // so the caller reads that one next.
                break;
            }
        }
    }

    // Reads a part, or takes the one already read if the element is a "ref". Shape data, B-reps
    // and meshes are read in document order, because each shape data element sets the storage for
    // the representations that follow it.
    void Parse (const LDOM_Element& theElement, ModelData_Part& thePart)
    {
        if (Resolve (theElement, thePart, ModelData_Part::GetTypeId())) {
            return;
        }
        thePart = ModelData_Part ((ModelData_BaseObject::initialized()));
        LDOM_Node aCursor;
        ParseSceneGraphElement (theElement, thePart, aCursor);
        // An empty storage from the start means that a representation in front of any shape data
        // is read without shapes, and that the pointer can be dereferenced in any case.
        StoragePtr aStorage = std::make_shared<ModelData_ShapeStorage>();
        for (; !aCursor.isNull(); aCursor = aCursor.getNextSibling()) {
            if (!IsElement (aCursor)) {
                continue;
            }
            const LDOM_Element& aChild = AsElement (aCursor);
            if (IsElement (aChild, X::ShapeDataString())) {
                // Older files carry the data inside the part; version 400 has just a "ref" to the
                // root section. A number that is not found leaves the previous storage in use.
                if (myVersion < 400) {
                    aStorage = ParseShapeStorage (aChild);
                } else {
                    const auto aFound = myStorages.find (IntAttribute (aChild, X::RefString(), -1));
                    if (aFound != myStorages.end()) {
                        aStorage = aFound->second;
                    }
                }
            } else if (IsElement (aChild, X::BRepString())) {
                ModelData_BRepRepresentation aRep;
                if (Parse (aChild, aRep, *aStorage)) {
                    thePart.AddRepresentation (aRep);
                }
            } else if (IsElement (aChild, X::PolyString())) {
                ModelData_PolyRepresentation aRep ((ModelData_BaseObject::initialized()));
                if (Parse (aChild, aRep, *aStorage)) {
                    thePart.AddRepresentation (aRep);
                }
            } else {
                // The children come in a fixed order, so the first unknown element ends the part
                // and whatever follows it is not read.
                break;
            }
        }
    }

    // Reads an assembly and, through its instances, everything below it. A "ref" to a finished
    // assembly gives the shared object and skips the rest.
    void Parse (const LDOM_Element& theElement, ModelData_Assembly& theAssembly)
    {
        if (Resolve (theElement, theAssembly, ModelData_Assembly::GetTypeId())) {
            return;
        }
        theAssembly = ModelData_Assembly ((ModelData_BaseObject::initialized()));
        // While its children are read, the assembly may not be instanced
        // inside itself: that would make the scene graph a cycle.
        myOpenAssemblies.push_back (static_cast<const ModelData_BaseObject&> (theAssembly).Impl());
        LDOM_Node aCursor;
        // The assembly gets its id in this call, before its instances are read; this is why an
        // instance inside could name it and why the list of open assemblies is needed.
        ParseSceneGraphElement (theElement, theAssembly, aCursor);
        for (; !aCursor.isNull(); aCursor = aCursor.getNextSibling()) {
            if (!IsElement (aCursor)) {
                continue;
            }
            // After the common part there may be instances only; the first other element ends the
            // list.
            if (!IsElement (aCursor, X::InstanceString())) {
                break;
            }
            const ModelData_SceneGraphElement anElement = ParseToSceneGraphElement (AsElement (aCursor));
            if (!anElement.IsNull()) {
                // The cast holds because the element's name was checked above and
                // ParseToSceneGraphElement makes an instance for it.
                theAssembly.AddInstance (static_cast<const ModelData_Instance&> (anElement));
            }
        }
        // The loop is left by break and not by return, so this line is reached. A return added
        // between push and pop would leave the assembly marked as open, and later references to it
        // would be refused.
        myOpenAssemblies.pop_back();
    }

    // Reads the placement of an instance and the part or assembly it places. The latter stands
    // inline or as a "ref"; the reader it is passed to sorts that out.
    void Parse (const LDOM_Element& theElement, ModelData_Instance& theInstance)
    {
        LDOM_Node aCursor;
        ParseSceneGraphElement (theElement, theInstance, aCursor);
        for (; !aCursor.isNull(); aCursor = aCursor.getNextSibling()) {
            if (!IsElement (aCursor)) {
                continue;
            }
            const LDOM_Element& aChild = AsElement (aCursor);
            if (IsElement (aChild, X::TransformationString())) {
                ModelData_Transformation aTransformation;
                ParseTransformation (aChild, aTransformation);
                theInstance.SetTransformation (aTransformation);
            } else if (IsElement (aChild, X::PartString()) || IsElement (aChild, X::AssemblyString())) {
                // This is the step that goes down one level in the tree. The depth is bound by the
                // nesting of the elements in the file.
                const ModelData_SceneGraphElement aReference = ParseToSceneGraphElement (aChild);
                if (!aReference.IsNull()) {
                    theInstance.SetReference (aReference);
                }
            } else {
                break;
            }
        }
    }

    // Takes a shared appearance or builds one from its colour and material. Its result is true in
    // either case, so an appearance without any readable content is kept too.
    bool Parse (const LDOM_Element& theElement, ModelData_Appearance& theAppearance)
    {
        if (Resolve (theElement, theAppearance, ModelData_Appearance::GetTypeId())) {
            return true;
        }
        // Callers pass a default-constructed appearance, and ParseObject below needs a real object
        // to name and register.
        if (theAppearance.IsNull()) {
            theAppearance = ModelData_Appearance ((ModelData_BaseObject::initialized()));
        }
        ParseObject (theElement, theAppearance);
        for (LDOM_Node aNode = theElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
            if (!IsElement (aNode)) {
                continue;
            }
            const LDOM_Element& aChild = AsElement (aNode);
            if (IsElement (aChild, X::ColorString())) {
                ModelData_ColorObject aColor;
                // A colour or material is set only if its value reads; a "ref" to one read earlier
                // counts as read.
                if (Parse (aChild, aColor)) {
                    theAppearance.Set (aColor);
                }
            } else if (IsElement (aChild, X::MaterialString())) {
                ModelData_MaterialObject aMaterial;
                if (Parse (aChild, aMaterial)) {
                    theAppearance.Set (aMaterial);
                }
            } else {
                break;
            }
        }
        return true;
    }

    // The same steps serve the colours, materials, tables and layers: try the "ref", create the
    // object if there is none, register it, then read the content.
    bool Parse (const LDOM_Element& theElement, ModelData_ColorObject& theColor)
    {
        if (Resolve (theElement, theColor, ModelData_ColorObject::GetTypeId())) {
            return true;
        }
        if (theColor.IsNull()) {
            theColor = ModelData_ColorObject ((ModelData_BaseObject::initialized()));
        }
        ParseObject (theElement, theColor);
        // The result tells whether the value was read; when it is false the appearance goes
        // without this colour.
        return ParseColorValue (theElement, theColor);
    }

    bool Parse (const LDOM_Element& theElement, ModelData_MaterialObject& theMaterial)
    {
        if (Resolve (theElement, theMaterial, ModelData_MaterialObject::GetTypeId())) {
            return true;
        }
        if (theMaterial.IsNull()) {
            theMaterial = ModelData_MaterialObject ((ModelData_BaseObject::initialized()));
        }
        ParseObject (theElement, theMaterial);
        return ParseMaterialValue (theElement, theMaterial);
    }

    // Has a name of its own beside the Parse overloads but follows the same steps. Properties and
    // providers are taken in document order in a single loop.
    bool ParsePropertyTable (const LDOM_Element& theElement, ModelData_PropertyTable& theTable)
    {
        if (Resolve (theElement, theTable, ModelData_PropertyTable::GetTypeId())) {
            return true;
        }
        if (theTable.IsNull()) {
            theTable = ModelData_PropertyTable ((ModelData_BaseObject::initialized()));
        }
        ParseObject (theElement, theTable);
        for (LDOM_Node aNode = theElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
            if (IsElement (aNode, X::PropertyString())) {
                ParseProperty (AsElement (aNode), theTable);
            } else if (IsElement (aNode, X::PropertyProviderString())) {
                // The result is not used: a provider without an element has already been added and
                // stays in the table.
                ParsePropertyProvider (AsElement (aNode), theTable);
            }
        }
        return true;
    }

    // Adds a provider and links it to the scene element that stands inside it, inline or as a
    // "ref". False means an unknown type or no such element.
    bool ParsePropertyProvider (const LDOM_Element& theElement, ModelData_PropertyTable& theTable)
    {
        const std::shared_ptr<ModelData_RefPropertyProvider> aProvider = CreatePropertyProvider (theElement);
        if (!aProvider) {
            return false;
        }
        // The provider is in the table before its element is looked for, so a failure below leaves
        // it there without a reference.
        theTable.AddProvider (aProvider);
        LDOM_Node aFirst = theElement.getFirstChild();
        // Text nodes in front of the first element are stepped over; only that first element is
        // used.
        while (!aFirst.isNull() && !IsElement (aFirst)) {
            aFirst = aFirst.getNextSibling();
        }
        if (aFirst.isNull()) {
            return false;
        }
        const ModelData_SceneGraphElement anElement = ParseToSceneGraphElement (AsElement (aFirst));
        if (anElement.IsNull()) {
            return false;
        }
        aProvider->SetRef (anElement);
        return true;
    }

    bool Parse (const LDOM_Element& theElement, ModelData_Layer& theLayer)
    {
        if (Resolve (theElement, theLayer, ModelData_Layer::GetTypeId())) {
            return true;
        }
        if (theLayer.IsNull()) {
            theLayer = ModelData_Layer ((ModelData_BaseObject::initialized()));
        }
        ParseObject (theElement, theLayer);
        const LDOMString aVisible = theElement.getAttribute (X::IsVisibleString());
        // As in the newer layout, only the letters "T" and "F" change the visibility.
        if (aVisible != NULL && aVisible.Type() != LDOMBasicString::LDOM_Integer && aVisible.GetString() != nullptr) {
            const std::string aText (aVisible.GetString());
            if (aText == "T" || aText == "F") {
                theLayer.IsVisible() = aText == "T";
            }
        }
        for (LDOM_Node aNode = theElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
            if (!IsElement (aNode)) {
                continue;
            }
            // Layers are read after the scene graph, so a "ref" here finds the element already
            // built. An element written out in full is read as a new one and is then held by the
            // layer.
            const ModelData_SceneGraphElement anElement = ParseToSceneGraphElement (AsElement (aNode));
            if (!anElement.IsNull()) {
                theLayer.Add (anElement);
            }
        }
        return true;
    }

    // Reads the roots and the annotated subshapes of a B-rep, all as numbers in theStorage. The
    // result is true even if no shape was found, which keeps a representation whose data could not
    // be decoded, as an empty one.
    bool Parse (const LDOM_Element& theElement, ModelData_BRepRepresentation& theRep, const ModelData_ShapeStorage& theStorage)
    {
        if (Resolve (theElement, theRep, ModelData_BRepRepresentation::GetTypeId())) {
            return true;
        }
        if (theRep.IsNull()) {
            theRep = ModelData_BRepRepresentation ((ModelData_BaseObject::initialized()));
        }
        ParseObject (theElement, theRep);
        for (LDOM_Node aNode = theElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
            if (IsElement (aNode, X::RootString())) {
                // The root element is a wrapper: the shape is its first child element, and text in
                // front of it is skipped.
                LDOM_Node aFirst = aNode.getFirstChild();
                while (!aFirst.isNull() && !IsElement (aFirst)) {
                    aFirst = aFirst.getNextSibling();
                }
                ModelData_Shape aShape;
                if (!aFirst.isNull() && Parse (AsElement (aFirst), aShape, theStorage)) {
                    theRep.Add (aShape);
                }
            } else if (IsElement (aNode, X::SubshapesString())) {
                for (LDOM_Node aSub = aNode.getFirstChild(); !aSub.isNull(); aSub = aSub.getNextSibling()) {
                    if (!IsElement (aSub)) {
                        continue;
                    }
                    const LDOM_Element& aSubElement = AsElement (aSub);
                    ModelData_Shape aShape;
                    // The subshape is looked up in the same storage as the roots, so the name and
                    // appearance set below are attached to a shape of this representation.
                    if (!Parse (aSubElement, aShape, theStorage)) {
                        continue;
                    }
                    Base_UTF16String aName;
                    // A name is set only if the file has one, so shapes without one get no empty
                    // name.
                    if (X::PasteFrom (aSubElement, X::NameString(), aName)) {
                        theRep.SetName (aShape, aName);
                    }
                    for (LDOM_Node anAttr = aSub.getFirstChild(); !anAttr.isNull(); anAttr = anAttr.getNextSibling()) {
                        if (IsElement (anAttr, X::AppearanceString())) {
                            ModelData_Appearance anAppearance;
                            Parse (AsElement (anAttr), anAppearance);
                            theRep.SetAppearance (aShape, anAppearance);
                        }
                    }
                }
            }
        }
        return true;
    }

    // Turns a body, shape or body list element into a shape taken from the storage. True is
    // returned only with a shape that is not null.
    bool Parse (const LDOM_Element& theElement, ModelData_Shape& theShape, const ModelData_ShapeStorage& theStorage)
    {
        // This is where undecodable shape data ends up: with an empty storage no lookup is tried
        // and the callers simply add nothing.
        if (theStorage.IsEmpty()) {
            return false;
        }
        const LDOMString aRef = theElement.getAttribute (X::RefString());
        if (IsElement (theElement, X::BodyString()) || IsElement (theElement, X::ShapeString())) {
            ShapeRef aShapeRef (-1, -1, 3);
            // Without a usable "ref" the lookup is made with the default reference, which names no
            // shape.
            if (aRef != NULL && aRef.Type() != LDOMBasicString::LDOM_Integer) {
                const char* aCursor = aRef.GetString();
                aShapeRef = ParseShapeRef (aCursor);
            }
            const TopoDS_Shape aShape = theStorage.Shape (aShapeRef);
            if (!aShape.IsNull()) {
                // A body and a plain shape go through different factory calls, and the element's
                // name is what decides between them.
                theShape = IsElement (theElement, X::BodyString()) ? ModelData_ShapeFactory::CreateRoot (aShape)
                                                                   : ModelData_ShapeFactory::Create (aShape);
            }
        } else if (IsElement (theElement, X::BodyListString())) {
            ModelData_BodyList aList;
            for (const ShapeRef& aShapeRef : ParseShapeRefList (aRef)) {
                const TopoDS_Shape aShape = theStorage.Shape (aShapeRef);
                // A reference that leads to no shape is left out, and the other bodies of the list
                // are still taken.
                if (!aShape.IsNull()) {
                    aList.Append (ModelData_Body::Create (ModelData_ShapeFactory::Create (aShape)));
                }
            }
            theShape = aList;
        } else {
            return false;
        }
        return !theShape.IsNull();
    }

    // Reads parameters, meshes and providers into a representation that the caller has already
    // created. There is no "ref" and no registration for this kind, so each one is read where it
    // stands, and its name is not taken over.
    bool Parse (const LDOM_Element& theElement, ModelData_PolyRepresentation& theRep, const ModelData_ShapeStorage& theStorage)
    {
        for (LDOM_Node aNode = theElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
            if (!IsElement (aNode)) {
                continue;
            }
            const LDOM_Element& aChild = AsElement (aNode);
            if (IsElement (aChild, X::ParamString())) {
                auto aParameters = boost::make_shared<ModelAlgo_BRepMesherParameters> (ModelAlgo_BRepMesherParameters::Fine, true);
                ParseMesherParameters (aChild, *aParameters);
                // The parameters are set on the implementation itself, which is why the caller has
                // to pass an initialised representation.
                theRep.Impl()->SetMesherParameters (aParameters);
            } else if (IsElement (aChild, X::MeshString())) {
                ParseMesh (aChild, theRep);
            } else if (IsElement (aChild, X::PolyProviderString())) {
                ParsePolyProvider (aChild, theRep, theStorage);
            }
        }
        return true;
    }

    // Adds the vertex sets of one mesh. The layout depends on the version: 300 has X3D nodes
    // directly below the mesh, other versions have vertex set elements, with the geometry inline
    // before 400 and in a root section from 400 on.
    void ParseMesh (const LDOM_Element& theElement, ModelData_PolyRepresentation& theRep)
    {
        for (LDOM_Node aNode = theElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
            if (!IsElement (aNode)) {
                continue;
            }
            const LDOM_Element& aChild = AsElement (aNode);
            if (myVersion == 300) {
                const opencascade::handle<X3DCore_X3DNode> aNodeRead = ParseX3DElement (aChild);
                ModelData_PolyVertexSet aSet;
                // An X3D child may be bare geometry or a shape node around it. The two are read
                // differently, and a node of any other kind leaves the set null, so nothing is
                // added.
                if (const auto aGeometry = opencascade::handle<X3DRendering_X3DGeometryNode>::DownCast (aNodeRead)) {
                    aSet = ModelData_XmlModelParserTools::VertexSetOf (aGeometry);
                } else if (const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (aNodeRead)) {
                    aSet = ModelData_PolyShapeFactory::Create (aShape);
                }
                if (!aSet.IsNull()) {
                    theRep.Add (aSet);
                }
                continue;
            }
            if (!IsElement (aChild, X::PolyVertexSetString())) {
                continue;
            }
            ModelData_PolyVertexSet aSet;
            // The appearance is kept apart from the set until the loop is done, since each
            // geometry found replaces the whole set.
            ModelData_Appearance anAppearance;
            for (LDOM_Node aPart = aChild.getFirstChild(); !aPart.isNull(); aPart = aPart.getNextSibling()) {
                if (!IsElement (aPart)) {
                    continue;
                }
                const LDOM_Element& aPartElement = AsElement (aPart);
                opencascade::handle<X3DRendering_X3DGeometryNode> aGeometry;
                if (IsElement (aPartElement, X::AppearanceString())) {
                    // The appearance can stand before or after the geometry, as it is applied only
                    // at the end.
                    Parse (aPartElement, anAppearance);
                    continue;
                }
                if (IsElement (aPartElement, X::ShapeDataString())) {
                    // The number leads to the mesh read by ParsePolys. If it is unknown the handle
                    // stays null and the set remains as it is.
                    const auto aFound = myGeometries.find (IntAttribute (aPartElement, X::RefString(), -1));
                    if (aFound != myGeometries.end()) {
                        aGeometry = aFound->second;
                    }
                } else if (myVersion < 400) {
                    aGeometry = ParseX3DGeometry (aPartElement);
                }
                ModelData_XmlModelParserTools::SetGeometry (aGeometry, aSet);
            }
            // A vertex set without geometry is dropped, together with its appearance.
            if (!aSet.IsNull()) {
                if (!anAppearance.IsNull()) {
                    aSet.SetAppearance (anAppearance);
                }
                theRep.Add (aSet);
            }
        }
    }

    // Makes the provider that meshes a B-rep on demand. The source is a whole B-rep or a single
    // shape, inline in the element; a provider of another type is ignored.
    void ParsePolyProvider (const LDOM_Element& theElement, ModelData_PolyRepresentation& theRep,
                            const ModelData_ShapeStorage& theStorage)
    {
        const LDOMString aType = theElement.getAttribute (X::TypeString());
        if (aType == NULL || !aType.equals (X::BRepTriangulationString())) {
            return;
        }
        // The fine preset applies until a parameter element has been read.
        ModelAlgo_BRepMesherParameters aParameters (ModelAlgo_BRepMesherParameters::Fine, true);
        std::shared_ptr<ModelData_PolyRepresentation::Provider> aProvider;
        for (LDOM_Node aNode = theElement.getFirstChild(); !aNode.isNull(); aNode = aNode.getNextSibling()) {
            if (!IsElement (aNode)) {
                continue;
            }
            const LDOM_Element& aChild = AsElement (aNode);
            if (IsElement (aChild, X::ParamString())) {
                // The provider below is built with the parameters as they are at that moment, so
                // this element takes effect only if it stands before the B-rep or the shape.
                ParseMesherParameters (aChild, aParameters);
            } else if (IsElement (aChild, X::BRepString())) {
                ModelData_BRepRepresentation aBRep;
                if (Parse (aChild, aBRep, theStorage)) {
                    aProvider = std::make_shared<ModelData_BRepTriangulationProvider> (aBRep, aParameters);
                }
            } else if (IsElement (aChild, X::ShapeString())) {
                ModelData_Shape aShape;
                if (Parse (aChild, aShape, theStorage)) {
                    // The provider works on B-rep representations, so a single shape is wrapped in
                    // a new one that belongs to this provider alone.
                    ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
                    aBRep.Add (aShape);
                    aProvider = std::make_shared<ModelData_BRepTriangulationProvider> (aBRep, aParameters);
                }
            }
        }
        // Without a readable source there is nothing to mesh and no provider is added; of several
        // sources the last one is used.
        if (aProvider) {
            theRep.AddProvider (aProvider);
        }
    }

    //! The name, and the object under its "id" for later references.
    void ParseObject (const LDOM_Element& theElement, ModelData_BaseObject& theObject)
    {
        theObject.SetName (ParseNameAttribute (theElement));
        int anIndex = -1;
        if (X::PasteFrom (theElement, X::IndexString(), anIndex) && anIndex >= 0) {
            // The first object under an id stays, as emplace does not replace it. Objects without
            // an id are built all the same but cannot be referred to.
            myObjects.emplace (anIndex, theObject);
        }
    }

    //! The object an element names by "ref", when it is one of the kind.
    template <typename T>
    bool Resolve (const LDOM_Element& theElement, T& theTarget, int theTypeId) const
    {
        int anIndex = -1;
        // No "ref" is the normal case: the element then holds the object itself, and the caller
        // goes on to read it.
        if (!X::PasteFrom (theElement, X::RefString(), anIndex) || anIndex < 0) {
            return false;
        }
        const auto aFound = myObjects.find (anIndex);
        // The kind is compared because the cast below does not check it: one id table serves
        // parts, colours, layers and the rest, and a number can lead to an object of another kind.
        if (aFound == myObjects.end() || aFound->second.IsNull() || aFound->second.TypeId() != theTypeId) {
            return false;
        }
        // The objects are compared by their implementation, so it does not matter through which
        // handle the open assembly was registered.
        for (const ModelData_BaseObjectImpl* anOpen : myOpenAssemblies) {
            if (anOpen == aFound->second.Impl()) {
                // The caller then treats the element as a definition. With only a "ref" on it,
                // that gives a new, empty assembly in place of the loop.
                return false;
            }
        }
        theTarget = static_cast<const T&> (aFound->second);
        return true;
    }

private:
    // The version chooses between inline data and data in root sections, and between the mesh
    // layouts.
    int                                                                        myVersion;
    LDOM_Element                                                               myRoot;
    // Shape data of version 400 by index; stays empty for older versions, whose parts decode their
    // own.
    std::unordered_map<int, StoragePtr>                                        myStorages;
    // Meshes of version 400 by index, with null handles for those that did not read.
    std::unordered_map<int, opencascade::handle<X3DRendering_X3DGeometryNode>> myGeometries;
    // Every object read so far that has an id, of whatever kind. References lead backwards only:
    // an id that comes later in the file is not found.
    std::unordered_map<int, ModelData_BaseObject>                              myObjects;
    // The assemblies now being read, outermost first. It holds plain pointers, which are good
    // because the objects live in the readers further up the call stack until they are popped.
    std::vector<const ModelData_BaseObjectImpl*>                               myOpenAssemblies;
};

// Reads the older layout in one go, in place of the section readers. ParseHeader must have run and
// myVersion must be set. The reader is local, so its id tables are gone when the model is
// finished.
bool ModelData_XmlModelParser::ParseV400 (ModelData_Model& theModel, const Base_ProgressStatus& theStatus)
{
    // Without a root no header has been read successfully, and there is nothing to walk.
    if (myRoot.isNull()) {
        return false;
    }
    ParserV400 aParser (myVersion, myRoot);
    return aParser.Parse (theModel, theStatus);
}

} // namespace internal
} // namespace velto

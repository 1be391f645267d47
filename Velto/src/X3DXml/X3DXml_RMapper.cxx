/*
 * Turns LDOM elements into X3D nodes by two lookups, from tag name to node type and from node type
 * to driver, and lets the driver fill the new node. Drivers receive the mapper, so child elements
 * can come back through the same element reader, one nesting level deeper. Init must run before
 * anything is read: it fills the tables and clears the DEF names, counters and failure flag that
 * the calls share. A refusal deep in the tree only sets the flag; the outermost call then drops
 * the result, and the document reader gives up its document.
 */
#include <X3DXml_RMapper.hxx>

#include <Base_Logger.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DCore_X3DChildNode.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DXml_AppearanceRMDriver.hxx>
#include <X3DXml_FillPropertiesRMDriver.hxx>
#include <X3DXml_GroupRMDriver.hxx>
#include <X3DXml_ImageTextureRMDriver.hxx>
#include <X3DXml_IndexedFaceSetRMDriver.hxx>
#include <X3DXml_IndexedTriangleSetRMDriver.hxx>
#include <X3DXml_LinePropertiesRMDriver.hxx>
#include <X3DXml_LineSetRMDriver.hxx>
#include <X3DXml_MaterialRMDriver.hxx>
#include <X3DXml_MetadataDoubleRMDriver.hxx>
#include <X3DXml_MetadataFloatRMDriver.hxx>
#include <X3DXml_MetadataIntegerRMDriver.hxx>
#include <X3DXml_MetadataSetRMDriver.hxx>
#include <X3DXml_MetadataStringRMDriver.hxx>
#include <X3DXml_PointSetRMDriver.hxx>
#include <X3DXml_ShapeRMDriver.hxx>
#include <X3DXml_TransformRMDriver.hxx>
#include <X3DXml_TwoSidedMaterialRMDriver.hxx>

#include <LDOM_Attr.hxx>
#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>
#include <LDOM_NodeList.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <optional>

#include <cstdio>
#include <cstring>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_RMapper, Standard_Transient)

namespace X3DXml_RMapperTools {

// The string is built on first use and then shared, so the lookup made for each element read does
// not construct it again. The same holds for USEName.
const LDOMString& DEFName()
{
    static const LDOMString THE_NAME ("DEF");
    return THE_NAME;
}

const LDOMString& USEName()
{
    static const LDOMString THE_NAME ("USE");
    return THE_NAME;
}

//! Distinct skipped element names and dangling references logged per
//! document: a hostile file must not flood the log.
const int THE_WARNING_LIMIT = 100;

//! The text of a DOM string, an integer-form one as its decimal text.
Base_String Text (const LDOMBasicString& theString)
{
    // A numeric text may be held as an integer. Rendering it as digits lets DEF="12" and USE="12"
    // meet under the one key "12" whichever form each has. The longest value, -2147483648, takes
    // 11 characters and the end mark, so 16 are enough.
    if (theString.Type() == LDOMBasicString::LDOM_Integer) {
        int aValue = 0;
        theString.GetInteger (aValue);
        char aDigits[16];
        std::snprintf (aDigits, sizeof (aDigits), "%d", aValue);
        return Base_String (aDigits);
    }
    const char* aText = theString.GetString();
    return Base_String (aText != nullptr ? aText : "");
}

//! Keeps the nesting count right when a driver throws.
class DepthGuard
{
public:
    explicit DepthGuard (int& theDepth) : myDepth (theDepth) { ++myDepth; }
    ~DepthGuard() { --myDepth; }
    // A copy would lower the count a second time when it is destroyed, so copying is ruled out.
    DepthGuard (const DepthGuard&) = delete;
    DepthGuard& operator= (const DepthGuard&) = delete;

private:
    int& myDepth;
};

} // namespace X3DXml_RMapperTools

// Must agree with LDOMStringEqual: two keys that compare equal have to give the same hash, or the
// element table misses a registered name.
size_t X3DXml_RMapper::LDOMStringHash::operator() (const LDOMBasicString& theString) const
{
    const Base_String aText = X3DXml_RMapperTools::Text (theString);
    return static_cast<size_t> (Base_StringHash::Hash (aText.Data(), aText.Length()));
}

bool X3DXml_RMapper::LDOMStringEqual::operator() (const LDOMBasicString& theLeft, const LDOMBasicString& theRight) const
{
    return theLeft.equals (theRight) != Standard_False;
}

// The driver tables stay empty here and are filled by the first Init. InitDriverTable is virtual,
// and a call from this constructor would not reach a derived class's override.
X3DXml_RMapper::X3DXml_RMapper()
: UnitCoef (1000.0),
  myDepth (0),
  myWarnings (0),
  myHasFailed (false),
  myHasDrivers (false)
{
}

int X3DXml_RMapper::MaxDepth()
{
    // Far beyond any real scene, and well within the stack of a thread even
    // under sanitizers (a few frames per level).
    return 512;
}

// emplace keeps the type registered first for an element name, so adding a second driver for the
// same name does not redirect that name.
void X3DXml_RMapper::AddDriver (const opencascade::handle<X3DXml_RMDriver>& theDriver)
{
    myElementTable.emplace (theDriver->SourceXmlType(), theDriver->SourceType());
    myDriverTable.AddDriver (theDriver);
}

void X3DXml_RMapper::InitDriverTable()
{
    // The drivers hold no state, so one instance of each serves every mapper.
    static const opencascade::handle<X3DXml_RMDriver> THE_DRIVERS[] = {
        new X3DXml_IndexedFaceSetRMDriver(),    new X3DXml_IndexedTriangleSetRMDriver(),
        new X3DXml_LineSetRMDriver(),           new X3DXml_MetadataDoubleRMDriver(),
        new X3DXml_MetadataFloatRMDriver(),     new X3DXml_MetadataIntegerRMDriver(),
        new X3DXml_MetadataSetRMDriver(),       new X3DXml_MetadataStringRMDriver(),
        new X3DXml_PointSetRMDriver(),          new X3DXml_ShapeRMDriver(),
        new X3DXml_TransformRMDriver(),         new X3DXml_GroupRMDriver(),
        new X3DXml_AppearanceRMDriver(),        new X3DXml_MaterialRMDriver(),
        new X3DXml_TwoSidedMaterialRMDriver(),  new X3DXml_FillPropertiesRMDriver(),
        new X3DXml_LinePropertiesRMDriver(),    new X3DXml_ImageTextureRMDriver()
    };
    for (const opencascade::handle<X3DXml_RMDriver>& aDriver : THE_DRIVERS) {
        AddDriver (aDriver);
    }
}

// Not to be called while a driver is pasting: the depth guards still alive would take the reset
// count below zero, and the next element would no longer count as top-level. UnitCoef keeps its
// value. The driver reports are counted per thread, so call this in the thread that reads.
void X3DXml_RMapper::Init (const opencascade::handle<X3DBase_Document>& theDocument)
{
    myDocument = theDocument;
    myDefMap.clear();
    mySkippedNames.clear();
    myDepth     = 0;
    myWarnings  = 0;
    myHasFailed = false;
    X3DXml_RMDriver::ResetReports();
    if (!myHasDrivers) {
        InitDriverTable();
        myHasDrivers = true;
    }
}

// Compares the names one after another and stops at the first match; without a match theResult is
// left untouched.
bool X3DXml_RMapper::GetAttributeNode (const LDOM_Element& theElement, const LDOMString& theName, LDOM_Attr& theResult)
{
    const LDOM_NodeList anAttributes = theElement.GetAttributesList();
    const int           aCount       = anAttributes.getLength();
    for (int i = 0; i < aCount; ++i) {
        const LDOM_Node anAttribute = anAttributes.item (i);
        if (anAttribute.getNodeName().equals (theName)) {
            theResult = static_cast<const LDOM_Attr&> (anAttribute);
            return true;
        }
    }
    return false;
}

bool X3DXml_RMapper::Paste (const LDOM_Document& theDocument)
{
    // Covers all the top-level elements of the document; the previous locale comes back on every
    // way out.
    Standard_CLocaleSentry aLocale;

    opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document();
    aDocument->ClearMetaItems();

    const LDOM_Element aRoot = theDocument.getDocumentElement();
    if (aRoot.isNull()) {
        // Replaces the document of an earlier read, so that Document() is null after this failure.
        Init (nullptr);
        VELTO_LOG_ERROR ("X3D XML reader: the XML document has no root element");
        return false;
    }

    const LDOM_Element aHead = aRoot.GetChildByTagName (LDOMString ("head"));
    if (!aHead.isNull()) {
        const LDOMString aName ("name");
        const LDOMString aContent ("content");
        for (LDOM_Element aMeta = aHead.GetChildByTagName (LDOMString ("meta")); !aMeta.isNull();
             aMeta = aMeta.GetSiblingByTagName()) {
            LDOM_Attr aNameAttribute;
            LDOM_Attr aContentAttribute;
            // An entry needs both attributes; one that lacks either is passed over without a
            // message.
            if (GetAttributeNode (aMeta, aName, aNameAttribute) && GetAttributeNode (aMeta, aContent, aContentAttribute)) {
                aDocument->AddMetaItem (X3DXml_RMapperTools::Text (aNameAttribute.getValue()),
                                        X3DXml_RMapperTools::Text (aContentAttribute.getValue()));
            }
        }
    }

    const LDOM_Element aScene = aRoot.GetChildByTagName (LDOMString ("Scene"));
    // A new scene graph starts with an empty root Transform; a file without
    // a scene must not read as one that has an empty group.
    aDocument->SceneGraph()->SetRoot (nullptr);
    // Has to come before ReadScene, which stores its root in myDocument and relies on cleared DEF
    // names. Without a "Scene" element the read still succeeds, with a null root.
    Init (aDocument);
    if (!aScene.isNull()) {
        ReadScene (aScene);
    }
    if (myHasFailed) {
        myDocument.Nullify();
        return false;
    }
    return true;
}

void X3DXml_RMapper::ReadScene (const LDOM_Element& theScene)
{
    // The writer puts one Transform under "Scene". Other writers put any
    // number of nodes there; they are gathered under a new Transform rather
    // than lost.
    std::vector<opencascade::handle<X3DCore_X3DChildNode>> aNodes;
    for (LDOM_Node aChild = theScene.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        opencascade::handle<X3DCore_X3DNode> aNode;
        Paste (aChild, aNode);
        // Tested after each child because each one is a top-level read that clears the flag at its
        // start; a later test would miss the failure of an earlier child.
        if (myHasFailed) {
            return;
        }
        // Comments, text, elements without a driver and a USE with an unknown name all end here.
        if (aNode.IsNull()) {
            continue;
        }
        if (aNode->IsKind (STANDARD_TYPE (X3DCore_X3DChildNode))) {
            aNodes.push_back (opencascade::handle<X3DCore_X3DChildNode>::DownCast (aNode));
        } else if (myWarnings++ < X3DXml_RMapperTools::THE_WARNING_LIMIT) {
            // The count is shared with the unresolved USE messages: values 0 to 99 are logged, 100
            // messages in all, and later ones are only counted.
            VELTO_LOG_WARNING ("X3D XML reader: a " << aNode->DynamicType()->Name()
                               << " node directly under \"Scene\" is not part of the scene; skipped");
        }
    }
    opencascade::handle<X3DGrouping_Transform> aRoot;
    // A single Transform becomes the root itself. A single node of another type gives a null cast
    // and is wrapped below, as two or more nodes are. With no nodes the root stays null.
    if (aNodes.size() == 1) {
        aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast (aNodes.front());
    }
    if (aRoot.IsNull() && !aNodes.empty()) {
        aRoot = new X3DGrouping_Transform();
        for (const opencascade::handle<X3DCore_X3DChildNode>& aNode : aNodes) {
            aRoot->AddChildren (aNode);
        }
    }
    myDocument->SceneGraph()->SetRoot (aRoot);
}

void X3DXml_RMapper::Paste (const LDOM_Node& theNode, opencascade::handle<X3DCore_X3DNode>& theResult)
{
    // The node type is tested first because the cast to an element is unchecked.
    if (!theNode.isNull() && theNode.getNodeType() == LDOM_Node::ELEMENT_NODE) {
        Paste (static_cast<const LDOM_Element&> (theNode), theResult);
    }
}

void X3DXml_RMapper::Paste (const LDOM_Element& theElement, opencascade::handle<X3DCore_X3DNode>& theResult)
{
    if (theElement.isNull()) {
        return;
    }
    // The outermost element sees depth 0, so 512 nested elements are read and the 513th is
    // refused. The flag also keeps the error to one message while the remaining siblings are still
    // visited.
    if (myDepth >= MaxDepth()) {
        if (!myHasFailed) {
            VELTO_LOG_ERROR ("X3D XML reader: elements are nested deeper than " << MaxDepth()
                             << " levels; the input is refused");
        }
        myHasFailed = true;
        return;
    }
    // Depth 0 means the call did not come from inside a driver. Such a call starts with a clear
    // flag, while nested calls must keep a failure already noted.
    const bool isTop      = myDepth == 0;
    const bool wasFailed  = !isTop && myHasFailed;
    if (isTop) {
        myHasFailed = false;
    }
    // Numbers are read in the C locale; set once for a whole subtree.
    std::optional<Standard_CLocaleSentry> aLocale;
    if (isTop) {
        aLocale.emplace();
    }

    LDOM_Attr aUse;
    // Looked at before the tag name, so the element's own type, other attributes and children play
    // no part. The result may be of a different node type than the tag says, and callers have to
    // check its kind.
    if (GetAttributeNode (theElement, X3DXml_RMapperTools::USEName(), aUse)) {
        const Base_String aName  = X3DXml_RMapperTools::Text (aUse.getValue());
        const auto        aFound = myDefMap.find (aName);
        if (aFound != myDefMap.end()) {
            // The handle is shared, not the content copied: a later change to the node shows in
            // each place that uses it.
            theResult = aFound->second;
        } else if (myWarnings++ < X3DXml_RMapperTools::THE_WARNING_LIMIT) {
            VELTO_LOG_WARNING ("X3D XML reader: USE='" << aName.Data() << "' names no node defined before; skipped");
        }
        myHasFailed = myHasFailed || wasFailed;
        return;
    }

    const auto aType = myElementTable.find (theElement.getTagName());
    opencascade::handle<X3DXml_RMDriver> aDriver;
    if (aType == myElementTable.end() || !myDriverTable.Find (aType->second, aDriver)) {
        Skip (theElement, "is not read by this reader");
        myHasFailed = myHasFailed || wasFailed;
        return;
    }

    opencascade::handle<X3DCore_X3DNode> aNode = aDriver->NewEmpty();
    {
        // Only the driver's work counts as nesting, so the depth is back to its old value before
        // the result is handed out.
        X3DXml_RMapperTools::DepthGuard aGuard (myDepth);
        aDriver->Paste (theElement, aNode, this);
    }
    // Nested calls still return their partly read nodes; the whole tree is discarded here, at the
    // outermost element.
    if (isTop && myHasFailed) {
        theResult.Nullify();
        return;
    }
    theResult = aNode;

    LDOM_Attr aDef;
    if (GetAttributeNode (theElement, X3DXml_RMapperTools::DEFName(), aDef)) {
        // Registered only after the subtree is read, so <Group DEF="A"><Group USE="A"/></Group>
        // cannot make a node its own child. Of several nodes with one name the first to finish is
        // kept, which puts an inner element before the one around it.
        myDefMap.emplace (X3DXml_RMapperTools::Text (aDef.getValue()), aNode);
    }
    myHasFailed = myHasFailed || wasFailed;
}

void X3DXml_RMapper::Skip (const LDOM_Element& theElement, const char* theReason)
{
    // The set stops growing at 101 names, which bounds the memory that unread element names can
    // take.
    if (mySkippedNames.size() > static_cast<size_t> (X3DXml_RMapperTools::THE_WARNING_LIMIT)) {
        return;
    }
    const Base_String aName = X3DXml_RMapperTools::Text (theElement.getTagName());
    if (mySkippedNames.size() == static_cast<size_t> (X3DXml_RMapperTools::THE_WARNING_LIMIT)) {
        mySkippedNames.insert (aName);
        VELTO_LOG_WARNING ("X3D XML reader: further elements that are not read are skipped without a message");
        return;
    }
    // Only the first insertion of a name reports success, so a thousand elements with the same
    // unread name give one message.
    if (mySkippedNames.insert (aName).second) {
        VELTO_LOG_WARNING ("X3D XML reader: element \"" << aName.Data() << "\" " << theReason << "; skipped");
    }
}

} // namespace internal
} // namespace velto

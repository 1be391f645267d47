/*
 * Walks a graph of X3D nodes and builds the matching LDOM tree, choosing a driver for each node by
 * its dynamic type. Drivers call back into the mapper for child nodes, so the walk is a recursion
 * whose depth, written nodes and used names are kept in the mapper. Init has to run before the
 * first node is pasted, because it fills the driver table and clears that state. Nodes met again
 * after they were written become USE references to their first element.
 */
#include <X3DXml_WMapper.hxx>

#include <Base_Logger.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DXml_AppearanceDriver.hxx>
#include <X3DXml_FillPropertiesDriver.hxx>
#include <X3DXml_GroupDriver.hxx>
#include <X3DXml_ImageTextureDriver.hxx>
#include <X3DXml_IndexedFaceSetDriver.hxx>
#include <X3DXml_IndexedTriangleSetDriver.hxx>
#include <X3DXml_LinePropertiesDriver.hxx>
#include <X3DXml_LineSetDriver.hxx>
#include <X3DXml_MaterialDriver.hxx>
#include <X3DXml_MetadataDoubleDriver.hxx>
#include <X3DXml_MetadataFloatDriver.hxx>
#include <X3DXml_MetadataIntegerDriver.hxx>
#include <X3DXml_MetadataSetDriver.hxx>
#include <X3DXml_MetadataStringDriver.hxx>
#include <X3DXml_PixelTextureDriver.hxx>
#include <X3DXml_PointSetDriver.hxx>
#include <X3DXml_ShapeDriver.hxx>
#include <X3DXml_TexturePropertiesDriver.hxx>
#include <X3DXml_TextureTransformDriver.hxx>
#include <X3DXml_TransformDriver.hxx>
#include <X3DXml_TwoSidedMaterialDriver.hxx>
#include <X3DXml_ViewpointDriver.hxx>

#include <Standard_CLocaleSentry.hxx>

#include <optional>

#include <cstdio>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_WMapper, Standard_Transient)

namespace X3DXml_WMapperTools {

// The same spelling is used in the base driver's Paste. The mapper looks up the attribute which
// that method sets, so the two must agree.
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

// Node graphs built in memory may be cyclic (a group holding itself); the
// walk stops far beyond any real scene's depth instead of exhausting the stack.
const int THE_MAX_DEPTH = 512;

} // namespace X3DXml_WMapperTools

// The driver table is left empty until the first Init. A virtual call made here would not reach an
// override of InitDriverTable in a derived class, while the call from Init does.
X3DXml_WMapper::X3DXml_WMapper()
: UnitCoef (1000.0),
  WriteTextures (false),
  Status (nullptr),
  myDepth (0),
  myHasDrivers (false),
  myIsCanceled (false)
{
}

// A node type with no entry here, and none for an ancestor type, is left out together with its
// subtree. Init calls this once in the mapper's lifetime, so drivers are shared by all documents
// written with it.
void X3DXml_WMapper::InitDriverTable()
{
    myDriverTable.AddDriver (new X3DXml_IndexedFaceSetDriver());
    myDriverTable.AddDriver (new X3DXml_IndexedTriangleSetDriver());
    myDriverTable.AddDriver (new X3DXml_LineSetDriver());
    myDriverTable.AddDriver (new X3DXml_MetadataDoubleDriver());
    myDriverTable.AddDriver (new X3DXml_MetadataFloatDriver());
    myDriverTable.AddDriver (new X3DXml_MetadataIntegerDriver());
    myDriverTable.AddDriver (new X3DXml_MetadataSetDriver());
    myDriverTable.AddDriver (new X3DXml_MetadataStringDriver());
    myDriverTable.AddDriver (new X3DXml_PointSetDriver());
    myDriverTable.AddDriver (new X3DXml_ShapeDriver());
    myDriverTable.AddDriver (new X3DXml_TransformDriver());
    myDriverTable.AddDriver (new X3DXml_GroupDriver());
    myDriverTable.AddDriver (new X3DXml_AppearanceDriver());
    myDriverTable.AddDriver (new X3DXml_MaterialDriver());
    myDriverTable.AddDriver (new X3DXml_TwoSidedMaterialDriver());
    myDriverTable.AddDriver (new X3DXml_FillPropertiesDriver());
    myDriverTable.AddDriver (new X3DXml_LinePropertiesDriver());
    myDriverTable.AddDriver (new X3DXml_ViewpointDriver());
    myDriverTable.AddDriver (new X3DXml_ImageTextureDriver());
    myDriverTable.AddDriver (new X3DXml_PixelTextureDriver());
    myDriverTable.AddDriver (new X3DXml_TextureTransformDriver());
    myDriverTable.AddDriver (new X3DXml_TexturePropertiesDriver());
}

// The recorded elements belong to the previous document, so keeping them would produce USE
// references to names the new document does not define. UnitCoef, Status and the writing flags
// keep their values. Types without a driver are forgotten too, so each is reported again for the
// new document.
void X3DXml_WMapper::Init (const LDOM_Document& theDocument)
{
    myDocument = theDocument;
    myWrittenNodes.Clear();
    myUnwritableTypes.Clear();
    myUsedNames.clear();
    myDepth = 0;
    myIsCanceled = false;
    if (!myHasDrivers) {
        InitDriverTable();
        myHasDrivers = true;
    }
}

void X3DXml_WMapper::Paste (const opencascade::handle<X3DBase_Document>& theDocument)
{
    // After this return, Document() still gives whatever was last passed to Init.
    if (theDocument.IsNull()) {
        return;
    }
    Standard_CLocaleSentry aLocale;

    LDOM_Document aDocument = LDOM_Document::createDocument (LDOMString ("X3D"));
    LDOM_Element  aRoot     = aDocument.getDocumentElement();
    aRoot.setAttribute (LDOMString ("profile"), LDOMString ("Immersive"));
    aRoot.setAttribute (LDOMString ("version"), LDOMString ("3.2"));
    aRoot.setAttribute (LDOMString ("xmlns:xsd"), LDOMString ("http://www.w3.org/2001/XMLSchema-instance"));
    aRoot.setAttribute (LDOMString ("xsd:noNamespaceSchemaLocation"),
                        LDOMString ("http://www.web3d.org/specifications/x3d-3.2.xsd"));

    LDOM_Element aHead = aDocument.createElement (LDOMString ("head"));
    aRoot.appendChild (aHead);
    const LDOMString aMetaName ("meta");
    const LDOMString aNameName ("name");
    const LDOMString aContentName ("content");
    for (const X3DBase_Document::MetaItem& anItem : theDocument->MetaItems()) {
        LDOM_Element aMeta = aDocument.createElement (aMetaName);
        aHead.appendChild (aMeta);
        aMeta.setAttribute (aNameName, LDOMString (anItem.Name.Data()));
        aMeta.setAttribute (aContentName, LDOMString (anItem.Content.Data()));
    }

    LDOM_Element aScene = aDocument.createElement (LDOMString ("Scene"));
    aRoot.appendChild (aScene);

    // This must come before the root is pasted, as the nodes need the driver table and must not
    // meet names from an earlier run. It also lifts an earlier cancellation.
    Init (aDocument);

    const std::shared_ptr<X3DBase_SceneGraph>& aSceneGraph = theDocument->SceneGraph();
    // Without a scene graph or a root, the result is still a complete skeleton with its head and
    // an empty Scene.
    if (aSceneGraph && !aSceneGraph->Root().IsNull()) {
        X3DXml_Persistent anOut (aScene);
        Paste (aSceneGraph->Root(), anOut);
    }
}

void X3DXml_WMapper::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode, X3DXml_Persistent& theOut)
{
    if (theNode.IsNull() || myIsCanceled) {
        return;
    }
    // The cancellation is remembered, so the drivers still running up the call chain finish
    // normally while each further child returns at the test above. Only Init clears it.
    if (Status && Status->WasCanceled()) {
        myIsCanceled = true;
        return;
    }
    opencascade::handle<X3DXml_WMDriver> aDriver;
    // The driver is looked up before CreateElement, so that a node which cannot be written leaves
    // no empty element behind.
    if (!myDriverTable.Find (theNode->DynamicType(), aDriver)) {
        LogUnwritable (theNode);
        return;
    }
    // A node is recorded as written only after its driver returns, so one that contains itself is
    // not caught by the USE test and comes back here at each level. The outermost node runs at
    // depth 0, which allows 512 nested levels.
    if (myDepth >= X3DXml_WMapperTools::THE_MAX_DEPTH) {
        VELTO_LOG_ERROR ("X3D XML writer: nodes nested deeper than " << X3DXml_WMapperTools::THE_MAX_DEPTH
                         << " levels (a node holding itself?); the \"" << aDriver->ElementName()
                         << "\" subtree below is not written");
        return;
    }
    // Numbers are printed in the C locale; set once for a whole subtree.
    std::optional<Standard_CLocaleSentry> aLocale;
    // The optional keeps the sentry alive until this call returns, and thus over all nested calls,
    // which skip setting it again.
    if (myDepth == 0) {
        aLocale.emplace();
    }
    theOut.CreateElement (LDOMString (aDriver->ElementName()));

    // Indices start at 1, and 0 means that the node has not been written yet.
    const int anIndex = myWrittenNodes.FindIndex (theNode);
    if (anIndex > 0) {
        LDOM_Element& aFirst = myWrittenNodes.ChangeFromIndex (anIndex);
        LDOMString    aName  = aFirst.getAttribute (X3DXml_WMapperTools::DEFName());
        // The first element gets a name only now that something refers to it. If the node is third
        // in the map, the name is "3", or "__3" with PortableNames, and RegisterName adds a suffix
        // if that is taken. Because the name is stored on the first element, a further use finds
        // it there and takes the same one.
        if (aName.Type() == LDOMBasicString::LDOM_NULL) {
            char aNumber[16];
            std::snprintf (aNumber, sizeof (aNumber), PortableNames ? "__%d" : "%d", anIndex);
            RegisterName (Base_String (aNumber), aName);
            aFirst.setAttribute (X3DXml_WMapperTools::DEFName(), aName);
        }
        theOut.Element().setAttribute (X3DXml_WMapperTools::USEName(), aName);
        return;
    }

    ++myDepth;
    try {
        aDriver->Paste (theNode, theOut, this);
    } catch (...) {
        // Without this, a failed node would leave the depth too high for the next call. The limit
        // would then be reached early, and the locale would no longer be set for the outermost
        // node.
        --myDepth;
        throw;
    }
    --myDepth;
    // Children are recorded before their parent, because they finish first. theOut still stands on
    // this node's element, since children are written through cursors of their own.
    myWrittenNodes.Add (theNode, theOut.Element());
}

void X3DXml_WMapper::RegisterName (const Base_String& theName, LDOMString& theResult)
{
    // The insertion both tests and reserves the name. Registering "Box" twice gives "Box" and then
    // "Box_1".
    if (myUsedNames.insert (theName).second) {
        theResult = LDOMString (theName.Data());
        return;
    }
    RegisterName (theName, theResult, 1);
}

// Tries numbers from theSuffix upwards and never the bare name. Names with a suffix are reserved
// as well: if "Box_1" is already in use, the next "Box" becomes "Box_2".
void X3DXml_WMapper::RegisterName (const Base_String& theName, LDOMString& theResult, int theSuffix)
{
    for (int aSuffix = theSuffix;; ++aSuffix) {
        char aText[16];
        std::snprintf (aText, sizeof (aText), "_%d", aSuffix);
        Base_String aName (theName);
        aName += Base_String (aText);
        if (myUsedNames.insert (aName).second) {
            theResult = LDOMString (aName.Data());
            return;
        }
    }
}

void X3DXml_WMapper::LogUnwritable (const opencascade::handle<X3DCore_X3DNode>& theNode)
{
    // Add returns true only when the type was not yet in the set, so ten nodes of one type give a
    // single warning until the next Init.
    if (myUnwritableTypes.Add (theNode->DynamicType())) {
        VELTO_LOG_WARNING ("X3D XML writer: nodes of type " << theNode->DynamicType()->Name()
                           << " cannot be written as X3D XML; they and their subtrees are left out");
    }
}

} // namespace internal
} // namespace velto

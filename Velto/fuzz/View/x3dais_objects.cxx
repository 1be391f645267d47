// Fuzz target: bytes read as an X3D XML document, its scene turned into the
// view kit's objects, and everything that needs no OpenGL computed for each
// display mode: appearance conversion, triangle and edge arrays, polylines,
// point arrays and the entities offered for picking. Broken indices, counts,
// colours and transforms must end in an empty drawing at worst.

#include <Base_XmlMarkupCheck.hxx>
#include <Base_XmlNestingCheck.hxx>
#include <X3DAIS_Helper.hxx>
#include <X3DAIS_IndexedFaceSet.hxx>
#include <X3DAIS_InteractiveObjectFactory.hxx>
#include <X3DAIS_LineSet.hxx>
#include <X3DAIS_PointSet.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <LDOMParser.hxx>
#include <LDOM_Document.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <SelectMgr_Selection.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using namespace velto::internal;

// Turns input bytes into an X3D scene and computes what its objects would draw, without a viewer.
// The entry point checks the raw text, parses it, maps it to a document and has the factory make
// one object from the root node. The walk then follows connections and children down to the
// objects at the ends, and for each of them the selection, the appearance and the primitives of
// its kind are computed. Any stage that yields nothing ends the run early.
void X3DAISFuzz_Compute (const opencascade::handle<AIS_InteractiveObject>& theObject)
{
    const opencascade::handle<SelectMgr_Selection> aSelection = new SelectMgr_Selection (0);
    theObject->ComputeSelection (aSelection, 0);

    const opencascade::handle<X3DAIS_Geometry> aGeometry = opencascade::handle<X3DAIS_Geometry>::DownCast (theObject);
    if (aGeometry.IsNull()) {
        return;
    }
    // Modes 0 to 4 are tried in turn. The first flag is set for 0, 2 and 4 and the second for 1
    // alone, so the flags change along with the mode.
    for (int aMode = 0; aMode <= 4; ++aMode) {
        opencascade::handle<Graphic3d_AspectFillArea3d> aFill = theObject->Attributes()->ShadingAspect()->Aspect();
        opencascade::handle<Graphic3d_AspectLine3d>     aLine = theObject->Attributes()->LineAspect()->Aspect();
        X3DAIS_Helper::Convert (aGeometry->Appearance(), aMode % 2 == 0, aMode == 1,
                                static_cast<velto::ModelPrs_DisplayMode> (aMode), aFill, aLine);
    }
    // Only face sets depend on the display mode here; polylines and point arrays are computed
    // once.
    if (const opencascade::handle<X3DAIS_IndexedFaceSet> aFaceSet = opencascade::handle<X3DAIS_IndexedFaceSet>::DownCast (theObject)) {
        for (int aMode = 0; aMode <= 4; ++aMode) {
            aFaceSet->ComputePrimitives (static_cast<velto::ModelPrs_DisplayMode> (aMode));
        }
    } else if (const opencascade::handle<X3DAIS_LineSet> aLineSet = opencascade::handle<X3DAIS_LineSet>::DownCast (theObject)) {
        aLineSet->ComputePolylines();
    } else if (const opencascade::handle<X3DAIS_PointSet> aPointSet = opencascade::handle<X3DAIS_PointSet>::DownCast (theObject)) {
        aPointSet->ComputePointArrays();
    }
}

//! Every object under a group object, once per connection.
void X3DAISFuzz_Walk (const opencascade::handle<PrsMgr_PresentableObject>& theObject, int theDepth)
{
    // Takes in the null that the factory, a connection or a failed cast may give, and bounds the
    // recursion for very deep scenes.
    if (theObject.IsNull() || theDepth > 1000) {
        return;
    }
    if (const opencascade::handle<AIS_ConnectedInteractive> aConnected =
            opencascade::handle<AIS_ConnectedInteractive>::DownCast (theObject)) {
        // A connected object stands for another one, so the walk moves on to that. An object used
        // by several connections is computed again for each.
        X3DAISFuzz_Walk (aConnected->ConnectedTo(), theDepth + 1);
        return;
    }
    if (opencascade::handle<AIS_MultipleConnectedInteractive>::DownCast (theObject)) {
        // A group is not computed itself, only its children are.
        for (const opencascade::handle<PrsMgr_PresentableObject>& aChild : theObject->Children()) {
            X3DAISFuzz_Walk (aChild, theDepth + 1);
        }
        return;
    }
    X3DAISFuzz_Compute (opencascade::handle<AIS_InteractiveObject>::DownCast (theObject));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    const std::string aText (reinterpret_cast<const char*> (theData), theSize);
    // What the kernel's parser cannot survive is refused first, as the X3D
    // reader does.
    if (!velto::internal::Base_XmlMarkupCheck::IsClosed (aText.data(), aText.size())) {
        return 0;
    }
    std::istringstream aStream (aText);
    // The nesting limit is the mapper's own depth plus 8 levels. The parser reads the same stream
    // next, so this relies on the check leaving it at the start.
    if (!velto::internal::Base_XmlNestingCheck::IsWithin (aStream, X3DXml_RMapper::MaxDepth() + 8)) {
        return 0;
    }
    LDOMParser aParser;
    // LDOMParser returns true when parsing fails, so this leaves on an error.
    if (aParser.parse (aStream)) {
        return 0;
    }
    opencascade::handle<X3DXml_RMapper> aReader = new X3DXml_RMapper();
    // Set before Paste, which does the reading; a factor of 1 leaves lengths unscaled.
    aReader->UnitCoef = 1.0;
    aReader->Paste (aParser.getDocument());
    const opencascade::handle<X3DBase_Document> aDocument = aReader->Document();
    if (aDocument.IsNull() || aDocument->SceneGraph()->Root().IsNull()) {
        return 0;
    }
    opencascade::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
    // The drawer has to be set up before the factory receives it, since the objects' aspects are
    // read from their attributes later.
    X3DAIS_Helper::Setup (aDrawer);
    // The reference count is kept inside the node, so a second handle made from the bare pointer
    // shares ownership with the scene graph.
    const opencascade::handle<X3DCore_X3DNode> aRoot (aDocument->SceneGraph()->Root().get());
    X3DAISFuzz_Walk (X3DAIS_InteractiveObjectFactory::Create (aRoot, aDrawer), 0);
    return 0;
}

#ifndef _X3DAISTestTools_HeaderFile
#define _X3DAISTestTools_HeaderFile

// Shared helpers of the X3D object tests (with and without OpenGL): X3D
// text read through the reader and walks over the objects made; the small
// meshes come from the node layer's test helpers.

#include <X3DAIS_Helper.hxx>
#include <X3DAIS_IndexedFaceSet.hxx>
#include <X3DAIS_InteractiveObjectFactory.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DBase_VoidNodeVisitor.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <Velto/tests/X3D/X3DTestTools.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <LDOMParser.hxx>
#include <LDOM_Document.hxx>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace X3DAISTest {

using velto::ModelData_Color;
using velto::ModelData_Point;
using X3DTest::FaceSetHandle;
using X3DTest::MakeCube;
using X3DTest::MakeFaceSet;
using X3DTest::MakeTorus;

//! The X3D document in theText, read as the X3D XML reader reads a file
//! (lengths as written); null when it cannot be read.
inline opencascade::handle<velto::internal::X3DBase_Document> ReadX3D (const std::string& theText)
{
    LDOMParser         aParser;
    std::istringstream aStream (theText);
    if (aParser.parse (aStream)) {
        return nullptr;
    }
    opencascade::handle<velto::internal::X3DXml_RMapper> aMapper = new velto::internal::X3DXml_RMapper();
    aMapper->UnitCoef = 1.0;
    aMapper->Paste (aParser.getDocument());
    return aMapper->Document();
}

inline std::string ReadFile (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

//! The scene root of a document read from X3D text.
inline opencascade::handle<velto::internal::X3DCore_X3DNode> SceneRoot (const std::string& theText)
{
    const opencascade::handle<velto::internal::X3DBase_Document> aDocument = ReadX3D (theText);
    if (aDocument.IsNull()) {
        return nullptr;
    }
    return opencascade::handle<velto::internal::X3DCore_X3DNode> (aDocument->SceneGraph()->Root().get());
}

//! "<X3D><Scene>" + theBody + "</Scene></X3D>".
inline std::string Scene (const std::string& theBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><X3D profile='Immersive' version='3.3'><Scene>" + theBody
         + "</Scene></X3D>";
}

inline opencascade::handle<Prs3d_Drawer> NewDrawer()
{
    opencascade::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
    velto::internal::X3DAIS_Helper::Setup (aDrawer);
    return aDrawer;
}

//! Calls theAction on every geometry object under theObject, through the
//! connections of group objects, in connection order.
inline void ForEachGeometry (const opencascade::handle<PrsMgr_PresentableObject>&                         theObject,
                             const std::function<void (const opencascade::handle<AIS_InteractiveObject>&)>& theAction)
{
    if (theObject.IsNull()) {
        return;
    }
    if (const opencascade::handle<AIS_ConnectedInteractive> aConnected =
            opencascade::handle<AIS_ConnectedInteractive>::DownCast (theObject)) {
        ForEachGeometry (aConnected->ConnectedTo(), theAction);
        return;
    }
    if (opencascade::handle<AIS_MultipleConnectedInteractive>::DownCast (theObject)) {
        for (const opencascade::handle<PrsMgr_PresentableObject>& aChild : theObject->Children()) {
            ForEachGeometry (aChild, theAction);
        }
        return;
    }
    theAction (opencascade::handle<AIS_InteractiveObject>::DownCast (theObject));
}

//! Triangles and edges of the face sets of a node tree, once per visit (a
//! node used twice counts twice, as it is drawn twice).
class FaceSetCounter : public velto::internal::X3DBase_VoidNodeVisitor
{
public:
    using velto::internal::X3DBase_VoidNodeVisitor::VisitEnter;
    bool VisitEnter (const velto::internal::X3DGeometry3D_IndexedFaceSet& theNode) override
    {
        ++myFaceSets;
        myTriangles += theNode.NumberOfFaces();
        myEdges += 3 * theNode.NumberOfFaces();
        return true;
    }
    int myFaceSets  = 0;
    int myTriangles = 0;
    int myEdges     = 0;
};

} // namespace X3DAISTest

#endif

/*
 * Answers size queries for faces and edges from two maps keyed by TShape address. Init fills
 * myData with a box and size per face, and myEdges with the faces around each edge; the first
 * BBDiag call runs it if nobody has. Edge sizes are worked out only when asked for and then join
 * the faces in myData, so a repeated query ends at the first lookup.
 */
#include <Mesh_ShapeSizeProvider.hxx>

#include <Base_IncrementalMeshTriangulator.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <limits>

namespace velto {
namespace internal {

namespace {

Handle (NCollection_BaseAllocator) Mesh_ShapeSizeProvider_Allocator (const Handle (NCollection_BaseAllocator)& theAllocator)
{
    return theAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : theAllocator;
}

} // namespace

// The maps are built with myAllocator, so it must stay declared before them in the class.
Mesh_ShapeSizeProvider::Mesh_ShapeSizeProvider (const TopoDS_Shape& theShape,
                                                const Handle (NCollection_BaseAllocator)& theAllocator)
    : myShape (theShape),
      myAllocator (Mesh_ShapeSizeProvider_Allocator (theAllocator)),
      myData (1, myAllocator),
      myEdges (1, myAllocator),
      myIsInit (false)
{}

Mesh_ShapeSizeProvider::~Mesh_ShapeSizeProvider()
{}

void Mesh_ShapeSizeProvider::Init()
{
    for (TopExp_Explorer aFaceExp (myShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Shape&  aFace = aFaceExp.Current();
        const TopoDS_TShape* aKey  = aFace.TShape().get();
        if (myData.IsBound (aKey)) {
            continue;
        }
        for (TopExp_Explorer anEdgeExp (aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            const TopoDS_TShape* anEdge = anEdgeExp.Current().TShape().get();
            // Index 0 means the edge is new. A seam edge is visited twice in its face, but the set
            // keeps that face once.
            int anIndex = myEdges.FindIndex (anEdge);
            if (anIndex == 0) {
                anIndex = myEdges.Add (anEdge, FaceSet (1, myAllocator));
            }
            myEdges.ChangeFromIndex (anIndex).Add (aKey);
        }
        Data aData;
        aData.mySize = Base_IncrementalMeshTriangulator::BBDiag (aFace, aData.myBox);
        myData.Bind (aKey, aData);
    }
    // This pass visits only edges outside faces. Their empty sets let BBDiag tell a free edge from
    // a foreign one, which makes FindFromKey raise.
    for (TopExp_Explorer anEdgeExp (myShape, TopAbs_EDGE, TopAbs_FACE); anEdgeExp.More(); anEdgeExp.Next()) {
        const TopoDS_TShape* anEdge = anEdgeExp.Current().TShape().get();
        if (!myEdges.Contains (anEdge)) {
            myEdges.Add (anEdge, FaceSet (1, myAllocator));
        }
    }
    myIsInit = true;
}

double Mesh_ShapeSizeProvider::BBDiag (const TopoDS_Shape& theShape, bool theFaces, Bnd_Box& theBox)
{
    if (!myIsInit) {
        Init();
    }
    const TopoDS_TShape* aKey = theShape.TShape().get();
    if (const Data* aData = myData.Seek (aKey)) {
        theBox = aData->myBox;
        return aData->mySize;
    }
    if (!theFaces) {
        return std::numeric_limits<double>::max();
    }
    // Raises Standard_NoSuchObject for a sub-shape the shape does not have.
    const FaceSet& aFaces = myEdges.FindFromKey (aKey);
    // Face sizes 10 and 4 give the edge 4; an empty set leaves the largest double, meaning no
    // limit.
    double aSize = std::numeric_limits<double>::max();
    for (FaceSet::Iterator anIt (aFaces); anIt.More(); anIt.Next()) {
        const double aFaceSize = myData.Find (anIt.Value()).mySize;
        if (aFaceSize < aSize) {
            aSize = aFaceSize;
        }
    }
    Data anEdgeData;
    anEdgeData.mySize = aSize;
    myData.Bind (aKey, anEdgeData);
    return aSize;
}

double Mesh_ShapeSizeProvider::BBDiag (const TopoDS_Shape& theShape, bool theFaces)
{
    Bnd_Box aBox;
    return BBDiag (theShape, theFaces, aBox);
}

} // namespace internal
} // namespace velto

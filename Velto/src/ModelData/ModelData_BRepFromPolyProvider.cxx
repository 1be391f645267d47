#include <ModelData_BRepFromPolyProvider.hxx>

#include <Algo_Shape.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Vertex.hxx>
#include <ModelData_Wire.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

const double THE_BREPFROMPOLY_TOLERANCE = 1e-7;

typedef std::pair<int, int> ModelData_BRepFromPoly_Side;

//! Sides are undirected: (a, b) and (b, a) are one key.
struct ModelData_BRepFromPoly_SideHash
{
    size_t operator() (const ModelData_BRepFromPoly_Side& theSide) const
    {
        const uint64_t aLow  = static_cast<uint32_t> (std::min (theSide.first, theSide.second));
        const uint64_t aHigh = static_cast<uint32_t> (std::max (theSide.first, theSide.second));
        return static_cast<size_t> ((aHigh << 32) ^ (aLow * 0x9E3779B97F4A7C15ULL));
    }
};

struct ModelData_BRepFromPoly_SideEqual
{
    bool operator() (const ModelData_BRepFromPoly_Side& theLeft, const ModelData_BRepFromPoly_Side& theRight) const
    {
        return std::min (theLeft.first, theLeft.second) == std::min (theRight.first, theRight.second)
            && std::max (theLeft.first, theLeft.second) == std::max (theRight.first, theRight.second);
    }
};

template <typename V>
using ModelData_BRepFromPoly_SideMap =
    std::unordered_map<ModelData_BRepFromPoly_Side, V, ModelData_BRepFromPoly_SideHash, ModelData_BRepFromPoly_SideEqual,
                       NCollection_StdAllocator<std::pair<const ModelData_BRepFromPoly_Side, V> > >;

template <typename V>
using ModelData_BRepFromPoly_Vector = std::vector<V, NCollection_StdAllocator<V> >;

//! An edge made for a side, with the side as it was ordered when made.
struct ModelData_BRepFromPoly_MadeEdge
{
    TopoDS_Edge                 myEdge;
    ModelData_BRepFromPoly_Side mySide;
};

TopoDS_Vertex ModelData_BRepFromPoly_MakeVertex (const gp_Pnt& thePoint)
{
    BRep_Builder  aBuilder;
    TopoDS_Vertex aVertex;
    aBuilder.MakeVertex (aVertex, thePoint, THE_BREPFROMPOLY_TOLERANCE);
    return aVertex;
}

//! A straight edge between two vertices; a null edge when none can be made.
TopoDS_Edge ModelData_BRepFromPoly_MakeEdge (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    BRepBuilderAPI_MakeEdge aMaker (theFirst, theLast);
    return aMaker.IsDone() ? aMaker.Edge() : TopoDS_Edge();
}

//! The faces of one component as a shell, or a solid when the shell closes.
TopoDS_Shape ModelData_BRepFromPoly_Component (const ModelData_IndexedTriangleSet& theSet,
                                              const ModelData_BRepFromPoly_Vector<int>& theTriangles,
                                              const ModelData_BRepFromPoly_Vector<TopoDS_Vertex>& theVertices,
                                              const opencascade::handle<NCollection_IncAllocator>& theAllocator)
{
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    ModelData_BRepFromPoly_SideMap<ModelData_BRepFromPoly_MadeEdge> anEdges (
        theTriangles.size() * 2, ModelData_BRepFromPoly_SideHash(), ModelData_BRepFromPoly_SideEqual(),
        NCollection_StdAllocator<std::pair<const ModelData_BRepFromPoly_Side, ModelData_BRepFromPoly_MadeEdge> > (theAllocator));

    for (const int aTriangle : theTriangles) {
        const int aCorners[3] = { theSet.CoordinateIndex (aTriangle, 0), theSet.CoordinateIndex (aTriangle, 1),
                                  theSet.CoordinateIndex (aTriangle, 2) };
        if (aCorners[0] == aCorners[1] || aCorners[1] == aCorners[2] || aCorners[2] == aCorners[0]) {
            continue;
        }
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        for (int k = 0; k < 3; ++k) {
            const ModelData_BRepFromPoly_Side aSide (aCorners[k], aCorners[(k + 1) % 3]);
            auto anIt = anEdges.find (aSide);
            if (anIt == anEdges.end()) {
                const TopoDS_Edge anEdge =
                    ModelData_BRepFromPoly_MakeEdge (theVertices[aSide.first], theVertices[aSide.second]);
                if (anEdge.IsNull()) {
                    continue;
                }
                anIt = anEdges.emplace (aSide, ModelData_BRepFromPoly_MadeEdge { anEdge, aSide }).first;
                aBuilder.Add (aWire, anEdge);
            } else if (anIt->second.mySide == aSide) {
                aBuilder.Add (aWire, anIt->second.myEdge);
            } else {
                aBuilder.Add (aWire, anIt->second.myEdge.Reversed());
            }
        }
        aWire.Closed (true);

        const gp_Pnt aP0 = theSet.Coordinate (aCorners[0]);
        const gp_Pnt aP1 = theSet.Coordinate (aCorners[1]);
        const gp_Pnt aP2 = theSet.Coordinate (aCorners[2]);
        const gp_Vec aU (aP0, aP1);
        const gp_Vec aNormal = aU.Crossed (gp_Vec (aP0, aP2));
        if (aNormal.SquareMagnitude() < THE_BREPFROMPOLY_TOLERANCE * THE_BREPFROMPOLY_TOLERANCE) {
            continue;
        }
        const gp_Dir aZ (aNormal);
        const gp_Vec anXVec = aU - gp_Vec (aZ) * aU.Dot (gp_Vec (aZ));
        const gp_Dir anX (anXVec);
        const gp_Ax3 anAxes (aP0, aZ, anX);
        TopoDS_Face aFace;
        aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln (anAxes)), THE_BREPFROMPOLY_TOLERANCE);
        aBuilder.Add (aFace, aWire);
        aBuilder.Add (aShell, aFace);
    }

    if (Algo_Shape::IsClosed (aShell)) {
        aShell.Closed (true);
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        aBuilder.Add (aSolid, aShell);
        return aSolid;
    }
    return aShell;
}

ModelData_Shape ModelData_BRepFromPoly_Triangles (const ModelData_IndexedTriangleSet& theSet)
{
    const int aNbPoints    = theSet.NumberOfVertices();
    const int aNbTriangles = theSet.NumberOfFaces();
    if (aNbTriangles <= 0) {
        return ModelData_Shape();
    }
    const opencascade::handle<NCollection_IncAllocator> anAllocator = new NCollection_IncAllocator (24600);

    auto aVertices = ModelData_BRepFromPoly_Vector<TopoDS_Vertex> (NCollection_StdAllocator<TopoDS_Vertex> (anAllocator));
    aVertices.reserve (aNbPoints);
    for (int i = 0; i < aNbPoints; ++i) {
        aVertices.push_back (ModelData_BRepFromPoly_MakeVertex (theSet.Coordinate (i)));
    }

    // Which triangles use each side, to grow components through shared sides.
    ModelData_BRepFromPoly_SideMap<ModelData_BRepFromPoly_Vector<int> > aSideUsers (
        static_cast<size_t> (aNbTriangles), ModelData_BRepFromPoly_SideHash(), ModelData_BRepFromPoly_SideEqual(),
        NCollection_StdAllocator<std::pair<const ModelData_BRepFromPoly_Side, ModelData_BRepFromPoly_Vector<int> > > (
            anAllocator));
    for (int t = 0; t < aNbTriangles; ++t) {
        for (int k = 0; k < 3; ++k) {
            const ModelData_BRepFromPoly_Side aSide (theSet.CoordinateIndex (t, k), theSet.CoordinateIndex (t, (k + 1) % 3));
            auto anIt = aSideUsers.find (aSide);
            if (anIt == aSideUsers.end()) {
                anIt = aSideUsers
                           .emplace (aSide, ModelData_BRepFromPoly_Vector<int> (NCollection_StdAllocator<int> (anAllocator)))
                           .first;
            }
            anIt->second.push_back (t);
        }
    }

    std::vector<char> aVisited (static_cast<size_t> (aNbTriangles), 0);
    std::vector<ModelData_BRepFromPoly_Vector<int> > aComponents;
    for (int aStart = 0; aStart < aNbTriangles; ++aStart) {
        if (aVisited[aStart]) {
            continue;
        }
        auto aComponent = ModelData_BRepFromPoly_Vector<int> (NCollection_StdAllocator<int> (anAllocator));
        std::deque<int> aQueue (1, aStart);
        while (!aQueue.empty()) {
            const int aTriangle = aQueue.front();
            aQueue.pop_front();
            if (aVisited[aTriangle]) {
                continue;
            }
            aVisited[aTriangle] = 1;
            aComponent.push_back (aTriangle);
            for (int k = 0; k < 3; ++k) {
                const ModelData_BRepFromPoly_Side aSide (theSet.CoordinateIndex (aTriangle, k),
                                                         theSet.CoordinateIndex (aTriangle, (k + 1) % 3));
                for (const int aNeighbour : aSideUsers.find (aSide)->second) {
                    if (!aVisited[aNeighbour]) {
                        aQueue.push_back (aNeighbour);
                    }
                }
            }
        }
        std::sort (aComponent.begin(), aComponent.end());
        aComponents.push_back (std::move (aComponent));
    }

    if (aComponents.size() == 1) {
        return ModelData_ShapeFactory::Create (
            ModelData_BRepFromPoly_Component (theSet, aComponents.front(), aVertices, anAllocator));
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (const auto& aComponent : aComponents) {
        aBuilder.Add (aCompound, ModelData_BRepFromPoly_Component (theSet, aComponent, aVertices, anAllocator));
    }
    return ModelData_ShapeFactory::Create (aCompound);
}

TopoDS_Wire ModelData_BRepFromPoly_Polyline (const ModelData_PolyLineSet& theSet, int thePolyline)
{
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    const int aNbPoints = theSet.NumberOfVertices (thePolyline);
    TopoDS_Vertex aPrevious;
    for (int i = 0; i < aNbPoints; ++i) {
        const TopoDS_Vertex aVertex = ModelData_BRepFromPoly_MakeVertex (theSet.Coordinate (thePolyline, i));
        if (i > 0) {
            const TopoDS_Edge anEdge = ModelData_BRepFromPoly_MakeEdge (aPrevious, aVertex);
            if (!anEdge.IsNull()) {
                aBuilder.Add (aWire, anEdge);
            }
        }
        aPrevious = aVertex;
    }
    return aWire;
}

ModelData_Shape ModelData_BRepFromPoly_Polylines (const ModelData_PolyLineSet& theSet)
{
    const int aNbPolylines = theSet.NumberOfPolyLines();
    if (aNbPolylines <= 0) {
        return ModelData_Shape();
    }
    if (aNbPolylines == 1) {
        return ModelData_Wire (ModelData_BRepFromPoly_Polyline (theSet, 0));
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < aNbPolylines; ++i) {
        aBuilder.Add (aCompound, ModelData_BRepFromPoly_Polyline (theSet, i));
    }
    return ModelData_ShapeFactory::Create (aCompound);
}

ModelData_Shape ModelData_BRepFromPoly_Points (const ModelData_PolyVertexSet& theSet)
{
    const int aNbPoints = theSet.NumberOfVertices();
    if (aNbPoints == 1) {
        return ModelData_Vertex (ModelData_BRepFromPoly_MakeVertex (theSet.Coordinate (0)));
    }
    ModelData_BodyList aList;
    for (int i = 0; i < aNbPoints; ++i) {
        aList.Append (ModelData_Body::Create (ModelData_Vertex (ModelData_BRepFromPoly_MakeVertex (theSet.Coordinate (i)))));
    }
    return aList;
}

} // namespace

ModelData_Shape ModelData_BRepFromPolyProvider::Convert (const ModelData_PolyVertexSet& theSet)
{
    if (theSet.IsNull() || theSet.NumberOfVertices() <= 0) {
        return ModelData_Shape();
    }
    const int aType = theSet.TypeId();
    if (aType == ModelData_IndexedTriangleSet::GetTypeId()) {
        return ModelData_BRepFromPoly_Triangles (static_cast<const ModelData_IndexedTriangleSet&> (theSet));
    }
    if (aType == ModelData_PolyLineSet::GetTypeId()) {
        return ModelData_BRepFromPoly_Polylines (static_cast<const ModelData_PolyLineSet&> (theSet));
    }
    if (aType == ModelData_PolyPointSet::GetTypeId()) {
        return ModelData_BRepFromPoly_Points (theSet);
    }
    return ModelData_Shape();
}

void ModelData_BRepFromPolyProvider::Feed (ModelData_BRepRepresentation& theRep) const
{
    if (mySource.IsNull()) {
        return;
    }
    const ModelData_PolyShapeList& aSets = mySource.Get();
    for (size_t i = 0; i < aSets.Size(); ++i) {
        const ModelData_PolyVertexSet& aSet = aSets.Element (i);
        const ModelData_Shape aConverted    = Convert (aSet);
        if (aConverted.IsNull()) {
            continue;
        }
        const ModelData_Shape aRoot = theRep.Add (aConverted);
        const ModelData_Appearance anAppearance = aSet.Appearance();
        if (!anAppearance.IsNull()) {
            theRep.SetAppearance (aRoot, anAppearance);
        }
    }
}

} // namespace internal
} // namespace velto

/*
 * Answers questions about kernel shapes and normalises them by walking their topology, keeping no
 * state between calls. The queries stop at the first sub-shape that settles the answer, so their
 * cost depends on where it sits in the shape. Sub-shapes are compared by their shared underlying
 * shape or through unoriented map keys, since one edge or face turns up several times in a walk
 * with different orientations. Healing is handed on to the free FixShape, with the history
 * converted between two kinds of smart pointer on the way.
 */
#include <Algo_Shape.hxx>

#include <Algo_FixShape.hxx>

#include <Base_ShapeHash.hxx>

#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <Poly_Polygon3D.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeExtend_WireData.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <TopAbs.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>

#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

TopoDS_Shape Algo_Shape::TrySimplify (const TopoDS_Shape& theShape)
{
    // The kernel's enumeration runs from compound and compound solid down to vertex, so this test
    // lets only those two containers through. A solid with a single shell is therefore never
    // unwrapped to its shell.
    if (theShape.IsNull() || theShape.ShapeType() > TopAbs_COMPSOLID) {
        return theShape;
    }
    TopoDS_Iterator anIt (theShape, true, true);
    if (!anIt.More()) {
        return theShape;
    }
    // Taken by value: the iterator's Value refers to its own current item, which the following
    // Next replaces.
    const TopoDS_Shape aChild = anIt.Value();
    anIt.Next();
    if (anIt.More()) {
        return theShape;
    }
    // A compound holding a compound holding one solid takes two steps and ends at the solid, which
    // carries the locations and orientations of both wrappers.
    return TrySimplify (aChild);
}

namespace {

//! A face with a mesh or wires, or on a surface bounded every way.
bool Algo_Shape_IsBoundedFace (const TopoDS_Face& theFace)
{
    TopLoc_Location aLocation;
    if (!BRep_Tool::Triangulation (theFace, aLocation).IsNull()) {
        return true;
    }
    if (TopoDS_Iterator (theFace).More()) {
        return true;
    }
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull()) {
        return false;
    }
    // The bounds are parameter ranges, which the location does not affect, so it is not applied. A
    // full sphere is finite in both directions and passes; an unbounded cylinder runs from 0 to 2
    // pi in U but endlessly in V and fails.
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    return !Precision::IsInfinite (aU1) && !Precision::IsInfinite (aU2) && !Precision::IsInfinite (aV1) && !Precision::IsInfinite (aV2);
}

} // namespace

bool Algo_Shape::HasWritableContent (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return false;
    }
    // The cheapest test comes first: most shapes with content have a vertex, and the explorer
    // stops at the first. The edge and face walks below matter only for shapes without vertices,
    // such as a bare closed curve or a bare surface.
    if (TopExp_Explorer (theShape, TopAbs_VERTEX).More()) {
        return true;
    }
    for (TopExp_Explorer anEdges (theShape, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        double aFirst = 0., aLast = 0.;
        if (!BRep_Tool::Curve (TopoDS::Edge (anEdges.Current()), aFirst, aLast).IsNull()) {
            return true;
        }
    }
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        if (Algo_Shape_IsBoundedFace (TopoDS::Face (aFaces.Current()))) {
            return true;
        }
    }
    return false;
}

bool Algo_Shape::IsClosed (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return true;
    }
    // The key ignores orientation so that the forward and the reversed use of an edge land on the
    // same counter. The nodes come from an incremental allocator, which gives its memory back in
    // blocks rather than node by node.
    typedef std::unordered_map<TopoDS_Shape, int, UnorientedShapeMapHash, UnorientedShapeMapEqual,
                               NCollection_StdAllocator<std::pair<const TopoDS_Shape, int> > > EdgeBalance;
    const opencascade::handle<NCollection_IncAllocator> anAllocator = new NCollection_IncAllocator (24600);
    EdgeBalance aBalance (0, UnorientedShapeMapHash(), UnorientedShapeMapEqual(),
                          NCollection_StdAllocator<std::pair<const TopoDS_Shape, int> > (anAllocator));
    aBalance.max_load_factor (1.f);
    // Each edge counts its uses forward up and reversed down, whatever
    // order the faces come in: an edge where two parts of a body meet,
    // bounding four faces, is as closed as one of two, which a walk
    // pairing each use with the next of the other way told open or closed
    // by the order of the four.
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Shape& anEdge = anExp.Current();
        const TopAbs_Orientation anOrientation = anEdge.Orientation();
        if (BRep_Tool::Degenerated (TopoDS::Edge (anEdge)) || (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED)) {
            continue;
        }
        // A new entry starts at zero. In a box each of the 12 edges gets +1 and -1; with one face
        // removed, its four edges keep a single use and the shape is open. The seam of a
        // cylindrical face is used both ways by that one face and balances as well.
        aBalance[anEdge] += anOrientation == TopAbs_FORWARD ? 1 : -1;
    }
    for (const auto& anEdge : aBalance) {
        if (anEdge.second != 0) {
            return false;
        }
    }
    return true;
}

bool Algo_Shape::ContainsTriangulation (const TopoDS_Shape& theShape, unsigned int theLimit)
{
    // The limit bounds the cost on large unmeshed shapes, at the price that a mesh found only on
    // later faces goes unnoticed. A limit of 0 gives false without looking at anything.
    unsigned int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More() && aCount < theLimit; anExp.Next(), ++aCount) {
        TopLoc_Location aLoc;
        if (!BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).IsNull()) {
            return true;
        }
    }
    aCount = 0;
    // Only edges outside faces are visited here, and they get a count of their own, so faces
    // already examined do not use up their limit.
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE, TopAbs_FACE); anExp.More() && aCount < theLimit; anExp.Next(), ++aCount) {
        TopLoc_Location aLoc;
        if (!BRep_Tool::Polygon3D (TopoDS::Edge (anExp.Current()), aLoc).IsNull()) {
            return true;
        }
    }
    return false;
}

bool Algo_Shape::ShareMeshedSubshapes (const std::vector<TopoDS_Shape>& theShapes)
{
    // Maps each face or edge to the index of the first shape it was met in. Raw pointers serve as
    // keys because theShapes keeps the objects alive during the call.
    std::unordered_map<const TopoDS_TShape*, size_t> anOwners;
    for (size_t i = 0; i < theShapes.size(); ++i) {
        for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE }) {
            for (TopExp_Explorer anExp (theShapes[i], aType); anExp.More(); anExp.Next()) {
                const auto anInserted = anOwners.emplace (anExp.Current().TShape().get(), i);
                // A failed insertion alone is no sharing, since an edge between two faces of one
                // shape is met twice. If shape 0 registered a face and shape 2 meets it again, the
                // stored 0 differs from 2 and the answer is true.
                if (!anInserted.second && anInserted.first->second != i) {
                    return true;
                }
            }
        }
    }
    return false;
}

TopoDS_Shape Algo_Shape::FixShape (const TopoDS_Shape&                      theShape,
                                  double                                   theTolerance,
                                  Base_ProgressScope&                      theScope,
                                  boost::intrusive_ptr<BRepTools_ReShape>& theHistory)
{
    // Both pointer types use the reference count inside the object, so passing the raw pointer
    // between them adds an owner without splitting the ownership.
    opencascade::handle<BRepTools_ReShape> aHistory = theHistory.get();
    // The qualification is needed: a plain FixShape would find this member first and not the free
    // function.
    TopoDS_Shape aResult = internal::FixShape (theShape, theTolerance, theScope, aHistory);
    theHistory = aHistory.get();
    return aResult;
}

bool AddChildren (const TopoDS_Shape& theSource, TopoDS_Shape& theTarget, TopAbs_ShapeEnum theFind, TopAbs_ShapeEnum theAvoid)
{
    bool isAdded = false;
    TopoDS_Builder aBuilder;
    // The explorer composes locations and orientations on its way down, so what is added keeps its
    // place relative to theSource.
    for (TopExp_Explorer anExp (theSource, theFind, theAvoid); anExp.More(); anExp.Next()) {
        aBuilder.Add (theTarget, anExp.Current());
        isAdded = true;
    }
    return isAdded;
}

// =======================================================================
bool Algo_Shape::IsChained (const opencascade::handle<ShapeExtend_WireData>& theData)
{
    // No data counts as not chained, while data without edges passes the loop and counts as
    // chained.
    if (theData.IsNull()) {
        return false;
    }
    const ShapeAnalysis_Edge anAnalysis;
    gp_Pnt                   aLast;
    for (int k = 1; k <= theData->NbEdges(); ++k) {
        const TopoDS_Edge   anEdge  = theData->Edge (k);
        const TopoDS_Vertex aFirstV = anAnalysis.FirstVertex (anEdge);
        const TopoDS_Vertex aLastV  = anAnalysis.LastVertex (anEdge);
        if (aFirstV.IsNull() || aLastV.IsNull()) {
            return false;
        }
        // The first edge has no predecessor to compare with. Edges running A to B and B to C pass;
        // in the order B to C, A to B the second fails, as A is not C. The end of the last edge is
        // not compared with the start of the first, so an open chain passes too.
        if (k > 1 && BRep_Tool::Pnt (aFirstV).SquareDistance (aLast) != 0.) {
            return false;
        }
        aLast = BRep_Tool::Pnt (aLastV);
    }
    return true;
}

} // namespace internal
} // namespace velto

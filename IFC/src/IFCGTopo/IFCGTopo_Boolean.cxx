#include <IFCGTopo_Boolean.hxx>

#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_LocalCut.hxx>
#include <IFCGTopo_Polyhedron.hxx>
#include <IFCGTopo_Validity.hxx>

#include <Algo_Shape.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressBreak.hxx>
#include <Base_ProgressStatus.hxx>

#include <BOPAlgo_PaveFiller.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepTools_ReShape.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Precision.hxx>
#include <Standard_ErrorHandler.hxx>
#include <ElSLib.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>
#include <TopLoc_Location.hxx>

#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <cmath>
#include <type_traits>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGTopo_BooleanLocal {

const double THE_FUZZY_VALUE = IFCGTopo_Helper::FuzzyValue();

//! The status whose cancellation breaks off the kernel operations of the
//! cut running on this thread; set by the public entry points for their
//! call only, as the retries under them are many and each builds anew.
thread_local const Base_ProgressStatus* theCurrentBreak = nullptr;

//! Sets theCurrentBreak for one call of an entry point.
class BreakScope
{
public:
    explicit BreakScope (const Base_ProgressStatus* theBreak) : myPrevious (theCurrentBreak) { theCurrentBreak = theBreak; }
    ~BreakScope() { theCurrentBreak = myPrevious; }
    BreakScope (const BreakScope&) = delete;
    BreakScope& operator= (const BreakScope&) = delete;

private:
    const Base_ProgressStatus* myPrevious;
};

bool IsBroken()
{
    return theCurrentBreak && theCurrentBreak->WasCanceled();
}

//! Set where a cut runs beside another whose answer, once taken, makes it
//! work for nothing: it breaks off then.
thread_local const std::atomic<bool>* theCurrentStop = nullptr;

//! Sets theCurrentStop for one cut.
class StopScope
{
public:
    explicit StopScope (const std::atomic<bool>* theStop) : myPrevious (theCurrentStop) { theCurrentStop = theStop; }
    ~StopScope() { theCurrentStop = myPrevious; }
    StopScope (const StopScope&) = delete;
    StopScope& operator= (const StopScope&) = delete;

private:
    const std::atomic<bool>* myPrevious;
};

//! Every sub-shape FORWARD or REVERSED, at every depth.
bool HasOnlyOrientedSubShapes (const TopoDS_Shape& theShape)
{
    for (TopoDS_Iterator anIt (theShape, false, true); anIt.More(); anIt.Next()) {
        const TopAbs_Orientation anOrientation = anIt.Value().Orientation();
        if (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED) {
            return false;
        }
        if (!HasOnlyOrientedSubShapes (anIt.Value())) {
            return false;
        }
    }
    return true;
}

//! Whether theShape is held INTERNAL or EXTERNAL by its parent.
bool IsTrace (const TopoDS_Shape& theShape)
{
    return theShape.Orientation() == TopAbs_INTERNAL || theShape.Orientation() == TopAbs_EXTERNAL;
}

//! theShape without the edges, wires and vertices its faces hold INTERNAL
//! or EXTERNAL. The kernel leaves them where a tool touches a face along a
//! line or at a point: a blind opening whose profile meets an end face of
//! the wall at a corner. They bound nothing (the faces of the tool on
//! either side of the line share its edge as any two faces do), and would
//! get a sound result refused, the opening left uncut.
TopoDS_Shape WithoutTraces (const TopoDS_Shape& theShape)
{
    BRep_Builder        aBuilder;
    BRepTools_ReShape   aReShape;
    TopTools_MapOfShape aSeen;
    bool                isChanged = false;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face aFace = TopoDS::Face (aFaces.Current().Oriented (TopAbs_FORWARD));
        if (!aSeen.Add (aFace)) {
            continue;
        }
        bool hasTrace = false;
        for (TopoDS_Iterator aWires (aFace, false, false); aWires.More() && !hasTrace; aWires.Next()) {
            hasTrace = IsTrace (aWires.Value()) || aWires.Value().ShapeType() != TopAbs_WIRE;
            for (TopoDS_Iterator anEdges (aWires.Value(), false, false); anEdges.More() && !hasTrace; anEdges.Next()) {
                hasTrace = IsTrace (anEdges.Value());
            }
        }
        if (!hasTrace) {
            continue;
        }
        TopoDS_Shape aClean = aFace.EmptyCopied();
        for (TopoDS_Iterator aWires (aFace, false, false); aWires.More(); aWires.Next()) {
            const TopoDS_Shape& aWire = aWires.Value();
            if (IsTrace (aWire) || aWire.ShapeType() != TopAbs_WIRE) {
                continue;
            }
            TopoDS_Shape aCleanWire = aWire.EmptyCopied();
            bool         hasEdge = false;
            for (TopoDS_Iterator anEdges (aWire, false, false); anEdges.More(); anEdges.Next()) {
                if (!IsTrace (anEdges.Value())) {
                    aBuilder.Add (aCleanWire, anEdges.Value());
                    hasEdge = true;
                }
            }
            if (hasEdge) {
                aCleanWire.Closed (BRep_Tool::IsClosed (aCleanWire));
                aBuilder.Add (aClean, aCleanWire);
            }
        }
        aReShape.Replace (aFace, aClean);
        isChanged = true;
    }
    return isChanged ? aReShape.Apply (theShape) : theShape;
}

//! Pairs of a face and an edge beyond which WithTraces leaves the shape as
//! it is: a bound on its work, far above a warned cut of a building's body.
const size_t THE_MAX_TRACE_PAIRS = size_t (1) << 24;

//! Whether the straight edge theEdge, not one of theFace's own, lies inside
//! the planar face theFace (theBox its box): its ends in or on the face,
//! points along it inside.
bool LiesInside (const TopoDS_Face& theFace, const gp_Pln& thePlane, const Bnd_Box& theBox, const TopoDS_Edge& theEdge)
{
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (theEdge, aFirst, aLast);
    if (aFirst.IsNull() || aLast.IsNull()) {
        return false;
    }
    const gp_Pnt aStart = BRep_Tool::Pnt (aFirst), anEnd = BRep_Tool::Pnt (aLast);
    if (theBox.IsOut (aStart) || theBox.IsOut (anEnd)) {
        return false;
    }
    const double aTolerance = BRep_Tool::Tolerance (theFace) + BRep_Tool::Tolerance (theEdge);
    if (thePlane.Distance (aStart) > aTolerance || thePlane.Distance (anEnd) > aTolerance) {
        return false;
    }
    const double aSteps[] = { 0., 0.25, 0.5, 0.75, 1. };
    for (const double aStep : aSteps) {
        const gp_Pnt aPoint = aStart.XYZ() + (anEnd.XYZ() - aStart.XYZ()) * aStep;
        double       u = 0., v = 0.;
        ElSLib::Parameters (thePlane, aPoint, u, v);
        const TopAbs_State aState = BRepClass_FaceClassifier (theFace, gp_Pnt2d (u, v), aTolerance).State();
        const bool         isEnd = aStep == 0. || aStep == 1.;
        if (aState != TopAbs_IN && !(isEnd && aState == TopAbs_ON)) {
            return false;
        }
    }
    return true;
}

//! theShape, of planar faces and straight edges, with each edge that lies
//! inside one of its faces without bounding it held by that face INTERNAL
//! again; null when there is none. WithoutTraces drops such an edge where a
//! cut leaves the body pinched along a line (a box turned about the
//! vertical with an edge in the wall's face): the face then passes over an
//! edge of the body without holding it, and a later cut across that line
//! (an opening flush with the face) is answered with a warning and a part
//! of the volume it should take. With the edge held again, it is exact.
TopoDS_Shape WithTraces (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape aFaces, anEdges;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    if (static_cast<size_t> (aFaces.Extent()) * static_cast<size_t> (anEdges.Extent()) > THE_MAX_TRACE_PAIRS) {
        return TopoDS_Shape();
    }
    // Each edge's box and whether it is straight, once: asked of each face,
    // the edge's curve, before its box, was most of the work.
    std::vector<Bnd_Box> anEdgeBoxes (anEdges.Extent());
    std::vector<char>    isStraight (anEdges.Extent(), 0);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        BRepBndLib::Add (anEdges (i), anEdgeBoxes[i - 1], false);
        double                                 aFirst = 0., aLast = 0.;
        TopLoc_Location                        anEdgeLocation;
        const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges (i)), anEdgeLocation, aFirst, aLast);
        isStraight[i - 1] = !aCurve.IsNull() && aCurve->DynamicType() == STANDARD_TYPE (Geom_Line);
    }
    BRep_Builder      aBuilder;
    BRepTools_ReShape aReShape;
    bool              isChanged = false;
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face                        aFace = TopoDS::Face (aFaces (i).Oriented (TopAbs_FORWARD));
        TopLoc_Location                          aLocation;
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace, aLocation);
        const opencascade::handle<Geom_Plane>    aPlane = opencascade::handle<Geom_Plane>::DownCast (aSurface);
        if (aPlane.IsNull()) {
            continue;
        }
        const gp_Pln aPln = aPlane->Pln().Transformed (aLocation.Transformation());
        Bnd_Box      aBox;
        BRepBndLib::Add (aFace, aBox, false);
        aBox.Enlarge (BRep_Tool::Tolerance (aFace));
        TopTools_MapOfShape anOwn;
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            anOwn.Add (anExp.Current());
        }
        TopoDS_Wire aTraces;
        for (int j = 1; j <= anEdges.Extent(); ++j) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (j));
            if (aBox.IsOut (anEdgeBoxes[j - 1]) || !isStraight[j - 1] || anOwn.Contains (anEdge) || !LiesInside (aFace, aPln, aBox, anEdge)) {
                continue;
            }
            if (aTraces.IsNull()) {
                aBuilder.MakeWire (aTraces);
            }
            aBuilder.Add (aTraces, anEdge.Oriented (TopAbs_INTERNAL));
        }
        if (aTraces.IsNull()) {
            continue;
        }
        TopoDS_Shape aTraced = aFace.EmptyCopied();
        for (TopoDS_Iterator aWires (aFace, false, false); aWires.More(); aWires.Next()) {
            aBuilder.Add (aTraced, aWires.Value());
        }
        aBuilder.Add (aTraced, aTraces);
        aReShape.Replace (aFace, aTraced);
        isChanged = true;
    }
    return isChanged ? aReShape.Apply (theShape) : TopoDS_Shape();
}

//! Whether every face of theShape lies on a plane and every edge on a line.
bool IsPlanarPolyhedral (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        TopLoc_Location aLocation;
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (TopoDS::Face (aFaces.Current()), aLocation);
        if (aSurface.IsNull() || aSurface->DynamicType() != STANDARD_TYPE (Geom_Plane)) {
            return false;
        }
    }
    for (TopExp_Explorer anEdges (theShape, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        double aFirst = 0., aLast = 0.;
        TopLoc_Location aLocation;
        const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges.Current()), aLocation, aFirst, aLast);
        if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)) {
            return false;
        }
    }
    return true;
}

//! How far from the origin, in model lengths, a body lies that booleans
//! treat as far out: a kilometre, where a coordinate's last digit is still
//! a ten-millionth of the confusion distance. At map coordinates,
//! thousands of kilometres out, it is wider than the corners' tolerance,
//! and the kernel's intersections there have widened a corner to a metre
//! over two corners of the body it joined, or lost a piece.
const double THE_FAR_DISTANCE = 1.e6;

//! How many times the widest tolerance of a boolean's operands, or its
//! fuzzy value where that is wider, a corner of a result far out may take.
//! Joining what lies within the fuzzy value widens a corner to about that
//! value; the corner widened to a metre far out left a result that held
//! its volume and passed every check, but was another solid once written.
//! Nearer, the kernel widens corners of operands askew by less than the
//! fuzzy value past this too, and those results are kept as they were.
const double THE_MAX_WIDENING = 100.;

//! Whether theShape has a corner farther than THE_FAR_DISTANCE from the
//! origin: its first one tells, a body's size being far less.
bool IsFarOut (const TopoDS_Shape& theShape)
{
    const TopExp_Explorer aCorner (theShape, TopAbs_VERTEX);
    return aCorner.More() && BRep_Tool::Pnt (TopoDS::Vertex (aCorner.Current())).XYZ().Modulus() > THE_FAR_DISTANCE;
}

//! Whether theResult of a boolean of theOperands has a corner wider than
//! THE_MAX_WIDENING allows, wherever it lies.
bool IsWidenedPastTheFuzzyValue (const TopoDS_Shape& theResult, const TopTools_ListOfShape& theOperands)
{
    if (!TopExp_Explorer (theResult, TopAbs_VERTEX).More()) {
        return false;
    }
    double aWidest = THE_FUZZY_VALUE;
    for (TopTools_ListOfShape::Iterator anIt (theOperands); anIt.More(); anIt.Next()) {
        aWidest = std::max (aWidest, IFCGTopo_Helper::WidestCorner (anIt.Value()));
    }
    return BRep_Tool::MaxTolerance (theResult, TopAbs_VERTEX) > THE_MAX_WIDENING * aWidest;
}

//! Whether theResult of a boolean of theOperands lies far out and has a
//! corner wider than THE_MAX_WIDENING allows.
bool IsWidenedPastItsOperands (const TopoDS_Shape& theResult, const TopTools_ListOfShape& theOperands)
{
    return IsFarOut (theResult) && IsWidenedPastTheFuzzyValue (theResult, theOperands);
}

//! Whether theResult of a boolean of theOperands may be used. Of planar
//! operands with straight edges, and a boolean that warned of nothing, the
//! result is planar too, and what can go wrong there (a shell left open or
//! turned, a face with a degenerate or crossing wire, a vertex off its
//! edges or faces) is what the test of a sound polyhedron looks at, at a
//! small part of the kernel's full check; a result that test refuses, and
//! every result of curved operands, still goes to the full check, answered
//! as the kernel answers it (IFCGTopo_Validity).
bool IsValidResult (const TopoDS_Shape& theResult, const TopTools_ListOfShape& theOperands, bool theHasWarnings)
{
    if (!HasOnlyOrientedSubShapes (theResult) || IsWidenedPastItsOperands (theResult, theOperands)) {
        return false;
    }
    bool isPlanar = !theHasWarnings;
    for (TopTools_ListOfShape::Iterator anIt (theOperands); isPlanar && anIt.More(); anIt.Next()) {
        isPlanar = IsPlanarPolyhedral (anIt.Value());
    }
    if (isPlanar && IFCGTopo_Helper::IsSoundBooleanResult (theResult)) {
        return true;
    }
    return IFCGTopo_Validity::IsValid (theResult, true);
}

//! Copies of shapes by the place they lie at in the copied shape.
typedef NCollection_DataMap<TopoDS_Shape, opencascade::handle<TopoDS_TShape>, TopTools_ShapeMapHasher> CopyMap;

//! The copy of thePlaced (a shape at the location it lies at in the copied
//! shape, the product of the locations above it), made on first sight: an
//! empty copy of its TShape (a vertex's point and tolerance, an edge's
//! curves and flags on the same geometry, a face's surface and tolerance)
//! holding copies of its sub-shapes, each where and as the original holds
//! its own. A shape placed at two places (an item mapped twice) gets a copy
//! for each, as the kernel's copy gives: the boolean widens tolerances at
//! one place only. Null where a vertex carries parameters on its edges or
//! faces.
opencascade::handle<TopoDS_TShape> CopyTShape (const TopoDS_Shape& thePlaced, CopyMap& theCopies)
{
    if (const opencascade::handle<TopoDS_TShape>* aCopied = theCopies.Seek (thePlaced)) {
        return *aCopied;
    }
    if (thePlaced.ShapeType() == TopAbs_VERTEX && !static_cast<const BRep_TVertex*> (thePlaced.TShape().get())->Points().IsEmpty()) {
        return opencascade::handle<TopoDS_TShape>();
    }
    TopoDS_Shape aCopy = thePlaced.EmptyCopied();
    aCopy.Location (TopLoc_Location());
    aCopy.Orientation (TopAbs_FORWARD);
    BRep_Builder    aBuilder;
    TopoDS_Iterator aPlacedParts (thePlaced, false, true);
    for (TopoDS_Iterator anIt (thePlaced, false, false); anIt.More(); anIt.Next(), aPlacedParts.Next()) {
        const opencascade::handle<TopoDS_TShape> aPart = CopyTShape (aPlacedParts.Value(), theCopies);
        if (aPart.IsNull()) {
            return aPart;
        }
        TopoDS_Shape aReference = anIt.Value();
        aReference.TShape (aPart);
        aBuilder.Add (aCopy, aReference);
    }
    if (thePlaced.ShapeType() == TopAbs_FACE) {
        TopoDS_Face aFace = TopoDS::Face (thePlaced);
        aFace.Location (TopLoc_Location());
        aFace.Orientation (TopAbs_FORWARD);
        aBuilder.NaturalRestriction (TopoDS::Face (aCopy), BRep_Tool::NaturalRestriction (aFace));
        // An edge on a plane without its curve there gets one made on each
        // call that asks; the copy keeps the one made once, as the kernel's
        // copy does, which its boolean then reads.
        for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
            double aFirst = 0., aLast = 0.;
            bool   isStored = true;
            const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast, &isStored);
            if (!isStored && !aCurve.IsNull()) {
                TopoDS_Edge aCopied = anEdge;
                aCopied.TShape (theCopies.Find (anEdge.Moved (thePlaced.Location())));
                aBuilder.UpdateEdge (aCopied, aCurve, TopoDS::Face (aCopy), BRep_Tool::Tolerance (anEdge));
            }
        }
    }
    aCopy.Closed (thePlaced.Closed());
    aCopy.Orientable (thePlaced.Orientable());
    aCopy.Infinite (thePlaced.Infinite());
    aCopy.Convex (thePlaced.Convex());
    theCopies.Bind (thePlaced, aCopy.TShape());
    return aCopy.TShape();
}

//! theShape's topology anew on the same geometry, for the kernel to widen
//! tolerances on: what the kernel's copy without geometry or mesh gives,
//! without rebuilding each shape through a modification, which cost near a
//! tenth of a boolean of two small solids. That copy where a vertex
//! carries parameters, which only it rebuilds.
TopoDS_Shape CopyTopology (const TopoDS_Shape& theShape)
{
    CopyMap                                  aCopies;
    const opencascade::handle<TopoDS_TShape> aCopy = CopyTShape (theShape, aCopies);
    if (aCopy.IsNull()) {
        return BRepBuilderAPI_Copy (theShape, false).Shape();
    }
    TopoDS_Shape aShape = theShape;
    aShape.TShape (aCopy);
    return aShape;
}

class Measures;

//! Points of one shape: where each lies (in, out or on, within a
//! tolerance) and whether it is clear of the shape's faces. A polyhedron's
//! by IFCGTopo_Polyhedron, at a small part of the cost: the kernel's
//! classifier took half a second a point on a faceted brep's slab of 3,500
//! triangles, and its distances a walk of every face. Any other shape's by
//! the kernel, which a point away from the box of a shape bounding a
//! volume outward does not reach: it lies outside.
class PointClassifier
{
public:
    //! The classifier of theShape, whose volume theMeasures tell.
    PointClassifier (const TopoDS_Shape& theShape, Measures& theMeasures)
    : myShape (theShape), myPolyhedron (theShape), myMeasures (theMeasures)
    {
    }

    TopAbs_State State (const gp_Pnt& thePoint, double theTolerance)
    {
        if (myPolyhedron.IsRead()) {
            return myPolyhedron.State (thePoint, theTolerance);
        }
        if (!myIsLoaded) {
            myIsLoaded = true;
            myClassifier.Load (myShape);
            if (IsBoundedOutward()) {
                BRepBndLib::Add (myShape, myBox, false);
            }
        }
        if (!myBox.IsVoid()) {
            Bnd_Box aBox = myBox;
            aBox.Enlarge (theTolerance);
            if (aBox.IsOut (thePoint)) {
                return TopAbs_OUT;
            }
        }
        myClassifier.Perform (thePoint, theTolerance);
        return myClassifier.State();
    }

    //! Whether thePoint lies farther than theGap from every face.
    bool IsClearOfFaces (const gp_Pnt& thePoint, double theGap) const
    {
        if (myPolyhedron.IsRead()) {
            return myPolyhedron.Distance (thePoint) > theGap;
        }
        const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (thePoint).Vertex();
        for (TopExp_Explorer anExp (myShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            BRepExtrema_DistShapeShape aDistance (aVertex, anExp.Current());
            if (!aDistance.IsDone() || aDistance.Value() <= theGap) {
                return false;
            }
        }
        return true;
    }

    //! Whether thePoint, outside the shape, lies farther than theGap from it.
    bool IsFartherThan (const gp_Pnt& thePoint, double theGap) const
    {
        if (myPolyhedron.IsRead()) {
            return myPolyhedron.Distance (thePoint) > theGap;
        }
        BRepExtrema_DistShapeShape aDistance (BRepBuilderAPI_MakeVertex (thePoint).Vertex(), myShape);
        return aDistance.IsDone() && aDistance.Value() > theGap;
    }

private:
    //! Whether every solid of the shape, of closed shells and no face
    //! outside a solid, bounds a positive volume: a point outside its box
    //! is outside it. A half space's solid is of one face, and holds points
    //! far from it.
    bool IsBoundedOutward() const;

    TopoDS_Shape                myShape;
    IFCGTopo_Polyhedron         myPolyhedron;
    Measures&                   myMeasures;
    BRepClass3d_SolidClassifier myClassifier;
    Bnd_Box                     myBox;
    bool                        myIsLoaded = false;
};

//! What the checks of a cut ask of its body, tools and results, each found
//! once: the volume of a body, of a result and of each tool was asked up to
//! seven times in the checks of one cut, each a walk of all its faces, and
//! each check loaded its own classifier of the same shape.
class Measures
{
public:
    //! theShape's volume, its centre and the like.
    const GProp_GProps& Props (const TopoDS_Shape& theShape)
    {
        if (const GProp_GProps* aFound = myProps.Seek (theShape)) {
            return *aFound;
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (theShape, aProps);
        // A result of one solid, held as it lies: the kernel's measure of
        // the solid walks the same faces and corners from the same origin,
        // and gives the same, which the checks of its pieces ask again.
        TopoDS_Iterator anOnly (theShape);
        if (theShape.ShapeType() == TopAbs_COMPOUND && anOnly.More() && anOnly.Value().ShapeType() == TopAbs_SOLID
            && anOnly.Value().Location().IsIdentity()) {
            const TopoDS_Shape aSolid = TopExp_Explorer (theShape, TopAbs_SOLID).Current();
            anOnly.Next();
            if (!anOnly.More() && !myProps.IsBound (aSolid)) {
                myProps.Bind (aSolid, aProps);
            }
        }
        return *myProps.Bound (theShape, aProps);
    }

    double Volume (const TopoDS_Shape& theShape) { return Props (theShape).Mass(); }

    //! theShape's box, without its triangulation.
    const Bnd_Box& Box (const TopoDS_Shape& theShape)
    {
        if (const Bnd_Box* aFound = myBoxes.Seek (theShape)) {
            return *aFound;
        }
        Bnd_Box aBox;
        BRepBndLib::Add (theShape, aBox, false);
        return *myBoxes.Bound (theShape, aBox);
    }

    //! The classifier of the points of theShape.
    PointClassifier& Classifier (const TopoDS_Shape& theShape)
    {
        if (const std::shared_ptr<PointClassifier>* aFound = myClassifiers.Seek (theShape)) {
            return **aFound;
        }
        return **myClassifiers.Bound (theShape, std::make_shared<PointClassifier> (theShape, *this));
    }

    //! What the checks of a cut of theBody by theTools ask of the operands
    //! alone, measured ahead: the volumes, boxes and classifiers of the body
    //! and of each finite tool. Each is what the check would measure, so
    //! its answer is the same; one that fails here fails again there.
    void Prepare (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools)
    {
        const auto aMeasure = [this] (const TopoDS_Shape& theShape) {
            if (theShape.IsNull() || theShape.Infinite()) {
                return;
            }
            try {
                OCC_CATCH_SIGNALS
                Props (theShape);
                Box (theShape);
                Classifier (theShape);
            } catch (...) {
            }
        };
        aMeasure (theBody);
        for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
            aMeasure (anIt.Value());
        }
    }

private:
    NCollection_DataMap<TopoDS_Shape, GProp_GProps, TopTools_OrientedShapeMapHasher>                     myProps;
    NCollection_DataMap<TopoDS_Shape, Bnd_Box, TopTools_OrientedShapeMapHasher>                          myBoxes;
    NCollection_DataMap<TopoDS_Shape, std::shared_ptr<PointClassifier>, TopTools_OrientedShapeMapHasher> myClassifiers;
};

bool PointClassifier::IsBoundedOutward() const
{
    if (!TopExp_Explorer (myShape, TopAbs_SOLID).More() || TopExp_Explorer (myShape, TopAbs_FACE, TopAbs_SOLID).More()
        || !Algo_Shape::IsClosed (myShape)) {
        return false;
    }
    for (TopExp_Explorer aSolids (myShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        if (!(myMeasures.Volume (aSolids.Current()) > 0.)) {
            return false;
        }
    }
    return true;
}

//! Whether theResult of a cut of theBody holds the body's volume but for
//! theShare of it.
bool HoldsTheVolume (const TopoDS_Shape& theBody, const TopoDS_Shape& theResult, double theShare, Measures& theMeasures)
{
    const double aBody = theMeasures.Volume (theBody);
    return std::abs (theMeasures.Volume (theResult) - aBody) <= theShare * std::abs (aBody);
}

//! Points of theTool's volume that may lie in theBody (of box theBodyBox):
//! the centre of the tool's volume, and the centre of where the boxes of
//! the two meet, for a tool that reaches past the body, as a wall's
//! opening does through each of its layers. theVolume receives the tool's.
std::vector<gp_Pnt> ReachPoints (const Bnd_Box& theBodyBox, const TopoDS_Shape& theTool, double& theVolume, Measures& theMeasures)
{
    theVolume = 0.;
    if (theTool.Infinite() || !(theMeasures.Volume (theTool) > 0.)) {
        return std::vector<gp_Pnt>();
    }
    const GProp_GProps& aToolProps = theMeasures.Props (theTool);
    theVolume = aToolProps.Mass();
    std::vector<gp_Pnt> aPoints = { aToolProps.CentreOfMass() };
    const Bnd_Box&      aToolBox = theMeasures.Box (theTool);
    if (!theBodyBox.IsVoid() && !aToolBox.IsVoid() && !theBodyBox.IsOut (aToolBox)) {
        double x0, y0, z0, x1, y1, z1, u0, v0, w0, u1, v1, w1;
        theBodyBox.Get (x0, y0, z0, x1, y1, z1);
        aToolBox.Get (u0, v0, w0, u1, v1, w1);
        aPoints.emplace_back (0.5 * (std::max (x0, u0) + std::min (x1, u1)), 0.5 * (std::max (y0, v0) + std::min (y1, v1)),
                              0.5 * (std::max (z0, w0) + std::min (z1, w1)));
    }
    return aPoints;
}

//! Whether a cut that warned took nothing from theBody although theTool
//! reaches into it (one of its ReachPoints lies inside both): the kernel
//! then hands back the body as it was, valid, with a warning only, where
//! an edge of an earlier cut meets the tool. Taken as it is, that is an
//! opening silently not cut.
bool TookNothing (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools, const TopoDS_Shape& theResult, Measures& theMeasures)
{
    if (!HoldsTheVolume (theBody, theResult, 1e-9, theMeasures)) {
        return false;
    }
    const Bnd_Box& aBodyBox = theMeasures.Box (theBody);
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
        double aVolume = 0.;
        for (const gp_Pnt& aPoint : ReachPoints (aBodyBox, anIt.Value(), aVolume, theMeasures)) {
            if (theMeasures.Classifier (anIt.Value()).State (aPoint, THE_FUZZY_VALUE) == TopAbs_IN
                && theMeasures.Classifier (theBody).State (aPoint, THE_FUZZY_VALUE) == TopAbs_IN) {
                return true;
            }
        }
    }
    return false;
}

//! Corners of a body held by a tool that are looked for in a cut's result:
//! a cut that left what the tool holds keeps all of them, so a few tell,
//! and a wall of many corners costs no more.
const int THE_MAX_HELD_CORNERS = 16;

//! Solids of a cut's result looked at for one its tool holds: a cut of a
//! slab's middle leaves a few, and a result of many costs no more.
const int THE_MAX_HELD_PIECES = 16;

//! Corners of a body outside its tools looked for in a cut's result that
//! left fewer solids than the body had: enough for the corners of a piece.
const int THE_MAX_FREE_CORNERS = 64;

//! How far outside every tool a corner of the body lies that a cut must
//! keep. The kernel's cuts, exact or fuzzy, drop a sliver a few hundredths
//! thick that a plane leaves over an edge it passes just by (0.03 over a
//! slab's edge): that is no lost piece, and no finer cut keeps it.
const double THE_FREE_DISTANCE = 10. * THE_FUZZY_VALUE;

//! The solids of theShape.
int NbSolids (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        ++aCount;
    }
    return aCount;
}

//! Whether a cut took next to nothing from theBody, theResult holding its
//! volume but for a millionth: the kernel's cut of a body pinched along an
//! edge by an earlier cut (a hip's corner on a slab's long edge) kept the
//! far end or the middle its tool holds, whole or parted from the rest,
//! and said nothing. The corners the tool holds then tell.
bool TookNextToNothing (const TopoDS_Shape& theBody, const TopoDS_Shape& theResult, Measures& theMeasures)
{
    return HoldsTheVolume (theBody, theResult, 1e-6, theMeasures);
}

//! Whether theShape is a solid the classifier can tell an inside of.
bool IsFiniteSolid (const TopoDS_Shape& theShape)
{
    return !theShape.Infinite() && TopExp_Explorer (theShape, TopAbs_SOLID).More();
}

//! Whether a solid of theResult, a cut by theTools, lies in one of the
//! tools: the centre of its volume inside it and the tool, farther from
//! the faces of both than twice the fuzzy value. A piece whose corners all
//! lie on the tool's sides (the middle of a slab between a boundary's two
//! sides) has no corner the tool holds, and the kernel kept such a one.
//! The first THE_MAX_HELD_PIECES solids are looked at.
bool KeepsAHeldPiece (const TopoDS_Shape& theResult, const TopTools_ListOfShape& theTools, Measures& theMeasures)
{
    const double aGap = 2. * THE_FUZZY_VALUE;
    int          aNbLooked = 0;
    for (TopExp_Explorer aSolids (theResult, TopAbs_SOLID); aSolids.More() && aNbLooked < THE_MAX_HELD_PIECES; aSolids.Next(), ++aNbLooked) {
        const TopoDS_Shape& aPiece = aSolids.Current();
        const gp_Pnt        aCentre = theMeasures.Props (aPiece).CentreOfMass();
        PointClassifier&    aInPiece = theMeasures.Classifier (aPiece);
        if (aInPiece.State (aCentre, THE_FUZZY_VALUE) != TopAbs_IN) {
            continue;
        }
        for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
            if (!IsFiniteSolid (anIt.Value())) {
                continue;
            }
            // The distances, which cost the most, last.
            PointClassifier& aInTool = theMeasures.Classifier (anIt.Value());
            if (aInTool.State (aCentre, aGap) == TopAbs_IN && aInTool.IsClearOfFaces (aCentre, aGap) && aInPiece.IsClearOfFaces (aCentre, aGap)) {
                return true;
            }
        }
    }
    return false;
}

//! Whether the cut of theBody by several theTools at once (openings) kept
//! what a tool holds (one of its ReachPoints inside the tool and the body,
//! clear of the faces of both, is inside theResult), or took more than all
//! the tools hold. The kernel's fuzzy value, joining the
//! ends of openings a hair from the faces and from each other, can leave
//! an opening uncut with a warning, or take all of a slab but a sliver.
//! Looked for in the first THE_MAX_HELD_PIECES tools.
const char* MissedOrOvercut (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools, const TopoDS_Shape& theResult,
                             Measures& theMeasures)
{
    const double   aGap = 2. * THE_FUZZY_VALUE;
    const Bnd_Box& aBodyBox = theMeasures.Box (theBody);
    double         anAll = 0.;
    int            aNbLooked = 0;
    // Each loaded once: the solid a point is classified in is analysed anew
    // at every load.
    PointClassifier& aInBody = theMeasures.Classifier (theBody);
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
        const TopoDS_Shape& aTool = anIt.Value();
        double              aVolume = 0.;
        std::vector<gp_Pnt> aPoints = ReachPoints (aBodyBox, aTool, aVolume, theMeasures);
        if (aVolume <= 0.) {
            // A tool of no volume told: no bound on what the cut takes.
            anAll = Precision::Infinite();
            continue;
        }
        anAll += aVolume;
        if (aNbLooked++ >= THE_MAX_HELD_PIECES) {
            continue;
        }
        // And a point by each of its first corners, a quarter of the way
        // to its centre: of a slab a clip parted, an opening's centre
        // and the centre of the boxes' overlap may both lie where the
        // clip took the slab, and the kernel kept what the opening holds
        // of it (flush with the faces, beside another opening), valid
        // and without a warning.
        TopTools_IndexedMapOfShape aCorners;
        TopExp::MapShapes (aTool, TopAbs_VERTEX, aCorners);
        const gp_XYZ aCentre = aPoints.front().XYZ();
        for (Standard_Integer i = 1; i <= std::min (aCorners.Extent(), THE_MAX_HELD_CORNERS); ++i) {
            aPoints.emplace_back (0.75 * BRep_Tool::Pnt (TopoDS::Vertex (aCorners (i))).XYZ() + 0.25 * aCentre);
        }
        PointClassifier& aInTool = theMeasures.Classifier (aTool);
        for (const gp_Pnt& aPoint : aPoints) {
            if (aInTool.State (aPoint, aGap) != TopAbs_IN || aInBody.State (aPoint, aGap) != TopAbs_IN) {
                continue;
            }
            if (theMeasures.Classifier (theResult).State (aPoint, THE_FUZZY_VALUE) == TopAbs_IN && aInTool.IsClearOfFaces (aPoint, aGap)
                && aInBody.IsClearOfFaces (aPoint, aGap)) {
                return "the cut kept a part of the body that the tool holds";
            }
        }
    }
    const double aBody = theMeasures.Volume (theBody);
    if (aBody - theMeasures.Volume (theResult) > anAll + 1e-6 * std::abs (aBody) + 1.) {
        return "the cut took a part of the body that the tool does not hold";
    }
    return nullptr;
}

//! What a cut did with the corners of its body that tell a lost or kept
//! piece, both found in one walk of the corners, each tool's classifier
//! asked once per corner for both.
struct CornerFates
{
    //! A corner that one of the tools holds farther than twice the fuzzy
    //! value from its boundary, where nothing of the body can stay, is in
    //! the result. The kernel's fuzzy value, joining a corner of the body
    //! to a side of the tool that lies a little farther from it than that
    //! value, can leave a whole piece of the body the tool holds, valid,
    //! with a warning only: a slab's far end kept, a hair taken from it.
    //! Looked for in the first THE_MAX_HELD_CORNERS held by any tool.
    bool KeepsAHeldCorner = false;
    //! The result has fewer solids than the body, and a corner that every
    //! tool leaves farther than THE_FREE_DISTANCE outside it, where all of
    //! the body stays, is gone from it. The kernel's fuzzy value, joining a
    //! side of the tool to an edge of the body a little farther from it
    //! than that value, can take a whole piece of the body the tool does
    //! not hold, valid, without a warning: a slab's far piece gone where a
    //! sliver over its edge should.
    bool TakesAFreeCorner = false;
};

//! The fates of theBody's corners in theResult, its cut by theTools:
//! KeepsAHeldCorner looked for only where theIsHeldAsked (a cut that
//! warned or took next to nothing), TakesAFreeCorner only where every tool
//! is a finite solid.
CornerFates FatesOfCorners (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools, const TopoDS_Shape& theResult,
                            bool theIsHeldAsked, bool theIsWarned, Measures& theMeasures)
{
    CornerFates aFates;
    const int   aNbResultSolids = NbSolids (theResult);
    // A tool that is no finite solid holds no corner, and leaves none free
    // that could be told from a lost piece. A cut that warned may lose a
    // piece where the tools part the body too, the count of solids then
    // the body's: an exact cut of a wall's part by openings, one a hair
    // short of its face, dropped the piece the openings cut loose (13 dm3).
    bool isFreeAsked = aNbResultSolids < NbSolids (theBody) || theIsWarned;
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More() && isFreeAsked; anIt.Next()) {
        isFreeAsked = IsFiniteSolid (anIt.Value());
    }
    bool isHeldAsked = theIsHeldAsked;
    if (!isHeldAsked && !isFreeAsked) {
        return aFates;
    }
    std::vector<PointClassifier*> aInTools;
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
        if (IsFiniteSolid (anIt.Value())) {
            aInTools.push_back (&theMeasures.Classifier (anIt.Value()));
        }
    }
    TopTools_IndexedMapOfShape aCorners;
    TopExp::MapShapes (theBody, TopAbs_VERTEX, aCorners);
    int aNbHeld = 0, aNbFree = 0;
    for (Standard_Integer i = 1; i <= aCorners.Extent() && (isHeldAsked || isFreeAsked); ++i) {
        const gp_Pnt     aCorner = BRep_Tool::Pnt (TopoDS::Vertex (aCorners (i)));
        bool             isHeld = false, isFree = isFreeAsked;
        PointClassifier* aHolder = nullptr;
        for (size_t t = 0; t < aInTools.size() && !isHeld && (isHeldAsked || isFree); ++t) {
            const TopAbs_State aState = aInTools[t]->State (aCorner, 2. * THE_FUZZY_VALUE);
            isHeld = isHeldAsked && aState == TopAbs_IN;
            isFree = isFree && aState == TopAbs_OUT;
            aHolder = aInTools[t];
        }
        // The classifier's tolerance does not part a corner 0.016 off the
        // tool's plane from one well away, and is only the first sieve:
        // the distance tells. Every tool is a finite solid where a free
        // corner is asked.
        for (size_t t = 0; t < aInTools.size() && isFree; ++t) {
            isFree = aInTools[t]->IsFartherThan (aCorner, THE_FREE_DISTANCE);
        }
        if (!isHeld && !isFree) {
            continue;
        }
        // A result without a solid has lost every corner, the ones the
        // tools leave free and the ones they hold (the classifier puts a
        // point inside an empty result: a cut that rightly took all of a
        // slab but a skin thinner than the fuzzy value was refused).
        bool isOut = aNbResultSolids == 0;
        if (!isOut) {
            PointClassifier&   aInResult = theMeasures.Classifier (theResult);
            const TopAbs_State aState = aInResult.State (aCorner, THE_FUZZY_VALUE);
            isOut = aState == TopAbs_OUT;
            // The classifier puts a point on the result wherever it lies on
            // the plane of a face narrower than the face's tolerance (a skin
            // that a clip a hair under a corner left) in line with one of
            // its edges, however far from that face: a corner 42 mm inside
            // the tool was taken for kept, and a right cut refused. The
            // distance tells.
            if (isHeld && aState == TopAbs_ON) {
                isOut = aInResult.IsClearOfFaces (aCorner, THE_FUZZY_VALUE);
            }
        }
        if (isHeld) {
            ++aNbHeld;
            // Held as the corners are meant, that far from the tool's faces:
            // the classifier's tolerance alone took corners by a side of the
            // tool for held ones in bodies at map coordinates, thousands of
            // kilometres out, and refused cuts that took nothing rightly.
            aFates.KeepsAHeldCorner = !isOut && aHolder->IsClearOfFaces (aCorner, 2. * THE_FUZZY_VALUE);
            isHeldAsked = !aFates.KeepsAHeldCorner && aNbHeld < THE_MAX_HELD_CORNERS;
        } else {
            ++aNbFree;
            aFates.TakesAFreeCorner = isOut;
            isFreeAsked = !aFates.TakesAFreeCorner && aNbFree < THE_MAX_FREE_CORNERS;
        }
    }
    return aFates;
}

//! theShape with each solid of a lone shell bounding a negative volume,
//! a void the kernel did not put in the solid around it, put there: a slab
//! with a pocket whose edge lies in the slab's side face, cut again by a
//! recess elsewhere, came out as the slab unvoided and the pocket's shell
//! a solid of its own, each valid and without a warning; turned outward
//! later, the pocket was counted twice over. A void no solid holds stays.
TopoDS_Shape WithVoidsPlaced (const TopoDS_Shape& theShape)
{
    // A void needs another solid to be put in: a result of one solid, as
    // most are, is not measured.
    if (NbSolids (theShape) < 2) {
        return theShape;
    }
    std::vector<TopoDS_Shape> aSolids, aVoids;
    for (TopExp_Explorer anIt (theShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
        int aNbShells = 0;
        for (TopoDS_Iterator aShells (anIt.Current()); aShells.More(); aShells.Next()) {
            ++aNbShells;
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (anIt.Current(), aProps);
        (aNbShells == 1 && aProps.Mass() < 0. ? aVoids : aSolids).push_back (anIt.Current());
    }
    if (aVoids.empty() || aSolids.empty() || TopExp_Explorer (theShape, TopAbs_FACE, TopAbs_SOLID).More()) {
        return theShape;
    }
    // Held where no centre of a face of the void is out of the solid and
    // one is in it: the void's faces lie inside the solid but where they
    // touch its boundary.
    const auto isHeld = [] (const TopoDS_Shape& theSolid, const TopoDS_Shape& theVoid) {
        BRepClass3d_SolidClassifier aClassifier (theSolid);
        bool                        isIn = false;
        for (TopExp_Explorer aFaces (theVoid, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            GProp_GProps aProps;
            BRepGProp::SurfaceProperties (aFaces.Current(), aProps);
            aClassifier.Perform (aProps.CentreOfMass(), Precision::Confusion());
            if (aClassifier.State() == TopAbs_OUT) {
                return false;
            }
            isIn = isIn || aClassifier.State() == TopAbs_IN;
        }
        return isIn;
    };
    BRep_Builder              aBuilder;
    std::vector<TopoDS_Shape> aKept;
    bool                      isChanged = false;
    for (const TopoDS_Shape& aVoid : aVoids) {
        auto aHolder = std::find_if (aSolids.begin(), aSolids.end(), [&] (const TopoDS_Shape& theSolid) { return isHeld (theSolid, aVoid); });
        if (aHolder == aSolids.end()) {
            aKept.push_back (aVoid);
            continue;
        }
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        for (TopoDS_Iterator aShells (*aHolder); aShells.More(); aShells.Next()) {
            aBuilder.Add (aSolid, aShells.Value());
        }
        for (TopoDS_Iterator aShells (aVoid); aShells.More(); aShells.Next()) {
            aBuilder.Add (aSolid, aShells.Value());
        }
        *aHolder = aSolid;
        isChanged = true;
    }
    if (!isChanged) {
        return theShape;
    }
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (const TopoDS_Shape& aSolid : aSolids) {
        aBuilder.Add (aCompound, aSolid);
    }
    for (const TopoDS_Shape& aVoid : aKept) {
        aBuilder.Add (aCompound, aVoid);
    }
    return aCompound;
}

//! Why a cut that warned did not take what theTools hold of theBody, where
//! it took nothing although a tool reaches into it, or theFates tell that
//! it kept a corner a tool holds; null where nothing shows it.
const char* MissedCut (bool theIsTookNothing, const CornerFates& theFates)
{
    if (theIsTookNothing) {
        return "the cut took nothing from the body, though the tool reaches into it";
    }
    if (theFates.KeepsAHeldCorner) {
        return "the cut kept a part of the body that the tool holds";
    }
    return nullptr;
}

//! The operation on theA and theB with theFuzzyValue: false, with
//! theReason, where the kernel fails; else theShape, its result without
//! traces, and whether it warned.
template <typename Operation>
bool PerformBOP (const TopoDS_Shape& theA,
                 const TopoDS_Shape& theB,
                 TopoDS_Shape&       theShape,
                 bool&               theHasWarnings,
                 std::string&        theReason,
                 double              theFuzzyValue)
{
    BOPAlgo_PaveFiller aFiller;
    aFiller.SetFuzzyValue (theFuzzyValue);
    // Boxes along each shape's own axes: the walls and slabs of a building
    // stand at any angle to the axes, where the boxes along them overlap
    // far more often than the shapes.
    aFiller.SetUseOBB (true);
    // The kernel widens tolerances on its operands, and ours are shared: an
    // opening cuts every body of its element, a converted item stands in
    // several places, and bodies are cut on several threads at once. It
    // works on copies of their topology (the geometry is shared), which
    // costs less here than its own non-destructive mode.
    TopTools_ListOfShape anArguments;
    anArguments.Append (CopyTopology (theA));
    anArguments.Append (CopyTopology (theB));
    aFiller.SetArguments (anArguments);
    // Each build gets its own indicator: a kernel range serves one scope.
    Handle (Base_ProgressBreak) aBreak = new Base_ProgressBreak (theCurrentBreak, theCurrentStop);
    aFiller.Perform (aBreak->Start());
    if (aFiller.HasErrors()) {
        std::ostringstream aStream;
        aFiller.DumpErrors (aStream);
        theReason = aStream.str();
        return false;
    }
    // The operation builds itself from the filler. Our operands are never
    // inside out (solids we built, half spaces bounded on the side of their
    // material), so the kernel's test of each solid for that, a
    // classification of a point at infinity, is work for nothing.
    Operation            anOperation (aFiller);
    TopTools_ListOfShape aFirst, aTools;
    aFirst.Append (anArguments.First());
    aTools.Append (anArguments.Last());
    anOperation.SetArguments (aFirst);
    anOperation.SetTools (aTools);
    anOperation.SetCheckInverted (false);
    // Nothing asks the operation what became of each sub-shape.
    anOperation.SetToFillHistory (false);
    aBreak = new Base_ProgressBreak (theCurrentBreak, theCurrentStop);
    anOperation.Build (aBreak->Start());
    if (!anOperation.IsDone()) {
        std::ostringstream aStream;
        anOperation.DumpErrors (aStream);
        theReason = aStream.str();
        return false;
    }
    theShape = WithVoidsPlaced (WithoutTraces (anOperation.Shape()));
    theHasWarnings = aFiller.HasWarnings() || anOperation.HasWarnings();
    return true;
}

//! Why theResult, the cut of theBody by theTools, is refused: it missed
//! what the tools hold or took what they do not; null where nothing shows
//! it. A cut that warned or took next to nothing, or one of several tools
//! at once (theIsSeveral), is asked for the corners and pieces the tools
//! hold; one that parted the body for the pieces; one of several tools for
//! a point of each tool's reach and for what they hold together (tools of
//! a volume told, as openings are). Of openings overlapping,
//! each end a hair from the faces, the kernel's cut of several at once can
//! keep what one holds, as a piece of its own or joined to the body, where
//! the cut of each alone takes it: valid, and without a warning.
const char* CutRefusal (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools, const TopoDS_Shape& theResult, bool theHasWarnings,
                        Measures& theMeasures, bool theIsSeveral = false)
{
    const bool  isNextToNothing = TookNextToNothing (theBody, theResult, theMeasures);
    const bool  isHeldAsked = theHasWarnings || theIsSeveral || isNextToNothing;
    const bool  isTookNothing = theHasWarnings && TookNothing (theBody, theTools, theResult, theMeasures);
    const bool  isPieceAsked = isHeldAsked || NbSolids (theResult) > NbSolids (theBody);
    CornerFates aFates = isTookNothing ? CornerFates() : FatesOfCorners (theBody, theTools, theResult, isHeldAsked, theHasWarnings, theMeasures);
    aFates.KeepsAHeldCorner = aFates.KeepsAHeldCorner || (isPieceAsked && !isTookNothing && KeepsAHeldPiece (theResult, theTools, theMeasures));
    if (const char* aMissed = isPieceAsked ? MissedCut (isTookNothing, aFates) : nullptr) {
        return aMissed;
    }
    if (aFates.TakesAFreeCorner) {
        return "the cut took a part of the body that the tool does not hold";
    }
    // A tool whose ends lie a hair past the body's faces may hold no corner
    // of the body clear of its own faces: a cut of it that took next to
    // nothing is asked for the points of its reach too. Of a slab's opening
    // a hair past both faces, beside a blind one a hair short of them, the
    // exact cut and the one with a tenth of the fuzzy value took 961 mm3
    // of the 83 dm3 it holds, valid and without a warning.
    return theIsSeveral || isNextToNothing ? MissedOrOvercut (theBody, theTools, theResult, theMeasures) : nullptr;
}

//! Why theShape, the operation on theA and theB, is refused: a cut that
//! missed what the tool holds or took what it does not, or a result that
//! is not valid; null where it is taken.
template <typename Operation>
const char* Refusal (const TopoDS_Shape& theA, const TopoDS_Shape& theB, const TopoDS_Shape& theShape, bool theHasWarnings, Measures& theMeasures)
{
    TopTools_ListOfShape anOperands, aTools;
    anOperands.Append (theA);
    anOperands.Append (theB);
    aTools.Append (theB);
    if (std::is_same<Operation, BRepAlgoAPI_Cut>::value) {
        if (const char* aMissed = CutRefusal (theA, aTools, theShape, theHasWarnings, theMeasures)) {
            return aMissed;
        }
    }
    if (!IsValidResult (theShape, anOperands, theHasWarnings)) {
        return "Resulting shape is not valid";
    }
    return nullptr;
}

//! The operation on theA and theB with theFuzzyValue: false, with
//! theReason, where the kernel fails, a cut misses what the tool holds or
//! the result is not valid; else theResult.
template <typename Operation>
bool TryBOP (const TopoDS_Shape& theA,
             const TopoDS_Shape& theB,
             double              theFuzzyValue,
             TopoDS_Shape&       theResult,
             std::string&        theReason,
             Measures&           theMeasures)
{
    const bool   isCut = std::is_same<Operation, BRepAlgoAPI_Cut>::value;
    TopoDS_Shape aShape;
    bool         hasWarnings = false;
    if (!PerformBOP<Operation> (theA, theB, aShape, hasWarnings, theReason, theFuzzyValue)) {
        return false;
    }
    // A cut that warned may have met an operand pinched along a line
    // whose trace an earlier cut dropped: with the trace held again, it
    // is cut again, and that answer taken. Cuts that do not warn cost
    // nothing more.
    const TopoDS_Shape aTracedA = isCut && hasWarnings ? WithTraces (theA) : TopoDS_Shape();
    const TopoDS_Shape aTracedB = isCut && hasWarnings ? WithTraces (theB) : TopoDS_Shape();
    TopoDS_Shape       aRetried;
    bool               hasRetryWarnings = false;
    std::string        aRetryReason;
    if ((!aTracedA.IsNull() || !aTracedB.IsNull())
        && PerformBOP<Operation> (aTracedA.IsNull() ? theA : aTracedA, aTracedB.IsNull() ? theB : aTracedB, aRetried, hasRetryWarnings,
                                  aRetryReason, theFuzzyValue)) {
        aShape = aRetried;
        hasWarnings = hasRetryWarnings;
    }
    const char* aRefusal = Refusal<Operation> (theA, theB, aShape, hasWarnings, theMeasures);
    // A cut that did not warn may have met such an operand too: a slab
    // pinched along its far long edge by a hip, whose end or middle the
    // cut kept, or parted with the pinch left as a spike on the face at
    // the parting, which is not valid. With the trace held again the cut
    // is right; it is asked only of a cut refused, and its answer taken
    // where it passes the same checks.
    if (aRefusal && isCut && !hasWarnings) {
        const TopoDS_Shape aTracedBody = WithTraces (theA);
        const TopoDS_Shape aTracedTool = WithTraces (theB);
        if ((!aTracedBody.IsNull() || !aTracedTool.IsNull())
            && PerformBOP<Operation> (aTracedBody.IsNull() ? theA : aTracedBody, aTracedTool.IsNull() ? theB : aTracedTool, aRetried,
                                      hasRetryWarnings, aRetryReason, theFuzzyValue)
            && !Refusal<Operation> (theA, theB, aRetried, hasRetryWarnings, theMeasures)) {
            aShape = aRetried;
            aRefusal = nullptr;
        }
    }
    if (aRefusal) {
        theReason = aRefusal;
        return false;
    }
    theResult = aShape;
    return true;
}

//! The operation on theA and theB as TryBOP does it, with the fuzzy value
//! and then a tenth of it, moved near the origin by the centre of theA's
//! box, where theA lies far out (IsFarOut). Placed near the origin by a
//! location, the operands' coordinates come to the kernel exact, and
//! theResult is placed back by the inverse location, which gives the
//! parts of the operands that it keeps back their own coordinates
//! exactly. False where the body lies nearer or both fail.
template <typename Operation>
bool TryNearTheOrigin (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult, Measures& theMeasures)
{
    Bnd_Box aBox;
    if (IsFarOut (theA)) {
        BRepBndLib::Add (theA, aBox, false);
    }
    if (aBox.IsVoid() || aBox.IsOpen()) {
        return false;
    }
    const gp_XYZ aCentre = 0.5 * (aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ());
    gp_Trsf aToOrigin;
    aToOrigin.SetTranslation (gp_Vec (aCentre.Reversed()));
    const TopLoc_Location aNear (aToOrigin);
    TopTools_ListOfShape  anOperands;
    anOperands.Append (theA);
    anOperands.Append (theB);
    const bool isCut = std::is_same<Operation, BRepAlgoAPI_Cut>::value;
    for (const double aFuzzyValue : { THE_FUZZY_VALUE, 0.1 * THE_FUZZY_VALUE }) {
        TopoDS_Shape aResult;
        std::string  aReason;
        if ((aFuzzyValue == THE_FUZZY_VALUE || isCut)
            && TryBOP<Operation> (theA.Moved (aNear), theB.Moved (aNear), aFuzzyValue, aResult, aReason, theMeasures)) {
            // Near the origin TryBOP let a corner widened past its
            // operands' pass; placed back far out, the result is asked.
            const TopoDS_Shape aPlaced = aResult.Moved (aNear.Inverted());
            if (!IsWidenedPastItsOperands (aPlaced, anOperands)) {
                theResult = aPlaced;
                return true;
            }
        }
    }
    return false;
}

//! Whether theResult of a cut of theBody by theTools widened a corner past
//! the fuzzy value's share and the operands' own
//! (IFCGTopo_Helper::IsJoinedByTheFuzzyValue). Asked of finite tools.
bool IsJoinedByTheFuzzyValue (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools, const TopoDS_Shape& theResult)
{
    if (!TopExp_Explorer (theResult, TopAbs_VERTEX).More()) {
        return false;
    }
    double aWidest = IFCGTopo_Helper::WidestCorner (theBody);
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
        if (!IsFiniteSolid (anIt.Value())) {
            return false;
        }
        aWidest = std::max (aWidest, IFCGTopo_Helper::WidestCorner (anIt.Value()));
    }
    return IFCGTopo_Helper::IsJoinedByTheFuzzyValue (theResult, aWidest);
}

bool IsJoinedByTheFuzzyValue (const TopoDS_Shape& theBody, const TopoDS_Shape& theTool, const TopoDS_Shape& theResult)
{
    TopTools_ListOfShape aTools;
    aTools.Append (theTool);
    return IsJoinedByTheFuzzyValue (theBody, aTools, theResult);
}

//! Whether a face of theResult, a cut of theBody, lies where the body holds
//! no material, farther than THE_FREE_DISTANCE from it: the middle of a
//! plane face (where it lies in the face) outside the body. A cut adds no
//! face but on the body's own or inside it.
bool HasAFaceInAVoid (const TopoDS_Shape& theBody, const TopoDS_Shape& theResult, Measures& theMeasures)
{
    PointClassifier& aInBody = theMeasures.Classifier (theBody);
    for (TopExp_Explorer aFaces (theResult, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        if (BRepAdaptor_Surface (aFace, false).GetType() != GeomAbs_Plane) {
            continue;
        }
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (aFace, aProps);
        if (!(aProps.Mass() > 0.)) {
            continue;
        }
        const gp_Pnt aMiddle = aProps.CentreOfMass();
        if (BRepClass_FaceClassifier (aFace, aMiddle, BRep_Tool::Tolerance (aFace)).State() == TopAbs_IN
            && aInBody.State (aMiddle, THE_FUZZY_VALUE) == TopAbs_OUT && aInBody.IsFartherThan (aMiddle, THE_FREE_DISTANCE)) {
            return true;
        }
    }
    return false;
}

//! theResult, the cut of theBody by theTool with the fuzzy value, or that
//! cut made with a tenth of it (exact, where that one fails or widens a
//! corner past THE_MAX_WIDENING) where that one joins nothing so, or the
//! two part by more than the skins within the fuzzy value over the tool's
//! faces explain. Asked only of cuts that widened a corner
//! (IsJoinedByTheFuzzyValue). Joining a tool's end a hair inside the
//! body's face to that face, beside a hole an earlier cut made there, the
//! kernel moved the corners where the hole and the tool meet halfway
//! between the two, and its result, valid and without a warning, missed
//! 15 cm3 of the material the tool leaves (an opening 0.0001 short of a
//! slab's top and 0.01 of its bottom). Of an opening that matches a hole
//! of the body and reaches 0.01 past its faces, the corners of the hole
//! moved so: the volume held, but the faces through those corners, as any
//! reader rebuilds them, took 10.8 cm3 the opening leaves.
TopoDS_Shape FinerWhereJoinedAmiss (const TopoDS_Shape& theBody, const TopoDS_Shape& theTool, const TopoDS_Shape& theResult, Measures& theMeasures)
{
    if (!IsJoinedByTheFuzzyValue (theBody, theTool, theResult)) {
        return theResult;
    }
    // A finer cut joins less. One that widened a corner past any join of
    // the fuzzy value is the kernel's failure: of a plane a few
    // microradians off a wall's top face, crossing it, the cut with a
    // tenth of the value put the ends of their line of intersection at
    // both sides of the face into one corner 111 mm wide, and kept six
    // sevenths of the wall, valid. The exact cut is asked then, as where
    // the finer one fails.
    TopTools_ListOfShape anOperands;
    anOperands.Append (theBody);
    anOperands.Append (theTool);
    TopoDS_Shape aFiner;
    std::string  aReason;
    const auto   isAnswer = [&] (double theFuzzyValue) {
        return TryBOP<BRepAlgoAPI_Cut> (theBody, theTool, theFuzzyValue, aFiner, aReason, theMeasures)
            && !IsWidenedPastTheFuzzyValue (aFiner, anOperands);
    };
    // Where no finer cut answers, the cut at the fuzzy value is taken
    // unless it left faces of the tool in a void of the body: of a slab's
    // opening a hair past both faces, beside a blind one a hair short of
    // them and through a notch, the finer cuts took next to nothing, and
    // the one at the fuzzy value kept the tool's faces inside the blind
    // opening and the notch, taking the whole tool's volume (19 dm3 more
    // than it holds of the slab), valid and without a warning. Null then.
    if (!isAnswer (0.1 * THE_FUZZY_VALUE) && !isAnswer (0.)) {
        return HasAFaceInAVoid (theBody, theResult, theMeasures) ? TopoDS_Shape() : theResult;
    }
    // A cut at the fuzzy value that took nothing where the finer one takes
    // a hair joined the tool's face to the body's, and the corners it
    // widened spoil the cuts after it: of a plane a few microradians off a
    // wall's top, crossing it and at most 0.011 over it, the wall came back
    // whole, its corners widened where the two cross, and the cut of an
    // opening through that top after it was refused at either fuzzy value,
    // the opening left uncut (308,688,000 mm3, told). The finer cut takes
    // the wedge, and the opening is cut.
    const bool isJoinedToNothing = HoldsTheVolume (theBody, theResult, 1e-9, theMeasures) && !HoldsTheVolume (theBody, aFiner, 1e-9, theMeasures);
    // A cut at the fuzzy value that widened a corner past any join of that
    // value is the kernel's failure, as a finer one's is: of a plane a few
    // microradians off a slab's top, crossing it and at most 0.0032 over
    // it at the slab's end, it put the two corners of that end's top edge
    // into one corner 2,128 mm wide, the body valid and its volume within
    // the fuzzy band, and the cut of an opening through that end after it
    // took 809 mm3 of the 164,063,250 the opening holds, valid and without
    // a word. The finer cut, which does not widen so, is taken then.
    GProp_GProps aToolFaces;
    BRepGProp::SurfaceProperties (theTool, aToolFaces);
    return !IsJoinedByTheFuzzyValue (theBody, theTool, aFiner) || isJoinedToNothing || IsWidenedPastTheFuzzyValue (theResult, anOperands)
                || std::abs (theMeasures.Volume (theResult) - theMeasures.Volume (aFiner)) > THE_FUZZY_VALUE * aToolFaces.Mass()
             ? aFiner
             : theResult;
}

//! A plane face, its box, widened by the fuzzy value, and the normal on
//! the side it faces (out of a solid it bounds).
struct PlaneFace
{
    gp_Pln  myPlane;
    Bnd_Box myBox;
    gp_Dir  myOutward;
};

//! The plane faces of theShape.
std::vector<PlaneFace> PlaneFaces (const TopoDS_Shape& theShape)
{
    std::vector<PlaneFace> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const BRepAdaptor_Surface aSurface (TopoDS::Face (anExp.Current()), false);
        if (aSurface.GetType() != GeomAbs_Plane) {
            continue;
        }
        Bnd_Box aBox;
        BRepBndLib::Add (anExp.Current(), aBox, false);
        if (aBox.IsVoid()) {
            continue;
        }
        aBox.Enlarge (THE_FUZZY_VALUE);
        const gp_Pln  aPlane = aSurface.Plane();
        const gp_Dir  aNormal = aPlane.Axis().Direction();
        aFaces.push_back ({ aPlane, aBox, anExp.Current().Orientation() == TopAbs_REVERSED ? aNormal.Reversed() : aNormal });
    }
    return aFaces;
}

//! Whether a plane face of one of theTools, each a finite solid, lies
//! along a plane face of theBody, their boxes meeting, farther from it
//! than a tenth of the fuzzy value and nearer than that value: an
//! opening's end a hair short of a slab's face, or a hair past it; and no
//! such face lies nearer than that tenth but off the body's plane, where
//! the exact cut would keep a skin of a file's rounding (openings 0.0001
//! short of a wall's face and past the other, whose skins the cut at the
//! fuzzy value drops, parting the wall in two as they are meant to). A
//! tool's face inside the body that faces into it, the tool's material
//! reaching out through the body's face, keeps no skin: the exact cut
//! takes that hair of the body, a step as the file has it, and only a step
//! of rounding, a hundredth of the fuzzy value, is left to that value. Of
//! a box less a slab with openings, one face of the slab 0.0073 inside a
//! side of the box and facing out as it does, another 0.001 inside the
//! box's bottom and facing in, the step kept the exact cut from being
//! asked, and the cut at the fuzzy value dropped the skin over the side: 3
//! faces and 2,174 mm3 short of the exact cut, valid, its widest corner
//! the exact cut's (0.0083), as the slab's own corners are that loose. The
//! cut at the fuzzy value joins the two, and the kernel puts the corners
//! where the end meets the body's sides between the two faces: of an
//! opening 0.0012 short of a slab's top, across the slab's edge, it took
//! 20,790 mm3 of the slab besides the skin the opening leaves, valid and
//! without a warning, its widest corner 0.0056, under what tells a join
//! (IsJoinedByTheFuzzyValue). A tenth of the fuzzy value, a hair under
//! the gap, took 28,650,000 mm3 more there, valid too; the exact cut is
//! right. Boxes first, and no answer (false) past the bound of pairs
//! HasNearMisses has.
bool HasNearFaces (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools)
{
    const double THE_TINY = 0.1 * THE_FUZZY_VALUE, THE_ROUNDING = 0.01 * THE_FUZZY_VALUE;
    const size_t THE_MAX_BOXES = 20000000;
    std::vector<PlaneFace> aToolFaces;
    for (TopTools_ListOfShape::Iterator aTool (theTools); aTool.More(); aTool.Next()) {
        if (!IsFiniteSolid (aTool.Value())) {
            return false;
        }
        const std::vector<PlaneFace> aFaces = PlaneFaces (aTool.Value());
        aToolFaces.insert (aToolFaces.end(), aFaces.begin(), aFaces.end());
    }
    if (aToolFaces.empty()) {
        return false;
    }
    const std::vector<PlaneFace> aBodyFaces = PlaneFaces (theBody);
    // Only a solid's faces tell the side of its material.
    const bool isBodySided = IsFiniteSolid (theBody);
    if (aBodyFaces.size() * aToolFaces.size() > THE_MAX_BOXES) {
        return false;
    }
    bool isNear = false;
    for (const PlaneFace& aToolFace : aToolFaces) {
        const gp_Dir& aToolNormal = aToolFace.myPlane.Axis().Direction();
        for (const PlaneFace& aBodyFace : aBodyFaces) {
            // Along each other to a micrometre over a kilometre.
            if (aBodyFace.myBox.IsOut (aToolFace.myBox) || aToolNormal.XYZ().Crossed (aBodyFace.myPlane.Axis().Direction().XYZ()).Modulus() > 1e-9) {
                continue;
            }
            // The gap where the boxes meet, from the body's plane.
            double x0, y0, z0, x1, y1, z1, u0, v0, w0, u1, v1, w1;
            aBodyFace.myBox.Get (x0, y0, z0, x1, y1, z1);
            aToolFace.myBox.Get (u0, v0, w0, u1, v1, w1);
            const gp_Pnt aMiddle (0.5 * (std::max (x0, u0) + std::min (x1, u1)), 0.5 * (std::max (y0, v0) + std::min (y1, v1)),
                                  0.5 * (std::max (z0, w0) + std::min (z1, w1)));
            const gp_XYZ aNormal = aBodyFace.myPlane.Axis().Direction().XYZ();
            const gp_XYZ aFromBody = aMiddle.XYZ() - aBodyFace.myPlane.Location().XYZ();
            const gp_Pnt aOnBody (aMiddle.XYZ() - aNormal * aFromBody.Dot (aNormal));
            const double aGap = aToolFace.myPlane.Distance (aOnBody);
            // A skin: the tool's face inside the body, facing the way the
            // body's face does, the tool's material deeper in.
            const gp_XYZ& anOut = aBodyFace.myOutward.XYZ();
            const bool    isInside = (aToolFace.myPlane.Location().XYZ() - aOnBody.XYZ()).Dot (anOut) < 0.;
            const bool    isSkin = !isBodySided || (isInside && aToolFace.myOutward.XYZ().Dot (anOut) > 0.);
            if (aGap > Precision::Confusion() && aGap <= (isSkin ? THE_TINY : THE_ROUNDING)) {
                return false;
            }
            isNear = isNear || (aGap > THE_TINY && aGap < THE_FUZZY_VALUE);
        }
    }
    return isNear;
}

//! Whether theExact, the exact cut of theBody by theTools, each a finite
//! solid, is taken where a face of a tool lies a hair off one of the
//! body's (HasNearFaces): where it parts no piece from the body, and joins
//! no corner (IsJoinedByTheFuzzyValue). The exact cuts of two beams left
//! the hair a solid of its own (0.14 and 25 mm3), and the one of a wall
//! widened a corner to 1.6; the cut is then made as before. So where it
//! holds more than the body, which no cut does: of a wall whose window
//! the cut before had taken, the exact cut of an opening through it and
//! a hair past both faces took nothing and added 808 mm3, valid and
//! without a warning.
bool IsExactTaken (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools, const TopoDS_Shape& theExact)
{
    if (NbSolids (theExact) > NbSolids (theBody) || IsJoinedByTheFuzzyValue (theBody, theTools, theExact)) {
        return false;
    }
    GProp_GProps aBody, anExact;
    BRepGProp::VolumeProperties (theBody, aBody);
    BRepGProp::VolumeProperties (theExact, anExact);
    return anExact.Mass() <= aBody.Mass() + 1e-9 * std::abs (aBody.Mass());
}

template <typename Operation>
bool RunBOP (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    Measures    aMeasures;
    std::string aReason;
    // A face of the tool a hair off one of the body's (HasNearFaces): the
    // exact cut first, under the same checks.
    if (std::is_same<Operation, BRepAlgoAPI_Cut>::value) {
        TopTools_ListOfShape aTools;
        aTools.Append (theB);
        std::string anExactReason;
        TopoDS_Shape anExact;
        if (HasNearFaces (theA, aTools) && TryBOP<Operation> (theA, theB, 0., anExact, anExactReason, aMeasures)
            && IsExactTaken (theA, aTools, anExact)) {
            theResult = anExact;
            return true;
        }
        if (IsBroken()) {
            return false;
        }
    }
    TopoDS_Shape aFuzzy;
    if (TryBOP<Operation> (theA, theB, THE_FUZZY_VALUE, aFuzzy, aReason, aMeasures)) {
        if (std::is_same<Operation, BRepAlgoAPI_Cut>::value) {
            aFuzzy = FinerWhereJoinedAmiss (theA, theB, aFuzzy, aMeasures);
        }
        if (!aFuzzy.IsNull()) {
            theResult = aFuzzy;
            return true;
        }
        aReason = "the cut left faces of the tool where the body holds no material";
    }
    // A broken cut is no failure of the kernel: the run is interrupted.
    if (IsBroken()) {
        return false;
    }
    // The fuzzy value can join a corner of the body to a side of the tool
    // a little farther from it than that value: the cut then keeps a piece
    // the tool holds, or builds a body that is not valid (a slab's far
    // edge 0.016 under a plane rising past it). A tenth of it parts them;
    // its cut is taken only where it passes the same checks, and the
    // failure told is the first one.
    // The fuzzy value can also join a plane a hair off a corner and an edge
    // of the body, as exporters round its location, to both: the cut, of
    // either value, took nothing of a star-shaped slab that the plane
    // holds but for a corner, with a warning only. The exact cut is right
    // there, and is asked last, under the same checks.
    // A finer cut that widened a corner past any join of the fuzzy value
    // is the kernel's failure, as where it is asked after a cut that
    // joined amiss (FinerWhereJoinedAmiss): of a plane a few microradians
    // off a wall's top face, crossing it, whose cut at the fuzzy value was
    // not valid, the cut with a tenth of it put both ends of their line of
    // intersection into one corner 145 mm wide and took a ninth of the
    // wall, valid and without a word. The exact cut is asked then.
    TopTools_ListOfShape anOperands;
    anOperands.Append (theA);
    anOperands.Append (theB);
    std::string  aFinerReason;
    TopoDS_Shape aFiner;
    const auto   isFinerAnswer = [&] (double theFuzzyValue) {
        return TryBOP<Operation> (theA, theB, theFuzzyValue, aFiner, aFinerReason, aMeasures) && !IsWidenedPastTheFuzzyValue (aFiner, anOperands);
    };
    if (std::is_same<Operation, BRepAlgoAPI_Cut>::value && (isFinerAnswer (0.1 * THE_FUZZY_VALUE) || isFinerAnswer (0.))) {
        theResult = aFiner;
        return true;
    }
    if (!IsBroken() && TryNearTheOrigin<Operation> (theA, theB, theResult, aMeasures)) {
        return true;
    }
    if (IsBroken()) {
        return false;
    }
    VELTO_LOG_ERROR ("IFC: BOP failed: " + aReason);
    return false;
}

//! Where the corner of theShape of the widest tolerance lies.
gp_Pnt WidestCornerAt (const TopoDS_Shape& theShape)
{
    gp_Pnt aWidestAt;
    double aWidest = -1.;
    for (TopExp_Explorer aCorners (theShape, TopAbs_VERTEX); aCorners.More(); aCorners.Next()) {
        const TopoDS_Vertex& aCorner = TopoDS::Vertex (aCorners.Current());
        if (BRep_Tool::Tolerance (aCorner) > aWidest) {
            aWidest = BRep_Tool::Tolerance (aCorner);
            aWidestAt = BRep_Tool::Pnt (aCorner);
        }
    }
    return aWidestAt;
}

//! theMain on this thread and theSide on another beside it, or after it
//! where there is no other: for work whose answers are the same either
//! way. theSide throws nothing; what theMain throws is thrown once both
//! are done.
void Beside (const std::function<void()>& theSide, const std::function<void()>& theMain)
{
    if (tbb::this_task_arena::max_concurrency() < 2) {
        theMain();
        theSide();
        return;
    }
    std::exception_ptr aFailure;
    // Isolated: waiting, this thread takes no other body's cut.
    tbb::this_task_arena::isolate ([&] {
        tbb::task_group aSide;
        aSide.run (theSide);
        try {
            theMain();
        } catch (...) {
            aFailure = std::current_exception();
        }
        aSide.wait();
    });
    if (aFailure) {
        std::rethrow_exception (aFailure);
    }
}

//! Whether each of theTests passes, asked in their order: false at the
//! first that fails, what the first to throw throws where none before it
//! failed. With theIsConcurrent they run side by side, each on this cut's
//! break and stop, and the answer is the same: a slab's cut by five tilted
//! openings, which warned, spent 0.19 s in its tests one after the other,
//! the kernel's check of the result alone 0.1 s of it. A test answers for
//! nothing where one before it fails, and may fail as it likes then.
template <size_t N>
bool AllPass (const std::function<bool()> (&theTests)[N], bool theIsConcurrent)
{
    if (!theIsConcurrent) {
        for (const std::function<bool()>& aTest : theTests) {
            if (!aTest()) {
                return false;
            }
        }
        return true;
    }
    bool                       isPassed[N] = {};
    std::exception_ptr         aFailures[N];
    const Base_ProgressStatus* aBreak = theCurrentBreak;
    const std::atomic<bool>*   aStop = theCurrentStop;
    const auto                 aRun = [&] (size_t i) {
        const BreakScope aBreakScope (aBreak);
        const StopScope  aStopScope (aStop);
        try {
            OCC_CATCH_SIGNALS
            isPassed[i] = theTests[i]();
        } catch (...) {
            aFailures[i] = std::current_exception();
        }
    };
    // Isolated: waiting, this thread takes no other body's cut.
    tbb::this_task_arena::isolate ([&] {
        tbb::task_group aGroup;
        for (size_t i = 1; i < N; ++i) {
            aGroup.run ([&aRun, i] { aRun (i); });
        }
        aRun (0);
        aGroup.wait();
    });
    for (size_t i = 0; i < N; ++i) {
        if (aFailures[i]) {
            std::rethrow_exception (aFailures[i]);
        }
        if (!isPassed[i]) {
            return false;
        }
    }
    return true;
}

//! A straight edge's ends.
struct Segment
{
    gp_XYZ myStart;
    gp_XYZ myEnd;
};

//! The straight edges of theShape, each once.
std::vector<Segment> StraightEdges (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    std::vector<Segment> aSegments;
    aSegments.reserve (anEdges.Extent());
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        if (BRep_Tool::Degenerated (anEdge) || !BRep_Tool::IsGeometric (anEdge)) {
            continue;
        }
        const BRepAdaptor_Curve aCurve (anEdge);
        if (aCurve.GetType() == GeomAbs_Line) {
            aSegments.push_back ({ aCurve.Value (aCurve.FirstParameter()).XYZ(), aCurve.Value (aCurve.LastParameter()).XYZ() });
        }
    }
    return aSegments;
}

//! Whether theA and theB, crossing, pass each other without meeting by
//! more than theTiny and less than theFuzzyValue, where each is more than
//! the fuzzy value from its ends: a near miss of two edges at an angle,
//! not edges that lie along each other nor a corner that a file's
//! rounding moved off an edge.
bool IsNearMiss (const Segment& theA, const Segment& theB, double theTiny, double theFuzzyValue)
{
    const gp_XYZ aDirA = theA.myEnd - theA.myStart;
    const gp_XYZ aDirB = theB.myEnd - theB.myStart;
    const gp_XYZ aFromB = theA.myStart - theB.myStart;
    const double aLenA2 = aDirA.SquareModulus();
    const double aLenB2 = aDirB.SquareModulus();
    const double aDot = aDirA.Dot (aDirB);
    const double aDenominator = aLenA2 * aLenB2 - aDot * aDot;
    // At less than a degree apart, the two lie along each other.
    const double THE_SIN2 = 3.e-4;
    if (aLenA2 <= 0. || aLenB2 <= 0. || aDenominator <= THE_SIN2 * aLenA2 * aLenB2) {
        return false;
    }
    const double aS = (aDot * aDirB.Dot (aFromB) - aDirA.Dot (aFromB) * aLenB2) / aDenominator;
    const double aT = (aDot * aS + aDirB.Dot (aFromB)) / aLenB2;
    const double aLenA = std::sqrt (aLenA2);
    const double aLenB = std::sqrt (aLenB2);
    if (aS * aLenA <= theFuzzyValue || (1. - aS) * aLenA <= theFuzzyValue || aT * aLenB <= theFuzzyValue
        || (1. - aT) * aLenB <= theFuzzyValue) {
        return false;
    }
    const double aDistance = ((theA.myStart + aS * aDirA) - (theB.myStart + aT * aDirB)).Modulus();
    return aDistance > theTiny && aDistance < theFuzzyValue;
}

//! Whether an edge of theTools passes an edge of theBody within the fuzzy
//! value without meeting it (IsNearMiss). Where they do, the cut at the
//! fuzzy value joins the two and widens the corners it makes past what it
//! is taken with: of a slab's five tilted round openings beside its upright
//! ones, the long sides of each passed some thirty of the upright ones' a
//! few micrometres off, and the cut at the fuzzy value, a third of a second,
//! was refused each time. Boxes first; the edges' distance only of pairs
//! whose boxes meet, and no answer (false) past a bound of such pairs.
bool HasNearMisses (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools)
{
    const double THE_TINY = 0.01 * THE_FUZZY_VALUE;
    // Of boxes compared, and of edges' distances measured: past either,
    // no answer, and the cut is tried as before.
    const size_t THE_MAX_BOXES = 20000000, THE_MAX_PAIRS = 200000;
    const auto   aBoxOf = [] (const Segment& theEdge) {
        Bnd_Box aBox;
        aBox.Add (gp_Pnt (theEdge.myStart));
        aBox.Add (gp_Pnt (theEdge.myEnd));
        aBox.Enlarge (THE_FUZZY_VALUE);
        return aBox;
    };
    std::vector<Segment> aToolEdges;
    Bnd_Box              aToolsBox;
    for (TopTools_ListOfShape::Iterator aTool (theTools); aTool.More(); aTool.Next()) {
        for (const Segment& anEdge : StraightEdges (aTool.Value())) {
            aToolEdges.push_back (anEdge);
            aToolsBox.Add (aBoxOf (anEdge));
        }
    }
    std::vector<Segment> aBodyEdges;
    std::vector<Bnd_Box> aBodyBoxes;
    for (const Segment& anEdge : StraightEdges (theBody)) {
        const Bnd_Box aBox = aBoxOf (anEdge);
        if (!aBox.IsOut (aToolsBox)) {
            aBodyEdges.push_back (anEdge);
            aBodyBoxes.push_back (aBox);
        }
    }
    if (aBodyEdges.size() * aToolEdges.size() > THE_MAX_BOXES) {
        return false;
    }
    size_t aPairs = 0;
    for (const Segment& anEdge : aToolEdges) {
        const Bnd_Box aBox = aBoxOf (anEdge);
        for (size_t i = 0; i < aBodyEdges.size(); ++i) {
            if (aBox.IsOut (aBodyBoxes[i])) {
                continue;
            }
            if (++aPairs > THE_MAX_PAIRS) {
                return false;
            }
            if (IsNearMiss (anEdge, aBodyEdges[i], THE_TINY, THE_FUZZY_VALUE)) {
                return true;
            }
        }
    }
    return false;
}

//! theA less all of theTools in one operation with theFuzzyValue, as
//! IFCGTopo_Helper::BooleanCut takes it; false, theResult untouched, where
//! it is refused. With theIsConcurrent, the costly tests of the result run
//! side by side (AllPass).
bool CutAtOnce (const TopoDS_Shape&         theA,
                const TopTools_ListOfShape& theTools,
                double                      theFuzzyValue,
                TopoDS_Shape&               theResult,
                Measures&                   theMeasures,
                std::optional<gp_Pnt>*      theJoinedAt,
                bool                        theIsConcurrent)
{
    // Copies, as RunBOP cuts, which hold the curves of edges on planes:
    // without them the kernel, which in its mode that leaves the operands
    // as they are makes none, projects each edge onto its plane on each
    // call that asks, and a slab's face of hundreds of edges, asked for its
    // bounds by each face it meets, cost three quarters of the cut.
    TopTools_ListOfShape anArguments, aTools;
    anArguments.Append (CopyTopology (theA));
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
        aTools.Append (CopyTopology (anIt.Value()));
    }
    // Released beside the tests of its result, of which it is no part.
    std::optional<BRepAlgoAPI_Cut> aCut (std::in_place);
    aCut->SetArguments (anArguments);
    aCut->SetTools (aTools);
    aCut->SetFuzzyValue (theFuzzyValue);
    aCut->SetUseOBB (true);
    // Not in the kernel's own parallel mode: on a slab of openings its answer
    // differed from run to run on several threads, and was no faster there
    // (15.5 s against 10.9 s of the whole conversion on twelve cores).
    aCut->SetRunParallel (false);
    // As in RunBOP: the operands are shared between threads.
    aCut->SetNonDestructive (true);
    aCut->SetCheckInverted (false);
    aCut->SetToFillHistory (false);
    Handle (Base_ProgressBreak) aBreak = new Base_ProgressBreak (theCurrentBreak, theCurrentStop);
    // The kernel's cut runs on one thread, and the checks after it measure
    // the operands before the result (on a slab of 34 openings, the body's
    // volume and whether it holds a dropped trace, a quarter of the checks'
    // time): beside the cut, on another thread, that costs no time after it.
    // Measured alike, in the same order, the answers are the same.
    std::optional<bool> isTraced;
    // Of a body of many holes cut by a few tools, the part the tools reach;
    // the whole body where that does not apply, each answer tested alike.
    TopoDS_Shape aLocalCut;
    bool         hasLocalWarnings = false;
    const auto   aBuild = [&] {
        aLocalCut = IFCGTopo_LocalCut::Perform (anArguments.First(), aTools, theFuzzyValue, aBreak->Start(), hasLocalWarnings);
        if (aLocalCut.IsNull() && !IsBroken()) {
            aCut->Build (aBreak->Start());
        }
    };
    if (theIsConcurrent && tbb::this_task_arena::max_concurrency() > 1) {
        Beside (
            [&] {
                theMeasures.Prepare (theA, theTools);
                try {
                    OCC_CATCH_SIGNALS
                    isTraced = !WithTraces (theA).IsNull();
                } catch (...) {
                }
            },
            aBuild);
    } else {
        aBuild();
    }
    const bool isLocal = !aLocalCut.IsNull();
    if (!isLocal && (!aCut->IsDone() || aCut->HasErrors())) {
        return false;
    }
    const TopoDS_Shape aShape = WithVoidsPlaced (WithoutTraces (isLocal ? aLocalCut : aCut->Shape()));
    TopTools_ListOfShape anOperands (theTools);
    anOperands.Append (theA);
    // Refused as a whole, the openings are cut in smaller groups, down to
    // one by one, and the one the kernel leaves uncut is told: where it
    // missed or took what the tools do not hold, where the body holds a
    // dropped trace of a pinch, which the cut of each opening holds again,
    // where the result is not valid, or where of several openings it is
    // joined by the fuzzy value (the cut of each alone is made finer where
    // it joins so). The cheap checks first: a refused cut costs the ones
    // after it for nothing.
    if (!HasOnlyOrientedSubShapes (aShape) || IsWidenedPastItsOperands (aShape, anOperands)) {
        return false;
    }
    const bool hasWarnings = isLocal ? hasLocalWarnings : aCut->HasWarnings();
    const auto isUntraced = [&] { return !hasWarnings || !(isTraced ? *isTraced : !WithTraces (theA).IsNull()); };
    // The join, a walk of the corners, is told before the costlier tests:
    // a cut it refuses costs none of them but the traces', which come
    // first and so decide whether it tells where it joined.
    if (theTools.Extent() > 1 && IsJoinedByTheFuzzyValue (theA, theTools, aShape)) {
        if (isUntraced() && theJoinedAt) {
            *theJoinedAt = WidestCornerAt (aShape);
        }
        return false;
    }
    const std::function<bool()> aTests[] = {
        isUntraced,
        [&] { return !CutRefusal (theA, theTools, aShape, hasWarnings, theMeasures, theTools.Extent() > 1); },
        [&] { return IsValidResult (aShape, anOperands, hasWarnings); },
    };
    bool isPassed = false;
    const auto aTest = [&] { isPassed = AllPass (aTests, theIsConcurrent); };
    if (theIsConcurrent) {
        Beside ([&] { aCut.reset(); }, aTest);
    } else {
        aTest();
    }
    if (!isPassed) {
        return false;
    }
    theResult = aShape;
    return true;
}

} // namespace IFCGTopo_BooleanLocal

double IFCGTopo_Boolean::WidestCorner (const TopoDS_Shape& theShape)
{
    return TopExp_Explorer (theShape, TopAbs_VERTEX).More() ? BRep_Tool::MaxTolerance (theShape, TopAbs_VERTEX) : 0.;
}

bool IFCGTopo_Boolean::IsJoinedByTheFuzzyValue (const TopoDS_Shape& theResult, double theWidest)
{
    const double aWidened = WidestCorner (theResult);
    return aWidened > 0.75 * IFCGTopo_Helper::FuzzyValue() && aWidened > 2. * theWidest;
}

TopoDS_Shape IFCGTopo_Boolean::CopyTopology (const TopoDS_Shape& theShape)
{
    return IFCGTopo_BooleanLocal::CopyTopology (theShape);
}

bool IFCGTopo_Boolean::Cut (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                            const Base_ProgressStatus* theBreak)
{
    const IFCGTopo_BooleanLocal::BreakScope aBreakScope (theBreak);
    return IFCGTopo_BooleanLocal::RunBOP<BRepAlgoAPI_Cut> (theA, theB, theResult);
}

bool IFCGTopo_Boolean::Cut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult,
                            const Base_ProgressStatus* theBreak, std::optional<gp_Pnt>* theJoinedAt, bool theIsConcurrent)
{
    const IFCGTopo_BooleanLocal::BreakScope aBreakScope (theBreak);
    // The fuzzy value joins what lies a hair apart, and of openings whose
    // sides lie on each other's (the same opening twice, 50 higher), or on
    // the body's side, the kernel's cut of all of them at once kept what
    // they hold, or left faces inside the body, where with a tenth of it
    // the cut is right, as the cut of one opening is made finer where the
    // first one fails.
    // Where the tools' edges pass the body's a few micrometres off, the
    // cut at the fuzzy value is refused for the corners it widens: the cut
    // starts at the finer one (HasNearMisses), on either path alike, and
    // tries the fuzzy value after it.
    // Where a face of a tool lies a hair off one of the body's, the exact
    // cut comes first (HasNearFaces), on either path alike.
    namespace L = IFCGTopo_BooleanLocal;
    const double aFuzzyValues[2] = { L::THE_FUZZY_VALUE, 0.1 * L::THE_FUZZY_VALUE };
    const bool   isFinerFirst = L::HasNearMisses (theA, theTools);
    const bool   isExactFirst = L::HasNearFaces (theA, theTools);
    if (!theIsConcurrent || theTools.Extent() < 2 || isFinerFirst || isExactFirst) {
        L::Measures aMeasures;
        // Finer first, the fuzzy value still tried after it: where the finer
        // cut is refused, the cut is taken as it was before the near misses
        // were looked for; so after the exact one.
        std::vector<double> anOrder;
        if (isExactFirst) {
            anOrder.push_back (0.);
        }
        anOrder.push_back (isFinerFirst ? aFuzzyValues[1] : aFuzzyValues[0]);
        anOrder.push_back (isFinerFirst ? aFuzzyValues[0] : aFuzzyValues[1]);
        for (const double aFuzzyValue : anOrder) {
            if (theJoinedAt) {
                theJoinedAt->reset();
            }
            TopoDS_Shape aCut;
            if (L::CutAtOnce (theA, theTools, aFuzzyValue, aCut, aMeasures, theJoinedAt, theIsConcurrent && theTools.Extent() > 1)
                && (aFuzzyValue > 0. || L::IsExactTaken (theA, theTools, aCut))) {
                theResult = aCut;
                return true;
            }
            if (L::IsBroken()) {
                return false;
            }
        }
        return false;
    }
    // The finer cut runs beside the first, and is taken only where the
    // first is refused, as one after the other: of a slab's 51 round
    // openings, each operation at the fuzzy value was refused, and cost
    // as long as the finer one after it. Each keeps its own measures.
    TopoDS_Shape          aResults[2];
    bool                  isCut[2] = { false, false };
    std::optional<gp_Pnt> aJoinedAt[2];
    std::exception_ptr    aFailures[2];
    std::atomic<bool>     isFirstTaken (false);
    const auto            anAttempt = [&] (int i) {
        const L::BreakScope aScope (theBreak);
        const L::StopScope  aStop (i == 1 ? &isFirstTaken : nullptr);
        try {
            OCC_CATCH_SIGNALS
            L::Measures aMeasures;
            isCut[i] = L::CutAtOnce (theA, theTools, aFuzzyValues[i], aResults[i], aMeasures, &aJoinedAt[i], true);
        } catch (...) {
            aFailures[i] = std::current_exception();
        }
        if (i == 0 && isCut[0]) {
            isFirstTaken = true;
        }
    };
    // Isolated: waiting, this thread takes no other body's cut.
    tbb::this_task_arena::isolate ([&] {
        tbb::task_group aFiner;
        aFiner.run ([&] { anAttempt (1); });
        anAttempt (0);
        aFiner.wait();
    });
    if (aFailures[0]) {
        std::rethrow_exception (aFailures[0]);
    }
    if (isCut[0]) {
        theResult = aResults[0];
        return true;
    }
    if (L::IsBroken()) {
        return false;
    }
    if (aFailures[1]) {
        std::rethrow_exception (aFailures[1]);
    }
    if (theJoinedAt) {
        *theJoinedAt = aJoinedAt[1];
    }
    if (isCut[1]) {
        theResult = aResults[1];
    }
    return isCut[1];
}

bool IFCGTopo_Boolean::Fuse (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                             const Base_ProgressStatus* theBreak)
{
    const IFCGTopo_BooleanLocal::BreakScope aBreakScope (theBreak);
    return IFCGTopo_BooleanLocal::RunBOP<BRepAlgoAPI_Fuse> (theA, theB, theResult);
}

bool IFCGTopo_Boolean::Common (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult,
                               const Base_ProgressStatus* theBreak)
{
    const IFCGTopo_BooleanLocal::BreakScope aBreakScope (theBreak);
    return IFCGTopo_BooleanLocal::RunBOP<BRepAlgoAPI_Common> (theA, theB, theResult);
}

bool IFCGTopo_Boolean::HasOnlyOrientedSubShapes (const TopoDS_Shape& theShape)
{
    return IFCGTopo_BooleanLocal::HasOnlyOrientedSubShapes (theShape);
}

} // namespace internal
} // namespace velto

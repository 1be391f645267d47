#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_IndexParts.hxx>
#include <IFCGTopo_PlanarClip.hxx>
#include <IFCGTopo_Polyhedron.hxx>

#include <Algo_Edge.hxx>
#include <Algo_Shape.hxx>
#include <Base_Logger.hxx>

#include <BOPAlgo_PaveFiller.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepTools_ReShape.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Shell.hxx>
#include <ShapeFix_Wire.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Precision.hxx>
#include <ElSLib.hxx>
#include <StdFail_NotDone.hxx>
#include <ElCLib.hxx>
#include <gp.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>
#include <TopLoc_Location.hxx>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <map>
#include <numeric>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_sort.h>
#include <tbb/task_arena.h>

namespace velto {
namespace internal {

namespace IFCGTopo_HelperLocal {

const double THE_CLOSING_DISTANCE = 1.0e-7;
const double THE_FUZZY_VALUE = IFCGTopo_Helper::FuzzyValue();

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
    std::vector<Bnd_Box> anEdgeBoxes (anEdges.Extent());
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        BRepBndLib::Add (anEdges (i), anEdgeBoxes[i - 1], false);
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
            double             aFirst = 0., aLast = 0.;
            TopLoc_Location    anEdgeLocation;
            const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (anEdge, anEdgeLocation, aFirst, aLast);
            if (anOwn.Contains (anEdge) || aBox.IsOut (anEdgeBoxes[j - 1]) || aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)
                || !LiesInside (aFace, aPln, aBox, anEdge)) {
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
//! every result of curved operands, still goes to the full check.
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
    return BRepCheck_Analyzer (theResult, true, true).IsValid();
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
                            bool theIsHeldAsked, Measures& theMeasures)
{
    CornerFates aFates;
    const int   aNbResultSolids = NbSolids (theResult);
    // A tool that is no finite solid holds no corner, and leaves none free
    // that could be told from a lost piece.
    bool isFreeAsked = aNbResultSolids < NbSolids (theBody);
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
    aFiller.Perform();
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
    anOperation.Build();
    if (!anOperation.IsDone()) {
        std::ostringstream aStream;
        anOperation.DumpErrors (aStream);
        theReason = aStream.str();
        return false;
    }
    theShape = WithoutTraces (anOperation.Shape());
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
    const bool  isHeldAsked = theHasWarnings || theIsSeveral || TookNextToNothing (theBody, theResult, theMeasures);
    const bool  isTookNothing = theHasWarnings && TookNothing (theBody, theTools, theResult, theMeasures);
    const bool  isPieceAsked = isHeldAsked || NbSolids (theResult) > NbSolids (theBody);
    CornerFates aFates = isTookNothing ? CornerFates() : FatesOfCorners (theBody, theTools, theResult, isHeldAsked, theMeasures);
    aFates.KeepsAHeldCorner = aFates.KeepsAHeldCorner || (isPieceAsked && !isTookNothing && KeepsAHeldPiece (theResult, theTools, theMeasures));
    if (const char* aMissed = isPieceAsked ? MissedCut (isTookNothing, aFates) : nullptr) {
        return aMissed;
    }
    if (aFates.TakesAFreeCorner) {
        return "the cut took a part of the body that the tool does not hold";
    }
    return theIsSeveral ? MissedOrOvercut (theBody, theTools, theResult, theMeasures) : nullptr;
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
    if (!isAnswer (0.1 * THE_FUZZY_VALUE) && !isAnswer (0.)) {
        return theResult;
    }
    GProp_GProps aToolFaces;
    BRepGProp::SurfaceProperties (theTool, aToolFaces);
    return !IsJoinedByTheFuzzyValue (theBody, theTool, aFiner)
                || std::abs (theMeasures.Volume (theResult) - theMeasures.Volume (aFiner)) > THE_FUZZY_VALUE * aToolFaces.Mass()
             ? aFiner
             : theResult;
}

template <typename Operation>
bool RunBOP (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    Measures    aMeasures;
    std::string aReason;
    if (TryBOP<Operation> (theA, theB, THE_FUZZY_VALUE, theResult, aReason, aMeasures)) {
        if (std::is_same<Operation, BRepAlgoAPI_Cut>::value) {
            theResult = FinerWhereJoinedAmiss (theA, theB, theResult, aMeasures);
        }
        return true;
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
    std::string aFinerReason;
    if (std::is_same<Operation, BRepAlgoAPI_Cut>::value
        && (TryBOP<Operation> (theA, theB, 0.1 * THE_FUZZY_VALUE, theResult, aFinerReason, aMeasures)
            || TryBOP<Operation> (theA, theB, 0., theResult, aFinerReason, aMeasures))) {
        return true;
    }
    if (TryNearTheOrigin<Operation> (theA, theB, theResult, aMeasures)) {
        return true;
    }
    VELTO_LOG_ERROR ("IFC: BOP failed: " + aReason);
    return false;
}

//! theA less all of theTools in one operation with theFuzzyValue, as
//! IFCGTopo_Helper::BooleanCut takes it; false, theResult untouched, where
//! it is refused.
bool CutAtOnce (const TopoDS_Shape&         theA,
                const TopTools_ListOfShape& theTools,
                double                      theFuzzyValue,
                TopoDS_Shape&               theResult,
                Measures&                   theMeasures)
{
    TopTools_ListOfShape anArguments;
    anArguments.Append (theA);
    BRepAlgoAPI_Cut aCut;
    aCut.SetArguments (anArguments);
    aCut.SetTools (theTools);
    aCut.SetFuzzyValue (theFuzzyValue);
    aCut.SetUseOBB (true);
    aCut.SetRunParallel (true);
    // As in RunBOP: the operands are shared between threads.
    aCut.SetNonDestructive (true);
    aCut.SetCheckInverted (false);
    aCut.SetToFillHistory (false);
    aCut.Build();
    if (!aCut.IsDone() || aCut.HasErrors()) {
        return false;
    }
    const TopoDS_Shape aShape = WithoutTraces (aCut.Shape());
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
    if (!HasOnlyOrientedSubShapes (aShape) || IsWidenedPastItsOperands (aShape, anOperands)
        || (aCut.HasWarnings() && !WithTraces (theA).IsNull())
        || (theTools.Extent() > 1 && IsJoinedByTheFuzzyValue (theA, theTools, aShape))
        || CutRefusal (theA, theTools, aShape, aCut.HasWarnings(), theMeasures, theTools.Extent() > 1)
        || !IsValidResult (aShape, anOperands, aCut.HasWarnings())) {
        return false;
    }
    theResult = aShape;
    return true;
}

} // namespace IFCGTopo_HelperLocal

namespace IFCGTopo_SoundLocal {

//! Edges of a wire above which a face is left to the healing, whatever
//! its shape: a bound on the work of the test, far above any face of a
//! building.
const size_t THE_MAX_WIRE = 1 << 20;

//! Closed polygons of a face in the parameters of its plane, one after
//! another: the edge from point i runs to point Next (i) of the same ring.
struct Rings
{
    std::vector<gp_XY>  Points;
    std::vector<size_t> RingOf;
    std::vector<size_t> Starts = { 0 };
    //! The first corner: far from the plane's origin the coordinates would
    //! lose the digits that tell a gap.
    gp_XYZ Origin;
    bool   HasOrigin = false;

    size_t Count() const { return Points.size(); }
    size_t Next (size_t i) const { return i + 1 == Starts[RingOf[i] + 1] ? Starts[RingOf[i]] : i + 1; }
    void   Add (const gp_XY& thePoint)
    {
        Points.push_back (thePoint);
        RingOf.push_back (Starts.size() - 1);
    }
    void Close() { Starts.push_back (Points.size()); }
    void Clear()
    {
        Points.clear();
        RingOf.clear();
        Starts.assign (1, 0);
        HasOrigin = false;
    }
};

//! Whether edges i and j (not neighbours) of the rings come within theGap
//! of each other.
bool AreEdgesNear (const Rings& theRings, size_t i, size_t j, double theGap)
{
    if (i == j || theRings.Next (i) == j || theRings.Next (j) == i) {
        return false;
    }
    const std::vector<gp_XY>& aPoints = theRings.Points;
    return IFCGTopo_Helper::SegmentDistance (aPoints[i], aPoints[theRings.Next (i)], aPoints[j], aPoints[theRings.Next (j)]) <= theGap;
}

//! Edges of a face up to which every pair is tested; above, only the
//! pairs sharing a cell of a grid over the face's box.
const size_t THE_MAX_PAIRWISE = 64;

//! Entries of edges in grid cells, per edge, beyond which the grid would
//! cost more than the healing it spares (long edges across a fine grid).
const size_t THE_MAX_CELLS_PER_EDGE = 64;

//! Whether two edges of the rings that are not neighbours come within
//! theGap of each other, false as well when the test would cost too much.
bool HasNearEdges (const Rings& theRings, double theGap, bool& theIsTooCostly)
{
    const std::vector<gp_XY>& aPoints = theRings.Points;
    const size_t              aCount = theRings.Count();
    theIsTooCostly = false;
    if (aCount <= THE_MAX_PAIRWISE) {
        for (size_t i = 0; i < aCount; ++i) {
            for (size_t j = i + 1; j < aCount; ++j) {
                if (AreEdgesNear (theRings, i, j, theGap)) {
                    return true;
                }
            }
        }
        return false;
    }
    // About one edge per cell: each edge is tested against those near it.
    gp_XY aMin = aPoints.front(), aMax = aPoints.front();
    for (const gp_XY& aPoint : aPoints) {
        aMin.SetCoord (std::min (aMin.X(), aPoint.X()), std::min (aMin.Y(), aPoint.Y()));
        aMax.SetCoord (std::max (aMax.X(), aPoint.X()), std::max (aMax.Y(), aPoint.Y()));
    }
    const double aSide = std::max (std::max (aMax.X() - aMin.X(), aMax.Y() - aMin.Y()) / std::sqrt (static_cast<double> (aCount)), theGap * 4.);
    const size_t aColumns = static_cast<size_t> ((aMax.X() - aMin.X()) / aSide) + 1;
    const size_t aRows = static_cast<size_t> ((aMax.Y() - aMin.Y()) / aSide) + 1;
    if (aColumns * aRows > 16 * aCount) {
        theIsTooCostly = true;
        return false;
    }
    std::vector<std::vector<size_t>> aCells (aColumns * aRows);
    size_t anEntries = 0;
    for (size_t i = 0; i < aCount; ++i) {
        const gp_XY& a = aPoints[i];
        const gp_XY& b = aPoints[theRings.Next (i)];
        const auto   aCell = [&] (double theValue, double theOrigin, size_t theLimit) {
            const double aIndex = std::floor ((theValue - theOrigin) / aSide);
            return static_cast<size_t> (std::max (0., std::min (static_cast<double> (theLimit - 1), aIndex)));
        };
        const size_t aX0 = aCell (std::min (a.X(), b.X()) - theGap, aMin.X(), aColumns);
        const size_t aX1 = aCell (std::max (a.X(), b.X()) + theGap, aMin.X(), aColumns);
        const size_t aY0 = aCell (std::min (a.Y(), b.Y()) - theGap, aMin.Y(), aRows);
        const size_t aY1 = aCell (std::max (a.Y(), b.Y()) + theGap, aMin.Y(), aRows);
        anEntries += (aX1 - aX0 + 1) * (aY1 - aY0 + 1);
        if (anEntries > THE_MAX_CELLS_PER_EDGE * aCount) {
            theIsTooCostly = true;
            return false;
        }
        for (size_t x = aX0; x <= aX1; ++x) {
            for (size_t y = aY0; y <= aY1; ++y) {
                aCells[y * aColumns + x].push_back (i);
            }
        }
    }
    for (const std::vector<size_t>& aCellEdges : aCells) {
        for (size_t k = 0; k < aCellEdges.size(); ++k) {
            for (size_t l = k + 1; l < aCellEdges.size(); ++l) {
                if (AreEdgesNear (theRings, aCellEdges[k], aCellEdges[l], theGap)) {
                    return true;
                }
            }
        }
    }
    return false;
}

//! Whether thePoint lies inside ring theRing (the crossings of a ray
//! towards +X); the caller knows it is not on the ring.
bool IsInside (const Rings& theRings, size_t theRing, const gp_XY& thePoint)
{
    bool isInside = false;
    for (size_t i = theRings.Starts[theRing]; i < theRings.Starts[theRing + 1]; ++i) {
        const gp_XY& a = theRings.Points[i];
        const gp_XY& b = theRings.Points[theRings.Next (i)];
        if ((a.Y() > thePoint.Y()) != (b.Y() > thePoint.Y())
            && thePoint.X() < a.X() + (b.X() - a.X()) * (thePoint.Y() - a.Y()) / (b.Y() - a.Y())) {
            isInside = !isInside;
        }
    }
    return isInside;
}

//! Whether the rings bound one region of the plane: one turns about the
//! plane's normal, the others, holes in it, the other way, each inside the
//! first and outside the other holes; no ring crosses or touches itself or
//! another, nor folds back at a corner, within theGap.
bool IsSimpleRegion (const Rings& theRings, double theGap)
{
    const size_t aRingCount = theRings.Starts.size() - 1;
    size_t       anOuter = aRingCount;
    for (size_t r = 0; r < aRingCount; ++r) {
        double anArea = 0.;
        for (size_t i = theRings.Starts[r]; i < theRings.Starts[r + 1]; ++i) {
            const gp_XY& a = theRings.Points[i];
            const gp_XY& b = theRings.Points[theRings.Next (i)];
            const gp_XY& c = theRings.Points[theRings.Next (theRings.Next (i))];
            anArea += a.Crossed (b);
            // The next edge turning back along this one.
            if (std::abs ((b - a).Crossed (c - b)) <= theGap * (c - b).Modulus() && (b - a).Dot (c - b) < 0.) {
                return false;
            }
        }
        if (std::abs (anArea) <= theGap * theGap || (anArea > 0. && anOuter != aRingCount)) {
            return false;
        }
        if (anArea > 0.) {
            anOuter = r;
        }
    }
    bool isTooCostly = false;
    if (anOuter == aRingCount || HasNearEdges (theRings, theGap, isTooCostly) || isTooCostly) {
        return false;
    }
    // No two rings meet: one corner of a hole tells where all of it lies.
    for (size_t r = 0; r < aRingCount; ++r) {
        const gp_XY& aCorner = theRings.Points[theRings.Starts[r]];
        if (r != anOuter && !IsInside (theRings, anOuter, aCorner)) {
            return false;
        }
        for (size_t h = 0; h < aRingCount && r != anOuter; ++h) {
            if (h != r && h != anOuter && IsInside (theRings, h, aCorner)) {
                return false;
            }
        }
    }
    return true;
}

//! An edge of a face as the face holds it, and the points of its ends in
//! the order it runs.
struct EdgeUse
{
    //! The edge's own shape, which the face keeps: the faces of a large
    //! shell are tested on several threads and their edges joined on one,
    //! and a copy of each edge per use, counted on the testing thread and
    //! released on the joining one, was a third of the join.
    const TopoDS_TShape* TShape;
    //! The edge itself when it is placed (null otherwise), for the kernel's
    //! map to tell which are the same.
    TopoDS_Shape         Placed;
    TopAbs_Orientation   Orientation;
    gp_XYZ               First, Last;
};

//! An end of an edge as AddWire needs it: the vertex as the kernel's IsSame
//! tells vertices apart (its own shape and its place), its point and its
//! tolerance, read while the edge is walked. A copy of the vertex counts
//! it twice more, and the faces around a vertex are tested on several
//! threads at once, each count a write to the vertex on every one of them.
struct EdgeEnd
{
    const TopoDS_TShape* TShape = nullptr;
    TopLoc_Location      Location;
    gp_Pnt               Point;
    double               Tolerance = 0.;

    EdgeEnd() = default;
    explicit EdgeEnd (const TopoDS_Vertex& theVertex)
        : TShape (theVertex.TShape().get()), Location (theVertex.Location()), Point (BRep_Tool::Pnt (theVertex)),
          Tolerance (BRep_Tool::Tolerance (theVertex))
    {}
    bool IsNull() const { return TShape == nullptr; }
    bool IsSame (const EdgeEnd& theOther) const { return TShape == theOther.TShape && Location == theOther.Location; }
};

//! The ends of theEdge as TopExp::Vertices gives them: the last vertex
//! the edge holds forward and the last it holds reversed, null when none.
void EdgeEnds (const TopoDS_Edge& theEdge, EdgeEnd& theStart, EdgeEnd& theEnd)
{
    theStart = EdgeEnd();
    theEnd = EdgeEnd();
    for (TopoDS_Iterator anIt (theEdge, false); anIt.More(); anIt.Next()) {
        if (anIt.Value().Orientation() == TopAbs_FORWARD) {
            theStart = EdgeEnd (TopoDS::Vertex (anIt.Value()));
        } else if (anIt.Value().Orientation() == TopAbs_REVERSED) {
            theEnd = EdgeEnd (TopoDS::Vertex (anIt.Value()));
        }
    }
}

//! The buffers the tests of faces on one thread reuse: a face of a large
//! shell allocated a handful of small vectors of its own, on threads that
//! share the allocator.
struct FaceScratch
{
    Rings                Corners;
    std::vector<gp_XY>   Polygon;
    std::vector<EdgeEnd> Firsts, Lasts;
};

//! Appends the wire's corners to theRings in the order its edges run (a
//! reversed wire lists them from the last, a swept face in any order):
//! false unless its edges are lines within their tolerance of the plane
//! and of their vertices, longer than thePrecision, in one cycle. Each
//! edge, as the wire lists them, goes to theUses; the corners go to
//! theScratch's rings.
bool AddWire (const TopoDS_Shape& theWire, const gp_Pln& thePlane, double thePrecision, std::vector<EdgeUse>& theUses,
              FaceScratch& theScratch)
{
    Rings&                aRings = theScratch.Corners;
    std::vector<gp_XY>&   aPolygon = theScratch.Polygon;
    std::vector<EdgeEnd>& aFirsts = theScratch.Firsts;
    std::vector<EdgeEnd>& aLasts = theScratch.Lasts;
    aPolygon.clear();
    aFirsts.clear();
    aLasts.clear();
    // A wire's children are its edges: room for all of them at once.
    aPolygon.reserve (theWire.NbChildren());
    aFirsts.reserve (theWire.NbChildren());
    aLasts.reserve (theWire.NbChildren());
    const gp_Dir&              anX = thePlane.Position().XDirection();
    const gp_Dir&              anY = thePlane.Position().YDirection();
    // Room for the wire's corners, growing as a vector grows: a face of
    // many holes adds a wire at a time.
    const size_t aRoom = std::max (aRings.Count() + theWire.NbChildren(), 2 * aRings.Points.capacity());
    if (aRings.Points.capacity() < aRings.Count() + theWire.NbChildren()) {
        aRings.Points.reserve (aRoom);
        aRings.RingOf.reserve (aRoom);
    }
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        if (aRings.Count() + aPolygon.size() >= THE_MAX_WIRE || anIt.Value().ShapeType() != TopAbs_EDGE) {
            return false;
        }
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        if (BRep_Tool::Degenerated (anEdge)) {
            return false;
        }
        TopLoc_Location                       aCurveLocation;
        double                                aFirstParameter = 0., aLastParameter = 0.;
        const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (anEdge, aCurveLocation, aFirstParameter, aLastParameter);
        if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)) {
            return false;
        }
        EdgeEnd aStart, anEnd;
        EdgeEnds (anEdge, aStart, anEnd);
        if (aStart.IsNull() || anEnd.IsNull() || aStart.IsSame (anEnd)) {
            return false;
        }
        const double aTolerance = BRep_Tool::Tolerance (anEdge);
        const gp_Pnt& aStartPoint = aStart.Point;
        const gp_Pnt& anEndPoint = anEnd.Point;
        const gp_Trsf& aPlacement = aCurveLocation.Transformation();
        if (aStart.Tolerance < aTolerance || anEnd.Tolerance < aTolerance
            || aStartPoint.Distance (anEndPoint) <= thePrecision
            || thePlane.Distance (aStartPoint) > aTolerance || thePlane.Distance (anEndPoint) > aTolerance
            || aCurve->Value (aFirstParameter).Transformed (aPlacement).Distance (aStartPoint) > aTolerance
            || aCurve->Value (aLastParameter).Transformed (aPlacement).Distance (anEndPoint) > aTolerance) {
            return false;
        }
        // The ends in the order the edge runs: a forward or reversed edge
        // has them already (the point and IsSame do not look at the
        // vertex's own orientation), any other asks again.
        EdgeEnd aFirst, aLast;
        if (anEdge.Orientation() == TopAbs_FORWARD) {
            aFirst = std::move (aStart);
            aLast = std::move (anEnd);
        } else if (anEdge.Orientation() == TopAbs_REVERSED) {
            aFirst = std::move (anEnd);
            aLast = std::move (aStart);
        } else {
            TopoDS_Vertex aFirstVertex, aLastVertex;
            TopExp::Vertices (anEdge, aFirstVertex, aLastVertex, true);
            aFirst = EdgeEnd (aFirstVertex);
            aLast = EdgeEnd (aLastVertex);
        }
        const gp_XYZ aPoint = aFirst.Point.XYZ();
        theUses.push_back (EdgeUse { anEdge.TShape().get(), anEdge.Location().IsIdentity() ? TopoDS_Shape() : TopoDS_Shape (anEdge),
                                     anEdge.Orientation(), aPoint, aLast.Point.XYZ() });
        if (!aRings.HasOrigin) {
            aRings.Origin = aPoint;
            aRings.HasOrigin = true;
        }
        const gp_XYZ anOffset = aPoint - aRings.Origin;
        aPolygon.emplace_back (anOffset.Dot (anX.XYZ()), anOffset.Dot (anY.XYZ()));
        aFirsts.push_back (std::move (aFirst));
        aLasts.push_back (std::move (aLast));
    }
    const size_t aCount = aFirsts.size();
    if (aCount < 3) {
        return false;
    }
    size_t anEdge = 0, aRun = 0;
    do {
        aRings.Add (aPolygon[anEdge]);
        ++aRun;
        // The neighbours in the list first: a wire lists its edges in
        // order, either way, so the search is rarely needed.
        size_t aNext = aCount;
        for (const size_t j : { (anEdge + 1) % aCount, (anEdge + aCount - 1) % aCount }) {
            if (aNext == aCount && aFirsts[j].IsSame (aLasts[anEdge])) {
                aNext = j;
            }
        }
        for (size_t j = 0; j < aCount && aNext == aCount; ++j) {
            if (aFirsts[j].IsSame (aLasts[anEdge])) {
                aNext = j;
            }
        }
        if (aNext == aCount || aRun > aCount) {
            return false;
        }
        anEdge = aNext;
    } while (anEdge != 0);
    aRings.Close();
    return aRun == aCount;
}

//! Whether the face lies on a plane bounded by closed simple wires of line
//! edges, each within its tolerance of the plane and of its vertices and
//! longer than thePrecision: one outer wire and holes inside it. Its edges,
//! as a walk of the face meets them, are appended to theUses.
bool IsSoundFace (const TopoDS_Face& theFace, double thePrecision, std::vector<EdgeUse>& theUses, FaceScratch& theScratch)
{
    TopLoc_Location                         aLocation;
    const opencascade::handle<Geom_Plane>   aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (theFace, aLocation));
    if (aPlane.IsNull()) {
        return false;
    }
    const gp_Pln aPln = aLocation.IsIdentity() ? aPlane->Pln() : aPlane->Pln().Transformed (aLocation.Transformation());
    // The wires as the parameters of the surface see them.
    theScratch.Corners.Clear();
    bool         hasWire = false;
    const size_t aFirstUse = theUses.size();
    for (TopoDS_Iterator anIt (theFace.Oriented (TopAbs_FORWARD)); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_WIRE || !AddWire (anIt.Value(), aPln, thePrecision, theUses, theScratch)) {
            return false;
        }
        hasWire = true;
    }
    // The walk above saw the face forward; a reversed face turns its edges.
    if (theFace.Orientation() == TopAbs_REVERSED) {
        for (size_t i = aFirstUse; i < theUses.size(); ++i) {
            EdgeUse& aUse = theUses[i];
            aUse.Orientation = TopAbs::Reverse (aUse.Orientation);
            if (!aUse.Placed.IsNull()) {
                aUse.Placed.Reverse();
            }
            if (aUse.Orientation == TopAbs_FORWARD || aUse.Orientation == TopAbs_REVERSED) {
                std::swap (aUse.First, aUse.Last);
            }
        }
    }
    return hasWire && IsSimpleRegion (theScratch.Corners, thePrecision);
}

//! Faces of a shell from which a concurrent test checks them on several
//! threads: fewer are checked faster than the threads start.
const size_t THE_PARALLEL_FACES = 256;

//! Counts a face met by a walk, its own shape to theUnplaced when it is not
//! placed, else the face to thePlaced.
void NoteFace (const TopoDS_Shape& theFace, std::vector<const TopoDS_TShape*>& theUnplaced, TopTools_IndexedMapOfShape& thePlaced,
               size_t& theCount)
{
    if (theFace.Location().IsIdentity()) {
        theUnplaced.push_back (theFace.TShape().get());
    } else {
        thePlaced.Add (theFace);
    }
    ++theCount;
}

//! Notes the faces of theShape as the kernel's explorer meets them, placed
//! as it places them, when nothing but compounds, solids and shells lies
//! above them; false when theShape is none of these or holds anything else
//! (an edge, a wire, a vertex) beside its faces.
//! Such a shape holds no edge outside a face, and a vertex inside a face
//! that no edge holds makes the test of that face fail: the walk of every
//! wire down to its edges, which only this looked for, nearly a quarter of
//! the check of a large body, is left out.
bool CollectFaces (const TopoDS_Shape& theShape, std::vector<const TopoDS_TShape*>& theUnplaced, TopTools_IndexedMapOfShape& thePlaced,
                   size_t& theCount)
{
    const auto isAbove = [] (TopAbs_ShapeEnum theType) {
        return theType == TopAbs_COMPOUND || theType == TopAbs_COMPSOLID || theType == TopAbs_SOLID || theType == TopAbs_SHELL;
    };
    if (!isAbove (theShape.ShapeType())) {
        return false;
    }
    // A stack, not a recursion: compounds may nest as deep as the file does.
    std::vector<TopoDS_Iterator> aStack;
    aStack.emplace_back (theShape);
    while (!aStack.empty()) {
        TopoDS_Iterator& anIt = aStack.back();
        if (!anIt.More()) {
            aStack.pop_back();
            continue;
        }
        const TopAbs_ShapeEnum aType = anIt.Value().ShapeType();
        if (aType == TopAbs_FACE) {
            NoteFace (anIt.Value(), theUnplaced, thePlaced, theCount);
            anIt.Next();
        } else if (isAbove (aType)) {
            TopoDS_Iterator aParts (anIt.Value());
            anIt.Next();
            aStack.push_back (std::move (aParts));
        } else {
            return false;
        }
    }
    return true;
}

//! Faces a block of the test of a shell holds: the test of a block reads
//! its own faces only and writes its own lists.
const size_t THE_FACE_BLOCK = 64;

//! Whether the shell's faces are sound, connected through their edges and
//! oriented alike (every edge used at most once each way; with theIsClosed
//! exactly once each way); theVolume receives the volume they bound
//! (meaningful for a closed shell), measured from theOrigin.
//! theIsConcurrent tests the faces of a large shell on several threads.
bool IsSoundShell (const TopoDS_Shape& theShell, bool theIsClosed, double thePrecision, const gp_XYZ& theOrigin, double& theVolume,
                   bool theIsConcurrent = false)
{
    std::vector<TopoDS_Shape> aFaces;
    aFaces.reserve (theShell.NbChildren());
    for (TopoDS_Iterator anIt (theShell, false, false); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_FACE) {
            return false;
        }
        aFaces.push_back (anIt.Value());
    }
    if (aFaces.empty()) {
        return false;
    }
    // The faces in blocks, each block's edges in one list, each face's
    // ending at its end in the block: a list per face was made on the
    // testing threads and let go on this one, one allocation and one release
    // per face beside the release of the body's tables.
    struct Block
    {
        std::vector<EdgeUse> Uses;
        std::vector<size_t>  Ends;
        bool                 IsSound = true;
    };
    std::vector<Block> aBlocks ((aFaces.size() + THE_FACE_BLOCK - 1) / THE_FACE_BLOCK);
    // The faces as the shell orients them.
    const auto aTestBlock = [&] (size_t theBlock, FaceScratch& theScratch) {
        Block&       aBlock = aBlocks[theBlock];
        const size_t anEnd = std::min (aFaces.size(), (theBlock + 1) * THE_FACE_BLOCK);
        aBlock.Ends.reserve (THE_FACE_BLOCK);
        for (size_t i = theBlock * THE_FACE_BLOCK; i < anEnd; ++i) {
            const TopoDS_Shape aFace = aFaces[i].Oriented (TopAbs::Compose (aFaces[i].Orientation(), theShell.Orientation()));
            if (!IsSoundFace (TopoDS::Face (aFace), thePrecision, aBlock.Uses, theScratch)) {
                aBlock.IsSound = false;
                return;
            }
            aBlock.Ends.push_back (aBlock.Uses.size());
        }
    };
    // Each block's test reads its own shapes only: the faces of a large shell
    // are tested on several threads (a sixth of the read of a body of 17,000
    // faces at eight threads went to testing them one by one), and their
    // edges join below in the shell's order, as on one thread: the same
    // answer, the same volume.
    const bool isAhead = theIsConcurrent && aFaces.size() >= THE_PARALLEL_FACES;
    if (isAhead) {
        tbb::enumerable_thread_specific<FaceScratch> aScratch;
        // Isolated, so that a waiting thread never picks up an outer task
        // that may need a source this thread holds.
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aBlocks.size(), 1), [&] (const tbb::blocked_range<size_t>& theRange) {
                FaceScratch& aLocal = aScratch.local();
                for (size_t b = theRange.begin(); b != theRange.end(); ++b) {
                    aTestBlock (b, aLocal);
                }
            });
        });
    } else {
        FaceScratch aScratch;
        for (size_t b = 0; b < aBlocks.size(); ++b) {
            aTestBlock (b, aScratch);
            if (!aBlocks[b].IsSound) {
                return false;
            }
        }
    }
    size_t aNbUses = 0;
    for (const Block& aBlock : aBlocks) {
        if (!aBlock.IsSound) {
            return false;
        }
        aNbUses += aBlock.Uses.size();
    }
    struct Uses
    {
        int    Forward = 0;
        int    Reversed = 0;
        size_t Face = 0;
    };
    // The placed edges by the kernel's map, the others by their own shapes
    // in a list of (edge, face and way) sorted below: the kernel's hash of a
    // shape and of its location, on this thread, cost a twelfth of the read
    // of a faceted body of 17,000 faces, and a table of the unplaced edges
    // made and let go one node after another on this thread was most of the
    // rest of the join.
    NCollection_DataMap<TopoDS_Shape, Uses, TopTools_ShapeMapHasher> aPlacedEdges;
    std::vector<std::pair<const TopoDS_TShape*, size_t>>            anUnplacedUses;
    anUnplacedUses.reserve (aNbUses);
    IFCGTopo_IndexParts aParts (aFaces.size());
    size_t              aGroups = aFaces.size();
    theVolume = 0.;
    for (size_t b = 0, i = 0; b < aBlocks.size(); ++b) {
        const Block& aBlock = aBlocks[b];
        for (size_t f = 0, aUse = 0; f < aBlock.Ends.size(); ++f, ++i) {
            bool   hasReference = false;
            gp_XYZ aReference;
            for (; aUse < aBlock.Ends[f]; ++aUse) {
                const EdgeUse& anEdgeUse = aBlock.Uses[aUse];
                const bool     isReversed = anEdgeUse.Orientation == TopAbs_REVERSED;
                if (anEdgeUse.Placed.IsNull()) {
                    anUnplacedUses.emplace_back (anEdgeUse.TShape, (i << 1) | (isReversed ? 1 : 0));
                } else {
                    Uses* aUses = aPlacedEdges.ChangeSeek (anEdgeUse.Placed);
                    if (!aUses) {
                        aUses = aPlacedEdges.Bound (anEdgeUse.Placed, Uses());
                        aUses->Face = i;
                    } else if (aParts.Join (i, aUses->Face)) {
                        --aGroups;
                    }
                    if (++(isReversed ? aUses->Reversed : aUses->Forward) > 1) {
                        return false;
                    }
                }
                const gp_XYZ a = anEdgeUse.First - theOrigin, c = anEdgeUse.Last - theOrigin;
                if (!hasReference) {
                    aReference = a;
                    hasReference = true;
                }
                theVolume += aReference.Dot (a.Crossed (c)) / 6.;
            }
        }
    }
    if (isAhead) {
        tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (anUnplacedUses.begin(), anUnplacedUses.end()); });
    } else {
        std::sort (anUnplacedUses.begin(), anUnplacedUses.end());
    }
    // The uses of one edge side by side.
    for (size_t k = 0; k < anUnplacedUses.size();) {
        const TopoDS_TShape* anEdge = anUnplacedUses[k].first;
        const size_t         aFace = anUnplacedUses[k].second >> 1;
        int                  aWays[2] = { 0, 0 };
        for (; k < anUnplacedUses.size() && anUnplacedUses[k].first == anEdge; ++k) {
            if (++aWays[anUnplacedUses[k].second & 1] > 1) {
                return false;
            }
            if (aParts.Join (anUnplacedUses[k].second >> 1, aFace)) {
                --aGroups;
            }
        }
        if (theIsClosed && (aWays[0] != 1 || aWays[1] != 1)) {
            return false;
        }
    }
    if (aGroups != 1) {
        return false;
    }
    if (theIsClosed) {
        for (NCollection_DataMap<TopoDS_Shape, Uses, TopTools_ShapeMapHasher>::Iterator anIt (aPlacedEdges); anIt.More(); anIt.Next()) {
            if (anIt.Value().Forward != 1 || anIt.Value().Reversed != 1) {
                return false;
            }
        }
    }
    return true;
}

} // namespace IFCGTopo_SoundLocal

namespace IFCGTopo_HelperLocal {

//! The circle under theCurve, a trimmed circle (also reversed); null for
//! any other curve.
opencascade::handle<Geom_Circle> CircleOf (const opencascade::handle<Geom_Curve>& theCurve)
{
    const auto aTrimmed = opencascade::handle<Geom_TrimmedCurve>::DownCast (theCurve);
    return aTrimmed.IsNull() ? opencascade::handle<Geom_Circle>() : opencascade::handle<Geom_Circle>::DownCast (aTrimmed->BasisCurve());
}

//! theCurves with each arc of a circle that meets a curve of another kind
//! a little apart (as the angles of its trims, written to fewer digits
//! than the points, put its ends beside the polylines' corners) replaced by
//! the arc through those corners and its own middle. The joints are then
//! exact: vertices widened to the gaps left the prisms of such profiles
//! failing the kernel's check, and their cuts failing.
IFCGGeom_Profile::Contour JoinedArcs (const IFCGGeom_Profile::Contour& theCurves)
{
    IFCGGeom_Profile::Contour aCurves (theCurves);
    const size_t              n = aCurves.size();
    for (size_t i = 0; i < n; ++i) {
        const opencascade::handle<Geom_Curve>& anArc = theCurves[i];
        if (CircleOf (anArc).IsNull()) {
            continue;
        }
        const gp_Pnt aFirst = anArc->Value (anArc->FirstParameter()), aLast = anArc->Value (anArc->LastParameter());
        // Only a hair apart, a thousandth of the arc's chord: farther, the
        // corner is not the arc's end and the gap is the file's (the ends
        // of an open contour are no joint either).
        const double aBound = 1e-3 * aFirst.Distance (aLast);
        auto aJoint = [&] (const opencascade::handle<Geom_Curve>& theNeighbour, bool theIsAfter, const gp_Pnt& theEnd) {
            if (!CircleOf (theNeighbour).IsNull()) {
                return theEnd;
            }
            const gp_Pnt aCorner = theNeighbour->Value (theIsAfter ? theNeighbour->FirstParameter() : theNeighbour->LastParameter());
            return aCorner.Distance (theEnd) <= aBound ? aCorner : theEnd;
        };
        const gp_Pnt aStart = aJoint (theCurves[(i + n - 1) % n], false, aFirst);
        const gp_Pnt anEnd = aJoint (theCurves[(i + 1) % n], true, aLast);
        if (aStart.Distance (aFirst) <= Precision::Confusion() && anEnd.Distance (aLast) <= Precision::Confusion()) {
            continue;
        }
        const gp_Pnt       aMiddle = anArc->Value (0.5 * (anArc->FirstParameter() + anArc->LastParameter()));
        GC_MakeArcOfCircle aMaker (aStart, aMiddle, anEnd);
        if (aMaker.IsDone()) {
            aCurves[i] = aMaker.Value();
        }
    }
    return aCurves;
}

} // namespace IFCGTopo_HelperLocal

TopoDS_Wire IFCGTopo_Helper::MakeWireFromCompositeCurve (const IFCGGeom_Profile::Contour& theProfileCurves)
{
    if (theProfileCurves.empty()) {
        return TopoDS_Wire();
    }
    const IFCGGeom_Profile::Contour theCurves = IFCGTopo_HelperLocal::JoinedArcs (theProfileCurves);
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    const gp_Pnt aFirst = theCurves.front()->Value (theCurves.front()->FirstParameter());
    const gp_Pnt aLast = theCurves.back()->Value (theCurves.back()->LastParameter());
    const bool   isClosed = aFirst.Distance (aLast) <= IFCGTopo_HelperLocal::THE_CLOSING_DISTANCE;
    const TopoDS_Vertex aFirstVertex = MakeVertex (aFirst);
    TopoDS_Vertex aStart = aFirstVertex;
    for (size_t i = 0; i < theCurves.size(); ++i) {
        const opencascade::handle<Geom_Curve>& aCurve = theCurves[i];
        const bool   isLastCurve = i + 1 == theCurves.size();
        const gp_Pnt anEndPoint = aCurve->Value (aCurve->LastParameter());
        TopoDS_Vertex anEnd;
        if (!isLastCurve || !isClosed) {
            anEnd = MakeVertex (anEndPoint);
            if (!isLastCurve) {
                const opencascade::handle<Geom_Curve>& aNext = theCurves[i + 1];
                aBuilder.UpdateVertex (anEnd, anEndPoint.Distance (aNext->Value (aNext->FirstParameter())));
            }
        } else {
            anEnd = aFirstVertex;
            aBuilder.UpdateVertex (anEnd, aFirst.Distance (anEndPoint));
        }
        const TopoDS_Edge anEdge = Algo_Edge::MakeEdge (aCurve, aStart, anEnd);
        if (anEdge.IsNull()) {
            return TopoDS_Wire();
        }
        aBuilder.Add (aWire, anEdge);
        aStart = anEnd;
    }
    if (isClosed) {
        aWire.Closed (true);
    }
    return aWire;
}

TopoDS_Face IFCGTopo_Helper::FaceInside (const gp_Pln& thePlane, const TopoDS_Wire& theWire)
{
    bool isPolygon = true;
    for (TopoDS_Iterator anIt (theWire); anIt.More() && isPolygon; anIt.Next()) {
        double aFirst = 0., aLast = 0.;
        isPolygon = anIt.Value().ShapeType() == TopAbs_EDGE;
        if (isPolygon) {
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anIt.Value()), aFirst, aLast);
            isPolygon = !aCurve.IsNull() && aCurve->DynamicType() == STANDARD_TYPE (Geom_Line);
        }
    }
    // The turn in the plane's own parameters, whatever the handedness of
    // its system.
    const gp_Ax3& aSystem = thePlane.Position();
    const int aTurn = isPolygon ? TurnAbout (theWire, aSystem.XDirection().Crossed (aSystem.YDirection())) : 0;
    // The inside test reverses the wire of a face that would hold the
    // point at infinity.
    const BRepBuilderAPI_MakeFace aMaker = aTurn == 0 ? BRepBuilderAPI_MakeFace (thePlane, theWire, true)
                                                      : BRepBuilderAPI_MakeFace (thePlane, aTurn > 0 ? theWire : TopoDS::Wire (theWire.Reversed()), false);
    return aMaker.IsDone() ? aMaker.Face() : TopoDS_Face();
}

TopoDS_Face IFCGTopo_Helper::MakeSweepFaceFromProfile (const IFCGGeom_Profile& theProfile)
{
    const TopoDS_Wire anOuter = MakeWireFromCompositeCurve (theProfile.OuterContour());
    if (anOuter.IsNull()) {
        return TopoDS_Face();
    }
    TopoDS_Face aFace = FaceInside (gp_Pln(), anOuter);
    if (aFace.IsNull()) {
        return TopoDS_Face();
    }
    BRep_Builder aBuilder;
    for (const IFCGGeom_Profile::Contour& aContour : theProfile.InnerContours()) {
        const TopoDS_Wire anInner = MakeWireFromCompositeCurve (aContour);
        if (anInner.IsNull()) {
            return TopoDS_Face();
        }
        aBuilder.Add (aFace, anInner);
    }
    ShapeFix_Face aFixer (aFace);
    aFixer.FixOrientation();
    return aFixer.Face();
}

TopoDS_Wire IFCGTopo_Helper::ConnectWire (const TopoDS_Wire& theWire, bool theClosed)
{
    opencascade::handle<ShapeFix_Wire> aFixer = new ShapeFix_Wire();
    aFixer->ClosedWireMode() = theClosed;
    aFixer->Load (theWire);
    aFixer->FixReorder();
    aFixer->FixConnected (-1.0);
    return aFixer->WireData()->Wire();
}

TopoDS_Vertex IFCGTopo_Helper::MakeVertex (const gp_Pnt& thePoint)
{
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex (aVertex, thePoint, Precision::Confusion());
    return aVertex;
}

int IFCGTopo_Helper::TurnAbout (const TopoDS_Wire& theWire, const gp_Dir& theNormal)
{
    gp_XYZ aSum (0., 0., 0.);
    double aLength = 0.;
    bool   isFirst = true;
    gp_XYZ anOrigin;
    for (TopoDS_Iterator anIt (theWire, true, true); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_EDGE) {
            return 0;
        }
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        const TopoDS_Vertex aFirst = TopExp::FirstVertex (anEdge, true);
        const TopoDS_Vertex aLast = TopExp::LastVertex (anEdge, true);
        if (aFirst.IsNull() || aLast.IsNull()) {
            return 0;
        }
        const gp_XYZ p = BRep_Tool::Pnt (aFirst).XYZ(), q = BRep_Tool::Pnt (aLast).XYZ();
        if (isFirst) {
            anOrigin = p;
            isFirst = false;
        }
        aSum += (p - anOrigin).Crossed (q - anOrigin);
        aLength += (q - p).Modulus();
    }
    const double anArea = aSum.Dot (theNormal.XYZ());
    if (!(std::abs (anArea) > 1.e-6 * aLength * aLength)) {
        return 0;
    }
    return anArea > 0. ? 1 : -1;
}

void IFCGTopo_Helper::CheckSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    const gp_Pnt aFirst = BRep_Tool::Pnt (theFirst);
    const gp_Pnt aLast = BRep_Tool::Pnt (theLast);
    const double aLength = aFirst.Distance (aLast);
    if (aLength <= gp::Resolution()) {
        throw StdFail_NotDone ("BRep_API: command not done");
    }
    // The end as the line of the edge evaluates it.
    const gp_Pnt anEnd = ElCLib::LineValue (aLength, gp_Lin (aFirst, gp_Vec (aFirst, aLast)).Position());
    const double aTolerance = Precision::Confusion();
    // A line whose ends meet is closed, and two vertices cannot bound it.
    if (aFirst.Distance (anEnd) <= aTolerance || anEnd.Distance (aLast) > std::max (aTolerance, BRep_Tool::Tolerance (theLast))) {
        throw StdFail_NotDone ("BRep_API: command not done");
    }
}

TopoDS_Edge IFCGTopo_Helper::MakeBareSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    const gp_Pnt aFirst = BRep_Tool::Pnt (theFirst);
    const gp_Pnt aLast = BRep_Tool::Pnt (theLast);
    const opencascade::handle<Geom_Line> aLine = new Geom_Line (gp_Lin (aFirst, gp_Vec (aFirst, aLast)));
    BRep_Builder aBuilder;
    TopoDS_Edge  anEdge;
    aBuilder.MakeEdge (anEdge, aLine, Precision::Confusion());
    aBuilder.Range (anEdge, 0., aFirst.Distance (aLast));
    return anEdge;
}

void IFCGTopo_Helper::BoundSegment (TopoDS_Edge& theEdge, const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    BRep_Builder aBuilder;
    aBuilder.Add (theEdge, theFirst.Oriented (TopAbs_FORWARD));
    aBuilder.Add (theEdge, theLast.Oriented (TopAbs_REVERSED));
}

TopoDS_Edge IFCGTopo_Helper::MakeSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    CheckSegment (theFirst, theLast);
    TopoDS_Edge anEdge = MakeBareSegment (theFirst, theLast);
    BoundSegment (anEdge, theFirst, theLast);
    return anEdge;
}

double IFCGTopo_Helper::WidestCorner (const TopoDS_Shape& theShape)
{
    return TopExp_Explorer (theShape, TopAbs_VERTEX).More() ? BRep_Tool::MaxTolerance (theShape, TopAbs_VERTEX) : 0.;
}

bool IFCGTopo_Helper::IsJoinedByTheFuzzyValue (const TopoDS_Shape& theResult, double theWidest)
{
    const double aWidened = WidestCorner (theResult);
    return aWidened > 0.75 * FuzzyValue() && aWidened > 2. * theWidest;
}

TopoDS_Shape IFCGTopo_Helper::CopyTopology (const TopoDS_Shape& theShape)
{
    return IFCGTopo_HelperLocal::CopyTopology (theShape);
}

bool IFCGTopo_Helper::BooleanCut (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    return IFCGTopo_HelperLocal::RunBOP<BRepAlgoAPI_Cut> (theA, theB, theResult);
}

bool IFCGTopo_Helper::BooleanCut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult)
{
    // The fuzzy value joins what lies a hair apart, and of openings whose
    // sides lie on each other's (the same opening twice, 50 higher), or on
    // the body's side, the kernel's cut of all of them at once kept what
    // they hold, or left faces inside the body, where with a tenth of it
    // the cut is right, as the cut of one opening is made finer where the
    // first one fails.
    IFCGTopo_HelperLocal::Measures aMeasures;
    for (const double aFuzzyValue : { IFCGTopo_HelperLocal::THE_FUZZY_VALUE, 0.1 * IFCGTopo_HelperLocal::THE_FUZZY_VALUE }) {
        if (IFCGTopo_HelperLocal::CutAtOnce (theA, theTools, aFuzzyValue, theResult, aMeasures)) {
            return true;
        }
    }
    return false;
}

bool IFCGTopo_Helper::PlanarCut (const TopoDS_Shape& theA, const TopoDS_Shape& theTool, TopoDS_Shape& theResult)
{
    IFCGTopo_PlanarClip::Convex aTool;
    return IFCGTopo_PlanarClip::MakeConvex (theTool, aTool) && IFCGTopo_PlanarClip::CutByConvex (theA, aTool, theResult);
}

bool IFCGTopo_Helper::PlanarCut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult,
                                 std::vector<bool>& theIsCut)
{
    std::vector<IFCGTopo_PlanarClip::Convex> aConvex;
    std::vector<size_t>                      aToolOf;
    size_t                                   aCount = 0;
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next(), ++aCount) {
        IFCGTopo_PlanarClip::Convex aTool;
        if (IFCGTopo_PlanarClip::MakeConvex (anIt.Value(), aTool)) {
            aConvex.push_back (std::move (aTool));
            aToolOf.push_back (aCount);
        }
    }
    std::vector<bool> isCut;
    TopoDS_Shape      aResult;
    if (!IFCGTopo_PlanarClip::CutEach (theA, aConvex, aResult, isCut)) {
        return false;
    }
    theIsCut.assign (aCount, false);
    for (size_t i = 0; i < aToolOf.size(); ++i) {
        theIsCut[aToolOf[i]] = isCut[i];
    }
    theResult = aResult;
    return true;
}

bool IFCGTopo_Helper::BooleanFuse (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    return IFCGTopo_HelperLocal::RunBOP<BRepAlgoAPI_Fuse> (theA, theB, theResult);
}

bool IFCGTopo_Helper::BooleanCommon (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    return IFCGTopo_HelperLocal::RunBOP<BRepAlgoAPI_Common> (theA, theB, theResult);
}

bool IFCGTopo_Helper::IsSoundPolyhedron (const TopoDS_Shape& theShape, double thePrecision, bool theIsConcurrent)
{
    if (theShape.IsNull()) {
        return false;
    }
    // The faces met, unplaced ones by their own shapes, placed ones by the
    // kernel's map.
    std::vector<const TopoDS_TShape*> anUnplacedFaces;
    TopTools_IndexedMapOfShape        aPlacedFaces;
    size_t                            aNbFaces = 0;
    if (!IFCGTopo_SoundLocal::CollectFaces (theShape, anUnplacedFaces, aPlacedFaces, aNbFaces)) {
        // No edge outside a face, no vertex outside an edge.
        if (TopExp_Explorer (theShape, TopAbs_EDGE, TopAbs_FACE).More() || TopExp_Explorer (theShape, TopAbs_VERTEX, TopAbs_EDGE).More()) {
            return false;
        }
        anUnplacedFaces.clear();
        aPlacedFaces.Clear();
        aNbFaces = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            IFCGTopo_SoundLocal::NoteFace (anExp.Current(), anUnplacedFaces, aPlacedFaces, aNbFaces);
        }
    }
    // No face in two shells, nor twice in one.
    if (aNbFaces == 0 || aNbFaces != anUnplacedFaces.size() + static_cast<size_t> (aPlacedFaces.Extent())) {
        return false;
    }
    if (theIsConcurrent && anUnplacedFaces.size() >= IFCGTopo_SoundLocal::THE_PARALLEL_FACES) {
        tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (anUnplacedFaces.begin(), anUnplacedFaces.end()); });
    } else {
        std::sort (anUnplacedFaces.begin(), anUnplacedFaces.end());
    }
    if (std::adjacent_find (anUnplacedFaces.begin(), anUnplacedFaces.end()) != anUnplacedFaces.end()) {
        return false;
    }
    // Volumes are summed from a corner of the body: far from the origin, the
    // products of coordinates would lose the digits that tell the sign.
    TopExp_Explorer aVertex (theShape, TopAbs_VERTEX);
    const gp_XYZ    anOrigin = BRep_Tool::Pnt (TopoDS::Vertex (aVertex.Current())).XYZ();
    for (TopExp_Explorer aSolids (theShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        TopoDS_Iterator aShells (aSolids.Current(), false, false);
        if (!aShells.More() || aShells.Value().ShapeType() != TopAbs_SHELL) {
            return false;
        }
        const TopoDS_Shape aShell = aShells.Value().Oriented (TopAbs::Compose (aShells.Value().Orientation(), aSolids.Current().Orientation()));
        aShells.Next();
        double aVolume = 0.;
        if (aShells.More() || !IFCGTopo_SoundLocal::IsSoundShell (aShell, true, thePrecision, anOrigin, aVolume, theIsConcurrent)
            || aVolume <= 0.) {
            return false;
        }
    }
    for (TopExp_Explorer aShells (theShape, TopAbs_SHELL, TopAbs_SOLID); aShells.More(); aShells.Next()) {
        double aVolume = 0.;
        if (!IFCGTopo_SoundLocal::IsSoundShell (aShells.Current(), false, thePrecision, anOrigin, aVolume, theIsConcurrent)) {
            return false;
        }
    }
    // Faces outside shells (a face based surface model) are left by the
    // healing as they are when each is sound by itself.
    std::vector<IFCGTopo_SoundLocal::EdgeUse> aUses;
    IFCGTopo_SoundLocal::FaceScratch          aScratch;
    for (TopExp_Explorer aLoose (theShape, TopAbs_FACE, TopAbs_SHELL); aLoose.More(); aLoose.Next()) {
        aUses.clear();
        if (!IFCGTopo_SoundLocal::IsSoundFace (TopoDS::Face (aLoose.Current()), thePrecision, aUses, aScratch)) {
            return false;
        }
    }
    return true;
}

double IFCGTopo_Helper::PointToSegment (const gp_XY& thePoint, const gp_XY& a, const gp_XY& b)
{
    const gp_XY  ab = b - a;
    const double aLength = ab.SquareModulus();
    const double t = aLength > 0. ? std::max (0., std::min (1., (thePoint - a).Dot (ab) / aLength)) : 0.;
    return (thePoint - (a + ab * t)).Modulus();
}

double IFCGTopo_Helper::SegmentDistance (const gp_XY& a0, const gp_XY& a1, const gp_XY& b0, const gp_XY& b1)
{
    const double c1 = (a1 - a0).Crossed (b0 - a0), c2 = (a1 - a0).Crossed (b1 - a0);
    const double c3 = (b1 - b0).Crossed (a0 - b0), c4 = (b1 - b0).Crossed (a1 - b0);
    // Ends on either side of each other's line, or one on it: crossing.
    if ((c1 > 0.) != (c2 > 0.) && (c3 > 0.) != (c4 > 0.)) {
        return 0.;
    }
    return std::min (std::min (PointToSegment (a0, b0, b1), PointToSegment (a1, b0, b1)),
                     std::min (PointToSegment (b0, a0, a1), PointToSegment (b1, a0, a1)));
}

bool IFCGTopo_Helper::IsSoundBooleanResult (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull() || !IFCGTopo_HelperLocal::HasOnlyOrientedSubShapes (theShape)) {
        return false;
    }
    // Edges closer than the widest vertex are what the kernel's check of a
    // wire takes for crossing.
    double aPrecision = Precision::Confusion();
    for (TopExp_Explorer aVertices (theShape, TopAbs_VERTEX); aVertices.More(); aVertices.Next()) {
        aPrecision = std::max (aPrecision, 2. * BRep_Tool::Tolerance (TopoDS::Vertex (aVertices.Current())));
    }
    return IsSoundPolyhedron (theShape, aPrecision);
}

bool IFCGTopo_Helper::HasFreeEdge (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer aShells (theShape, TopAbs_SHELL); aShells.More(); aShells.Next()) {
        TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
        TopExp::MapShapesAndUniqueAncestors (aShells.Current(), TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
        for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
            const TopoDS_Edge&          anEdge = TopoDS::Edge (aFacesOfEdges.FindKey (i));
            const TopTools_ListOfShape& aFaces = aFacesOfEdges (i);
            if (aFaces.Extent() == 1 && !BRep_Tool::Degenerated (anEdge) && !BRep_Tool::IsClosed (anEdge, TopoDS::Face (aFaces.First()))) {
                return true;
            }
        }
    }
    return false;
}

TopoDS_Shape IFCGTopo_Helper::OnlyShell (const TopoDS_Shape& theShape, bool theIsPlaced)
{
    if (theShape.IsNull() || theShape.ShapeType() != TopAbs_SOLID) {
        return TopoDS_Shape();
    }
    TopoDS_Iterator aShells (theShape, false, theIsPlaced);
    if (!aShells.More() || aShells.Value().ShapeType() != TopAbs_SHELL) {
        return TopoDS_Shape();
    }
    const TopoDS_Shape aShell = aShells.Value();
    aShells.Next();
    return aShells.More() ? TopoDS_Shape() : aShell;
}

namespace {

//! The volume theShape bounds, negative where it bounds it inside out.
double SignedVolume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

//! Whether each edge that two faces of theShell share runs one way in one
//! and the other way in the other. A face whose loop is written the other
//! way round from its neighbours' runs its edges as they do, and the
//! volume of such a shell means nothing.
bool FacesAgree (const TopoDS_Shape& theShell)
{
    NCollection_DataMap<TopoDS_Shape, TopAbs_Orientation, TopTools_ShapeMapHasher> aFirstUses;
    for (TopExp_Explorer anEdges (theShell, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Shape& anEdge = anEdges.Current();
        if (BRep_Tool::Degenerated (TopoDS::Edge (anEdge))) {
            continue;
        }
        const TopAbs_Orientation* aFirst = aFirstUses.Seek (anEdge);
        if (!aFirst) {
            aFirstUses.Bind (anEdge, anEdge.Orientation());
            continue;
        }
        if (*aFirst == anEdge.Orientation()) {
            return false;
        }
        aFirstUses.UnBind (anEdge);
    }
    return true;
}

//! theSolid, of one closed shell, with the faces of that shell turned to
//! agree with each other where some do not (the first face sets the way);
//! theSolid itself where they agree or cannot be made to in one shell.
TopoDS_Shape WithAgreeingFaces (const TopoDS_Shape& theSolid, bool& theIsTurned)
{
    const TopoDS_Shape aShell = IFCGTopo_Helper::OnlyShell (theSolid, true);
    if (aShell.IsNull() || FacesAgree (aShell)) {
        return theSolid;
    }
    ShapeFix_Shell aFix;
    aFix.SetContext (new ShapeBuild_ReShape());
    if (!aFix.FixFaceOrientation (TopoDS::Shell (aShell)) || aFix.NbShells() != 1 || !BRep_Tool::IsClosed (aFix.Shell())
        || !FacesAgree (aFix.Shell())) {
        return theSolid;
    }
    TopoDS_Solid aSolid;
    BRep_Builder().MakeSolid (aSolid);
    BRep_Builder().Add (aSolid, aFix.Shell());
    aSolid.Orientation (theSolid.Orientation());
    theIsTurned = true;
    return aSolid;
}

//! theSolid, where it is of one closed shell, with its faces agreeing
//! (WithAgreeingFaces) and reversed where that shell bounds a negative
//! volume, theIsTurned then set; else as it is.
TopoDS_Shape TurnedOutward (const TopoDS_Shape& theSolid, bool& theIsTurned)
{
    const TopoDS_Shape aShell = IFCGTopo_Helper::OnlyShell (theSolid);
    if (aShell.IsNull() || !BRep_Tool::IsClosed (aShell)) {
        return theSolid;
    }
    const TopoDS_Shape aSolid = WithAgreeingFaces (theSolid, theIsTurned);
    if (!(SignedVolume (aSolid) < 0.)) {
        return aSolid;
    }
    theIsTurned = true;
    return aSolid.Reversed();
}

} // namespace

TopoDS_Shape IFCGTopo_Helper::ClosedAtCorners (const TopoDS_Shape& theShell, double theGap)
{
    if (theShell.IsNull() || theShell.ShapeType() != TopAbs_SHELL || BRep_Tool::IsClosed (theShell)) {
        return theShell;
    }
    int aNbFaces = 0;
    for (TopExp_Explorer aFaces (theShell, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        ++aNbFaces;
    }
    BRepBuilderAPI_Sewing aSewing (theGap);
    aSewing.SetNonManifoldMode (false);
    aSewing.Add (theShell);
    aSewing.Perform();
    const TopoDS_Shape aSewn = aSewing.SewedShape();
    if (aSewn.IsNull() || aSewn.ShapeType() != TopAbs_SHELL || aSewing.NbFreeEdges() != 0 || aSewing.NbMultipleEdges() != 0
        || !BRep_Tool::IsClosed (aSewn)) {
        return theShell;
    }
    for (TopExp_Explorer aFaces (aSewn, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        --aNbFaces;
    }
    return aNbFaces == 0 ? aSewn : theShell;
}

TopoDS_Shape IFCGTopo_Helper::Outward (const TopoDS_Shape& theShape)
{
    bool isTurned = false;
    if (theShape.IsNull() || theShape.ShapeType() == TopAbs_SOLID) {
        return theShape.IsNull() ? theShape : TurnedOutward (theShape, isTurned);
    }
    if (theShape.ShapeType() != TopAbs_COMPOUND) {
        return theShape;
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        aBuilder.Add (aCompound, anIt.Value().ShapeType() == TopAbs_SOLID ? TurnedOutward (anIt.Value(), isTurned) : anIt.Value());
    }
    return isTurned ? TopoDS_Shape (aCompound) : theShape;
}

TopoDS_Shape IFCGTopo_Helper::OutwardVolume (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return theShape;
    }
    TopExp_Explorer aShells (theShape, TopAbs_SHELL);
    if (!TopExp_Explorer (theShape, TopAbs_SOLID).More() && aShells.More()) {
        const TopoDS_Shell aShell = TopoDS::Shell (aShells.Current());
        aShells.Next();
        if (aShells.More() || !BRep_Tool::IsClosed (aShell)) {
            return theShape;
        }
        TopoDS_Solid aSolid;
        BRep_Builder().MakeSolid (aSolid);
        BRep_Builder().Add (aSolid, aShell);
        return Outward (aSolid);
    }
    const TopoDS_Shape anOutward = Outward (theShape);
    for (TopExp_Explorer aSolids (anOutward, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        if (OnlyShell (aSolids.Current()).IsNull() && SignedVolume (aSolids.Current()) < 0.) {
            return TopoDS_Shape();
        }
    }
    return anOutward;
}

TopoDS_Shape IFCGTopo_Helper::PeelFacePairs (const TopoDS_Shape& theShape)
{
    const TopoDS_Shape aShell = OnlyShell (theShape);
    if (aShell.IsNull()) {
        return TopoDS_Shape();
    }
    // Each face by the set of its edges.
    std::vector<TopoDS_Shape>                    aFaces;
    std::map<std::vector<const void*>, size_t>   aFaceOfEdges;
    std::vector<bool>                            isPaired;
    bool                                         hasPair = false;
    for (TopoDS_Iterator anIt (aShell, false, false); anIt.More(); anIt.Next()) {
        std::vector<const void*> anEdges;
        for (TopExp_Explorer anExp (anIt.Value(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
            anEdges.push_back (anExp.Current().TShape().get());
        }
        std::sort (anEdges.begin(), anEdges.end());
        aFaces.push_back (anIt.Value());
        isPaired.push_back (false);
        const auto aFound = aFaceOfEdges.emplace (std::move (anEdges), aFaces.size() - 1);
        if (!aFound.second && !isPaired[aFound.first->second]) {
            isPaired[aFound.first->second] = isPaired.back() = true;
            hasPair = true;
        }
    }
    if (!hasPair) {
        return TopoDS_Shape();
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aParts;
    TopoDS_Shell    aRest;
    TopoDS_Solid    aSolid;
    aBuilder.MakeCompound (aParts);
    aBuilder.MakeShell (aRest);
    aBuilder.MakeSolid (aSolid);
    for (size_t i = 0; i < aFaces.size(); ++i) {
        if (!isPaired[i]) {
            aBuilder.Add (aRest, aFaces[i]);
        }
    }
    aRest.Closed (BRep_Tool::IsClosed (aRest));
    aBuilder.Add (aSolid, aRest.Oriented (aShell.Orientation()));
    aBuilder.Add (aParts, aSolid.Oriented (theShape.Orientation()));
    for (size_t i = 0; i < aFaces.size(); ++i) {
        if (isPaired[i]) {
            TopoDS_Shell aFin;
            aBuilder.MakeShell (aFin);
            aBuilder.Add (aFin, aFaces[i].Oriented (TopAbs::Compose (aFaces[i].Orientation(), TopAbs::Compose (aShell.Orientation(), theShape.Orientation()))));
            aBuilder.Add (aParts, aFin);
        }
    }
    return aParts;
}

TopoDS_Shape IFCGTopo_Helper::DropDoubledFaces (const TopoDS_Shape& theShape, double thePrecision)
{
    const TopoDS_Shape aShell = OnlyShell (theShape);
    if (aShell.IsNull()) {
        return TopoDS_Shape();
    }
    const TopAbs_Orientation anOuter = TopAbs::Compose (aShell.Orientation(), theShape.Orientation());
    // The faces as the shell lists them, the edges of each as the solid
    // uses them, and the faces using each edge.
    std::vector<TopoDS_Shape>                            aFaces;
    std::vector<std::vector<TopoDS_Shape>>               anEdgesOf;
    std::unordered_map<const void*, std::vector<size_t>> aUsers;
    for (TopoDS_Iterator anIt (aShell, false, false); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_FACE) {
            return TopoDS_Shape();
        }
        const size_t i = aFaces.size();
        aFaces.push_back (anIt.Value());
        anEdgesOf.emplace_back();
        for (TopExp_Explorer anExp (anIt.Value().Oriented (TopAbs::Compose (anIt.Value().Orientation(), anOuter)), TopAbs_EDGE); anExp.More();
             anExp.Next()) {
            std::vector<size_t>& aFaceUsers = aUsers[anExp.Current().TShape().get()];
            if (aFaceUsers.empty() || aFaceUsers.back() != i) {
                aFaceUsers.push_back (i);
                anEdgesOf[i].push_back (anExp.Current());
            }
        }
    }
    auto aPlaneOf = [] (const TopoDS_Shape& theFace, gp_Pln& thePlane) {
        TopLoc_Location                       aLocation;
        const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (TopoDS::Face (theFace), aLocation));
        if (aPlane.IsNull()) {
            return false;
        }
        thePlane = aLocation.IsIdentity() ? aPlane->Pln() : aPlane->Pln().Transformed (aLocation.Transformation());
        return true;
    };
    auto anArea = [] (const TopoDS_Shape& theFace) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (theFace, aProps);
        return aProps.Mass();
    };
    std::vector<bool> isDropped (aFaces.size(), false), isChecked (aFaces.size(), false);
    bool              hasDropped = false;
    for (size_t f = 0; f < aFaces.size(); ++f) {
        // A face doubled has every edge used by three faces or more.
        bool isCandidate = !isDropped[f] && !isChecked[f] && !anEdgesOf[f].empty();
        for (const TopoDS_Shape& anEdge : anEdgesOf[f]) {
            isCandidate = isCandidate && aUsers[anEdge.TShape().get()].size() >= 3;
        }
        gp_Pln aPlane;
        if (!isCandidate || !aPlaneOf (aFaces[f], aPlane)) {
            continue;
        }
        std::unordered_set<const void*> anOutline;
        for (const TopoDS_Shape& anEdge : anEdgesOf[f]) {
            anOutline.insert (anEdge.TShape().get());
        }
        auto isOnPlane = [&] (size_t j) {
            gp_Pln aPln;
            if (isDropped[j] || j == f || !aPlaneOf (aFaces[j], aPln) || std::abs (aPln.Axis().Direction().Dot (aPlane.Axis().Direction())) < 1. - 1e-9) {
                return false;
            }
            for (TopExp_Explorer aVertices (aFaces[j], TopAbs_VERTEX); aVertices.More(); aVertices.Next()) {
                const TopoDS_Vertex& aVertex = TopoDS::Vertex (aVertices.Current());
                if (aPlane.Distance (BRep_Tool::Pnt (aVertex)) > std::max (thePrecision, BRep_Tool::Tolerance (aVertex))) {
                    return false;
                }
            }
            return true;
        };
        // The fan: the faces on the plane reached from the face's edges and
        // from one another through edges not the face's.
        std::vector<size_t>        aFan;
        std::unordered_set<size_t> inFan;
        for (const TopoDS_Shape& anEdge : anEdgesOf[f]) {
            for (const size_t j : aUsers[anEdge.TShape().get()]) {
                if (!inFan.count (j) && isOnPlane (j)) {
                    inFan.insert (j);
                    aFan.push_back (j);
                }
            }
        }
        for (size_t k = 0; k < aFan.size(); ++k) {
            for (const TopoDS_Shape& anEdge : anEdgesOf[aFan[k]]) {
                if (anOutline.count (anEdge.TShape().get())) {
                    continue;
                }
                for (const size_t j : aUsers[anEdge.TShape().get()]) {
                    if (!inFan.count (j) && isOnPlane (j)) {
                        inFan.insert (j);
                        aFan.push_back (j);
                    }
                }
            }
        }
        if (aFan.empty()) {
            continue;
        }
        for (const size_t j : aFan) {
            isChecked[j] = true;
        }
        // The fan's outline, its edges used by one of its faces, is the
        // face's, and the fan covers as much as the face: the same region.
        std::unordered_map<const void*, int> aFanUses;
        double                               aFanArea = 0.;
        for (const size_t j : aFan) {
            for (const TopoDS_Shape& anEdge : anEdgesOf[j]) {
                ++aFanUses[anEdge.TShape().get()];
            }
            aFanArea += anArea (aFaces[j]);
        }
        bool isSameOutline = true;
        size_t anOutlineUses = 0;
        for (const auto& aUse : aFanUses) {
            const bool isOutline = anOutline.count (aUse.first) > 0;
            isSameOutline = isSameOutline && aUse.second == (isOutline ? 1 : 2);
            anOutlineUses += isOutline ? 1 : 0;
        }
        const double aFaceArea = anArea (aFaces[f]);
        if (!isSameOutline || anOutlineUses != anOutline.size() || std::abs (aFanArea - aFaceArea) > 1e-6 * std::max (1., aFaceArea)) {
            continue;
        }
        // Of the face and the fan, the one whose edges the faces around
        // them use the other way stays.
        auto isBalanced = [&] (const std::unordered_set<size_t>& theGone) {
            for (const void* anEdge : anOutline) {
                int aForward = 0, aReversed = 0;
                for (const size_t j : aUsers[anEdge]) {
                    if (isDropped[j] || theGone.count (j)) {
                        continue;
                    }
                    for (const TopoDS_Shape& aUse : anEdgesOf[j]) {
                        if (aUse.TShape().get() == anEdge) {
                            ++(aUse.Orientation() == TopAbs_REVERSED ? aReversed : aForward);
                        }
                    }
                }
                if (aForward != 1 || aReversed != 1) {
                    return false;
                }
            }
            return true;
        };
        const bool isFaceKept = isBalanced (inFan) || !isBalanced (std::unordered_set<size_t> { f });
        if (isFaceKept) {
            for (const size_t j : aFan) {
                isDropped[j] = true;
            }
        } else {
            isDropped[f] = true;
        }
        hasDropped = true;
    }
    BRep_Builder aBuilder;
    TopoDS_Shell aKept;
    aBuilder.MakeShell (aKept);
    for (size_t i = 0; i < aFaces.size(); ++i) {
        if (!isDropped[i]) {
            aBuilder.Add (aKept, aFaces[i]);
        }
    }
    if (hasDropped) {
        aKept.Closed (BRep_Tool::IsClosed (aKept));
    } else {
        aKept = TopoDS::Shell (aShell);
    }
    // The volume from a corner of the shell, as the soundness test takes it.
    TopExp_Explorer aVertex (aKept, TopAbs_VERTEX);
    if (!aVertex.More()) {
        return TopoDS_Shape();
    }
    const gp_XYZ anOrigin = BRep_Tool::Pnt (TopoDS::Vertex (aVertex.Current())).XYZ();
    double       aVolume = 0.;
    const bool   isTurned = IFCGTopo_SoundLocal::IsSoundShell (aKept.Oriented (anOuter), true, thePrecision, anOrigin, aVolume) && aVolume < 0.;
    if (!hasDropped && !isTurned) {
        return TopoDS_Shape();
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, isTurned ? aKept.Oriented (TopAbs::Reverse (aShell.Orientation())) : aKept.Oriented (aShell.Orientation()));
    return aSolid.Oriented (theShape.Orientation());
}

void IFCGTopo_Helper::SettlePlanarTolerances (const TopoDS_Shape& theShape, double theGap, bool theIsConcurrent)
{
    std::vector<TopoDS_Shape> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (anExp.Current());
    }
    SettlePlanarTolerances (aFaces, theGap, theIsConcurrent);
}

void IFCGTopo_Helper::SettlePlanarTolerances (const std::vector<TopoDS_Shape>& theFaces, double theGap, bool theIsConcurrent)
{
    //! An edge of a face that leaves the face's plane by aGap at an end.
    struct Settle
    {
        TopoDS_Edge   Edge;
        TopoDS_Vertex Start, End;
        double        Gap;
    };
    // Which edges leave their plane is read from each face alone, on several
    // threads for a large shape; the tolerances are then raised on this
    // thread in the order of the faces, as an edge may bound two faces, and
    // an edge found within its tolerance here stays within it, as a
    // tolerance only grows.
    std::vector<std::vector<Settle>> aSettles (theFaces.size());
    const auto aFind = [&] (size_t theFace) {
        TopLoc_Location                       aLocation;
        const opencascade::handle<Geom_Plane> aPlane =
            opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (TopoDS::Face (theFaces[theFace]), aLocation));
        if (aPlane.IsNull()) {
            return;
        }
        const gp_Pln aPln = aLocation.IsIdentity() ? aPlane->Pln() : aPlane->Pln().Transformed (aLocation.Transformation());
        // The face's edges through its wires, and each edge's two ends, by
        // plain iterators: an explorer, and the kernel's lookup of an edge's
        // first and last vertex, cost more than the test below, and the
        // test needs both ends, not which is which.
        auto aTest = [&] (const TopoDS_Edge& anEdge) {
            TopoDS_Vertex aStart, anEnd;
            for (TopoDS_Iterator aVertices (anEdge, false); aVertices.More(); aVertices.Next()) {
                const TopAbs_Orientation anOrientation = aVertices.Value().Orientation();
                if (anOrientation == TopAbs_FORWARD) {
                    aStart = TopoDS::Vertex (aVertices.Value());
                } else if (anOrientation == TopAbs_REVERSED) {
                    anEnd = TopoDS::Vertex (aVertices.Value());
                }
            }
            if (aStart.IsNull() || anEnd.IsNull()) {
                return;
            }
            // Along a line the distance from a plane is largest at an end;
            // most edges are within their tolerance, and their curves need
            // no look.
            const double aGap = std::max (aPln.Distance (BRep_Tool::Pnt (aStart)), aPln.Distance (BRep_Tool::Pnt (anEnd)));
            if (aGap <= BRep_Tool::Tolerance (anEdge) || aGap > theGap) {
                return;
            }
            TopLoc_Location aCurveLocation;
            double          aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (anEdge, aCurveLocation, aFirst, aLast);
            if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)) {
                return;
            }
            aSettles[theFace].push_back (Settle { anEdge, aStart, anEnd, aGap });
        };
        for (TopoDS_Iterator aParts (theFaces[theFace]); aParts.More(); aParts.Next()) {
            const TopoDS_Shape& aPart = aParts.Value();
            if (aPart.ShapeType() == TopAbs_EDGE) {
                aTest (TopoDS::Edge (aPart));
                continue;
            }
            for (TopoDS_Iterator anEdges (aPart); anEdges.More(); anEdges.Next()) {
                if (anEdges.Value().ShapeType() == TopAbs_EDGE) {
                    aTest (TopoDS::Edge (anEdges.Value()));
                }
            }
        }
    };
    if (theIsConcurrent && theFaces.size() >= IFCGTopo_SoundLocal::THE_PARALLEL_FACES) {
        // Isolated, so that a waiting thread never picks up an outer task
        // that may need a source this thread holds.
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, theFaces.size(), 64), [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    aFind (i);
                }
            });
        });
    } else {
        for (size_t i = 0; i < theFaces.size(); ++i) {
            aFind (i);
        }
    }
    BRep_Builder aBuilder;
    for (const std::vector<Settle>& aFaceSettles : aSettles) {
        for (const Settle& aSettle : aFaceSettles) {
            // An edge of an earlier face may have been raised past this gap.
            if (aSettle.Gap <= BRep_Tool::Tolerance (aSettle.Edge)) {
                continue;
            }
            // The kernel's checker measures the gap on its own projection of
            // the line: a margin of its confusion distance for the rounding.
            const double aTolerance = aSettle.Gap + Precision::Confusion();
            aBuilder.UpdateEdge (aSettle.Edge, aTolerance);
            for (const TopoDS_Vertex& aVertex : { aSettle.Start, aSettle.End }) {
                if (BRep_Tool::Tolerance (aVertex) < aTolerance) {
                    aBuilder.UpdateVertex (aVertex, aTolerance);
                }
            }
        }
    }
}

} // namespace internal
} // namespace velto

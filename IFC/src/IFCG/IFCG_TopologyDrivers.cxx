// Topology drivers: points into shared vertices, vertices, edges, poly and
// edge loops into wires of shared edges, bounds, planar faces and faces on
// surfaces, face sets, faceted B-rep solids, surface models and geometric sets.

#include <IFCG_Driver.hxx>
#include <IFCG_DriverApplier.hxx>

#include <IFCG_GeneratorContext.hxx>
#include <IFCGGeom_Helper.hxx>
#include <IFCGTopo_FaceFit.hxx>
#include <IFCGTopo_Helper.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcClosedShell.hxx>
#include <IFCSchema_IfcConnectedFaceSet.hxx>
#include <IFCSchema_IfcFace.hxx>
#include <IFCSchema_IfcFaceBasedSurfaceModel.hxx>
#include <IFCSchema_IfcShell.hxx>
#include <IFCSchema_IfcShellBasedSurfaceModel.hxx>
#include <IFCSchema_IfcFaceBound.hxx>
#include <IFCSchema_IfcFaceOuterBound.hxx>
#include <IFCSchema_IfcLoop.hxx>
#include <IFCSchema_IfcManifoldSolidBrep.hxx>
#include <IFCSchema_IfcOpenShell.hxx>
#include <IFCSchema_IfcPolyLoop.hxx>
#include <IFCSchema_IfcCompositeCurve.hxx>
#include <IFCSchema_IfcCurve.hxx>
#include <IFCSchema_IfcEdgeCurve.hxx>
#include <IFCSchema_IfcEdgeLoop.hxx>
#include <IFCSchema_IfcFaceSurface.hxx>
#include <IFCSchema_IfcGeometricSet.hxx>
#include <IFCSchema_IfcOrientedEdge.hxx>
#include <IFCSchema_IfcPoint.hxx>
#include <IFCSchema_IfcPolyline.hxx>
#include <IFCSchema_IfcSurface.hxx>
#include <IFCSchema_IfcVertexPoint.hxx>
#include <IFCGTopo_FaceSurfaceContext.hxx>
#include <Algo_Shape.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <Geom_CartesianPoint.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <StdFail_NotDone.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <TColGeom_HArray1OfCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Pln.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>
#include <tbb/spin_mutex.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace IFCG_TopologyDriversLocal {

//! The distance from its plane up to which a face's corners still make it
//! planar.
const double THE_PLANE_GAP = 0.01;

//! A poly loop whose corners lie on one line within the plane finder's gap
//! bounds no area: its face holds nothing, and leaving it out loses no
//! geometry (writers of meshed models leave such triangles in their files).
const char THE_NO_AREA[] = "The face's bound encloses no area: the face is left out";

//! Whether every corner of the polygon theWire lies within THE_PLANE_GAP of
//! the line through its first corner and the corner farthest from it.
bool BoundsNoArea (const TopoDS_Wire& theWire)
{
    std::vector<gp_Pnt> aCorners;
    for (TopExp_Explorer anExp (theWire, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        aCorners.push_back (BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())));
    }
    if (aCorners.empty()) {
        return false;
    }
    const gp_Pnt& aFirst = aCorners.front();
    const gp_Pnt* aFar   = &aFirst;
    for (const gp_Pnt& aCorner : aCorners) {
        if (aCorner.SquareDistance (aFirst) > aFar->SquareDistance (aFirst)) {
            aFar = &aCorner;
        }
    }
    const double aLength = aFirst.Distance (*aFar);
    if (aLength <= THE_PLANE_GAP) {
        return true;
    }
    const gp_XYZ aDir = (aFar->XYZ() - aFirst.XYZ()) / aLength;
    for (const gp_Pnt& aCorner : aCorners) {
        if ((aCorner.XYZ() - aFirst.XYZ()).Crossed (aDir).Modulus() > THE_PLANE_GAP) {
            return false;
        }
    }
    return true;
}

//! The shape converted from theEntity, null when it failed; theBinder is the
//! entity's binder.
template <typename T>
TopoDS_Shape ConvertShape (const boost::intrusive_ptr<T>& theEntity, Base_GDriverContext& theContext,
                           boost::intrusive_ptr<Base_Binder>& theBinder)
{
    if (!theEntity) {
        return TopoDS_Shape();
    }
    opencascade::handle<Standard_Transient> aResult;
    theContext.Generator()->Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theEntity.get()), aResult, theBinder,
                                          theContext, true);
    const TopoDS_HShape* aShape = dynamic_cast<const TopoDS_HShape*> (aResult.get());
    return aShape ? aShape->Shape() : TopoDS_Shape();
}

template <typename T>
TopoDS_Shape ConvertShape (const boost::intrusive_ptr<T>& theEntity, Base_GDriverContext& theContext)
{
    boost::intrusive_ptr<Base_Binder> aBinder;
    return ConvertShape (theEntity, theContext, aBinder);
}

//! Appends to theUses each vertex of theShape, as its own shape, with
//! theFace; false, with the list left unfinished, at a placed vertex (the
//! kernel's map then tells which are the same).
bool AddUnplacedVertices (const TopoDS_Shape& theShape, size_t theFace, std::vector<std::pair<const TopoDS_TShape*, size_t>>& theUses)
{
    if (theShape.ShapeType() == TopAbs_VERTEX) {
        theUses.emplace_back (theShape.TShape().get(), theFace);
        return theShape.Location().IsIdentity();
    }
    for (TopoDS_Iterator aParts (theShape, false, true); aParts.More(); aParts.Next()) {
        if (!AddUnplacedVertices (aParts.Value(), theFace, theUses)) {
            return false;
        }
    }
    return true;
}

//! Faces of a shell from which the vertices of its faces are listed on
//! several threads: fewer are walked faster than the threads start.
const size_t THE_PARALLEL_SPLIT = 256;

//! The faces of theShell in groups that share no vertex with one another,
//! each in the order of the shell; one group for a connected shell.
//! theIsConcurrent lets a large shell be walked on several threads.
std::vector<std::vector<TopoDS_Shape>> ConnectedFaces (const TopoDS_Shape& theShell, bool theIsConcurrent)
{
    std::vector<TopoDS_Shape> aFaces;
    aFaces.reserve (static_cast<size_t> (theShell.NbChildren()));
    for (TopoDS_Iterator anIt (theShell); anIt.More(); anIt.Next()) {
        aFaces.push_back (anIt.Value());
    }
    std::vector<size_t> aParents (aFaces.size());
    for (size_t i = 0; i < aParents.size(); ++i) {
        aParents[i] = i;
    }
    auto aRoot = [&] (size_t i) {
        while (aParents[i] != i) {
            i = aParents[i] = aParents[aParents[i]];
        }
        return i;
    };
    // Joins the faces of each run of one vertex in theUses, sorted by vertex.
    auto aJoinRuns = [&] (const std::vector<std::pair<const TopoDS_TShape*, size_t>>& theUses) {
        for (size_t k = 1; k < theUses.size(); ++k) {
            if (theUses[k].first == theUses[k - 1].first) {
                const size_t a = aRoot (theUses[k].second), b = aRoot (theUses[k - 1].second);
                if (a != b) {
                    aParents[std::max (a, b)] = std::min (a, b);
                }
            }
        }
    };
    // Every use of a vertex with its face (the walk reads the faces' own
    // shapes only, so a large shell is walked in blocks on several threads),
    // sorted by vertex: the faces of a run of one vertex join. Which faces
    // join depends neither on the order of the blocks nor on that of the
    // joins, so the groups are those of a walk face by face; a hash per use
    // of a vertex, on one thread, cost a twelfth of the read of a faceted
    // body of 17,000 faces at eight threads.
    const size_t aBlock = 256; // faces a thread walks at a time
    std::vector<std::vector<std::pair<const TopoDS_TShape*, size_t>>> aBlockUses ((aFaces.size() + aBlock - 1) / aBlock);
    std::vector<char> isUnplaced (aBlockUses.size(), 0);
    const auto aWalk = [&] (size_t theBlock) {
        std::vector<std::pair<const TopoDS_TShape*, size_t>>& aUses = aBlockUses[theBlock];
        aUses.reserve (8 * aBlock);
        bool isBlockUnplaced = true;
        const size_t aBegin = theBlock * aBlock, anEnd = std::min (aFaces.size(), (theBlock + 1) * aBlock);
        for (size_t i = aBegin; i < anEnd && isBlockUnplaced; ++i) {
            isBlockUnplaced = AddUnplacedVertices (aFaces[i], i, aUses);
        }
        isUnplaced[theBlock] = isBlockUnplaced ? 1 : 0;
        if (!isBlockUnplaced) {
            return;
        }
        // The faces of the block that share a vertex join here, on the
        // block's thread (it alone touches the parents of its faces), and
        // each vertex keeps one use per group of the block: the six or so
        // uses of each vertex of a triangulated surface were sorted in one
        // list, and that sort and its joins took two fifths of the split of
        // a faceted body of 17,000 faces at eight threads. Joins in the block
        // connect only faces the shell's joins connect, so the groups stay
        // the same.
        std::sort (aUses.begin(), aUses.end());
        aJoinRuns (aUses);
        size_t aKept = 0;
        for (size_t k = 0; k < aUses.size(); ++k) {
            if (k == 0 || aUses[k].first != aUses[k - 1].first) {
                aUses[aKept++] = std::make_pair (aUses[k].first, aRoot (aUses[k].second));
            }
        }
        aUses.resize (aKept);
    };
    const bool isParallel = theIsConcurrent && aFaces.size() >= THE_PARALLEL_SPLIT;
    if (isParallel) {
        // Isolated: the caller may hold a lock that an outer task needs.
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aBlockUses.size()), [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t b = theRange.begin(); b != theRange.end(); ++b) {
                    aWalk (b);
                }
            });
        });
    } else {
        for (size_t b = 0; b < aBlockUses.size(); ++b) {
            aWalk (b);
        }
    }
    if (std::find (isUnplaced.begin(), isUnplaced.end(), 0) == isUnplaced.end()) {
        std::vector<std::pair<const TopoDS_TShape*, size_t>> aUses;
        size_t aNbUses = 0;
        for (const auto& aUsesOfBlock : aBlockUses) {
            aNbUses += aUsesOfBlock.size();
        }
        aUses.reserve (aNbUses);
        for (const auto& aUsesOfBlock : aBlockUses) {
            aUses.insert (aUses.end(), aUsesOfBlock.begin(), aUsesOfBlock.end());
        }
        if (isParallel) {
            tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (aUses.begin(), aUses.end()); });
        } else {
            std::sort (aUses.begin(), aUses.end());
        }
        aJoinRuns (aUses);
    } else {
        // A placed vertex: the first face of each vertex, of an unplaced one
        // by its own shape, of a placed one by the kernel's map, the faces
        // joined afresh (the blocks walked whole joined theirs).
        for (size_t i = 0; i < aParents.size(); ++i) {
            aParents[i] = i;
        }
        std::unordered_map<const TopoDS_TShape*, size_t> aFirstFaces;
        aFirstFaces.reserve (aFaces.size());
        TopTools_DataMapOfShapeInteger aPlacedFirstFaces;
        std::function<void (const TopoDS_Shape&, size_t)> aJoin = [&] (const TopoDS_Shape& theShape, size_t i) {
            if (theShape.ShapeType() != TopAbs_VERTEX) {
                for (TopoDS_Iterator aParts (theShape, false, true); aParts.More(); aParts.Next()) {
                    aJoin (aParts.Value(), i);
                }
                return;
            }
            if (theShape.Location().IsIdentity()) {
                const auto anEntry = aFirstFaces.try_emplace (theShape.TShape().get(), i);
                if (!anEntry.second) {
                    aParents[aRoot (i)] = aRoot (anEntry.first->second);
                }
                return;
            }
            const Standard_Integer* aFirst = aPlacedFirstFaces.Seek (theShape);
            if (!aFirst) {
                aPlacedFirstFaces.Bind (theShape, static_cast<Standard_Integer> (i));
            } else {
                aParents[aRoot (i)] = aRoot (static_cast<size_t> (*aFirst));
            }
        };
        for (size_t i = 0; i < aFaces.size(); ++i) {
            aJoin (aFaces[i], i);
        }
    }
    std::vector<std::vector<TopoDS_Shape>> aGroups;
    size_t i = 0;
    while (i < aFaces.size() && aRoot (i) == 0) {
        ++i;
    }
    if (i == aFaces.size()) {
        // One group, as most shells are: the faces as they are, without a
        // second counted copy of each.
        aGroups.push_back (std::move (aFaces));
        return aGroups;
    }
    std::vector<size_t> aGroupOfRoot (aFaces.size(), aFaces.size());
    for (i = 0; i < aFaces.size(); ++i) {
        size_t& aGroup = aGroupOfRoot[aRoot (i)];
        if (aGroup == aFaces.size()) {
            aGroup = aGroups.size();
            aGroups.emplace_back();
        }
        aGroups[aGroup].push_back (aFaces[i]);
    }
    return aGroups;
}

//! A compound of one solid per group of faces when there are several groups
//! and each closes; null otherwise (open pieces stay together for the
//! healing to sew).
TopoDS_Shape Lumps (const std::vector<std::vector<TopoDS_Shape>>& thePieces)
{
    if (thePieces.size() < 2) {
        return TopoDS_Shape();
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aLumps;
    aBuilder.MakeCompound (aLumps);
    for (const std::vector<TopoDS_Shape>& aFaces : thePieces) {
        TopoDS_Shell aPiece;
        aBuilder.MakeShell (aPiece);
        for (const TopoDS_Shape& aFace : aFaces) {
            aBuilder.Add (aPiece, aFace);
        }
        if (!BRep_Tool::IsClosed (aPiece)) {
            return TopoDS_Shape();
        }
        TopoDS_Solid aLump;
        aBuilder.MakeSolid (aLump);
        aBuilder.Add (aLump, aPiece);
        aBuilder.Add (aLumps, aLump);
    }
    return aLumps;
}

//! Adds a shape that other containers may share: adding writes to it.
void AddShared (BRep_Builder& theBuilder, TopoDS_Shape& theContainer, const TopoDS_Shape& theShape,
                const boost::intrusive_ptr<Base_Binder>& theBinder)
{
    if (theBinder) {
        Base_Binder::Mutex::scoped_lock aLock (theBinder->GetMutex());
        theBuilder.Add (theContainer, theShape);
    } else {
        theBuilder.Add (theContainer, theShape);
    }
}

//! A 2D curve in the XY plane.
//! A 2D curve in the XY plane, scaled about the origin by theScale: 2D
//! curves keep the file's lengths (a profile scales them as a whole).
opencascade::handle<Geom_Curve> Lift (const opencascade::handle<Geom2d_Curve>& theCurve, double theScale)
{
    if (theCurve.IsNull()) {
        return opencascade::handle<Geom_Curve>();
    }
    opencascade::handle<Geom_Curve> aCurve = GeomAPI::To3d (theCurve, gp_Pln (gp::XOY()));
    if (!aCurve.IsNull() && theScale != 1.) {
        aCurve->Scale (gp::Origin(), theScale);
    }
    return aCurve;
}

//! The curves of a converted curve result, 2D ones lifted into the XY plane
//! and scaled by the2DScale, in order; empty for any other result.
std::vector<opencascade::handle<Geom_Curve>> CurvesOf (const opencascade::handle<Standard_Transient>& theConverted, double the2DScale = 1.)
{
    std::vector<opencascade::handle<Geom_Curve>> aCurves;
    if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (theConverted.get())) {
        aCurves.push_back (aCurve->Curve());
    } else if (const BaseGGeom_PCurve* aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (theConverted.get())) {
        aCurves.push_back (Lift (aPCurve->Curve(), the2DScale));
    } else if (const TColGeom_HArray1OfCurve* anArray = dynamic_cast<const TColGeom_HArray1OfCurve*> (theConverted.get())) {
        for (Standard_Integer i = anArray->Lower(); i <= anArray->Upper(); ++i) {
            aCurves.push_back (anArray->Value (i));
        }
    } else if (const TColGeom2d_HArray1OfCurve* anArray2d = dynamic_cast<const TColGeom2d_HArray1OfCurve*> (theConverted.get())) {
        for (Standard_Integer i = anArray2d->Lower(); i <= anArray2d->Upper(); ++i) {
            aCurves.push_back (Lift (anArray2d->Value (i), the2DScale));
        }
    }
    aCurves.erase (std::remove_if (aCurves.begin(), aCurves.end(), [] (const opencascade::handle<Geom_Curve>& theCurve) {
                       return theCurve.IsNull();
                   }),
                   aCurves.end());
    return aCurves;
}

//! The shape a converted element of a geometric set adds to it; null for
//! results that have no shape. 2D curves are in the file's lengths, the
//! 3D ones already in the model's: theLengthCoef brings the former there.
TopoDS_Shape ElementShape (const opencascade::handle<Standard_Transient>& theConverted, double theLengthCoef)
{
    if (const TopoDS_HShape* aShape = dynamic_cast<const TopoDS_HShape*> (theConverted.get())) {
        return aShape->Shape();
    }
    if (const BaseGGeom_Surface* aSurface = dynamic_cast<const BaseGGeom_Surface*> (theConverted.get())) {
        const opencascade::handle<Geom_Surface>& aGeom = aSurface->Surface();
        if (aGeom.IsNull()) {
            return TopoDS_Shape();
        }
        if (aGeom->IsKind (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion))) {
            // The file's extrusion runs its depth, v from 0 to 1; on its
            // own bounds the kernel's runs without end, a face of infinite
            // edges and no corner that no writer of bounded faces can write.
            double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
            aGeom->Bounds (u1, u2, v1, v2);
            // An identity leaves the points as they are.
            gp_Pnt2d aStart (0., 0.), anEnd (0., 1.);
            aSurface->Transform (aStart);
            aSurface->Transform (anEnd);
            if (!Precision::IsInfinite (u1) && !Precision::IsInfinite (u2) && aStart.Y() != anEnd.Y()) {
                return BRepBuilderAPI_MakeFace (aGeom, u1, u2, std::min (aStart.Y(), anEnd.Y()), std::max (aStart.Y(), anEnd.Y()), 1e-7).Face();
            }
        }
        return TopoDS_Shape (BRepBuilderAPI_MakeFace (aGeom, 1e-7).Face());
    }
    if (const Geom_CartesianPoint* aPoint = dynamic_cast<const Geom_CartesianPoint*> (theConverted.get())) {
        return IFCGTopo_Helper::MakeVertex (aPoint->Pnt());
    }
    const std::vector<opencascade::handle<Geom_Curve>> aCurves = CurvesOf (theConverted, theLengthCoef);
    const bool isArray = dynamic_cast<const TColGeom_HArray1OfCurve*> (theConverted.get())
                      || dynamic_cast<const TColGeom2d_HArray1OfCurve*> (theConverted.get());
    if (aCurves.empty()) {
        return TopoDS_Shape();
    }
    if (!isArray) {
        return BRepBuilderAPI_MakeEdge (aCurves.front()).Edge();
    }
    // Each edge with its own vertices; the fixer joins consecutive ends.
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    for (const opencascade::handle<Geom_Curve>& aCurve : aCurves) {
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aCurve).Edge());
    }
    opencascade::handle<ShapeFix_Wire> aFixer = new ShapeFix_Wire();
    aFixer->Load (aWire);
    aFixer->FixConnected (1e-7);
    return aFixer->WireData()->Wire();
}

//! A compound of the shapes of the elements that convert (theShapeOf turns
//! a converted result into a shape), each added under its binder's lock;
//! null when none converts.
template <typename List, typename Get, typename ShapeOf>
TopoDS_Shape CollectModel (const List& theElements, Get theGet, ShapeOf theShapeOf, Base_GDriverContext& theContext)
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    TopoDS_Shape aContainer = aCompound;
    bool         isTranslated = false;
    for (const auto& anElement : theElements) {
        const auto anEntity = theGet (anElement);
        if (!anEntity) {
            continue;
        }
        opencascade::handle<Standard_Transient> aConverted;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        theContext.Generator()->Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (anEntity.get()), aConverted, aBinder,
                                              theContext, true);
        const TopoDS_Shape aShape = theShapeOf (aConverted);
        if (aShape.IsNull()) {
            continue;
        }
        AddShared (aBuilder, aContainer, aShape, aBinder);
        isTranslated = true;
    }
    return isTranslated ? aContainer : TopoDS_Shape();
}

//! What PlaneOfLines found.
enum class PlaneSearch
{
    Found,
    NotPlanar,
    NotLines //!< an edge not on a line, or placed: the kernel's search decides
};

//! The plane of a wire of straight edges, as the kernel's plane finder
//! would find it at theGap (the same points, the same choice of three and
//! the same test of every point), without the copy of each edge's line
//! and the list of points it makes per face: a sixteenth of the read of a
//! building of faceted solids went there. theTurn receives the wire's turn
//! about the plane's normal, as IFCGTopo_Helper::TurnAbout tells it, from
//! the ends of its lines: a second walk of the wire and of each edge's
//! vertices cost an eighth of a faceted face.
PlaneSearch PlaneOfLines (const TopoDS_Wire& theWire, double theGap, gp_Pln& thePlane, int& theTurn)
{
    double aTolerance = theGap;
    std::vector<gp_Pnt> aPoints;
    aPoints.reserve (3 * static_cast<size_t> (theWire.NbChildren()));
    gp_XYZ aTurnSum (0., 0., 0.);
    double aTurnLength = 0.;
    bool   hasTurn = true;
    theTurn = 0;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_EDGE) {
            return PlaneSearch::NotLines;
        }
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (anEdge));
        TopLoc_Location aLocation;
        double          aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (anEdge, aLocation, aFirst, aLast);
        if (aCurve.IsNull()) {
            hasTurn = false;
            continue;
        }
        if (!aLocation.IsIdentity() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)) {
            return PlaneSearch::NotLines;
        }
        // Both ends and the middle of each line.
        aPoints.push_back (aCurve->Value (aFirst));
        aPoints.push_back (aCurve->Value (aFirst + (aLast - aFirst) / 2.));
        aPoints.push_back (aCurve->Value (aLast));
        // The line from the end the edge starts at, as the wire runs it.
        const TopAbs_Orientation anOrientation = anEdge.Orientation();
        hasTurn = hasTurn && (anOrientation == TopAbs_FORWARD || anOrientation == TopAbs_REVERSED);
        const gp_XYZ& aStart = aPoints[aPoints.size() - (anOrientation == TopAbs_REVERSED ? 1 : 3)].XYZ();
        const gp_XYZ& anEnd = aPoints[aPoints.size() - (anOrientation == TopAbs_REVERSED ? 3 : 1)].XYZ();
        const gp_XYZ& anOrigin = aPoints.front().XYZ();
        aTurnSum += (aStart - anOrigin).Crossed (anEnd - anOrigin);
        aTurnLength += (anEnd - aStart).Modulus();
    }
    const double aSquareTolerance = aTolerance * aTolerance;
    if (aPoints.size() < 3) {
        return PlaneSearch::NotPlanar;
    }
    // The first point, the one farthest from it, and the one farthest from
    // the line through both.
    const gp_Pnt& anOrigin = aPoints.front();
    double        aFarthest = 0.;
    gp_Pnt        aSecond;
    for (size_t i = 1; i < aPoints.size(); ++i) {
        const double aDistance = anOrigin.SquareDistance (aPoints[i]);
        if (aDistance > aFarthest) {
            aFarthest = aDistance;
            aSecond   = aPoints[i];
        }
    }
    if (!(aFarthest > aSquareTolerance)) {
        return PlaneSearch::NotPlanar;
    }
    const gp_Vec aSide (anOrigin, aSecond);
    double       aWidest = 0.;
    gp_Pnt       aThird = anOrigin;
    for (size_t i = 1; i < aPoints.size(); ++i) {
        const double anArea = (aSide ^ gp_Vec (anOrigin, aPoints[i])).SquareMagnitude();
        if (anArea > aWidest) {
            aWidest = anArea;
            aThird  = aPoints[i];
        }
    }
    if (!(anOrigin.SquareDistance (aThird) > aSquareTolerance)) {
        return PlaneSearch::NotPlanar;
    }
    const gp_Dir aFirstDirection (aSide), aSecondDirection (gp_Vec (anOrigin, aThird));
    if (aFirstDirection.IsParallel (aSecondDirection, Precision::Angular())) {
        return PlaneSearch::NotPlanar;
    }
    const gp_Pln aPlane (gp_Ax3 (anOrigin, aFirstDirection.Crossed (aSecondDirection), aFirstDirection));
    for (const gp_Pnt& aPoint : aPoints) {
        if (aPlane.SquareDistance (aPoint) > aSquareTolerance) {
            return PlaneSearch::NotPlanar;
        }
    }
    thePlane = aPlane;
    const double anArea = aTurnSum.Dot (aPlane.Axis().Direction().XYZ());
    if (hasTurn && std::abs (anArea) > 1.e-6 * aTurnLength * aTurnLength) {
        theTurn = anArea > 0. ? 1 : -1;
    }
    return PlaneSearch::Found;
}

//! The shared vertex of a point of a poly loop, null when the point fails;
//! each point converts once per generator, as the generator's own binding
//! would, without the binding's cost per use. The vertex is the one the
//! context keeps for the point, which lives as long as the generator.
const TopoDS_Vertex* LoopVertex (const boost::intrusive_ptr<IFCSchema_IfcCartesianPoint>& thePoint, Base_GeneratorV2& theGenerator,
                                 IFCG_GeneratorContext& theContext)
{
    if (!thePoint) {
        return nullptr;
    }
    // Looked up before the entry is made: most points are met again, and an
    // entry made for nothing costs a node.
    IFCG_GeneratorContext::PointVertexType& aVertices = theContext.PointVertices();
    const auto aKnown = aVertices.find (thePoint.get());
    if (aKnown != aVertices.end()) {
        return aKnown->second.IsNull() ? nullptr : &aKnown->second;
    }
    const auto anEntry = aVertices.emplace (thePoint.get(), TopoDS_Vertex());
    const gp_Pnt aPoint = IFCGGeom_Helper::Convert3DPoint (*thePoint, theGenerator.UnitCoef(),
                                                           IFCGGeom_Reporter (&theGenerator, thePoint.get()));
    if (!std::isfinite (aPoint.X()) || !std::isfinite (aPoint.Y()) || !std::isfinite (aPoint.Z())) {
        theGenerator.AddFail (thePoint, "Point has a non-finite coordinate");
        return nullptr;
    }
    anEntry.first->second = theContext.PointGrid().MakeSharedVertex (aPoint);
    return &anEntry.first->second;
}

//! The shared vertices of the points of a poly loop, in its order; false,
//! with the failure told, when a point failed.
bool LoopVertices (const IFCSchema_IfcPolyLoop& theLoop, Base_GeneratorV2& theGenerator, IFCG_GeneratorContext& theContext,
                   std::vector<const TopoDS_Vertex*>& theVertices)
{
    theVertices.clear();
    theVertices.reserve (theLoop.Polygon.size());
    for (size_t i = 0; i < theLoop.Polygon.size(); ++i) {
        const TopoDS_Vertex* aVertex = LoopVertex (theLoop.Polygon[i], theGenerator, theContext);
        if (!aVertex) {
            theGenerator.AddFail (boost::intrusive_ptr<IFCSchema_IfcPolyLoop> (const_cast<IFCSchema_IfcPolyLoop*> (&theLoop)),
                                  "Failed to convert a vertex in polyloop");
            return false;
        }
        theVertices.push_back (aVertex);
    }
    return true;
}

//! The wire of a poly loop, of the edges shared with the loops converted
//! before it; false, with the failure told, when a point failed.
bool LoopWire (const IFCSchema_IfcPolyLoop& theLoop, Base_GeneratorV2& theGenerator, IFCG_GeneratorContext& theContext,
               TopoDS_Wire& theWire)
{
    std::vector<const TopoDS_Vertex*> aVertices;
    if (!LoopVertices (theLoop, theGenerator, theContext, aVertices)) {
        return false;
    }
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    IFCG_GeneratorContext::EdgeCacheType& aCache = theContext.EdgeCache();
    for (size_t i = 0; i < aVertices.size(); ++i) {
        const TopoDS_Vertex& a = *aVertices[i];
        const TopoDS_Vertex& b = *aVertices[(i + 1) % aVertices.size()];
        if (a.IsSame (b)) {
            continue;
        }
        const IFCG_GeneratorContext::VertexPair aPair (a.TShape().get(), b.TShape().get());
        const auto aFound = aCache.find (aPair);
        TopoDS_Edge anEdge;
        if (aFound == aCache.end()) {
            anEdge = IFCGTopo_Helper::MakeSegment (a, b);
            aCache.emplace (aPair, anEdge);
        } else {
            anEdge = aFound->second;
            // An edge runs from the first vertex of the side that made it.
            if (aFound->first.first == aPair.second) {
                anEdge.Reverse();
            }
        }
        aBuilder.Add (aWire, anEdge);
    }
    theWire = aWire;
    return true;
}

//! The shape of a shape result; null otherwise.
TopoDS_Shape HeldShape (const opencascade::handle<Standard_Transient>& theConverted)
{
    const TopoDS_HShape* aShape = dynamic_cast<const TopoDS_HShape*> (theConverted.get());
    return aShape ? aShape->Shape() : TopoDS_Shape();
}

//! The planar face of theOuter with theInners as holes; null, with
//! theFailure set, when the outer wire is not planar or the face fails.
//! Writes to no shape but the new face: faces of one set may be built so
//! on several threads.
TopoDS_Face PlanarFace (const TopoDS_Wire& theOuter, bool theIsPolygon, const std::vector<TopoDS_Wire>& theInners,
                        const char*& theFailure)
{
    gp_Pln aPlane;
    int    aLinesTurn = 0;
    IFCG_TopologyDriversLocal::PlaneSearch aSearch =
        IFCG_TopologyDriversLocal::PlaneOfLines (theOuter, IFCG_TopologyDriversLocal::THE_PLANE_GAP, aPlane, aLinesTurn);
    const bool isOfLines = aSearch != IFCG_TopologyDriversLocal::PlaneSearch::NotLines;
    if (!isOfLines) {
        BRepBuilderAPI_FindPlane aFinder (theOuter, IFCG_TopologyDriversLocal::THE_PLANE_GAP);
        aSearch = aFinder.Found() ? IFCG_TopologyDriversLocal::PlaneSearch::Found : IFCG_TopologyDriversLocal::PlaneSearch::NotPlanar;
        if (aFinder.Found()) {
            aPlane = aFinder.Plane()->Pln();
        }
    }
    double aWarp = 0.;
    if (aSearch == IFCG_TopologyDriversLocal::PlaneSearch::NotPlanar && isOfLines && theIsPolygon
        && IFCGTopo_FaceFit::FitPlane (theOuter, IFCG_TopologyDriversLocal::THE_PLANE_GAP, aPlane, aWarp)) {
        // Warped by more than the gap, by a rounding of its size: built on
        // the plane that fits it, the face set settles the tolerances.
        aSearch = IFCG_TopologyDriversLocal::PlaneSearch::Found;
        aLinesTurn = IFCGTopo_Helper::TurnAbout (theOuter, aPlane.Axis().Direction());
    }
    if (aSearch != IFCG_TopologyDriversLocal::PlaneSearch::Found) {
        theFailure = theIsPolygon && IFCG_TopologyDriversLocal::BoundsNoArea (theOuter)
                         ? IFCG_TopologyDriversLocal::THE_NO_AREA
                         : "Failed to convert face due to its bound being non-planar";
        return TopoDS_Face();
    }
    // A poly loop turns about the normal of the side it bounds: its area
    // vector gives that side at once, where the kernel's inside test
    // classifies a point at infinity against the whole wire. The test sees
    // the outer wire alone (the holes are added after it), so a face with
    // holes takes the same shortcut.
    const int aTurn = !theIsPolygon ? 0 : isOfLines ? aLinesTurn : IFCGTopo_Helper::TurnAbout (theOuter, aPlane.Axis().Direction());
    if (aTurn < 0) {
        aPlane = gp_Pln (gp_Ax3 (gp_Ax2 (aPlane.Location(), aPlane.Axis().Direction().Reversed())));
    }
    BRepBuilderAPI_MakeFace aMaker (aPlane, theOuter, aTurn == 0);
    if (!aMaker.IsDone()) {
        theFailure = "Failed to convert face";
        return TopoDS_Face();
    }
    TopoDS_Face aFace = aMaker.Face();
    TopoDS_Iterator aWires (aFace, true, true);
    if (aTurn == 0 && aWires.More() && aWires.Value().Orientation() != theOuter.Orientation()) {
        // Keep the wire as its bound orients it: the face turns instead.
        const gp_Ax2 anOpposite (aPlane.Location(), aPlane.Axis().Direction().Reversed());
        BRepBuilderAPI_MakeFace aReversed (gp_Pln (gp_Ax3 (anOpposite)), theOuter, true);
        if (!aReversed.IsDone()) {
            theFailure = "Failed to convert face";
            return TopoDS_Face();
        }
        aFace = aReversed.Face();
    }
    BRep_Builder aBuilder;
    for (const TopoDS_Wire& anInner : theInners) {
        aBuilder.Add (aFace, anInner);
    }
    return aFace;
}

//! The wires of the bounds of a face, the face not built yet.
struct FaceWires
{
    TopoDS_Wire              Outer;
    bool                     IsPolygon = false;
    std::vector<TopoDS_Wire> Inners;
    size_t                   FailedBounds = 0;

    FaceWires() = default;

    //! The wires of theFace's bounds. The face builds the wires of its poly
    //! loops itself (theContext, when given, holds the shared vertices and
    //! edges): a loop is bound by one face, and the generator's binding of
    //! the bound, the loop and each use of a point cost a third of a
    //! faceted face. Other bounds convert through the generator.
    FaceWires (const IFCSchema_IfcFace& theFace, Base_GeneratorV2& theGenerator, IFCG_GeneratorContext* theContext)
    {
        for (size_t i = 0; i < theFace.Bounds.size(); ++i) {
            const boost::intrusive_ptr<IFCSchema_IfcFaceBound>& aBound = theFace.Bounds[i];
            const IFCSchema_IfcPolyLoop* aLoop = theContext && aBound ? dynamic_cast<const IFCSchema_IfcPolyLoop*> (aBound->Bound.get())
                                                                      : nullptr;
            TopoDS_Shape aWire;
            if (aLoop) {
                TopoDS_Wire aLoopWire;
                if (LoopWire (*aLoop, theGenerator, *theContext, aLoopWire)) {
                    aLoopWire.Orientation (aBound->Orientation ? TopAbs_FORWARD : TopAbs_REVERSED);
                    aWire = aLoopWire;
                }
            } else {
                Base_GDriverContext aPlain (&theGenerator);
                aWire = ConvertShape (aBound, aPlain);
            }
            if (aWire.IsNull() || aWire.ShapeType() != TopAbs_WIRE) {
                ++FailedBounds;
                continue;
            }
            if (dynamic_cast<const IFCSchema_IfcFaceOuterBound*> (aBound.get())) {
                Outer = TopoDS::Wire (aWire);
                IsPolygon = aLoop || dynamic_cast<const IFCSchema_IfcPolyLoop*> (aBound->Bound.get()) != nullptr;
            } else {
                Inners.push_back (TopoDS::Wire (aWire));
            }
        }
    }

    //! The planar face of the wires; it writes to no shape of another face.
    IFCG_GeneratorContext::BuiltFace Build() const
    {
        IFCG_GeneratorContext::BuiltFace aBuilt;
        aBuilt.FailedBounds = FailedBounds;
        aBuilt.HasOuter = !Outer.IsNull();
        if (aBuilt.HasOuter) {
            aBuilt.Face = PlanarFace (Outer, IsPolygon, Inners, aBuilt.Failure);
        }
        return aBuilt;
    }
};

//! Adds shapes that several parents share to their parents on several
//! threads. Adding a shape freezes it, a write to its flags even when it is
//! frozen already: the additions of one shape take turns, by a lock of the
//! shape's stripe; the parents must be each thread's own.
class SharedAdds
{
public:
    SharedAdds() : myLocks (THE_STRIPES) {}

    void Add (TopoDS_Shape& theParent, const TopoDS_Shape& theShape)
    {
        // Shapes are allocated at least 16 bytes apart: the bits above
        // those, mixed, pick the stripe.
        const uint64_t aKey = reinterpret_cast<uintptr_t> (theShape.TShape().get()) >> 4;
        Stripe&        aStripe = myLocks[static_cast<size_t> ((aKey * 0x9E3779B97F4A7C15ull) >> 56)];
        tbb::spin_mutex::scoped_lock aLock (aStripe.Lock);
        BRep_Builder().Add (theParent, theShape);
    }

private:
    static const size_t THE_STRIPES = 256; // one per value of the key's top byte
    //! A lock on a cache line of its own: stripes side by side would make
    //! the threads that take different ones wait on one another's lines.
    struct alignas (64) Stripe
    {
        tbb::spin_mutex Lock;
    };
    std::vector<Stripe> myLocks;
};

//! Faces of a set from which its faces are built on several threads: fewer
//! build faster than the threads start.
const size_t THE_PARALLEL_FACES = 64;

//! Builds the faces of theSet ahead into theContext's built faces when the
//! generator is concurrent, the set large and every bound a poly loop: the
//! shared vertices and edges taken in the set's order, to be made once and
//! the same in every run; then each face's wires and planar face on several
//! threads, each writing to its own wires and face only. False
//! when the faces are left to their driver. theFaces receives the set's
//! faces, each once, in the order of their first places in the set;
//! theIsClean whether every one was built without a failure or a warning.
bool BuildFacesAhead (const IFCSchema_IfcConnectedFaceSet& theSet, Base_GeneratorV2& theGenerator, IFCG_GeneratorContext* theContext,
                      std::vector<IFCSchema_IfcFace*>& theFaces, bool& theIsClean)
{
    if (!theContext || !theGenerator.IsConcurrent() || theSet.CfsFaces.size() < THE_PARALLEL_FACES || !theContext->BuiltFaces().empty()) {
        return false;
    }
    size_t aNbSides = 0;
    size_t aNbLoops = 0;
    for (const auto& aFace : theSet.CfsFaces) {
        if (!aFace) {
            return false;
        }
        aNbLoops += aFace->Bounds.size();
        for (const auto& aBound : aFace->Bounds) {
            const IFCSchema_IfcPolyLoop* aLoop = aBound ? dynamic_cast<const IFCSchema_IfcPolyLoop*> (aBound->Bound.get()) : nullptr;
            if (!aLoop) {
                return false;
            }
            aNbSides += aLoop->Polygon.size();
        }
    }
    std::vector<IFCSchema_IfcFace*>& aFaces = theFaces;
    aFaces.clear();
    aFaces.reserve (theSet.CfsFaces.size());
    // Each face's entry in the built faces, which the faces' threads fill in
    // place: the table is not changed meanwhile, and its entries stay where
    // they are as it grows.
    std::vector<IFCG_GeneratorContext::BuiltFace*> aSlots;
    aSlots.reserve (theSet.CfsFaces.size());
    IFCG_GeneratorContext::BuiltFaceType& aBuilt = theContext->BuiltFaces();
    // Room made once for the tables the pass below fills, rather than in
    // the rehashes of a growing table: a face per set's face, and an edge
    // per two sides, as in a closed shell.
    aBuilt.reserve (theSet.CfsFaces.size());
    // The loops as LoopWire would build them one after another, in three
    // passes: each point's vertex and each side's edge, found shared or
    // taken new as in the order of the loops, with every failure told where
    // LoopWire tells it (the lookups on several threads, the new vertices
    // made on this one in the order of their first uses, or all on this
    // thread, loop by loop, when a point fails or a side is refused); the
    // new edges with their vertices on several threads, each thread making
    // its own edges; the faces' wires and faces on several threads, each
    // thread making its own. Adding a shape writes to it, and the vertices
    // and shared edges are used by several: their additions take turns.
    struct Side
    {
        TopoDS_Edge* Edge;       //!< its entry in the edge cache, or its place among the new edges
        bool         IsReversed; //!< runs against the edge
    };
    struct NewEdge
    {
        const TopoDS_Vertex* First;
        const TopoDS_Vertex* Last;
        TopoDS_Edge*         Edge;
    };
    struct Loop
    {
        size_t Face, Bound;
        size_t FirstSide, NbSides;
        bool   IsConverted;
    };
    std::vector<Side>                     aSides;
    std::vector<NewEdge>                  aNewEdges;
    std::vector<TopoDS_Edge>              aMadeEdges; //!< the new edges when they are found ahead
    std::vector<Loop>                     aLoops;
    std::vector<const TopoDS_Vertex*>     aVertices;
    IFCG_GeneratorContext::EdgeCacheType& aCache = theContext->EdgeCache();
    aCache.reserve (aCache.size() + aNbSides / 2);
    // Room made once for the lists below too: grown step by step, they
    // copied themselves over on this thread as they grew.
    aSides.reserve (aNbSides);
    aNewEdges.reserve (aNbSides / 2);
    aLoops.reserve (aNbLoops);
    // A face whose loop has a side the segment maker refuses stops there, as
    // LoopWire throws: its later bounds are left, and its driver throws; the
    // sides before stay made, and the next face goes on.
    std::vector<bool> isRefused;
    // A face listed twice converts once, as the generator keeps it.
    for (const auto& aFace : theSet.CfsFaces) {
        const auto anEntry = aBuilt.emplace (aFace.get(), IFCG_GeneratorContext::BuiltFace());
        if (anEntry.second) {
            aFaces.push_back (aFace.get());
            aSlots.push_back (&anEntry.first->second);
        }
    }
    isRefused.assign (aFaces.size(), false);
    auto aPolyLoopOf = [&] (size_t theFace, size_t theBound) -> const IFCSchema_IfcPolyLoop& {
        return static_cast<const IFCSchema_IfcPolyLoop&> (*aFaces[theFace]->Bounds[theBound]->Bound);
    };
    auto aParallel = [] (size_t theSize, size_t theGrain, const std::function<void (size_t, size_t)>& theBody) {
        // Isolated, as the passes below: a thread waiting here picks up no
        // outer conversion.
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, theSize, theGrain),
                               [&] (const tbb::blocked_range<size_t>& theRange) { theBody (theRange.begin(), theRange.end()); });
        });
    };
    // The loops in the order LoopWire meets them, each with the place of its
    // first point among the points all the loops use.
    std::vector<size_t> aLoopUses;
    aLoopUses.reserve (aNbLoops + 1);
    size_t aNbUses = 0;
    for (size_t f = 0; f < aFaces.size(); ++f) {
        for (size_t i = 0; i < aFaces[f]->Bounds.size(); ++i) {
            aLoops.push_back (Loop { f, i, 0, 0, true });
            aLoopUses.push_back (aNbUses);
            aNbUses += aPolyLoopOf (f, i).Polygon.size();
        }
    }
    aLoopUses.push_back (aNbUses);
    // Each point use's vertex, found on several threads where the table of
    // the points' vertices is only read; the vertices of the points met
    // first here made on this thread in the order of their first uses, which
    // is the order LoopWire makes them in. False when a point fails: the
    // loops then find their vertices one by one, for each failure to be told
    // where LoopWire tells it, after the same vertices made before it.
    std::vector<const TopoDS_Vertex*> aUseVertices (aNbUses, nullptr);
    auto aFindVertices = [&]() {
        struct Use
        {
            const IFCSchema_IfcCartesianPoint*                        Point; //!< null when its vertex is known
            const boost::intrusive_ptr<IFCSchema_IfcCartesianPoint>* Entry;
            size_t                                                    Index;
            bool operator< (const Use& theOther) const
            {
                return Point != theOther.Point ? std::less<const IFCSchema_IfcCartesianPoint*>() (Point, theOther.Point)
                                               : Index < theOther.Index;
            }
        };
        std::vector<Use>                              aNew (aNbUses);
        std::atomic<bool>                             hasFailed (false);
        const IFCG_GeneratorContext::PointVertexType& aKnown = theContext->PointVertices();
        aParallel (aLoops.size(), 64, [&] (size_t theBegin, size_t theEnd) {
            for (size_t l = theBegin; l != theEnd; ++l) {
                const auto& aPolygon = aPolyLoopOf (aLoops[l].Face, aLoops[l].Bound).Polygon;
                for (size_t j = 0, k = aLoopUses[l]; j < aPolygon.size(); ++j, ++k) {
                    aNew[k] = Use { nullptr, &aPolygon[j], k };
                    const auto aFound = aPolygon[j] ? aKnown.find (aPolygon[j].get()) : aKnown.end();
                    if (!aPolygon[j] || (aFound != aKnown.end() && aFound->second.IsNull())) {
                        hasFailed = true;
                    } else if (aFound != aKnown.end()) {
                        aUseVertices[k] = &aFound->second;
                    } else {
                        aNew[k].Point = aPolygon[j].get();
                    }
                }
            }
        });
        if (hasFailed) {
            return false;
        }
        tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (aNew.begin(), aNew.end()); });
        // Each new point's uses, the first one first; then the points in the
        // order of their first uses.
        std::vector<std::pair<size_t, size_t>> aPoints; // (first use, place in aNew)
        for (size_t i = 0; i < aNew.size(); ++i) {
            if (aNew[i].Point && (i == 0 || aNew[i - 1].Point != aNew[i].Point)) {
                aPoints.emplace_back (aNew[i].Index, i);
            }
        }
        tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (aPoints.begin(), aPoints.end()); });
        // The points' coordinates and the vertices of those that share none
        // on several threads, as LoopVertex would convert them. A point short
        // of a coordinate (told) or of a non-finite one (failed) is left to
        // LoopVertex.
        std::vector<TopoDS_Vertex> aMade (aPoints.size());
        std::vector<gp_Pnt>        aCoords (aPoints.size());
        const double               aCoef = theGenerator.UnitCoef();
        aParallel (aPoints.size(), 256, [&] (size_t theBegin, size_t theEnd) {
            for (size_t p = theBegin; p != theEnd; ++p) {
                const IFCSchema_IfcCartesianPoint& aPoint = *aNew[aPoints[p].second].Point;
                if (aPoint.Coordinates.size() < 3) {
                    continue;
                }
                aCoords[p] = IFCGGeom_Helper::Convert3DPoint (aPoint, aCoef);
                if (std::isfinite (aCoords[p].X()) && std::isfinite (aCoords[p].Y()) && std::isfinite (aCoords[p].Z())) {
                    aMade[p] = IFCGTopo_Helper::MakeVertex (aCoords[p]);
                }
            }
        });
        IFCG_GeneratorContext::PointVertexType& aVertices = theContext->PointVertices();
        IFCG_GeneratorContext::PointGridType&   aGrid = theContext->PointGrid();
        // Room made once, as for the edges: a table grown point by point
        // rehashed itself over and over on this thread.
        aVertices.reserve (aVertices.size() + aPoints.size());
        aGrid.Cells.reserve (aGrid.Cells.size() + aPoints.size());
        for (size_t p = 0; p < aPoints.size(); ++p) {
            const Use&           aFirst = aNew[aPoints[p].second];
            const TopoDS_Vertex* aVertex = nullptr;
            if (aMade[p].IsNull()) {
                aVertex = LoopVertex (*aFirst.Entry, theGenerator, *theContext);
            } else {
                aVertex = &aVertices.emplace (aFirst.Point, aGrid.MakeSharedVertex (aCoords[p], aMade[p])).first->second;
            }
            if (!aVertex) {
                return false;
            }
            aUseVertices[aPoints[p].first] = aVertex;
        }
        aParallel (aPoints.size(), 256, [&] (size_t theBegin, size_t theEnd) {
            for (size_t p = theBegin; p != theEnd; ++p) {
                const size_t         aFirst = aPoints[p].second;
                const TopoDS_Vertex* aVertex = aUseVertices[aNew[aFirst].Index];
                for (size_t i = aFirst + 1; i < aNew.size() && aNew[i].Point == aNew[aFirst].Point; ++i) {
                    aUseVertices[aNew[i].Index] = aVertex;
                }
            }
        });
        return true;
    };
    // Each loop's sides, as LoopWire takes them: their vertex pairs on
    // several threads, looked up where the edge cache is only read; the
    // pairs met first here found by a sort of the pairs, checked by the
    // segment maker on several threads, then given their places among the
    // new edges in the order of their first uses (their entries in the
    // cache come later, in that order too). False, with
    // the cache as it was, when the segment maker refuses one: the loops
    // then take their sides one by one, to stop each face where LoopWire
    // stops.
    auto aFindSides = [&]() {
        for (size_t l = 0; l < aLoops.size(); ++l) {
            aLoops[l].NbSides = 0;
        }
        aParallel (aLoops.size(), 64, [&] (size_t theBegin, size_t theEnd) {
            for (size_t l = theBegin; l != theEnd; ++l) {
                const size_t aFirst = aLoopUses[l], aNb = aLoopUses[l + 1] - aFirst;
                for (size_t j = 0; j < aNb; ++j) {
                    aLoops[l].NbSides += aUseVertices[aFirst + j]->IsSame (*aUseVertices[aFirst + (j + 1) % aNb]) ? 0 : 1;
                }
            }
        });
        size_t aNbLoopSides = 0;
        for (Loop& aLoop : aLoops) {
            aLoop.FirstSide = aNbLoopSides;
            aNbLoopSides += aLoop.NbSides;
        }
        struct SideUse
        {
            const TopoDS_TShape* Low;  //!< null when its edge is known
            const TopoDS_TShape* High;
            size_t               Index;
            bool operator< (const SideUse& theOther) const
            {
                std::less<const TopoDS_TShape*> aLess;
                return Low != theOther.Low   ? aLess (Low, theOther.Low)
                     : High != theOther.High ? aLess (High, theOther.High)
                                             : Index < theOther.Index;
            }
        };
        std::vector<std::pair<const TopoDS_Vertex*, const TopoDS_Vertex*>> anEnds (aNbLoopSides);
        std::vector<SideUse>                                                aNew (aNbLoopSides);
        aSides.assign (aNbLoopSides, Side { nullptr, false });
        const bool isCacheEmpty = aCache.empty();
        aParallel (aLoops.size(), 64, [&] (size_t theBegin, size_t theEnd) {
            for (size_t l = theBegin; l != theEnd; ++l) {
                const size_t aFirst = aLoopUses[l], aNb = aLoopUses[l + 1] - aFirst;
                for (size_t j = 0, s = aLoops[l].FirstSide; j < aNb; ++j) {
                    const TopoDS_Vertex& a = *aUseVertices[aFirst + j];
                    const TopoDS_Vertex& b = *aUseVertices[aFirst + (j + 1) % aNb];
                    if (a.IsSame (b)) {
                        continue;
                    }
                    const IFCG_GeneratorContext::VertexPair aPair (a.TShape().get(), b.TShape().get());
                    anEnds[s] = std::make_pair (&a, &b);
                    aNew[s] = SideUse { nullptr, nullptr, s };
                    const auto aFound = isCacheEmpty ? aCache.end() : aCache.find (aPair);
                    if (aFound != aCache.end()) {
                        aSides[s] = Side { &aFound->second, aFound->first.first == aPair.second };
                    } else {
                        aNew[s].Low = std::min (aPair.first, aPair.second, std::less<const TopoDS_TShape*>());
                        aNew[s].High = std::max (aPair.first, aPair.second, std::less<const TopoDS_TShape*>());
                    }
                    ++s;
                }
            }
        });
        tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (aNew.begin(), aNew.end()); });
        std::vector<std::pair<size_t, size_t>> anEdges; // (first use, place in aNew)
        for (size_t i = 0; i < aNew.size(); ++i) {
            if (aNew[i].Low && (i == 0 || aNew[i - 1].Low != aNew[i].Low || aNew[i - 1].High != aNew[i].High)) {
                anEdges.emplace_back (aNew[i].Index, i);
            }
        }
        std::atomic<bool> isRefusedOne (false);
        aParallel (anEdges.size(), 256, [&] (size_t theBegin, size_t theEnd) {
            for (size_t e = theBegin; e != theEnd && !isRefusedOne; ++e) {
                try {
                    IFCGTopo_Helper::CheckSegment (*anEnds[anEdges[e].first].first, *anEnds[anEdges[e].first].second);
                } catch (...) {
                    isRefusedOne = true;
                }
            }
        });
        if (isRefusedOne) {
            return false;
        }
        tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (anEdges.begin(), anEdges.end()); });
        // The new edges are made in a list of their own, in the order of
        // their first uses, while this thread takes their cache entries.
        aMadeEdges.resize (anEdges.size());
        aNewEdges.resize (anEdges.size());
        aParallel (anEdges.size(), 256, [&] (size_t theBegin, size_t theEnd) {
            for (size_t e = theBegin; e != theEnd; ++e) {
                const auto& anEnd = anEnds[anEdges[e].first];
                aNewEdges[e] = NewEdge { anEnd.first, anEnd.second, &aMadeEdges[e] };
                aSides[anEdges[e].first] = Side { &aMadeEdges[e], false };
                const size_t         aFirst = anEdges[e].second;
                const TopoDS_TShape* aStart = anEnds[aNew[aFirst].Index].first->TShape().get();
                for (size_t i = aFirst + 1;
                     i < aNew.size() && aNew[i].Low == aNew[aFirst].Low && aNew[i].High == aNew[aFirst].High; ++i) {
                    // An edge runs from the first vertex of the side that
                    // made it.
                    aSides[aNew[i].Index] = Side { aSides[aNew[aFirst].Index].Edge, anEnds[aNew[i].Index].second->TShape().get() == aStart };
                }
            }
        });
        return true;
    };
    // The cache's entries of the edges made ahead, taken in the order the
    // edges were made: the edges move in when the faces are built.
    std::vector<TopoDS_Edge*> anEntries;
    auto aTakeEntries = [&]() {
        anEntries.reserve (aMadeEdges.size());
        for (size_t e = anEntries.size(); e < aMadeEdges.size(); ++e) {
            const IFCG_GeneratorContext::VertexPair aPair (aNewEdges[e].First->TShape().get(), aNewEdges[e].Last->TShape().get());
            anEntries.push_back (&aCache.emplace (aPair, TopoDS_Edge()).first->second);
        }
    };
    auto aMoveMade = [&] (size_t theBegin, size_t theEnd) {
        for (size_t e = theBegin; e != theEnd; ++e) {
            *anEntries[e] = std::move (aMadeEdges[e]);
        }
    };
    bool isAhead = false;
    try {
        isAhead = aFindVertices() && aFindSides();
    } catch (...) {
        for (NewEdge& aNew : aNewEdges) {
            *aNew.Edge = IFCGTopo_Helper::MakeSegment (*aNew.First, *aNew.Last);
        }
        aTakeEntries();
        aMoveMade (0, anEntries.size());
        throw;
    }
    if (!isAhead) {
        aLoops.clear();
        aSides.clear();
    }
    for (size_t f = 0; !isAhead && f < aFaces.size(); ++f) {
        const IFCSchema_IfcFace* aFace = aFaces[f];
        try {
            for (size_t i = 0; i < aFace->Bounds.size(); ++i) {
                Loop aLoop { f, i, aSides.size(), 0, LoopVertices (aPolyLoopOf (f, i), theGenerator, *theContext, aVertices) };
                for (size_t j = 0; aLoop.IsConverted && j < aVertices.size(); ++j) {
                    const TopoDS_Vertex& a = *aVertices[j];
                    const TopoDS_Vertex& b = *aVertices[(j + 1) % aVertices.size()];
                    if (a.IsSame (b)) {
                        continue;
                    }
                    const IFCG_GeneratorContext::VertexPair aPair (a.TShape().get(), b.TShape().get());
                    auto aFound = aCache.find (aPair);
                    if (aFound == aCache.end()) {
                        IFCGTopo_Helper::CheckSegment (a, b);
                        aFound = aCache.emplace (aPair, TopoDS_Edge()).first;
                        aNewEdges.push_back (NewEdge { &a, &b, &aFound->second });
                    }
                    // An edge runs from the first vertex of the side that
                    // made it.
                    aSides.push_back (Side { &aFound->second, aFound->first.first == aPair.second });
                    ++aLoop.NbSides;
                }
                aLoops.push_back (aLoop);
            }
        } catch (const StdFail_NotDone&) {
            isRefused[f] = true;
        } catch (...) {
            // The set fails: the edges taken new so far are made as LoopWire
            // leaves them, for the loops converted later to share.
            for (NewEdge& aNew : aNewEdges) {
                *aNew.Edge = IFCGTopo_Helper::MakeSegment (*aNew.First, *aNew.Last);
            }
            throw;
        }
    }
    // However the faces' build ends, the cache entries taken are not left
    // without their edges.
    SharedAdds        anAdds;
    std::atomic<bool> isClean (true);
    try {
        // The new edges on several threads, each made and bounded by one: its
        // vertices are shared, and each addition of one takes its turn.
        // Meanwhile this thread takes the cache's entries of the new edges.
        tbb::this_task_arena::isolate ([&] {
            tbb::task_group aMake;
            aMake.run ([&] {
                tbb::parallel_for (tbb::blocked_range<size_t> (0, aNewEdges.size(), 256), [&] (const tbb::blocked_range<size_t>& theRange) {
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        const NewEdge& aNew = aNewEdges[i];
                        *aNew.Edge = IFCGTopo_Helper::MakeBareSegment (*aNew.First, *aNew.Last);
                        anAdds.Add (*aNew.Edge, aNew.First->Oriented (TopAbs_FORWARD));
                        anAdds.Add (*aNew.Edge, aNew.Last->Oriented (TopAbs_REVERSED));
                    }
                });
            });
            try {
                aTakeEntries();
            } catch (...) {
                aMake.wait();
                throw;
            }
            aMake.wait();
        });
        // Each face's loops, which follow one another in the faces' order.
        std::vector<size_t> aFaceLoops (aFaces.size() + 1, 0);
        for (const Loop& aLoop : aLoops) {
            ++aFaceLoops[aLoop.Face + 1];
        }
        for (size_t f = 0; f < aFaces.size(); ++f) {
            aFaceLoops[f + 1] += aFaceLoops[f];
        }
        // Each face's wires and then its planar face on one thread, faces on
        // several: the wires' edges are shared with other faces, and each
        // addition of one takes its turn.
        auto aBuildFaces = [&] (size_t theBegin, size_t theEnd) {
            for (size_t f = theBegin; f != theEnd; ++f) {
                FaceWires aFace;
                for (size_t l = aFaceLoops[f]; !isRefused[f] && l < aFaceLoops[f + 1]; ++l) {
                    const Loop&                   aLoop = aLoops[l];
                    const IFCSchema_IfcFaceBound& aBound = *aFaces[f]->Bounds[aLoop.Bound];
                    if (!aLoop.IsConverted) {
                        ++aFace.FailedBounds;
                        continue;
                    }
                    TopoDS_Wire aWire;
                    BRep_Builder().MakeWire (aWire);
                    for (size_t i = aLoop.FirstSide; i < aLoop.FirstSide + aLoop.NbSides; ++i) {
                        // The wire keeps its own copy of the edge: a forward
                        // side takes it at once, without one more counted copy.
                        if (aSides[i].IsReversed) {
                            anAdds.Add (aWire, aSides[i].Edge->Reversed());
                        } else {
                            anAdds.Add (aWire, *aSides[i].Edge);
                        }
                    }
                    aWire.Orientation (aBound.Orientation ? TopAbs_FORWARD : TopAbs_REVERSED);
                    if (dynamic_cast<const IFCSchema_IfcFaceOuterBound*> (&aBound)) {
                        aFace.Outer = aWire;
                        aFace.IsPolygon = true;
                    } else {
                        aFace.Inners.push_back (aWire);
                    }
                }
                IFCG_GeneratorContext::BuiltFace& aBuilt = *aSlots[f];
                aBuilt = aFace.Build();
                aBuilt.IsRefused = isRefused[f];
                if (aBuilt.IsRefused || !aBuilt.HasOuter || aBuilt.FailedBounds != 0 || aBuilt.Face.IsNull()) {
                    isClean.store (false, std::memory_order_relaxed);
                }
            }
        };
        aParallel (aFaces.size(), 16, aBuildFaces);
    } catch (...) {
        aMoveMade (0, anEntries.size());
        throw;
    }
    aParallel (anEntries.size(), 1024, aMoveMade);
    theIsClean = isClean;
    return true;
}

//! Converts through the generator, on several threads, the faces of a set
//! that BuildFacesAhead built (theFaces, each once in the order of the set),
//! into theShapes and theBinders, as the set's loop would convert them one
//! after another: the generator's memo, which keeps its entries in the order
//! they came, takes their binders on this thread in that order first. Only
//! for faces built without a failure or a warning to tell, whose order would
//! follow the threads; false, with nothing converted, unless the faces
//! convert within the nesting the driver calls allow.
bool ConvertFacesAhead (const std::vector<IFCSchema_IfcFace*>& theFaces, Base_GeneratorV2& theGenerator,
                        std::vector<TopoDS_Shape>& theShapes, std::vector<boost::intrusive_ptr<Base_Binder>>& theBinders)
{
    const auto& aMapper = theGenerator.Impl().myHandledObjectMapper;
    if (!aMapper || IFCG_DriverApplier::Depth() >= IFCG_DriverApplier::THE_MAX_DEPTH) {
        return false;
    }
    // The binders are made on several threads, then taken by the memo on
    // this one in the faces' order (inserted on several threads, they came
    // no sooner: the memo's inserts wait on one another); a face the memo
    // holds already keeps its binder.
    theShapes.assign (theFaces.size(), TopoDS_Shape());
    theBinders.assign (theFaces.size(), boost::intrusive_ptr<Base_Binder>());
    // Isolated: a thread waiting for the loops picks up no outer conversion
    // that may need a source this thread holds.
    tbb::this_task_arena::isolate ([&] {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, theFaces.size(), 256), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                theBinders[i] = aMapper->CreateBinder (boost::intrusive_ptr<Base_HandledObject> (theFaces[i]));
            }
        });
    });
    auto& aMemo = aMapper->ChangeResultMap();
    for (size_t i = 0; i < theFaces.size(); ++i) {
        aMemo.FindOrBind (boost::intrusive_ptr<Base_HandledObject> (theFaces[i]), theBinders[i]);
    }
    tbb::this_task_arena::isolate ([&] {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, theFaces.size(), 64), [&] (const tbb::blocked_range<size_t>& theRange) {
            Base_GDriverContext aPlain (&theGenerator);
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                theShapes[i] = ConvertShape (boost::intrusive_ptr<IFCSchema_IfcFace> (theFaces[i]), aPlain, theBinders[i]);
            }
        });
    });
    return true;
}

} // namespace IFCG_TopologyDriversLocal

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcCartesianPoint>::Paste (const boost::intrusive_ptr<IFCSchema_IfcCartesianPoint>& theEntity,
                                                      opencascade::handle<Standard_Transient>&               theResult,
                                                      Base_GDriverContext&                                   theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    IFCG_GeneratorContext* aContext = dynamic_cast<IFCG_GeneratorContext*> (aGenerator.Context().get());
    if (!aContext) {
        return;
    }
    const gp_Pnt aPoint = IFCGGeom_Helper::Convert3DPoint (*theEntity, aGenerator.UnitCoef(),
                                                           IFCGGeom_Reporter (&aGenerator, theEntity.get()));
    if (!std::isfinite (aPoint.X()) || !std::isfinite (aPoint.Y()) || !std::isfinite (aPoint.Z())) {
        aGenerator.AddFail (theEntity, "Point has a non-finite coordinate");
        return;
    }
    theResult = new TopoDS_HShape (aContext->PointGrid().MakeSharedVertex (aPoint));
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcPolyLoop>::Paste (const boost::intrusive_ptr<IFCSchema_IfcPolyLoop>& theEntity,
                                                opencascade::handle<Standard_Transient>&         theResult,
                                                Base_GDriverContext&                             theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    IFCG_GeneratorContext* aContext = dynamic_cast<IFCG_GeneratorContext*> (aGenerator.Context().get());
    TopoDS_Wire aWire;
    if (aContext && IFCG_TopologyDriversLocal::LoopWire (*theEntity, aGenerator, *aContext, aWire)) {
        theResult = new TopoDS_HShape (aWire);
    }
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcFaceBound>::Paste (const boost::intrusive_ptr<IFCSchema_IfcFaceBound>& theEntity,
                                                 opencascade::handle<Standard_Transient>&          theResult,
                                                 Base_GDriverContext&                              theContext)
{
    TopoDS_Shape aWire = IFCG_TopologyDriversLocal::ConvertShape (theEntity->Bound, theContext);
    if (aWire.IsNull()) {
        return;
    }
    aWire.Orientation (theEntity->Orientation ? TopAbs_FORWARD : TopAbs_REVERSED);
    theResult = new TopoDS_HShape (aWire);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcFace>::Paste (const boost::intrusive_ptr<IFCSchema_IfcFace>& theEntity,
                                            opencascade::handle<Standard_Transient>&     theResult,
                                            Base_GDriverContext&                         theContext)
{
    Base_GeneratorV2&      aGenerator = *theContext.Generator();
    IFCG_GeneratorContext* aContext = dynamic_cast<IFCG_GeneratorContext*> (aGenerator.Context().get());
    // A face built ahead is read where it lies: a copy of it here, counted
    // on this thread after the face's own thread made it, cost as much as
    // the lookup.
    IFCG_GeneratorContext::BuiltFace        aBuiltHere;
    const IFCG_GeneratorContext::BuiltFace* anAheadFace = nullptr;
    const auto anAhead = aContext ? aContext->BuiltFaces().find (theEntity.get()) : IFCG_GeneratorContext::BuiltFaceType::iterator();
    if (aContext && anAhead != aContext->BuiltFaces().end()) {
        anAheadFace = &anAhead->second;
        if (anAheadFace->IsRefused) {
            throw StdFail_NotDone ("BRep_API: command not done");
        }
    } else {
        const IFCG_TopologyDriversLocal::FaceWires aWires (*theEntity, aGenerator, aContext);
        aBuiltHere = aWires.Build();
    }
    const IFCG_GeneratorContext::BuiltFace& aBuilt = anAheadFace ? *anAheadFace : aBuiltHere;
    // What failed is told here, in the order the faces convert, however
    // the face was built.
    for (size_t i = 0; i < aBuilt.FailedBounds; ++i) {
        aGenerator.AddFail (theEntity, "Failed to convert face bound");
    }
    if (!aBuilt.HasOuter) {
        aGenerator.AddFail (theEntity, "The face doesn't have an outer bound");
        return;
    }
    if (aBuilt.Face.IsNull()) {
        if (aBuilt.Failure == IFCG_TopologyDriversLocal::THE_NO_AREA) {
            aGenerator.AddWarning (theEntity, aBuilt.Failure);
        } else {
            aGenerator.AddFail (theEntity, aBuilt.Failure);
        }
        return;
    }
    theResult = new TopoDS_HShape (aBuilt.Face);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcConnectedFaceSet>::Paste (const boost::intrusive_ptr<IFCSchema_IfcConnectedFaceSet>& theEntity,
                                                        opencascade::handle<Standard_Transient>& theResult,
                                                        Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const bool isShell = dynamic_cast<const IFCSchema_IfcClosedShell*> (theEntity.get())
                      || dynamic_cast<const IFCSchema_IfcOpenShell*> (theEntity.get());
    BRep_Builder aBuilder;
    TopoDS_Shape aContainer;
    if (isShell) {
        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        aContainer = aShell;
    } else {
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        aContainer = aCompound;
    }
    if (theEntity->CfsFaces.empty()) {
        aGenerator.AddFail (theEntity, "Connected face set contains no faces");
        return;
    }
    IFCG_GeneratorContext* aContext = dynamic_cast<IFCG_GeneratorContext*> (aGenerator.Context().get());
    // The faces built ahead are this set's alone, however its conversion ends.
    struct Ahead
    {
        IFCG_GeneratorContext* Context;
        ~Ahead()
        {
            if (Context) {
                IFCG_GeneratorContext::BuiltFaceType().swap (Context->BuiltFaces());
            }
        }
    };
    std::vector<IFCSchema_IfcFace*> aFacesAhead;
    bool                            isCleanAhead = false;
    const Ahead anAhead { IFCG_TopologyDriversLocal::BuildFacesAhead (*theEntity, aGenerator, aContext, aFacesAhead, isCleanAhead) ? aContext
                                                                                                                                 : nullptr };
    // The faces convert through the generator in any case, which keeps each
    // for the styles and layers of its item: the faces built ahead on
    // several threads where that changes nothing, each at its first place in
    // the set, the others in the loop.
    std::vector<TopoDS_Shape>                      aShapesAhead;
    std::vector<boost::intrusive_ptr<Base_Binder>> aBindersAhead;
    const bool isConvertedAhead = anAhead.Context && isCleanAhead
                               && IFCG_TopologyDriversLocal::ConvertFacesAhead (aFacesAhead, aGenerator, aShapesAhead, aBindersAhead);
    size_t              aNextAhead = 0;
    Base_GDriverContext aPlain (&aGenerator);
    // The faces as the container holds them, for their tolerances to be
    // settled without a walk of the container.
    std::vector<TopoDS_Shape> aSetFaces;
    aSetFaces.reserve (theEntity->CfsFaces.size());
    for (size_t i = 0; i < theEntity->CfsFaces.size(); ++i) {
        boost::intrusive_ptr<Base_Binder> aBinder;
        TopoDS_Shape                      aFace;
        if (isConvertedAhead && aNextAhead < aFacesAhead.size() && theEntity->CfsFaces[i].get() == aFacesAhead[aNextAhead]) {
            aFace = std::move (aShapesAhead[aNextAhead]);
            aBinder = std::move (aBindersAhead[aNextAhead]);
            ++aNextAhead;
        } else {
            aFace = IFCG_TopologyDriversLocal::ConvertShape (theEntity->CfsFaces[i], aPlain, aBinder);
        }
        if (aFace.IsNull() && aBinder && !aBinder->HasMessages (Message_Fail) && aBinder->HasMessages (Message_Warning)) {
            // A face of no area, told by the face itself: nothing is lost.
            continue;
        }
        if (aFace.IsNull() || aFace.ShapeType() != TopAbs_FACE) {
            aGenerator.AddFail (theEntity, "Failed to convert face for connected face set");
            continue;
        }
        IFCG_TopologyDriversLocal::AddShared (aBuilder, aContainer, aFace, aBinder);
        aSetFaces.push_back (std::move (aFace));
    }
    // The faces are planar to the plane finder's gap: their edges take the
    // gaps as tolerances, now that no other thread builds a face of the set.
    IFCGTopo_Helper::SettlePlanarTolerances (aSetFaces, IFCG_TopologyDriversLocal::THE_PLANE_GAP, aGenerator.IsConcurrent());
    // So too those built on the plane that fits their warped bound, to
    // their warp.
    IFCGTopo_Helper::SettlePlanarTolerances (IFCGTopo_FaceFit::Warped (aSetFaces, IFCG_TopologyDriversLocal::THE_PLANE_GAP),
                                             IFCGTopo_FaceFit::MaxWarp());
    theResult = new TopoDS_HShape (aContainer);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcManifoldSolidBrep>::Paste (const boost::intrusive_ptr<IFCSchema_IfcManifoldSolidBrep>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    BRep_Builder      aBuilder;
    TopoDS_Solid      aSolid;
    aBuilder.MakeSolid (aSolid);
    if (!theEntity->Outer) {
        aGenerator.AddFail (theEntity, "Solid doesn't have faces");
        return;
    }
    Base_GDriverContext               aPlain (&aGenerator);
    boost::intrusive_ptr<Base_Binder> aBinder;
    TopoDS_Shape aShell = IFCG_TopologyDriversLocal::ConvertShape (theEntity->Outer, aPlain, aBinder);
    if (aShell.IsNull() || aShell.ShapeType() != TopAbs_SHELL) {
        theResult = new TopoDS_HShape (aSolid);
        return;
    }
    // A closed shell whose faces meet at a corner one of them lacks (a
    // member's faces holding its holes, with a point on a hole's bound
    // that no face lining the hole has) is open as its loops are shared:
    // an opening cut from it took the faces lining the hole, as from a
    // surface. Sewn, it closes; it is then this solid's own.
    {
        const auto aClose = [&] {
            const TopoDS_Shape aClosed = IFCGTopo_Helper::ClosedAtCorners (aShell, IFCG_TopologyDriversLocal::THE_PLANE_GAP);
            if (!aClosed.IsSame (aShell)) {
                aShell = aClosed;
                aBinder.reset();
            }
        };
        if (aBinder) {
            Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
            aClose();
        } else {
            aClose();
        }
    }
    // An outer shell of closed pieces that share no vertex bounds a solid of
    // several lumps, however the pieces touch: one solid each. In one solid
    // the healing takes a piece whose corners reach a rounding's width into
    // another for a cavity of it.
    // Adding the shell's faces to the pieces writes to them, as adding the
    // shell writes to it.
    const bool isConcurrent = aGenerator.IsConcurrent();
    const auto aSplit = [&aShell, isConcurrent] {
        return IFCG_TopologyDriversLocal::Lumps (IFCG_TopologyDriversLocal::ConnectedFaces (aShell, isConcurrent));
    };
    TopoDS_Shape aLumps;
    if (aBinder) {
        Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
        aLumps = aSplit();
    } else {
        aLumps = aSplit();
    }
    if (!aLumps.IsNull()) {
        theResult = new TopoDS_HShape (aLumps);
        return;
    }
    TopoDS_Shape aContainer = aSolid;
    IFCG_TopologyDriversLocal::AddShared (aBuilder, aContainer, aShell, aBinder);
    theResult = new TopoDS_HShape (aSolid);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcFaceBasedSurfaceModel>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcFaceBasedSurfaceModel>& theEntity,
    opencascade::handle<Standard_Transient>&                       theResult,
    Base_GDriverContext&                                           theContext)
{
    const TopoDS_Shape aShape = IFCG_TopologyDriversLocal::CollectModel (
        theEntity->FbsmFaces, [] (const boost::intrusive_ptr<IFCSchema_IfcConnectedFaceSet>& theSet) { return theSet; },
        IFCG_TopologyDriversLocal::HeldShape, theContext);
    if (aShape.IsNull()) {
        theContext.Generator()->AddFail (theEntity, "No face sets translated");
        return;
    }
    theResult = new TopoDS_HShape (aShape);
}

template <>
void IFCG_Driver<IFCSchema_IfcShellBasedSurfaceModel>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcShellBasedSurfaceModel>& theEntity,
    opencascade::handle<Standard_Transient>&                        theResult,
    Base_GDriverContext&                                            theContext)
{
    const TopoDS_Shape aShape = IFCG_TopologyDriversLocal::CollectModel (
        theEntity->SbsmBoundary, [] (const IFCSchema_IfcShell& theShell) { return theShell.Entity(); },
        IFCG_TopologyDriversLocal::HeldShape, theContext);
    if (aShape.IsNull()) {
        theContext.Generator()->AddFail (theEntity, "No shells translated");
        return;
    }
    theResult = new TopoDS_HShape (aShape);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcVertexPoint>::Paste (const boost::intrusive_ptr<IFCSchema_IfcVertexPoint>& theEntity,
                                                   opencascade::handle<Standard_Transient>&            theResult,
                                                   Base_GDriverContext&                                theContext)
{
    opencascade::handle<Standard_Transient> aPoint;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    if (!theEntity->VertexGeometry
        || !theContext.Generator()->Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theEntity->VertexGeometry.get()), aPoint,
                                                  aBinder, theContext, true)
        || !dynamic_cast<const TopoDS_HShape*> (aPoint.get())) {
        theContext.Generator()->AddFail (theEntity, "Failed to convert the point of a vertex");
        return;
    }
    // The point's own holder: one vertex however many vertex points use it.
    theResult = aPoint;
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcEdgeCurve>::Paste (const boost::intrusive_ptr<IFCSchema_IfcEdgeCurve>& theEntity,
                                                 opencascade::handle<Standard_Transient>&          theResult,
                                                 Base_GDriverContext&                              theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    boost::intrusive_ptr<IFCSchema_IfcVertexPoint> aStart (dynamic_cast<IFCSchema_IfcVertexPoint*> (theEntity->EdgeStart.get()));
    boost::intrusive_ptr<IFCSchema_IfcVertexPoint> anEnd (dynamic_cast<IFCSchema_IfcVertexPoint*> (theEntity->EdgeEnd.get()));
    if (!theEntity->SameSense) {
        std::swap (aStart, anEnd);
    }
    if (!aStart || !anEnd) {
        aGenerator.AddFail (theEntity, "The edge is missing a vertex");
        return;
    }
    const TopoDS_Shape aFirst = IFCG_TopologyDriversLocal::ConvertShape (aStart, theContext);
    const TopoDS_Shape aSecond = IFCG_TopologyDriversLocal::ConvertShape (anEnd, theContext);
    if (aFirst.IsNull() || aSecond.IsNull() || aFirst.ShapeType() != TopAbs_VERTEX || aSecond.ShapeType() != TopAbs_VERTEX) {
        aGenerator.AddFail (theEntity, "Failed to convert the edge vertices");
        return;
    }
    opencascade::handle<Standard_Transient> aConverted;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    if (!theEntity->EdgeGeometry
        || !aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theEntity->EdgeGeometry.get()), aConverted, aBinder,
                                     theContext, true)) {
        aGenerator.AddFail (theEntity, "Failed to convert the edge curve");
        return;
    }
    const std::vector<opencascade::handle<Geom_Curve>> aCurves = IFCG_TopologyDriversLocal::CurvesOf (aConverted);
    if (aCurves.size() != 1) {
        // Polylines and composite curves are lists of curves: one of them
        // can carry the edge, several cannot.
        const char* aText = dynamic_cast<const IFCSchema_IfcPolyline*> (theEntity->EdgeGeometry.get())
                              ? "Edge curve on a polyline of several segments is not supported"
                          : dynamic_cast<const IFCSchema_IfcCompositeCurve*> (theEntity->EdgeGeometry.get())
                              ? "Edge curve on a composite curve of several segments is not supported"
                              : "Edge curve on an unsupported kind of curve";
        aGenerator.AddFail (theEntity, aText);
        return;
    }
    TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (aCurves.front(), TopoDS::Vertex (aFirst), TopoDS::Vertex (aSecond)).Edge();
    if (!theEntity->SameSense) {
        anEdge.Reverse();
    }
    theResult = new TopoDS_HShape (anEdge);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcOrientedEdge>::Paste (const boost::intrusive_ptr<IFCSchema_IfcOrientedEdge>& theEntity,
                                                    opencascade::handle<Standard_Transient>&             theResult,
                                                    Base_GDriverContext&                                 theContext)
{
    TopoDS_Shape anEdge = IFCG_TopologyDriversLocal::ConvertShape (theEntity->EdgeElement, theContext);
    if (anEdge.IsNull()) {
        return;
    }
    if (!theEntity->Orientation) {
        anEdge.Reverse();
    }
    theResult = new TopoDS_HShape (anEdge);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcEdgeLoop>::Paste (const boost::intrusive_ptr<IFCSchema_IfcEdgeLoop>& theEntity,
                                                opencascade::handle<Standard_Transient>&         theResult,
                                                Base_GDriverContext&                             theContext)
{
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    for (size_t i = 0; i < theEntity->EdgeList.size(); ++i) {
        const TopoDS_Shape anEdge = IFCG_TopologyDriversLocal::ConvertShape (theEntity->EdgeList[i], theContext);
        if (anEdge.IsNull() || anEdge.ShapeType() != TopAbs_EDGE) {
            theContext.Generator()->AddFail (theEntity, "Failed to convert an edge of a loop");
            return;
        }
        aBuilder.Add (aWire, anEdge);
    }
    theResult = new TopoDS_HShape (aWire);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcFaceSurface>::Paste (const boost::intrusive_ptr<IFCSchema_IfcFaceSurface>& theEntity,
                                                   opencascade::handle<Standard_Transient>&            theResult,
                                                   Base_GDriverContext&                                theContext)
{
    Base_GeneratorV2&                       aGenerator = *theContext.Generator();
    Base_GDriverContext                     aPlain (&aGenerator);
    opencascade::handle<Standard_Transient> aConverted;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    const BaseGGeom_Surface* aSurface =
        theEntity->FaceSurface
                && aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theEntity->FaceSurface.get()), aConverted, aBinder,
                                            aPlain, true)
            ? dynamic_cast<const BaseGGeom_Surface*> (aConverted.get())
            : nullptr;
    if (!aSurface || aSurface->Surface().IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert the surface for a face");
        return;
    }
    BRep_Builder aBuilder;
    TopoDS_Face  aFace;
    aBuilder.MakeFace (aFace, aSurface->Surface(), 1e-7);
    if (!theEntity->SameSense) {
        aFace.Reverse();
    }
    IFCGTopo_FaceSurfaceContext aSurfaceContext (&aGenerator, aConverted);
    std::vector<TopoDS_Shape>   aWires;
    for (size_t i = 0; i < theEntity->Bounds.size(); ++i) {
        const TopoDS_Shape aWire = IFCG_TopologyDriversLocal::ConvertShape (theEntity->Bounds[i], aSurfaceContext);
        if (aWire.IsNull() || aWire.ShapeType() != TopAbs_WIRE) {
            aGenerator.AddFail (theEntity, "Failed to convert the bound for a face");
            return;
        }
        aWires.push_back (aWire);
    }
    for (const TopoDS_Shape& aWire : aWires) {
        aBuilder.Add (aFace, aWire);
    }
    theResult = new TopoDS_HShape (aFace);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcGeometricSet>::Paste (const boost::intrusive_ptr<IFCSchema_IfcGeometricSet>& theEntity,
                                                    opencascade::handle<Standard_Transient>&             theResult,
                                                    Base_GDriverContext&                                 theContext)
{
    const double       aCoef = theContext.Generator()->UnitCoef();
    const TopoDS_Shape aContainer = IFCG_TopologyDriversLocal::CollectModel (
        theEntity->Elements, [] (const IFCSchema_IfcGeometricSetSelect& theElement) { return theElement.Entity(); },
        [aCoef] (const opencascade::handle<Standard_Transient>& theConverted) {
            return IFCG_TopologyDriversLocal::ElementShape (theConverted, aCoef);
        },
        theContext);
    if (aContainer.IsNull()) {
        theContext.Generator()->AddFail (theEntity, "No elements translated");
        return;
    }
    theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aContainer));
}

} // namespace internal
} // namespace velto

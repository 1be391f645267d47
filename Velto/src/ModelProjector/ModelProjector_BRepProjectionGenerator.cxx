/*
 * Projects the exact curves of a B-rep shape onto a plane and yields the visible ones as 2D
 * curves. Loading prepares what does not depend on the view: edge-to-face incidence, smooth edge
 * classes, section edges and tolerances. Performing fills myCollection with silhouettes, edges and
 * section edges, then intersects them, decides visibility and removes repeated outlines. Steps
 * that run side by side write to a slot of their own and are merged in a fixed order afterwards,
 * so the result does not depend on which task ends first.
 */
#include <ModelProjector_BRepProjectionGenerator.hxx>

#include <ModelData_Factory.hxx>
#include <ModelData_ProjectedModelImpl.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <ModelProjector_CurveIntersector.hxx>
#include <ModelProjector_FaceIntersectors.hxx>
#include <ModelProjector_GeometryHelper.hxx>
#include <ModelProjector_OutlineDetection.hxx>
#include <ModelProjector_ProjectionGeneratorHelper.hxx>
#include <ModelProjector_Projector.hxx>
#include <ModelProjector_SectionEdgeExtractor.hxx>
#include <ModelProjector_SimilarCurveEliminator.hxx>
#include <ModelProjector_VisDetection.hxx>

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

// The incidence map starts out on a null shape and is replaced when a shape is loaded.
ModelProjector_BRepProjectionGenerator::ModelProjector_BRepProjectionGenerator() : myIncidenceMap (TopoDS_Shape())
{
}

// Runs theTask for the indices below theCount, side by side if the parameters allow it. A task
// must therefore write only to data belonging to its own index; the callers size their result
// vectors beforehand.
template <typename Task>
void ModelProjector_BRepProjectionGenerator::ForEach (size_t theCount, const Task& theTask) const
{
    ModelProjector_ProjectionGeneratorHelper::ForEach (theCount, myParameters.AllowConcurrency(), theTask);
}

void ModelProjector_BRepProjectionGenerator::LoadModel (const ModelData_Model& theModel)
{
    LoadModel (ModelData_ShapeConverter::Convert (theModel));
}

// The parameters are read here as well as in Perform, so they must be set before loading: the
// classifier and the section edges are filled only if their options are on at this point.
void ModelProjector_BRepProjectionGenerator::LoadModel (const TopoDS_Shape& theShape)
{
    myShape        = theShape;
    myIntersectors.reset (new ModelProjector_FaceIntersectors());
    // TraceOutlines refills this cache when its size differs from the number of faces. A new shape
    // with as many faces as the old one would pass that test, so the cache has to be emptied here.
    myFirstNormals.clear();
    myIncidenceMap = AlgoTopo_EdgeFaceIncidenceMap (theShape);
    if (myParameters.DiscardSmoothEdges()) {
        ModelProjector_SmoothEdgeClassifier aClassifier;
        aClassifier.Perform (myIncidenceMap, theShape);
        myClassifier = std::move (aClassifier);
    }
    if (myParameters.ProcessImplicitIntersections()) {
        mySectionEdges = ModelProjector_SectionEdgeExtractor::Perform (theShape, myParameters.AllowConcurrency());
    }
    myVisibilityCoeff = ModelProjector_ProjectionGeneratorHelper::ComputeVisibilityCoeff (theShape);
    // The tolerance grows with the diagonal of the bounding box and has a floor of 0.001: a
    // diagonal of 1000 gives 0.02, while one of 50 or less gives 0.001. A void box, as an empty
    // shape has, gets the floor too.
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox);
    // Traced silhouettes stray from the exact line by about this much; two
    // curves closer than that over their whole length draw one line.
    myCoincidenceTolerance = aBox.IsVoid() ? 0.001 : std::max (0.001, 2e-5 * std::sqrt (aBox.SquareExtent()));
    myIsLoaded        = true;
}

void ModelProjector_BRepProjectionGenerator::Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane)
{
    Perform (ModelData_ShapeConverter::Convert (theModel), static_cast<const opencascade::handle<Geom_Plane>&> (thePlane));
}

void ModelProjector_BRepProjectionGenerator::Perform (const TopoDS_Shape& theShape, const opencascade::handle<Geom_Plane>& thePlane)
{
    LoadModel (theShape);
    Perform (ModelData_Plane (thePlane));
}

void ModelProjector_BRepProjectionGenerator::Perform (const ModelData_Plane& thePlane)
{
    myPlane = thePlane;
    if (!myIsLoaded) {
        return;
    }
    // Curves of the previous plane go, while the loaded data stays, so another plane needs no new
    // load.
    myCollection.Clear();
    // Must run before ProjectEdges: tracing the silhouettes also yields the parameters at which
    // ProjectEdges cuts the edges.
    TraceOutlines();
    ProjectOutlines();
    ProjectEdges (myShape);
    if (myParameters.ProcessImplicitIntersections()) {
        ProjectSectionEdges (mySectionEdges);
    }
    // Comes after all curves have been added, since it works on the whole collection, and before
    // visibility is decided.
    ModelProjector_CurveIntersector::IntersectAllProjectedCurves (myCollection, 0.001, myParameters.AllowConcurrency());
    ModelProjector_ProjectionGeneratorHelper::FindOutlineEdges (myPlane, myCollection.ProjectedEdges(), myParameters.AllowConcurrency());
    ModelProjector_VisDetection::Perform (myPlane, myVisibilityCoeff, myParameters.AllowConcurrency(), myCollection,
                                          myIntersectors.get());
    ModelProjector_SimilarCurveEliminator().RemoveRepeatedOutlines (myCollection, myCoincidenceTolerance);
}

namespace {

//! Calls theVisit (normal) for the face's normals on a 9 x 9 grid of its
//! parameter box, in grid order, until it returns false; skips the points
//! without a normal.
template <typename Visit>
void ModelProjector_VisitGridNormals (const TopoDS_Face& theFace, Visit theVisit)
{
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull()) {
        return;
    }
    double aUMin, aUMax, aVMin, aVMax;
    BRepTools::UVBounds (theFace, aUMin, aUMax, aVMin, aVMax);
    const int aNb = 8;
    // Both ends are included, so up to 81 points are visited. The product is formed in floating
    // point before the division, so no step is lost to integer rounding: for U from 0 to 4, i = 3
    // gives 1.5.
    for (int i = 0; i <= aNb; ++i) {
        for (int j = 0; j <= aNb; ++j) {
            const gp_Pnt2d aUV (aUMin + (aUMax - aUMin) * i / aNb, aVMin + (aVMax - aVMin) * j / aNb);
            gp_Vec         aNormal;
            if (!ModelProjector_OutlineDetectionHelper::ComputeNormal (aSurface, aUV, aNormal) || aNormal.Magnitude() <= 0.0) {
                continue;
            }
            if (!theVisit (aNormal)) {
                return;
            }
        }
    }
}

// Tells whether the normal has a part along the view, that is, whether the surface is not edge-on
// at that point. Scaling the limit by both lengths makes this a test of the angle alone, so
// neither vector needs unit length: with lengths 2 and 1 the dot product must exceed 2e-7.
bool ModelProjector_IsAcross (const gp_Vec& theNormal, const gp_Vec& theView)
{
    return std::abs (theNormal.Dot (theView)) > 1e-7 * theNormal.Magnitude() * theView.Magnitude();
}

} // namespace

void ModelProjector_BRepProjectionGenerator::TraceOutlines()
{
    // Faces are traced side by side; their outlines and the edges' cut
    // parameters are then taken in face order, as tracing one face after the
    // other gives them. A face repeated next to itself stays with one
    // detector, which drops a silhouette it has traced on it already.
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp (myShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (TopoDS::Face (anExp.Current()));
    }
    // Runs are half-open index ranges into aFaces. Faces A, A, B give (0, 2) and (2, 3). The first
    // face always opens a run, so back() has an element to extend.
    std::vector<std::pair<size_t, size_t>> aRuns;
    for (size_t f = 0; f < aFaces.size(); ++f) {
        if (f > 0 && aFaces[f].IsEqual (aFaces[f - 1])) {
            aRuns.back().second = f + 1;
        } else {
            aRuns.emplace_back (f, f + 1);
        }
    }
    struct Traced
    {
        ModelProjector_OutlineVector   myOutlines;
        ModelProjector_EdgeParamOffers myOffers;
    };
    // Filled on the first plane after a load and reused for later ones, as the normals belong to
    // the shape and not to the view. Returning false ends the visit at the first normal found; a
    // face without any keeps its false flag.
    if (myFirstNormals.size() != aFaces.size()) {
        myFirstNormals.assign (aFaces.size(), std::make_pair (false, gp_Vec()));
        ForEach (aFaces.size(), [&] (size_t f) {
            ModelProjector_VisitGridNormals (aFaces[f], [&] (const gp_Vec& theNormal) {
                myFirstNormals[f] = std::make_pair (true, theNormal);
                return false;
            });
        });
    }
    std::vector<Traced> aTraced (aRuns.size());
    const gp_Vec        aView (myPlane->Position().Direction());
    // Each run has its own detector and its own slot in aTraced, so runs share nothing they write
    // to. Faces seen edge-on are skipped and offer neither outlines nor cut parameters.
    auto                aTrace = [&] (size_t r) {
        ModelProjector_OutlineDetection aDetection;
        for (size_t f = aRuns[r].first; f < aRuns[r].second; ++f) {
            if (!IsSeenEdgeOn (f, aFaces[f], aView)) {
                aDetection.Perform (aFaces[f], myPlane, aTraced[r].myOffers);
            }
        }
        aTraced[r].myOutlines = std::move (aDetection.GetOutlinesVec());
    };
    ForEach (aRuns.size(), aTrace);
    ModelProjector_OutlineVector anOutlines;
    ModelProjector_EdgeParamMap  aSplits;
    // Merged one after the other in run order, since the outlines and cut parameters of all runs
    // end up in the same two containers.
    for (Traced& aRun : aTraced) {
        anOutlines.insert (anOutlines.end(), aRun.myOutlines.begin(), aRun.myOutlines.end());
        ModelProjector_OutlineDetectionHelper::ApplyEdgeParamOffers (aRun.myOffers, aSplits);
    }
    myCollection.SetOutlines (anOutlines);
    // Replaces the whole map, so cuts found for an earlier plane do not carry over to this one.
    myEdgeParams = std::move (aSplits);
}

// True if the grid gives at least one normal and all those found are perpendicular to the view.
// The visit stops at the first normal that is across, because that one settles the answer. A face
// without any normal counts as not edge-on.
bool ModelProjector_BRepProjectionGenerator::IsSeenEdgeOn (const TopoDS_Face& theFace, const gp_Vec& theView)
{
    bool anIsKnown = false, anIsAcross = false;
    ModelProjector_VisitGridNormals (theFace, [&] (const gp_Vec& theNormal) {
        anIsKnown  = true;
        anIsAcross = ModelProjector_IsAcross (theNormal, theView);
        return !anIsAcross;
    });
    return anIsKnown && !anIsAcross;
}

bool ModelProjector_BRepProjectionGenerator::IsSeenEdgeOn (size_t theIndex, const TopoDS_Face& theFace, const gp_Vec& theView) const
{
    // The first grid normal does not depend on the view and settles almost
    // every face: one seen across there is not seen edge-on.
    const std::pair<bool, gp_Vec>& aFirst = myFirstNormals[theIndex];
    // No grid point had a normal, so nothing shows the face to be edge-on and it is traced.
    if (!aFirst.first) {
        return false;
    }
    if (ModelProjector_IsAcross (aFirst.second, theView)) {
        return false;
    }
    // The first normal is perpendicular to the view, which a curved face can also show at a single
    // point, so the whole grid is checked.
    return IsSeenEdgeOn (theFace, theView);
}

void ModelProjector_BRepProjectionGenerator::ProjectOutlines()
{
    const size_t                                   aNb = myCollection.NumOfOutlines();
    std::vector<opencascade::handle<Geom2d_Curve>> aProjected (aNb);
    ForEach (aNb, [&] (size_t i) {
        const opencascade::handle<Geom_Curve> aCurve = myCollection.OutlineCurve (i);
        if (!aCurve.IsNull()) {
            aProjected[i] = ModelProjector_GeometryHelper::ProjectorPostProccess (ModelProjector_Projector::Project (aCurve, myPlane));
        }
    });
    // An outline without a 3D curve passes on a null projection, which keeps the indices of
    // aProjected in step with those of the collection.
    for (size_t i = 0; i < aNb; ++i) {
        myCollection.UpdateOutlineProjection (i, aProjected[i]);
    }
}

// Stands in for a missing 3D curve by lifting the edge's parameter curve onto the first face
// listed for it. theFirst and theLast are outputs taken from the parameter curve and count only if
// the result is not null. Degenerated edges, edges without a face and edges without a parameter
// curve give null.
opencascade::handle<Geom_Curve> ModelProjector_BRepProjectionGenerator::CurveFromPCurve (const TopoDS_Edge& theEdge, double& theFirst,
                                                                                        double& theLast) const
{
    auto anIt = myIncidenceMap.find (theEdge);
    if (BRep_Tool::Degenerated (theEdge) || anIt == myIncidenceMap.end() || anIt->second.empty()) {
        return opencascade::handle<Geom_Curve>();
    }
    const TopoDS_Face&                aFace   = anIt->second.front();
    opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (theEdge, aFace, theFirst, theLast);
    if (aPCurve.IsNull()) {
        return opencascade::handle<Geom_Curve>();
    }
    return ModelProjector_OutlineDetectionHelper::GenerateCurve3d (new Geom2d_TrimmedCurve (aPCurve, theFirst, theLast),
                                                                   BRep_Tool::Surface (aFace), 1e-7);
}

// An edge is a seam if it is listed at least twice and always with the same face, as where a
// cylinder closes on itself: the faces F, F give true, while F, G or a lone F give false. IsSame
// ignores orientation, so the two uses may run in opposite directions.
bool ModelProjector_BRepProjectionGenerator::IsSeam (const TopoDS_Edge& theEdge) const
{
    auto anIt = myIncidenceMap.find (theEdge);
    if (anIt == myIncidenceMap.end() || anIt->second.size() < 2) {
        return false;
    }
    for (const TopoDS_Face& aFace : anIt->second) {
        if (!aFace.IsSame (anIt->second.front())) {
            return false;
        }
    }
    return true;
}

void ModelProjector_BRepProjectionGenerator::ProjectEdges (const TopoDS_Shape& theShape)
{
    // The pieces are projected side by side and added in the order of the
    // edges, as one after the other.
    struct Piece
    {
        opencascade::handle<Geom_Curve>   myCurve;
        TopoDS_Edge                       myEdge;
        double                            myFirst;
        double                            myLast;
        opencascade::handle<Geom2d_Curve> myProjected;
    };
    std::vector<Piece>         aPieces;
    TopTools_IndexedMapOfShape anEdges;
    // The map holds an edge shared by several faces once, so it is projected once. Its indices
    // start at 1.
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge&              anEdge = TopoDS::Edge (anEdges (i));
        double                          aFirst = 0.0, aLast = 0.0;
        opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull()) {
            aCurve = CurveFromPCurve (anEdge, aFirst, aLast);
        }
        if (aCurve.IsNull() || IsSeam (anEdge)) {
            continue;
        }
        // An edge that no silhouette has cut gets an empty list here and is taken whole. The
        // reference lets the sort below work in place on the stored list.
        std::vector<double>& aSplits = myEdgeParams[anEdge];
        if (aSplits.empty()) {
            aPieces.push_back (Piece {aCurve, anEdge, aFirst, aLast, nullptr});
            continue;
        }
        std::sort (aSplits.begin(), aSplits.end());
        // Pieces run between neighbouring values, so the outer ends must be in the list
        // themselves: 0, 0.4, 1 gives the pieces from 0 to 0.4 and from 0.4 to 1. Hence the sort
        // beforehand.
        for (size_t k = 0; k + 1 < aSplits.size(); ++k) {
            aPieces.push_back (Piece {aCurve, anEdge, aSplits[k], aSplits[k + 1], nullptr});
        }
    }
    // aPieces no longer grows at this point, so the references the tasks hold into it stay valid.
    ForEach (aPieces.size(), [&] (size_t i) {
        Piece& aPiece       = aPieces[i];
        aPiece.myProjected = ModelProjector_GeometryHelper::ProjectorPostProccess (
          ModelProjector_Projector::Project (aPiece.myCurve, myPlane, aPiece.myFirst, aPiece.myLast));
    });
    for (const Piece& aPiece : aPieces) {
        InsertEdge (aPiece.myProjected, aPiece.myCurve, aPiece.myEdge, aPiece.myFirst, aPiece.myLast);
    }
}

void ModelProjector_BRepProjectionGenerator::ProjectAndInsertEdge (const opencascade::handle<Geom_Curve>& theCurve,
                                                                   const TopoDS_Edge& theEdge, double theFirst, double theLast)
{
    InsertEdge (ModelProjector_GeometryHelper::ProjectorPostProccess (ModelProjector_Projector::Project (theCurve, myPlane, theFirst, theLast)),
                theCurve, theEdge, theFirst, theLast);
}

void ModelProjector_BRepProjectionGenerator::InsertEdge (const opencascade::handle<Geom2d_Curve>& theCurve2d,
                                                         const opencascade::handle<Geom_Curve>& theCurve, const TopoDS_Edge& theEdge,
                                                         double theFirst, double theLast)
{
    // A piece without a projected curve adds nothing to the collection.
    if (theCurve2d.IsNull()) {
        return;
    }
    ModelProjector_FaceVector aFaces;
    auto                      anIt = myIncidenceMap.find (theEdge);
    // An edge missing from the incidence map is still added, with an empty face list.
    if (anIt != myIncidenceMap.end()) {
        aFaces.assign (anIt->second.begin(), anIt->second.end());
    }
    // The 3D curve is trimmed to the same range as the projection, so both describe the same
    // piece, while theEdge remains the whole edge, even when it was cut into several pieces.
    myCollection.Add (boost::intrusive_ptr<ModelProjector_Edge> (new ModelProjector_Edge (
      theCurve2d, new Geom_TrimmedCurve (theCurve, theFirst, theLast, true, true), BRep_Tool::Tolerance (theEdge), theEdge, aFaces)));
}

// Section edges are taken over their full range, without the silhouette cuts, and get no list of
// faces. Their tolerance comes from the helper and not from the edge directly, as it does in
// InsertEdge.
void ModelProjector_BRepProjectionGenerator::ProjectSectionEdges (const NCollection_List<TopoDS_Shape>& theEdges)
{
    for (NCollection_List<TopoDS_Shape>::Iterator anIt (theEdges); anIt.More(); anIt.Next()) {
        const TopoDS_Edge&              anEdge = TopoDS::Edge (anIt.Value());
        double                          aFirst = 0.0, aLast = 0.0;
        opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull()) {
            continue;
        }
        opencascade::handle<Geom2d_Curve> aCurve2d =
          ModelProjector_GeometryHelper::ProjectorPostProccess (ModelProjector_Projector::Project (aCurve, myPlane, aFirst, aLast));
        myCollection.Add (boost::intrusive_ptr<ModelProjector_SectionEdge> (new ModelProjector_SectionEdge (
          aCurve2d, new Geom_TrimmedCurve (aCurve, aFirst, aLast, true, true),
          ModelProjector_ProjectionGeneratorHelper::GetSectionEdgeTolerance (anEdge), anEdge)));
    }
}

// Reads the collection as the last Perform left it, so that has to run first. Curves keep the
// order of the collection.
ModelData_ProjectedModel ModelProjector_BRepProjectionGenerator::GenerateProjectedModel()
{
    ModelProjector_SmoothEdgeDetectionVisitor aVisitor (myClassifier);
    ModelData_Curve2dVector                   aCurves;
    const bool                                aDiscard = myParameters.DiscardSmoothEdges();
    for (size_t i = 0; i < myCollection.NumOfPrjCurves(); ++i) {
        if (myCollection.GetVisibilityStatus (i) != ModelProjector_Curve::Visible) {
            continue;
        }
        // A curve the visitor accepts is dropped as smooth. The option is tested first, so with it
        // off the visitor is not asked; with it on, the visitor relies on the classes found while
        // loading.
        if (aDiscard && myCollection.Accept (i, aVisitor)) {
            continue;
        }
        aCurves.push_back (ModelData_Factory::Create (myCollection.Curve2dPrj (i)));
    }
    return ModelData_ProjectedModel (std::make_shared<ModelData_ProjectedModelImpl> (aCurves, ModelData_Plane (myPlane)));
}

} // namespace internal
} // namespace velto

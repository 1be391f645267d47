#ifndef _ModelProjector_BRepProjectionGenerator_HeaderFile
#define _ModelProjector_BRepProjectionGenerator_HeaderFile

#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>
#include <ModelProjector_OutlineDetectionHelper.hxx>
#include <ModelProjector_ProjectionGenerator.hxx>
#include <ModelProjector_ProjectionGeneratorCollection.hxx>
#include <ModelProjector_SmoothEdgeClassifier.hxx>

#include <Geom_Plane.hxx>
#include <NCollection_List.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Vec.hxx>

#include <memory>

namespace velto {
namespace internal {

class ModelProjector_FaceIntersectors;

//! The exact projection: B-rep edges, section lines and face silhouettes as
//! exact 2D curves, cut at their crossings and kept where a ray from their
//! middle meets no face in front.
class VELTO_EXPORT ModelProjector_BRepProjectionGenerator : public ModelProjector_ProjectionGenerator
{
public:
    ModelProjector_BRepProjectionGenerator();

    void LoadModel (const ModelData_Model& theModel) override;
    void LoadModel (const TopoDS_Shape& theShape);

    void Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane) override;
    void Perform (const TopoDS_Shape& theShape, const opencascade::handle<Geom_Plane>& thePlane);
    void Perform (const ModelData_Plane& thePlane) override;

    ModelData_ProjectedModel GenerateProjectedModel() override;

    //! Traces the silhouettes of the faces for the current plane, and the
    //! parameters at which they cut the edges.
    void TraceOutlines();
    void ProjectOutlines();
    void ProjectEdges (const TopoDS_Shape& theShape);
    void ProjectSectionEdges (const NCollection_List<TopoDS_Shape>& theEdges);
    void ProjectAndInsertEdge (const opencascade::handle<Geom_Curve>& theCurve, const TopoDS_Edge& theEdge, double theFirst,
                               double theLast);
    //! Adds an edge piece projected already (nothing for a null projection).
    void InsertEdge (const opencascade::handle<Geom2d_Curve>& theCurve2d, const opencascade::handle<Geom_Curve>& theCurve,
                     const TopoDS_Edge& theEdge, double theFirst, double theLast);

    //! A seam (the same face on both sides) is where a closed surface meets
    //! itself, not an edge of the drawing: it is not projected.
    bool IsSeam (const TopoDS_Edge& theEdge) const;

    //! Edges made by some modelling operations carry only curves on their
    //! faces; the drawing needs them all the same, so a 3D curve is built
    //! from the first face's curve. Null for a degenerated edge.
    opencascade::handle<Geom_Curve> CurveFromPCurve (const TopoDS_Edge& theEdge, double& theFirst, double& theLast) const;

    //! Whether the view runs along the face everywhere (a cylinder seen along
    //! its axis): every point of it is then on its silhouette, and its
    //! boundary already draws all of its projection. Tracing such a face
    //! follows rounding noise into thousands of stray pieces.
    static bool IsSeenEdgeOn (const TopoDS_Face& theFace, const gp_Vec& theView);
    //! As above for the theIndex-th face of the loaded shape, with its first
    //! grid normal kept from view to view.
    bool IsSeenEdgeOn (size_t theIndex, const TopoDS_Face& theFace, const gp_Vec& theView) const;

    size_t GetNumOfProjections() const { return myCollection.NumOfPrjCurves(); }

    ModelProjector_ProjectionGeneratorCollection& GetPrjGenCollection() { return myCollection; }
    ModelProjector_SmoothEdgeClassifier&          GetEdgeClassification() { return myClassifier; }
    const NCollection_List<TopoDS_Shape>&         SectionEdges() const { return mySectionEdges; }
    const ModelProjector_EdgeParamMap&            EdgeSplitParameters() const { return myEdgeParams; }

private:
    //! theTask (i) for i below theCount, side by side when concurrency is on.
    template <typename Task>
    void ForEach (size_t theCount, const Task& theTask) const;

    ModelProjector_ProjectionGeneratorCollection myCollection;
    //! Per face of the loaded shape (explorer order): whether it has a grid
    //! normal, and the first one (IsSeenEdgeOn).
    std::vector<std::pair<bool, gp_Vec>>         myFirstNormals;
    AlgoTopo_EdgeFaceIncidenceMap                myIncidenceMap;
    ModelProjector_EdgeParamMap                  myEdgeParams;
    ModelProjector_SmoothEdgeClassifier          myClassifier;
    NCollection_List<TopoDS_Shape>               mySectionEdges;
    TopoDS_Shape                                 myShape;
    opencascade::handle<Geom_Plane>              myPlane;
    double                                       myVisibilityCoeff = 0.0;
    //! The faces' ray intersectors, kept from view to view of one model.
    std::shared_ptr<ModelProjector_FaceIntersectors> myIntersectors;
    //! Distance below which two projected curves draw the same line.
    double                                       myCoincidenceTolerance = 0.001;
};

} // namespace internal
} // namespace velto

#endif

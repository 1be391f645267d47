/*
 * Projects a model onto planes by way of its mesh, in two stages. Loading does the work that does
 * not depend on a view: it meshes the model and keeps triangles, mesh edges, B-rep edges and, if
 * asked for, section lines. Performing then resets these kept curves for the given plane, gathers
 * the ones to draw, projects and intersects them and decides their visibility. One load can
 * therefore serve many planes.
 */
#include <ModelProjector_BRepPolyProjectionGenerator.hxx>

#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <ModelProjector_PolyIntersector.hxx>
#include <ModelProjector_PolyOutlineDetection.hxx>
#include <ModelProjector_PolyProjectionGenerator.hxx>
#include <ModelProjector_PolyProjector.hxx>
#include <ModelProjector_PolySectionEdgeExtractor.hxx>
#include <ModelProjector_PolySmoothEdgeClassifier.hxx>
#include <ModelProjector_PolyVisibilityDetection.hxx>

namespace velto {
namespace internal {

ModelProjector_BRepPolyProjectionGenerator::ModelProjector_BRepPolyProjectionGenerator()
    : myModel (ModelData_Model (static_cast<internal::ModelData_ModelImpl*> (nullptr))),
      myPlane (opencascade::handle<Geom_Plane>())
{
}

void ModelProjector_BRepPolyProjectionGenerator::LoadModel (const ModelData_Model& theModel)
{
    myModel = theModel;
    ModelAlgo_BRepMesher aMesher (ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true));
    // Has to come before the extraction below, which reads the triangles and edges of the mesh.
    aMesher.Compute (theModel, false);
    ModelProjector_PolyModelDataExtractor anExtractor (theModel);
    myEdges     = anExtractor.ExtractPolyEdges (myParameters.AllowConcurrency());
    myTriangles = anExtractor.ExtractTriangles (myParameters.AllowConcurrency());
    mySets      = std::move (anExtractor.TriangleSets());
    myShape     = ModelData_ShapeConverter::Convert (theModel);
    myBRepEdges = ModelProjector_PolySmoothEdgeClassifier::ExtractEdgesWithClassfication (myShape);
    if (myParameters.ProcessImplicitIntersections()) {
        mySectionEdges = ModelProjector_PolySectionEdgeExtractor::Perform (myTriangles, myParameters.AllowConcurrency());
    }
    myIsLoaded = true;
}

void ModelProjector_BRepPolyProjectionGenerator::Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane)
{
    LoadModel (theModel);
    Perform (thePlane);
}

void ModelProjector_BRepPolyProjectionGenerator::ResetPolyCurves()
{
    for (auto& anEdge : myEdges) {
        anEdge->Reset();
    }
    // Clears the type left from the previous plane, so that an old silhouette is not gathered
    // again. The detection at the end sets it anew and reads myPlane, which must already hold the
    // new plane.
    for (auto& anEdge : myEdges) {
        anEdge->SetType (ModelProjector_PolyCurve::None);
    }
    for (auto& aSection : mySectionEdges) {
        aSection->Reset();
    }
    for (auto& anEdge : myBRepEdges) {
        anEdge->Reset();
    }
    ModelProjector_PolyOutlineDetection::Perform (myPlane, myEdges);
}

void ModelProjector_BRepPolyProjectionGenerator::Perform (const ModelData_Plane& thePlane)
{
    myPlane = thePlane;
    // Without a loaded model the plane is still stored, but myResult stays as it was.
    if (!myIsLoaded) {
        return;
    }
    ResetPolyCurves();
    ModelProjector_PolyCurveVector aWork;
    // A mesh edge is drawn only as a silhouette; the other triangle sides are left out.
    for (const auto& anEdge : myEdges) {
        if (anEdge->Type() == ModelProjector_PolyCurve::Outline) {
            aWork.push_back (anEdge);
        }
    }
    aWork.insert (aWork.end(), myBRepEdges.begin(), myBRepEdges.end());
    aWork.insert (aWork.end(), mySectionEdges.begin(), mySectionEdges.end());
    ModelProjector_PolyProjector::Perform (myPlane, aWork);
    // The intersection step returns a new list, and visibility is decided on that list, not on the
    // uncut curves.
    aWork = ModelProjector_PolyIntersector::Perform (aWork, myParameters.AllowConcurrency());
    ModelProjector_PolyVisibilityDetection::Perform (myPlane, myTriangles, myParameters.AllowConcurrency(), aWork);
    myResult = std::move (aWork);
}

ModelData_ProjectedModel ModelProjector_BRepPolyProjectionGenerator::GenerateProjectedModel()
{
    return ModelProjector_MakePolyProjectedModel (myResult, myPlane, myParameters.DiscardSmoothEdges());
}

} // namespace internal
} // namespace velto

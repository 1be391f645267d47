#include <ModelProjector_PolyProjectionGenerator.hxx>

#include <ModelData_Factory.hxx>
#include <ModelData_ProjectedModelImpl.hxx>
#include <ModelProjector_PolyIntersector.hxx>
#include <ModelProjector_PolyOutlineDetection.hxx>
#include <ModelProjector_PolyProjector.hxx>
#include <ModelProjector_PolySectionEdgeExtractor.hxx>
#include <ModelProjector_PolySmoothEdgeClassifier.hxx>
#include <ModelProjector_PolyVisibilityDetection.hxx>

#include <GCE2d_MakeSegment.hxx>
#include <Geom_Plane.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace velto {
namespace internal {

ModelProjector_PolyProjectionGenerator::ModelProjector_PolyProjectionGenerator()
    : myModel (ModelData_Model (static_cast<internal::ModelData_ModelImpl*> (nullptr))),
      myPlane (opencascade::handle<Geom_Plane>())
{
}

void ModelProjector_PolyProjectionGenerator::LoadModel (const ModelData_Model& theModel)
{
    myModel = theModel;
    ModelProjector_PolyModelDataExtractor anExtractor (theModel);
    myEdges     = anExtractor.ExtractPolyEdges (myParameters.AllowConcurrency());
    myTriangles = anExtractor.ExtractTriangles (myParameters.AllowConcurrency());
    mySets      = std::move (anExtractor.TriangleSets());
    if (myParameters.ProcessImplicitIntersections()) {
        mySectionEdges = ModelProjector_PolySectionEdgeExtractor::Perform (myTriangles, myParameters.AllowConcurrency());
    }
    myIsLoaded = true;
}

void ModelProjector_PolyProjectionGenerator::Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane)
{
    LoadModel (theModel);
    Perform (thePlane);
}

void ModelProjector_PolyProjectionGenerator::ResetPolyCurves()
{
    myResult.clear();
    for (auto& anEdge : myEdges) {
        anEdge->Reset();
    }
    for (auto& anEdge : myEdges) {
        anEdge->SetType (ModelProjector_PolyCurve::None);
    }
    for (auto& aSection : mySectionEdges) {
        aSection->Reset();
    }
    ModelProjector_PolyOutlineDetection::Perform (myPlane, myEdges);
}

void ModelProjector_PolyProjectionGenerator::Perform (const ModelData_Plane& thePlane)
{
    myPlane = thePlane;
    if (!myIsLoaded) {
        return;
    }
    myResult.clear();
    for (auto& aSection : mySectionEdges) {
        aSection->Reset();
    }
    // Each edge is reset, classified and tested for the silhouette on its
    // own, so the edges split across threads. The reset's own silhouette
    // pass is left out: the pass after the classification marks the same
    // edges again.
    const gp_Vec aDirection (static_cast<const opencascade::handle<Geom_Plane>&> (myPlane)->Position().Direction());
    const double anAngle = myParameters.SmoothEdgeAngle();
    auto         aPrepare = [&] (size_t theBegin, size_t theEnd) {
        for (size_t e = theBegin; e < theEnd; ++e) {
            ModelProjector_PolyEdge& anEdge = *myEdges[e];
            anEdge.Reset();
            anEdge.SetType (ModelProjector_PolyCurve::None);
            ModelProjector_PolySmoothEdgeClassifier::ClassifyPolyEdge (anEdge, anAngle);
            if (ModelProjector_PolyOutlineDetection::IsOutline (aDirection, anEdge)) {
                anEdge.SetType (ModelProjector_PolyCurve::Outline);
            }
        }
    };
    if (myParameters.AllowConcurrency()) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, myEdges.size()),
                           [&] (const tbb::blocked_range<size_t>& theRange) { aPrepare (theRange.begin(), theRange.end()); });
    } else {
        aPrepare (0, myEdges.size());
    }
    ModelProjector_PolyCurveVector aWork;
    for (const auto& anEdge : myEdges) {
        if (anEdge->Type() != ModelProjector_PolyCurve::None) {
            aWork.push_back (anEdge);
        }
    }
    aWork.insert (aWork.end(), mySectionEdges.begin(), mySectionEdges.end());
    ModelProjector_PolyProjector::Perform (myPlane, aWork);
    aWork = ModelProjector_PolyIntersector::Perform (aWork, myParameters.AllowConcurrency());
    ModelProjector_PolyVisibilityDetection::Perform (myPlane, myTriangles, myParameters.AllowConcurrency(), aWork);
    myResult = std::move (aWork);
}

ModelData_ProjectedModel ModelProjector_PolyProjectionGenerator::GenerateProjectedModel()
{
    return ModelProjector_MakePolyProjectedModel (myResult, myPlane, myParameters.DiscardSmoothEdges());
}

ModelData_ProjectedModel ModelProjector_MakePolyProjectedModel (const ModelProjector_PolyCurveVector& theCurves,
                                                                const ModelData_Plane& thePlane, bool theDiscardSmooth)
{
    ModelData_Curve2dVector aCurves;
    for (const auto& aCurve : theCurves) {
        if (aCurve->Type() == ModelProjector_PolyCurve::None || aCurve->Visibility() != ModelProjector_Curve::Visible
            || (aCurve->Type() == ModelProjector_PolyCurve::SmoothEdge && theDiscardSmooth)
            || aCurve->FirstProjected().Distance (aCurve->SecondProjected()) <= 1e-6) {
            continue;
        }
        opencascade::handle<Geom2d_TrimmedCurve> aSegment = GCE2d_MakeSegment (aCurve->FirstProjected(), aCurve->SecondProjected()).Value();
        aCurves.push_back (ModelData_Factory::Create (aSegment));
    }
    return ModelData_ProjectedModel (std::make_shared<ModelData_ProjectedModelImpl> (aCurves, thePlane));
}

} // namespace internal
} // namespace velto

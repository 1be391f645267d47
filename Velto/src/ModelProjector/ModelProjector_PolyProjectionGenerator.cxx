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
    myEdges     = anExtractor.ExtractEdgeTable (myParameters.AllowConcurrency());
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
    for (auto& aSection : mySectionEdges) {
        aSection->Reset();
    }
}

void ModelProjector_PolyProjectionGenerator::Perform (const ModelData_Plane& thePlane)
{
    myPlane = thePlane;
    if (!myIsLoaded) {
        return;
    }
    ResetPolyCurves();
    // Each edge is classified and tested for the silhouette on its own, so
    // the edges split across threads; only the drawn ones become segments.
    const gp_Vec aDirection (static_cast<const opencascade::handle<Geom_Plane>&> (myPlane)->Position().Direction());
    const double anAngle = myParameters.SmoothEdgeAngle();
    const size_t aNbEdges = myEdges.myEdges.size();
    std::vector<ModelProjector_PolyCurve::SpecificType> aTypes (aNbEdges, ModelProjector_PolyCurve::None);
    auto aClassify = [&] (size_t theBegin, size_t theEnd) {
        for (size_t e = theBegin; e < theEnd; ++e) {
            const ModelProjector_PolyEdgeTable::Edge& anEdge = myEdges.myEdges[e];
            gp_Vec                                    aNormals[2];
            for (uint32_t k = 0; k < 2 && k < anEdge.myNbFaces; ++k) {
                const ModelData_BaseVector<float>& aN = myEdges.myNormals[anEdge.myFaces[k]];
                aNormals[k]                            = gp_Vec (aN.X(), aN.Y(), aN.Z());
            }
            if (ModelProjector_PolySmoothEdgeClassifier::IsSharpOrFree (anEdge.myNbFaces, aNormals[0], aNormals[1], anAngle)) {
                aTypes[e] = ModelProjector_PolyCurve::Edge;
            }
            if (ModelProjector_PolyOutlineDetection::IsOutline (aDirection, anEdge.myNbFaces, aNormals[0], aNormals[1])) {
                aTypes[e] = ModelProjector_PolyCurve::Outline;
            }
        }
    };
    if (myParameters.AllowConcurrency()) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNbEdges),
                           [&] (const tbb::blocked_range<size_t>& theRange) { aClassify (theRange.begin(), theRange.end()); });
    } else {
        aClassify (0, aNbEdges);
    }
    ModelProjector_PolyCurveVector aWork;
    for (size_t e = 0; e < aNbEdges; ++e) {
        if (aTypes[e] == ModelProjector_PolyCurve::None) {
            continue;
        }
        const ModelProjector_PolyEdgeTable::Edge& anEdge = myEdges.myEdges[e];
        const ModelData_IndexedTriangleSet&       aSet   = mySets[anEdge.mySet];
        const ModelData_Point&                    aP1    = aSet.Coordinate (anEdge.myFirstVertex);
        const ModelData_Point&                    aP2    = aSet.Coordinate (anEdge.mySecondVertex);
        aWork.push_back (boost::intrusive_ptr<ModelProjector_PolyCurve> (
          new ModelProjector_PolyCurve (gp_Pnt (aP1.X(), aP1.Y(), aP1.Z()), gp_Pnt (aP2.X(), aP2.Y(), aP2.Z()), aTypes[e])));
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

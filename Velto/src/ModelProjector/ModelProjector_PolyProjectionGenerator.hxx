#ifndef _ModelProjector_PolyProjectionGenerator_HeaderFile
#define _ModelProjector_PolyProjectionGenerator_HeaderFile

#include <ModelProjector_PolyModelDataExtractor.hxx>
#include <ModelProjector_ProjectionGenerator.hxx>

namespace velto {
namespace internal {

//! The mesh projection: free, sharp and silhouette mesh edges (and, on
//! request, the lines where bodies cross) as straight 2D segments, cut at
//! their crossings and kept where no triangle lies in front.
class VELTO_EXPORT ModelProjector_PolyProjectionGenerator : public ModelProjector_ProjectionGenerator
{
public:
    ModelProjector_PolyProjectionGenerator();

    void LoadModel (const ModelData_Model& theModel) override;
    void Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane) override;
    void Perform (const ModelData_Plane& thePlane) override;
    ModelData_ProjectedModel GenerateProjectedModel() override;

    //! Clears the last view's segments and the section lines' projections.
    void ResetPolyCurves();

    const ModelProjector_PolyCurveVector& Result() const { return myResult; }
    const ModelProjector_PolyCurveVector& SectionEdges() const { return mySectionEdges; }

private:
    ModelData_Model                  myModel;
    ModelData_Plane                  myPlane;
    ModelProjector_PolyEdgeTable     myEdges;
    ModelProjector_TriangleSetVector mySets;
    ModelProjector_TriangleVector    myTriangles;
    ModelProjector_PolyCurveVector   mySectionEdges;
    ModelProjector_PolyCurveVector   myResult;
};

//! The result of a mesh projection: the drawn, visible segments longer than
//! 1e-6, smooth ones left out when asked.
ModelData_ProjectedModel ModelProjector_MakePolyProjectedModel (const ModelProjector_PolyCurveVector& theCurves,
                                                                const ModelData_Plane& thePlane, bool theDiscardSmooth);

} // namespace internal
} // namespace velto

#endif

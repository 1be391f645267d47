#ifndef _ModelProjector_BRepPolyProjectionGenerator_HeaderFile
#define _ModelProjector_BRepPolyProjectionGenerator_HeaderFile

#include <ModelProjector_PolyModelDataExtractor.hxx>
#include <ModelProjector_ProjectionGenerator.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! Projects a B-rep model through its meshes: the B-rep edges along their
//! mesh polygons, the mesh silhouettes and, on request, the lines where
//! bodies cross; visibility is decided against the triangles.
class VELTO_EXPORT ModelProjector_BRepPolyProjectionGenerator : public ModelProjector_ProjectionGenerator
{
public:
    ModelProjector_BRepPolyProjectionGenerator();

    //! Meshes the model first: parts with a B-rep and no mesh get one.
    void LoadModel (const ModelData_Model& theModel) override;
    void Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane) override;
    void Perform (const ModelData_Plane& thePlane) override;
    ModelData_ProjectedModel GenerateProjectedModel() override;

    void ResetPolyCurves();

    const ModelProjector_PolyCurveVector& Result() const { return myResult; }
    const ModelProjector_PolyCurveVector& BRepEdges() const { return myBRepEdges; }

private:
    ModelData_Model                  myModel;
    ModelData_Plane                  myPlane;
    TopoDS_Shape                     myShape;
    ModelProjector_PolyEdgeVector    myEdges;
    ModelProjector_TriangleSetVector mySets;
    ModelProjector_TriangleVector    myTriangles;
    ModelProjector_PolyCurveVector   myBRepEdges;
    ModelProjector_PolyCurveVector   mySectionEdges;
    ModelProjector_PolyCurveVector   myResult;
};

} // namespace internal
} // namespace velto

#endif

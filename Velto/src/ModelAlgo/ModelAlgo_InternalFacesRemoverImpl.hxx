#ifndef _ModelAlgo_InternalFacesRemoverImpl_HeaderFile
#define _ModelAlgo_InternalFacesRemoverImpl_HeaderFile

#include <Base_ShapeHash.hxx>
#include <ModelData_Model.hxx>
#include <ModelSimplifier_FaceData.hxx>

#include <BVH_Geometry.hxx>
#include <TopoDS_Face.hxx>

#include <deque>
#include <memory>
#include <unordered_map>

namespace velto {
namespace internal {

//! The state of one internal faces removal: the face occurrences of the
//! source model, the visibility of each placed face and the hierarchy of
//! all the placed faces' triangles.
class VELTO_EXPORT ModelAlgo_InternalFacesRemoverImpl
{
public:
    typedef std::unordered_map<TopoDS_Face, bool, UnorientedShapeMapHash, UnorientedShapeMapEqual> FaceVisibilityMap;

    //! Collects the face occurrences and builds the triangle hierarchy.
    void SetSourceModel (const ModelData_Model& theModel);

    //! The model without the faces that cannot be seen.
    ModelData_Model Perform (const ModelData_Model& theModel);

    //! The spacing of the samples for the source model.
    double Spacing() const;

public:
    double                                   myAngularTolerance        = 0.28;
    double                                   myLinearTolerance         = 0.01;
    bool                                     myIsLinearToleranceRelative = true;
    ModelData_Model                          mySourceModel;
    std::deque<ModelSimplifier_FaceData>     myFaces;
    FaceVisibilityMap                        myVisibility;
    std::unique_ptr<BVH_Geometry<double, 3> > myHierarchy;
    size_t                                   myNbTracedRays = 0; //!< by the last Perform
};

} // namespace internal
} // namespace velto

#endif

#ifndef _ModelAlgo_InternalFacesRemover_HeaderFile
#define _ModelAlgo_InternalFacesRemover_HeaderFile

#include <ModelAlgo_ModelSimplifierTool.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelAlgo_InternalFacesRemoverImpl;
}

//! A simplification tool that returns a new model without the B-rep faces
//! that cannot be seen from outside: every face occurrence is sampled, rays
//! are cast from the samples (over the half space in front of faces of
//! closed shells, over all directions otherwise), and a face stays when one
//! ray of one of its occurrences leaves the model without meeting another
//! face. Faces are meshed for the test as needed and unmeshed afterwards.
class VELTO_EXPORT ModelAlgo_InternalFacesRemover : public ModelAlgo_ModelSimplifierTool
{
public:
    //! Angular tolerance 0.28 rad (52 directions per sample), sample spacing
    //! 0.01 of the model box's diagonal.
    ModelAlgo_InternalFacesRemover();

    //! The angle between neighbouring ray directions, in radians (expected
    //! between 0 and pi).
    double AngularTolerance() const;
    void   SetAngularTolerance (double theValue);

    //! The spacing of the sample points: absolute, or a fraction of the
    //! model box's diagonal when relative.
    double LinearTolerance() const;
    void   SetLinearTolerance (double theValue);
    bool   IsLinearToleranceRelative() const;
    void   SetIsLinearToleranceRelative (bool theValue);

    ModelData_Model Perform (const ModelData_Model& theModel) const override;

private:
    std::shared_ptr<internal::ModelAlgo_InternalFacesRemoverImpl> myImpl;
};

} // namespace velto

#endif

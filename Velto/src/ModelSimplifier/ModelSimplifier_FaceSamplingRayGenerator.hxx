#ifndef _ModelSimplifier_FaceSamplingRayGenerator_HeaderFile
#define _ModelSimplifier_FaceSamplingRayGenerator_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Ax1.hxx>

#include <vector>

namespace velto {
namespace internal {

struct ModelSimplifier_FaceData;

//! The rays by which a face occurrence is seen: from each sample point of
//! the face, directions of a spiral turned so that its pole is the outward
//! normal, over the half space in front of a face of a closed shell, over
//! the whole sphere otherwise.
class VELTO_EXPORT ModelSimplifier_FaceSamplingRayGenerator
{
public:
    ModelSimplifier_FaceSamplingRayGenerator (const ModelSimplifier_FaceData& theFace, double theAngularTolerance,
                                              double theSpacing);

    //! The number of directions over the whole sphere for an angular
    //! tolerance: the caps of that angular radius the sphere holds.
    static unsigned long NumberOfDirections (double theAngularTolerance);

    //! All samples' first rays (along their normals), then all their second
    //! rays, and so on.
    std::vector<gp_Ax1> Generate() const;

private:
    const ModelSimplifier_FaceData* myFace;
    double                          myAngularTolerance;
    double                          mySpacing;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _ModelSimplifier_SpiralRayGenerator_HeaderFile
#define _ModelSimplifier_SpiralRayGenerator_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Directions spread evenly over the sphere (or over the half space in
//! front of the frame's main direction) by the generalised spiral of Saff
//! and Kuijlaars; the first direction is the main direction.
class VELTO_EXPORT ModelSimplifier_SpiralRayGenerator
{
public:
    ModelSimplifier_SpiralRayGenerator (const gp_Ax2& theFrame, unsigned long theCount, bool theFullSphere);

    //! theCount rays from the frame's origin.
    std::vector<gp_Ax1> Generate() const;

private:
    gp_Ax2        myFrame;
    unsigned long myCount;
    bool          myIsFullSphere;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _ModelSimplifier_FaceVisibilityTester_HeaderFile
#define _ModelSimplifier_FaceVisibilityTester_HeaderFile

#include <Base_Macro.hxx>

#include <BVH_Geometry.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax1.hxx>

namespace velto {
namespace internal {

struct ModelSimplifier_FaceData;

//! Whether a face occurrence can be seen from outside: its rays are traced
//! through the hierarchy of the model's triangles (objects of the kind
//! ModelSimplifier_TriangleBVHWrapper, the tree built already), and the face
//! is visible as soon as one ray meets no triangle of another face or
//! placement. A face that casts no ray counts as visible.
class VELTO_EXPORT ModelSimplifier_FaceVisibilityTester
{
public:
    ModelSimplifier_FaceVisibilityTester (const ModelSimplifier_FaceData& theFace, BVH_Geometry<double, 3>& theHierarchy,
                                          double theAngularTolerance, double theSpacing);

    void Perform();

    bool IsVisible() const { return myIsVisible; }

    //! The rays traced by the last Perform (it stops at the first escaping
    //! one).
    size_t NbTracedRays() const { return myNbTraced; }

    //! Whether the ray meets a triangle that does not belong to theFace in
    //! its own placement.
    static bool IsBlocked (const gp_Ax1& theRay, const TopoDS_Face& theFace, BVH_Geometry<double, 3>& theHierarchy);

private:
    const ModelSimplifier_FaceData* myFace;
    BVH_Geometry<double, 3>*        myHierarchy;
    double                          myAngularTolerance;
    double                          mySpacing;
    bool                            myIsVisible;
    size_t                          myNbTraced;
};

} // namespace internal
} // namespace velto

#endif

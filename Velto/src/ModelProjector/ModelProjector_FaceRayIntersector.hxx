#ifndef _ModelProjector_FaceRayIntersector_HeaderFile
#define _ModelProjector_FaceRayIntersector_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <TopAbs_State.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>

#include <memory>
#include <vector>

class BRepAdaptor_Surface;
class BRepTopAdaptor_FClass2d;
class Bnd_BoundSortBox;
class IntCurveSurface_HInter;
class IntCurveSurface_ThePolyhedronOfHInter;
class gp_Lin;
class gp_Pnt2d;

namespace velto {
namespace internal {

//! Answers whether a ray meets one face beyond a distance, exactly as the
//! kernel's IntCurvesFace_Intersector (tolerance 1e-7, restricted surface,
//! boundary tolerance on, line parameters 0 to 1e20) reports the hits.
//! The kernel classifies every hit of the line with the face before it looks
//! at the hit's parameter; the ray's own face, met at the ray's origin on the
//! face's boundary, then costs an exact classification (the polygon test
//! cannot decide at the boundary) for a hit that can never hide. Here the
//! same hits (same surface intersection, same clipping) are classified with
//! the same classifiers and tolerances, but only those far enough to hide,
//! and only until one does.
//! One object serves one thread at a time (the surface adaptor and the box
//! sorter keep caches).
class VELTO_EXPORT ModelProjector_FaceRayIntersector
{
public:
    explicit ModelProjector_FaceRayIntersector (const TopoDS_Face& theFace);
    ~ModelProjector_FaceRayIntersector();

    const TopoDS_Face& Face() const { return myFace; }

    //! Whether the face meets theLine, at a line parameter in [0, 1e20]
    //! above theThreshold, IN the face or ON its boundary.
    bool Hides (const gp_Lin& theLine, double theThreshold);

private:
    struct EdgeCurve
    {
        opencascade::handle<Geom_Curve> myCurve;
        double                          myFirst;
        double                          myLast;
    };

    //! The kernel's state of a hit with the boundary tolerance on; false in
    //! theIsDefined where the kernel's test throws (an edge without 3D curve).
    //! Set up at the first ray: many faces of a view have none that gets
    //! past the depth test, and a free-form face's polyhedron is large.
    void Prepare();

    TopAbs_State Classify (const gp_Pnt2d& theUV, const gp_Pnt& thePoint, bool& theIsDefined);

    //! The kernel's answer once its boundary test has thrown: the same hits
    //! classified without tolerance.
    bool HidesWithoutTolerance (const IntCurveSurface_HInter& theHits, double theFirst, double theLast, double theThreshold);

    TopoDS_Face                                            myFace;
    opencascade::handle<BRepAdaptor_Surface>               mySurface;
    std::unique_ptr<IntCurveSurface_ThePolyhedronOfHInter> myPolyhedron;
    std::unique_ptr<Bnd_BoundSortBox>                      myBoxSorter;
    std::unique_ptr<BRepTopAdaptor_FClass2d>               myClassifier;      //!< at the smallest tolerance
    std::unique_ptr<BRepTopAdaptor_FClass2d>               myWideClassifier;  //!< at the largest edge tolerance
    std::unique_ptr<BRepTopAdaptor_FClass2d>               myPlainClassifier; //!< no tolerance, after a throw
    std::vector<EdgeCurve>                                 myEdges;
    double                                                 myMinTol2d     = 0.0;
    double                                                 myMaxTol2d     = 0.0;
    double                                                 myMaxTol3d     = 0.0;
    double                                                 myBoxMin[3]    = {0.0, 0.0, 0.0};
    double                                                 myBoxMax[3]    = {0.0, 0.0, 0.0};
    double                                                 myBoxMargin    = 0.0;
    bool                                                   myHasBox       = false;
    bool                                                   myIsPrepared   = false;
    bool                                                   myIsReady      = false;
    bool                                                   myCanThrow     = false;
};

} // namespace internal
} // namespace velto

#endif

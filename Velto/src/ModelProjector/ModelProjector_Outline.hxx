/*
 * Ties a projected curve to the face it was traced on and to its course in that face's parameter
 * space, so later steps can go back from the curve to the surface.
 */
#ifndef _ModelProjector_Outline_HeaderFile
#define _ModelProjector_Outline_HeaderFile

#include <ModelProjector_Curve.hxx>

#include <TopoDS_Face.hxx>

namespace velto {
namespace internal {

//! A silhouette of a face: where the surface turns away from the viewer.
class ModelProjector_Outline : public ModelProjector_Curve
{
public:
    // The first three arguments go straight to the base class. The 2D curve may be a null handle:
    // outline detection creates its outlines that way, with a 3D curve alone.
    ModelProjector_Outline (const opencascade::handle<Geom2d_Curve>& theCurve2d,
                            const opencascade::handle<Geom_Curve>&   theCurve,
                            double                                   theTolerance,
                            const opencascade::handle<Geom2d_Curve>& theCurveOnFace,
                            const TopoDS_Face&                       theFace)
        : ModelProjector_Curve (theCurve2d, theCurve, theTolerance), myCurveOnFace (theCurveOnFace), myFace (theFace)
    {
    }

    // Copies the handles and the face reference, so both outlines share the same underlying
    // geometry.
    ModelProjector_Outline (const ModelProjector_Outline& theOther)
        : ModelProjector_Curve (theOther), myCurveOnFace (theOther.myCurveOnFace), myFace (theOther.myFace)
    {
    }

    //! The silhouette in the face's (u, v) space.
    const opencascade::handle<Geom2d_Curve>& CurveOnFace() const { return myCurveOnFace; }
    const TopoDS_Face&                       Face() const { return myFace; }

private:
    opencascade::handle<Geom2d_Curve> myCurveOnFace;
    TopoDS_Face                       myFace;
};

} // namespace internal
} // namespace velto

#endif

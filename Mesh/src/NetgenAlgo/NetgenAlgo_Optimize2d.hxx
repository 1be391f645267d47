#ifndef _NetgenAlgo_Optimize2d_HeaderFile
#define _NetgenAlgo_Optimize2d_HeaderFile

#include <Base_Macro.hxx>

#include <ShapeAnalysis_Surface.hxx>
#include <gp_Pnt2d.hxx>
#include <TopoDS_Face.hxx>

#include <meshing.hpp>

namespace velto {
namespace internal {

//! Netgen's surface optimiser on one B-rep face: points the optimiser moves
//! are projected back onto the face's surface, and normals follow the face's
//! orientation. Projections work to 1e-7; a point further than 1.0 from the
//! surface counts as not projected.
class VELTO_EXPORT NetgenAlgo_Optimize2d : public netgen::MeshOptimize2d
{
public:
    explicit NetgenAlgo_Optimize2d (const TopoDS_Face& theFace);

    void ProjectPoint (int theSurface, netgen::Point<3>& thePoint) const override;
    int  ProjectPointGI (int theSurface, netgen::Point<3>& thePoint, netgen::PointGeomInfo& theInfo) const override;
    //! Leaves the point as it is.
    void ProjectPoint2 (int theSurface1, int theSurface2, netgen::Point<3>& thePoint) const override;
    int  CalcPointGeomInfo (int theSurface, netgen::PointGeomInfo& theInfo, const netgen::Point<3>& thePoint) const override;
    void GetNormalVector (int theSurface, const netgen::Point<3>& thePoint, netgen::PointGeomInfo& theInfo,
                          netgen::Vec<3>& theNormal) const override;
    void GetNormalVector (int theSurface, const netgen::Point<3>& thePoint, netgen::Vec<3>& theNormal) const override;

    //! theInfo's (u, v) of the projection of thePoint and, with
    //! theEvaluate, the surface point there in theResult.
    bool Project (const netgen::Point<3>& thePoint, netgen::Point<3>& theResult, netgen::PointGeomInfo& theInfo,
                  bool theEvaluate) const;

    //! The same, searching from theStart's (u, v).
    bool Project (const netgen::Point<3>& thePoint, const netgen::PointGeomInfo& theStart, netgen::Point<3>& theResult,
                  netgen::PointGeomInfo& theInfo, bool theEvaluate) const;

private:
    //! theUV into theInfo (and the surface point there); the gap test of the
    //! projection that gave it.
    bool Projected (const gp_Pnt2d& theUV, netgen::Point<3>& theResult, netgen::PointGeomInfo& theInfo, bool theEvaluate) const;

    void Normal (const netgen::PointGeomInfo& theInfo, netgen::Vec<3>& theNormal) const;

private:
    Handle (ShapeAnalysis_Surface) mySurface;
    bool                           myIsReversed;
};

} // namespace internal
} // namespace velto

#endif

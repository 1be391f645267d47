#ifndef _ModelProjector_SimilarCurveEliminator_HeaderFile
#define _ModelProjector_SimilarCurveEliminator_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>

#include <cstddef>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

class ModelProjector_ProjectionGeneratorCollection;

//! Chooses which of several nearly coincident curves to drop.
class VELTO_EXPORT ModelProjector_SimilarCurveEliminator
{
public:
    //! Groups the similar pairs; each group lists the indices to delete (the
    //! member added last to a group stays).
    std::vector<std::vector<size_t>> PrepareToDelete (const std::vector<std::pair<size_t, size_t>>& theSimilarPairs) const;

    //! Drops the projected outline pieces that other pieces already draw:
    //! a visible one under visible pieces, a hidden one under pieces at the
    //! same depth (a silhouette that runs along a tangent edge of its face or
    //! along an edge between two faces of one torus, a second trace over part
    //! of an earlier one), however the pieces are cut. Edges always stay
    //! (the kernel's drawing keeps coincident edges of touching bodies too).
    //! theTolerance is the distance in the plane and in depth below which two
    //! points count as one. Returns the pieces dropped.
    size_t RemoveRepeatedOutlines (ModelProjector_ProjectionGeneratorCollection& theCollection, double theTolerance) const;

    //! The distance from a point to a curve, its ends included, and the
    //! parameter of the nearest point.
    static double DistanceToCurve (const gp_Pnt2d& thePoint, const opencascade::handle<Geom2d_Curve>& theCurve, double& theParameter);
};

} // namespace internal
} // namespace velto

#endif

#ifndef _ModelProjector_SimilarCurveEliminator_HeaderFile
#define _ModelProjector_SimilarCurveEliminator_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>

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

    //! Drops the projected outline pieces that another piece already draws:
    //! a visible one under another visible piece, a hidden one under a piece
    //! at the same depth (a silhouette that runs along a tangent edge of its
    //! face, a second trace over part of an earlier one). Edges always stay (the kernel's drawing keeps coincident edges of
    //! touching bodies too). theTolerance is the distance in the plane and in
    //! depth below which two points count as one. Returns the pieces dropped.
    size_t RemoveRepeatedOutlines (ModelProjector_ProjectionGeneratorCollection& theCollection, double theTolerance) const;

    //! True when every point of theCurve lies within theTolerance of theOther
    //! (its ends and interior samples).
    static bool IsCoveredBy (const opencascade::handle<Geom2d_Curve>& theCurve, const opencascade::handle<Geom2d_Curve>& theOther,
                             double theTolerance);
};

} // namespace internal
} // namespace velto

#endif

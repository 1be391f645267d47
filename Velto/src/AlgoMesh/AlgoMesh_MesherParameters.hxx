#ifndef _AlgoMesh_MesherParameters_HeaderFile
#define _AlgoMesh_MesherParameters_HeaderFile

#include <Base_Macro.hxx>

#include <GeomAbs_Shape.hxx>

namespace velto {
namespace internal {

//! The face mesher's tuning record, read by every stage and shared read-only
//! while faces are meshed in parallel.
class VELTO_EXPORT AlgoMesh_MesherParameters
{
public:
    //! No chordal limit (the largest double), an angle of pi, concurrency
    //! from the global setting, cuts where the surface is not C1 and then not
    //! C2, minimal cells of a thousandth of the domain, the face budget of
    //! the setting.
    AlgoMesh_MesherParameters();

    //! Largest distance between a surface or curve and its mesh, model units.
    double ChordalDeflection;
    //! Largest angle between neighbouring mesh elements or tangents, radians.
    double AngularDeflection;
    //! Whether a stage of two items or more runs them in parallel.
    bool AllowConcurrency;
    //! Continuity below which a face's domain is cut first.
    GeomAbs_Shape FirstSplitContinuity;
    //! Continuity below which the rectangular mesher cuts each piece again.
    GeomAbs_Shape SecondSplitContinuity;
    //! Minimal cell size as a fraction of the domain's width and height.
    double RelativeMinSize;
    //! Whether a face that cannot be meshed is an ERROR; a caller that
    //! meshes such faces another way turns this off (they are then logged
    //! at debug level).
    bool ReportsFailedFaces;
    //! Seconds the mesher may spend on one face, and on the samples of one
    //! edge (AlgoMesh_FaceBudget); infinite for no bound.
    double FaceBudget;
};

} // namespace internal
} // namespace velto

#endif

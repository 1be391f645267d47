/*
 * Gives a new parameter record its starting values. Concurrency and the face budget are read once,
 * at construction, so a record already made keeps its own when the settings change later.
 */
#include <AlgoMesh_MesherParameters.hxx>

#include <AlgoMesh_FaceBudget.hxx>
#include <Base_Settings.hxx>

#include <cfloat>

namespace velto {
namespace internal {

AlgoMesh_MesherParameters::AlgoMesh_MesherParameters()
    : ChordalDeflection (DBL_MAX),
      AngularDeflection (3.141592653589793),
      AllowConcurrency (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, false)),
      FirstSplitContinuity (GeomAbs_C1),
      SecondSplitContinuity (GeomAbs_C2),
      RelativeMinSize (0.001),
      ReportsFailedFaces (true),
      FaceBudget (AlgoMesh_FaceBudget::DefaultSeconds())
{
}

} // namespace internal
} // namespace velto

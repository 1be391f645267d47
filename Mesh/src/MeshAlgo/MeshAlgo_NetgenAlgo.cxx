/*
 * Runs a new MeshAlgo_NetgenMesher per call, configured fully before Compute starts.
 */
#include <MeshAlgo_NetgenAlgo.hxx>

#include <MeshAlgo_NetgenMesher.hxx>

namespace velto {
namespace internal {

MeshAlgo_NetgenAlgo::~MeshAlgo_NetgenAlgo()
{}

bool MeshAlgo_NetgenAlgo::Compute (const TopoDS_Shape& theShape, Mesh_SMDS& theMesh, Base_ProgressStatus& theStatus)
{
    MeshAlgo_NetgenMesher aMesher (theShape);
    aMesher.SetParameters (myParameters);
    aMesher.ProgressStatus() = theStatus;
    // Both handles share one data object, so results reach the caller directly.
    aMesher.MeshData() = theMesh;
    return aMesher.Compute();
}

} // namespace internal
} // namespace velto

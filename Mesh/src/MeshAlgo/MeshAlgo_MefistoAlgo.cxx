/*
 * Runs a new MeshAlgo_MefistoMesher per call, handing it the stored limits, the status and the
 * mesh before Compute starts.
 */
#include <MeshAlgo_MefistoAlgo.hxx>

#include <MeshAlgo_MefistoMesher.hxx>

namespace velto {
namespace internal {

MeshAlgo_MefistoAlgo::~MeshAlgo_MefistoAlgo()
{}

bool MeshAlgo_MefistoAlgo::Compute (const TopoDS_Shape& theShape, Mesh_SMDS& theMesh, Base_ProgressStatus& theStatus)
{
    MeshAlgo_MefistoMesher aMesher (theShape);
    aMesher.myGlobAbsMaxSize = myParameters.myGlobAbsMaxSize;
    aMesher.myGlobRelMaxSize = myParameters.myGlobRelMaxSize;
    aMesher.myLocRelMaxSize  = myParameters.myLocRelMaxSize;
    aMesher.ProgressStatus() = theStatus;
    // This copy shares theMesh's data object, so the caller sees the results without copying back.
    aMesher.MeshData()       = theMesh;
    return aMesher.Compute();
}

} // namespace internal
} // namespace velto

#ifndef _MeshAlgo_NetgenAlgo_HeaderFile
#define _MeshAlgo_NetgenAlgo_HeaderFile

#include <MeshAlgo_NetgenFactory.hxx>

namespace velto {
namespace internal {

//! One body's Netgen run for the B-rep mesher.
class VELTO_EXPORT MeshAlgo_NetgenAlgo : public Base_MeshAlgoFactoryImpl::Algo
{
public:
    explicit MeshAlgo_NetgenAlgo (const MeshAlgo_NetgenFactory::Parameters& theParameters) : myParameters (theParameters) {}
    ~MeshAlgo_NetgenAlgo() override;

    //! Meshes theShape into theMesh (whose data the run shares), reporting
    //! into theStatus, whose cancellation stops the run with false.
    bool Compute (const TopoDS_Shape& theShape, Mesh_SMDS& theMesh, Base_ProgressStatus& theStatus) override;

    const MeshAlgo_NetgenFactory::Parameters& Parameters() const { return myParameters; }

private:
    MeshAlgo_NetgenFactory::Parameters myParameters;
};

} // namespace internal
} // namespace velto

#endif

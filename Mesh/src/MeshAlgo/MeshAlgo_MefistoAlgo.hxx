#ifndef _MeshAlgo_MefistoAlgo_HeaderFile
#define _MeshAlgo_MefistoAlgo_HeaderFile

#include <MeshAlgo_MefistoFactory.hxx>

namespace velto {
namespace internal {

//! One body's Mefisto run for the B-rep mesher.
class VELTO_EXPORT MeshAlgo_MefistoAlgo : public Base_MeshAlgoFactoryImpl::Algo
{
public:
    explicit MeshAlgo_MefistoAlgo (const MeshAlgo_MefistoFactory::Parameters& theParameters) : myParameters (theParameters) {}
    ~MeshAlgo_MefistoAlgo() override;

    //! Meshes theShape's faces into theMesh (whose data the run shares),
    //! reporting per face into theStatus, whose cancellation stops the run
    //! with false.
    bool Compute (const TopoDS_Shape& theShape, Mesh_SMDS& theMesh, Base_ProgressStatus& theStatus) override;

    const MeshAlgo_MefistoFactory::Parameters& Parameters() const { return myParameters; }

private:
    MeshAlgo_MefistoFactory::Parameters myParameters;
};

} // namespace internal
} // namespace velto

#endif

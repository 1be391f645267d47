#ifndef _MeshAlgo_MefistoFactoryImpl_HeaderFile
#define _MeshAlgo_MefistoFactoryImpl_HeaderFile

#include <MeshAlgo_MefistoFactory.hxx>
#include <Mesh_AlgoFactoryImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT MeshAlgo_MefistoFactoryImpl : public Mesh_AlgoFactoryImpl
{
public:
    ~MeshAlgo_MefistoFactoryImpl() override;

    //! A Mefisto algorithm with a copy of the current parameters.
    std::shared_ptr<Algo> CreateAlgo() const override;

public:
    MeshAlgo_MefistoFactory::Parameters myParameters;
};

} // namespace internal
} // namespace velto

#endif

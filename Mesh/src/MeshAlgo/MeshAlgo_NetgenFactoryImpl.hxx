#ifndef _MeshAlgo_NetgenFactoryImpl_HeaderFile
#define _MeshAlgo_NetgenFactoryImpl_HeaderFile

#include <MeshAlgo_NetgenFactory.hxx>
#include <Mesh_AlgoFactoryImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT MeshAlgo_NetgenFactoryImpl : public Mesh_AlgoFactoryImpl
{
public:
    ~MeshAlgo_NetgenFactoryImpl() override;

    //! A Netgen algorithm with a copy of the current parameters.
    std::shared_ptr<Algo> CreateAlgo() const override;

public:
    MeshAlgo_NetgenFactory::Parameters myParameters;
};

} // namespace internal
} // namespace velto

#endif

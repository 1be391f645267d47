/*
 * Makes Netgen meshing algorithms: every CreateAlgo call allocates a fresh one through
 * Base_Allocator and passes it the factory's current myParameters.
 */
#include <MeshAlgo_NetgenFactoryImpl.hxx>

#include <Base_Allocator.hxx>
#include <MeshAlgo_NetgenAlgo.hxx>

namespace velto {
namespace internal {

MeshAlgo_NetgenFactoryImpl::~MeshAlgo_NetgenFactoryImpl()
{}

std::shared_ptr<Base_MeshAlgoFactoryImpl::Algo> MeshAlgo_NetgenFactoryImpl::CreateAlgo() const
{
    return std::allocate_shared<MeshAlgo_NetgenAlgo> (Base_Allocator<MeshAlgo_NetgenAlgo>(), myParameters);
}

} // namespace internal
} // namespace velto

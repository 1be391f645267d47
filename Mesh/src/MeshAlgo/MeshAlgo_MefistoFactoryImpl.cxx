/*
 * Builds a new algorithm on each call from the parameters held then, so later changes do not reach
 * algorithms already made.
 */
#include <MeshAlgo_MefistoFactoryImpl.hxx>

#include <Base_Allocator.hxx>
#include <MeshAlgo_MefistoAlgo.hxx>

namespace velto {
namespace internal {

MeshAlgo_MefistoFactoryImpl::~MeshAlgo_MefistoFactoryImpl()
{}

std::shared_ptr<Base_MeshAlgoFactoryImpl::Algo> MeshAlgo_MefistoFactoryImpl::CreateAlgo() const
{
    return std::allocate_shared<MeshAlgo_MefistoAlgo> (Base_Allocator<MeshAlgo_MefistoAlgo>(), myParameters);
}

} // namespace internal
} // namespace velto

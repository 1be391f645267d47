/*
 * Creates the factory's shared implementation object and writes parameters into it.
 */
#include <MeshAlgo_MefistoFactory.hxx>

#include <Base_Allocator.hxx>
#include <MeshAlgo_MefistoFactoryImpl.hxx>

namespace velto {

MeshAlgo_MefistoFactory::MeshAlgo_MefistoFactory()
    : internal::Base_MeshAlgoFactory (std::allocate_shared<internal::MeshAlgo_MefistoFactoryImpl> (
          Base_Allocator<internal::MeshAlgo_MefistoFactoryImpl>()))
{}

void MeshAlgo_MefistoFactory::SetParameters (const Parameters& theParameters)
{
    // The cast relies on the constructor having installed a MeshAlgo_MefistoFactoryImpl as the
    // implementation.
    static_cast<internal::MeshAlgo_MefistoFactoryImpl*> (Impl())->myParameters = theParameters;
}

} // namespace velto

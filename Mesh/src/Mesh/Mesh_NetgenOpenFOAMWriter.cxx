/*
 * Creates the OpenFOAM implementation and stores the provider and compression settings in it,
 * where they stay in force for later writes until changed.
 */
#include <Mesh_NetgenOpenFOAMWriter.hxx>

#include <Base_Allocator.hxx>
#include <Mesh_NetgenOpenFOAMWriterImpl.hxx>

namespace velto {

Mesh_NetgenOpenFOAMWriter::Mesh_NetgenOpenFOAMWriter()
    : Mesh_NetgenBaseWriter (std::allocate_shared<internal::Mesh_NetgenOpenFOAMWriterImpl> (Base_Allocator<internal::Mesh_NetgenOpenFOAMWriterImpl>()))
{}

void Mesh_NetgenOpenFOAMWriter::SetBCProvider (const std::shared_ptr<Mesh_NetgenOpenFOAMBCProvider>& theProvider)
{
    // The downcast relies on the constructor having installed this implementation type.
    static_cast<internal::Mesh_NetgenOpenFOAMWriterImpl*> (Impl().get())->myProvider = theProvider;
}

void Mesh_NetgenOpenFOAMWriter::SetCompression (bool theCompress)
{
    static_cast<internal::Mesh_NetgenOpenFOAMWriterImpl*> (Impl().get())->myIsCompressed = theCompress;
}

} // namespace velto

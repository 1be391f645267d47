/*
 * Hands a glTF implementation object to the common writer base and reaches its options by an
 * unchecked downcast of that object.
 */
#include <GLTF_Writer.hxx>

#include <GLTF_WriterImpl.hxx>

namespace velto {

GLTF_Writer::GLTF_Writer()
: Base_Writer (new internal::GLTF_WriterImpl())
{}

const GLTF_WriterParameters& GLTF_Writer::Parameters() const
{
    return static_cast<const internal::GLTF_WriterImpl&> (*Private()).Parameters();
}

GLTF_WriterParameters& GLTF_Writer::Parameters()
{
    return static_cast<internal::GLTF_WriterImpl&> (*Private()).Parameters();
}

} // namespace velto

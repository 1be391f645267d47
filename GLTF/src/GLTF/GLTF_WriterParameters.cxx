/*
 * Sets the glTF defaults, GLB and metres, in the options object held by the common base, and gives
 * access to the format through a downcast.
 */
#include <GLTF_WriterParameters.hxx>

namespace velto {

namespace internal {

GLTF_WriterParametersImpl::GLTF_WriterParametersImpl()
: myFormat (GLTF_WriterParameters::GLB)
{
    // Assigned in the body because an initializer list cannot name an inherited member.
    myLengthUnit = Base_LU_Meter;
}

} // namespace internal

GLTF_WriterParameters::GLTF_WriterParameters()
: Base_WriterParameters (new internal::GLTF_WriterParametersImpl())
{}

internal::GLTF_WriterParametersImpl& GLTF_WriterParameters::GLTFImpl() const
{
    return static_cast<internal::GLTF_WriterParametersImpl&> (*Impl());
}

GLTF_WriterParameters::GLTFFormatType GLTF_WriterParameters::GLTFFormat() const
{
    return static_cast<GLTFFormatType> (GLTFImpl().myFormat);
}

GLTF_WriterParameters::GLTFFormatType& GLTF_WriterParameters::GLTFFormat()
{
    return GLTFImpl().myFormat;
}

} // namespace velto

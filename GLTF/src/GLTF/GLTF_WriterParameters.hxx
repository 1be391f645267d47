#ifndef _GLTF_WriterParameters_HeaderFile
#define _GLTF_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

#include <cstdint>

namespace velto {

namespace internal {
class GLTF_WriterParametersImpl;
} // namespace internal

//! Options of the glTF writer. Of the common options it reads only the
//! concurrency flag and the preferred level of detail: coordinates are
//! always written in metres, whatever the length unit says. Copies share
//! one set of options.
class VELTO_EXPORT GLTF_WriterParameters : public Base_WriterParameters
{
public:
    enum GLTFFormatType : int32_t
    {
        GLTF = 0, //!< a JSON manifest with one binary buffer file beside it
        GLB  = 1  //!< one binary container file
    };

    //! GLB; the length unit set to metres.
    GLTF_WriterParameters();

    GLTFFormatType  GLTFFormat() const;
    GLTFFormatType& GLTFFormat();

private:
    internal::GLTF_WriterParametersImpl& GLTFImpl() const;
};

namespace internal {

//! The glTF writer's options behind GLTF_WriterParameters.
class VELTO_EXPORT GLTF_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    GLTF_WriterParametersImpl();

    GLTF_WriterParameters::GLTFFormatType myFormat;
};

} // namespace internal

} // namespace velto

#endif

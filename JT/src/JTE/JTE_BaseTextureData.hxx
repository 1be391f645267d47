#ifndef _JTE_BaseTextureData_HeaderFile
#define _JTE_BaseTextureData_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <ModelData_Color.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TextureParameters.hxx>

#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! The body of a texture image element, one class per JT version and
//! texture version (the high four bits of Version() are the JT major
//! version, the low four the texture version).
class VELTO_EXPORT JTE_BaseTextureData
{
public:
    enum VersionType
    {
        Version_8_1  = 129,
        Version_8_2  = 130,
        Version_9_1  = 145,
        Version_9_2  = 146,
        Version_9_3  = 147,
        Version_10_1 = 161
    };

    //! The texture environment: filters, wraps, blending, colours and the
    //! texture matrix.
    struct VELTO_EXPORT EnvironmentType
    {
        int             BorderMode               = 0;
        int             MagnificationFilter      = 0;
        int             MinificationFilter       = 0;
        int             WrapModeS                = 0;
        int             WrapModeT                = 0;
        int             WrapModeR                = 0;
        int             LegacyEnvironmentValue   = 0;
        int             BlendType                = 0;
        int             InternalCompressionLevel = 0;
        ModelData_Color BlendColor               = ModelData_Color (0.f, 0.f, 0.f, 1.f);
        ModelData_Color BorderColor              = ModelData_Color (0.f, 0.f, 0.f, 1.f);
        float           TextureTransform[16]     = {0.f};

        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, VersionType theVersion);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, VersionType theVersion) const;

        //! New model texture parameters from the environment.
        ModelData_TextureParameters Convert (VersionType theVersion) const;
    };

    //! Texture coordinate generation: four modes and four reference planes.
    struct VELTO_EXPORT CoordGenParametersType
    {
        int   Modes[4]              = {0, 0, 0, 0};
        float ReferencePlanes[4][4] = {{0.f}};

        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

        //! The model mapping mode (0 UV, 1 sphere), or -1.
        int Convert (VersionType theVersion) const;
    };

    //! One image with its mipmap levels.
    struct VELTO_EXPORT ImageDataType
    {
        unsigned int                            PixelFormat        = 0;
        unsigned int                            PixelDataType      = 0;
        short                                   Dimensionality     = 0;
        short                                   RowAlignment       = 0;
        int                                     Width              = 0;
        int                                     Height             = 0;
        short                                   Depth              = 0;
        short                                   BorderTexels       = 0;
        unsigned int                            LegacyImageFlags   = 0;
        unsigned int                            SharedImageFlag    = 0;
        int                                     TotalImageDataSize = 0;
        std::vector<unsigned char>              Texels;
        std::vector<std::vector<unsigned char>> MipmapLevels;

        static int ComponentsPerPixelFormat (unsigned int theFormat);
        static int BytesPerPixelComponent (unsigned int theDataType);
        int        BytesPerPixel (VersionType theVersion) const;

        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, VersionType theVersion);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, VersionType theVersion) const;

        //! A pixmap of level 0; null when the image cannot be converted or
        //! holds fewer texels than width x height pixels.
        ModelData_PixMap Convert (VersionType theVersion) const;
    };

    virtual ~JTE_BaseTextureData();

    virtual VersionType Version() const = 0;
    virtual void        Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) = 0;

    //! Writes the body in the layout of the formatter's version; raises
    //! JTBase_WriteError when that layout cannot hold it.
    virtual void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const = 0;
    virtual void Check() const {}

    //! The model texture; null when the data cannot be converted.
    virtual ModelData_Texture Convert() const { return ModelData_Texture(); }

    //! The JT major version whose layout Version() describes.
    int MajorVersion() const { return Version() >> 4; }
};

} // namespace internal
} // namespace velto

#endif

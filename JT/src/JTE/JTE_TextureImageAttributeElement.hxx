#ifndef _JTE_TextureImageAttributeElement_HeaderFile
#define _JTE_TextureImageAttributeElement_HeaderFile

#include <JTE_BaseAttributeData.hxx>
#include <JTE_BaseTextureData.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

//! A texture: its image (inline texels or image file names) and its
//! environment, held as the body of the JT version it was read from.
class VELTO_EXPORT JTE_TextureImageAttributeElement : public JTE_BaseAttributeData
{
public:
    //! JT 8, texture version 1: an image, then the environment.
    class VELTO_EXPORT TextureDataV8_1 : public JTE_BaseTextureData
    {
    public:
        VersionType Version() const override { return Version_8_1; }
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) override;
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const override;
        ModelData_Texture Convert() const override;

        ImageDataType   Image;
        EnvironmentType Environment;
    };

    //! A body that holds nothing (JT 8 version 2, JT 9 versions 2 and 3).
    template <int TheVersion>
    class EmptyTextureData : public JTE_BaseTextureData
    {
    public:
        VersionType Version() const override { return static_cast<VersionType> (TheVersion); }
        void Parse (binary_memory_ibuffer&, const JTBase_EntityParser&) override {}
        void Format (const JTBase_Formatter&, std::ostream&) const override {}
    };

    typedef EmptyTextureData<JTE_BaseTextureData::Version_8_2> TextureDataV8_2;
    typedef EmptyTextureData<JTE_BaseTextureData::Version_9_2> TextureDataV9_2;
    typedef EmptyTextureData<JTE_BaseTextureData::Version_9_3> TextureDataV9_3;

    //! JT 9, texture version 1 (and, with AdditionalValue, JT 10).
    class VELTO_EXPORT TextureDataV9_1 : public JTE_BaseTextureData
    {
    public:
        VersionType Version() const override { return Version_9_1; }
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) override;
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const override;
        ModelData_Texture Convert() const override;

        //! The model texture type of JTTextureType, 0 when unsupported.
        virtual int TextureType() const;

        int                                     JTTextureType = 0;
        EnvironmentType                         Environment;
        CoordGenParametersType                  CoordGenParameters;
        int                                     TextureChannel = 0;
        unsigned int                            ReservedField  = 0;
        //! The U8 storage flag of a JT 10 body (0 names, 1 images).
        unsigned char                           StorageFlag    = 1;
        std::vector<ImageDataType>              Images;
        std::vector<TCollection_ExtendedString> ImageFileNames;

    protected:
        void ParseBody (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, bool theIsV10);
        void FormatBody (const JTBase_Formatter& theFormatter, std::ostream& theStream, bool theIsV10) const;

    public:
        int AdditionalValue = 0;
    };

    //! JT 10, texture version 1.
    class VELTO_EXPORT TextureDataV10_1 : public TextureDataV9_1
    {
    public:
        VersionType Version() const override { return Version_10_1; }
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) override;
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const override;
        int  TextureType() const override;
    };

    JTE_TextureImageAttributeElement() {}
    explicit JTE_TextureImageAttributeElement (int theObjectId) : JTE_BaseAttributeData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    bool                      IsParsingSupported() const override { return false; }
    void                      Check() const override;
    void                      Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    //! The body for a JT major version and texture version; none for any
    //! other pair.
    static std::shared_ptr<JTE_BaseTextureData> NewTextureData (int theMajorVersion, int theTextureVersion);

    DEFINE_STANDARD_RTTIEXT (JTE_TextureImageAttributeElement, JTE_BaseAttributeData)

public:
    std::shared_ptr<JTE_BaseTextureData> TextureData;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _JTCodec_CompressedAuxiliaryFieldsArray_HeaderFile
#define _JTCodec_CompressedAuxiliaryFieldsArray_HeaderFile

#include <JTBase_GUID.hxx>
#include <JTBase_MemoryBuffer.hxx>
#include <JTCodec_UniformQuantizerData.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! The auxiliary vertex fields of 10.x files: per field an identifier, a
//! data type and its value records, quantized or as raw words.
class VELTO_EXPORT JTCodec_CompressedAuxiliaryFieldsArray
{
public:
    class VELTO_EXPORT CompressedAuxiliaryField
    {
    public:
        CompressedAuxiliaryField() : DataType (0), Reserved (0), Quantized (0), ValueCount (0), FieldDataType (0), ComponentCount (0), Hash (0) {}

        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

        //! The layout Parse reads.
        bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

        //! Class and component count of a data type code; codes that name
        //! neither leave the previous values.
        static void GetFieldInfo (unsigned char theCode, uint32_t& theClass, uint32_t& theComponents);

    public:
        JTBase_GUID                                Id;
        unsigned char                              DataType;
        unsigned char                              Reserved;
        unsigned char                              Quantized;
        unsigned char                              ValueCount;
        uint32_t                                   FieldDataType;
        uint32_t                                   ComponentCount;
        std::vector<JTCodec_UniformQuantizerData> Quantizers;
        std::vector<std::vector<uint32_t>>         Values, SecondValues;
        std::vector<std::vector<uint32_t>>         Codes, SecondCodes;
        uint32_t                                   Hash;
    };

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

public:
    std::vector<CompressedAuxiliaryField> Fields;
};

} // namespace internal
} // namespace velto

#endif

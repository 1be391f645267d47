/*
 * Reads and writes a counted list of auxiliary vertex fields, each a fixed head, a group of
 * integer streams and a hash. The data type code in the head decides everything that follows:
 * GetFieldInfo turns it into a class and a component count, and these give the number of streams
 * and whether each has a partner stream. Parse and Format derive that shape by the same rules, so
 * a change to one must be made in the other.
 */
#include <JTCodec_CompressedAuxiliaryFieldsArray.hxx>

#include <JTBase_DataParser.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_VertexStreams.hxx>

namespace velto {
namespace internal {

// Codes 2 to 33 run in groups of four per class, the low two bits giving the components, with 0
// standing for 4. Code 7 gives class (9 >> 2) - 1 = 1 and 3 components; code 8 gives class 1 and 4
// components. Codes 0 and 1 set only the components and 47 to 49 only the class, so the caller
// must initialise both outputs.
void JTCodec_CompressedAuxiliaryFieldsArray::CompressedAuxiliaryField::GetFieldInfo (unsigned char theCode, uint32_t& theClass, uint32_t& theComponents)
{
    const uint32_t c = theCode;
    if (c >= 2 && c <= 33) {
        theClass = ((c + 2) >> 2) - 1;
    } else if (c >= 34 && c <= 41) {
        theClass = 8;
    } else if (c >= 42 && c <= 49) {
        theClass = 9;
    }
    // This has to follow the range tests, which have just put code 40 into class 8.
    if (c == 40) {
        theClass      = 9;
        theComponents = 1;
    } else if (c <= 36) {
        theComponents = (c & 3u) != 0 ? (c & 3u) : 4u;
    } else if (c == 37 || c == 43 || c == 44) {
        theComponents = 4;
    } else if (c == 38 || c == 45) {
        theComponents = 9;
    } else if (c == 39 || c == 46) {
        theComponents = 16;
    } else if (c == 41) {
        theComponents = 2;
    } else if (c == 42) {
        theComponents = 3;
    }
}

void JTCodec_CompressedAuxiliaryFieldsArray::CompressedAuxiliaryField::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, Id);
    theParser.Parse (theBuffer, DataType);
    theParser.Parse (theBuffer, Reserved);
    theParser.Parse (theBuffer, Quantized);
    theParser.Parse (theBuffer, ValueCount);
    // The class and component count are not stored in the stream, and the loops below need them to
    // know how many streams to read.
    GetFieldInfo (DataType, FieldDataType, ComponentCount);
    const size_t m = ValueCount;
    if (Quantized != 0) {
        Quantizers.resize (ComponentCount);
        for (JTCodec_UniformQuantizerData& aQuantizer : Quantizers) {
            aQuantizer.Parse (theBuffer, theParser);
        }
        Codes.assign (m, std::vector<uint32_t>());
        SecondCodes.assign (m, std::vector<uint32_t>());
        // Quantized fields have one code stream per value, whatever the component count; class 9
        // has a second one directly after each first.
        for (size_t i = 0; i < m; ++i) {
            JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Codes[i]);
            if (FieldDataType == 9) {
                JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, SecondCodes[i]);
            }
        }
    } else {
        // Raw fields have one stream per value and component: 2 values of 3 components make 6
        // streams. An 8-bit value count and at most 16 components keep this to 4080 or fewer.
        const size_t aCount  = m * ComponentCount;
        // These classes split each entry over two streams, stored in turn: first, second, first,
        // second. Reading the firsts as a block would lose the position in the buffer.
        const bool   hasPair = FieldDataType == 6 || FieldDataType == 7 || FieldDataType == 9;
        Values.assign (aCount, std::vector<uint32_t>());
        SecondValues.assign (aCount, std::vector<uint32_t>());
        for (size_t k = 0; k < aCount; ++k) {
            JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Values[k]);
            if (hasPair) {
                JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, SecondValues[k]);
            }
        }
    }
    theParser.Parse (theBuffer, Hash);
}

bool JTCodec_CompressedAuxiliaryFieldsArray::CompressedAuxiliaryField::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    uint32_t                    aClass = 0, aComponents = 0;
    // The shape is derived again from DataType, so Format does not depend on FieldDataType or
    // ComponentCount being filled in.
    GetFieldInfo (DataType, aClass, aComponents);
    aData.Format (Id, theStream);
    aData.Format (DataType, theStream);
    aData.Format (Reserved, theStream);
    aData.Format (Quantized, theStream);
    aData.Format (ValueCount, theStream);
    const std::vector<uint32_t> anEmpty;
    // Yields an empty stream for an index past the end, so the number of streams written still
    // matches what Parse expects. It returns a reference, which is why anEmpty is a named local
    // that outlives the calls.
    auto                        aStream = [&anEmpty] (const std::vector<std::vector<uint32_t>>& theStreams, size_t theIndex) -> const std::vector<uint32_t>& {
        return theIndex < theStreams.size() ? theStreams[theIndex] : anEmpty;
    };
    const size_t m = ValueCount;
    if (Quantized != 0) {
        for (uint32_t j = 0; j < aComponents; ++j) {
            (j < Quantizers.size() ? Quantizers[j] : JTCodec_UniformQuantizerData()).Format (theFormatter, theStream);
        }
        for (size_t i = 0; i < m; ++i) {
            JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, aStream (Codes, i));
            if (aClass == 9) {
                JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, aStream (SecondCodes, i));
            }
        }
    } else {
        const bool hasPair = aClass == 6 || aClass == 7 || aClass == 9;
        for (size_t k = 0; k < m * aComponents; ++k) {
            JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, aStream (Values, k));
            if (hasPair) {
                JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, aStream (SecondValues, k));
            }
        }
    }
    // The hash goes out as it is held in the field; it is not computed from the streams here.
    return aData.Format (static_cast<unsigned int> (Hash), theStream);
}

void JTCodec_CompressedAuxiliaryFieldsArray::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    unsigned int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    // a field takes at least its identifier, four bytes and its hash
    JTBase_DataParser::CheckCount (theBuffer, static_cast<long long> (aCount), 24);
    // Fresh fields start with class and component count 0, which matters because GetFieldInfo
    // leaves an output untouched for some codes.
    Fields.assign (aCount, CompressedAuxiliaryField());
    for (CompressedAuxiliaryField& aField : Fields) {
        aField.Parse (theBuffer, theParser);
    }
}

bool JTCodec_CompressedAuxiliaryFieldsArray::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    bool isDone = theFormatter.DataFormatter().Format (static_cast<unsigned int> (Fields.size()), theStream);
    for (const CompressedAuxiliaryField& aField : Fields) {
        // The call stands before isDone so that the remaining fields are still written after one
        // has failed.
        isDone = aField.Format (theFormatter, theStream) && isDone;
    }
    return isDone;
}

} // namespace internal
} // namespace velto

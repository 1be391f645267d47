#include <Base_EndianConverter.hxx>

#include <algorithm>

namespace velto {
namespace internal {

void Base_SwapEndianConverter::operator() (void* theValue, unsigned long theSize) const
{
    if (theSize == 2 || theSize == 4 || theSize == 8) {
        unsigned char* aBytes = static_cast<unsigned char*> (theValue);
        std::reverse (aBytes, aBytes + theSize);
    }
}

namespace Base_EndianConverterTools {

inline const Base_VoidEndianConverter& Identity()
{
    static const Base_VoidEndianConverter aConverter;
    return aConverter;
}

inline const Base_SwapEndianConverter& Swap()
{
    static const Base_SwapEndianConverter aConverter;
    return aConverter;
}

} // namespace Base_EndianConverterTools

const Base_EndianConverter& Base_EndianConverter::LittleEndianParser()
{
    return Base_EndianConverterTools::Identity();
}

const Base_EndianConverter& Base_EndianConverter::LittleEndianFormatter()
{
    return Base_EndianConverterTools::Identity();
}

const Base_EndianConverter& Base_EndianConverter::BigEndianParser()
{
    return Base_EndianConverterTools::Swap();
}

const Base_EndianConverter& Base_EndianConverter::BigEndianFormatter()
{
    return Base_EndianConverterTools::Swap();
}

} // namespace internal
} // namespace velto

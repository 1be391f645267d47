/*
 * Defines the byte-order interface for writing GUIDs and arrays: a caller takes a formatter from
 * one of the two static functions and writes through the base reference, with no test of the order
 * per value.
 */
#ifndef _JTBase_EndianDataFormatter_HeaderFile
#define _JTBase_EndianDataFormatter_HeaderFile

#include <JTBase_GUID.hxx>

#include <ostream>

namespace velto {
namespace internal {

//! Writes GUIDs and whole arrays in one byte order; one immutable instance
//! per order, shared by every thread.
class VELTO_EXPORT JTBase_EndianDataFormatter
{
public:
    virtual ~JTBase_EndianDataFormatter() {}

    virtual bool Format (const JTBase_GUID& theGuid, std::ostream& theStream) const = 0;
    virtual bool FormatArray (const short* theValues, size_t theCount, std::ostream& theStream) const = 0;
    virtual bool FormatArray (const unsigned int* theValues, size_t theCount, std::ostream& theStream) const = 0;
    // The size of unsigned long depends on the platform: 4 bytes on Windows, 8 on 64-bit Linux.
    virtual bool FormatArray (const unsigned long* theValues, size_t theCount, std::ostream& theStream) const = 0;
    virtual bool FormatArray (const float* theValues, size_t theCount, std::ostream& theStream) const = 0;
    virtual bool FormatArray (const double* theValues, size_t theCount, std::ostream& theStream) const = 0;

    //! Bytes have no order.
    bool FormatArray (const unsigned char* theValues, size_t theCount, std::ostream& theStream) const
    {
        // This overload is not virtual, and a derived class that declares its own FormatArray
        // hides it by name, so call it through the base type.
        theStream.write (reinterpret_cast<const char*> (theValues), static_cast<std::streamsize> (theCount));
        return true;
    }

    static const JTBase_EndianDataFormatter& BigEndianFormatter();
    static const JTBase_EndianDataFormatter& LittleEndianFormatter();
};

} // namespace internal
} // namespace velto

#endif

/*
 * Declares the binary counterpart of the DataParser interface, whose only own state is the byte
 * order fixed at construction. The reads are const and change just the stream and the caller's
 * value.
 */
#ifndef _ParaBase_BinaryDataParser_HeaderFile
#define _ParaBase_BinaryDataParser_HeaderFile

#include <ParaBase_DataParser.hxx>

namespace velto {
namespace internal {
namespace ParaBase {

//! The neutral binary form: fixed-size values, big-endian unless the file
//! says otherwise.
class VELTO_EXPORT BinaryDataParser : public DataParser
{
public:
    explicit BinaryDataParser (bool theIsBigEndian);

    bool ParseString (std::istream& theStream, int theCount, char* theBuffer, size_t theCapacity) const override;
    bool Parse (std::istream& theStream, char& theValue) const override;
    bool Parse (std::istream& theStream, unsigned char& theValue) const override;
    // Takes two or four bytes from the stream, depending on the sign of the first short, unlike
    // the fixed-size integer reads.
    bool ParsePositiveInt (std::istream& theStream, int& theValue) const override;
    bool Parse (std::istream& theStream, short& theValue) const override;
    bool Parse (std::istream& theStream, int& theValue) const override;
    bool Parse (std::istream& theStream, double& theValue) const override;
    bool Parse (std::istream& theStream, bool& theValue) const override;
    bool Parse (std::istream& theStream, Interval& theValue) const override;
    bool Parse (std::istream& theStream, Vector& theValue) const override;

    using DataParser::Parse;
    using DataParser::ParseString;

    bool IsBigEndian() const { return myIsBigEndian; }

private:
    // Reads theSize bytes as one value; the whole range is reversed when the orders differ, so
    // several values must not be read in one call.
    bool ReadBytes (std::istream& theStream, void* theData, size_t theSize) const;

    bool myIsBigEndian;
};

} // namespace ParaBase
} // namespace internal
} // namespace velto

#endif

/*
 * Declares the formatter that writes XT values as raw bytes. The value methods add to a buffer in
 * the order they are called, and Format sends that buffer to a stream, so the call order is the
 * byte order of the output.
 */
#ifndef _ParaBase_NeutralBinaryDataFormatter_HeaderFile
#define _ParaBase_NeutralBinaryDataFormatter_HeaderFile

#include <ParaBase_DataFormatter.hxx>

namespace velto {
namespace internal {
namespace ParaBase {

//! The neutral binary form: big-endian fixed-size values.
class VELTO_EXPORT NeutralBinaryDataFormatter : public DataFormatter
{
public:
    bool FormatString (const char* theChars, size_t theLength, Base_StreamBuffer& theBuffer,
                       int theSchemaId) const override;
    bool FormatChar (char theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatByte (int theValue, Base_StreamBuffer& theBuffer) const override;
    // Takes one 16-bit word for values up to 32766 and two for larger ones, so the size of a
    // record depends on its values.
    bool FormatPositiveInt (int theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatInt16 (int theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatInt32 (int theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatReal (double theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatLogical (bool theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatInterval (const Interval& theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatVector (const Vector& theValue, Base_StreamBuffer& theBuffer) const override;

    // Returns the state of the stream after the write, which is where a failed output shows.
    bool Format (std::ostream& theStream, const Base_StreamBuffer& theBuffer) override;

    using DataFormatter::FormatString;
};

} // namespace ParaBase
} // namespace internal
} // namespace velto

#endif

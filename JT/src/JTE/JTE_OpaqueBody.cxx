/*
 * Carries an element body as raw bytes, with the version and byte order it came from, so that
 * Format can write it back unchanged to a matching target.
 */
#include <JTE_OpaqueBody.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

namespace velto {
namespace internal {

void JTE_OpaqueBody::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    // Takes all that remains in the buffer, so anything to be read separately must be read before.
    Bytes.resize (theBuffer.Remaining());
    theBuffer.Read (Bytes.data(), Bytes.size());
    SourceVersion   = theParser.Version();
    SourceByteOrder = theParser.ByteOrder() == 1 ? 1 : 0;
}

bool JTE_OpaqueBody::CanWrite (const JTBase_Formatter& theFormatter) const
{
    // A negative byte order marks a body that was never parsed; it may be written just when empty.
    if (SourceByteOrder < 0) {
        return Bytes.empty();
    }
    // Major versions are compared, with 10 as the cap: 950 gives 9, and 1100 counts as 10.
    const int aSourceMajor = SourceVersion >= 1000 ? 10 : SourceVersion / 100;
    const int aTargetMajor = theFormatter.Version() >= 1000 ? 10 : theFormatter.Version() / 100;
    return IsWritable && aSourceMajor == aTargetMajor && (SourceByteOrder == 1) == theFormatter.DataFormatter().IsBigEndian();
}

void JTE_OpaqueBody::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTBase_GUID& theType) const
{
    // Checked before the first byte goes out, so a refusal leaves the stream untouched.
    if (!CanWrite (theFormatter)) {
        throw JTBase_WriteError ("an element of type " + theType.ToString() + " read from a version " + std::to_string (SourceVersion)
                                 + " file cannot be written in version " + std::to_string (theFormatter.Version())
                                 + (theFormatter.DataFormatter().IsBigEndian() ? " big-endian" : " little-endian"));
    }
    JTBase_DataFormatter::DoFormatBuffer (Bytes.data(), Bytes.size(), theStream);
}

} // namespace internal
} // namespace velto

/*
 * Reads a property atom as a common part followed by opaque bytes, and writes it back in the same
 * order. Parse records the byte order along with the bytes, and Format relies on that record to
 * decide whether they may be written.
 */
#include <JTE_UserDefinedPropertyAtomElement.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_ElementWMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_UserDefinedPropertyAtomElement, velto::internal::JTE_BasePropertyAtomData)

namespace velto {
namespace internal {

void JTE_UserDefinedPropertyAtomElement::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int theDataLength)
{
    if (theDataLength < 0) {
        throw JTBase_DataError ("negative element length");
    }
    // The length counts from here, so the common part and version number are included: 40 bytes
    // with 15 consumed leave 25 for RawData.
    const char* aStart = theBuffer.Position();
    JTBase_ElementRMDriver::DoPaste (theBuffer, theParser, *this);
    JTE_BasePropertyAtomData::Parse (theBuffer, theParser);
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    const size_t aConsumed = static_cast<size_t> (theBuffer.Position() - aStart);
    // Checked before the subtraction, which is unsigned and would wrap to a huge size.
    if (aConsumed > static_cast<size_t> (theDataLength)) {
        throw JTBase_DataError ("property atom shorter than its common part");
    }
    const size_t aRest = static_cast<size_t> (theDataLength) - aConsumed;
    theBuffer.Require (aRest);
    RawData.resize (aRest);
    theBuffer.Read (RawData.data(), RawData.size());
    SourceByteOrder = theParser.ByteOrder() == 1 ? 1 : 0;
}

void JTE_UserDefinedPropertyAtomElement::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    // Opaque bytes cannot be swapped field by field. The test precedes all output, so a refusal
    // writes nothing; empty data or an order of -1 passes.
    if (!RawData.empty() && SourceByteOrder >= 0 && (SourceByteOrder == 1) != theFormatter.DataFormatter().IsBigEndian()) {
        throw JTBase_WriteError ("a property atom of unknown type " + TypeIdentifier.ToString() + " cannot change its byte order");
    }
    JTBase_ElementWMDriver::DoPaste (*this, theFormatter, theStream);
    JTE_BasePropertyAtomData::Format (theFormatter, theStream);
    JTBase_ElementWMDriver::FormatVersionNumber2 (theFormatter, theStream);
    JTBase_DataFormatter::DoFormatBuffer (RawData.data(), RawData.size(), theStream);
}

} // namespace internal
} // namespace velto

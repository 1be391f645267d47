/*
 * Builds the composite writes, strings with a length and references, from the virtual value
 * operations that a derived formatter supplies. Text is first turned into UTF-8, then its length
 * and characters go out in that order.
 */
#include <ParaBase_DataFormatter.hxx>

#include <Base_Helper.hxx>
#include <Base_StreamBuffer.hxx>
#include <ParaBase_UnrecognizedEntity.hxx>
#include <ParaSchema_NULLP.hxx>

#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {
namespace ParaBase {

DataFormatter::~DataFormatter() {}

bool DataFormatter::FormatString (const char* theChars, int theLengthKind, size_t theLength,
                                  Base_StreamBuffer& theBuffer, int theSchemaId) const
{
    const int aLength = static_cast<int> (theLength);
    bool      isOk    = false;
    if (theLengthKind == 1) {
        isOk = FormatByte (aLength, theBuffer);
    } else if (theLengthKind == 2) {
        isOk = FormatInt16 (aLength, theBuffer);
    } else {
        isOk = FormatInt32 (aLength, theBuffer);
    }
    if (!isOk) {
        // Without its length the text could not be delimited, so the characters are not written.
        return false;
    }
    return FormatString (theChars, theLength, theBuffer, theSchemaId);
}

bool DataFormatter::FormatString (const TCollection_ExtendedString& theText, int theLengthKind,
                                  Base_StreamBuffer& theBuffer, int theSchemaId) const
{
    Base_Helper::UTF8Buffer aText;
    // The length counts UTF-8 bytes, not characters: a single "é" gives 2.
    const size_t            aLength =
        Base_Helper::UTF16ToUTF8 (reinterpret_cast<const unsigned short*> (theText.ToExtString()), aText);
    return FormatString (aText.Data(), theLengthKind, aLength, theBuffer, theSchemaId);
}

bool DataFormatter::FormatPointer (const ParaBase_EntityRef& theRef, Base_StreamBuffer& theBuffer) const
{
    int aTag = 0;
    if (theRef.HasEntity()) {
        // A reference to a node that is not written writes "no node".
        if (!IsLeftOut (*theRef.Entity())) {
            aTag = theRef.Entity()->Tag();
        }
    } else {
        aTag = theRef.KeyValue();
    }
    // Negative tags are written as 0 too, the same as an empty reference.
    return FormatPositiveInt (aTag < 0 ? 0 : aTag, theBuffer);
}

bool DataFormatter::IsLeftOut (const ParaBase_Entity& theNode)
{
    const Standard_Type* aType = theNode.DynamicType().get();
    // Compares the exact dynamic type, so a class derived from either of these is not left out.
    return aType == STANDARD_TYPE (ParaBase_UnrecognizedEntity).get() || aType == STANDARD_TYPE (NULLP).get();
}

} // namespace ParaBase
} // namespace internal
} // namespace velto

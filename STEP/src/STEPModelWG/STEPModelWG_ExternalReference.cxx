/*
 * Turns names into plain file names and keeps the name of a product's file in step with the
 * entities that refer to it. PlainFileName is static and touches no object; SetName stores its
 * argument unchanged, so a model name has to go through PlainFileName first.
 */
#include <STEPModelWG_ExternalReference.hxx>

#include <STEPSchema_AppliedExternalIdentificationAssignment.hxx>
#include <STEPSchema_DocumentFile.hxx>
#include <STEPWG_Helper.hxx>

namespace velto {
namespace internal {

STEPModelWG_ExternalReference::STEPModelWG_ExternalReference()
: myHasBuilder (false)
{}

STEPModelWG_ExternalReference::~STEPModelWG_ExternalReference() {}

Base_UTF16String STEPModelWG_ExternalReference::PlainFileName (const Base_UTF16String& theName, bool theIsPart, size_t theMaxBytes)
{
    typedef Base_UTF16String::StringType StringType;
    const StringType& aUnits = theName.String();
    StringType        aPlain;
    size_t            aBytes = 0;
    for (size_t i = 0; i < aUnits.size(); ++i) {
        unsigned int aUnit   = aUnits[i];
        size_t       aLength = 1;
        // A surrogate pair stays whole; a lone surrogate is no character.
        if (aUnit >= 0xD800 && aUnit <= 0xDBFF && i + 1 < aUnits.size() && aUnits[i + 1] >= 0xDC00 && aUnits[i + 1] <= 0xDFFF) {
            aLength = 2;
        } else if (aUnit >= 0xD800 && aUnit <= 0xDFFF) {
            aUnit = '_';
        }
        if (aUnit < 0x20 || aUnit == 0x7F || aUnit == '/' || aUnit == '\\') {
            aUnit = '_';
        }
        // Bytes in UTF-8, counted after the replacements above: '_' takes 1, U+00E9 2, U+20AC 3
        // and a surrogate pair 4. With a limit of 4, "ab" followed by U+20AC would need 5, so the
        // result is "ab".
        const size_t aWidth = aLength == 2 ? 4 : (aUnit < 0x80 ? 1 : (aUnit < 0x800 ? 2 : 3));
        if (aBytes + aWidth > theMaxBytes) {
            break;
        }
        aBytes += aWidth;
        if (aLength == 2) {
            aPlain.push_back (aUnits[i]);
            aPlain.push_back (aUnits[i + 1]);
            ++i;
        } else {
            aPlain.push_back (static_cast<StringType::value_type> (aUnit));
        }
    }
    // One byte replaces another, so the length still holds: ".." becomes "_.".
    if (!aPlain.empty() && aPlain[0] == '.') {
        aPlain[0] = '_';
    }
    if (aPlain.empty()) {
        return Base_UTF16String (theIsPart ? "unnamed_part" : "unnamed_assembly");
    }
    return Base_UTF16String (aPlain);
}

void STEPModelWG_ExternalReference::SetName (const Base_UTF16String& theName)
{
    myName = theName;
    const STEPSchema_String aText = STEPWG_Helper::UTF16ToString (theName);
    // Either entity may still be null. One attached after this call does not get the name until
    // SetName runs again.
    if (DocumentFile) {
        DocumentFile->STEPSchema_Document::id = aText;
    }
    if (Identification) {
        Identification->assigned_id = aText;
    }
}

} // namespace internal
} // namespace velto

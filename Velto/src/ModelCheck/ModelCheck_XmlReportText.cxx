/*
 * Makes text fit for an XML 1.0 document and writes numeric ranges as attributes. Printable
 * decodes its input one UTF-8 sequence at a time, checks the code point and encodes it again
 * through the local append function, so its result is well-formed whatever bytes come in.
 */
#include <ModelCheck_XmlReportText.hxx>

#include <gp_XY.hxx>

namespace velto {
namespace internal {

namespace {

// Encodes one code point in one to four bytes: the lead byte tells the length and each further
// byte carries six bits. U+FFFD, for example, gives EF BF BD. The range is not checked here, so
// callers pass only code points up to 0x10FFFF.
void ModelCheck_XmlReportText_Append (ModelCheck_XmlReportText::StringType& theText, uint32_t theCode)
{
    if (theCode < 0x80) {
        theText += static_cast<char> (theCode);
    } else if (theCode < 0x800) {
        theText += static_cast<char> (0xC0 | (theCode >> 6));
        theText += static_cast<char> (0x80 | (theCode & 0x3F));
    } else if (theCode < 0x10000) {
        theText += static_cast<char> (0xE0 | (theCode >> 12));
        theText += static_cast<char> (0x80 | ((theCode >> 6) & 0x3F));
        theText += static_cast<char> (0x80 | (theCode & 0x3F));
    } else {
        theText += static_cast<char> (0xF0 | (theCode >> 18));
        theText += static_cast<char> (0x80 | ((theCode >> 12) & 0x3F));
        theText += static_cast<char> (0x80 | ((theCode >> 6) & 0x3F));
        theText += static_cast<char> (0x80 | (theCode & 0x3F));
    }
}

} // namespace

ModelCheck_XmlReportText::StringType ModelCheck_XmlReportText::Printable (const std::string& theText)
{
    const uint32_t THE_REPLACEMENT = 0xFFFD;
    StringType     aResult;
    const size_t   aSize = theText.size();
    for (size_t i = 0; i < aSize;) {
        const unsigned char aLead = static_cast<unsigned char> (theText[i]);
        size_t              aLength = 0;
        uint32_t            aCode = 0;
        if (aLead < 0x80) {
            aLength = 1;
            // The lead byte gives the sequence length and the top bits of the code point. 0x80 to
            // 0xC1 and 0xF5 to 0xFF match no branch and keep length 0, which marks them invalid.
            aCode = aLead;
        } else if (aLead >= 0xC2 && aLead <= 0xDF) {
            aLength = 2;
            aCode = aLead & 0x1F;
        } else if (aLead >= 0xE0 && aLead <= 0xEF) {
            aLength = 3;
            aCode = aLead & 0x0F;
        } else if (aLead >= 0xF0 && aLead <= 0xF4) {
            aLength = 4;
            aCode = aLead & 0x07;
        }
        // The length test comes first, so a sequence cut off by the end of the text is never read
        // past it.
        bool isValid = aLength != 0 && i + aLength <= aSize;
        for (size_t k = 1; isValid && k < aLength; ++k) {
            const unsigned char aByte = static_cast<unsigned char> (theText[i + k]);
            isValid = (aByte & 0xC0) == 0x80;
            // Each step shifts in six bits. E2 82 AC starts at 0x2, becomes 0x82 and ends at
            // 0x20AC.
            aCode = (aCode << 6) | (aByte & 0x3F);
        }
        // Overlong forms, surrogates and code points above U+10FFFF are no UTF-8.
        isValid = isValid && !(aLength == 3 && (aCode < 0x800 || (aCode >= 0xD800 && aCode <= 0xDFFF)))
               && !(aLength == 4 && (aCode < 0x10000 || aCode > 0x10FFFF));
        if (!isValid) {
            ModelCheck_XmlReportText_Append (aResult, THE_REPLACEMENT);
            // Skips one byte only, so good text right after a broken sequence survives: E2 82 41
            // gives two replacements and then "A".
            ++i;
            continue;
        }
        const bool isAllowed = (aCode >= 0x20 || aCode == 0x9 || aCode == 0xA || aCode == 0xD) && aCode != 0xFFFE && aCode != 0xFFFF;
        // A well-formed but forbidden character is replaced as a whole, so the three bytes of
        // U+FFFE give one replacement, not three.
        ModelCheck_XmlReportText_Append (aResult, isAllowed ? aCode : THE_REPLACEMENT);
        i += aLength;
    }
    return aResult;
}

// Passes the two bounds as a gp_XY, so a range is stored as one attribute with first before last.
void ModelCheck_XmlReportText::SetRange (LDOM_Element& theElement, const char* theName, double theFirst, double theLast)
{
    ModelData_XmlFormatHelper::PasteTo (theElement, Word (theName), gp_XY (theFirst, theLast));
}

} // namespace internal
} // namespace velto

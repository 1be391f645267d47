/*
 * Converts a finished narrow or wide message to UTF-16 in a block of its own, which the destructor
 * frees.
 */
#include <Base_LoggerMessageConverter.hxx>

#include <Base_Helper.hxx>

#include <cstring>

namespace velto {
namespace internal {

namespace Base_LoggerMessageConverterTools {

// The buffer is a local of the calling constructor, so its text has to be copied before it goes.
// theLength counts 16-bit units without the closing zero: 3 units take 8 bytes. The block comes
// from velto_malloc and must go back through velto_free.
inline unsigned short* Copy (const Base_Helper::UTF16Buffer& theBuffer, size_t theLength)
{
    unsigned short* aText = static_cast<unsigned short*> (velto_malloc ((theLength + 1) * sizeof (unsigned short)));
    std::memcpy (aText, theBuffer.Data(), theLength * sizeof (unsigned short));
    aText[theLength] = 0;
    return aText;
}

} // namespace Base_LoggerMessageConverterTools

Base_LoggerMessageConverter::Base_LoggerMessageConverter (const std::string& theText)
    : myText (nullptr), myIsOwner (true)
{
    Base_Helper::UTF16Buffer aBuf;
    const size_t             aLen = Base_Helper::UTF8ToUTF16 (theText.c_str(), aBuf);
    myText                        = Base_LoggerMessageConverterTools::Copy (aBuf, aLen);
}

Base_LoggerMessageConverter::Base_LoggerMessageConverter (const std::wstring& theText)
    : myText (nullptr), myIsOwner (true)
{
    Base_Helper::UTF16Buffer aBuf;
    const size_t             aLen = Base_Helper::UTF32ToUTF16 (theText.c_str(), aBuf);
    myText                        = Base_LoggerMessageConverterTools::Copy (aBuf, aLen);
}

Base_LoggerMessageConverter::~Base_LoggerMessageConverter()
{
    if (myIsOwner) {
        velto_free (myText);
    }
}

} // namespace internal
} // namespace velto

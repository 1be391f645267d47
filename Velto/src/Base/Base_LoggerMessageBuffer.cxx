/*
 * Gathers the pieces of one message through overloaded insertions. Text, single characters and
 * byte dumps go to the narrow base buffer and return this object, so a chain keeps these
 * overloads. An insertion that returns std::ostream leaves them: a char after an identifier is
 * written raw, not as hex. Wide and UTF-16 text goes to a separate wide buffer, which the rest of
 * the chain then fills.
 */
#include <Base_LoggerMessageBuffer.hxx>

#include <Base_Helper.hxx>

#include <Standard.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdio>

namespace velto {
namespace internal {

Base_LoggerMessageBuffer::~Base_LoggerMessageBuffer()
{
    delete myWide;
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::operator<< (const char* theText)
{
    NarrowBuffer::operator<< (theText);
    return *this;
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::operator<< (const std::string& theText)
{
    NarrowBuffer::operator<< (theText);
    return *this;
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::operator<< (const Base_String& theText)
{
    NarrowBuffer::operator<< (std::string (theText.Data(), theText.Length()));
    return *this;
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::operator<< (const Base_UTF16String& theText)
{
    return *this << theText.ToUTF8();
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::operator<< (char theChar)
{
    char aText[8];
    // Where char is signed, bytes from 0x80 up are negative and fail this test; the cast to
    // unsigned char below then keeps them at two digits, so the byte E9 gives "0xE9".
    if (theChar >= 0x20 && theChar <= 0x7E) {
        aText[0] = theChar;
        aText[1] = 0;
    } else {
        std::snprintf (aText, sizeof (aText), "0x%02X", static_cast<unsigned char> (theChar));
    }
    // Without the cast the template overload would match the char array better and open the string
    // stream for plain text.
    NarrowBuffer::operator<< (static_cast<const char*> (aText));
    return *this;
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::Append (const void* theBytes, size_t theCount)
{
    // Short dumps are formatted on the stack, longer ones in a kernel block.
    char         aLocal[256];
    // Four characters a byte and the closing zero: 63 bytes need 253 and fit on the stack, 64 need
    // 257 and do not.
    const size_t aSize = theCount * 4 + 1;
    char*        aText = aSize <= sizeof (aLocal) ? aLocal : static_cast<char*> (Standard::Allocate (aSize));
    const unsigned char* aBytes = static_cast<const unsigned char*> (theBytes);
    static const char    THE_DIGITS[] = "0123456789ABCDEF";
    for (size_t i = 0; i < theCount; ++i) {
        aText[4 * i]     = '0';
        aText[4 * i + 1] = 'x';
        aText[4 * i + 2] = THE_DIGITS[aBytes[i] >> 4];
        aText[4 * i + 3] = THE_DIGITS[aBytes[i] & 0x0F];
    }
    aText[theCount * 4] = 0;
    NarrowBuffer::operator<< (static_cast<const char*> (aText));
    if (aText != aLocal) {
        Standard::Free (aText);
    }
    return *this;
}

std::ostream& Base_LoggerMessageBuffer::operator<< (const boost::uuids::uuid& theId)
{
    return velto::internal::operator<< (Stream(), theId);
}

// Each call drops the earlier wide text and ends references to it, so a second wide insertion into
// this object, rather than into the returned buffer, starts over.
Base_LoggerMessageBuffer::WideBuffer& Base_LoggerMessageBuffer::startWide()
{
    delete myWide;
    myWide = new WideBuffer();
    return *myWide;
}

Base_LoggerMessageBuffer::WideBuffer& Base_LoggerMessageBuffer::operator<< (const wchar_t* theText)
{
    return startWide() << theText;
}

Base_LoggerMessageBuffer::WideBuffer& Base_LoggerMessageBuffer::operator<< (const std::wstring& theText)
{
    return startWide() << theText;
}

Base_LoggerMessageBuffer::WideBuffer& Base_LoggerMessageBuffer::operator<< (const unsigned short* theText)
{
    Base_Helper::UTF32Buffer aWide;
    const size_t             aLen = Base_Helper::UTF16ToUTF32 (theText, aWide);
    return startWide() << std::wstring (aWide.Data(), aLen);
}

Base_LoggerMessageBuffer::WideBuffer& Base_LoggerMessageBuffer::operator<< (const TCollection_ExtendedString& theText)
{
    return *this << reinterpret_cast<const unsigned short*> (theText.ToExtString());
}

std::ostream& operator<< (std::ostream& theStream, const boost::uuids::uuid& theId)
{
    static const char THE_DIGITS[] = "0123456789abcdef";
    // 32 digits, 4 hyphens and the closing zero make 37; hyphens before bytes 4, 6, 8 and 10 give
    // groups of 8-4-4-4-12.
    char              aText[37];
    int               aPos = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            aText[aPos++] = '-';
        }
        aText[aPos++] = THE_DIGITS[theId.data[i] >> 4];
        aText[aPos++] = THE_DIGITS[theId.data[i] & 0x0F];
    }
    aText[aPos] = 0;
    return theStream << aText;
}

} // namespace internal
} // namespace velto

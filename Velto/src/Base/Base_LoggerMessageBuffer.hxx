#ifndef _Base_LoggerMessageBuffer_HeaderFile
#define _Base_LoggerMessageBuffer_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>

#include <boost/uuid/uuid.hpp>

#include <ostream>
#include <sstream>
#include <string>

class TCollection_ExtendedString;

namespace velto {
namespace internal {

//! Text of one message in one character type; the string stream is made
//! only when a non-text value is inserted.
template <typename T>
class Base_LoggerTemplateMessageBuffer
{
public:
    typedef std::basic_string<T>        string_type;
    typedef std::basic_ostream<T>       stream_type;
    typedef std::basic_ostringstream<T> string_stream_type;

    Base_LoggerTemplateMessageBuffer() : myStream (nullptr) {}
    ~Base_LoggerTemplateMessageBuffer() { delete myStream; }

    Base_LoggerTemplateMessageBuffer (const Base_LoggerTemplateMessageBuffer&) = delete;
    Base_LoggerTemplateMessageBuffer& operator= (const Base_LoggerTemplateMessageBuffer&) = delete;

    Base_LoggerTemplateMessageBuffer& operator<< (const T* theText)
    {
        if (theText) {
            if (myStream) {
                *myStream << theText;
            } else {
                myText += theText;
            }
        }
        return *this;
    }

    Base_LoggerTemplateMessageBuffer& operator<< (const string_type& theText)
    {
        if (myStream) {
            *myStream << theText;
        } else {
            myText += theText;
        }
        return *this;
    }

    template <typename V>
    stream_type& operator<< (const V& theValue)
    {
        return Stream() << theValue;
    }

    stream_type& operator<< (std::ios_base& (*theManip) (std::ios_base&))
    {
        return Stream() << theManip;
    }

    //! The stream, seeded with the text gathered so far.
    stream_type& Stream()
    {
        if (!myStream) {
            myStream = new string_stream_type();
            *myStream << myText;
        }
        return *myStream;
    }

    operator stream_type&() { return Stream(); }

    bool hasStream() const { return myStream != nullptr; }

    string_type Text() const { return myStream ? myStream->str() : myText; }

protected:
    string_type         myText;
    string_stream_type* myStream;
};

//! Builds the text of one message. Text insertions gather UTF-8; numbers and
//! manipulators go through a string stream; wide or UTF-16 insertions start a
//! wide message (narrow text gathered before is not part of it).
class VELTO_EXPORT Base_LoggerMessageBuffer : public Base_LoggerTemplateMessageBuffer<char>
{
public:
    typedef Base_LoggerTemplateMessageBuffer<char>    NarrowBuffer;
    typedef Base_LoggerTemplateMessageBuffer<wchar_t> WideBuffer;

    Base_LoggerMessageBuffer() : myWide (nullptr) {}
    ~Base_LoggerMessageBuffer();

    Base_LoggerMessageBuffer& operator<< (const char* theText);
    Base_LoggerMessageBuffer& operator<< (const std::string& theText);
    Base_LoggerMessageBuffer& operator<< (const Base_String& theText);

    //! Kit text is written as UTF-8 into the narrow message.
    Base_LoggerMessageBuffer& operator<< (const Base_UTF16String& theText);

    //! Printable ASCII as it is, any other byte as "0x%02X".
    Base_LoggerMessageBuffer& operator<< (char theChar);

    //! Each byte as "0x%02X", without separators.
    Base_LoggerMessageBuffer& Append (const void* theBytes, size_t theCount);

    std::ostream& operator<< (bool theValue)               { return Stream() << theValue; }
    std::ostream& operator<< (short theValue)              { return Stream() << theValue; }
    std::ostream& operator<< (int theValue)                { return Stream() << theValue; }
    std::ostream& operator<< (unsigned int theValue)       { return Stream() << theValue; }
    std::ostream& operator<< (long theValue)               { return Stream() << theValue; }
    std::ostream& operator<< (unsigned long theValue)      { return Stream() << theValue; }
    std::ostream& operator<< (long long theValue)          { return Stream() << theValue; }
    std::ostream& operator<< (unsigned long long theValue) { return Stream() << theValue; }
    std::ostream& operator<< (float theValue)              { return Stream() << static_cast<double> (theValue); }
    std::ostream& operator<< (double theValue)             { return Stream() << theValue; }
    std::ostream& operator<< (long double theValue)        { return Stream() << theValue; }
    std::ostream& operator<< (const void* theValue)        { return Stream() << theValue; }
    std::ostream& operator<< (std::ios_base& (*theManip) (std::ios_base&)) { return Stream() << theManip; }
    std::ostream& operator<< (const boost::uuids::uuid& theId);

    //! Any other value with a stream operator.
    template <typename V>
    std::ostream& operator<< (const V& theValue)
    {
        return Stream() << theValue;
    }

    WideBuffer& operator<< (const wchar_t* theText);
    WideBuffer& operator<< (const std::wstring& theText);
    WideBuffer& operator<< (const unsigned short* theText);
    WideBuffer& operator<< (const TCollection_ExtendedString& theText);

    operator std::ostream&() { return Stream(); }

    bool hasStream() const { return NarrowBuffer::hasStream() || (myWide && myWide->hasStream()); }

    //! The finished text, chosen by what the last insertion returned.
    static std::string  str (NarrowBuffer& theBuffer) { return theBuffer.Text(); }
    static std::wstring str (WideBuffer& theBuffer) { return theBuffer.Text(); }
    static std::string  str (std::ostream& theStream) { return static_cast<std::ostringstream&> (theStream).str(); }
    static std::wstring str (std::wostream& theStream) { return static_cast<std::wostringstream&> (theStream).str(); }

private:
    WideBuffer& startWide();

private:
    WideBuffer* myWide;
};

//! The 36-character lower-case form of an identifier.
VELTO_EXPORT std::ostream& operator<< (std::ostream& theStream, const boost::uuids::uuid& theId);

} // namespace internal
} // namespace velto

#endif

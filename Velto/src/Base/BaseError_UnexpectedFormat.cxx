/*
 * Reports input that is not of the expected format, keeping the format name in an implementation
 * object so that callers can read it back as well as see it in the message.
 */
#include <BaseError_UnexpectedFormat.hxx>

#include <Base_ExceptionImpl.hxx>

namespace velto {
namespace internal {

class BaseError_UnexpectedFormatImpl : public Base_ExceptionImpl
{
public:
    explicit BaseError_UnexpectedFormatImpl (const Base_UTF16String& theFormatName)
        : myFormatName (theFormatName)
    {
        SetMessage (Format ("Imported file is not a valid %1% file", theFormatName));
    }

    const Base_UTF16String& FormatName() const { return myFormatName; }

private:
    Base_UTF16String myFormatName;
};

} // namespace internal

BaseError_UnexpectedFormat::BaseError_UnexpectedFormat (const Base_UTF16String& theFormatName)
    : Base_Exception (internal::Base_MakeExceptionImpl<internal::BaseError_UnexpectedFormatImpl> (theFormatName))
{}

const Base_UTF16String& BaseError_UnexpectedFormat::FormatName() const
{
    // The constructor above creates exactly this implementation type, and the unchecked downcast
    // relies on that.
    return static_cast<const internal::BaseError_UnexpectedFormatImpl&> (*Impl()).FormatName();
}

} // namespace velto

#ifndef _Base_ExceptionImpl_HeaderFile
#define _Base_ExceptionImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_UTF16String.hxx>

#include <memory>
#include <utility>

namespace velto {
namespace internal {

class VELTO_EXPORT Base_ExceptionImpl
{
public:
    explicit Base_ExceptionImpl (const Base_UTF16String& theMessage) : myMessage (theMessage) {}
    virtual ~Base_ExceptionImpl();

    const Base_UTF16String& Message() const { return myMessage; }

protected:
    Base_ExceptionImpl() {}

    //! Fills "%1%"... of a template with the UTF-8 forms of the arguments.
    static Base_UTF16String Format (const char* theTemplate,
                                    const Base_UTF16String& theArg1,
                                    const Base_UTF16String* theArg2 = nullptr,
                                    const Base_UTF16String* theArg3 = nullptr);

    void SetMessage (const Base_UTF16String& theMessage) { myMessage = theMessage; }

private:
    Base_UTF16String myMessage;
};

//! Implementation objects live, with their count, in one block of the kit's
//! allocator.
template <typename T, typename... Args>
std::shared_ptr<T> Base_MakeExceptionImpl (Args&&... theArgs)
{
    return std::allocate_shared<T> (Base_Allocator<T>(), std::forward<Args> (theArgs)...);
}

} // namespace internal
} // namespace velto

#endif

/*
 * Builds exception messages and the values that carry them. What() returns a reference into the
 * shared implementation object, valid while some copy of the exception still holds it.
 */
#include <Base_Exception.hxx>

#include <Base_ExceptionImpl.hxx>

#include <boost/format.hpp>

namespace velto {

namespace internal {

Base_ExceptionImpl::~Base_ExceptionImpl()
{}

// Arguments are fed in order, so a null theArg2 with a given theArg3 puts theArg3 into %2%. By
// default boost::format throws when the template expects more or fewer arguments than it is fed.
Base_UTF16String Base_ExceptionImpl::Format (const char* theTemplate,
                                             const Base_UTF16String& theArg1,
                                             const Base_UTF16String* theArg2,
                                             const Base_UTF16String* theArg3)
{
    boost::format aFormat (theTemplate);
    aFormat % theArg1.ToUTF8().Data();
    if (theArg2) {
        aFormat % theArg2->ToUTF8().Data();
    }
    if (theArg3) {
        aFormat % theArg3->ToUTF8().Data();
    }
    return Base_UTF16String (aFormat.str());
}

} // namespace internal

Base_Exception::Base_Exception (const Base_UTF16String& theMessage)
    : myImpl (internal::Base_MakeExceptionImpl<internal::Base_ExceptionImpl> (theMessage))
{}

// theImpl must not be null, because What() dereferences it.
Base_Exception::Base_Exception (std::shared_ptr<internal::Base_ExceptionImpl> theImpl)
    : myImpl (std::move (theImpl))
{}

const Base_UTF16String& Base_Exception::What() const
{
    return myImpl->Message();
}

} // namespace velto

#ifndef _Base_Exception_HeaderFile
#define _Base_Exception_HeaderFile

#include <Base_UTF16String.hxx>

#include <memory>

namespace velto {
namespace internal {
class Base_ExceptionImpl;
}

//! Root of the kit's exception family. A plain value (not a standard
//! exception): copies share one implementation object.
class VELTO_EXPORT Base_Exception
{
public:
    explicit Base_Exception (const Base_UTF16String& theMessage);

    //! For subclasses: adopts the implementation object they built.
    explicit Base_Exception (std::shared_ptr<internal::Base_ExceptionImpl> theImpl);

    const Base_UTF16String& What() const;

protected:
    const std::shared_ptr<internal::Base_ExceptionImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::Base_ExceptionImpl> myImpl;
};

} // namespace velto

#endif

#ifndef _Base_PublicObject_HeaderFile
#define _Base_PublicObject_HeaderFile

#include <Base_Handle.hxx>

namespace velto {

//! Base of public values: one counted reference to the implementation
//! object and nothing else, so a public value is one pointer wide.
class Base_PublicObject
{
public:
    //! Tag of the constructors that create a new implementation object.
    struct initialized {};

    Base_PublicObject() {}

    explicit Base_PublicObject (const internal::Base_HandledObject* theImpl) : myImpl (theImpl) {}

    //! Releases the implementation object; the value is null afterwards.
    void Nullify() { myImpl.Nullify(); }

    bool IsNull() const { return myImpl.IsNull(); }

    internal::Base_HandledObject* Impl() const { return myImpl.get(); }

protected:
    internal::Base_Handle&       ImplHandle()       { return myImpl; }
    const internal::Base_Handle& ImplHandle() const { return myImpl; }

    //! Refers to another implementation object.
    void SetImpl (const internal::Base_HandledObject* theImpl) { myImpl.Reset (theImpl); }

private:
    internal::Base_Handle myImpl;
};

} // namespace velto

#endif

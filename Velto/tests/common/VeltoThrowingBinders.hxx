#ifndef _VeltoThrowingBinders_HeaderFile
#define _VeltoThrowingBinders_HeaderFile

// Binders that cannot be made, for the writers' tests of a body whose
// conversion fails as a whole.

#include <Base_AbstractBinderFactory.hxx>

#include <functional>

namespace VeltoTest {

//! A binder factory whose Create throws what theThrow throws. Bound in a
//! writer's binder-factory table for a shape type, it fails the body
//! converter itself, outside the drivers that catch a failing face or
//! shell.
class ThrowingBinders : public velto::internal::Base_AbstractBinderFactory
{
public:
    explicit ThrowingBinders (const std::function<void()>& theThrow) : myThrow (theThrow) {}

    boost::intrusive_ptr<velto::internal::Base_Binder> Create() const override
    {
        myThrow();
        return nullptr;
    }

private:
    std::function<void()> myThrow;
};

} // namespace VeltoTest

#endif

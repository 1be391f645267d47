#ifndef _Base_MessageContextProvider_HeaderFile
#define _Base_MessageContextProvider_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>
#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

//! The text that introduces a message about an entity.
class Base_MessageContextProvider
{
public:
    virtual TCollection_ExtendedString Context (const opencascade::handle<Standard_Transient>& theEntity) const = 0;

protected:
    ~Base_MessageContextProvider() {}
};

//! The same text for every entity.
class Base_ConstantMessageContextProvider : public Base_MessageContextProvider
{
public:
    explicit Base_ConstantMessageContextProvider (const TCollection_ExtendedString& theText) : myText (theText) {}

    TCollection_ExtendedString Context (const opencascade::handle<Standard_Transient>&) const override { return myText; }

private:
    TCollection_ExtendedString myText;
};

} // namespace internal
} // namespace velto

#endif

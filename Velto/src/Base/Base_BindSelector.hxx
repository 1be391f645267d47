#ifndef _Base_BindSelector_HeaderFile
#define _Base_BindSelector_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! Decides whether a source is to be bound; part of the binder family's
//! interface, with no implementation in the kit.
class Base_BindSelector
{
public:
    virtual ~Base_BindSelector() {}

    virtual bool operator() (const opencascade::handle<Standard_Transient>& theSource) const = 0;
};

}
}

#endif

#ifndef _Base_ConstantMessageContextProviderV2_HeaderFile
#define _Base_ConstantMessageContextProviderV2_HeaderFile

#include <Base_MessageContextProviderV2.hxx>

namespace velto {
namespace internal {

//! One fixed context text for every source: the name of the job.
template <typename T>
class Base_ConstantMessageContextProviderV2 : public Base_MessageContextProviderV2<T>
{
public:
    explicit Base_ConstantMessageContextProviderV2 (const TCollection_ExtendedString& theText) : myText (theText) {}

    TCollection_ExtendedString operator() (const T&) const override { return myText; }

private:
    TCollection_ExtendedString myText;
};

}
}

#endif

#ifndef _Base_MessageContextProviderV2_HeaderFile
#define _Base_MessageContextProviderV2_HeaderFile

#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

//! Gives the text that introduces a message about a source of type T in the
//! log (the file being read, the body being written).
template <typename T>
class Base_MessageContextProviderV2
{
public:
    virtual ~Base_MessageContextProviderV2() {}

    virtual TCollection_ExtendedString operator() (const T& theSource) const = 0;
};

}
}

#endif

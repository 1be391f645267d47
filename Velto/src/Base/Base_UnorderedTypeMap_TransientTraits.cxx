#include <Base_UnorderedTypeMap_TransientTraits.hxx>

namespace velto {
namespace internal {

void Base_UnorderedTypeMap_TransientTraits::PrintName (const KeyType& theKey, std::ostream& theStream)
{
    if (theKey.IsNull()) {
        return;
    }
    const char* aName = theKey->Name();
    if (aName == nullptr) {
        theStream.setstate (std::ios::failbit);
        return;
    }
    theStream << aName;
}

}
}

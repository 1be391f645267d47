#include <Base_UnorderedTypeMap_ShapeTraits.hxx>

#include <TopAbs.hxx>

namespace velto {
namespace internal {

void Base_UnorderedTypeMap_ShapeTraits::PrintName (KeyType theKey, std::ostream& theStream)
{
    const int aValue = static_cast<int> (theKey);
    const char* aName = (aValue >= TopAbs_COMPOUND && aValue <= TopAbs_SHAPE) ? TopAbs::ShapeTypeToString (theKey) : nullptr;
    if (aName == nullptr) {
        theStream.setstate (std::ios::failbit);
        return;
    }
    theStream << aName;
}

}
}

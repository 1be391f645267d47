/*
 * Holds the description of one schema field and decides whether two descriptions mean the same
 * layout. The name is copied, so the caller's text need not outlive the constructor.
 */
#include <ParaBase_SchemaField.hxx>

#include <stdexcept>

namespace velto {
namespace internal {

ParaBase_SchemaField::ParaBase_SchemaField (const char* theName, short thePointerClass, int theCount, char theType,
                                            bool theTransmit)
    : myPointerClass (thePointerClass), myCount (theCount), myType (theType), myTransmit (theTransmit)
{
    if (!theName) {
        throw std::logic_error ("ParaBase_SchemaField: null name");
    }
    myName.assign (theName);
}

bool ParaBase_SchemaField::IsSameAs (const ParaBase_SchemaField& theOther) const
{
    if (myName != theOther.myName || myPointerClass != theOther.myPointerClass || myCount != theOther.myCount) {
        return false;
    }
    // For a reference the class alone decides: two fields of class 12 with different letters still
    // match here.
    if (myPointerClass == 0 && myType != theOther.myType) {
        return false;
    }
    if (myCount == 1 && myTransmit != theOther.myTransmit) {
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto

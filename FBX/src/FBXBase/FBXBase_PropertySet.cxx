/*
 * Finds properties by linear scan, and Add goes through Find first so that it appends only when no
 * entry has the name yet.
 */
#include <FBXBase_PropertySet.hxx>

namespace velto {
namespace internal {

const FBXBase_Property* FBXBase_PropertySet::Find (const std::string& theName) const
{
    for (const FBXBase_Property& aProperty : myProperties) {
        if (aProperty.Name() == theName) {
            return &aProperty;
        }
    }
    return nullptr;
}

FBXBase_Property* FBXBase_PropertySet::Find (const std::string& theName)
{
    return const_cast<FBXBase_Property*> (static_cast<const FBXBase_PropertySet*> (this)->Find (theName));
}

FBXBase_Property& FBXBase_PropertySet::Add (const FBXBase_Property& theProperty)
{
    // The found entry is updated part by part, not assigned whole, so whatever else it holds
    // stays.
    if (FBXBase_Property* anOld = Find (theProperty.Name())) {
        anOld->SetType (theProperty.Type());
        anOld->SetLabel (theProperty.Label());
        anOld->SetFlags (theProperty.Flags());
        anOld->Values() = theProperty.Values();
        return *anOld;
    }
    // A deque's push_back leaves references to existing elements valid.
    myProperties.push_back (theProperty);
    return myProperties.back();
}

} // namespace internal
} // namespace velto

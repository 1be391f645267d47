#ifndef _FBXBase_PropertySet_HeaderFile
#define _FBXBase_PropertySet_HeaderFile

#include <FBXBase_Property.hxx>

#include <deque>
#include <string>

namespace velto {
namespace internal {

//! The properties of one object or one template, in file order. Properties
//! keep their address while others are added, so sources may point at them.
class VELTO_EXPORT FBXBase_PropertySet
{
public:
    const FBXBase_Property* Find (const std::string& theName) const;
    FBXBase_Property*       Find (const std::string& theName);

    //! Adds the property, or replaces the one of that name (keeping its
    //! place and its sources).
    FBXBase_Property& Add (const FBXBase_Property& theProperty);

    size_t                  Size() const { return myProperties.size(); }
    bool                    IsEmpty() const { return myProperties.empty(); }
    const FBXBase_Property& At (size_t theIndex) const { return myProperties[theIndex]; }
    FBXBase_Property&       At (size_t theIndex) { return myProperties[theIndex]; }

private:
    std::deque<FBXBase_Property> myProperties;
};

} // namespace internal
} // namespace velto

#endif

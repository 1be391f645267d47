#ifndef _FBXModelWG_PolyConversionCache_HeaderFile
#define _FBXModelWG_PolyConversionCache_HeaderFile

#include <ModelData_PolyVertexSet.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

class FBXBase_NodeAttribute;

//! The mesh or line made for each polygonal set, by the set's identity, so
//! that every occurrence of a part shares them. The first entry of a set
//! stays.
class VELTO_EXPORT FBXModelWG_PolyConversionCache
{
public:
    //! The attribute of a set, null when it has none.
    FBXBase_NodeAttribute* Find (const ModelData_PolyVertexSet& theSet) const;

    //! False (nothing changed) when the set has an attribute already or
    //! either is null.
    bool Add (const ModelData_PolyVertexSet& theSet, FBXBase_NodeAttribute* theAttribute);

    bool   IsEmpty() const { return myMap.empty(); }
    size_t Size() const { return myMap.size(); }

private:
    struct Entry
    {
        ModelData_PolyVertexSet myKeptSet; //!< keeps the key's object alive
        FBXBase_NodeAttribute*  myAttribute;
    };
    std::unordered_map<const void*, Entry> myMap;
};

} // namespace internal
} // namespace velto

#endif

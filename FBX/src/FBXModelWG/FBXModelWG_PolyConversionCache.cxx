/*
 * Remembers the node attribute made for each vertex set, keyed by the set's implementation
 * pointer, so that sets sharing one implementation find the same attribute.
 */
#include <FBXModelWG_PolyConversionCache.hxx>

namespace velto {
namespace internal {

FBXBase_NodeAttribute* FBXModelWG_PolyConversionCache::Find (const ModelData_PolyVertexSet& theSet) const
{
    if (theSet.IsNull()) {
        return nullptr;
    }
    const auto anIt = myMap.find (theSet.Impl());
    return anIt == myMap.end() ? nullptr : anIt->second.myAttribute;
}

bool FBXModelWG_PolyConversionCache::Add (const ModelData_PolyVertexSet& theSet, FBXBase_NodeAttribute* theAttribute)
{
    // Null attributes are refused, so a null from Find means that nothing is stored.
    if (theSet.IsNull() || !theAttribute) {
        return false;
    }
    // An entry already present is kept, and false is returned.
    return myMap.emplace (theSet.Impl(), Entry { theSet, theAttribute }).second;
}

} // namespace internal
} // namespace velto

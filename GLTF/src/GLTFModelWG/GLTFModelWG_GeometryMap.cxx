/*
 * Remembers the accessor ids of triangle sets, keyed by the address of the implementation object,
 * so that a set met again can reuse them.
 */
#include <GLTFModelWG_GeometryMap.hxx>

namespace velto {
namespace internal {

GLTFModelWG_GeometryMap::GLTFModelWG_GeometryMap()
{
    myMap.max_load_factor (1.f);
}

std::shared_ptr<GLTFModelWG_AccessorIndices> GLTFModelWG_GeometryMap::Find (const ModelData_PolyVertexSet& theSet) const
{
    const auto anIt = myMap.find (theSet.Impl());
    // A set stored with null indices also gives null here; Contains tells it from one never
    // stored.
    return anIt == myMap.end() ? nullptr : anIt->second.second;
}

bool GLTFModelWG_GeometryMap::Contains (const ModelData_PolyVertexSet& theSet) const
{
    return myMap.count (theSet.Impl()) != 0;
}

void GLTFModelWG_GeometryMap::Insert (const ModelData_PolyVertexSet&                     theSet,
                                      const std::shared_ptr<GLTFModelWG_AccessorIndices>& theIndices)
{
    // emplace keeps the first entry when the set is already present.
    myMap.emplace (theSet.Impl(), std::make_pair (theSet, theIndices));
}

} // namespace internal
} // namespace velto

#include <ModelPrs_Geometry.hxx>

#include <ModelPrs_GeometryImpl.hxx>

#include <Base_HashCombine.hxx>

#include <typeinfo>

namespace velto {

ModelPrs_Geometry::ModelPrs_Geometry (const internal::ModelPrs_GeometryImpl* theImpl)
    : Base_PublicObject (theImpl)
{}

internal::ModelPrs_GeometryImpl* ModelPrs_Geometry::GeometryImpl() const
{
    return static_cast<internal::ModelPrs_GeometryImpl*> (Impl());
}

void ModelPrs_Geometry::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    if (const internal::ModelPrs_GeometryImpl* anImpl = GeometryImpl()) {
        anImpl->Accept (theVisitor);
    }
}

uint64_t ModelPrs_GeometryHash::operator() (const ModelPrs_Geometry& theGeometry) const
{
    if (theGeometry.IsNull()) {
        return 0;
    }
    // The type term is the same for every geometry; it only keeps the value
    // apart from a plain handle hash of the same object.
    uint64_t aSeed = 0;
    internal::Base_HashCombine (aSeed, internal::Base_HandleHash::Hash (theGeometry.Impl()));
    internal::Base_HashCombine (aSeed, static_cast<uint64_t> (typeid (internal::ModelPrs_GeometryImpl*).hash_code()));
    return aSeed;
}

} // namespace velto

#ifndef _ModelPrs_Geometry_HeaderFile
#define _ModelPrs_Geometry_HeaderFile

#include <Base_PublicObject.hxx>

#include <cstdint>

namespace velto {

class ModelPrs_GeometryVisitor;

namespace internal {
class ModelPrs_GeometryImpl;
}

//! What a scene node shows: a B-rep representation, one body, a polygonal
//! representation, one polygonal set or a measurement. Immutable and shared;
//! two geometries are the same key only when they share the object.
class VELTO_EXPORT ModelPrs_Geometry : public Base_PublicObject
{
public:
    ModelPrs_Geometry() {}

    explicit ModelPrs_Geometry (const internal::ModelPrs_GeometryImpl* theImpl);

    //! Calls exactly one operation of the visitor; nothing on a null handle.
    void Accept (ModelPrs_GeometryVisitor& theVisitor) const;

    internal::ModelPrs_GeometryImpl* GeometryImpl() const;

    bool operator== (const ModelPrs_Geometry& theOther) const { return Impl() == theOther.Impl(); }
    bool operator!= (const ModelPrs_Geometry& theOther) const { return Impl() != theOther.Impl(); }
};

//! Hash of a geometry by the identity of its object (0 for a null one).
struct VELTO_EXPORT ModelPrs_GeometryHash
{
    uint64_t operator() (const ModelPrs_Geometry& theGeometry) const;
};

} // namespace velto

#endif

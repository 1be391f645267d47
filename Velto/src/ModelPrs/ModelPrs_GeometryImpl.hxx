#ifndef _ModelPrs_GeometryImpl_HeaderFile
#define _ModelPrs_GeometryImpl_HeaderFile

#include <Base_HandledObject.hxx>

namespace velto {

class ModelPrs_GeometryVisitor;

namespace internal {

class ModelPrs_BodyGeometry;
class ModelPrs_BRepRepGeometry;
class ModelPrs_PolyShapeGeometry;
class ModelPrs_PolyRepGeometry;
class ModelPrs_MeasurementGeometry;

class VELTO_EXPORT ModelPrs_GeometryImpl : public Base_HandledObject
{
public:
    //! Sees the geometry through its own handle, so that the mesher
    //! parameters are within reach (the public visitor does not get them).
    class VELTO_EXPORT Visitor
    {
    public:
        virtual ~Visitor() {}
        virtual void Visit (const ModelPrs_BodyGeometry&) {}
        virtual void Visit (const ModelPrs_BRepRepGeometry&) {}
        virtual void Visit (const ModelPrs_PolyShapeGeometry&) {}
        virtual void Visit (const ModelPrs_PolyRepGeometry&) {}
        virtual void Visit (const ModelPrs_MeasurementGeometry&) {}
    };

    virtual void Accept (Visitor& theVisitor) const = 0;
    virtual void Accept (ModelPrs_GeometryVisitor& theVisitor) const = 0;
};

} // namespace internal
} // namespace velto

#endif

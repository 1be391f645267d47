/*
 * Makes geometry handles in two layers. The public factory is a handle that forwards each call to
 * the implementation object its constructor created, and that object picks the concrete geometry
 * class by overload. Callers get the base handle back, so the concrete kind is reached afterwards
 * through ModelPrs_Geometry::Accept. A polygonal shape is the exception to plain forwarding, as it
 * is first wrapped in a representation.
 */
#include <ModelPrs_GeometryFactory.hxx>

#include <ModelPrs_BRepRepGeometry.hxx>
#include <ModelPrs_BodyGeometry.hxx>
#include <ModelPrs_GeometryFactoryImpl.hxx>
#include <ModelPrs_MeasurementGeometry.hxx>
#include <ModelPrs_PolyRepGeometry.hxx>
#include <ModelPrs_PolyShapeGeometry.hxx>

#include <ModelData_PolyShape.hxx>

namespace velto {
namespace internal {

ModelPrs_Geometry ModelPrs_GeometryFactoryImpl::Create (const ModelData_Body& theBody,
                                                        const ModelData_BRepRepresentation& theRep,
                                                        const ModelAlgo_BRepMesherParameters& theParameters) const
{
    return ModelPrs_BodyGeometry (theBody, theRep, theParameters);
}

// Without a body argument the geometry stands for the whole representation; the overload above
// also passes the one body to show.
ModelPrs_Geometry ModelPrs_GeometryFactoryImpl::Create (const ModelData_BRepRepresentation& theRep,
                                                        const ModelAlgo_BRepMesherParameters& theParameters) const
{
    return ModelPrs_BRepRepGeometry (theRep, theParameters);
}

ModelPrs_Geometry ModelPrs_GeometryFactoryImpl::Create (const ModelData_PolyRepresentation& theRep) const
{
    return ModelPrs_PolyRepGeometry (theRep);
}

ModelPrs_Geometry ModelPrs_GeometryFactoryImpl::Create (const ModelData_PolyVertexSet& theSet) const
{
    return ModelPrs_PolyShapeGeometry (theSet);
}

ModelPrs_Geometry ModelPrs_GeometryFactoryImpl::Create (const ModelPrs_Measurement& theMeasurement) const
{
    return ModelPrs_MeasurementGeometry (theMeasurement);
}

// Installs the object that FactoryImpl() casts to; every Create overload here depends on it.
ModelPrs_GeometryFactory::ModelPrs_GeometryFactory()
    : Base_PublicObject (new ModelPrs_GeometryFactoryImpl())
{}

ModelPrs_GeometryFactoryImpl* ModelPrs_GeometryFactory::FactoryImpl() const
{
    // The cast is unchecked, so the handle must hold a ModelPrs_GeometryFactoryImpl, and the
    // Create overloads dereference the result without a null test.
    return static_cast<ModelPrs_GeometryFactoryImpl*> (Impl());
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_Body& theBody,
                                                    const ModelData_BRepRepresentation& theRep,
                                                    const ModelAlgo_BRepMesherParameters& theParameters) const
{
    return FactoryImpl()->Create (theBody, theRep, theParameters);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_BRepRepresentation& theRep,
                                                    const ModelAlgo_BRepMesherParameters& theParameters) const
{
    return FactoryImpl()->Create (theRep, theParameters);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_PolyShape& theShape) const
{
    // The wrapper makes the call below choose the representation overload, so the result is a
    // ModelPrs_PolyRepGeometry and not a ModelPrs_PolyShapeGeometry.
    const ModelData_PolyRepresentation aRep (theShape);
    return FactoryImpl()->Create (aRep);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_PolyRepresentation& theRep) const
{
    return FactoryImpl()->Create (theRep);
}

} // namespace internal
} // namespace velto

namespace velto {
namespace internal {

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelPrs_Measurement& theMeasurement) const
{
    return FactoryImpl()->Create (theMeasurement);
}

} // namespace internal
} // namespace velto

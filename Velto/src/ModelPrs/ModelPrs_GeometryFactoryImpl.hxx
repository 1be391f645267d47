/*
 * Declares the object behind the factory handle, whose overloads each wrap one kind of source in
 * its own geometry class. It has no fields and its methods are const, so calls share no state
 * through it.
 */
#ifndef _ModelPrs_GeometryFactoryImpl_HeaderFile
#define _ModelPrs_GeometryFactoryImpl_HeaderFile

#include <ModelPrs_Geometry.hxx>

#include <Base_HandledObject.hxx>

namespace velto {

class ModelAlgo_BRepMesherParameters;
class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_PolyRepresentation;
class ModelData_PolyVertexSet;
class ModelPrs_Measurement;

namespace internal {

//! Stateless: every call makes a new geometry object, so two calls never
//! give the same cache key.
class VELTO_EXPORT ModelPrs_GeometryFactoryImpl : public Base_HandledObject
{
public:
    ModelPrs_Geometry Create (const ModelData_Body& theBody,
                              const ModelData_BRepRepresentation& theRep,
                              const ModelAlgo_BRepMesherParameters& theParameters) const;
    ModelPrs_Geometry Create (const ModelData_BRepRepresentation& theRep,
                              const ModelAlgo_BRepMesherParameters& theParameters) const;
    ModelPrs_Geometry Create (const ModelData_PolyRepresentation& theRep) const;
    // Gives a geometry of the set itself, with no representation around it, unlike the public
    // overload for a ModelData_PolyShape.
    ModelPrs_Geometry Create (const ModelData_PolyVertexSet& theSet) const;
    ModelPrs_Geometry Create (const ModelPrs_Measurement& theMeasurement) const;
};

} // namespace internal
} // namespace velto

#endif

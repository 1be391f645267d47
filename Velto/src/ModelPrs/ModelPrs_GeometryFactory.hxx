/*
 * Declares the handle through which model objects and measurements become geometries, with one
 * Create overload for each kind of source. The work is done by the implementation object behind
 * the handle, which needs only a forward declaration here.
 */
#ifndef _ModelPrs_GeometryFactory_HeaderFile
#define _ModelPrs_GeometryFactory_HeaderFile

#include <ModelPrs_Geometry.hxx>

namespace velto {

class ModelAlgo_BRepMesherParameters;
class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_PolyRepresentation;
class ModelData_PolyShape;
class ModelPrs_Measurement;

namespace internal {

class ModelPrs_GeometryFactoryImpl;

//! Turns model objects into presentation geometries.
class VELTO_EXPORT ModelPrs_GeometryFactory : public Base_PublicObject
{
public:
    ModelPrs_GeometryFactory();

    // Two calls with the same arguments give two geometries that compare unequal, so keep the
    // first result where it serves as a key.
    ModelPrs_Geometry Create (const ModelData_Body& theBody,
                              const ModelData_BRepRepresentation& theRep,
                              const ModelAlgo_BRepMesherParameters& theParameters) const;
    ModelPrs_Geometry Create (const ModelData_BRepRepresentation& theRep,
                              const ModelAlgo_BRepMesherParameters& theParameters) const;

    //! Shows the shape through a new polygonal representation holding it alone.
    ModelPrs_Geometry Create (const ModelData_PolyShape& theShape) const;
    ModelPrs_Geometry Create (const ModelData_PolyRepresentation& theRep) const;
    ModelPrs_Geometry Create (const ModelPrs_Measurement& theMeasurement) const;

    // Gives access to the overload for a vertex set, which this class does not declare.
    ModelPrs_GeometryFactoryImpl* FactoryImpl() const;
};

} // namespace internal
} // namespace velto

#endif

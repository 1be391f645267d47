#ifndef _ModelPrs_GeometryVisitor_HeaderFile
#define _ModelPrs_GeometryVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_PolyRepresentation;
class ModelData_PolyVertexSet;
class ModelPrs_Measurement;

//! Reads what a presentation geometry shows, one operation per kind.
class VELTO_EXPORT ModelPrs_GeometryVisitor
{
public:
    virtual ~ModelPrs_GeometryVisitor() {}

    //! A body; the representation is null for a body geometry made without one.
    virtual void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep) = 0;
    virtual void Visit (const ModelData_BRepRepresentation& theRep) = 0;
    virtual void Visit (const ModelData_PolyVertexSet& theSet) = 0;
    virtual void Visit (const ModelData_PolyRepresentation& theRep) = 0;
    virtual void Visit (const ModelPrs_Measurement& theMeasurement) = 0;
};

//! A geometry visitor that ignores every kind it does not override.
class VELTO_EXPORT ModelPrs_GeometryVoidVisitor : public ModelPrs_GeometryVisitor
{
public:
    void Visit (const ModelData_Body&, const ModelData_BRepRepresentation&) override {}
    void Visit (const ModelData_BRepRepresentation&) override {}
    void Visit (const ModelData_PolyVertexSet&) override {}
    void Visit (const ModelData_PolyRepresentation&) override {}
    void Visit (const ModelPrs_Measurement&) override {}
};

} // namespace velto

#endif
